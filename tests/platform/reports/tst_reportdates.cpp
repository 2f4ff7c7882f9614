// Periods of report queries: a date field bound as "DateTo|dayAfter" ends the
// period after the whole of its last day.
#include "ReportTestKit.h"

#include "platform/data/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportProcedures.h"
#include "support/TestRegistry.h"

using namespace reports;
using testing::ReportKit;

namespace {

// The rows of one period, each named by a label.
const char* const kPeriodReport = R"({
  "parameters": [{"name": "DateFrom", "type": "date"}, {"name": "DateTo", "type": "date"}],
  "queries": {
    "rows": {
      "sql": "SELECT Label FROM STATION..tbRptEntry WHERE EntryDate >= ? AND EntryDate < ? ORDER BY EntryDate",
      "bind": ["DateFrom", "DateTo|dayAfter"]
    }
  },
  "body": [{"type": "table", "query": "rows", "columns": [{"field": "Label"}], "emptyText": "No rows."}]
})";

// Rows on both sides of the edges of May 10 to May 14, 2024.
void addEntries(ReportKit& kit)
{
    // The rows sit just inside and just outside each edge of the period. With DateFrom May 10 and
    // DateTo May 14, the query binds May 10 and May 15, which gives the half-open range May 10
    // 00:00 up to but not including May 15 00:00. "day before" (May 9 23:59:59) and "day after"
    // (exactly May 15 00:00) fall outside it, and the three last-day rows fall inside.
    kit.fx.script(QStringLiteral("CREATE TABLE STATION.tbRptEntry (Label TEXT, EntryDate DATETIME);"
                                 "INSERT INTO STATION.tbRptEntry VALUES"
                                 " ('day before', '2024-05-09 23:59:59'),"
                                 " ('first day', '2024-05-10 00:00:00'),"
                                 " ('last day, midnight', '2024-05-14 00:00:00'),"
                                 " ('last day, morning', '2024-05-14 09:30:00'),"
                                 " ('last day, last second', '2024-05-14 23:59:59'),"
                                 " ('day after', '2024-05-15 00:00:00');"));
}

// Runs the definition's "rows" query and collects each Label in fetch order, which the SQL's ORDER
// BY EntryDate fixes. The query is looked up and dereferenced without a check, so the report must
// define "rows".
QStringList labels(const Report& report)
{
    QStringList out;
    for (data::Recordset rs = report.fetch(*report.definition().query(QStringLiteral("rows"))); !rs.EOF();
         rs.MoveNext())
        out.append(rs.text(QStringLiteral("Label")));
    return out;
}

} // namespace

class ReportDatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row's values go to the report by position: the first to DateFrom and the second to
    // DateTo.
    void lastDayBelongsToThePeriod_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("expected");
        const QStringList lastDay { "last day, midnight", "last day, morning", "last day, last second" };

        // May 10 to May 14 binds May 10 and May 15, so the result is "first day" and all three
        // last-day rows, with both edge rows left out.
        QTest::newRow("five days") << QVariantList { QDate(2024, 5, 10), QDate(2024, 5, 14) }
                                   << (QStringList { "first day" } + lastDay);
        // Start and end on the same day still cover the whole day: May 14 to May 15.
        QTest::newRow("one day") << QVariantList { QDate(2024, 5, 14), QDate(2024, 5, 14) } << lastDay;
        QTest::newRow("date texts, as the date prompt leaves them")
            << QVariantList { QStringLiteral("05/10/2024"), QStringLiteral("05/14/2024") }
            << (QStringList { "first day" } + lastDay);
        // Both values are May 14 at 09:00. Because the time is dropped, the lower bound is May 14
        // 00:00, and "last day, midnight" is still part of the result.
        QTest::newRow("date and time values: the time is dropped") << QVariantList {
            QDateTime(QDate(2024, 5, 14), QTime(9, 0)), QDateTime(QDate(2024, 5, 14), QTime(9, 0))
        } << lastDay;
        // May 14 to May 10 binds May 14 and May 11; no date is both at or after the first and
        // before the second.
        QTest::newRow("end before start")
            << QVariantList { QDate(2024, 5, 14), QDate(2024, 5, 10) } << QStringList();
        // A NULL upper bound makes EntryDate < NULL unknown for every row, so nothing matches.
        QTest::newRow("end without a value binds NULL")
            << QVariantList { QDate(2024, 5, 10), QVariant() } << QStringList();
    }
    void lastDayBelongsToThePeriod()
    {
        QFETCH(QVariantList, values);
        QFETCH(QStringList, expected);
        ReportKit kit;
        addEntries(kit);

        // OpenReport leaves the opened report in g().ReportObject, which the comparison then
        // reads.
        OpenReport(kit.write(QStringLiteral("Period.rpt"), kPeriodReport), values);

        QCOMPARE(labels(*g().ReportObject), expected);
    }

    void modifierIsReadWithoutRegardToCaseAndBlanks()
    {
        const Definition d = parseDefinition(R"({
            "parameters": [{"name": "DateTo", "type": "date"}],
            "queries": {"q": {"sql": "SELECT ?, ?", "bind": ["DateTo", " dateto | DAYAFTER "]}}})",
            QStringLiteral("Period.rpt"));
        const Query& q = d.queries.first();
        QCOMPARE(q.bind.size(), 2);
        // A name without a modifier is bound as a plain value.
        QCOMPARE(q.bind.at(0).as, BindAs::Value);
        // The name is kept trimmed but in the case it was written; the modifier is matched
        // regardless of case and blanks.
        QCOMPARE(q.bind.at(1).parameter, QStringLiteral("dateto"));
        QCOMPARE(q.bind.at(1).as, BindAs::DayAfter);
    }

    void faultyBindingsNameTheirFault_data()
    {
        QTest::addColumn<QByteArray>("bind");
        QTest::addColumn<QString>("fault");
        QTest::newRow("unknown modifier")
            << QByteArray(R"("DateTo|nextDay")") << "unknown modifier \"nextDay\"";
        QTest::newRow("empty modifier") << QByteArray(R"("DateTo|")") << "unknown modifier \"\"";
        // Station is declared without a type, so it is not a date field and cannot take dayAfter.
        QTest::newRow("day after a text field") << QByteArray(R"("Station|dayAfter")")
                                                << "binds Station as the day after, but it is no date field";
        QTest::newRow("unknown field with a modifier")
            << QByteArray(R"("DateUntil|dayAfter")") << "binds unknown parameter DateUntil";
    }
    void faultyBindingsNameTheirFault()
    {
        QFETCH(QByteArray, bind);
        QFETCH(QString, fault);
        // Wraps the row's bind entry in a definition that declares DateTo as a date and Station as
        // a plain parameter.
        const QByteArray json = R"({"parameters": [{"name": "DateTo", "type": "date"}, "Station"],
            "queries": {"q": {"sql": "SELECT ?", "bind": [)"
            + bind + "]}}}";
        try {
            parseDefinition(json, QStringLiteral("Period.rpt"));
            QFAIL("no error");
        } catch (const reports::Error& e) {
            // The error must name both the file and the fault.
            QVERIFY2(e.description().contains(QLatin1String("Period.rpt")), qPrintable(e.description()));
            QVERIFY2(e.description().contains(fault), qPrintable(e.description()));
        }
    }
};
RR_REGISTER_TEST(ReportDatesTest);

#include "tst_reportdates.moc"
