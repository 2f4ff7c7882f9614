// The keystroke filter Brindavo.KeyPress.
#include "components/ComponentRegistry.h"
#include "components/KeyFilter.h"
#include "components/ProgIds.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace components;

// Each data row creates a fresh filter from the registry and checks one key.
class KeyFilterTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void allUppers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("a") << int('a') << int('A');
        QTest::newRow("z") << int('z') << int('Z');
        // The row name marks these as the small and capital n with tilde, so upper-casing applies
        // beyond plain ASCII letters.
        QTest::newRow("n tilde") << 0xF1 << 0xD1;
        QTest::newRow("capital stays") << int('Q') << int('Q');
        QTest::newRow("digit") << int('7') << int('7');
        QTest::newRow("backspace") << 8 << 8;
        QTest::newRow("enter") << 13 << 13;
        // Zero passes through unchanged, so a key already swallowed stays swallowed.
        QTest::newRow("swallowed key") << 0 << 0;
        QTest::newRow("apostrophe") << int('\'') << int('\'');
        // This letter's capital is two letters long, so a single key code cannot hold it and the
        // key is returned as it is.
        QTest::newRow("sharp s has no one-letter capital") << 0xDF << 0xDF;
    }
    void allUppers()
    {
        QFETCH(int, key);
        QFETCH(int, expected);
        auto filter = ComponentRegistry::withStandIns()->createAs<IKeyFilter>(progid::KeyPress);
        QCOMPARE(filter->AllUppers(key), expected);
        // The QChar overload must agree with the int overload for every row.
        QCOMPARE(filter->AllUppers(QChar(key)), QChar(expected));
    }

    void isNumber_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0") << int('0') << true;
        QTest::newRow("9") << int('9') << true;
        // The characters just below 0 and just above 9 pin the accepted range to exactly the ten
        // ASCII digits.
        QTest::newRow("slash before 0") << int('/') << false;
        QTest::newRow("colon after 9") << int(':') << false;
        QTest::newRow("letter") << int('a') << false;
        QTest::newRow("backspace") << 8 << false;
        // A digit-like character outside 0 to 9 is still refused.
        QTest::newRow("superscript two") << 0xB2 << false;
    }
    void isNumber()
    {
        QFETCH(int, key);
        QFETCH(bool, expected);
        auto filter = ComponentRegistry::withStandIns()->createAs<IKeyFilter>(progid::KeyPress);
        QCOMPARE(filter->IsNumber(key), expected);
    }
};
RR_REGISTER_TEST(KeyFilterTest);

#include "tst_keyfilter.moc"
