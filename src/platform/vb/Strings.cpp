/*
 * Implements the runtime's text functions over QString by turning 1-based positions into Qt's
 * 0-based indexes. One shared helper throws InvalidProcedureCall for a negative length or count.
 * Mid and InStr throw the same error themselves for a start below 1.
 */
#include "platform/vb/Strings.h"

namespace vb {

namespace {

void requireNonNegative(qsizetype value)
{
    if (value < 0)
        throw Error(Error::InvalidProcedureCall);
}

} // namespace

QString LTrim(const QString& text)
{
    qsizetype i = 0;
    // Only U+0020 counts as a blank, so a text of all spaces trims to an empty string.
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString RTrim(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

QString Trim(const QString& text)
{
    return LTrim(RTrim(text));
}

QString Left(const QString& text, qsizetype length)
{
    requireNonNegative(length);
    return text.left(length);
}

QString Right(const QString& text, qsizetype length)
{
    requireNonNegative(length);
    // A length at or past the text's size returns the whole text, so Right("ab", 5) gives "ab".
    return length >= text.size() ? text : text.right(length);
}

QString Mid(const QString& text, qsizetype start)
{
    if (start < 1)
        throw Error(Error::InvalidProcedureCall);
    // Start 2 reads from index 1, and a start past the end gives an empty text: Mid("abc", 4)
    // returns "".
    return start > text.size() ? QString() : text.mid(start - 1);
}

QString Mid(const QString& text, qsizetype start, qsizetype length)
{
    if (start < 1)
        throw Error(Error::InvalidProcedureCall);
    requireNonNegative(length);
    return start > text.size() ? QString() : text.mid(start - 1, length);
}

qsizetype InStr(const QString& text, const QString& find)
{
    return InStr(1, text, find);
}

qsizetype InStr(qsizetype start, const QString& text, const QString& find)
{
    if (start < 1)
        throw Error(Error::InvalidProcedureCall);
    // An empty text or a start beyond its end returns 0 before the empty-find case is considered.
    if (text.isEmpty() || start > text.size())
        return 0;
    if (find.isEmpty())
        return start;
    // indexOf gives -1 when find is absent, so adding 1 yields 0; a hit at index 2 yields 3.
    return text.indexOf(find, start - 1) + 1;
}

QString Replace(const QString& text, const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return text;
    // replace works in place, so a copy of text is changed and returned.
    return QString(text).replace(find, replacement);
}

QString Space(qsizetype count)
{
    requireNonNegative(count);
    return QString(count, QLatin1Char(' '));
}

QString String(qsizetype count, QChar character)
{
    requireNonNegative(count);
    return QString(count, character);
}

} // namespace vb
