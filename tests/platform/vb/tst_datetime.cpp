/*
 * Drives the vb date helpers through table-driven Qt tests. dateDiff_data and dateAdd_data fill
 * rows that dateDiff and dateAdd replay one at a time. errors checks the error numbers raised for
 * a bad interval, a null, non-date text and an out-of-range result, and parts checks the field
 * readers and text parsing. Values reach the helpers as QVariant, so rows mix QDateTime, QDate and
 * US-style date text.
 */
#include "VbErrors.h"
#include "platform/vb/DateTime.h"
#include "support/TestRegistry.h"

#include <QDateTime>
#include <QTest>

namespace {

// Pins the year to 2024, a leap year, so rows can land on February 29; seconds and milliseconds
// default to zero.
QDateTime at(int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return QDateTime(QDate(2024, month, day), QTime(hour, minute, second, ms));
}

} // namespace

class DateTimeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dateDiff_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QVariant>("to");
        QTest::addColumn<qint64>("expected");
        // Boundaries crossed, not whole units elapsed.
        QTest::newRow("day over midnight")
            << "d" << QVariant(at(3, 5, 23, 59)) << QVariant(at(3, 6, 0, 1)) << qint64(1);
        // Going backwards gives the negated count: one midnight crossed the other way is -1.
        QTest::newRow("day backwards")
            << "d" << QVariant(at(3, 6, 0, 1)) << QVariant(at(3, 5, 23, 59)) << qint64(-1);
        QTest::newRow("same day") << "d" << QVariant(at(3, 5, 0, 0)) << QVariant(at(3, 5, 23, 59, 59))
                                  << qint64(0);
        QTest::newRow("day upper case")
            << "D" << QVariant(at(3, 5, 23, 59)) << QVariant(at(3, 6, 0, 1)) << qint64(1);
        QTest::newRow("minute boundary")
            << "n" << QVariant(at(3, 5, 10, 0, 59)) << QVariant(at(3, 5, 10, 1, 0)) << qint64(1);
        QTest::newRow("within a minute")
            << "n" << QVariant(at(3, 5, 10, 0, 0)) << QVariant(at(3, 5, 10, 0, 59)) << qint64(0);
        // Seconds do not count: 11:00 PM to 1:00:30 AM the next day crosses 60 + 60 = 120 minute
        // boundaries.
        QTest::newRow("minutes over midnight, texts")
            << "n" << QVariant(QStringLiteral("03/05/2024 11:00:00 PM"))
            << QVariant(QStringLiteral("03/06/2024 01:00:30 AM")) << qint64(120);
        QTest::newRow("minutes negative")
            << "n" << QVariant(at(3, 5, 10, 5)) << QVariant(at(3, 5, 10, 0)) << qint64(-5);
        QTest::newRow("hour boundary")
            << "h" << QVariant(at(3, 5, 10, 59)) << QVariant(at(3, 5, 11, 0)) << qint64(1);
        // From 22:00 on the 5th to 01:00 on the 7th: 2 hours to midnight, 24 on the 6th and 1
        // more, 27 in all.
        QTest::newRow("hours over days")
            << "h" << QVariant(at(3, 5, 22, 0)) << QVariant(at(3, 7, 1, 0)) << qint64(27);
        // The later value's 1.600 seconds rounds to 2 before counting, so the result is 2, not 1.
        QTest::newRow("seconds, ms rounded")
            << "s" << QVariant(at(3, 5, 10, 0, 0)) << QVariant(at(3, 5, 10, 0, 1, 600)) << qint64(2);
        QTest::newRow("month boundary")
            << "m" << QVariant(at(1, 31, 0, 0)) << QVariant(at(2, 1, 0, 0)) << qint64(1);
        QTest::newRow("same month") << "m" << QVariant(at(3, 1, 0, 0)) << QVariant(at(3, 31, 0, 0))
                                    << qint64(0);
        // Months count as the year difference times 12 plus the month difference, days ignored: 12
        // + (2 - 11) = 3.
        QTest::newRow("months over years")
            << "m" << QVariant(QDate(2023, 11, 15)) << QVariant(QDate(2024, 2, 1)) << qint64(3);
        // One minute before the new year to midnight crosses one year boundary, even though almost
        // no time passes.
        QTest::newRow("year boundary") << "yyyy" << QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59)))
                                       << QVariant(at(1, 1, 0, 0)) << qint64(1);
    }
    void dateDiff()
    {
        QFETCH(QString, interval);
        QFETCH(QVariant, from);
        QFETCH(QVariant, to);
        QFETCH(qint64, expected);
        QCOMPARE(vb::DateDiff(interval, from, to), expected);
    }

    void dateAdd_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<double>("number");
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QDateTime>("expected");
        // January 31 plus one month clamps to the last day of February, the 29th in 2024.
        QTest::newRow("month to shorter month") << "m" << 1.0 << QVariant(at(1, 31, 8, 0)) << at(2, 29, 8, 0);
        // The year after a leap day has no February 29, so the day becomes the 28th.
        QTest::newRow("year from leap day")
            << "yyyy" << 1.0 << QVariant(at(2, 29, 0, 0)) << QDateTime(QDate(2025, 2, 28), QTime(0, 0));
        QTest::newRow("day back over month") << "d" << -1.0 << QVariant(at(3, 1, 9, 0)) << at(2, 29, 9, 0);
        QTest::newRow("hour over midnight") << "h" << 1.0 << QVariant(at(3, 5, 23, 30)) << at(3, 6, 0, 30);
        QTest::newRow("minute back over midnight")
            << "n" << -1.0 << QVariant(at(3, 5, 0, 0, 30)) << at(3, 4, 23, 59, 30);
        QTest::newRow("seconds") << "s" << 90.0 << QVariant(at(3, 5, 10, 0)) << at(3, 5, 10, 1, 30);
        QTest::newRow("text date") << "n" << 1.0 << QVariant(QStringLiteral("3/5/2024 2:30:00 PM"))
                                   << at(3, 5, 14, 31);
        // Fractional numbers round half to even before adding: 2.5 becomes 2 (the 7th) and 3.5
        // becomes 4 (the 9th).
        QTest::newRow("half to even, down") << "d" << 2.5 << QVariant(at(3, 5, 0, 0)) << at(3, 7, 0, 0);
        QTest::newRow("half to even, up") << "d" << 3.5 << QVariant(at(3, 5, 0, 0)) << at(3, 9, 0, 0);
    }
    void dateAdd()
    {
        QFETCH(QString, interval);
        QFETCH(double, number);
        QFETCH(QVariant, date);
        QFETCH(QDateTime, expected);
        QCOMPARE(vb::DateAdd(interval, number, date), expected);
    }

    void errors()
    {
        const QVariant d = at(3, 5, 0, 0);
        // Each call runs inside a lambda so vbErrorOf can report the raised error number, compared
        // here as an int; an unknown interval letter is an invalid procedure call.
        QCOMPARE(vbErrorOf([&] { vb::DateDiff(QStringLiteral("x"), d, d); }),
            int(vb::Error::InvalidProcedureCall));
        QCOMPARE(vbErrorOf([&] { vb::DateDiff(QStringLiteral("d"), QVariant(), d); }),
            int(vb::Error::InvalidUseOfNull));
        // Text that parses to no date is a type mismatch, while an empty QVariant counts as a
        // null.
        QCOMPARE(vbErrorOf([&] { vb::DateDiff(QStringLiteral("d"), QStringLiteral("soon"), d); }),
            int(vb::Error::TypeMismatch));
        // Adding 9000 years to 2024 would give year 11024, which must be refused.
        QCOMPARE(vbErrorOf([&] { vb::DateAdd(QStringLiteral("yyyy"), 9000, d); }),
            int(vb::Error::InvalidProcedureCall));
        // An invalid QDateTime counts as null for the field readers.
        QCOMPARE(vbErrorOf([&] { vb::Year(QDateTime()); }), int(vb::Error::InvalidUseOfNull));
    }

    void parts()
    {
        const QVariant t = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 5));
        QCOMPARE(vb::Year(t), 2024);
        QCOMPARE(vb::Month(t), 3);
        QCOMPARE(vb::Day(t), 5);
        QCOMPARE(vb::Hour(t), 14);
        QCOMPARE(vb::Minute(t), 30);
        QCOMPARE(vb::Second(t), 5);
        // Weekday numbers run from 1 for Sunday to 7 for Saturday, as these three checks pin down.
        QCOMPARE(vb::Weekday(QDate(2024, 3, 3)), 1); // Sunday
        QCOMPARE(vb::Weekday(t), 3); // Tuesday
        QCOMPARE(vb::Weekday(QDate(2024, 3, 9)), 7); // Saturday
        QCOMPARE(vb::DateValue(QStringLiteral("3/5/2024 2:30 PM")), QDate(2024, 3, 5));
        QCOMPARE(vb::TimeValue(QStringLiteral("3/5/2024 2:30 PM")), QTime(14, 30));
        // In 12-hour text the midnight hour reads as 0 and the noon hour as 12.
        QCOMPARE(vb::Hour(QStringLiteral("12:15:00 AM")), 0);
        QCOMPARE(vb::Hour(QStringLiteral("12:15:00 PM")), 12);
    }
};
RR_REGISTER_TEST(DateTimeTest);

#include "tst_datetime.moc"
