/*
 * Table-driven checks of the text, number, boolean and date conversions in vb: each _data function
 * lists rows of input and expected result, and its partner fetches one row and compares a single
 * call. Errors are checked through vbErrorOf, which turns a thrown vb::Error into its number, so a
 * row can expect Overflow, TypeMismatch or InvalidUseOfNull instead of a value. The date rows
 * share one day count, in which serial 0 is 30 December 1899 and the fraction is the time of day.
 * No state is shared between tests.
 */
#include "VbErrors.h"
#include "platform/vb/Conversion.h"
#include "support/TestRegistry.h"

#include <QDateTime>
#include <QTest>

namespace {

// Builds a string-typed QVariant, so rows that use it test how each conversion parses text, while
// QVariant(number) rows test the numeric path; "12.50" in str thus goes through parsing and comes
// out " 12.5".
QVariant text(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

class ConversionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Str puts a blank in place of the sign before any non-negative number and drops the zero
    // before a decimal point, so 0.5 becomes " .5" and -0.5 "-.5"; a null value reads as 0.
    void str_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("positive") << QVariant(3) << " 3";
        QTest::newRow("negative") << QVariant(-2) << "-2";
        QTest::newRow("fraction") << QVariant(12.5) << " 12.5";
        QTest::newRow("zero") << QVariant(0.0) << " 0";
        QTest::newRow("amount") << QVariant(1500.0) << " 1500";
        QTest::newRow("below one") << QVariant(0.5) << " .5";
        QTest::newRow("negative below one") << QVariant(-0.5) << "-.5";
        QTest::newRow("no trailing zeros") << QVariant(150.10) << " 150.1";
        // 0.1 + 0.2 is 0.30000000000000004 as a double; rounded to 15 significant digits it is
        // 0.3, which prints as " .3".
        QTest::newRow("15 digits") << QVariant(0.1 + 0.2) << " .3";
        // 1e15 has 16 integer digits, one more than the 15 shown, so it switches to exponent form;
        // 123456789012345 in cstr has exactly 15 and is printed in full.
        QTest::newRow("exponent") << QVariant(1e15) << " 1E+15";
        QTest::newRow("integer type") << QVariant(qint64(150)) << " 150";
        QTest::newRow("numeric text") << text("12.50") << " 12.5";
        QTest::newRow("null") << QVariant() << " 0";
    }
    void str()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(vb::Str(value), expected);
    }

    // Unlike Str, CStr adds no leading blank and keeps the zero before the point, turns booleans
    // into True and False, and writes dates as month/day/year with a 12-hour clock, leaving the
    // time out at midnight and the date out for a bare QTime.
    void cstr_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << QVariant(150.0) << "150";
        QTest::newRow("below one") << QVariant(0.5) << "0.5";
        QTest::newRow("negative") << QVariant(-2.5) << "-2.5";
        QTest::newRow("15 digits hide binary noise") << QVariant(0.1 + 0.2) << "0.3";
        // 350 * 1.1 is 385.00000000000006 and 125 * 1.1 is 137.50000000000003 as doubles; 15-digit
        // rounding gives 385 and 137.5.
        QTest::newRow("international 350") << QVariant(350 * 1.1) << "385";
        QTest::newRow("international 125") << QVariant(125 * 1.1) << "137.5";
        QTest::newRow("third") << QVariant(1.0 / 3) << "0.333333333333333";
        QTest::newRow("15 integer digits") << QVariant(123456789012345.0) << "123456789012345";
        QTest::newRow("1E+15") << QVariant(1e15) << "1E+15";
        // 0.00001 is written as 1E-05 while 0.0001 stays plain, so small numbers switch to
        // exponent form between these two magnitudes.
        QTest::newRow("1E-05") << QVariant(0.00001) << "1E-05";
        QTest::newRow("0.0001") << QVariant(0.0001) << "0.0001";
        QTest::newRow("negative zero") << QVariant(-0.0) << "0";
        // 0.1f widened to a double is 0.100000001490116..., yet the expected text is 0.1, so a
        // single is not printed with its widened value's 15 digits.
        QTest::newRow("single") << QVariant(0.1f) << "0.1";
        QTest::newRow("integer") << QVariant(-42) << "-42";
        QTest::newRow("true") << QVariant(true) << "True";
        QTest::newRow("false") << QVariant(false) << "False";
        QTest::newRow("date and time")
            << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 5))) << "3/5/2024 2:30:05 PM";
        QTest::newRow("date at midnight")
            << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))) << "3/5/2024";
        QTest::newRow("QDate") << QVariant(QDate(2024, 12, 25)) << "12/25/2024";
        QTest::newRow("time on day zero") << QVariant(QTime(14, 30)) << "2:30:00 PM";
        QTest::newRow("midnight on day zero") << QVariant(QTime(0, 0)) << "12:00:00 AM";
        QTest::newRow("noon") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(12, 0)))
                              << "3/5/2024 12:00:00 PM";
        // Text passes through unchanged, blanks included, and null gives an empty string rather
        // than " 0" as in Str.
        QTest::newRow("text") << text(" as is ") << " as is ";
        QTest::newRow("null") << QVariant() << "";
    }
    void cstr()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(vb::CStr(value), expected);
    }

    // Val reads the number at the start of the text: blanks, tabs and line feeds are skipped
    // anywhere, the first character that cannot continue the number ends it, and text with no
    // leading number gives 0 rather than an error.
    void val_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("expected");
        QTest::newRow("leading number") << "12abc" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks anywhere") << " 1 2 3" << 123.0;
        QTest::newRow("tab and line feed") << "\t7\n" << 7.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("D exponent") << "1d2" << 100.0;
        QTest::newRow("exponent without digits") << "1e" << 1.0;
        QTest::newRow("negative") << "-12.5" << -12.5;
        QTest::newRow("sign apart") << "  -  12" << -12.0;
        QTest::newRow("plus") << "+5" << 5.0;
        QTest::newRow("point first") << ".5" << 0.5;
        // A second point, a comma, a slash or a minus after the digits each end the number, so
        // "1,234" is 1 here while CInt reads the same text as 1234.
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("comma stops") << "1,234" << 1.0;
        QTest::newRow("slash stops") << "1/2" << 1.0;
        QTest::newRow("trailing minus ignored") << "12-" << 12.0;
        QTest::newRow("currency not read") << "$12" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        // &HFFFF fits 16 bits and is read as a signed 16-bit value, hence -1; &H10000 needs more
        // than 16 bits and is read as 32-bit, hence 65536.
        QTest::newRow("hex") << "&HFF" << 255.0;
        QTest::newRow("hex 16-bit wraps") << "&HFFFF" << -1.0;
        QTest::newRow("hex 32-bit") << "&H10000" << 65536.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("hex stops at non-digit") << "&H1Z" << 1.0;
        QTest::newRow("hex without digits") << "&HZ" << 0.0;
        QTest::newRow("underflow") << "1e-400" << 0.0;
    }
    void val()
    {
        QFETCH(QString, input);
        QFETCH(double, expected);
        QCOMPARE(vb::Val(input), expected);
    }

    // Too large a number is not clamped: Val raises Overflow, whereas the too small "1e-400" in
    // val_data quietly becomes 0.
    void valOverflow()
    {
        QCOMPARE(vbErrorOf([] { vb::Val(QStringLiteral("1e400")); }), int(vb::Error::Overflow));
    }

    // CInt rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, and 0.5
    // and -0.5 give 0; values off the half round normally. Text is parsed with group separators,
    // True is -1 and null is 0.
    void cint_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5 to even") << QVariant(2.5) << 2;
        QTest::newRow("3.5 to even") << QVariant(3.5) << 4;
        QTest::newRow("-2.5 to even") << QVariant(-2.5) << -2;
        QTest::newRow("1.5") << QVariant(1.5) << 2;
        QTest::newRow("0.5") << QVariant(0.5) << 0;
        QTest::newRow("-0.5") << QVariant(-0.5) << 0;
        QTest::newRow("below half") << QVariant(2.4999) << 2;
        QTest::newRow("above half") << QVariant(2.5001) << 3;
        QTest::newRow("text") << text("2.5") << 2;
        QTest::newRow("grouped text") << text("1,234") << 1234;
        QTest::newRow("top") << QVariant(32767.4) << 32767;
        // -32768.5 rounds to the even -32768, which is in range, while 32767.5 in conversionErrors
        // rounds to 32768 and overflows.
        QTest::newRow("bottom half to even") << QVariant(-32768.5) << -32768;
        QTest::newRow("true") << QVariant(true) << -1;
        QTest::newRow("null") << QVariant() << 0;
    }
    void cint()
    {
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        QCOMPARE(vb::CInt(value), expected);
    }

    // Where Val would quietly return a number, the C functions are strict: empty or blank text,
    // letters after digits and unknown words raise TypeMismatch, results beyond the type's range
    // raise Overflow, and CDate of null raises InvalidUseOfNull.
    void conversionErrors_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("error");
        const int overflow = vb::Error::Overflow, mismatch = vb::Error::TypeMismatch;
        QTest::newRow("CInt half over top") << "CInt" << QVariant(32767.5) << overflow;
        QTest::newRow("CInt 40000") << "CInt" << QVariant(40000) << overflow;
        QTest::newRow("CInt letters") << "CInt" << text("abc") << mismatch;
        QTest::newRow("CInt empty") << "CInt" << text("") << mismatch;
        QTest::newRow("CInt blank") << "CInt" << text(" ") << mismatch;
        // 2147483647.5 rounds to the even 2147483648, one past the largest CLng value, so it
        // overflows while 2147483647.0 in clngAndCdbl does not.
        QTest::newRow("CLng half over top") << "CLng" << QVariant(2147483647.5) << overflow;
        QTest::newRow("CLng 1e10") << "CLng" << QVariant(1e10) << overflow;
        QTest::newRow("CDbl trailing letters") << "CDbl" << text("12abc") << mismatch;
        QTest::newRow("CDbl empty") << "CDbl" << text("") << mismatch;
        QTest::newRow("CDbl too large") << "CDbl" << text("1e400") << overflow;
        QTest::newRow("CBool word") << "CBool" << text("yes") << mismatch;
        QTest::newRow("CBool empty") << "CBool" << text("") << mismatch;
        QTest::newRow("CDate no date") << "CDate" << text("abc") << mismatch;
        QTest::newRow("CDate null") << "CDate" << QVariant() << int(vb::Error::InvalidUseOfNull);
    }
    void conversionErrors()
    {
        QFETCH(QString, function);
        QFETCH(QVariant, value);
        QFETCH(int, error);
        // The function is picked by name; any name other than the four tested first falls through
        // to CDate.
        const int thrown = vbErrorOf([&] {
            if (function == u"CInt")
                vb::CInt(value);
            else if (function == u"CLng")
                vb::CLng(value);
            else if (function == u"CDbl")
                vb::CDbl(value);
            else if (function == u"CBool")
                vb::CBool(value);
            else
                vb::CDate(value);
        });
        QCOMPARE(thrown, error);
    }

    // CDbl accepts accounting and currency forms: parentheses or a trailing minus make the number
    // negative, a currency sign and group separators are dropped, and surrounding blanks are
    // ignored.
    void clngAndCdbl()
    {
        QCOMPARE(vb::CLng(2147483647.0), 2147483647);
        QCOMPARE(vb::CLng(2.5), 2);
        QCOMPARE(vb::CLng(text("-7.5")), -8);
        QCOMPARE(vb::CDbl(text("(12)")), -12.0);
        QCOMPARE(vb::CDbl(text("12-")), -12.0);
        QCOMPARE(vb::CDbl(text("$1,234.50")), 1234.5);
        QCOMPARE(vb::CDbl(text(" 7 ")), 7.0);
        QCOMPARE(vb::CDbl(text("1e3")), 1000.0);
        QCOMPARE(vb::CDbl(text("&H10")), 16.0);
        // A date converts to its day count: 5 March 2024 is day 45356 (see the serial row in
        // cdate_data) and 18:00 is 0.75 of a day, giving 45356.75.
        QCOMPARE(vb::CDbl(QDateTime(QDate(2024, 3, 5), QTime(18, 0))), 45356.75);
    }

    // Text is read as True or False in any case and with blanks around it, or else as a number;
    // numbers are true when nonzero, so 0.1 is true, and null is false.
    void cbool_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("True") << text("True") << true;
        QTest::newRow("false any case") << text("false") << false;
        QTest::newRow("blanks around") << text(" TRUE ") << true;
        QTest::newRow("one") << text("1") << true;
        QTest::newRow("zero text") << text("0") << false;
        QTest::newRow("zero") << QVariant(0.0) << false;
        QTest::newRow("minus one") << QVariant(-1) << true;
        QTest::newRow("fraction") << QVariant(0.1) << true;
        QTest::newRow("null") << QVariant() << false;
    }
    void cbool()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        QCOMPARE(vb::CBool(value), expected);
    }

    // IsNumeric accepts the forms CDbl reads, such as currency, grouping, parentheses, a trailing
    // minus and hex, but not text Val would read only in part, such as "12abc", "1.2.3" or "1 2",
    // nor "1e400", which would overflow. Booleans count as numeric; dates do not.
    void isNumeric_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << text("") << false;
        QTest::newRow("blank") << text(" ") << false;
        QTest::newRow("sign") << text("-") << false;
        QTest::newRow("point") << text(".") << false;
        QTest::newRow("currency alone") << text("$") << false;
        QTest::newRow("digits") << text("12") << true;
        QTest::newRow("blanks around") << text(" 12 ") << true;
        QTest::newRow("negative decimal") << text("-12.5") << true;
        QTest::newRow("plus point") << text("+.5") << true;
        QTest::newRow("grouped") << text("1,234.56") << true;
        QTest::newRow("exponent") << text("1e3") << true;
        QTest::newRow("exponent without digits") << text("1e") << false;
        QTest::newRow("currency") << text("$12") << true;
        QTest::newRow("negative currency") << text("-$12") << true;
        QTest::newRow("parentheses") << text("(12)") << true;
        QTest::newRow("trailing minus") << text("12-") << true;
        QTest::newRow("trailing letters") << text("12abc") << false;
        QTest::newRow("two points") << text("1.2.3") << false;
        QTest::newRow("inner blank") << text("1 2") << false;
        QTest::newRow("hex") << text("&H1F") << true;
        QTest::newRow("bad hex") << text("&HZZ") << false;
        QTest::newRow("too large") << text("1e400") << false;
        QTest::newRow("number") << QVariant(5) << true;
        QTest::newRow("boolean") << QVariant(true) << true;
        QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << false;
        QTest::newRow("null") << QVariant() << false;
    }
    void isNumeric()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        QCOMPARE(vb::IsNumeric(value), expected);
    }

    // Text counts as a date only when it names a real calendar date or time in one of several
    // forms; 30 February, month 13, hour 25, 13 PM, a lone number or a trailing word make it
    // false. A number is not a date here, though CDate accepts serials.
    void isDate_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("short") << text("3/5/2024") << true;
        QTest::newRow("database form") << text("03/05/2024 02:30:00 PM") << true;
        QTest::newRow("24-hour") << text("03/05/2024 14:30:00") << true;
        QTest::newRow("ISO") << text("2024-03-05 14:30:00") << true;
        QTest::newRow("ISO T fraction") << text("2024-03-05T14:30:00.123") << true;
        QTest::newRow("long") << text("Tuesday, March 5, 2024") << true;
        QTest::newRow("month name") << text("March 5, 2024") << true;
        QTest::newRow("medium") << text("5-Mar-24") << true;
        QTest::newRow("time") << text("2:30 PM") << true;
        QTest::newRow("hour and PM") << text("3 PM") << true;
        QTest::newRow("month and day") << text("3/5") << true;
        QTest::newRow("empty") << text("") << false;
        QTest::newRow("blank") << text(" ") << false;
        QTest::newRow("word") << text("abc") << false;
        QTest::newRow("no such day") << text("2/30/2024") << false;
        QTest::newRow("no such month") << text("13/13/2024") << false;
        QTest::newRow("no such hour") << text("25:00") << false;
        QTest::newRow("13 PM") << text("13:00 PM") << false;
        QTest::newRow("one number") << text("12") << false;
        QTest::newRow("trailing word") << text("3/5/2024 abc") << false;
        QTest::newRow("QDateTime") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(1, 0))) << true;
        QTest::newRow("QDate") << QVariant(QDate(2024, 3, 5)) << true;
        QTest::newRow("invalid QDateTime") << QVariant(QDateTime()) << false;
        QTest::newRow("number") << QVariant(45356) << false;
        QTest::newRow("null") << QVariant() << false;
    }
    void isDate()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        QCOMPARE(vb::IsDate(value), expected);
    }

    // A bare time lands on 30 December 1899, day zero of the serial count; 12 AM is midnight and
    // 12 PM is noon.
    void cdate_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QDateTime>("expected");
        const QDate d(2024, 3, 5);
        QTest::newRow("date only") << text("3/5/2024") << QDateTime(d, QTime(0, 0));
        QTest::newRow("database form") << text("03/05/2024 02:30:00 PM") << QDateTime(d, QTime(14, 30));
        QTest::newRow("12 AM") << text("3/5/2024 12:00:00 AM") << QDateTime(d, QTime(0, 0));
        QTest::newRow("12 PM") << text("3/5/2024 12:00:00 PM") << QDateTime(d, QTime(12, 0));
        QTest::newRow("time only") << text("2:30:00 PM") << QDateTime(QDate(1899, 12, 30), QTime(14, 30));
        // Two-digit years: 24 becomes 2024 while 45 becomes 1945.
        QTest::newRow("yy 24") << text("3/5/24") << QDateTime(d, QTime(0, 0));
        QTest::newRow("yy 45") << text("3/5/45") << QDateTime(QDate(1945, 3, 5), QTime(0, 0));
        // Fractional seconds are rounded, not cut: 05.600 becomes 06.
        QTest::newRow("ISO rounds ms") << text("2024-03-05T14:30:05.600") << QDateTime(d, QTime(14, 30, 6));
        QTest::newRow("medium") << text("5-Mar-2024") << QDateTime(d, QTime(0, 0));
        // 25 cannot be a month, so the first number is taken as the day.
        QTest::newRow("day first when month cannot be")
            << text("25/12/2024") << QDateTime(QDate(2024, 12, 25), QTime(0, 0));
        QTest::newRow("serial") << QVariant(45356.5) << QDateTime(d, QTime(12, 0));
        // For a negative serial the whole part counts days back while the fraction still counts
        // time forward: -1.25 is day -1, 29 December 1899, at 0.25 of a day, which is 06:00, not
        // 18:00.
        QTest::newRow("serial before day zero")
            << QVariant(-1.25) << QDateTime(QDate(1899, 12, 29), QTime(6, 0));
        QTest::newRow("QDate") << QVariant(d) << QDateTime(d, QTime(0, 0));
    }
    void cdate()
    {
        QFETCH(QVariant, value);
        QFETCH(QDateTime, expected);
        QCOMPARE(vb::CDate(value), expected);
    }
};
RR_REGISTER_TEST(ConversionTest);

#include "tst_conversion.moc"
