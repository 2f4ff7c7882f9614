// Recordset navigation and the typed getters the program's lookups rely on.
#include "platform/data/DateText.h"
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"
#include "support/TestRegistry.h"

#include <QTest>

class RecordsetTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives one cell value and what every typed getter should return for it. The integer
    // column rounds half to even: -2.5 gives -2 and 3.5 gives 4. The flag column is true for
    // non-zero numbers, for "Y", "y", "True" and "1", and false for NULL, zero, "N" and a date.
    void typedGetters_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<bool>("flag");

        // A NULL cell gives each getter's default: empty text, 0, 0 and false. It is the only row
        // for which isNull is expected to hold.
        QTest::newRow("NULL") << QVariant() << "" << 0.0 << qint64(0) << false;
        QTest::newRow("integer") << QVariant(qint64(12)) << "12" << 12.0 << qint64(12) << true;
        QTest::newRow("zero") << QVariant(qint64(0)) << "0" << 0.0 << qint64(0) << false;
        // A whole-valued double reads as text without a fraction, so 25.0 gives "25".
        QTest::newRow("whole amount") << QVariant(25.0) << "25" << 25.0 << qint64(25) << true;
        QTest::newRow("amount") << QVariant(-2.5) << "-2.5" << -2.5 << qint64(-2) << true;
        QTest::newRow("half to even") << QVariant(3.5) << "3.5" << 3.5 << qint64(4) << true;
        // Numeric text parses even with blanks around it (7.25, rounded to 7), while text() still
        // returns the blanks unchanged.
        QTest::newRow("numeric text") << QVariant(" 7.25 ") << " 7.25 " << 7.25 << qint64(7) << true;
        // Non-numeric text reads as 0 for both number and integer, even when its flag is true.
        QTest::newRow("Y") << QVariant("Y") << "Y" << 0.0 << qint64(0) << true;
        QTest::newRow("y") << QVariant("y") << "y" << 0.0 << qint64(0) << true;
        QTest::newRow("true") << QVariant("True") << "True" << 0.0 << qint64(0) << true;
        QTest::newRow("text 1") << QVariant("1") << "1" << 1.0 << qint64(1) << true;
        QTest::newRow("N") << QVariant("N") << "N" << 0.0 << qint64(0) << false;
        QTest::newRow("bool") << QVariant(true) << "1" << 1.0 << qint64(1) << true;
        // A date cell reads as ISO text with seconds, but it counts as no number and a false flag.
        QTest::newRow("date") << QVariant(QDateTime(QDate(2024, 5, 14), QTime(15, 0)))
                              << "2024-05-14 15:00:00" << 0.0 << qint64(0) << false;
    }

    // Builds a one-row, one-column recordset from the row's value. The three spellings "VALUE",
    // "value" and "Value" check that field names are matched without regard to case.
    void typedGetters()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(qint64, integer);
        QFETCH(bool, flag);
        data::Recordset rs({ "Value" }, { { value } });
        QCOMPARE(rs.text("VALUE"), text);
        QCOMPARE(rs.number("value"), number);
        QCOMPARE(rs.integer("Value"), integer);
        QCOMPARE(rs.flag("Value"), flag);
        QCOMPARE(rs.isNull("Value"), !value.isValid());
    }

    // date() accepts a QDateTime cell, ISO text and month/day/year text with a 12-hour clock, all
    // giving the same moment. Text it cannot read gives an invalid QDateTime instead of an error.
    void readsDates()
    {
        const QDateTime at(QDate(2024, 5, 14), QTime(15, 0));
        data::Recordset rs(
            { "A", "B", "C", "D" }, { { at, "2024-05-14 15:00:00", "05/14/2024 03:00:00 PM", "x" } });
        QCOMPARE(rs.date("A"), at);
        QCOMPARE(rs.date("B"), at);
        QCOMPARE(rs.date("C"), at);
        QVERIFY(!rs.date("D").isValid());
    }

    // A backend hands date-time cells over as stored text: every way of
    // reading the result sees the same QDateTime, and a text that is no date
    // (or a plain column's date-like text) stays text.
    void dateCellsBecomeDatesWhenRead_data()
    {
        // The column kind is carried as an int and cast back to ColumnKind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("read");
        const QDateTime at(QDate(2024, 5, 14), QTime(15, 0));
        const auto kind = [](data::ColumnKind k) { return int(k); };
        // A DateTime column turns full ISO text, and date-only text (read as midnight), into
        // QDateTime. It leaves non-date text, NULL and numbers as they are.
        QTest::newRow("date-time column, ISO")
            << kind(data::ColumnKind::DateTime) << QVariant("2024-05-14 15:00:00") << QVariant(at);
        QTest::newRow("date-time column, date only")
            << kind(data::ColumnKind::DateTime) << QVariant("2024-05-14")
            << QVariant(QDateTime(QDate(2024, 5, 14), QTime(0, 0)));
        QTest::newRow("date-time column, no date")
            << kind(data::ColumnKind::DateTime) << QVariant("soon") << QVariant("soon");
        QTest::newRow("date-time column, NULL")
            << kind(data::ColumnKind::DateTime) << QVariant() << QVariant();
        QTest::newRow("date-time column, number")
            << kind(data::ColumnKind::DateTime) << QVariant(qint64(5)) << QVariant(qint64(5));
        // An Untyped column (an expression result) converts only the ISO form. Other date forms,
        // and an impossible date such as 30 February, stay text.
        QTest::newRow("expression, ISO")
            << kind(data::ColumnKind::Untyped) << QVariant("2024-05-14 15:00:00") << QVariant(at);
        QTest::newRow("expression, other date form")
            << kind(data::ColumnKind::Untyped) << QVariant("05/14/2024") << QVariant("05/14/2024");
        QTest::newRow("expression, impossible date")
            << kind(data::ColumnKind::Untyped) << QVariant("2024-02-30 10:00:00")
            << QVariant("2024-02-30 10:00:00");
        // A Plain column never converts, even text that is exactly ISO.
        QTest::newRow("plain column") << kind(data::ColumnKind::Plain) << QVariant("2024-05-14 15:00:00")
                                      << QVariant("2024-05-14 15:00:00");
    }

    // The second constructor takes names, one kind per column and a flat value list filled row by
    // row. Two columns and four values therefore make two rows: ("A", stored) and ("B", stored).
    // Every way of reading must agree: field() on the current row, value(row, column), and
    // iteration over rows().
    void dateCellsBecomeDatesWhenRead()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        const data::Recordset rs({ "Code", "At" }, { data::ColumnKind::Plain, data::ColumnKind(kind) },
            { QVariant("A"), stored, QVariant("B"), stored });
        QCOMPARE(rs.RecordCount(), 2);
        QCOMPARE(rs.field("At"), read);
        QCOMPARE(rs.value(1, 1), read);
        int rows = 0;
        for (const QVariantList& row : rs.rows()) {
            QCOMPARE(row.size(), 2);
            QCOMPARE(row.at(1), read);
            ++rows;
        }
        QCOMPARE(rows, 2);
        // rows() keeps the rows in the order the values were given.
        QCOMPARE(rs.rows().at(1).at(0), QVariant("B"));
        // Only a converted cell is checked through text(), which must format it as isoDateText
        // does.
        if (read.typeId() == QMetaType::QDateTime)
            QCOMPARE(rs.text("At"), data::isoDateText(read.toDateTime()));
    }

    // Rows of different lengths keep their values; a short row reads NULL past its end.
    void rowsGivenAsListsKeepTheirValues()
    {
        // Two names, with rows of two, one and three values.
        const data::Recordset rs({ "A", "B" }, { { "1", "2" }, { "3" }, { "4", "5", "6" } });
        QCOMPARE(rs.RecordCount(), 3);
        QCOMPARE(rs.value(0, 1), QVariant("2"));
        // The second row has one value, so its column 1 reads NULL instead of failing.
        QVERIFY(!rs.value(1, 1).isValid());
        // The third row's extra value is still reachable by index 2, though only two names exist.
        QCOMPARE(rs.value(2, 2), QVariant("6"));
        QCOMPARE(rs.rows().at(2), (QVariantList { "4", "5", "6" }));
    }

    // The cursor starts on the first row, and AbsolutePosition counts from 1. Past the last row it
    // is EOF and the position reads 0.
    void navigatesAndGivesDefaultsPastTheEnd()
    {
        data::Recordset rs({ "Code", "Name" }, { { "A", "Alpha" }, { "B", QVariant() } });
        QCOMPARE(rs.RecordCount(), 2);
        QVERIFY(!rs.EOF() && !rs.BOF());
        QCOMPARE(rs.AbsolutePosition(), 1);
        QCOMPARE(rs.fieldIndex("NAME"), 1);
        QVERIFY(rs.hasField("code") && !rs.hasField("Other"));
        rs.MoveNext();
        QCOMPARE(rs.text("Code"), QString("B"));
        QVERIFY(rs.isNull("Name"));
        QCOMPARE(rs.AbsolutePosition(), 2);
        rs.MoveNext();
        QVERIFY(rs.EOF());
        QCOMPARE(rs.AbsolutePosition(), 0);
        // At EOF a known field reads as its default (empty text, 0, invalid) instead of throwing.
        QCOMPARE(rs.text("Code"), QString());
        QCOMPARE(rs.number("Code"), 0.0);
        QVERIFY(!rs.field("Code").isValid());
        QVERIFY_THROWS_EXCEPTION(data::Error, rs.field("Other")); // a misspelt field is a fault, row or not
        rs.MoveFirst();
        QCOMPARE(rs.text("Name"), QString("Alpha"));
        rs.MoveLast();
        QCOMPARE(rs.text("code"), QString("B"));
        // setAbsolutePosition is 1-based like AbsolutePosition, so 1 returns to "A".
        rs.setAbsolutePosition(1);
        QCOMPARE(rs.text("Code"), QString("A"));
        // value(row, column) is 0-based and ignores the cursor; a row past the end reads invalid.
        QCOMPARE(rs.value(1, 0), QVariant("B"));
        QVERIFY(!rs.value(2, 0).isValid());

        // With no rows the recordset is at EOF from the start, and getters give defaults.
        const data::Recordset empty({ "Code" }, {});
        QVERIFY(empty.EOF() && empty.isEmpty());
        QCOMPARE(empty.text("Code"), QString());
    }
};
RR_REGISTER_TEST(RecordsetTest);

#include "tst_recordset.moc"
