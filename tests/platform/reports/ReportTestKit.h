// A small fixture for the report tests: an in-memory suite with a charges
// table, the program state pointing at it, report files written to a
// temporary folder, PDFs going to another.
#pragma once

#include "platform/reports/ReportPrinter.h"
#include "platform/ui/Form.h"
#include "services/modGlobals.h"
#include "support/SuiteFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace testing {

// Three parameter fields (Station, Title, Note), a grouped table with totals
// and a subreport "Notes" with one field.
inline const char* const kChargesReport = R"({
  "title": "STATION CHARGES",
  "parameters": [{"name": "Station"}, {"name": "Title"}, {"name": "Note"}],
  "queries": {
    "charges": {
      "sql": "SELECT Dept, Item, Qty, Amount FROM STATION..tbRptCharge WHERE Station = ? ORDER BY Dept, Item",
      "bind": ["Station"]
    }
  },
  "body": [
    {"type": "text", "text": "[{?Station}] [{?Title}] [{?Note}]"},
    {
      "type": "table",
      "query": "charges",
      "columns": [
        {"heading": "Item", "field": "Item", "width": 4},
        {"heading": "Qty", "field": "Qty", "align": "right"},
        {"heading": "Amount", "field": "Amount", "width": 2, "align": "right", "format": "\u0023,\u0023\u00230.00"}
      ],
      "groups": [{"field": "Dept", "header": "Department {Dept}", "footer": "Subtotal {Dept}"}],
      "totals": [{"field": "Amount", "format": "\u0023,\u0023\u00230.00"}, {"field": "Qty"}],
      "totalLabel": "GRAND TOTAL",
      "emptyText": "No charges."
    },
    {"type": "subreport", "name": "Notes"}
  ],
  "subreports": {
    "Notes": {
      "title": "Notes",
      "parameters": ["Who"],
      "body": [{"type": "text", "text": "Noted by [{?Who}] for [{@HospitalName}]."}]
    }
  }
})";

// Two typed parameter fields shown under display formats.
// (A normal literal: moc misreads '#' inside raw strings.)
inline const char* const kTypedReport
    = "{\"parameters\": [{\"name\": \"Amount\", \"type\": \"number\"}, {\"name\": \"Day\", \"type\": "
      "\"date\"}],"
      " \"body\": [{\"type\": \"text\", \"text\": \"{?Amount|#,##0.00} on {?Day|mmmm d, yyyy}\"}]}";

// A report whose query fails.
inline const char* const kBrokenReport = R"({
  "queries": {"rows": {"sql": "SELECT Nothing FROM STATION..tbNoSuchTable"}},
  "body": [{"type": "table", "query": "rows", "columns": [{"field": "Nothing"}]}]
})";

class ReportKit
{
public:
    ReportKit()
    {
        modGlobals::resetState();
        g().connection = &fx.db();
        g().HospitalName = QStringLiteral("ST. HALCYON MEDICAL CENTER");
        g().HospitalAddress = QStringLiteral("12 Harbor Road, Port Alden");
        reports::setPdfFolder(pdfs.path());
        fx.script(QStringLiteral(
            "CREATE TABLE STATION.tbRptCharge (Station TEXT, Dept TEXT, Item TEXT, Qty INTEGER, Amount REAL);"
            "INSERT INTO STATION.tbRptCharge VALUES ('RR', 'RR', 'Oxygen', 2, 1500.5);"
            "INSERT INTO STATION.tbRptCharge VALUES ('RR', 'RR', 'Monitor', 1, 250);"
            "INSERT INTO STATION.tbRptCharge VALUES ('RR', 'PH', 'Saline', 3, 90.25);"
            "INSERT INTO STATION.tbRptCharge VALUES ('OR', 'PH', 'Gauze', 10, 35);"));
    }

    ~ReportKit()
    {
        ui::forms().destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modGlobals::resetState();
        reports::setPdfFolder(QString());
    }

    // Writes a report file into the temporary report folder; returns its path.
    QString write(const QString& name, const QByteArray& json)
    {
        const QString path = QDir(files.path()).filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        f.write(json);
        return path;
    }

    QString charges() { return write(QStringLiteral("Charges.rpt"), kChargesReport); }

    QStringList writtenPdfs() const
    {
        return QDir(pdfs.path()).entryList({ QStringLiteral("*.pdf") }, QDir::Files);
    }

    SuiteFixture fx;
    QTemporaryDir files;
    QTemporaryDir pdfs;
};

// The loaded windows of class T, in load order.
template <class T> QList<T*> loadedWindows()
{
    QList<T*> out;
    for (ui::FormBase* form : ui::forms().loaded())
        if (auto* w = dynamic_cast<T*>(form))
            out.append(w);
    return out;
}

} // namespace testing
