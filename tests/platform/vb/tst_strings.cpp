/*
 * Checks the vb string helpers against expected results. trim_data and trim run each row through
 * Trim, LTrim and RTrim together, and pieces covers the cutting, case, padding and Replace
 * helpers. inStr_data and inStr cover searching from a start position, and invalidArguments checks
 * which counts and starts raise an invalid procedure call.
 */
#include "VbErrors.h"
#include "platform/vb/Strings.h"
#include "support/TestRegistry.h"

#include <QTest>

class StringsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trim_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("trim");
        QTest::addColumn<QString>("ltrim");
        QTest::addColumn<QString>("rtrim");
        QTest::newRow("blanks") << "  a b  "
                                << "a b"
                                << "a b  "
                                << "  a b";
        // Only the space character is trimmed. Tabs and line breaks count as content, so a blank
        // outside them goes but they stay.
        QTest::newRow("tabs stay") << "\ta\t"
                                   << "\ta\t"
                                   << "\ta\t"
                                   << "\ta\t";
        QTest::newRow("line break stays") << " \r\n "
                                          << "\r\n"
                                          << "\r\n "
                                          << " \r\n";
        QTest::newRow("only blanks") << "   "
                                     << ""
                                     << ""
                                     << "";
        // Empty input gives empty output from all three helpers.
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
    }
    void trim()
    {
        QFETCH(QString, input);
        QFETCH(QString, trim);
        QFETCH(QString, ltrim);
        QFETCH(QString, rtrim);
        QCOMPARE(vb::Trim(input), trim);
        QCOMPARE(vb::LTrim(input), ltrim);
        QCOMPARE(vb::RTrim(input), rtrim);
    }

    void pieces()
    {
        // Left and Right clamp a count past the length to the whole string, and a zero count gives
        // an empty string.
        QCOMPARE(vb::Left(QStringLiteral("ab"), 5), QStringLiteral("ab"));
        QCOMPARE(vb::Left(QStringLiteral("abc"), 0), QString());
        QCOMPARE(vb::Right(QStringLiteral("abc"), 2), QStringLiteral("bc"));
        QCOMPARE(vb::Right(QStringLiteral("ab"), 5), QStringLiteral("ab"));
        // Mid is 1-based: start 2 with length 3 takes b, c, d. A length past the end stops at the
        // end, and a start past the end gives empty text.
        QCOMPARE(vb::Mid(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
        QCOMPARE(vb::Mid(QStringLiteral("abc"), 2), QStringLiteral("bc"));
        QCOMPARE(vb::Mid(QStringLiteral("abc"), 3, 10), QStringLiteral("c"));
        QCOMPARE(vb::Mid(QStringLiteral("abc"), 5), QString());
        QCOMPARE(vb::Mid(QStringLiteral("abc"), 5, 2), QString());
        // Len counts the trailing blank as well.
        QCOMPARE(vb::Len(QStringLiteral("abc ")), 4);
        QCOMPARE(vb::UCase(QStringLiteral("aBc")), QStringLiteral("ABC"));
        QCOMPARE(vb::LCase(QStringLiteral("aBc")), QStringLiteral("abc"));
        QCOMPARE(vb::Space(3), QStringLiteral("   "));
        QCOMPARE(vb::String(3, u'*'), QStringLiteral("***"));
        QCOMPARE(vb::Replace(QStringLiteral("a'b'c"), QStringLiteral("'"), QStringLiteral("`")),
            QStringLiteral("a`b`c"));
        // Replace matches case-sensitively, and an empty search text leaves the input unchanged.
        QCOMPARE(vb::Replace(QStringLiteral("aAa"), QStringLiteral("a"), QStringLiteral("x")),
            QStringLiteral("xAx"));
        QCOMPARE(vb::Replace(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
    }

    void inStr_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("expected");
        QTest::newRow("found") << 1 << "abc"
                               << "c" << 3;
        QTest::newRow("absent") << 1 << "abc"
                                << "x" << 0;
        QTest::newRow("case counts") << 1 << "ABC"
                                     << "b" << 0;
        QTest::newRow("empty text") << 1 << ""
                                    << "a" << 0;
        // An empty search text is found at the start position itself, here 2.
        QTest::newRow("empty find") << 2 << "abc"
                                    << "" << 2;
        // Searching from 2 skips the match at 1 and finds the next at 3; the result still counts
        // from the start of the text.
        QTest::newRow("from start") << 2 << "abab"
                                    << "ab" << 3;
        QTest::newRow("start past end") << 5 << "abc"
                                        << "c" << 0;
    }
    void inStr()
    {
        QFETCH(int, start);
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(int, expected);
        QCOMPARE(vb::InStr(start, text, find), expected);
        // The two-argument form searches from 1, so it is checked only on rows that start there.
        if (start == 1)
            QCOMPARE(vb::InStr(text, find), expected);
    }

    void invalidArguments()
    {
        const int invalid = vb::Error::InvalidProcedureCall;
        const QString s = QStringLiteral("abc");
        // Negative counts and lengths and a start of 0 are all refused, since start positions are
        // 1-based.
        QCOMPARE(vbErrorOf([&] { vb::Left(s, -1); }), invalid);
        QCOMPARE(vbErrorOf([&] { vb::Right(s, -1); }), invalid);
        QCOMPARE(vbErrorOf([&] { vb::Mid(s, 0); }), invalid);
        QCOMPARE(vbErrorOf([&] { vb::Mid(s, 1, -1); }), invalid);
        QCOMPARE(vbErrorOf([&] { vb::InStr(0, s, s); }), invalid);
        QCOMPARE(vbErrorOf([&] { vb::Space(-1); }), invalid);
    }
};
RR_REGISTER_TEST(StringsTest);

#include "tst_strings.moc"
