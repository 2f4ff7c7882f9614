/*
 * Turns a value and a pattern text into display text. The pattern is parsed once into a Pattern
 * and cached per thread by its text: named patterns are expanded, the rest are classed as general,
 * date or number, and then tokenized. Date patterns become a DateToken list rendered against a
 * Moment. Number patterns are split at semicolons into sections for positive, negative and zero
 * values; the value passes through a Decimal of its 15 significant digits, which is scaled and
 * rounded before its digits are laid into the places. Truth patterns pick one of two texts, and a
 * text that does not fit the pattern's kind comes back unchanged.
 */
#include "platform/vb/Format.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Detail.h"

#include <QHash>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

namespace vb {

using namespace detail;

namespace {

// ---------------------------------------------------------------------------
// Parsed patterns
// ---------------------------------------------------------------------------

struct DateToken
{
    enum Kind
    {
        Literal,
        Day,
        Day2,
        DayAbbr,
        DayName,
        ShortDate,
        LongDate,
        Weekday,
        Week,
        Month,
        Month2,
        MonthAbbr,
        MonthName,
        Quarter,
        DayOfYear,
        Year2,
        Year4,
        Hour,
        Hour2,
        Minute,
        Minute2,
        Second,
        Second2,
        AmPm,
        LongTime,
        GeneralDate,
    } kind;
    QString text; // Literal; the AM half of AmPm
    QString pmText; // the PM half of AmPm
};

struct DatePattern
{
    std::vector<DateToken> tokens;
    // Set when any AM/PM marker appears. Every hour token in the pattern then renders on the
    // 12-hour clock, wherever it stands.
    bool twelveHour = false;
};

struct NumberToken
{
    enum Kind
    {
        Literal,
        IntDigit,
        Point,
        FracDigit
    } kind;
    QString text; // Literal
};

struct NumberSection
{
    std::vector<NumberToken> tokens;
    // Counts the 0 and # places before the point; minInt counts from the first 0 to the last
    // place, so "#,##0" has 4 places and minInt 1.
    int intPlaces = 0;
    int minInt = 0; // digits always shown left of the point
    int fracPlaces = 0;
    int minFrac = 0; // digits always shown right of the point
    // A comma with a digit place after it, before the point, turns on grouping of the whole
    // integer part in threes.
    bool grouping = false;
    // Commas standing right before the point or at the section's end each divide the value by
    // 1000: "#,," shows 1234567 as "1".
    int thousandsScale = 0;
    // Any "%" outside quotes multiplies the value by 100 and is also kept as a literal where it is
    // written.
    bool percent = false;
    bool empty() const { return tokens.empty(); }
};

struct Pattern
{
    enum Type
    {
        General,
        Date,
        Number,
        Truth
    };
    Type type = General;
    DatePattern date;
    std::vector<NumberSection> sections;
    QStringList truth; // Truth: the texts for a number other than 0 and for 0
};

// Reads a quoted text or an escaped character at pattern[i] into literal;
// returns true (and moves i past it) when there was one.
bool readQuoted(const QString& pattern, qsizetype& i, QString& literal)
{
    // A backslash takes the next character; a quote runs to the next quote or to the end. After a
    // trailing backslash or an unclosed quote, i ends one past the pattern's size, so callers loop
    // while i < size and clamp any slice.
    if (pattern[i] == u'\\') {
        if (i + 1 < pattern.size())
            literal += pattern[i + 1];
        i += 2;
        return true;
    }
    if (pattern[i] == u'"') {
        qsizetype end = pattern.indexOf(u'"', i + 1);
        if (end < 0)
            end = pattern.size();
        literal += QStringView(pattern).mid(i + 1, end - i - 1);
        i = end + 1;
        return true;
    }
    return false;
}

qsizetype runLength(const QString& pattern, qsizetype i)
{
    // The same letter in either case continues the run: "MMmm" is a run of 4.
    const QChar c = pattern[i].toLower();
    qsizetype n = 1;
    while (i + n < pattern.size() && pattern[i + n].toLower() == c)
        ++n;
    return n;
}

bool startsWithAt(const QString& pattern, qsizetype i, QLatin1String what)
{
    return QStringView(pattern).mid(i).startsWith(what, Qt::CaseInsensitive);
}

bool isDateLetter(const QString& pattern, qsizetype i)
{
    // "a" is a date letter only as an AM/PM marker, and "t" only as "ttttt"; other letters do not
    // make a date pattern.
    switch (pattern[i].toLower().unicode()) {
    case u'd':
    case u'w':
    case u'm':
    case u'q':
    case u'y':
    case u'h':
    case u'n':
    case u's':
    case u'c':
        return true;
    case u'a':
        return startsWithAt(pattern, i, QLatin1String("am/pm"))
            || startsWithAt(pattern, i, QLatin1String("a/p"))
            || startsWithAt(pattern, i, QLatin1String("ampm"));
    case u't':
        return startsWithAt(pattern, i, QLatin1String("ttttt"));
    default:
        return false;
    }
}

// A pattern is a date pattern when a date letter comes before any digit place.
bool isDatePattern(const QString& pattern)
{
    // Quoted and escaped text is skipped, so "\d0.00" is a number pattern. A pattern with neither
    // a date letter nor a digit place also counts as a number pattern.
    QString ignored;
    for (qsizetype i = 0; i < pattern.size();) {
        if (readQuoted(pattern, i, ignored))
            continue;
        if (pattern[i] == u'0' || pattern[i] == u'#')
            return false;
        if (isDateLetter(pattern, i))
            return true;
        ++i;
    }
    return false;
}

DatePattern parseDatePattern(const QString& pattern)
{
    DatePattern result;
    auto& tokens = result.tokens;
    // Adjacent literal characters and quoted texts join into one Literal token.
    auto literal = [&]() -> QString& {
        if (tokens.empty() || tokens.back().kind != DateToken::Literal)
            tokens.push_back({ DateToken::Literal, {}, {} });
        return tokens.back().text;
    };
    auto add = [&](DateToken::Kind kind) { tokens.push_back({ kind, {}, {} }); };

    for (qsizetype i = 0; i < pattern.size();) {
        if (pattern[i] == u'\\' || pattern[i] == u'"') {
            readQuoted(pattern, i, literal());
            continue;
        }
        const qsizetype run = runLength(pattern, i);
        qsizetype used = run;
        switch (pattern[i].toLower().unicode()) {
        // "d" to "dddddd" map in order to Day through LongDate. A longer run takes six and starts
        // again, so seven d's give a long date followed by a day.
        case u'd': {
            static constexpr DateToken::Kind kinds[] = { DateToken::Day, DateToken::Day2, DateToken::DayAbbr,
                DateToken::DayName, DateToken::ShortDate, DateToken::LongDate };
            used = std::min<qsizetype>(run, 6);
            add(kinds[used - 1]);
            break;
        }
        case u'w':
            used = std::min<qsizetype>(run, 2);
            add(used == 1 ? DateToken::Weekday : DateToken::Week);
            break;
        // Any run of four or more m's is one MonthName and uses the whole run; m and mm may still
        // become minutes below.
        case u'm':
            add(run == 1       ? DateToken::Month
                    : run == 2 ? DateToken::Month2
                    : run == 3 ? DateToken::MonthAbbr
                               : DateToken::MonthName);
            break;
        case u'q':
            // q takes one letter per token, so "qq" prints the quarter twice.
            used = 1;
            add(DateToken::Quarter);
            break;
        case u'y':
            // "y" is the day of the year; "yy" and "yyy" give two digits, and the third y of "yyy"
            // starts a day-of-year token. Four or more y's take four.
            used = run >= 4 ? 4 : run >= 2 ? 2 : 1;
            add(used == 4 ? DateToken::Year4 : used == 2 ? DateToken::Year2 : DateToken::DayOfYear);
            break;
        case u'h':
            used = std::min<qsizetype>(run, 2);
            add(used == 1 ? DateToken::Hour : DateToken::Hour2);
            break;
        case u'n':
            used = std::min<qsizetype>(run, 2);
            add(used == 1 ? DateToken::Minute : DateToken::Minute2);
            break;
        case u's':
            used = std::min<qsizetype>(run, 2);
            add(used == 1 ? DateToken::Second : DateToken::Second2);
            break;
        case u'c':
            used = 1;
            add(DateToken::GeneralDate);
            break;
        case u't':
            // Fewer than five t's are copied as plain text.
            if (run >= 5) {
                used = 5;
                add(DateToken::LongTime);
            } else {
                literal() += QStringView(pattern).mid(i, run);
            }
            break;
        case u'a':
            if (startsWithAt(pattern, i, QLatin1String("am/pm"))) {
                // The marker keeps the pattern's own case: "am/pm" writes "am" or "pm", and "A/P"
                // writes "A" or "P"; "ampm" always writes "AM" or "PM".
                tokens.push_back({ DateToken::AmPm, pattern.mid(i, 2), pattern.mid(i + 3, 2) });
                used = 5;
            } else if (startsWithAt(pattern, i, QLatin1String("a/p"))) {
                tokens.push_back({ DateToken::AmPm, pattern.mid(i, 1), pattern.mid(i + 2, 1) });
                used = 3;
            } else if (startsWithAt(pattern, i, QLatin1String("ampm"))) {
                tokens.push_back({ DateToken::AmPm, QStringLiteral("AM"), QStringLiteral("PM") });
                used = 4;
            } else {
                literal() += pattern[i];
                used = 1;
            }
            if (tokens.back().kind == DateToken::AmPm)
                result.twelveHour = true;
            break;
        default:
            literal() += pattern[i];
            used = 1;
            break;
        }
        i += used;
    }

    // An m or mm next to an hour before it or a second after it (literals
    // aside) is minutes.
    auto fieldAt = [&](qsizetype k, int step) -> DateToken::Kind {
        // Looks from k in the direction of step for the nearest token that is not a literal, so
        // "hh:mm" and "mm:ss" see the neighbour across the colon. Literal means there is none.
        for (k += step; k >= 0 && k < static_cast<qsizetype>(tokens.size()); k += step) {
            if (tokens[k].kind != DateToken::Literal)
                return tokens[k].kind;
        }
        return DateToken::Literal;
    };
    // Only Month and Month2 can turn into minutes, so "h:mmm" keeps a month abbreviation. In
    // "m/d/yyyy h:mm" the first m has a day after it and stays a month.
    for (qsizetype k = 0; k < static_cast<qsizetype>(tokens.size()); ++k) {
        DateToken& t = tokens[k];
        if (t.kind != DateToken::Month && t.kind != DateToken::Month2)
            continue;
        const DateToken::Kind before = fieldAt(k, -1);
        const DateToken::Kind after = fieldAt(k, +1);
        if (before == DateToken::Hour || before == DateToken::Hour2 || after == DateToken::Second
            || after == DateToken::Second2)
            t.kind = t.kind == DateToken::Month ? DateToken::Minute : DateToken::Minute2;
    }
    return result;
}

// Walks the section once. 0 and # before the point are integer places, and after it decimal
// places. Commas are held as pending until a later integer place makes them grouping, or the point
// or the end makes them scaling. Any other character, a comma before the first digit place and a
// second point all become literal text. "#,##0.00" gives 4 integer places, minInt 1, 2 decimals
// both shown, and grouping on.
NumberSection parseNumberSection(const QString& text)
{
    NumberSection s;
    auto literal = [&]() -> QString& {
        if (s.tokens.empty() || s.tokens.back().kind != NumberToken::Literal)
            s.tokens.push_back({ NumberToken::Literal, {} });
        return s.tokens.back().text;
    };
    bool inFraction = false;
    int pendingCommas = 0;
    int firstZero = -1;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'\\' || text[i] == u'"') {
            readQuoted(text, i, literal());
            continue;
        }
        const QChar c = text[i++];
        if (c == u'0' || c == u'#') {
            if (inFraction) {
                s.tokens.push_back({ NumberToken::FracDigit, {} });
                // minFrac reaches to the last 0, so "0.#0" shows both decimals even when they are
                // zero.
                if (c == u'0')
                    s.minFrac = s.fracPlaces + 1;
                ++s.fracPlaces;
            } else {
                if (pendingCommas > 0)
                    s.grouping = true;
                pendingCommas = 0;
                s.tokens.push_back({ NumberToken::IntDigit, {} });
                if (c == u'0' && firstZero < 0)
                    firstZero = s.intPlaces;
                ++s.intPlaces;
            }
        } else if (c == u'.' && !inFraction) {
            s.thousandsScale += pendingCommas;
            pendingCommas = 0;
            inFraction = true;
            s.tokens.push_back({ NumberToken::Point, {} });
        } else if (c == u',' && !inFraction && s.intPlaces > 0) {
            ++pendingCommas;
        } else if (c == u',' && inFraction) {
            // commas among the decimals have no meaning
        } else {
            if (c == u'%')
                s.percent = true;
            literal() += c;
        }
    }
    s.thousandsScale += pendingCommas;
    // Every place from the first 0 on is shown: "#0#" has minInt 2, and "##" has 0, so zero's
    // integer part prints nothing.
    s.minInt = firstZero < 0 ? 0 : s.intPlaces - firstZero;
    return s;
}

// Names compare in any case and are replaced by their pattern and type. Other texts are classed by
// content: empty is general, then the date-letter test decides between date and number, so truth
// patterns come only from the names.
QString namedPattern(const QString& pattern, Pattern::Type& type)
{
    struct Named
    {
        const char* name;
        const char* pattern;
        Pattern::Type type;
    };
    static const Named named[] = {
        { "General Number", "", Pattern::General },
        { "Currency", "$#,##0.00;($#,##0.00)", Pattern::Number },
        { "Fixed", "0.00", Pattern::Number },
        { "Standard", "#,##0.00", Pattern::Number },
        { "Percent", "0.00%", Pattern::Number },
        { "General Date", "c", Pattern::Date },
        { "Long Date", "dddddd", Pattern::Date },
        { "Medium Date", "dd-mmm-yy", Pattern::Date },
        { "Short Date", "ddddd", Pattern::Date },
        { "Long Time", "ttttt", Pattern::Date },
        { "Medium Time", "hh:mm AM/PM", Pattern::Date },
        { "Short Time", "hh:mm", Pattern::Date },
        { "Yes/No", "Yes;No", Pattern::Truth },
        { "True/False", "True;False", Pattern::Truth },
        { "On/Off", "On;Off", Pattern::Truth },
    };
    for (const Named& n : named) {
        if (pattern.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
            type = n.type;
            return QString::fromLatin1(n.pattern);
        }
    }
    type = pattern.isEmpty() ? Pattern::General : isDatePattern(pattern) ? Pattern::Date : Pattern::Number;
    return pattern;
}

std::shared_ptr<const Pattern> parsePattern(const QString& text)
{
    auto pattern = std::make_shared<Pattern>();
    const QString body = namedPattern(text, pattern->type);
    if (pattern->type == Pattern::Date) {
        pattern->date = parseDatePattern(body);
    } else if (pattern->type == Pattern::Truth) {
        // "Yes;No" splits into the text for a nonzero number and the text for zero.
        pattern->truth = body.split(u';');
    } else if (pattern->type == Pattern::Number) {
        // Split into sections at the semicolons outside quotes.
        QString section;
        // Quoted parts are copied with their quotes, so parseNumberSection reads them as literals
        // again and a ";" inside them does not split. There is always at least one section, which
        // renderNumber's sections.front() needs. An empty section between semicolons is kept, and
        // renderNumber passes over it.
        for (qsizetype i = 0; i < body.size();) {
            if (body[i] == u'\\' || body[i] == u'"') {
                const qsizetype start = i;
                QString ignored;
                readQuoted(body, i, ignored);
                section += QStringView(body).mid(start, std::min(i, body.size()) - start);
            } else if (body[i] == u';') {
                pattern->sections.push_back(parseNumberSection(section));
                section.clear();
                ++i;
            } else {
                section += body[i++];
            }
        }
        pattern->sections.push_back(parseNumberSection(section));
    }
    return pattern;
}

// Parsed patterns are kept per thread; the program uses a few dozen.
std::shared_ptr<const Pattern> patternFor(const QString& text)
{
    // The cache is thread_local, so no lock is taken. Past 1024 entries it is emptied whole;
    // entries are shared_ptr, so a pattern a caller still holds stays alive after the clear.
    thread_local QHash<QString, std::shared_ptr<const Pattern>> cache;
    auto it = cache.constFind(text);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() >= 1024)
        cache.clear();
    return *cache.insert(text, parsePattern(text));
}

// ---------------------------------------------------------------------------
// Dates
// ---------------------------------------------------------------------------

void renderDate(QString& out, const DatePattern& pattern, const Moment& m);

// The fixed sub-patterns for short date, long date and long time go through the same cache. The
// shared_ptr temporary lives to the end of the statement, long enough for renderDate.
void renderNamed(QString& out, const char* pattern, const Moment& m)
{
    renderDate(out, patternFor(QString::fromLatin1(pattern))->date, m);
}

void renderDate(QString& out, const DatePattern& pattern, const Moment& m)
{
    const QDate& d = m.date;
    // Sunday = 1, as in Weekday.
    const int weekday = d.dayOfWeek() % 7 + 1;
    for (const DateToken& t : pattern.tokens) {
        switch (t.kind) {
        case DateToken::Literal:
            out += t.text;
            break;
        case DateToken::Day:
        case DateToken::Day2:
            appendNumber(out, d.day(), t.kind == DateToken::Day2 ? 2 : 1);
            break;
        case DateToken::DayAbbr:
            out += dayName(weekday).first(3);
            break;
        case DateToken::DayName:
            out += dayName(weekday);
            break;
        case DateToken::ShortDate:
            renderNamed(out, "m/d/yyyy", m);
            break;
        case DateToken::LongDate:
            renderNamed(out, "dddd, mmmm d, yyyy", m);
            break;
        case DateToken::Weekday:
            appendNumber(out, weekday, 1);
            break;
        case DateToken::Week: {
            // Weeks run from Sunday to Saturday, and the week holding January 1 is week 1. In 2024
            // January 1 is a Monday (firstWeekday 2), so January 6 gives (5 + 1) / 7 + 1 = 1 and
            // Sunday January 7 gives (6 + 1) / 7 + 1 = 2.
            const int firstWeekday = QDate(d.year(), 1, 1).dayOfWeek() % 7 + 1;
            appendNumber(out, (d.dayOfYear() - 1 + firstWeekday - 1) / 7 + 1, 1);
            break;
        }
        case DateToken::Month:
        case DateToken::Month2:
            appendNumber(out, d.month(), t.kind == DateToken::Month2 ? 2 : 1);
            break;
        case DateToken::MonthAbbr:
            out += monthName(d.month()).first(3);
            break;
        case DateToken::MonthName:
            out += monthName(d.month());
            break;
        case DateToken::Quarter:
            appendNumber(out, (d.month() - 1) / 3 + 1, 1);
            break;
        case DateToken::DayOfYear:
            appendNumber(out, d.dayOfYear(), 1);
            break;
        case DateToken::Year2:
            // Padded to two digits: 2005 gives "05".
            appendNumber(out, d.year() % 100, 2);
            break;
        case DateToken::Year4:
            // Width 1, so "yyyy" does not pad a year such as 999.
            appendNumber(out, d.year(), 1);
            break;
        case DateToken::Hour:
        case DateToken::Hour2:
            // The 12-hour clock applies when the pattern holds an AM/PM marker anywhere, so "h"
            // without one gives 0-23.
            appendNumber(out, pattern.twelveHour ? (m.hour() + 11) % 12 + 1 : m.hour(),
                t.kind == DateToken::Hour2 ? 2 : 1);
            break;
        case DateToken::Minute:
        case DateToken::Minute2:
            appendNumber(out, m.minute(), t.kind == DateToken::Minute2 ? 2 : 1);
            break;
        case DateToken::Second:
        case DateToken::Second2:
            appendNumber(out, m.second(), t.kind == DateToken::Second2 ? 2 : 1);
            break;
        case DateToken::AmPm:
            out += m.hour() < 12 ? t.text : t.pmText;
            break;
        case DateToken::LongTime:
            renderNamed(out, "h:mm:ss AM/PM", m);
            break;
        case DateToken::GeneralDate:
            out += generalDate(m);
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

// A non-negative number as decimal digits: value = 0.digits x 10^pointPos.
struct Decimal
{
    std::string digits; // no leading or trailing zeros; empty for zero
    int pointPos = 0;

    bool isZero() const { return digits.empty(); }

    // Zero, negative values and NaN all give the zero Decimal, since !(value > 0) holds for each.
    // Scientific form with 14 digits after the point gives 15 significant digits. For example,
    // 1234.5 prints as 1.23450000000000e+03; the digits become "12345" after trimming, and
    // exponent 3 sets pointPos to 4, meaning 0.12345 × 10^4.
    static Decimal of(double value)
    {
        Decimal d;
        if (!(value > 0))
            return d;
        // The runtime formats the 15 significant digits of a double.
        char buf[40];
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
        const std::string_view text(buf, res.ptr - buf);
        const auto e = text.find('e');
        d.digits.reserve(15);
        for (char c : text.substr(0, e)) {
            if (c != '.')
                d.digits += c;
        }
        int exponent = 0;
        // The exponent's '+' is skipped because from_chars does not accept a leading plus.
        std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
        d.pointPos = exponent + 1;
        d.trim();
        return d;
    }

    void trim()
    {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        // A zero Decimal always has pointPos 0, so isZero and the rounding code see one form of
        // zero.
        if (digits.empty())
            pointPos = 0;
    }

    // Round to `places` decimals, halves away from zero.
    void round(int places)
    {
        // keep counts the digits that stay. 0.12345 × 10^4 rounded to 0 places keeps 4, and the
        // fifth digit 5 rounds "1234" up to "1235". A carry through nines adds a digit: 9.96 to
        // one place becomes "100" with pointPos 2, trimmed to 10. When keep is 0 the first digit
        // alone decides, so 0.006 to two places becomes 0.01; below 0 the value rounds to zero.
        const int keep = pointPos + places;
        if (keep >= static_cast<int>(digits.size()))
            return;
        if (keep < 0) {
            digits.clear();
            trim();
            return;
        }
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            int k = keep - 1;
            while (k >= 0 && digits[k] == '9')
                digits[k--] = '0';
            if (k >= 0) {
                ++digits[k];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
        trim();
    }

    std::string integerDigits() const
    {
        // The digits before the point, padded with zeros where pointPos passes the stored digits
        // ("12" with pointPos 4 is "1200"); empty for values below 1.
        if (pointPos <= 0)
            return {};
        std::string out = digits.substr(0, std::min<size_t>(digits.size(), pointPos));
        out.append(pointPos > static_cast<int>(out.size()) ? pointPos - out.size() : 0, '0');
        return out;
    }

    char fractionDigit(int j) const
    {
        // Digit j after the point, with zeros before the first stored digit and after the last:
        // 0.05 is "5" with pointPos -1, so j = 0 gives '0' and j = 1 gives '5'.
        const int index = pointPos + j;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

// Takes the magnitude only; renderNumber passes -value for negatives. Scaling comes before
// rounding, so "0%" rounds the percentage, not the fraction.
Decimal scaled(double magnitude, const NumberSection& s)
{
    if (s.percent)
        magnitude *= 100;
    for (int k = 0; k < s.thousandsScale; ++k)
        magnitude /= 1000;
    Decimal d = Decimal::of(magnitude);
    d.round(s.fracPlaces);
    return d;
}

void renderSection(QString& out, const NumberSection& s, const Decimal& d)
{
    std::string intDigits = d.integerDigits();
    if (static_cast<int>(intDigits.size()) < s.minInt)
        intDigits.insert(0, s.minInt - intDigits.size(), '0');
    const int length = static_cast<int>(intDigits.size());

    std::string fraction;
    for (int j = 0; j < s.fracPlaces; ++j)
        fraction += d.fractionDigit(j);
    // Decimals are trimmed of trailing zeros down to minFrac, so "0.0#" shows 1.5 as "1.5" and 1
    // as "1.0".
    while (static_cast<int>(fraction.size()) > s.minFrac && fraction.back() == '0')
        fraction.pop_back();

    // A comma follows each digit whose count of digits to its right is a positive multiple of
    // three. This is counted over the whole integer part, not over the places, so 1234567 under
    // "#,##0" prints as "1,234,567".
    auto emitDigit = [&](int index) {
        out += QLatin1Char(intDigits[index]);
        const int fromRight = length - 1 - index;
        if (s.grouping && fromRight > 0 && fromRight % 3 == 0)
            out += QLatin1Char(',');
    };

    const int overflow = length - s.intPlaces; // digits beyond the places go to the first one
    int place = 0;
    int fracPlace = 0;
    bool wroteInteger = false;
    for (const NumberToken& t : s.tokens) {
        switch (t.kind) {
        case NumberToken::Literal:
            out += t.text;
            break;
        case NumberToken::IntDigit: {
            // Place 0 writes every digit up to its index, carrying all extra digits: "#0" with
            // 12345 has overflow 3, so place 0 writes "1234" and place 1 writes "5". With fewer
            // digits than places the index is negative and those places write nothing, so "###0"
            // shows 5 as "5".
            const int index = place + overflow;
            if (place == 0) {
                for (int k = 0; k <= index; ++k)
                    emitDigit(k);
            } else if (index >= 0) {
                emitDigit(index);
            }
            ++place;
            wroteInteger = true;
            break;
        }
        case NumberToken::Point:
            // A section with no integer places, such as ".00", writes the whole integer part
            // before the point, so 12.5 becomes "12.50". The point itself is always written, so
            // "0.##" shows 1 as "1.".
            if (!wroteInteger && s.intPlaces == 0) {
                for (int k = 0; k < length; ++k)
                    emitDigit(k);
            }
            out += QLatin1Char('.');
            break;
        case NumberToken::FracDigit:
            // The fraction was trimmed, so "#" places past its end write nothing.
            if (fracPlace < static_cast<int>(fraction.size()))
                out += QLatin1Char(fraction[fracPlace]);
            ++fracPlace;
            break;
        }
    }
}

// A negative value uses the second section when it is present and not empty, with no "-" of its
// own, since that section writes its own marks, as the Currency parentheses do; otherwise it uses
// the first section with a leading "-". A negative that rounds to zero is written by the first
// section without a sign: -0.001 under "0.00" gives "0.00". Only a value of exactly 0 uses the
// third section; a positive that rounds to zero stays in the first.
QString renderNumber(const Pattern& pattern, double value)
{
    const auto& sections = pattern.sections;
    auto sectionAt = [&](size_t k) -> const NumberSection* {
        return k < sections.size() && !sections[k].empty() ? &sections[k] : nullptr;
    };
    QString out;
    const NumberSection& first = sections.front();
    if (value < 0) {
        const NumberSection* negative = sectionAt(1);
        const NumberSection& s = negative ? *negative : first;
        const Decimal d = scaled(-value, s);
        if (d.isZero()) {
            renderSection(out, first, scaled(0, first));
        } else {
            if (!negative)
                out += QLatin1Char('-');
            renderSection(out, s, d);
        }
    } else if (value == 0 && sectionAt(2)) {
        // The third section is rendered from a zero Decimal, so it shows its literals and the
        // zeros its 0 places require.
        renderSection(out, sections[2], Decimal());
    } else {
        renderSection(out, first, scaled(value, first));
    }
    return out;
}

} // namespace

// Null and empty text give "" for every pattern, before the pattern is looked up.
QString Format(const QVariant& value, const QString& pattern)
{
    const Kind kind = kindOf(value);
    if (kind == Kind::Null)
        return QString();
    const QString text = kind == Kind::Text ? value.toString() : QString();
    if (kind == Kind::Text && text.isEmpty())
        return QString();

    // held keeps the pattern alive while renderDate runs, because its nested renderNamed calls go
    // through the cache and may empty it.
    const std::shared_ptr<const Pattern> held = patternFor(pattern);
    const Pattern& p = *held;
    switch (p.type) {
    case Pattern::General:
        return CStr(value);
    case Pattern::Date: {
        std::optional<Moment> moment;
        // Dates are used as they are, texts when they parse as dates, and any other kind as a day
        // serial; a serial outside years 100-9999 throws Overflow from fromSerial.
        if (kind == Kind::Date)
            moment = dateValueOf(value);
        else if (kind == Kind::Text)
            moment = parseDate(text);
        else
            moment = fromSerial(toNumber(value));
        // A text that is no date comes back as it was; an invalid date value comes back as "".
        if (!moment)
            return text;
        QString out;
        out.reserve(32);
        renderDate(out, p.date, *moment);
        return out;
    }
    case Pattern::Number:
    case Pattern::Truth: {
        double number = 0;
        if (kind == Kind::Text) {
            const auto parsed = parseNumber(text);
            // A text must be strictly numeric and finite, else it comes back unchanged. A date
            // value is formatted as its day serial, so noon on any day under "0.0" ends in ".5".
            if (!parsed || !std::isfinite(*parsed))
                return text;
            number = *parsed;
        } else if (kind == Kind::Date) {
            const auto moment = dateValueOf(value);
            if (!moment)
                return QString();
            number = serialOf(*moment);
        } else {
            number = toNumber(value);
        }
        if (p.type == Pattern::Truth)
            return p.truth.value(number != 0 ? 0 : 1);
        return renderNumber(p, number);
    }
    }
    return QString();
}

} // namespace vb
