/*
 * Turns report values into numbers, dates and text with the vb runtime's conversions, and flags a
 * lab result against its normal range. An invalid or null QVariant counts as NULL: it gives empty
 * text or no number.
 */
#include "platform/reports/ReportFormat.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

#include <QRegularExpression>

namespace reports {

namespace {

bool isNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

} // namespace

std::optional<double> toNumber(const QVariant& value)
{
    if (isNull(value) || !vb::IsNumeric(value))
        return std::nullopt;
    return vb::CDbl(value);
}

QDateTime parseDateTime(const QString& text)
{
    // Blank text is rejected before vb::IsDate, and an invalid QDateTime is returned.
    if (text.trimmed().isEmpty() || !vb::IsDate(text))
        return {};
    return vb::CDate(text);
}

QString displayText(const QVariant& value)
{
    return isNull(value) ? QString() : vb::CStr(value);
}

QString formatValue(const QVariant& value, const QString& format)
{
    if (isNull(value))
        return {};
    if (format.isEmpty())
        return displayText(value);
    // vb::Format throws vb::Error for a value the pattern cannot take, and the plain text form is
    // shown instead.
    try {
        return vb::Format(value, format);
    } catch (const vb::Error&) {
        return displayText(value);
    }
}

} // namespace reports

namespace reports {

QString rangeFlag(const QString& result, const QString& range)
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    std::optional<double> value;
    // The first number is kept, and a second one ends the search: "Hgb 119" reads as 119, while
    // "120/80" gives "".
    for (auto it = number.globalMatch(result); it.hasNext();) {
        if (value)
            return {}; // several numbers: which one is the result is not known
        value = it.next().captured().toDouble();
    }
    if (!value)
        return {};
    static const QRegularExpression between(QStringLiteral(
        "^\\s*(\\d+(?:\\.\\d+)?)\\s*(?:-|\\x{2013}|to)\\s*(\\d+(?:\\.\\d+)?)\\s*[A-Za-z/%\\x{00B5}]*\\s*$"));
    static const QRegularExpression bound(
        QStringLiteral("^\\s*(<=?|>=?)\\s*(\\d+(?:\\.\\d+)?)\\s*[A-Za-z/%\\x{00B5}]*\\s*$"));
    // For "4.0 - 10.0 g/dL", 11 gives "H", 3.5 gives "L" and 10 gives "". A reversed range such as
    // "10 - 4" gives "".
    if (const auto m = between.match(range); m.hasMatch()) {
        const double low = m.captured(1).toDouble();
        const double high = m.captured(2).toDouble();
        if (low > high)
            return {};
        return *value > high ? QStringLiteral("H") : *value < low ? QStringLiteral("L") : QString();
    }
    if (const auto m = bound.match(range); m.hasMatch()) {
        const QString op = m.captured(1);
        const double limit = m.captured(2).toDouble();
        // The bounds are exclusive: under "< 5", a value of 5 is "H"; under "<= 5" it is not. The
        // last case is ">=".
        if (op == QLatin1String("<"))
            return *value >= limit ? QStringLiteral("H") : QString();
        if (op == QLatin1String("<="))
            return *value > limit ? QStringLiteral("H") : QString();
        if (op == QLatin1String(">"))
            return *value <= limit ? QStringLiteral("L") : QString();
        return *value < limit ? QStringLiteral("L") : QString();
    }
    return {};
}

} // namespace reports
