// The text of a PDF file as the desktop's PDF writer makes it: the shown
// glyphs of every page, mapped back to characters through each font's
// ToUnicode table. Enough to check what a printed report says; not a general
// PDF reader (no object streams, no encryption).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <algorithm>

namespace testing {

namespace pdf {

// The objects of the file by number: dictionary text and (inflated) stream.
struct Object
{
    QByteArray dictionary;
    QByteArray stream;
};

inline QByteArray inflate(const QByteArray& deflated)
{
    // qUncompress wants the inflated size in front; a generous guess grows as needed.
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(qMin<qsizetype>(deflated.size() * 20 + 1024, 1 << 26)), sized.data());
    return qUncompress(sized + deflated);
}

inline QHash<int, Object> objects(const QByteArray& file)
{
    QHash<int, Object> out;
    static const QRegularExpression header(QStringLiteral("(\\d+) 0 obj"));
    const QString latin = QString::fromLatin1(file);
    for (auto it = header.globalMatch(latin); it.hasNext();) {
        const auto m = it.next();
        const qsizetype start = m.capturedEnd();
        const qsizetype end = file.indexOf("endobj", start);
        if (end < 0)
            continue;
        const QByteArray body = file.mid(start, end - start);
        Object object;
        const qsizetype streamAt = body.indexOf("stream");
        if (streamAt < 0) {
            object.dictionary = body;
        } else {
            object.dictionary = body.left(streamAt);
            qsizetype dataAt = streamAt + 6;
            if (body.mid(dataAt, 2) == "\r\n")
                dataAt += 2;
            else if (body.at(dataAt) == '\n')
                dataAt += 1;
            const QByteArray data = body.mid(dataAt, body.lastIndexOf("endstream") - dataAt);
            object.stream = object.dictionary.contains("/FlateDecode") ? inflate(data) : data;
        }
        out.insert(m.captured(1).toInt(), object);
    }
    return out;
}

// A ToUnicode table: glyph code -> text, from its bfchar and bfrange entries.
inline QHash<uint, QString> toUnicode(const QByteArray& cmap)
{
    QHash<uint, QString> map;
    auto text = [](const QString& hex) {
        QString out;
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
            out += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
        return out;
    };
    const QString s = QString::fromLatin1(cmap);
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(<[0-9A-Fa-f]+>|\\[[^\\]]*\\])"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    static const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    for (const QString& section : s.split(QStringLiteral("beginbf"))) {
        const QString body = section.left(section.indexOf(QStringLiteral("endbf")));
        if (body.startsWith(QStringLiteral("range"))) {
            for (auto it = range.globalMatch(body); it.hasNext();) {
                const auto m = it.next();
                const uint first = m.captured(1).toUInt(nullptr, 16);
                const uint last = m.captured(2).toUInt(nullptr, 16);
                if (m.captured(3).startsWith(u'[')) {
                    uint code = first;
                    for (auto h = hex.globalMatch(m.captured(3)); h.hasNext() && code <= last; ++code)
                        map.insert(code, text(h.next().captured(1)));
                } else {
                    const QString start = text(m.captured(3).mid(1, m.captured(3).size() - 2));
                    for (uint code = first; code <= last && !start.isEmpty(); ++code)
                        map.insert(code,
                            start.left(start.size() - 1)
                                + QChar(char16_t(start.back().unicode() + code - first)));
                }
            }
        } else if (body.startsWith(QStringLiteral("char"))) {
            for (auto it = pair.globalMatch(body); it.hasNext();) {
                const auto m = it.next();
                map.insert(m.captured(1).toUInt(nullptr, 16), text(m.captured(2)));
            }
        }
    }
    return map;
}

} // namespace pdf

// The shown text of each page, in the order the pages were written, blocks of
// text separated by blanks.
inline QStringList pdfPageTexts(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QHash<int, pdf::Object> objects = pdf::objects(f.readAll());

    // Font resource names ("/F7") -> ToUnicode table of that font.
    QHash<QString, QHash<uint, QString>> fonts;
    static const QRegularExpression fontRef(QStringLiteral("/(\\w+)\\s+(\\d+) 0 R"));
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+) 0 R"));
    for (const pdf::Object& object : objects) {
        const QString dictionary = QString::fromLatin1(object.dictionary);
        const qsizetype at = dictionary.indexOf(QStringLiteral("/Font"));
        if (at < 0 || dictionary.contains(QStringLiteral("/Type /Font")))
            continue;
        const QString fontDictionary = dictionary.mid(at, dictionary.indexOf(u'>', at) - at);
        for (auto it = fontRef.globalMatch(fontDictionary); it.hasNext();) {
            const auto m = it.next();
            const QString font = QString::fromLatin1(objects.value(m.captured(2).toInt()).dictionary);
            const auto cmap = toUnicode.match(font);
            if (cmap.hasMatch())
                fonts.insert(m.captured(1), pdf::toUnicode(objects.value(cmap.captured(1).toInt()).stream));
        }
    }

    // Content streams: "/F7 300 Tf" chooses the font, "<0001> Tj" and "[<0001> 5 <0002>] TJ" show glyphs.
    static const QRegularExpression token(
        QStringLiteral("/(\\w+)\\s+[\\d.]+\\s+Tf|<([0-9A-Fa-f]*)>|\\b(ET)\\b"));
    QList<int> numbers = objects.keys();
    std::sort(numbers.begin(), numbers.end());
    QStringList pages;
    for (int number : numbers) {
        const pdf::Object& object = objects[number];
        if (object.stream.isEmpty() || !object.stream.contains("BT"))
            continue;
        const QString content = QString::fromLatin1(object.stream);
        const QHash<uint, QString>* font = nullptr;
        QString out;
        for (auto it = token.globalMatch(content); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                const auto found = fonts.constFind(m.captured(1));
                font = found == fonts.constEnd() ? nullptr : &found.value();
            } else if (!m.captured(3).isEmpty()) {
                out += u' ';
            } else if (font) {
                const QString glyphs = m.captured(2);
                for (qsizetype i = 0; i + 4 <= glyphs.size(); i += 4)
                    out += font->value(glyphs.mid(i, 4).toUInt(nullptr, 16));
            }
        }
        pages << out;
    }
    return pages;
}

// The shown text of every page, blocks of text separated by blanks.
inline QString pdfText(const QString& path)
{
    return pdfPageTexts(path).join(QString());
}

// The text with every blank, tab and line break taken out: how tests compare,
// since the writer places words by position rather than by blanks.
inline QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    return text;
}

} // namespace testing
