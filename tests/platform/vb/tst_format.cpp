/*
 * Checks vb::Format against expected texts for dates and numbers, and the database date helpers
 * against Format itself. dates_data and numbers_data each fill a table of value, pattern and
 * expected text through a small row lambda, and dates and numbers replay every row through Format.
 * Date values come as QDateTime, QDate, QTime, text or a day serial; number values come as
 * doubles, integers, booleans or text. The remaining slots compare dbDateTime, dbDateTime24 and
 * dbDate with their matching patterns and check the Overflow error for a serial used with a date
 * pattern.
 */
#include "VbErrors.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "support/TestRegistry.h"

#include <QDateTime>
#include <QTest>

namespace {

// The shared values all fall on March 5 2024, so rows differ only in time of day; midnight and
// noon cover the 12-hour edge cases.
const QDate day(2024, 3, 5); // a Tuesday
const QDateTime afternoon(day, QTime(14, 30, 5));
const QDateTime morning(day, QTime(9, 7, 3));
const QDateTime midnight(day, QTime(0, 0, 0));
const QDateTime noon(day, QTime(12, 0, 0));

} // namespace

class FormatTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dates_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        // Converts the Latin-1 literals to QString so each row fits on one line.
        auto row = [](const char* name, const QVariant& v, const char* p, const char* e) {
            QTest::newRow(name) << v << QString::fromLatin1(p) << QString::fromLatin1(e);
        };
        // The database and display forms the windows use.
        row("date", afternoon, "mm/dd/yyyy", "03/05/2024");
        // Pattern letters are read without regard to case: MM/DD/YYYY gives the same text as
        // mm/dd/yyyy.
        row("date upper", afternoon, "MM/DD/YYYY", "03/05/2024");
        row("date trailing blank", afternoon, "mm/dd/yyyy ", "03/05/2024 ");
        row("two-digit year", afternoon, "mm/dd/yy", "03/05/24");
        // yy keeps only the last two digits of the year, so 1900 prints as 00.
        row("zero date yy", QDate(1900, 1, 1), "mm/dd/yy", "01/01/00");
        // With AM/PM present, hh is a 12-hour clock, and mm right after hh: means minutes, not
        // month.
        row("db datetime pm", afternoon, "MM/DD/YYYY hh:mm:ss AM/PM", "03/05/2024 02:30:05 PM");
        row("db datetime am", morning, "mm/dd/yyyy hh:mm:ss AM/PM", "03/05/2024 09:07:03 AM");
        row("all upper", afternoon, "MM/DD/YYYY HH:MM:SS AM/PM", "03/05/2024 02:30:05 PM");
        row("mixed case", afternoon, "MM/dd/yyyy hh:mm:ss AM/PM", "03/05/2024 02:30:05 PM");
        // Hour 0 prints as 12 AM and hour 12 as 12 PM, not as 00.
        row("midnight", midnight, "mm/dd/yyyy hh:mm:ss AM/PM", "03/05/2024 12:00:00 AM");
        row("noon", noon, "mm/dd/yyyy hh:mm:ss AM/PM", "03/05/2024 12:00:00 PM");
        row("time only", afternoon, "hh:mm:ss AM/PM", "02:30:05 PM");
        row("time leading blank", morning, " hh:mm:ss AM/PM", " 09:07:03 AM");
        row("time midnight", midnight, "hh:mm:ss AM/PM", "12:00:00 AM");
        row("time noon", noon, "hh:mm:ss AM/PM", "12:00:00 PM");
        row("hh:mm", afternoon, "hh:mm AM/PM", "02:30 PM");
        row("h unpadded", morning, "h:mm:ss AM/PM", "9:07:03 AM");
        row("whole hour", afternoon, "h:00:00 AM/PM", "2:00:00 PM");
        // Without an AM/PM marker hh is a 24-hour clock, so 14:30 stays 14 and midnight is 00.
        row("24-hour", afternoon, "mm/dd/yyyy hh:mm:ss", "03/05/2024 14:30:05");
        row("24-hour midnight", midnight, "hh:mm:ss", "00:00:00");
        row("year first slash", afternoon, "yyyy/mm/dd", "2024/03/05");
        row("year first dash", afternoon, "yyyy-mm-dd", "2024-03-05");
        row("month name", afternoon, "mmmm dd, yyyy", "March 05, 2024");
        row("day name", afternoon, "dddd", "Tuesday");
        row("abbreviations", afternoon, "ddd mmm d", "Tue Mar 5");
        row("lower am/pm", afternoon, "hh:mm am/pm", "02:30 pm");
        row("a/p", morning, "h A/P", "9 A");
        // mm followed by :ss also reads as minutes, even with no hour before it.
        row("minutes before seconds", afternoon, "mm:ss", "30:05");
        // Double-quoted text and a backslash-escaped letter are copied as they are, and the d
        // after them is still the day.
        row("quoted literal", afternoon, "\"Day\" d", "Day 5");
        row("escaped literal", afternoon, "\\d d", "d 5");
        // Named forms (United States settings).
        row("general date", afternoon, "General Date", "3/5/2024 2:30:05 PM");
        // General Date drops the time when it is exactly midnight, and drops the date for a
        // time-only value on day zero.
        row("general date at midnight", midnight, "General Date", "3/5/2024");
        row("general time on day zero", QTime(0, 0), "General Date", "12:00:00 AM");
        // An empty pattern acts as General Date for a date value.
        row("empty pattern date", afternoon, "", "3/5/2024 2:30:05 PM");
        row("long date", afternoon, "Long Date", "Tuesday, March 5, 2024");
        row("short date", afternoon, "short date", "3/5/2024");
        row("medium date", afternoon, "Medium Date", "05-Mar-24");
        row("long time", morning, "Long Time", "9:07:03 AM");
        row("medium time", afternoon, "Medium Time", "02:30 PM");
        row("short time", afternoon, "Short Time", "14:30");
        // Other kinds of date values.
        row("QDate", day, "mm/dd/yyyy hh:mm:ss AM/PM", "03/05/2024 12:00:00 AM");
        // A bare QTime lies on day zero, December 30 1899.
        row("QTime on day zero", QTime(14, 30), "mm/dd/yyyy", "12/30/1899");
        row("text date", QStringLiteral("3/5/2024 2:30:05 PM"), "mm/dd/yyyy hh:mm:ss AM/PM",
            "03/05/2024 02:30:05 PM");
        row("ISO text", QStringLiteral("2024-03-05T14:30:05.000"), "MM/DD/YYYY hh:mm:ss AM/PM",
            "03/05/2024 02:30:05 PM");
        // 45356.5 is a day serial counted from day zero: the whole part gives March 5 2024 and the
        // .5 fraction gives noon.
        row("serial", 45356.5, "mm/dd/yyyy hh:mm AM/PM", "03/05/2024 12:00 PM");
        // Milliseconds round to the nearest second, carrying into the next day.
        row("ms round up", QDateTime(day, QTime(14, 30, 59, 600)), "hh:mm:ss", "14:31:00");
        row("ms round down", QDateTime(day, QTime(14, 30, 59, 400)), "hh:mm:ss", "14:30:59");
        row("ms carry to next day", QDateTime(day, QTime(23, 59, 59, 700)), "mm/dd/yyyy hh:mm:ss",
            "03/06/2024 00:00:00");
        // Nothing to format.
        row("null", QVariant(), "mm/dd/yyyy", "");
        row("empty text", QString(), "mm/dd/yyyy", "");
        row("invalid date", QDateTime(), "mm/dd/yyyy", "");
        row("text that is no date", QStringLiteral("N/A"), "mm/dd/yyyy", "N/A");
    }
    void dates()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(vb::Format(value, pattern), expected);
    }

    void numbers_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        auto row = [](const char* name, const QVariant& v, const char* p, const char* e) {
            QTest::newRow(name) << v << QString::fromLatin1(p) << QString::fromLatin1(e);
        };
        // # is an optional digit place and 0 a required one; a comma between digit places turns on
        // thousands grouping.
        row("grouped", 1234.5, "#,##0.00", "1,234.50");
        row("grouped millions", 1234567.891, "#,##0.00", "1,234,567.89");
        row("grouped zero", 0.0, "#,##0.00", "0.00");
        row("grouped negative", -1234.5, "#,##0.00", "-1,234.50");
        // 999.5 rounds to 1000 before grouping, which then adds a separator.
        row("grouped whole", 999.5, "#,##0", "1,000");
        row("grouped integer", qint64(1234567), "#,##0", "1,234,567");
        row("long grouping mask", 1124.5, "###,###,##0.00", "1,124.50");
        row("long grouping negative", -25.5, "###,###,##0.00", "-25.50");
        row("long grouping zero", 0.0, "###,###,##0.00", "0.00");
        // Halves round away from zero, on the decimal digits of the number.
        row("half up", 2.5, "0", "3");
        row("half up odd", 3.5, "0", "4");
        row("half negative", -2.5, "0", "-3");
        row("half below one", 0.5, "0", "1");
        // As doubles, 2.675 and 1.005 are stored slightly below the half, so plain binary rounding
        // would give 2.67 and 1.00; these rows catch that.
        row("2.675", 2.675, "0.00", "2.68");
        row("1.005", 1.005, "0.00", "1.01");
        row("0.125", 0.125, "#,##0.00", "0.13");
        // A negative value that rounds to zero prints with no minus sign, and with two sections it
        // takes the positive form, not the parentheses.
        row("negative rounding to zero", -0.001, "0.00", "0.00");
        row("negative rounding to zero, parens", -0.004, "#,##0.00;(#,##0.00)", "0.00");
        row("carry into new digit", 9.999, "0.00", "10.00");
        // Digit places.
        row("##0.00", 5.0, "##0.00", "5.00");
        row("##0.00 below one", 0.5, "##0.00", "0.50");
        row("###0.00 below one", 0.5, "###0.00", "0.50");
        // With no required digit before the point, values below one lose their leading zero. A
        // whole value keeps a bare trailing point, and zero prints only the point.
        row("####.00 below one", 0.5, "####.00", ".50");
        row("####.## fraction", 12.5, "####.##", "12.5");
        row("####.## whole", 12.0, "####.##", "12.");
        row("####.## zero", 0.0, "####.##", ".");
        row("#####.##", 12.345, "#####.##", "12.35");
        // A single optional digit place prints nothing at all for zero.
        row("# of zero", 0.0, "#", "");
        row("seven zeros", 1234, "0000000", "0001234");
        row("six zeros", 0, "000000", "000000");
        // Extra integer digits are kept: eight digits fill a seven-place mask in full.
        row("more digits than places", 12345678, "0000000", "12345678");
        row("numeric text", QStringLiteral("1234"), "0000000", "0001234");
        row("numeric text with blank", QStringLiteral(" 57"), "0000000", "0000057");
        // Numeric text is converted first, and a leading blank and grouping commas are accepted.
        row("numeric text grouped", QStringLiteral("1,234.5"), "0.00", "1234.50");
        // Characters that are not placeholders are copied in place, and the digits fill the places
        // around them: 1234 in 00-00 gives 12-34.
        row("literal mask", 57, "RR-0000", "RR-0057");
        row("literal between places", 1234, "00-00", "12-34");
        // A comma after the last digit place divides by 1000: 1234567 becomes 1234.567, which
        // rounds to 1,235.
        row("thousands scaling", 1234567, "#,##0,", "1,235");
        // % multiplies by 100 before formatting: 0.256 gives 25.6.
        row("percent sign", 0.256, "0.0%", "25.6%");
        row("large", 1e20, "0.00", "100000000000000000000.00");
        row("tiny", 1e-7, "0.00", "0.00");
        // true is formatted as -1.
        row("boolean", true, "0.00", "-1.00");
        // Sections.
        row("parens negative", -1234.5, "#,##0.00;(#,##0.00)", "(1,234.50)");
        row("parens positive", 1234.5, "#,##0.00;(#,##0.00)", "1,234.50");
        row("zero section", 0.0, "0.00;(0.00);\"nil\"", "nil");
        // An empty negative section falls back to the first section with a minus sign.
        row("empty negative section", -5.0, "0.00;", "-5.00");
        // Named forms.
        row("Standard", 1234.5, "Standard", "1,234.50");
        row("Fixed", 1234.5, "Fixed", "1234.50");
        // Currency shows negatives in parentheses, with a dollar sign and grouping.
        row("Currency", -1234.5, "Currency", "($1,234.50)");
        row("Percent", 0.125, "Percent", "12.50%");
        row("General Number", 1234.5, "General Number", "1234.5");
        // Yes/No and True/False depend only on whether the value is zero.
        row("Yes/No negative", -1, "Yes/No", "Yes");
        row("True/False zero", 0.0, "True/False", "False");
        row("empty pattern number", 0.5, "", "0.5");
        // Nothing to format, or nothing numeric.
        row("null", QVariant(), "0.00", "");
        // Empty text gives empty output, even though a required-digit mask would print zeros for
        // 0.
        row("empty text", QString(""), "0000000", "");
        row("text that is no number", QStringLiteral("abc"), "0.00", "abc");
        // A date in a number pattern formats as its day serial: noon on March 5 2024 is 45356.5.
        row("date as serial", QDateTime(QDate(2024, 3, 5), QTime(12, 0)), "0.00", "45356.50");
    }
    void numbers()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(vb::Format(value, pattern), expected);
    }

    // The database helpers agree with the patterns they stand for at every
    // second of a day (covers midnight, noon and both halves of the clock).
    void databaseTextsMatchFormat()
    {
        const QString twelve = QStringLiteral("MM/DD/YYYY hh:mm:ss AM/PM");
        const QString twentyFour = QStringLiteral("mm/dd/yyyy hh:mm:ss");
        // 61 is not a multiple of 60, so the 1417 samples from 0 to 86376 seconds hit every
        // seconds value across both halves of the clock.
        for (int s = 0; s < 86400; s += 61) {
            const QDateTime t(day, QTime::fromMSecsSinceStartOfDay(s * 1000));
            QCOMPARE(vb::dbDateTime(t), vb::Format(t, twelve));
            QCOMPARE(vb::dbDateTime24(t), vb::Format(t, twentyFour));
            QCOMPARE(vb::dbDate(t), vb::Format(t, QStringLiteral("mm/dd/yyyy")));
        }
    }

    void databaseTexts()
    {
        QCOMPARE(vb::dbDateTime(afternoon), QStringLiteral("03/05/2024 02:30:05 PM"));
        QCOMPARE(vb::dbDateTime(midnight), QStringLiteral("03/05/2024 12:00:00 AM"));
        QCOMPARE(vb::dbDateTime(noon), QStringLiteral("03/05/2024 12:00:00 PM"));
        QCOMPARE(vb::dbDateTime24(afternoon), QStringLiteral("03/05/2024 14:30:05"));
        QCOMPARE(vb::dbDateTime24(midnight), QStringLiteral("03/05/2024 00:00:00"));
        QCOMPARE(vb::dbDate(day), QStringLiteral("03/05/2024"));
        QCOMPARE(vb::dbDate(afternoon), QStringLiteral("03/05/2024"));
        // An invalid date or datetime gives empty text rather than a formatted zero.
        QCOMPARE(vb::dbDateTime(QDateTime()), QString());
        QCOMPARE(vb::dbDate(QDate()), QString());
    }

    // A number pattern whose value converts to no date: overflow as the runtime.
    void serialOutOfRange()
    {
        // A serial of 1e10 days formatted with a date pattern must raise Overflow.
        QCOMPARE(vbErrorOf([] { vb::Format(1e10, QStringLiteral("mm/dd/yyyy")); }), int(vb::Error::Overflow));
    }
};
RR_REGISTER_TEST(FormatTest);

#include "tst_format.moc"
