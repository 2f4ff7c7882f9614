// How a report reads on paper: columns sized from what they hold, the footer
// of every page, the turn to landscape of a report too wide for an upright page.
#include "PdfText.h"
#include "ReportTestKit.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportPrinter.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/reports/ReportRenderer.h"
#include "support/TestRegistry.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

using namespace reports;
using testing::ReportKit;

namespace {

// Lines of requests whose code, date and amount columns are given little room
// and whose diagnosis column much: the narrow ones must still not break.
const char* const kRequestsReport = R"({
  "title": "REQUESTS",
  "queries": {"rows": {"sql": "SELECT RequestNum, Diagnosis, Stamp, Amount FROM STATION..tbRptRequest ORDER BY RequestNum"}},
  "body": [{
    "type": "table", "query": "rows",
    "columns": [
      {"heading": "Request #", "field": "RequestNum", "width": 1},
      {"heading": "Diagnosis", "field": "Diagnosis", "width": 30},
      {"heading": "Requested", "field": "Stamp", "width": 1, "format": "hh:nn AM/PM"},
      {"heading": "Amount", "field": "Amount", "width": 1, "align": "right", "format": "#,##0.00"}
    ],
    "totals": [{"field": "Amount", "format": "#,##0.00"}]
  }]
})";

// Ten code columns that cannot share an upright page without breaking.
QByteArray wideReport()
{
    QByteArray columns;
    for (int i = 0; i < 10; ++i)
        columns += QByteArray(i ? "," : "") + R"({"heading": "Reference", "field": "RequestNum"})";
    return R"({"queries": {"rows": {"sql": "SELECT RequestNum FROM STATION..tbRptRequest"}},
               "body": [{"type": "table", "query": "rows", "columns": [)"
        + columns + "]}]}";
}

void addRequests(ReportKit& kit, int count)
{
    kit.fx.script(QStringLiteral(
        "CREATE TABLE STATION.tbRptRequest (RequestNum TEXT, Diagnosis TEXT, Stamp DATETIME, Amount REAL);"));
    for (int i = 0; i < count; ++i)
        kit.fx.exec(QStringLiteral("INSERT INTO STATION.tbRptRequest VALUES (?, ?, ?, ?)"),
            { QStringLiteral("24000100%1").arg(i, 2, 10, QLatin1Char('0')),
                QStringLiteral("CHOLEDOCHOLITHIASIS WITH ACUTE ASCENDING CHOLANGITIS, OBSTRUCTIVE JAUNDICE "
                               "AND ACUTE BILIARY PANCREATITIS, STATUS POST ENDOSCOPIC RETROGRADE "
                               "CHOLANGIOPANCREATOGRAPHY"),
                QDateTime(QDate(2024, 5, 14), QTime(15, 25)), 1234567.5 });
}

// The first table of `document`, laid out on its pages.
QTextTable* firstTable(const QTextDocument& document)
{
    document.pageCount(); // lays the document out
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// The lines a table cell's text is laid out in.
QStringList cellLines(QTextTable& table, int row, int column)
{
    const QTextBlock block = table.cellAt(row, column).firstCursorPosition().block();
    QStringList lines;
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const QTextLine line = block.layout()->lineAt(i);
        lines << block.text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

// Width and height of each page of a PDF, in points.
QList<QSizeF> pdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0 0 ([\\d.]+) ([\\d.]+)\\s*\\]"));
    QList<QSizeF> pages;
    const QString text = QString::fromLatin1(f.readAll());
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        pages << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return pages;
}

QString printToPdf(ReportKit& kit, const QString& reportFile)
{
    OpenReport(reportFile, {});
    const std::unique_ptr<QTextDocument> document = renderReport(*g().ReportObject).document();
    const QString path = QDir(kit.pdfs.path()).filePath(QStringLiteral("out.pdf"));
    exportPdf(*document, path);
    return path;
}

} // namespace

class ReportLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A code, a time and an amount keep to one line however little room the
    // file gives them; the long diagnosis wraps, and only between words.
    void columnsSizedFromTheirContent()
    {
        ReportKit kit;
        addRequests(kit, 3);
        OpenReport(kit.write(QStringLiteral("Requests.rpt"), kRequestsReport), {});
        const RenderedReport out = renderReport(*g().ReportObject);
        QVERIFY(!out.landscape);
        const std::unique_ptr<QTextDocument> document = out.document();
        QTextTable* table = firstTable(*document);
        QVERIFY(table);
        QCOMPARE(table->columns(), 4);
        QCOMPARE(cellLines(*table, 1, 0), QStringList { QStringLiteral("2400010000") });
        QCOMPARE(cellLines(*table, 1, 2), QStringList { QStringLiteral("03:25 PM") });
        QCOMPARE(cellLines(*table, 1, 3), QStringList { QStringLiteral("1,234,567.50") });
        QCOMPARE(cellLines(*table, 4, 3), QStringList { QStringLiteral("3,703,702.50") }); // the total

        const QStringList diagnosis = cellLines(*table, 1, 1);
        QVERIFY2(diagnosis.size() > 1, qPrintable(diagnosis.join(QLatin1Char('|'))));
        for (qsizetype i = 0; i + 1 < diagnosis.size(); ++i)
            QVERIFY2(
                diagnosis.at(i).endsWith(QLatin1Char(' ')), qPrintable(diagnosis.join(QLatin1Char('|'))));
    }

    // The labels of a block of fields keep to one line beside long values.
    void fieldLabelsKeepToOneLine()
    {
        ReportKit kit;
        OpenReport(
            kit.write(QStringLiteral("Fields.rpt"), R"({"body": [{"type": "fields", "columns": 2, "items": [
            ["Patient:", "DELA CRUZ, JUAN PEDRO"], ["Admission No.:", "24000101"],
            ["Hospital No.:", "100001"], ["Date Admitted:", "05/12/2024 02:00:00 PM"]]}]})"),
            {});
        const std::unique_ptr<QTextDocument> document = renderReport(*g().ReportObject).document();
        QTextTable* table = firstTable(*document);
        QVERIFY(table);
        // (A label that may not break is laid out with no-break spaces.)
        const auto lines = [&table](int row, int column) {
            return cellLines(*table, row, column).replaceInStrings(QChar(QChar::Nbsp), QStringLiteral(" "));
        };
        QCOMPARE(lines(0, 2), QStringList { QStringLiteral("Admission No.:") });
        QCOMPARE(lines(1, 2), QStringList { QStringLiteral("Date Admitted:") });
        QCOMPARE(lines(1, 3), QStringList { QStringLiteral("05/12/2024 02:00:00 PM") });
    }

    // Every page's footer carries its number and the print date and time.
    void everyPageCarriesItsFooter()
    {
        ReportKit kit;
        addRequests(kit, 40);
        const QString path = printToPdf(kit, kit.write(QStringLiteral("Requests.rpt"), kRequestsReport));
        const QList<QSizeF> pages = pdfPages(path);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        const QString printed = testing::withoutBlanks(testing::pdfText(path));
        for (int page = 1; page <= pages.size(); ++page)
            QVERIFY2(printed.contains(QStringLiteral("Page%1of%2").arg(page).arg(pages.size())),
                qPrintable(printed));
        QVERIFY(!printed.contains(QStringLiteral("Page%1of").arg(pages.size() + 1)));
        const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
        QCOMPARE(printed.count(QStringLiteral("Printed") + today), pages.size());
    }

    void orientationFollowsTheWidth_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("fits upright") << QByteArray(kRequestsReport) << false;
        QTest::newRow("too wide upright") << wideReport() << true;
    }
    void orientationFollowsTheWidth()
    {
        QFETCH(QByteArray, report);
        QFETCH(bool, landscape);
        ReportKit kit;
        addRequests(kit, 2);
        const QString file = kit.write(QStringLiteral("Layout.rpt"), report);
        const QString path = printToPdf(kit, file);
        const QList<QSizeF> pages = pdfPages(path);
        QVERIFY(!pages.isEmpty());
        for (const QSizeF& page : pages) {
            QCOMPARE(page.width() > page.height(), landscape);
            QCOMPARE(qRound(qMax(page.width(), page.height())), 792); // Letter, 11 in
        }
        // Turned, the ten codes fit unbroken.
        if (landscape) {
            const std::unique_ptr<QTextDocument> document = renderReport(*g().ReportObject).document();
            QTextTable* table = firstTable(*document);
            QVERIFY(table);
            for (int column = 0; column < table->columns(); ++column)
                QCOMPARE(cellLines(*table, 1, column).size(), 1);
        }
    }
};
RR_REGISTER_TEST(ReportLayoutTest);

#include "tst_reportlayout.moc"
