// Format(value, pattern): the runtime's formatting by pattern, United States
// regional settings.
//
// The value: a number, bool, QDateTime, QDate, QTime, or a text holding a
// number or a date (a text that is neither comes back unchanged). NULL and ""
// give "". A date pattern applied to a number reads it as a day serial; a
// number pattern applied to a date uses the date's serial.
//
// Date and time patterns (letters in any case):
//   d dd ddd dddd   day 5, 05, Tue, Tuesday;  ddddd short date, dddddd long date
//   m mm mmm mmmm   month 3, 03, Mar, March;  an m or mm after an hour (h, hh)
//                   or before a second (s, ss), separators aside, is minutes
//   yy yyyy         year 24, 2024;  y day of the year;  q quarter
//   w ww            weekday (Sunday 1), week of the year
//   h hh  n nn  s ss   hour, minute, second;  c general date; ttttt long time
//   AM/PM am/pm A/P a/p AMPM   12-hour clock; prints the half as written
//                   ("am/pm" prints am or pm); without it the clock is 24-hour
//   other characters, "quoted text" and \x stand as they are
// e.g. "mm/dd/yyyy hh:mm:ss AM/PM" -> 03/05/2024 02:30:00 PM,
//      "MM/DD/YYYY HH:MM:SS AM/PM" the same, "h:00:00 AM/PM" -> 2:00:00 PM.
//
// Number patterns: up to four sections "positive;negative;zero;null"
//   0  digit always shown      #  digit shown only when significant
//   .  decimal point (shown even with no decimals: "####.##" gives "12." and ".")
//   ,  thousands grouping between digit places; before the point or at the
//      end it divides by 1000
//   %  multiplies by 100;  other characters, "quoted text" and \x stand as they are
// Rounding is to the pattern's decimals, halves away from zero, on the
// number's 15-digit decimal form (2.675 with "0.00" gives 2.68). A negative
// number takes the second section without a sign, or "-" before the first.
// A negative number that rounds to zero shows as zero, without a sign.
// e.g. "#,##0.00" -> 1,234.50, "0000000" -> 0001234, "####.00" -> .50,
//      "#,##0.00;(#,##0.00)" -> (1,234.50).
//
// Named patterns: "General Number", "Currency" ($1,234.50 / ($1,234.50)),
// "Fixed" (1234.50), "Standard" (1,234.50), "Percent" (12.50%),
// "General Date" (3/5/2024 2:30:00 PM), "Long Date" (Tuesday, March 5, 2024),
// "Medium Date" (05-Mar-24), "Short Date" (3/5/2024), "Long Time"
// (2:30:00 PM), "Medium Time" (02:30 PM), "Short Time" (14:30), "Yes/No",
// "True/False", "On/Off" (No, False, Off for 0).
// An empty pattern gives CStr(value).
#pragma once

#include "platform/vb/Error.h"

#include <QString>
#include <QVariant>

namespace vb {

QString Format(const QVariant& value, const QString& pattern = QString());

} // namespace vb
