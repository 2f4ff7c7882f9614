/*
 * Splits the SQL into tokens that cover every character, then a Rewriter walks them once, copying
 * each token's text to an output buffer and changing only significant tokens. A stack of Level
 * records, one for the statement plus one per open parenthesis, remembers where the last SELECT
 * began and where the last significant output ended. A pending LIMIT is inserted there when its
 * level closes, a set operator follows, a semicolon ends the statement, or the input ends. When
 * nothing changed, the input string itself is returned.
 */
#include "platform/data/SqliteDialect.h"

#include "platform/data/Error.h"

#include <algorithm>
#include <vector>

namespace data {

namespace {

// Space and Comment are the only kinds the rewriter copies without inspecting them (see
// isSignificant).
enum class Kind
{
    Space,
    Comment,
    String,
    QuotedName,
    Word,
    Parameter,
    Number,
    Punct
};

struct Token
{
    Kind kind;
    qsizetype start;
    qsizetype length;
};

// Any non-ASCII character that is not a blank counts as a word start, so identifiers in other
// scripts stay single Word tokens.
bool isWordStart(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'
        || (c >= 0x80 && !QChar::isSpace(c));
}

bool isWordChar(char16_t c)
{
    return isWordStart(c) || (c >= u'0' && c <= u'9') || c == u'$';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Tokens are contiguous and cover the whole input, so joining their texts reproduces it exactly.
// An unterminated comment, string or quoted name runs to the end of the input instead of failing.
std::vector<Token> tokenize(QStringView s)
{
    std::vector<Token> tokens;
    const qsizetype n = s.size();
    const char16_t* d = s.utf16();
    qsizetype i = 0;
    // Each branch finds the token's end in j, which starts one past the first character, so every
    // token is at least one character long and the loop always advances.
    auto push = [&](Kind kind, qsizetype end) {
        tokens.push_back({ kind, i, end - i });
        i = end;
    };
    while (i < n) {
        const char16_t c = d[i];
        const char16_t next = i + 1 < n ? d[i + 1] : u'\0';
        qsizetype j = i + 1;
        if (QChar::isSpace(c)) {
            while (j < n && QChar::isSpace(d[j]))
                ++j;
            push(Kind::Space, j);
        } else if (c == u'-' && next == u'-') {
            while (j < n && d[j] != u'\n')
                ++j;
            push(Kind::Comment, j);
        } else if (c == u'/' && next == u'*') {
            j = i + 2;
            while (j < n && !(d[j] == u'*' && j + 1 < n && d[j + 1] == u'/'))
                ++j;
            push(Kind::Comment, j < n ? j + 2 : n);
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const char16_t close = c == u'[' ? u']' : c;
            while (j < n) {
                if (d[j] == close) {
                    // A doubled closing quote ('' or "") is an escaped quote inside the literal.
                    // For [name] a ]] is not treated that way, so the first ] ends it.
                    if (close != u']' && j + 1 < n && d[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            push(c == u'\'' ? Kind::String : Kind::QuotedName, j);
        } else if (isWordStart(c)) {
            while (j < n && isWordChar(d[j]))
                ++j;
            push(Kind::Word, j);
        } else if (isDigit(c)) {
            // Letters and dots stay in the number, and a sign stays only right after e or E, so
            // 1e-5 is one token while 1-5 is three.
            while (j < n
                && (isWordChar(d[j]) || d[j] == u'.'
                    || ((d[j] == u'+' || d[j] == u'-') && (d[j - 1] == u'e' || d[j - 1] == u'E'))))
                ++j;
            push(Kind::Number, j);
        } else if (c == u'?') {
            // A ? followed by optional digits (?, ?3) is a positional parameter.
            while (j < n && isDigit(d[j]))
                ++j;
            push(Kind::Parameter, j);
        } else if ((c == u':' || c == u'@' || c == u'$') && isWordStart(next)) {
            while (j < n && isWordChar(d[j]))
                ++j;
            push(Kind::Parameter, j);
        } else {
            push(Kind::Punct, j);
        }
    }
    return tokens;
}

class Rewriter
{
public:
    explicit Rewriter(const QString& sql)
        : m_sql(sql)
        , m_tokens(tokenize(sql))
    {
        m_out.reserve(sql.size() + 32);
        // The bottom level stands for the statement itself and is never popped, because the ')'
        // branch requires more than one level.
        m_levels.push_back({});
    }

    QString run()
    {
        const qsizetype count = qsizetype(m_tokens.size());
        // step returns the index of the last token it consumed, so after a multi-token rewrite
        // such as DB..obj or TOP n, the ++i continues past those tokens.
        for (qsizetype i = 0; i < count; ++i)
            i = step(i);
        flushAll();
        return m_changed ? m_out : m_sql;
    }

private:
    struct Level
    {
        QString limit; // pending LIMIT of a TOP select at this level
        qsizetype selectPos = -1; // output position of the last SELECT at this level
        qsizetype limitSelectPos = -1; // output position of the TOP select
        // Output position just after the last significant token at this level. A LIMIT inserted
        // here lands before trailing blanks and comments.
        qsizetype lastSignificantEnd = 0;
        bool collate = false; // these parentheses are isnull's: add COLLATE SUITE after them
    };

    QStringView text(qsizetype index) const
    {
        const Token& t = m_tokens[size_t(index)];
        return QStringView(m_sql).mid(t.start, t.length);
    }

    bool isSignificant(qsizetype index) const
    {
        const Kind k = m_tokens[size_t(index)].kind;
        return k != Kind::Space && k != Kind::Comment;
    }

    // Returns -1 when no significant token follows. isPunct, isWord and isName accept -1 and
    // return false, so lookups can be chained without bounds checks.
    qsizetype nextSignificant(qsizetype index) const
    {
        for (qsizetype j = index + 1; j < qsizetype(m_tokens.size()); ++j) {
            if (isSignificant(j))
                return j;
        }
        return -1;
    }

    // Punct tokens are always one character, so checking the first character checks the whole
    // token.
    bool isPunct(qsizetype index, char16_t c) const
    {
        return index >= 0 && m_tokens[size_t(index)].kind == Kind::Punct && text(index).front() == c;
    }

    bool isWord(qsizetype index, QLatin1String word) const
    {
        return index >= 0 && m_tokens[size_t(index)].kind == Kind::Word
            && text(index).compare(word, Qt::CaseInsensitive) == 0;
    }

    bool isName(qsizetype index) const
    {
        if (index < 0)
            return false;
        const Kind k = m_tokens[size_t(index)].kind;
        return k == Kind::Word || k == Kind::QuotedName;
    }

    void put(qsizetype index) { m_out.append(text(index)); }

    // Called after each significant token is emitted. It records where a LIMIT would go and ends
    // the statement-start state, which word() may set again after BEGIN.
    void significant()
    {
        m_levels.back().lastSignificantEnd = m_out.size();
        m_atStatementStart = false;
    }

    qsizetype step(qsizetype i)
    {
        const Token& t = m_tokens[size_t(i)];
        // Blanks and comments leave m_previousSignificant unchanged, so the dot check below looks
        // past them.
        if (!isSignificant(i)) {
            put(i);
            return i;
        }
        const qsizetype previous = m_previousSignificant;
        m_previousSignificant = i;
        // A name preceded by a dot is already the tail of a path, so it must not begin a new
        // DB..obj match, and a word there is not taken as the isnull function.
        const bool afterDot = isPunct(previous, u'.');

        if (isName(i) && !afterDot) {
            const qsizetype last = qualifiedNameEnd(i);
            // Every token between the first name and the object is dropped, including blanks and
            // comments, so "DB.. obj" comes out as DB.obj.
            if (last >= 0) {
                m_out.append(text(i));
                m_out.append(u'.');
                m_out.append(text(last));
                m_changed = true;
                m_previousSignificant = last;
                significant();
                return last;
            }
        }
        if (t.kind == Kind::Word)
            return word(i, afterDot);
        if (t.kind == Kind::Punct) {
            const char16_t c = text(i).front().unicode();
            if (c == u'(') {
                put(i);
                significant();
                m_levels.push_back({});
                // The flag set by a preceding isnull moves onto this level and is cleared, so only
                // this parenthesis gets COLLATE SUITE.
                m_levels.back().collate = m_collateNextParenthesis;
                m_levels.back().lastSignificantEnd = m_out.size();
                m_collateNextParenthesis = false;
                return i;
            }
            // A ')' with no open level is copied as plain punctuation. Flushing before the pop
            // puts a pending LIMIT inside the parentheses: "(SELECT TOP 1 a FROM t)" becomes
            // "(SELECT a FROM t LIMIT 1)".
            if (c == u')' && m_levels.size() > 1) {
                flush(m_levels.back());
                const bool collate = m_levels.back().collate;
                m_levels.pop_back();
                put(i);
                if (collate)
                    m_out.append(QLatin1String(" COLLATE SUITE"));
                significant();
                return i;
            }
            // A semicolon writes every pending LIMIT, resets the stack to a fresh bottom level,
            // and lets the next word count as a statement start for DELETE.
            if (c == u';') {
                flushAll();
                m_levels.resize(1);
                m_levels.back() = {};
                put(i);
                m_levels.back().lastSignificantEnd = m_out.size();
                m_atStatementStart = true;
                return i;
            }
        }
        put(i);
        significant();
        return i;
    }

    // DB..obj, DB.. obj, DB.dbo.obj: the index of obj, or -1.
    qsizetype qualifiedNameEnd(qsizetype i) const
    {
        const qsizetype dot1 = nextSignificant(i);
        if (!isPunct(dot1, u'.'))
            return -1;
        const qsizetype second = nextSignificant(dot1);
        if (isPunct(second, u'.')) {
            const qsizetype object = nextSignificant(second);
            return isName(object) ? object : -1;
        }
        if (isWord(second, QLatin1String("dbo"))) {
            const qsizetype dot2 = nextSignificant(second);
            if (!isPunct(dot2, u'.'))
                return -1;
            const qsizetype object = nextSignificant(dot2);
            return isName(object) ? object : -1;
        }
        return -1;
    }

    qsizetype word(qsizetype i, bool afterDot)
    {
        const qsizetype next = nextSignificant(i);
        // Only a call is rewritten. The '(' that follows is handled by step, which opens the
        // marked level.
        if (!afterDot && isWord(i, QLatin1String("isnull")) && isPunct(next, u'(')) {
            m_out.append(QLatin1String("ifnull"));
            m_changed = true;
            m_collateNextParenthesis = true;
            significant();
            return i;
        }
        if (isWord(i, QLatin1String("select")))
            return select(i);
        if (isWord(i, QLatin1String("union")) || isWord(i, QLatin1String("except"))
            || isWord(i, QLatin1String("intersect"))) {
            Level& level = m_levels.back();
            // The closing text is inserted first, because limitSelectPos lies before
            // lastSignificantEnd and stays valid. "SELECT TOP 2 a FROM t UNION ..." becomes
            // "SELECT * FROM (SELECT a FROM t LIMIT 2) UNION ...".
            if (!level.limit.isEmpty()) {
                // The limit belongs to the TOP select alone: make it a subquery.
                m_out.insert(level.lastSignificantEnd, QLatin1String(" LIMIT ") + level.limit + u')');
                m_out.insert(level.limitSelectPos, QLatin1String("SELECT * FROM ("));
                level.limit.clear();
            }
        }
        // "DELETE t WHERE x" becomes "DELETE FROM t WHERE x", but only when DELETE is the
        // statement's first significant word or follows BEGIN.
        if (m_atStatementStart && isWord(i, QLatin1String("delete")) && isName(next)
            && !isWord(next, QLatin1String("from"))) {
            put(i);
            m_out.append(QLatin1String(" FROM"));
            m_changed = true;
            significant();
            return i;
        }
        const bool begin = isWord(i, QLatin1String("begin"));
        put(i);
        significant();
        m_atStatementStart = begin; // a trigger body starts statements after BEGIN
        return i;
    }

    qsizetype select(qsizetype i)
    {
        Level& level = m_levels.back();
        // The position is taken before SELECT is written, so a wrap inserts its text right before
        // it.
        level.selectPos = m_out.size();
        put(i);
        significant();
        qsizetype top = nextSignificant(i);
        if (isWord(top, QLatin1String("distinct")) || isWord(top, QLatin1String("all")))
            top = nextSignificant(top);
        if (!isWord(top, QLatin1String("top")))
            return i;

        qsizetype countToken = nextSignificant(top);
        qsizetype last = countToken;
        // For TOP (n), countToken moves inside the parentheses and last must be the ')'; any other
        // shape sets last to -1, which ends in the error below. For TOP 5, countToken and last are
        // both the 5.
        if (isPunct(countToken, u'(')) {
            countToken = nextSignificant(countToken);
            last = nextSignificant(countToken);
            if (!isPunct(last, u')'))
                last = -1;
        }
        const qsizetype after = last >= 0 ? nextSignificant(last) : -1;
        // The count must be a Number made only of digits, so 1.5 or 1e3 is refused, as is a
        // following PERCENT or WITH.
        if (last < 0 || m_tokens[size_t(countToken)].kind != Kind::Number
            || !std::all_of(
                text(countToken).begin(), text(countToken).end(), [](QChar c) { return c.isDigit(); })
            || isWord(after, QLatin1String("percent")) || isWord(after, QLatin1String("with"))) {
            throw Error(
                QStringLiteral("TOP needs a whole number here (no parameter, PERCENT or WITH TIES): %1")
                    .arg(m_sql));
        }
        // Copy what lies between SELECT and TOP (blanks, DISTINCT), drop "TOP n" and the blanks after it.
        for (qsizetype j = i + 1; j < top; ++j)
            put(j);
        // When a blank precedes TOP, the one blank token after the count is skipped too, so
        // "SELECT TOP 3 a" becomes "SELECT a" with a single space.
        if (top > i + 1 && !isSignificant(top - 1) && last + 1 < qsizetype(m_tokens.size())
            && !isSignificant(last + 1)) {
            ++last;
        }
        level.limit = text(countToken).toString();
        level.limitSelectPos = level.selectPos;
        // Setting this here still gives a LIMIT position when no significant token follows TOP n
        // at this level.
        level.lastSignificantEnd = m_out.size();
        m_previousSignificant = last;
        m_changed = true;
        return last;
    }

    void flush(Level& level)
    {
        if (level.limit.isEmpty())
            return;
        // "SELECT a FROM t -- note" gets " LIMIT n" right after t, before the comment.
        m_out.insert(level.lastSignificantEnd, QLatin1String(" LIMIT ") + level.limit);
        level.limit.clear();
    }

    void flushAll()
    {
        // The innermost level goes first: its insertion point lies at or after each outer level's,
        // so the outer positions stay valid.
        for (auto it = m_levels.rbegin(); it != m_levels.rend(); ++it)
            flush(*it);
    }

    // Only a reference is held, so the Rewriter must not outlive the string it was given;
    // rewriteForSqlite uses both within one expression.
    const QString& m_sql;
    std::vector<Token> m_tokens;
    QString m_out;
    std::vector<Level> m_levels;
    qsizetype m_previousSignificant = -1;
    bool m_atStatementStart = true;
    bool m_collateNextParenthesis = false;
    bool m_changed = false;
};

} // namespace

QString rewriteForSqlite(const QString& sql)
{
    return Rewriter(sql).run();
}

} // namespace data
