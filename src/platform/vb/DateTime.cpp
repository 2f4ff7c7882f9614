/*
 * Keeps a date as a Moment, a day plus whole seconds, and converts it to and from day serials, Qt
 * date types and texts, then builds the date functions and the database date texts on it. The
 * arithmetic and part functions first turn their argument into a Moment through toMoment, which
 * sends date values to dateValueOf, texts to parseDate and the other kinds to fromSerial.
 * parseDate works in stages over one token list: words, then the time, then the leftover numbers
 * as the date. Each stage marks the tokens it uses, so later stages see only the rest.
 */
#include "platform/vb/DateTime.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Detail.h"

#include <array>
#include <cmath>
#include <vector>

namespace vb {
namespace detail {

namespace {

constexpr int secondsPerDay = 86400;

// Serials of 1/1/100 and of 12/31/9999 23:59:59, the runtime's date range.
constexpr double firstSerial = -657434.0;
constexpr double lastSerial = 2958465.0 + 86399.0 / 86400.0;

// Indexed by month - 1, so January must stay first; monthName and monthOfName both rely on this
// order.
const std::array<QLatin1String, 12> monthNames = {
    QLatin1String("January"),
    QLatin1String("February"),
    QLatin1String("March"),
    QLatin1String("April"),
    QLatin1String("May"),
    QLatin1String("June"),
    QLatin1String("July"),
    QLatin1String("August"),
    QLatin1String("September"),
    QLatin1String("October"),
    QLatin1String("November"),
    QLatin1String("December"),
};
// Sunday comes first so that a weekday with 1 = Sunday indexes it as weekday - 1; Qt's dayOfWeek
// counts Monday = 1 to Sunday = 7, which is why callers map it with % 7 + 1.
const std::array<QLatin1String, 7> dayNames = {
    QLatin1String("Sunday"),
    QLatin1String("Monday"),
    QLatin1String("Tuesday"),
    QLatin1String("Wednesday"),
    QLatin1String("Thursday"),
    QLatin1String("Friday"),
    QLatin1String("Saturday"),
};

} // namespace

QDate dayZero()
{
    return QDate(1899, 12, 30);
}

Moment momentOf(const QDate& date, qint64 msecsOfDay)
{
    // Adding 500 ms before the integer division rounds halves up: 1499 ms gives 1 s and 1500 ms
    // gives 2 s. From 86399500 ms on the result is 86400 s, which is carried into the next day as
    // 00:00:00 so that seconds stays within 0-86399.
    const qint64 seconds = (msecsOfDay + 500) / 1000;
    if (seconds >= secondsPerDay)
        return { date.addDays(1), static_cast<int>(seconds - secondsPerDay) };
    return { date, static_cast<int>(seconds) };
}

Moment momentOf(const QDateTime& value)
{
    return momentOf(value.date(), value.time().msecsSinceStartOfDay());
}

QDateTime toDateTime(const Moment& moment)
{
    // Built from whole seconds, so the returned time never carries milliseconds.
    return QDateTime(moment.date, QTime::fromMSecsSinceStartOfDay(moment.seconds * 1000));
}

double serialOf(const Moment& moment)
{
    const double days = static_cast<double>(dayZero().daysTo(moment.date));
    const double time = moment.seconds / static_cast<double>(secondsPerDay);
    // Before day zero the time is subtracted, so the fraction still reads forward from the date:
    // 12/29/1899 06:00 is days -1, time 0.25, serial -1.25. fromSerial takes it apart the same
    // way.
    return days >= 0 ? days + time : days - time;
}

Moment fromSerial(double serial)
{
    // The negated test also rejects NaN, which fails both comparisons. The upper bound has half a
    // second of slack, so a serial that rounds to 12/31/9999 23:59:59 is accepted.
    if (!(serial >= firstSerial && serial < lastSerial + 0.5 / secondsPerDay))
        throw Error(Error::Overflow);
    // trunc moves toward zero and fabs keeps the fraction positive, so -1.25 splits into day -1
    // (12/29/1899) and 0.25 of a day (6:00), undoing serialOf. A serial of -0.5 gives day zero at
    // 12:00.
    const double days = std::trunc(serial);
    const double time = std::fabs(serial - days);
    return momentOf(
        dayZero().addDays(static_cast<qint64>(days)), std::llround(time * secondsPerDay * 1000.0));
}

std::optional<Moment> dateValueOf(const QVariant& value)
{
    // Only the three Qt date types count here. Any other type, and an invalid value of these
    // types, gives nullopt, which toMoment turns into Invalid use of Null. A QDate stands at
    // midnight and a QTime on day zero.
    switch (value.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? std::optional(momentOf(dt)) : std::nullopt;
    }
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        return d.isValid() ? std::optional(Moment { d, 0 }) : std::nullopt;
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        return t.isValid() ? std::optional(momentOf(dayZero(), t.msecsSinceStartOfDay())) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// Reading a text as a date
// ---------------------------------------------------------------------------

namespace {

// One piece of a date text. parseDate reads the list in stages and marks what each stage consumes
// in used, so the date stage sees only leftover numbers and separators. digits counts the written
// digits including leading zeros ("05" has two), which year windowing and looksLikeYear read. word
// views the text given to tokenize, so tokens must not outlive that text.
struct Token
{
    enum Type
    {
        Number,
        Word,
        Separator
    };
    explicit Token(Type t)
        : type(t)
    {
    }
    Type type;
    int value = 0; // Number
    int digits = 0; // Number
    char16_t separator = 0;
    QStringView word;
    bool used = false;
};

// A name matches in full or as its exact three-letter abbreviation, in any case; "Sept" also gives
// 9. "Marc" and "Ma" match nothing. Returns 1-12, or 0 for no month.
int monthOfName(QStringView word)
{
    if (word.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        const QLatin1String name = monthNames[m];
        if (word.compare(name, Qt::CaseInsensitive) == 0
            || (word.size() == 3 && word.compare(name.first(3), Qt::CaseInsensitive) == 0))
            return m + 1;
    }
    return word.compare(QLatin1String("Sept"), Qt::CaseInsensitive) == 0 ? 9 : 0;
}

// Same matching rule as monthOfName, over the day names: "Tue" and "tuesday" are day names, "Tues"
// is not.
bool isDayName(QStringView word)
{
    for (const QLatin1String name : dayNames) {
        if (word.compare(name, Qt::CaseInsensitive) == 0
            || (word.size() == 3 && word.compare(name.first(3), Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

// Splits the text into digit runs, letter runs and the five separators, dropping blanks, tabs and
// line breaks. Any other character, such as "+" or "@", makes the whole text no date, and so does
// a digit run of ten or more digits. The nine-digit limit keeps value below 10^9 and so inside
// int.
std::optional<std::vector<Token>> tokenize(QStringView text)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\r' || u == u'\n') {
            ++i;
        } else if (u >= u'0' && u <= u'9') {
            Token t(Token::Number);
            for (; i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9'; ++i) {
                if (++t.digits > 9)
                    return std::nullopt;
                t.value = t.value * 10 + (text[i].unicode() - u'0');
            }
            tokens.push_back(t);
        } else if (c.isLetter()) {
            const qsizetype start = i;
            while (i < n && text[i].isLetter())
                ++i;
            Token t(Token::Word);
            t.word = text.mid(start, i - start);
            tokens.push_back(t);
        } else if (u == u'/' || u == u'-' || u == u'.' || u == u',' || u == u':') {
            Token t(Token::Separator);
            t.separator = u;
            tokens.push_back(t);
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

// Years written with one or two digits are windowed: "24" and "5" become 2024 and 2005, and "75"
// becomes 1975. Three or more digits are taken as written, so "024" is year 24, which parseDate
// later refuses as below 100.
int fullYear(const Token& t)
{
    if (t.digits <= 2)
        return t.value < 30 ? 2000 + t.value : 1900 + t.value;
    return t.value;
}

bool isNumber(const std::vector<Token>& tokens, size_t i)
{
    return i < tokens.size() && tokens[i].type == Token::Number;
}

bool isSeparator(const std::vector<Token>& tokens, size_t i, char16_t separator)
{
    return i < tokens.size() && tokens[i].type == Token::Separator && tokens[i].separator == separator;
}

} // namespace

std::optional<Moment> parseDate(QStringView text)
{
    auto tokenized = tokenize(text);
    // Empty text, or text of blanks only, has no tokens and is no date.
    if (!tokenized || tokenized->empty())
        return std::nullopt;
    std::vector<Token>& tokens = *tokenized;

    // Words: AM/PM, a month name, day names (ignored), the "T" of ISO texts.
    int ampm = 0; // 1 AM, 2 PM
    int ampmAt = -1;
    int monthByName = 0;
    // Every word is marked used here, so later stages never read one. Only the first AM/PM word
    // and the first month name count. A second one falls through to the last test and, being
    // neither a day name nor "T", rejects the text, as any unknown word does.
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.type != Token::Word)
            continue;
        t.used = true;
        const QStringView w = t.word;
        if (!ampm
            && (w.compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0
                || w.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0)) {
            ampm = 1;
            ampmAt = static_cast<int>(i);
        } else if (!ampm
            && (w.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0
                || w.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)) {
            ampm = 2;
            ampmAt = static_cast<int>(i);
        } else if (const int m = monthOfName(w); m && !monthByName) {
            monthByName = m;
        } else if (!isDayName(w) && w.compare(QLatin1String("T"), Qt::CaseInsensitive) != 0) {
            return std::nullopt;
        }
    }

    // Time: h:mm or h:mm:ss (a fraction of a second after it), or an hour
    // standing alone before AM/PM.
    bool hasTime = false;
    int hour = 0, minute = 0, second = 0;
    bool roundUp = false;
    // Only the first number:number group is read, because the loop breaks after it. A later group
    // leaves its ":" unused, and the date stage then rejects the text.
    for (size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (isNumber(tokens, i) && isSeparator(tokens, i + 1, u':') && isNumber(tokens, i + 2)) {
            hasTime = true;
            hour = tokens[i].value;
            minute = tokens[i + 2].value;
            tokens[i].used = tokens[i + 1].used = tokens[i + 2].used = true;
            size_t k = i + 3;
            if (isSeparator(tokens, k, u':') && isNumber(tokens, k + 1)) {
                second = tokens[k + 1].value;
                tokens[k].used = tokens[k + 1].used = true;
                k += 2;
                if (isSeparator(tokens, k, u'.') && isNumber(tokens, k + 1)) {
                    const Token& fraction = tokens[k + 1];
                    // The fraction is compared as written digits: ".5" gives 5 × 2 = 10 ≥ 10^1 and
                    // rounds up, while ".499" gives 998 < 1000 and does not. It is read only after
                    // seconds, and it matches momentOf's half-up rounding.
                    roundUp = fraction.value * 2.0 >= std::pow(10.0, fraction.digits);
                    tokens[k].used = tokens[k + 1].used = true;
                }
            }
            break;
        }
    }
    // "2 PM" has no colon group, so the number just before the marker is the hour; ampmAt > 0
    // keeps the look-back inside the list.
    if (!hasTime && ampm && ampmAt > 0 && isNumber(tokens, ampmAt - 1)) {
        hasTime = true;
        hour = tokens[ampmAt - 1].value;
        tokens[ampmAt - 1].used = true;
    }
    // A marker with no time to attach to, as in "3/5/2024 PM", rejects the text.
    if (ampm && !hasTime)
        return std::nullopt;
    if (hasTime) {
        if (ampm) {
            if (hour > 12)
                return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14; hours above 12 with a marker
            // were refused just above.
            hour = hour % 12 + (ampm == 2 ? 12 : 0);
        }
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
    }

    // Date: the numbers left over, with "/", "-", "." or "," between them.
    std::vector<const Token*> numbers;
    // Unused separators other than ":" are skipped, so "/", "-", "." and "," may stand between
    // date numbers in any mix. An unused ":" means a second time group or a stray colon.
    for (const Token& t : tokens) {
        if (t.used)
            continue;
        if (t.type == Token::Number)
            numbers.push_back(&t);
        else if (t.separator == u':')
            return std::nullopt;
    }
    if (numbers.size() > 3)
        return std::nullopt;

    // A date without its year is in this year of the desktop's calendar.
    auto thisYear = [] { return QDate::currentDate().year(); };
    int year = 0, month = 0, day = 0;
    // "2024", "024" and "45" look like years; "05" and "31" do not.
    auto looksLikeYear = [](const Token* t) { return t->digits > 2 || t->value > 31; };
    // With a month name, two numbers are day and year in either order: "March 5, 2024", "2024
    // March 5" and "5-Mar-24" all give 3/5/2024. One number is either a year ("March 2024", the
    // first of the month) or a day in this year ("March 5"). No number, or three, rejects the
    // text.
    if (monthByName) {
        month = monthByName;
        if (numbers.size() == 2) {
            const bool yearFirst = looksLikeYear(numbers[0]);
            year = fullYear(*numbers[yearFirst ? 0 : 1]);
            day = numbers[yearFirst ? 1 : 0]->value;
        } else if (numbers.size() == 1) {
            if (looksLikeYear(numbers[0])) {
                year = fullYear(*numbers[0]);
                day = 1;
            } else {
                year = thisYear();
                day = numbers[0]->value;
            }
        } else {
            return std::nullopt;
        }
    } else if (numbers.size() == 3) {
        if (looksLikeYear(numbers[0])) {
            year = fullYear(*numbers[0]);
            month = numbers[1]->value;
            day = numbers[2]->value;
        } else {
            month = numbers[0]->value;
            day = numbers[1]->value;
            year = fullYear(*numbers[2]);
        }
    } else if (numbers.size() == 2) {
        if (looksLikeYear(numbers[1])) {
            month = numbers[0]->value;
            year = fullYear(*numbers[1]);
            day = 1;
        } else {
            month = numbers[0]->value;
            day = numbers[1]->value;
            year = thisYear();
        }
    } else if (numbers.size() == 1) {
        return std::nullopt;
    }

    QDate date = dayZero();
    if (year || month || day) {
        // "13/5/2024" becomes 5/13/2024. When both are above 12 nothing is swapped, and QDate
        // refuses the result.
        if (month > 12 && day <= 12)
            std::swap(month, day); // day/month when the month cannot be one
        // Windowed years lie in 1930-2029, so only a year written with three or more digits can
        // fail here: "3/5/0024" and "3/5/12345" are refused.
        if (year < 100 || year > 9999)
            return std::nullopt;
        // QDate rejects a day or month of 0 and days past the month's end, such as 2/30.
        date = QDate(year, month, day);
        if (!date.isValid())
            return std::nullopt;
    } else if (!hasTime) {
        return std::nullopt;
    }
    Moment moment { date, hour * 3600 + minute * 60 + second };
    // The extra second goes through momentOf so it can carry into the next day: "12/31/2024
    // 23:59:59.6" becomes 1/1/2025 00:00:00.
    if (roundUp)
        moment = momentOf(moment.date, (moment.seconds + 1) * 1000LL);
    return moment;
}

// ---------------------------------------------------------------------------

QString generalDate(const Moment& moment)
{
    QString out;
    out.reserve(24);
    // Only day zero hides the date. A bare time at midnight therefore still prints as "12:00:00
    // AM", while any other date at midnight prints alone, as "3/5/2024".
    const bool withDate = moment.date != dayZero();
    if (withDate) {
        appendNumber(out, moment.date.month(), 1);
        out += QLatin1Char('/');
        appendNumber(out, moment.date.day(), 1);
        out += QLatin1Char('/');
        appendNumber(out, moment.date.year(), 1);
    }
    if (withDate && moment.seconds == 0)
        return out;
    if (withDate)
        out += QLatin1Char(' ');
    // Hour 0 prints as 12, hour 13 as 1, and hour 12 stays 12.
    appendNumber(out, (moment.hour() + 11) % 12 + 1, 1);
    out += QLatin1Char(':');
    appendNumber(out, moment.minute(), 2);
    out += QLatin1Char(':');
    appendNumber(out, moment.second(), 2);
    out += moment.hour() < 12 ? QLatin1String(" AM") : QLatin1String(" PM");
    return out;
}

Moment toMoment(const QVariant& value)
{
    // Kinds other than Null, Date and Text go through toNumber as day serials, so a number outside
    // years 100-9999 throws Overflow from fromSerial.
    switch (kindOf(value)) {
    case Kind::Null:
        throw Error(Error::InvalidUseOfNull);
    case Kind::Date: {
        const auto moment = dateValueOf(value);
        if (!moment)
            throw Error(Error::InvalidUseOfNull);
        return *moment;
    }
    case Kind::Text: {
        const auto moment = parseDate(value.toString());
        if (!moment)
            throw Error(Error::TypeMismatch);
        return *moment;
    }
    default:
        return fromSerial(toNumber(value));
    }
}

// month must be 1-12 and weekday 1-7 (1 = Sunday); callers pass parts of a valid date.
QLatin1String monthName(int month)
{
    return monthNames[month - 1];
}

QLatin1String dayName(int weekday)
{
    return dayNames[weekday - 1];
}

} // namespace detail

using namespace detail;

namespace {

enum class Interval
{
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second
};

// Compared in lower case, so "YYYY" and "yyyy" match. "y" counts days, as "d" does. Any other
// text, including "w", "ww" and "q", throws before either date is read.
Interval intervalOf(const QString& interval)
{
    const QString i = interval.toLower();
    if (i == QLatin1String("yyyy"))
        return Interval::Year;
    if (i == QLatin1String("m"))
        return Interval::Month;
    if (i == QLatin1String("d") || i == QLatin1String("y"))
        return Interval::Day;
    if (i == QLatin1String("h"))
        return Interval::Hour;
    if (i == QLatin1String("n"))
        return Interval::Minute;
    if (i == QLatin1String("s"))
        return Interval::Second;
    throw Error(Error::InvalidProcedureCall);
}

} // namespace

// Counts boundaries crossed, not elapsed time. Years and months compare only the calendar fields,
// so 12/31/2023 to 1/1/2024 is 1 year. Hours add the hour-of-day difference to whole days, so
// 10:59 to 11:00 is 1 hour.
qint64 DateDiff(const QString& interval, const QVariant& date1, const QVariant& date2)
{
    const Interval which = intervalOf(interval);
    const Moment a = toMoment(date1);
    const Moment b = toMoment(date2);
    const qint64 days = a.date.daysTo(b.date);
    switch (which) {
    case Interval::Year:
        return b.date.year() - a.date.year();
    case Interval::Month:
        return (b.date.year() - a.date.year()) * 12LL + (b.date.month() - a.date.month());
    case Interval::Day:
        return days;
    case Interval::Hour:
        return days * 24 + (b.hour() - a.hour());
    case Interval::Minute:
        return days * 1440 + (b.seconds / 60 - a.seconds / 60);
    case Interval::Second:
        return days * 86400 + (b.seconds - a.seconds);
    }
    return 0;
}

QDateTime DateAdd(const QString& interval, double number, const QVariant& date)
{
    const Interval which = intervalOf(interval);
    // CLng rounds halves to even and throws Overflow beyond 32 bits: 2.5 adds 2 and 3.5 adds 4.
    // The product with 3600 below then fits in qint64.
    const qint64 n = CLng(number);
    Moment m = toMoment(date);
    qint64 seconds = 0;
    switch (which) {
    case Interval::Year:
        // Counts beyond these bounds cannot land inside years 100-9999 from any start, so they
        // become an invalid date, which the range check below turns into Invalid procedure call.
        m.date = n > 10000 || n < -10000 ? QDate() : m.date.addYears(static_cast<int>(n));
        break;
    case Interval::Month:
        m.date = n > 120000 || n < -120000 ? QDate() : m.date.addMonths(static_cast<int>(n));
        break;
    case Interval::Day:
        m.date = m.date.addDays(n);
        break;
    case Interval::Hour:
        seconds = n * 3600;
        break;
    case Interval::Minute:
        seconds = n * 60;
        break;
    case Interval::Second:
        seconds = n;
        break;
    }
    if (seconds) {
        const qint64 total = m.seconds + seconds;
        // Floor division moves a negative total to an earlier day: -3600 s (one hour before
        // midnight) gives dayShift -1 and seconds 82800, which is 23:00 of the previous day. A
        // total of 90000 s gives +1 day and 3600 s.
        const qint64 dayShift = total >= 0 ? total / 86400 : -((-total + 86399) / 86400);
        m.date = m.date.addDays(dayShift);
        m.seconds = static_cast<int>(total - dayShift * 86400);
    }
    // An invalid date from the guards above, or any result outside years 100-9999, throws here.
    if (!m.date.isValid() || m.date.year() < 100 || m.date.year() > 9999)
        throw Error(Error::InvalidProcedureCall);
    return toDateTime(m);
}

QDate DateValue(const QVariant& date)
{
    return toMoment(date).date;
}

QTime TimeValue(const QVariant& date)
{
    return QTime::fromMSecsSinceStartOfDay(toMoment(date).seconds * 1000);
}

int Weekday(const QVariant& date)
{
    // Qt counts Monday = 1 to Sunday = 7; % 7 + 1 turns Sunday into 1, Monday into 2 and Saturday
    // into 7.
    return toMoment(date).date.dayOfWeek() % 7 + 1;
}

int Year(const QVariant& date)
{
    return toMoment(date).date.year();
}

int Month(const QVariant& date)
{
    return toMoment(date).date.month();
}

int Day(const QVariant& date)
{
    return toMoment(date).date.day();
}

int Hour(const QVariant& date)
{
    return toMoment(date).hour();
}

int Minute(const QVariant& date)
{
    return toMoment(date).minute();
}

int Second(const QVariant& date)
{
    return toMoment(date).second();
}

namespace {

void appendDate(QString& out, const QDate& date)
{
    // Month and day are padded to two digits and the year to four, so 3/5/2024 becomes
    // "03/05/2024" and year 999 prints as "0999".
    appendNumber(out, date.month(), 2);
    out += QLatin1Char('/');
    appendNumber(out, date.day(), 2);
    out += QLatin1Char('/');
    appendNumber(out, date.year(), 4);
}

void appendTime(QString& out, const Moment& m, bool twelveHour)
{
    // In 12-hour form the hour is still padded: 14:30 becomes "02:30:00 PM".
    appendNumber(out, twelveHour ? (m.hour() + 11) % 12 + 1 : m.hour(), 2);
    out += QLatin1Char(':');
    appendNumber(out, m.minute(), 2);
    out += QLatin1Char(':');
    appendNumber(out, m.second(), 2);
    if (twelveHour)
        out += m.hour() < 12 ? QLatin1String(" AM") : QLatin1String(" PM");
}

QString dateTimeText(const QDateTime& value, bool twelveHour)
{
    if (!value.isValid())
        return QString();
    // momentOf rounds to the second first, so 23:59:59.6 is written as 00:00:00 of the next day.
    const Moment m = momentOf(value);
    QString out;
    out.reserve(22);
    appendDate(out, m.date);
    out += QLatin1Char(' ');
    appendTime(out, m, twelveHour);
    return out;
}

} // namespace

QString dbDateTime(const QDateTime& value)
{
    return dateTimeText(value, true);
}

QString dbDateTime24(const QDateTime& value)
{
    return dateTimeText(value, false);
}

QString dbDate(const QDate& value)
{
    if (!value.isValid())
        return QString();
    QString out;
    out.reserve(10);
    appendDate(out, value);
    return out;
}

QString dbDate(const QDateTime& value)
{
    // Rounds through momentOf before taking the date, so a time from 23:59:59.5 on gives the next
    // day's date, in line with dbDateTime.
    return value.isValid() ? dbDate(momentOf(value).date) : QString();
}

} // namespace vb
