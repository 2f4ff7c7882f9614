// Conversions between numbers, texts, truth values and dates, with the rules
// of the classic BASIC runtime the windows were written against.
//
// Regional settings assumed throughout: United States (point as decimal
// separator, comma as thousands separator, "$" as currency symbol, dates as
// month/day/year, 12-hour clock with AM and PM).
//
// Values come as QVariant: numbers (any integer type, double, float), bool,
// QString, QDateTime, QDate, QTime. An invalid QVariant (a database NULL)
// counts as an empty value: CStr gives "", the number conversions 0, CBool
// false; date conversions refuse it ("Invalid use of Null").
//
// Dates are held to the whole second, as the runtime held them: milliseconds
// are rounded to the nearest second wherever a date enters these functions.
// A time without a date stands on 12/30/1899, the runtime's day zero.
//
// Failures throw vb::Error: "Type mismatch" for a text that is not a number
// (or not a date), "Overflow" for a value out of the target's range.
#pragma once

#include "platform/vb/Error.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace vb {

// The number as text with a leading blank for zero and positive numbers and
// "-" for negative ones, at most 15 significant digits, no trailing zeros and
// no digit before the point of a number below 1: Str(12.5) = " 12.5",
// Str(-2) = "-2", Str(0.5) = " .5". A text argument must hold a number.
QString Str(const QVariant& number);

// The value as text: numbers in the shortest form with at most 15 significant
// digits (CStr(150) = "150", CStr(0.5) = "0.5", 1E+15 and 1E-05 beyond the
// plain range), True/False for truth values, dates as "M/D/YYYY h:mm:ss AM/PM"
// (the date alone at midnight, the time alone on day zero), texts as they are.
QString CStr(const QVariant& value);

// The number that the text begins with: blanks, tabs and line feeds are
// skipped anywhere, reading stops at the first character that cannot continue
// the number; "&H" and "&O" start hexadecimal and octal numbers. Val("12abc")
// = 12, Val(" 1 2 3") = 123, Val("1e3") = 1000, Val("") = 0, Val("1,234") = 1.
double Val(const QString& text);

// Strict conversions: a text must hold a number as IsNumeric accepts it.
// CInt and CLng round halves to the even neighbour (CInt(2.5) = 2,
// CInt(3.5) = 4) and throw Overflow outside 16-bit / 32-bit range.
double CDbl(const QVariant& value);
int CInt(const QVariant& value);
qint32 CLng(const QVariant& value);
// Numbers are true when not 0; texts "True"/"False" (any case) or numbers.
bool CBool(const QVariant& value);
// Dates as they are, numbers as day serials (day zero 12/30/1899, the
// fraction the time of day), texts as IsDate accepts them.
QDateTime CDate(const QVariant& value);

// A text is numeric when it holds, between optional blanks, one number:
// a sign before or after it or parentheses around it, an optional "$",
// digits with "," thousands separators, at most one decimal point and an
// optional exponent ("1e3"), or a "&H"/"&O" number. "", " ", "-", "$" and
// "12abc" are not numeric. Numbers and truth values are numeric; dates and
// NULL are not.
bool IsNumeric(const QVariant& value);

// A text is a date when it reads as one in the United States order:
// "3/5/2024", "03/05/2024 02:30:00 PM", "2024-03-05 14:30:00" (also with a
// "T" and a fraction of a second), "March 5, 2024", "5-Mar-24", "2:30 PM",
// "3/5" (this year). Two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999.
// QDateTime, QDate and QTime values are dates; numbers are not.
bool IsDate(const QVariant& value);

} // namespace vb
