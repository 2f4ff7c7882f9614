/*
 * Turns report text templates into a list of literal pieces and placeholders, and joins them again
 * through a caller's resolver. parse scans the text once and hands each braced span to
 * parsePlaceholder, which reads its kind, name and format; expand then asks the resolver for every
 * placeholder in order.
 */
#include "platform/reports/ReportTemplate.h"

#include "platform/reports/ReportError.h"

namespace reports {

namespace {

// The first bar splits name from format, and the format is kept untrimmed. For example,
// "?DateFrom|MMMM d, yyyy" gives kind Parameter, name "DateFrom" and format "MMMM d, yyyy". With
// no '?' or '@' the kind stays Field.
Placeholder parsePlaceholder(const QString& inner, const QString& text)
{
    Placeholder p;
    QString body = inner;
    const qsizetype bar = body.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        p.format = body.mid(bar + 1);
        body = body.left(bar);
    }
    body = body.trimmed();
    if (body.startsWith(QLatin1Char('?'))) {
        p.kind = Placeholder::Parameter;
        body.remove(0, 1);
    } else if (body.startsWith(QLatin1Char('@'))) {
        p.kind = Placeholder::ReportText;
        body.remove(0, 1);
    }
    // Trimmed again so "? Name" still names "Name"; a blank name throws, quoting the whole
    // template.
    p.name = body.trimmed();
    if (p.name.isEmpty())
        throw Error(QStringLiteral("Empty placeholder in \"%1\"").arg(text));
    return p;
}

} // namespace

// A placeholder ends at the first '}' after its '{'. A '}' outside any placeholder stays literal
// text. Runs of literal characters gather into one piece, flushed before each placeholder and at
// the end, so no piece is an empty literal.
TextTemplate TextTemplate::parse(const QString& text)
{
    TextTemplate t;
    QString literal;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('{')) {
            literal += c;
            ++i;
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
        if (close < 0)
            throw Error(QStringLiteral("Unclosed placeholder in \"%1\"").arg(text));
        if (!literal.isEmpty()) {
            t.pieces.append({ literal, false, {} });
            literal.clear();
        }
        t.pieces.append({ QString(), true, parsePlaceholder(text.mid(i + 1, close - i - 1), text) });
        i = close + 1;
    }
    if (!literal.isEmpty())
        t.pieces.append({ literal, false, {} });
    return t;
}

QString TextTemplate::expand(const std::function<QString(const Placeholder&)>& resolve) const
{
    QString out;
    for (const Piece& piece : pieces)
        out += piece.isPlaceholder ? resolve(piece.placeholder) : piece.literal;
    return out;
}

} // namespace reports
