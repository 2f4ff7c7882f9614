// Date texts, todate(), GETDATE() and HOST_NAME() on the embedded suite.
#include "platform/data/DateText.h"
#include "platform/data/Error.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

// Each private slot runs as a test function, and each slot ending in _data fills the table that
// the slot of the same name without the suffix reads one row at a time through QFETCH.
class DatesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows up to the leap day are accepted forms, each paired with the value it must give,
    // written as ISO text. The rows from "no such day" on must be refused.
    void parsesDateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("iso"); // empty: not a date

        QTest::newRow("MM/DD/YYYY hh:mm:ss AM") << "05/14/2024 09:30:00 AM"
                                                << "2024-05-14 09:30:00";
        QTest::newRow("M/D/YYYY h:mm:ss PM") << "5/4/2024 3:05:09 PM"
                                             << "2024-05-04 15:05:09";
        // These two rows pin the 12-hour rule. 12 AM maps to hour 0, and 12 PM stays hour 12. So
        // 12:15:00 PM gives 12:15:00, while 3:05:09 PM in the row above gives 15:05:09.
        QTest::newRow("12 AM is midnight") << "12/31/2024 12:00:00 AM"
                                           << "2024-12-31 00:00:00";
        QTest::newRow("12 PM is noon") << "12/31/2024 12:15:00 PM"
                                       << "2024-12-31 12:15:00";
        // Blanks around the text are trimmed, and the AM/PM marker is matched in either case.
        QTest::newRow("lower-case am, blanks around") << "  05/14/2024 09:30:00 am "
                                                      << "2024-05-14 09:30:00";
        // Missing seconds become zero. A date with no time at all gives midnight, as the next rows
        // show.
        QTest::newRow("without seconds") << "05/14/2024 3:00 PM"
                                         << "2024-05-14 15:00:00";
        QTest::newRow("24-hour") << "05/14/2024 17:45:10"
                                 << "2024-05-14 17:45:10";
        QTest::newRow("date only") << "05/14/2024"
                                   << "2024-05-14 00:00:00";
        QTest::newRow("date, trailing blank") << "05/14/2024 "
                                              << "2024-05-14 00:00:00";
        QTest::newRow("date, blank then time without leading zero") << "05/14/2024 7:05:00 AM"
                                                                    << "2024-05-14 07:05:00";
        QTest::newRow("yyyy/mm/dd") << "2024/05/14"
                                    << "2024-05-14 00:00:00";
        QTest::newRow("yyyy-mm-dd") << "2024-05-14"
                                    << "2024-05-14 00:00:00";
        QTest::newRow("ISO") << "2024-05-14 17:45:10"
                             << "2024-05-14 17:45:10";
        // The expected text keeps the T. parsesDateTexts replaces it with a blank before
        // comparing, so this row checks that the T form parses to the same value as the blank
        // form.
        QTest::newRow("ISO with T") << "2024-05-14T17:45:10"
                                    << "2024-05-14T17:45:10";
        // The expected text carries whole seconds only, so the .123 does not show in the compared
        // text.
        QTest::newRow("ISO with fraction") << "2024-05-14 17:45:10.123"
                                           << "2024-05-14 17:45:10";
        // Days are checked against the calendar. February 29 is valid in 2024 but not in 2023, and
        // February 30 is never valid.
        QTest::newRow("leap day") << "02/29/2024"
                                  << "2024-02-29 00:00:00";

        QTest::newRow("no such day") << "02/30/2024"
                                     << "";
        QTest::newRow("not a leap year") << "02/29/2023"
                                         << "";
        QTest::newRow("month 13") << "13/01/2024"
                                  << "";
        // Only four-digit years are accepted.
        QTest::newRow("two-digit year") << "05/14/24"
                                        << "";
        // With an AM/PM marker the hour must lie between 1 and 12, so 13 PM and 0 AM are refused.
        // Without a marker, hour 17 is accepted but hour 25 is not.
        QTest::newRow("13 PM") << "05/14/2024 13:00:00 PM"
                               << "";
        QTest::newRow("0 AM") << "05/14/2024 0:30 AM"
                              << "";
        QTest::newRow("hour 25") << "05/14/2024 25:00:00"
                                 << "";
        QTest::newRow("minute 61") << "2024-05-14 10:61:00"
                                   << "";
        // Dashes are accepted only in year-first order. Month-first texts need slashes, and one
        // text may not mix the two separators.
        QTest::newRow("dashes with month first") << "05-14-2024"
                                                 << "";
        QTest::newRow("mixed separators") << "2024-05/14"
                                          << "";
        QTest::newRow("words") << "tomorrow"
                               << "";
        // Any text after a recognised form makes the whole text invalid. This includes a zone
        // marker such as Z.
        QTest::newRow("junk after the time") << "05/14/2024 09:30:00 AMX"
                                             << "";
        QTest::newRow("time zone") << "2024-05-14T17:45:10Z"
                                   << "";
    }

    // Each row is checked twice: first through the QString parser, then through the overload that
    // takes a UTF-8 pointer and a byte length. The second must give a QDateTime equal to the
    // first.
    void parsesDateTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, iso);
        const QDateTime parsed = data::parseDateText(text);
        if (iso.isEmpty()) {
            // On refusal, the failure message prints whatever was parsed, so a wrongly accepted
            // text shows the value it became.
            QVERIFY2(!parsed.isValid(), qPrintable(parsed.toString(Qt::ISODate)));
            return;
        }
        // The expected text has its T replaced by a blank, which is what isoDateText gives back,
        // as the "ISO with T" row relies on.
        QCOMPARE(data::isoDateText(parsed), QString(iso).replace(u'T', u' '));
        // The UTF-8 reader (what SQLite hands over) agrees.
        const QByteArray utf8 = text.toUtf8();
        // The length passed is the byte count of the UTF-8 array, not the character count of the
        // QString.
        QCOMPARE(data::parseDateText(utf8.constData(), int(utf8.size())), parsed);
    }

    // Each row gives an argument for the SQL function todate() and the text it must leave in a
    // DATETIME column. An invalid QVariant stands for SQL NULL on either side.
    void todateStoresIsoText_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("program's form")
            << QVariant("05/14/2024 03:15:00 PM") << QVariant("2024-05-14 15:15:00");
        QTest::newRow("date only") << QVariant("05/14/2024 ") << QVariant("2024-05-14 00:00:00");
        QTest::newRow("NULL") << QVariant() << QVariant();
        // Empty and blank-only texts become NULL, not an error, unlike the non-date text in
        // todateRefusesNonDates.
        QTest::newRow("empty") << QVariant("") << QVariant();
        QTest::newRow("one blank") << QVariant(" ") << QVariant();
        // A bound QDateTime also passes through todate() and is stored in the same ISO text form
        // as a parsed text.
        QTest::newRow("bound QDateTime")
            << QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))) << QVariant("2024-01-02 03:04:05");
    }

    // Every row builds a fresh fixture and table, so no row sees another row's insert.
    void todateStoresIsoText()
    {
        QFETCH(QVariant, argument);
        QFETCH(QVariant, stored);
        testing::SuiteFixture fx;
        fx.script("CREATE TABLE STATION.tstWhen (Id INTEGER PRIMARY KEY, At DATETIME);");
        // The table is created as STATION.tstWhen but written through the two-dot name
        // STATION..tstWhen. The comparisons below show that both names reach the same table.
        fx.exec("INSERT INTO STATION..tstWhen (Id, At) VALUES (1, todate(?))", { argument });
        // The text as stored (in brackets, so that it is not read back as a date).
        QCOMPARE(fx.value("SELECT '[' || At || ']' FROM STATION..tstWhen"),
            stored.isValid() ? QVariant('[' + stored.toString() + ']') : QVariant());
        // Read without concatenation, the DATETIME column comes back as a QDateTime whose ISO text
        // matches the stored text. A stored NULL comes back as an invalid QVariant.
        const QVariant read = fx.value("SELECT At FROM STATION..tstWhen");
        if (stored.isValid()) {
            QCOMPARE(read.typeId(), QMetaType::QDateTime);
            QCOMPARE(data::isoDateText(read.toDateTime()), stored.toString());
        } else {
            QVERIFY(!read.isValid());
        }
    }

    void todateRefusesNonDates()
    {
        testing::SuiteFixture fx;
        try {
            // In the month-first form, 31 lands in the month position, so todate() throws a
            // data::Error quoting the text.
            fx.value("SELECT todate(?)", { "31/12/2024" });
            QFAIL("no error");
        } catch (const data::Error& e) {
            QVERIFY2(e.description().contains("'31/12/2024' is not a date"), qPrintable(e.description()));
        }
    }

    // The fixture's clock is set and advanced by hand, so every GETDATE() result here is an exact,
    // known value.
    void getdateFollowsTheSuiteClock()
    {
        testing::SuiteFixture fx;
        const QDateTime at(QDate(2024, 6, 1), QTime(16, 59, 30));
        fx.setNow(at);
        data::Recordset rs = fx.db().open("select GETDATE() AS Tdate");
        // fieldName keeps the alias exactly as written, while field() and date() find it in any
        // case, as "TDATE" shows.
        QCOMPARE(rs.fieldName(0), QString("Tdate"));
        QCOMPARE(rs.field("TDATE").typeId(), QMetaType::QDateTime);
        QCOMPARE(rs.date("Tdate"), at);

        fx.advance(45);
        // After advance(45), the clock reads 17:00:15. The bound text "2024-06-01 17:00:00" is
        // therefore below it, and the CASE below yields 'T'.
        QCOMPARE(fx.value("SELECT getdate()").toDateTime(), at.addSecs(45));
        // The 17:00 rule compares a bound text with the clock.
        QCOMPARE(fx.value("SELECT CASE WHEN ? >= GEtDATE() THEN 'F' ELSE 'T' END AS 'AFter5'",
                     { "2024-06-01 17:00:00" }),
            QVariant("T"));
        // Written by a statement, read back as a date.
        fx.script("CREATE TABLE STATION.tstLog (Id INTEGER PRIMARY KEY, TransDate DATETIME, Hostname TEXT);");
        // GetDate() and Host_Name() are accepted in mixed case inside an INSERT. The host name
        // written is the fixture's default workstation.
        fx.db().execute("Insert Into STATION..tstLog (TransDate, Hostname) Values (GetDate(), Host_Name())");
        QCOMPARE(fx.value("SELECT TransDate FROM STATION..tstLog").toDateTime(), at.addSecs(45));
        QCOMPARE(fx.value("SELECT Hostname FROM STATION..tstLog"),
            QVariant(testing::SuiteFixture::defaultWorkstation()));
    }

    // The same QDateTime is bound into a DATETIME column and a TEXT column. Both store the same
    // text, with the 750 milliseconds dropped.
    void bindsAndReadsDates()
    {
        testing::SuiteFixture fx;
        fx.script("CREATE TABLE STATION.tstWhen (Id INTEGER PRIMARY KEY, At DATETIME, Note TEXT);");
        const QDateTime at(QDate(2024, 3, 9), QTime(23, 59, 58, 750));
        fx.db().execute("INSERT INTO STATION..tstWhen (Id, At, Note) VALUES (?, ?, ?)", { 1, at, at });
        // A bound QDate is stored as midnight of that day.
        fx.db().execute("INSERT INTO STATION..tstWhen (Id, At) VALUES (?, ?)", { 2, QDate(2024, 3, 10) });
        // Concatenation reads the raw stored text of both columns rather than converted values.
        QCOMPARE(fx.value("SELECT At || '|' || Note FROM STATION..tstWhen WHERE Id = 1"),
            QVariant("2024-03-09 23:59:58|2024-03-09 23:59:58"));
        // For the count below, row 1 holds 03/09 23:59:58 and row 2 holds 03/10 00:00:00. Only row
        // 2 is at or after todate('03/10/2024'), so the count is 1.
        QCOMPARE(fx.value("SELECT At FROM STATION..tstWhen WHERE Id = 2").toDateTime(),
            QDateTime(QDate(2024, 3, 10), QTime(0, 0)));
        // Dates compare as dates once stored in the one form.
        QCOMPARE(
            fx.value("SELECT count(*) FROM STATION..tstWhen WHERE At >= todate(?)", { "03/10/2024" }).toInt(),
            1);
        // A text column holding a date stays text; an expression giving one is a date.
        QCOMPARE(fx.value("SELECT Note FROM STATION..tstWhen WHERE Id = 1").typeId(), QMetaType::QString);
        // max() over the DATETIME column is typed as a date. The TEXT column Note, holding the
        // same text, is read as a string.
        QCOMPARE(fx.value("SELECT max(At) FROM STATION..tstWhen").typeId(), QMetaType::QDateTime);
    }
};
RR_REGISTER_TEST(DatesTest);

#include "tst_dates.moc"
