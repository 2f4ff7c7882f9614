// Access-code scrambling: the edge cases of the routine, the hospital's own
// seed and key, and the demo access codes shipped with the suite.
#include "components/modEncryption.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using modEncryption::ScrambleAccessCode;

namespace {

// Gives the built-in key as a QString, so it can be passed to ScrambleAccessCode and compared with
// accessKey().
QString defaultKey()
{
    return QString::fromLatin1(modEncryption::DefaultKey);
}

// The value written in field `index` (1-based) of a scrambled text.
int fieldValue(const QString& scrambled, int index)
{
    // Fields are two characters starting at 2*index, so field 0 is the seed. A value below 16 is
    // written with a leading blank, which trimmed() drops before the hex parse: field 3 of "A75DEC
    // B" is " B", read as 11.
    return scrambled.mid(2 * index, 2).trimmed().toInt(nullptr, 16);
}

// The seed's two digits, then two-character fields of right-aligned
// upper-case hexadecimal: a blank may stand only in a field's first place.
bool wellFormed(const QString& scrambled)
{
    // Anchored pattern: two hex digits of seed, then any number of two-character fields, each
    // either two hex digits or a blank followed by one digit; lower case, or a blank in the second
    // place, fails.
    static const QRegularExpression form(QStringLiteral("^[0-9A-F]{2}(?:[0-9A-F]{2}| [0-9A-F])*$"));
    return form.match(scrambled).hasMatch();
}

} // namespace

class EncryptionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The access seed and key are shared state; resetting them before and after each test keeps a
    // pair accepted in hospitalSecrets from reaching the other tests.
    void init() { modEncryption::resetAccessSecrets(); }
    void cleanup() { modEncryption::resetAccessSecrets(); }

    // After the reset in init, the secrets in use are the built-in ones, and both pass their own
    // validity checks.
    void defaultsAreUsable()
    {
        QVERIFY(modEncryption::isValidSeed(modEncryption::DefaultSeed));
        QVERIFY(modEncryption::isValidKey(defaultKey()));
        QCOMPARE(modEncryption::accessSeed(), modEncryption::DefaultSeed);
        QCOMPARE(modEncryption::accessKey(), defaultKey());
    }

    // Fixed answers pin the routine: stored access codes must never change.
    void knownAnswers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("scrambled");
        QTest::newRow("empty gives the seed alone") << QString() << QStringLiteral("A7");
        QTest::newRow("demo code") << QStringLiteral("1234") << QStringLiteral("A78CEC65D5");
        // Three equal letters give three different fields because each value depends on the one
        // before; the third comes out below 16 and is written " B".
        QTest::newRow("blank before a single digit") << QStringLiteral("aaa") << QStringLiteral("A75DEC B");
    }
    void knownAnswers()
    {
        QFETCH(QString, text);
        QFETCH(QString, scrambled);
        QCOMPARE(ScrambleAccessCode(QStringLiteral("E"), defaultKey(), text), scrambled);
    }

    void lengthAndForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one character") << QStringLiteral("7");
        QTest::newRow("digits") << QStringLiteral("0123456789");
        QTest::newRow("lower case") << QStringLiteral("aaaaabbbbbzzzzz");
        QTest::newRow("signs and blanks") << QStringLiteral(" ~!@#$%^&*()_+-=[]{};:,.<>/? ");
        QTest::newRow("longer than the key") << QStringLiteral("THE QUICK BROWN FOX JUMPS OVER 1234567890");
        QTest::newRow("latin-1 letters") << QStringLiteral("\u00f1\u00d1\u00e9\u00ff");
    }
    void lengthAndForm()
    {
        QFETCH(QString, text);
        const QString scrambled = ScrambleAccessCode(QStringLiteral("E"), defaultKey(), text);
        // Each character adds one two-character field after the two-character seed: "1234" gives 2
        // + 2*4 = 10 characters, as in "A78CEC65D5". The latin-1 row shows codes up to 255 still
        // fit one field.
        QCOMPARE(scrambled.size(), 2 + 2 * text.size());
        QVERIFY2(wellFormed(scrambled), qPrintable(scrambled));
        // No trailing blank: a final value below 16 still puts its blank before the digit, never
        // after it.
        QCOMPARE(scrambled.trimmed(), scrambled);
        QVERIFY(scrambled.startsWith(QStringLiteral("A7")));
    }

    void lastCharacterChangesOnlyLastField_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("four digits") << QStringLiteral("1234") << QStringLiteral("1235");
        QTest::newRow("past the key's end")
            << QStringLiteral("ABCDEFGHIJKLMNOPQ") << QStringLiteral("ABCDEFGHIJKLMNOPz");
    }
    void lastCharacterChangesOnlyLastField()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString a = ScrambleAccessCode(QStringLiteral("E"), defaultKey(), first);
        const QString b = ScrambleAccessCode(QStringLiteral("E"), defaultKey(), second);
        // Values chain forward only, so changing the final character leaves every earlier field,
        // seed included, untouched. The second row checks this past the 13th character, where the
        // key position has wrapped.
        QCOMPARE(a.chopped(2), b.chopped(2));
        QVERIFY(a.right(2) != b.right(2));
    }

    // Each value depends on the one written before it: the same character
    // scrambles differently after a different predecessor.
    void chaining()
    {
        // Only the first character differs, yet the last field changes, because X is combined with
        // the value written for the character before it.
        const QString a = ScrambleAccessCode(QStringLiteral("E"), defaultKey(), QStringLiteral("1X"));
        const QString b = ScrambleAccessCode(QStringLiteral("E"), defaultKey(), QStringLiteral("2X"));
        QVERIFY(a.right(2) != b.right(2));
    }

    // The key position wraps: the 14th character is combined with key letter 1
    // (and the 13th with letter 13).
    void keyWrapsAfterThirteenLetters()
    {
        const QString key = QStringLiteral("QWERTYUIOPASD");
        const QString text = QStringLiteral("abcdefghijklmn");
        const QString scrambled = ScrambleAccessCode(QStringLiteral("E"), key, text);
        // For field i the expected value is ((code of character i + value of field i-1) % 255) XOR
        // the key letter. Field 14 uses letter index 0, showing the wrap after 13 letters. For
        // example, a previous value of 64 and 'n' (110) give 174, and 174 XOR 'Q' (81) gives 255.
        for (int i : { 13, 14 }) {
            const int previous = fieldValue(scrambled, i - 1);
            const int letter = i == 14 ? 0 : 12;
            const int expected = ((text.at(i - 1).unicode() + previous) % 255) ^ key.at(letter).unicode();
            QCOMPARE(fieldValue(scrambled, i), expected);
        }
    }

    void decodeInvertsEncode_data()
    {
        QTest::addColumn<QString>("text");
        QString printable;
        for (char c = ' '; c <= '~'; ++c)
            printable += QLatin1Char(c);
        QTest::newRow("empty") << QString();
        QTest::newRow("demo code") << QStringLiteral("1234");
        QTest::newRow("every printable character") << printable;
        QTest::newRow("latin-1 letters") << QStringLiteral("\u00f1\u00d1\u00e9\u00ff\u00a0");
        QTest::newRow("fields with a blank") << QStringLiteral("aaaaaaaaaaaaaaaaaaaa");
    }
    void decodeInvertsEncode()
    {
        QFETCH(QString, text);
        // Round trip under the built-in key and a key made of one repeated letter. Decoding must
        // also read blank-led fields back to their characters.
        for (const QString& key : { defaultKey(), QStringLiteral("ZZZZZZZZZZZZZ") }) {
            const QString scrambled = ScrambleAccessCode(QStringLiteral("E"), key, text);
            QCOMPARE(ScrambleAccessCode(QStringLiteral("D"), key, scrambled), text);
        }
    }

    void decodeOfMalformedText()
    {
        // A single character is shorter than the seed field and decodes to empty text.
        QCOMPARE(ScrambleAccessCode(QStringLiteral("D"), defaultKey(), QStringLiteral("A")), QString());
        // A field that is not hexadecimal reads as its leading digits; the odd
        // last character is a field of its own. Nothing fails.
        QCOMPARE(ScrambleAccessCode(QStringLiteral("D"), defaultKey(), QStringLiteral("A7XY3")).size(), 2);
    }

    void otherModesGiveEmptyText_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("lower e") << QStringLiteral("e");
        QTest::newRow("lower d") << QStringLiteral("d");
        QTest::newRow("X") << QStringLiteral("X");
        QTest::newRow("empty") << QString();
        QTest::newRow("E with a blank") << QStringLiteral("E ");
    }
    void otherModesGiveEmptyText()
    {
        QFETCH(QString, mode);
        // Only the exact upper-case letters select a mode. Anything else, including lower case or
        // a trailing blank, returns empty text for both plain and scrambled input.
        QCOMPARE(ScrambleAccessCode(mode, defaultKey(), QStringLiteral("1234")), QString());
        QCOMPARE(ScrambleAccessCode(mode, defaultKey(), QStringLiteral("A78CEC65D5")), QString());
    }

    void hospitalSecrets_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("own seed and key") << 0x3C << QStringLiteral("ABCDEFGHIJKLM") << true;
        QTest::newRow("seed with one digit") << 0x0F << defaultKey() << false;
        QTest::newRow("seed 255") << 255 << defaultKey() << false;
        QTest::newRow("key of 12 letters") << 0x3C << QStringLiteral("ABCDEFGHIJKL") << false;
        QTest::newRow("key in lower case") << 0x3C << QStringLiteral("abcdefghijklm") << false;
        QTest::newRow("key with a digit") << 0x3C << QStringLiteral("ABCDEFGHIJKL1") << false;
    }
    void hospitalSecrets()
    {
        QFETCH(int, seed);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        // A rejected pair keeps both the seed and the key at their built-in values; neither half
        // is taken on its own. The rows show the seed needs two hex digits yet 255 is still
        // refused, and the key needs thirteen upper-case letters.
        QCOMPARE(modEncryption::setAccessSecrets(seed, key), accepted);
        QCOMPARE(modEncryption::accessSeed(), accepted ? seed : modEncryption::DefaultSeed);
        QCOMPARE(modEncryption::accessKey(), accepted ? key : defaultKey());
        const QString scrambled
            = ScrambleAccessCode(QStringLiteral("E"), modEncryption::accessKey(), QString());
        // Scrambling empty text writes only the seed, so this reads back the seed in use: an
        // accepted 0x3C must give "3C".
        QCOMPARE(scrambled, QString::number(modEncryption::accessSeed(), 16).toUpper());
    }

    // The demo users' access codes are stored scrambled; they must be the
    // scrambling of "1234" with the built-in seed and key.
    void demoAccessCodes()
    {
        // Every AccessCode = '...' WHERE EmployeeID = '...' pair in the demo script must hold the
        // scrambling of the demo code.
        QFile file(QStringLiteral(":/suite/demo/90_access_codes.sql"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sql = QString::fromUtf8(file.readAll());
        static const QRegularExpression update(
            QStringLiteral("AccessCode\\s*=\\s*'([^']*)'\\s+WHERE\\s+EmployeeID\\s*=\\s*'([^']*)'"),
            QRegularExpression::CaseInsensitiveOption);
        const QString expected
            = ScrambleAccessCode(QStringLiteral("E"), defaultKey(), QStringLiteral("1234"));
        QStringList users;
        for (auto it = update.globalMatch(sql); it.hasNext();) {
            const auto match = it.next();
            QCOMPARE(match.captured(1), expected);
            users << match.captured(2);
        }
        users.sort();
        // Sorting makes statement order irrelevant, while the comparison stays exact. A missing,
        // extra or repeated user fails, and so does a script with no matching statement.
        QCOMPARE(users, (QStringList { "CL01", "HN01", "LB01", "SN01", "SV01" }));
    }
};
RR_REGISTER_TEST(EncryptionTest);

#include "tst_encryption.moc"
