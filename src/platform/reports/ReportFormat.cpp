#include "platform/reports/ReportFormat.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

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
    try {
        return vb::Format(value, format);
    } catch (const vb::Error&) {
        return displayText(value);
    }
}

} // namespace reports
