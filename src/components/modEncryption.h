// Access-code scrambling shared by the login component and the program's
// user validation dialogs.
//
// The access code never travels in plain form: it is scrambled with a fixed
// seed and a fixed key and the database compares the scrambled text with the
// scrambled codes it stores. Both the login and the validation dialogs take
// the seed and key from accessSeed() / accessKey(), so "can log in" and "can
// validate" never disagree.
//
// The built-in values are DefaultSeed and DefaultKey below (the only place
// they are written). A hospital whose stored codes were made with other values
// enters its own seed and key in the login component's connection profile;
// the login component installs them with setAccessSecrets() before its first
// check.
#pragma once

#include <QString>
#include <optional>

namespace modEncryption {

// Seed: below 255 with exactly two hexadecimal digits.
inline constexpr int DefaultSeed = 0xA7;
// Key: 13 upper-case letters.
inline constexpr char DefaultKey[] = "TRELWYNDACOPS";

// Mode "E" scrambles `text`; mode "D" unscrambles a scrambled text; any other
// mode (compared exactly, so also "e" and "d") gives an empty text. The seed is
// accessSeed(). Character codes are Latin-1; a character outside Latin-1
// counts as "?", as the desktop's code page would write it.
//
// A scrambled text is the seed as two upper-case hexadecimal digits followed
// by one two-character field per character, right-aligned (a blank before a
// single digit). An empty key combines every character with 0.
QString ScrambleAccessCode(const QString& mode, const QString& key, const QString& text);

// The seed and key in force: the hospital's own when installed, else the
// defaults.
int accessSeed();
QString accessKey();

// Checks a seed or key entered by a hospital.
bool isValidSeed(int seed);
bool isValidKey(const QString& key);

// Installs a hospital's own seed and/or key (nullopt keeps the default).
// Invalid values are refused: the call returns false and changes nothing.
bool setAccessSecrets(std::optional<int> seed, std::optional<QString> key);
// Back to DefaultSeed and DefaultKey.
void resetAccessSecrets();

} // namespace modEncryption
