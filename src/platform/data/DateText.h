// Date and time texts as the suite database stores and receives them.
//
// Stored form: ISO text "YYYY-MM-DD HH:MM:SS" (seconds, no fraction). Texts
// that arrive from the program's windows come in several forms; parseDateText
// reads all of them:
//   "MM/DD/YYYY hh:mm:ss AM/PM", "M/D/YYYY h:mm:ss AM/PM" (also without seconds),
//   "mm/dd/yyyy hh:mm:ss" (24-hour), "mm/dd/yyyy", "yyyy/mm/dd", "yyyy-mm-dd",
//   ISO with a time ("yyyy-mm-dd hh:mm:ss", 'T' separator, ".fff" fraction dropped).
// Leading and trailing blanks are ignored. Two-digit years, time zones and
// impossible dates (02/30/2024, 13:00 PM) are rejected.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace data {

// Reads a date text in any accepted form; invalid QDateTime when it is not one.
QDateTime parseDateText(QStringView text);
// The same on UTF-8 bytes (what SQLite hands to its functions).
QDateTime parseDateText(const char* utf8, int length);

// "YYYY-MM-DD HH:MM:SS" of a date and time (local wall-clock fields).
QString isoDateText(const QDateTime& dateTime);
QByteArray isoDateTextUtf8(const QDateTime& dateTime);
QByteArray isoDateTextUtf8(const QDate& date); // the date at 00:00:00

} // namespace data
