/*
 * Scrambles access codes reversibly into hexadecimal text and keeps the seed and key in force for
 * the whole process. secrets() holds a single static instance: accessSeed() and accessKey() read
 * it, and setAccessSecrets() and resetAccessSecrets() change it. scramble() chains each character
 * onto the previous output value and XORs the result with a key letter that cycles through the
 * key. unscramble() reverses these steps, reading the seed from the first field.
 */
#include "components/modEncryption.h"

namespace modEncryption {
namespace {

// Starts at the defaults; resetAccessSecrets() returns to them by assigning a new instance.
struct Secrets
{
    int seed = DefaultSeed;
    QString key = QString::fromLatin1(DefaultKey);
};

Secrets& secrets()
{
    static Secrets s;
    return s;
}

// The character's code in the Latin-1 code page; "?" for anything outside it.
int codeOf(QChar ch)
{
    const char16_t u = ch.unicode();
    return u <= 0xFF ? int(u) : int('?');
}

// Moves to the next key letter: letter 1 follows the last one.
int nextKeyPosition(int position, int keyLength)
{
    // Position starts at 0, so the first character uses key letter 1. With an empty key, every
    // position is 1 and keyCode() gives 0.
    return position < keyLength ? position + 1 : 1;
}

// The code of key letter `position` (1-based); an empty key gives 0.
int keyCode(const QString& key, int position)
{
    return position >= 1 && position <= key.size() ? codeOf(key.at(position - 1)) : 0;
}

// Right-aligned upper-case hexadecimal in two characters, a blank before a
// single digit.
QString field(int value)
{
    // Example: 10 gives " A". Values from scramble() stay within 0 to 255, so the field never
    // exceeds two characters.
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char(' '));
}

int hexDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// The value of the leading hexadecimal digits of a trimmed field, 0 when it
// has none.
int leadingHex(const QString& text)
{
    // Example: " A" is trimmed to "A" and gives 10. "G1" stops at 'G' and gives 0.
    int value = 0;
    for (const QChar ch : text.trimmed()) {
        const int digit = hexDigit(ch);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

QString scramble(const QString& key, const QString& text, int seed)
{
    QString out = field(seed);
    out.reserve(2 + 2 * text.size());
    int previous = seed;
    int position = 0;
    for (const QChar ch : text) {
        // The chain runs on the previous scrambled value, not the previous character. Example:
        // with previous 32, 'A' (65) gives (65+32)%255 = 97, which is then XORed with the key
        // letter.
        int value = (codeOf(ch) + previous) % 255;
        position = nextKeyPosition(position, key.size());
        value ^= keyCode(key, position);
        out += field(value);
        previous = value;
    }
    return out;
}

QString unscramble(const QString& key, const QString& text)
{
    // A text needs the two seed characters plus at least one more. A final single character is
    // still read as a field.
    if (text.size() < 3)
        return {};
    QString out;
    int previous = leadingHex(text.left(2));
    int position = 0;
    for (qsizetype at = 2; at < text.size(); at += 2) {
        const int scrambled = leadingHex(text.mid(at, 2));
        position = nextKeyPosition(position, key.size());
        int x = keyCode(key, position) ^ scrambled;
        // This undoes the mod-255 addition: when x is not above previous, the sum wrapped around.
        // Example: previous 200 and 'd' (100) scramble to 45; unscrambling gives 45+255-200 = 100.
        x = x <= previous ? x + 255 - previous : x - previous;
        out += QChar(char16_t(x));
        previous = scrambled;
    }
    return out;
}

} // namespace

QString ScrambleAccessCode(const QString& mode, const QString& key, const QString& text)
{
    // Scrambling uses the current seed. Unscrambling takes the seed from the text, so only the key
    // has to match.
    if (mode == QLatin1String("E"))
        return scramble(key, text, accessSeed());
    if (mode == QLatin1String("D"))
        return unscramble(key, text);
    return {};
}

int accessSeed()
{
    return secrets().seed;
}

QString accessKey()
{
    return secrets().key;
}

bool isValidSeed(int seed)
{
    // From 0x10 to 254, so field(seed) is always two hex digits with no blank.
    return seed >= 0x10 && seed < 255;
}

bool isValidKey(const QString& key)
{
    if (key.size() != 13)
        return false;
    for (const QChar ch : key) {
        if (ch < QLatin1Char('A') || ch > QLatin1Char('Z'))
            return false;
    }
    return true;
}

bool setAccessSecrets(std::optional<int> seed, std::optional<QString> key)
{
    // Both values are checked before either is written, so a refused call changes nothing.
    if ((seed && !isValidSeed(*seed)) || (key && !isValidKey(*key)))
        return false;
    // A missing value returns to the default; it does not keep a value installed earlier.
    secrets().seed = seed.value_or(DefaultSeed);
    secrets().key = key.value_or(QString::fromLatin1(DefaultKey));
    return true;
}

void resetAccessSecrets()
{
    secrets() = Secrets {};
}

} // namespace modEncryption
