// How report values become text: the desktop's (US) text form by default, or
// a display format given in the report file, written as the runtime's Format
// patterns ("#,##0.00", "mm/dd/yyyy", "hh:nn AM/PM", "mmmm d, yyyy"; see
// platform/vb/Format.h).
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace reports {

// A value as the desktop writes it: "" for NULL, "True"/"False", 12.5 as
// "12.5", a date as "M/D/YYYY", a date-time as "M/D/YYYY h:mm:ss AM".
QString displayText(const QVariant& value);

// A value under a display format; an empty format is displayText. A value the
// format cannot take (a text under a number format) shows as displayText.
QString formatValue(const QVariant& value, const QString& format);

// Reads a date or date-time text ("MM/DD/YYYY hh:mm:ss AM/PM", "M/D/YYYY",
// ISO...). Invalid when the text holds no date.
QDateTime parseDateTime(const QString& text);

// The value as a number, when it is one (a number, or a text that reads as one).
std::optional<double> toNumber(const QVariant& value);

// The flag of a result against its normal range: "H" above it, "L" below it,
// "" inside it or when either cannot be read. The result is read as its one
// number ("Hgb 119", "6.8"; a text with several numbers is not flagged); the
// range as "low - high", "< high", "<= high", "> low" or ">= low".
QString rangeFlag(const QString& result, const QString& range);

} // namespace reports
