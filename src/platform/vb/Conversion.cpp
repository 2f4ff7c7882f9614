/*
 * Converts QVariant values to numbers, text, truth values and dates. kindOf sorts a value into a
 * Kind; toNumber coerces by that kind and reads text through parseNumber; decimalValue and
 * radixResult turn the gathered digits into a double. Str, CStr, CDbl, CInt, CLng, CBool and
 * IsNumeric build on these, while Val has its own looser scanner. Failures throw Error with
 * TypeMismatch, Overflow or InvalidUseOfNull.
 */
#include "platform/vb/Conversion.h"

#include "platform/vb/Detail.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vb {
namespace detail {

// Every integer width, signed or not, is Integer. Any type not listed, strings included, is Text
// and is read later through toString.
Kind kindOf(const QVariant& value)
{
    if (!value.isValid())
        return Kind::Null;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return Kind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return Kind::Integer;
    case QMetaType::Float:
        return Kind::Single;
    case QMetaType::Double:
        return Kind::Double;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return Kind::Date;
    case QMetaType::Nullptr:
        return Kind::Null;
    default:
        return Kind::Text;
    }
}

// With leadingZero false, a lone leading zero is dropped: 0.5 gives ".5" and -0.25 gives "-.25".
// 1e20 at 15 digits gives "1E+20".
std::string generalNumber(double value, int digits, bool leadingZero)
{
    if (value == 0)
        return "0"; // also for -0
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::string text(buf, res.ptr);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    if (!leadingZero) {
        if (text.starts_with("0."))
            text.erase(0, 1);
        else if (text.starts_with("-0."))
            text.erase(1, 1);
    }
    return text;
}

// Digits are gathered least significant first and read back reversed after the zero padding, so 7
// at width 2 gives "07". The do-while makes 0 give "0".
void appendNumber(QString& out, int value, int width)
{
    char buf[16];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out += QLatin1Char('0');
    while (n > 0)
        out += QLatin1Char(buf[--n]);
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

// Gives -1 for a non-digit or for a digit not below radix: 'F' is 15 in radix 16, but '8' is -1 in
// radix 8.
int digitValue(QChar c, int radix)
{
    int d = -1;
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        d = u - u'0';
    else if (u >= u'a' && u <= u'f')
        d = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        d = u - u'A' + 10;
    return d < radix ? d : -1;
}

// A "&H"/"&O" number takes the narrowest of the 16- and 32-bit integers
// that holds its bits, sign included: &HFFFF is -1, &H10000 is 65536.
double radixResult(quint64 bits, bool overflow)
{
    // Callers turn infinity into Overflow or into rejection. &H8000 fits 16 bits and gives -32768.
    if (overflow || bits > 0xFFFFFFFFull)
        return std::numeric_limits<double>::infinity();
    if (bits <= 0xFFFF)
        return static_cast<qint16>(static_cast<quint16>(bits));
    return static_cast<qint32>(static_cast<quint32>(bits));
}

// Reads a decimal number text made of '-'? digits ('.' digits)? ('e' sign? digits)?
// (already checked by the caller). Overflow gives infinity, underflow 0.
double decimalValue(const std::string& text)
{
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc::result_out_of_range)
        return value;
    // Out of range: overflow when the first significant digit stands left of
    // the point (after the exponent is applied), underflow otherwise.
    const auto e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    // Magnitude is the position of the first nonzero digit relative to the point. "123.4e400"
    // gives 3 + 400, so infinity; "0.001e-400" gives -2 - 400, so 0. Without a point, the
    // mantissa's end counts as the point.
    long magnitude = first == std::string::npos ? 0
        : first < point                         ? static_cast<long>(point - first)
                                                : -static_cast<long>(first - point - 1);
    if (e != std::string::npos)
        magnitude += std::clamp(std::strtol(text.c_str() + e + 1, nullptr, 10), -100000L, 100000L);
    if (magnitude > 0)
        return text.starts_with('-') ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    return 0.0;
}

} // namespace

// Returns nullopt unless the whole trimmed text fits this shape: an optional '(', a sign and a '$'
// in either order, a &H/&O or decimal number, a trailing sign if none led, and ')' to close a '('.
// Overflow returns infinity.
std::optional<double> parseNumber(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    qsizetype i = begin;
    // Past the end, at yields a null QChar that matches no test, so lookahead needs no bounds
    // checks.
    auto at = [&](qsizetype k) { return k < end ? text[k] : QChar(); };

    bool parens = false, sign = false, negative = false, currency = false;
    if (at(i) == u'(') {
        parens = true;
        ++i;
    }
    // The two passes accept "-$5" and "$-5" alike.
    for (int k = 0; k < 2; ++k) {
        if (!sign && (at(i) == u'+' || at(i) == u'-')) {
            sign = true;
            negative = at(i) == u'-';
            ++i;
        } else if (!currency && at(i) == u'$') {
            currency = true;
            ++i;
        }
    }

    double value = 0;
    if (at(i) == u'&' && (at(i + 1).toUpper() == u'H' || at(i + 1).toUpper() == u'O')) {
        const int radix = at(i + 1).toUpper() == u'H' ? 16 : 8;
        i += 2;
        quint64 bits = 0;
        int count = 0;
        bool overflow = false;
        for (int d; (d = digitValue(at(i), radix)) >= 0; ++i, ++count) {
            // Set when one more digit could exceed 64 bits; radixResult then returns infinity.
            overflow = overflow || bits > (std::numeric_limits<quint64>::max() >> 4);
            bits = bits * radix + d;
        }
        if (count == 0)
            return std::nullopt;
        value = radixResult(bits, overflow);
    } else {
        std::string digits;
        digits.reserve(end - i + 1);
        int mantissaDigits = 0;
        bool point = false;
        // Commas are dropped when they come after a digit and before the point: "1,234.5" reads as
        // 1234.5, while ",5" and "1.2,3" fail.
        for (;; ++i) {
            const QChar c = at(i);
            // isDigit also accepts non-ASCII digits, which from_chars cannot read.
            if (c.isDigit() && c.unicode() < 128) {
                digits += static_cast<char>(c.unicode());
                ++mantissaDigits;
            } else if (c == u',' && mantissaDigits > 0 && !point) {
                // thousands separator: accepted and dropped
            } else if (c == u'.' && !point) {
                point = true;
                digits += '.';
            } else {
                break;
            }
        }
        if (mantissaDigits == 0)
            return std::nullopt;
        // An exponent needs digits, so "1e" fails the whole text.
        if (at(i) == u'e' || at(i) == u'E') {
            qsizetype k = i + 1;
            std::string exponent = "e";
            if (at(k) == u'+' || at(k) == u'-')
                exponent += static_cast<char>(at(k++).unicode());
            const qsizetype first = k;
            while (at(k).isDigit() && at(k).unicode() < 128)
                exponent += static_cast<char>(at(k++).unicode());
            if (k == first)
                return std::nullopt;
            digits += exponent;
            i = k;
        }
        // ".5" gets its leading zero, as decimalValue's grammar requires.
        if (digits.starts_with('.'))
            digits.insert(digits.begin(), '0');
        value = decimalValue(digits);
    }

    // A sign may trail the number: "5-" gives -5.
    if (!sign && (at(i) == u'+' || at(i) == u'-')) {
        sign = true;
        negative = at(i) == u'-';
        ++i;
    }
    if (parens) {
        // "(5)" is -5, while "(-5)" and "(5" fail.
        if (sign || at(i) != u')')
            return std::nullopt;
        ++i;
        negative = true;
    }
    // Leftover text, as in "12abc" or "1 2", fails.
    if (i != end)
        return std::nullopt;
    return negative ? -value : value;
}

// Null is 0, True is -1, and dates go through serialOf. Unreadable text throws TypeMismatch. Text
// beyond the double range, such as "1e400" or "&H100000000", throws Overflow.
double toNumber(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Null:
        return 0;
    case Kind::Boolean:
        return value.toBool() ? -1 : 0;
    case Kind::Integer:
    case Kind::Single:
    case Kind::Double:
        return value.toDouble();
    case Kind::Date: {
        const auto moment = dateValueOf(value);
        if (!moment)
            throw Error(Error::InvalidUseOfNull);
        return serialOf(*moment);
    }
    case Kind::Text:
        break;
    }
    const QString text = value.toString();
    const auto number = parseNumber(text);
    if (!number)
        throw Error(Error::TypeMismatch);
    if (!std::isfinite(*number))
        throw Error(Error::Overflow);
    return *number;
}

} // namespace detail

using namespace detail;

namespace {

// Exact halves go to the even neighbour: 2.5 gives 2*round(1.25) = 2, 3.5 gives 4 and -2.5 gives
// -2.
double roundHalfEven(double x)
{
    const double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return r;
}

} // namespace

// Non-negative results get a leading space where the sign would stand. Integers print exactly,
// except ULongLong, whose top range toLongLong cannot hold. Other values use 7 digits for Single
// and 15 otherwise, without the leading zero, so 0.5 gives " .5".
QString Str(const QVariant& number)
{
    const Kind kind = kindOf(number);
    if (kind == Kind::Integer && number.metaType().id() != QMetaType::ULongLong) {
        const qint64 v = number.toLongLong();
        return v < 0 ? QString::number(v) : QLatin1Char(' ') + QString::number(v);
    }
    const double v = toNumber(number);
    const std::string text = generalNumber(v, kind == Kind::Single ? 7 : 15, false);
    // -0 prints as " 0", because generalNumber gives "0" and -0 < 0 is false.
    return v < 0 ? QString::fromLatin1(text) : QLatin1Char(' ') + QString::fromLatin1(text);
}

// Null, and a date without a moment, give an empty string.
QString CStr(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Null:
        return QString();
    case Kind::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Integer:
        if (value.metaType().id() == QMetaType::ULongLong)
            return QString::number(value.toULongLong());
        return QString::number(value.toLongLong());
    case Kind::Single:
        return QString::fromLatin1(generalNumber(value.toDouble(), 7));
    case Kind::Double:
        return QString::fromLatin1(generalNumber(value.toDouble()));
    case Kind::Date: {
        const auto moment = dateValueOf(value);
        return moment ? generalDate(*moment) : QString();
    }
    case Kind::Text:
        break;
    }
    return value.toString();
}

// Reads the longest numeric prefix, skipping blanks anywhere, and returns 0 when there is none:
// "12abc" is 12, " 1 2 3" is 123 and "1,234" is 1. Only overflow throws.
double Val(const QString& text)
{
    // Blanks, tabs and line feeds are skipped wherever they stand.
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    auto skip = [&] {
        while (p < end && (*p == u' ' || *p == u'\t' || *p == u'\n'))
            ++p;
    };
    auto isDigit = [&] { return p < end && p->unicode() >= u'0' && p->unicode() <= u'9'; };

    skip();
    if (p < end && *p == u'&') {
        ++p;
        skip();
        if (p >= end || (p->toUpper() != u'H' && p->toUpper() != u'O'))
            return 0;
        const int radix = p->toUpper() == u'H' ? 16 : 8;
        ++p;
        quint64 bits = 0;
        bool overflow = false;
        // Blanks may split the digits, so "&H F F" is 255; "&H" alone gives 0.
        for (skip(); p < end && digitValue(*p, radix) >= 0; ++p, skip()) {
            overflow = overflow || bits > (std::numeric_limits<quint64>::max() >> 4);
            bits = bits * radix + digitValue(*p, radix);
        }
        const double v = radixResult(bits, overflow);
        if (std::isinf(v))
            throw Error(Error::Overflow);
        return v;
    }

    std::string number;
    if (p < end && (*p == u'+' || *p == u'-')) {
        // Only '-' is kept, because from_chars rejects a leading '+'.
        if (*p == u'-')
            number += '-';
        ++p;
        skip();
    }
    int mantissaDigits = 0;
    bool point = false;
    for (; p < end; ++p, skip()) {
        if (isDigit()) {
            number += static_cast<char>(p->unicode());
            ++mantissaDigits;
        } else if (*p == u'.' && !point) {
            point = true;
            number += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return 0;
    // 'D' also marks an exponent. An exponent without digits, as in "1e", is dropped.
    if (p < end && (p->toUpper() == u'E' || p->toUpper() == u'D')) {
        std::string exponent = "e";
        ++p;
        skip();
        if (p < end && (*p == u'+' || *p == u'-')) {
            exponent += static_cast<char>(p->unicode());
            ++p;
            skip();
        }
        bool any = false;
        for (; isDigit(); ++p, skip()) {
            exponent += static_cast<char>(p->unicode());
            any = true;
        }
        if (any)
            number += exponent;
    }
    const qsizetype dot = number.find('.');
    // ".5" becomes "0.5" and "-.5" becomes "-0.5" for decimalValue.
    if (dot != static_cast<qsizetype>(std::string::npos) && (dot == 0 || number[dot - 1] == '-'))
        number.insert(dot, 1, '0');
    const double v = decimalValue(number);
    if (std::isinf(v))
        throw Error(Error::Overflow);
    return v;
}

double CDbl(const QVariant& value)
{
    return toNumber(value);
}

int CInt(const QVariant& value)
{
    // 32767.5 rounds to the even 32768 and throws Overflow. The negated test also throws for NaN.
    const double v = roundHalfEven(toNumber(value));
    if (!(v >= -32768.0 && v <= 32767.0))
        throw Error(Error::Overflow);
    return static_cast<int>(v);
}

qint32 CLng(const QVariant& value)
{
    // As CInt, over the 32-bit range.
    const double v = roundHalfEven(toNumber(value));
    if (!(v >= -2147483648.0 && v <= 2147483647.0))
        throw Error(Error::Overflow);
    return static_cast<qint32>(v);
}

bool CBool(const QVariant& value)
{
    // The texts "True" and "False", in any case, are read directly. Other text is tested for
    // nonzero through toNumber, so "abc" throws TypeMismatch.
    if (kindOf(value) == Kind::Text) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toNumber(value) != 0;
}

QDateTime CDate(const QVariant& value)
{
    return toDateTime(toMoment(value));
}

// Never throws. Text counts only if it parses to a finite value, so "(5)" and "&HFFFF" count but
// "1e400" does not.
bool IsNumeric(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Boolean:
    case Kind::Integer:
    case Kind::Single:
    case Kind::Double:
        return true;
    case Kind::Text: {
        const auto number = parseNumber(value.toString());
        return number && std::isfinite(*number);
    }
    default:
        return false;
    }
}

// A date value counts only when dateValueOf yields a moment.
bool IsDate(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Date:
        return dateValueOf(value).has_value();
    case Kind::Text:
        return parseDate(value.toString()).has_value();
    default:
        return false;
    }
}

} // namespace vb
