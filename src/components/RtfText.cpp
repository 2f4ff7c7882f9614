/*
 * Converts rich text (RTF) to a small HTML subset for a rich-text box, or escapes plain text.
 * Converter reads the RTF once, character by character, and keeps a stack with one GroupState per
 * open brace group. Control words change the state on top of the stack. put() writes the escaped
 * text, after setStyle() has closed and reopened the b/i/u tags so they match that state.
 * toPlainText() sends that HTML through QTextDocument to get text without markup.
 */
#include "components/RtfText.h"

#include <QTextDocument>
#include <vector>

namespace components::rtf {
namespace {

// The formatting in force inside one brace group. It is copied on '{', so a group inherits its
// parent's formatting, and the changes it makes disappear when '}' pops it.
struct GroupState
{
    bool skip = false; // a destination whose text is not shown
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int unicodeSkip = 1; // \ucN: characters after \uN to pass over
};

// Matched exactly against the control word without its number, so "\fonttbl" and "\fonttbl1" are
// both skipped, but "\fonttblx" is not.
bool isSkippedDestination(const QString& word)
{
    static const QStringList skipped { QStringLiteral("fonttbl"), QStringLiteral("colortbl"),
        QStringLiteral("stylesheet"), QStringLiteral("info"), QStringLiteral("pict"),
        QStringLiteral("header"), QStringLiteral("footer"), QStringLiteral("object"),
        QStringLiteral("generator"), QStringLiteral("listtable"), QStringLiteral("listoverridetable") };
    return skipped.contains(word);
}

class Converter
{
public:
    explicit Converter(const QString& text)
        : m_text(text)
    {
    }

    QString run()
    {
        // The root state is never popped (see the size check on '}'), so a surplus '}' is ignored
        // instead of emptying the stack.
        std::vector<GroupState> stack { GroupState {} };
        int pendingSkip = 0;
        for (int i = 0; i < m_text.size(); ++i) {
            const QChar c = m_text.at(i);
            // A reference into the vector. The '{' branch invalidates it with push_back, which is
            // why that branch continues at once without using it again.
            GroupState& state = stack.back();
            if (c == QLatin1Char('{')) {
                stack.push_back(state);
                continue;
            }
            if (c == QLatin1Char('}')) {
                if (stack.size() > 1) {
                    stack.pop_back();
                    // Tags for the parent's style are written straight away, even when no text
                    // follows the '}'.
                    setStyle(stack.back());
                }
                continue;
            }
            // Raw line breaks in RTF source are not text; only \par and \line produce breaks.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                continue;
            if (c != QLatin1Char('\\')) {
                if (pendingSkip > 0) {
                    --pendingSkip;
                    continue;
                }
                if (!state.skip)
                    put(QString(c), state);
                continue;
            }
            // A control word or symbol.
            if (++i >= m_text.size())
                break;
            const QChar next = m_text.at(i);
            if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
                if (!state.skip)
                    put(QString(next), state);
                continue;
            }
            // "\*" marks an optional destination, so the rest of the current group is hidden.
            if (next == QLatin1Char('*')) {
                state.skip = true;
                continue;
            }
            if (next == QLatin1Char('\'')) {
                // Exactly two characters after \' are read as hex. If they do not parse, toInt
                // gives 0 and QChar(0) is output. Example: "\'e9" gives 233, which is 'é'.
                const int code = m_text.mid(i + 1, 2).toInt(nullptr, 16);
                // This steps over the two hex digits; the loop's ++i then moves past the last one.
                i += 2;
                if (pendingSkip > 0)
                    --pendingSkip;
                else if (!state.skip)
                    put(QString(QChar(code)), state);
                continue;
            }
            if (next == QLatin1Char('~')) {
                if (!state.skip)
                    put(QStringLiteral(" "), state);
                continue;
            }
            // Any other control symbol, such as "\-" or "\_", produces no output.
            if (!next.isLetter())
                continue;
            int end = i;
            while (end < m_text.size() && m_text.at(end).isLetter())
                ++end;
            const QString word = m_text.mid(i, end - i);
            int numberEnd = end;
            if (numberEnd < m_text.size() && m_text.at(numberEnd) == QLatin1Char('-'))
                ++numberEnd;
            while (numberEnd < m_text.size() && m_text.at(numberEnd).isDigit())
                ++numberEnd;
            const QString digits = m_text.mid(end, numberEnd - end);
            // A lone "-" is not a number. Example: "\b0" gives word "b" with hasNumber true and
            // number 0, which turns bold off.
            const bool hasNumber = !digits.isEmpty() && digits != QLatin1String("-");
            const int number = digits.toInt();
            i = numberEnd;
            // A blank after the control word delimits it; anything else is text.
            if (i >= m_text.size() || m_text.at(i) != QLatin1Char(' '))
                --i;
            control(word, hasNumber, number, state, pendingSkip);
        }
        return m_html;
    }

private:
    void control(const QString& word, bool hasNumber, int number, GroupState& state, int& pendingSkip)
    {
        // Destination words mark the group skipped even inside an already skipped group. All other
        // words do nothing while skip is set.
        if (isSkippedDestination(word)) {
            state.skip = true;
            return;
        }
        if (state.skip)
            return;
        // A word with no number, or with a nonzero one, turns the style on: "\b" and "\b1" turn
        // bold on, "\b0" turns it off.
        const bool on = !hasNumber || number != 0;
        if (word == QLatin1String("par") || word == QLatin1String("line"))
            put(QStringLiteral("\n"), state);
        else if (word == QLatin1String("tab"))
            put(QStringLiteral("\t"), state);
        else if (word == QLatin1String("b"))
            state.bold = on;
        else if (word == QLatin1String("i"))
            state.italic = on;
        else if (word == QLatin1String("ul"))
            state.underline = on;
        else if (word == QLatin1String("ulnone"))
            state.underline = false;
        else if (word == QLatin1String("plain"))
            state.bold = state.italic = state.underline = false;
        else if (word == QLatin1String("uc"))
            state.unicodeSkip = number;
        else if (word == QLatin1String("u")) {
            put(QString(QChar(ushort(number < 0 ? number + 65536 : number))), state);
            pendingSkip = state.unicodeSkip;
        }
    }

    void put(const QString& text, const GroupState& state)
    {
        // The style is set before the text is appended, so the tags enclose it. "\n" and "\t"
        // reach put() only from \par, \line and \tab, because run() drops raw line breaks.
        setStyle(state);
        if (text == QLatin1String("\n"))
            m_html += QStringLiteral("<br>");
        else if (text == QLatin1String("\t"))
            m_html += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
        else
            m_html += text.toHtmlEscaped();
    }

    // Closes and opens the style tags so that the text that follows carries
    // the group's style.
    void setStyle(const GroupState& state)
    {
        // An unchanged style writes nothing, so runs of text with the same style share one set of
        // tags.
        if (state.bold == m_bold && state.italic == m_italic && state.underline == m_underline)
            return;
        // Tags are closed in the reverse of their opening order (b, i, u), which keeps them
        // properly nested.
        if (m_underline)
            m_html += QStringLiteral("</u>");
        if (m_italic)
            m_html += QStringLiteral("</i>");
        if (m_bold)
            m_html += QStringLiteral("</b>");
        m_bold = state.bold;
        m_italic = state.italic;
        m_underline = state.underline;
        if (m_bold)
            m_html += QStringLiteral("<b>");
        if (m_italic)
            m_html += QStringLiteral("<i>");
        if (m_underline)
            m_html += QStringLiteral("<u>");
    }

    // A reference, so the Converter must not outlive the string it was given. toHtml() uses it
    // only as a temporary within one call.
    const QString& m_text;
    QString m_html;
    // These three flags record which tags are currently open in m_html.
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
};

} // namespace

bool isRtf(const QString& text)
{
    // Leading blanks are trimmed and the check is case-sensitive.
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

QString toHtml(const QString& text)
{
    if (isRtf(text))
        return Converter(text).run();
    // Escaping comes first so the inserted "<br>" is not escaped. "\r\n" is replaced before "\n"
    // so a CRLF becomes one break.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html;
}

QString toPlainText(const QString& text)
{
    if (!isRtf(text))
        return text;
    // QTextDocument turns the <br> tags into line breaks and decodes the entities.
    QTextDocument document;
    document.setHtml(toHtml(text));
    return document.toPlainText();
}

} // namespace components::rtf
