// Recordset navigation and the typed getters the program's lookups rely on.
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"
#include "support/TestRegistry.h"

#include <QTest>

class RecordsetTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedGetters_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<bool>("flag");

        QTest::newRow("NULL") << QVariant() << "" << 0.0 << qint64(0) << false;
        QTest::newRow("integer") << QVariant(qint64(12)) << "12" << 12.0 << qint64(12) << true;
        QTest::newRow("zero") << QVariant(qint64(0)) << "0" << 0.0 << qint64(0) << false;
        QTest::newRow("whole amount") << QVariant(25.0) << "25" << 25.0 << qint64(25) << true;
        QTest::newRow("amount") << QVariant(-2.5) << "-2.5" << -2.5 << qint64(-2) << true;
        QTest::newRow("half to even") << QVariant(3.5) << "3.5" << 3.5 << qint64(4) << true;
        QTest::newRow("numeric text") << QVariant(" 7.25 ") << " 7.25 " << 7.25 << qint64(7) << true;
        QTest::newRow("Y") << QVariant("Y") << "Y" << 0.0 << qint64(0) << true;
        QTest::newRow("y") << QVariant("y") << "y" << 0.0 << qint64(0) << true;
        QTest::newRow("true") << QVariant("True") << "True" << 0.0 << qint64(0) << true;
        QTest::newRow("text 1") << QVariant("1") << "1" << 1.0 << qint64(1) << true;
        QTest::newRow("N") << QVariant("N") << "N" << 0.0 << qint64(0) << false;
        QTest::newRow("bool") << QVariant(true) << "1" << 1.0 << qint64(1) << true;
        QTest::newRow("date") << QVariant(QDateTime(QDate(2024, 5, 14), QTime(15, 0)))
                              << "2024-05-14 15:00:00" << 0.0 << qint64(0) << false;
    }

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
        QCOMPARE(rs.text("Code"), QString());
        QCOMPARE(rs.number("Code"), 0.0);
        QVERIFY(!rs.field("Code").isValid());
        QVERIFY_THROWS_EXCEPTION(data::Error, rs.field("Other")); // a misspelt field is a fault, row or not
        rs.MoveFirst();
        QCOMPARE(rs.text("Name"), QString("Alpha"));
        rs.MoveLast();
        QCOMPARE(rs.text("code"), QString("B"));
        rs.setAbsolutePosition(1);
        QCOMPARE(rs.text("Code"), QString("A"));
        QCOMPARE(rs.value(1, 0), QVariant("B"));
        QVERIFY(!rs.value(2, 0).isValid());

        const data::Recordset empty({ "Code" }, {});
        QVERIFY(empty.EOF() && empty.isEmpty());
        QCOMPARE(empty.text("Code"), QString());
    }
};
RR_REGISTER_TEST(RecordsetTest);

#include "tst_recordset.moc"
