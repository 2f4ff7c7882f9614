/*
 * Reads the date texts listed in the header and writes the stored ISO form. A single scanner
 * template handles both UTF-16 characters and UTF-8 bytes: it trims blanks, then consumes the text
 * from left to right, and any mismatch gives an invalid QDateTime. Formatting writes the 19
 * characters by hand for years 0 to 9999 and hands other years to Qt.
 */
#include "platform/data/DateText.h"

namespace data {

namespace {

template <typename Ch> bool isDigit(Ch c)
{
    return c >= Ch('0') && c <= Ch('9');
}

template <typename Ch> bool isBlank(Ch c)
{
    return c == Ch(' ') || c == Ch('\t');
}

template <typename Ch> class DateScanner
{
public:
    DateScanner(const Ch* begin, const Ch* end)
        : m_p(begin)
        , m_end(end)
    {
        // Trimming both ends here lets every later step treat reaching `m_end` as the end of the
        // text.
        while (m_p < m_end && isBlank(*m_p))
            ++m_p;
        while (m_end > m_p && isBlank(m_end[-1]))
            --m_end;
    }

    QDateTime parse()
    {
        if (m_p == m_end)
            return {};
        // The length of the leading run of digits picks the form: 4 means year first
        // ("2024-03-05"), 1 or 2 means month first ("3/5/2024"), and anything else, such as
        // "20240305" with 8 digits, is rejected.
        int leading = 0;
        while (m_p + leading < m_end && isDigit(m_p[leading]))
            ++leading;

        int year = 0, month = 0, day = 0;
        bool yearFirst = false;
        if (leading == 4) {
            yearFirst = true;
            if (!number(4, 4, year) || m_p == m_end)
                return {};
            const Ch separator = *m_p;
            // Whichever separator follows the year must appear again between month and day, so
            // "2024-03/05" fails.
            if (separator != Ch('-') && separator != Ch('/'))
                return {};
            ++m_p;
            if (!number(1, 2, month) || !accept(separator) || !number(1, 2, day))
                return {};
        } else if (leading == 1 || leading == 2) {
            if (!number(1, 2, month) || !accept(Ch('/')) || !number(1, 2, day) || !accept(Ch('/'))
                || !number(4, 4, year))
                return {};
        } else {
            return {};
        }
        const QDate date(year, month, day);
        // QDate refuses impossible days, so "02/30/2024" ends here as invalid.
        if (!date.isValid())
            return {};
        if (m_p == m_end)
            return QDateTime(date, QTime(0, 0));

        // Date and time are separated by blanks (or 'T' in the ISO form).
        if (yearFirst && *m_p == Ch('T')) {
            // 'T' is accepted only after a year-first date; a month-first date needs at least one
            // blank before its time.
            ++m_p;
        } else {
            if (!isBlank(*m_p))
                return {};
            while (m_p < m_end && isBlank(*m_p))
                ++m_p;
        }
        const QTime time = parseTime();
        if (!time.isValid())
            return {};
        return QDateTime(date, time);
    }

private:
    QTime parseTime()
    {
        int hour = 0, minute = 0, second = 0;
        if (!number(1, 2, hour) || !accept(Ch(':')) || !number(1, 2, minute))
            return {};
        if (accept(Ch(':'))) {
            if (!number(1, 2, second))
                return {};
            if (accept(Ch('.'))) {
                // Fraction digits are skipped and dropped, so "10:00:05.250" reads as 10:00:05.
                while (m_p < m_end && isDigit(*m_p))
                    ++m_p;
            }
        }
        while (m_p < m_end && isBlank(*m_p))
            ++m_p;
        if (m_p < m_end) {
            // Whatever remains must be exactly two characters ending in M or m.
            if (m_end - m_p != 2 || (m_p[1] != Ch('M') && m_p[1] != Ch('m')))
                return {};
            const bool am = m_p[0] == Ch('A') || m_p[0] == Ch('a');
            const bool pm = m_p[0] == Ch('P') || m_p[0] == Ch('p');
            if ((!am && !pm) || hour < 1 || hour > 12)
                return {};
            // Converts to 24-hour time: 12 AM gives 0, 12 PM gives 12, 1 PM gives 13 and 11 AM
            // gives 11.
            hour = hour % 12 + (pm ? 12 : 0);
            m_p = m_end;
        }
        // With AM/PM, "13:00 PM" has already failed the 1 to 12 check above; here a 24-hour text
        // such as "24:00" fails.
        if (hour > 23 || minute > 59 || second > 59)
            return {};
        return QTime(hour, minute, second);
    }

    bool number(int minDigits, int maxDigits, int& value)
    {
        int count = 0;
        value = 0;
        while (m_p < m_end && count < maxDigits && isDigit(*m_p)) {
            value = value * 10 + int(*m_p - Ch('0'));
            ++m_p;
            ++count;
        }
        // A digit right after the field fails it instead of being left for the next field:
        // `number(4, 4)` on "20245" reads 2024, then sees the 5 and fails.
        return count >= minDigits && !(m_p < m_end && isDigit(*m_p));
    }

    bool accept(Ch c)
    {
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    const Ch* m_p;
    const Ch* m_end;
};

// Writes the last two decimal digits of `value`, zero-padded: for 2024, `year / 100` gives "20"
// and `year % 100` gives "24".
void put2(char*& out, int value)
{
    *out++ = char('0' + value / 10 % 10);
    *out++ = char('0' + value % 10);
}

QByteArray isoText(const QDate& date, const QTime& time)
{
    if (!date.isValid())
        return {};
    const int year = date.year();
    // The fixed buffer holds only four year digits, so years outside 0 to 9999 use Qt's ISO date
    // text instead.
    if (year < 0 || year > 9999)
        return date.toString(Qt::ISODate).toLatin1() + ' ' + time.toString(u"hh:mm:ss").toLatin1();
    char buffer[19];
    char* out = buffer;
    put2(out, year / 100);
    put2(out, year % 100);
    *out++ = '-';
    put2(out, date.month());
    *out++ = '-';
    put2(out, date.day());
    *out++ = ' ';
    put2(out, time.hour());
    *out++ = ':';
    put2(out, time.minute());
    *out++ = ':';
    put2(out, time.second());
    // 19 is the length of "YYYY-MM-DD HH:MM:SS"; no terminator is written or needed.
    return QByteArray(buffer, 19);
}

} // namespace

QDateTime parseDateText(QStringView text)
{
    return DateScanner<char16_t>(text.utf16(), text.utf16() + text.size()).parse();
}

QDateTime parseDateText(const char* utf8, int length)
{
    // The accepted forms are all ASCII, so the bytes of a multibyte UTF-8 sequence never match a
    // digit, blank or separator, and the text is rejected.
    return DateScanner<char>(utf8, utf8 + length).parse();
}

QByteArray isoDateTextUtf8(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return {};
    return isoText(dateTime.date(), dateTime.time());
}

QByteArray isoDateTextUtf8(const QDate& date)
{
    // A bare date is written at midnight, with its time as 00:00:00.
    return isoText(date, QTime(0, 0));
}

QString isoDateText(const QDateTime& dateTime)
{
    // Latin-1 is enough because both paths produce only ASCII digits, separators and blanks.
    return QString::fromLatin1(isoDateTextUtf8(dateTime));
}

} // namespace data
