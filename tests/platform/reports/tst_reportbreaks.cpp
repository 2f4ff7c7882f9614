// What a page break does to a printed table: a group continued on the next
// page repeats its heading there (also above a subtotal that would stand
// alone), a row split by the break repeats its other cells below it, and a
// result outside its normal range is flagged.
#include "PdfText.h"
#include "ReportTestKit.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportFormat.h"
#include "platform/reports/ReportPrinter.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/reports/ReportRenderer.h"
#include "support/TestRegistry.h"

#include <QRegularExpression>
#include <QTextDocument>

using namespace reports;
using testing::ReportKit;

namespace {

// Charges of two departments, grouped, with a subtotal under each.
const char* const kGroupedReport = R"({
  "title": "CHARGES BY DEPARTMENT",
  "queries": {"rows": {"sql": "SELECT Dept, Item, Amount FROM STATION..tbRptLine ORDER BY Dept, Seq"}},
  "body": [{
    "type": "table", "query": "rows",
    "columns": [
      {"heading": "Item", "field": "Item", "width": 4},
      {"heading": "Amount", "field": "Amount", "width": 1, "align": "right"}
    ],
    "groups": [{"field": "Dept", "header": "Department {Dept}", "footer": "Subtotal {Dept}"}],
    "totals": [{"field": "Amount"}]
  }]
})";

// One nurse's notes, a long one among them.
const char* const kNotesReport = R"({
  "title": "NOTES",
  "queries": {"rows": {"sql": "SELECT Stamp, Note, Nurse FROM STATION..tbRptNote ORDER BY Seq"}},
  "body": [{
    "type": "table", "query": "rows",
    "columns": [
      {"heading": "Date", "field": "Stamp", "width": 2},
      {"heading": "Notes", "field": "Note", "width": 8},
      {"heading": "Nurse", "field": "Nurse", "width": 2}
    ]
  }]
})";

QString squeezed(const QString& text)
{
    return testing::withoutBlanks(text).replace(QChar(QChar::Nbsp), QString());
}

// The report at `path` opened without values, printed; the text of its pages.
QStringList printedPages(const QString& path, const QString& pdfFolder)
{
    OpenReport(path, {});
    const std::unique_ptr<QTextDocument> document = renderReport(*g().ReportObject).document();
    const QString pdf = QDir(pdfFolder).filePath(QStringLiteral("pages.pdf"));
    exportPdf(*document, pdf);
    QStringList pages;
    for (const QString& page : testing::pdfPageTexts(pdf))
        pages << squeezed(page);
    return pages;
}

} // namespace

class ReportBreaksTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // For every length of the first department around a page's worth of
    // rows, each page holding its rows or its subtotal shows its heading
    // above them; among the lengths is one whose subtotal opens a page.
    void continuedGroupRepeatsItsHeading()
    {
        ReportKit kit;
        kit.fx.script(
            QStringLiteral("CREATE TABLE STATION.tbRptLine (Dept TEXT, Seq INTEGER, Item TEXT, Amount REAL);"
                           "INSERT INTO STATION.tbRptLine VALUES ('PH', 1, 'Saline', 90.25);"));
        const QString path = kit.write(QStringLiteral("Grouped.rpt"), kGroupedReport);
        bool subtotalOpenedAPage = false;
        int rows = 0;
        for (int count = 30; count <= 70; ++count) {
            while (rows < count) {
                ++rows;
                kit.fx.exec(QStringLiteral("INSERT INTO STATION.tbRptLine VALUES ('OR', ?, ?, 100)"),
                    { rows, QStringLiteral("Item%1").arg(rows) });
            }
            const QStringList pages = printedPages(path, kit.pdfs.path());
            QVERIFY(!pages.isEmpty());
            for (int p = 0; p < pages.size(); ++p) {
                const QString& text = pages.at(p);
                const qsizetype heading = text.indexOf(QLatin1String("DepartmentOR"));
                const qsizetype line
                    = text.indexOf(QLatin1String("Item"), text.indexOf(QLatin1String("Amount")));
                const qsizetype subtotal = text.indexOf(QLatin1String("SubtotalOR"));
                const qsizetype first = line >= 0 ? line : subtotal;
                if (first < 0)
                    continue;
                QVERIFY2(heading >= 0 && heading < first,
                    qPrintable(QStringLiteral("%1 rows, page %2: %3").arg(count).arg(p + 1).arg(text)));
                if (p > 0)
                    QVERIFY(text.contains(QLatin1String("DepartmentOR(continued)")));
                if (p > 0 && line < 0)
                    subtotalOpenedAPage = true;
            }
            // Every row once: the repeated heading adds none.
            QCOMPARE(
                pages.join(QString()).count(QStringLiteral("Item%1").arg(count) + QLatin1String("100")), 1);
        }
        QVERIFY(subtotalOpenedAPage);
    }

    // A note longer than what is left of its page goes on below the break
    // with its date and nurse repeated; no word is lost or doubled.
    void splitNoteRepeatsItsDateAndNurse()
    {
        ReportKit kit;
        kit.fx.script(QStringLiteral(
            "CREATE TABLE STATION.tbRptNote (Seq INTEGER, Stamp TEXT, Note TEXT, Nurse TEXT);"));
        for (int i = 1; i <= 12; ++i)
            kit.fx.exec(QStringLiteral("INSERT INTO STATION.tbRptNote VALUES (?, ?, ?, 'REYES, ANA')"),
                { i, QStringLiteral("05/%1/2024").arg(i, 2, 10, QLatin1Char('0')),
                    QStringLiteral("Short note %1 about the patient's rest and comfort.").arg(i) });
        QStringList words;
        for (int i = 1; i <= 900; ++i)
            words << QStringLiteral("w%1x").arg(i);
        kit.fx.exec(
            QStringLiteral("INSERT INTO STATION.tbRptNote VALUES (13, '05/13/2024', ?, 'SANTOS, LIZA')"),
            { words.join(QLatin1Char(' ')) });

        const QStringList pages
            = printedPages(kit.write(QStringLiteral("Notes.rpt"), kNotesReport), kit.pdfs.path());
        QVERIFY(pages.size() >= 2);
        static const QRegularExpression word(QStringLiteral("w\\d+x"));
        int continued = 0;
        for (int p = 1; p < pages.size(); ++p) {
            if (!pages.at(p).contains(word))
                continue;
            ++continued;
            QVERIFY2(pages.at(p).contains(QLatin1String("05/13/2024")), qPrintable(pages.at(p)));
            QVERIFY2(pages.at(p).contains(QLatin1String("SANTOS,LIZA")), qPrintable(pages.at(p)));
        }
        QVERIFY(continued >= 1);
        const QString all = pages.join(QString());
        qsizetype at = 0;
        for (const QString& w : words) {
            QVERIFY2(all.count(w) == 1, qPrintable(w));
            const qsizetype found = all.indexOf(w);
            QVERIFY2(found > at, qPrintable(w));
            at = found;
        }
    }

    void rangeFlag_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("flag");
        QTest::newRow("above") << "6.8"
                               << "3.9 - 6.1"
                               << "H";
        QTest::newRow("below, named") << "Hgb 119"
                                      << "120 - 160"
                                      << "L";
        QTest::newRow("at the bounds") << "3.9"
                                       << "3.9-6.1"
                                       << "";
        QTest::newRow("inside, unit after") << "5.2"
                                            << "3.9 - 6.1 mmol/L"
                                            << "";
        QTest::newRow("under a ceiling") << "250"
                                         << "< 200"
                                         << "H";
        QTest::newRow("at a ceiling") << "200"
                                      << "<= 200"
                                      << "";
        QTest::newRow("over a floor") << "55"
                                      << "> 60"
                                      << "L";
        QTest::newRow("words") << "Non-reactive"
                               << "Non-reactive"
                               << "";
        QTest::newRow("several numbers") << "pH 7.40, pCO2 40"
                                         << "7.35 - 7.45"
                                         << "";
        QTest::newRow("no range") << "12"
                                  << ""
                                  << "";
    }
    void rangeFlag()
    {
        QFETCH(QString, result);
        QFETCH(QString, range);
        QFETCH(QString, flag);
        QCOMPARE(reports::rangeFlag(result, range), flag);
    }
};
RR_REGISTER_TEST(ReportBreaksTest);

#include "tst_reportbreaks.moc"
