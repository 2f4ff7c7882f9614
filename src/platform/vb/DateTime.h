// Date arithmetic and parts, with the runtime's rules, and the one place
// where the program's date texts for the database are made.
//
// Date arguments are QVariant: QDateTime, QDate, QTime, a text that IsDate
// accepts, or a day serial. A NULL (invalid QVariant) throws "Invalid use of
// Null"; a text that is no date throws "Type mismatch". Dates count to the
// whole second (milliseconds round to the nearest second). The current time is
// not here: the program reads the server's clock.
#pragma once

#include "platform/vb/Error.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace vb {

// Number of interval boundaries crossed from date1 to date2 (negative when
// date2 is earlier): "yyyy" years, "m" months, "d" (or "y") days, "h" hours,
// "n" minutes, "s" seconds. DateDiff("d", 23:59 one day, 00:01 the next) = 1;
// DateDiff("n", 10:00:59, 10:01:00) = 1. Another interval throws "Invalid
// procedure call or argument".
qint64 DateDiff(const QString& interval, const QVariant& date1, const QVariant& date2);

// The date moved by number intervals (same intervals as DateDiff; a fraction
// of a number rounds halves to even). Months and years keep the day where the
// target month has it, else take its last day (1/31 + 1 month = 2/29 in a leap
// year). A result outside years 100-9999 throws "Invalid procedure call or
// argument".
QDateTime DateAdd(const QString& interval, double number, const QVariant& date);

QDate DateValue(const QVariant& date); // the date part
QTime TimeValue(const QVariant& date); // the time part
int Weekday(const QVariant& date); // Sunday = 1 ... Saturday = 7
int Year(const QVariant& date);
int Month(const QVariant& date);
int Day(const QVariant& date);
int Hour(const QVariant& date);
int Minute(const QVariant& date);
int Second(const QVariant& date);

// Date texts sent to the database. An invalid date gives "".
// "MM/DD/YYYY hh:mm:ss AM/PM": 03/05/2024 02:30:00 PM
QString dbDateTime(const QDateTime& value);
// "mm/dd/yyyy": 03/05/2024
QString dbDate(const QDate& value);
QString dbDate(const QDateTime& value);
// "mm/dd/yyyy hh:mm:ss", 24-hour clock: 03/05/2024 14:30:00
QString dbDateTime24(const QDateTime& value);

} // namespace vb
