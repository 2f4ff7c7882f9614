// Internals shared by the vb/ sources (not for use outside vb/).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>
#include <string>

namespace vb::detail {

// A date as the runtime holds it: a day and whole seconds since midnight.
struct Moment
{
    QDate date;
    int seconds = 0;

    int hour() const { return seconds / 3600; }
    int minute() const { return seconds / 60 % 60; }
    int second() const { return seconds % 60; }
    bool operator==(const Moment&) const = default;
};

// 12/30/1899, day 0 of the serial numbering.
QDate dayZero();

Moment momentOf(const QDate& date, qint64 msecsOfDay); // rounds to the nearest second
Moment momentOf(const QDateTime& value);
QDateTime toDateTime(const Moment& moment);

// Day serial of a moment (whole days from day zero, the time as a fraction;
// before day zero the fraction counts forward from the date, as the runtime
// stored it) and back. fromSerial throws Overflow outside years 100-9999.
double serialOf(const Moment& moment);
Moment fromSerial(double serial);

// The moment of any date argument: dates, texts (parsed), numbers (serials).
// Throws Invalid use of Null for NULL or an invalid date, Type mismatch for a
// text that is no date.
Moment toMoment(const QVariant& value);

// English month (1-12) and day (1 = Sunday) names.
QLatin1String monthName(int month);
QLatin1String dayName(int weekday);

// What kind of value a QVariant holds, in the runtime's terms.
enum class Kind
{
    Null,
    Boolean,
    Integer,
    Single,
    Double,
    Text,
    Date
};
Kind kindOf(const QVariant& value);

// The moment of a date-kind value (QDateTime, QDate, QTime); nullopt for an
// invalid date.
std::optional<Moment> dateValueOf(const QVariant& value);

// A text read as a date (see IsDate); nullopt when it is none.
std::optional<Moment> parseDate(QStringView text);

// A text read strictly as a number (see IsNumeric); nullopt when it is none.
// An overflow gives an infinite value.
std::optional<double> parseNumber(QStringView text);

// The value as a double for a number, truth value or date kind; throws
// Type mismatch for a text that is not a number. Null gives 0.
double toNumber(const QVariant& value);

// A double in the runtime's general form: at most `digits` significant
// digits, no trailing zeros, exponent form (1E+15, 1E-05) outside the plain
// range. leadingZero false drops the 0 before the point (".5").
std::string generalNumber(double value, int digits = 15, bool leadingZero = true);

// value in decimal digits, zero-padded to at least `width` digits.
void appendNumber(QString& out, int value, int width);

// The general date form: "M/D/YYYY h:mm:ss AM/PM", the date alone at
// midnight, the time alone on day zero.
QString generalDate(const Moment& moment);

} // namespace vb::detail
