// Text functions with the runtime's rules: positions count from 1, lengths
// beyond the text are tolerated (Left("ab", 5) = "ab"), a negative length or
// a start below 1 throws "Invalid procedure call or argument".
#pragma once

#include "platform/vb/Error.h"

#include <QString>

namespace vb {

// Remove blanks (spaces only; tabs and line breaks stay).
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

QString Left(const QString& text, qsizetype length);
QString Right(const QString& text, qsizetype length);
// From the 1-based start to the end, or at most length characters.
QString Mid(const QString& text, qsizetype start);
QString Mid(const QString& text, qsizetype start, qsizetype length);
inline qsizetype Len(const QString& text)
{
    return text.size();
}
inline QString UCase(const QString& text)
{
    return text.toUpper();
}
inline QString LCase(const QString& text)
{
    return text.toLower();
}

// 1-based position of find in text (case counts), 0 when absent or when text
// is empty; an empty find gives start.
qsizetype InStr(const QString& text, const QString& find);
qsizetype InStr(qsizetype start, const QString& text, const QString& find);

// Every occurrence of find replaced (case counts); an empty find changes nothing.
QString Replace(const QString& text, const QString& find, const QString& replacement);

QString Space(qsizetype count);
QString String(qsizetype count, QChar character);

} // namespace vb
