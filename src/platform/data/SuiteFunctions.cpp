/*
 * Implements the SQLite side of the suite's SQL Server dialect. A small UTF-8 decoder and a case
 * fold feed both compareSuiteText, which the SUITE collation calls, and likeMatch, which the
 * replacement like() functions call. Each scalar function that takes arguments returns SQL NULL
 * for a NULL one. Results go to SQLite with SQLITE_TRANSIENT, so SQLite copies the bytes before
 * the temporary QByteArray is destroyed. registerSqlFunctions installs everything on one
 * connection, and has to run before any statement that uses the collation or these functions is
 * prepared on it.
 */
#include "platform/data/SuiteFunctions.h"

#include "platform/data/DateText.h"
#include "platform/data/SuiteClock.h"

#include <QChar>
#include <sqlite3.h>

namespace suite {

namespace {

using uchar8 = unsigned char;

// One code point of a UTF-8 text at i (advanced past it). Malformed bytes count as themselves.
char32_t decode(const uchar8* s, int n, int& i)
{
    // The lead byte's high bits tell how many continuation bytes follow. A stray continuation
    // byte, or a lead byte of 0xF8 and up, falls to the final else and comes back as its own value
    // after consuming one byte.
    const unsigned lead = s[i++];
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return lead;
    }
    // A missing or non-continuation byte yields U+FFFD and leaves i on that byte, so the next call
    // starts decoding there.
    for (int k = 0; k < extra; ++k) {
        if (i >= n || (s[i] & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (s[i++] & 0x3F);
    }
    return cp;
}

char32_t fold(char32_t c)
{
    // ASCII takes a fast path that skips QChar, because nearly all compared text is ASCII.
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// Adapts compareSuiteText to SQLite's collation callback. The user-data pointer is unused, since
// registration passes nullptr.
int collate(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return compareSuiteText(static_cast<const char*>(a), lengthA, static_cast<const char*>(b), lengthB);
}

// Matches the pattern from byte pi against the value from byte vi, and recurses only after a '%'.
// For example, pattern 'a%c' against 'AbC': 'a' folds equal to 'A' and the '%' run ends before
// 'c'. The loop then tries the rest 'c' at 'b', which fails, and at 'C', which matches with the
// value used up, so the result is true.
bool likeMatch(const uchar8* p, int pn, int pi, const uchar8* v, int vn, int vi, char32_t escape)
{
    while (pi < pn) {
        char32_t c = decode(p, pn, pi);
        // An escaped character, even '%' or '_', falls through to the literal comparison below. An
        // escape as the last pattern character matches nothing.
        if (escape != 0 && c == escape) {
            if (pi >= pn)
                return false;
            c = decode(p, pn, pi);
        } else if (c == '%') {
            // A run of wildcards: '_' each need one character, '%' any number.
            while (pi < pn) {
                // Peeks with a copy of the index, so a character that ends the wildcard run is
                // left for the recursive match.
                int at = pi;
                const char32_t w = decode(p, pn, at);
                if (w == '%') {
                    pi = at;
                } else if (w == '_' && w != escape) {
                    if (vi >= vn)
                        return false;
                    decode(v, vn, vi);
                    pi = at;
                } else {
                    break;
                }
            }
            // A pattern that ends in the wildcard run takes whatever is left of the value.
            if (pi >= pn)
                return true;
            // Tries the rest of the pattern at each position of the value, one code point further
            // each time, and at its end too, so the '%' can also match nothing.
            for (;;) {
                if (likeMatch(p, pn, pi, v, vn, vi, escape))
                    return true;
                if (vi >= vn)
                    return false;
                decode(v, vn, vi);
            }
        } else if (c == '_') {
            if (vi >= vn)
                return false;
            decode(v, vn, vi);
            continue;
        }
        if (vi >= vn || fold(decode(v, vn, vi)) != fold(c))
            return false;
    }
    // After the pattern is used up, only blank bytes may remain in the value. This is why trailing
    // blanks count on the pattern side alone.
    while (vi < vn) {
        if (v[vi++] != ' ')
            return false;
    }
    return true;
}

// SQLite evaluates X LIKE Y [ESCAPE Z] as like(Y, X[, Z]), so argv[0] is the pattern and argv[1]
// is the value.
void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL
        || (argc == 3 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
        sqlite3_result_null(context);
        return;
    }
    char32_t escape = 0;
    if (argc == 3) {
        // The text is fetched before its byte count, so the count is the length of the UTF-8 form
        // just returned.
        const auto* e = sqlite3_value_text(argv[2]);
        const int en = sqlite3_value_bytes(argv[2]);
        int at = 0;
        if (en > 0)
            escape = decode(e, en, at);
        // The escape must be exactly one code point: decoding one has to consume all of its bytes.
        // An empty text or 'ab' therefore raises the error.
        if (en == 0 || at != en) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    const auto* pattern = sqlite3_value_text(argv[0]);
    const int pn = sqlite3_value_bytes(argv[0]);
    const auto* value = sqlite3_value_text(argv[1]);
    const int vn = sqlite3_value_bytes(argv[1]);
    sqlite3_result_int(context, likeMatch(pattern, pn, 0, value, vn, 0, escape) ? 1 : 0);
}

void getdateFunction(sqlite3_context* context, int, sqlite3_value**)
{
    const QByteArray text = data::isoDateTextUtf8(clock().now());
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void hostNameFunction(sqlite3_context* context, int, sqlite3_value**)
{
    const QByteArray text = workstationName().toUtf8();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void likePrefixFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // '%' and '_' are single bytes that never occur inside a multi-byte UTF-8 sequence, so a plain
    // byte scan finds them. For example, 'Sm_th%' gives 'Sm', and '%x' gives the empty text.
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int length = sqlite3_value_bytes(argv[0]);
    int head = 0;
    while (head < length && pattern[head] != '%' && pattern[head] != '_')
        ++head;
    sqlite3_result_text(context, pattern, head, SQLITE_TRANSIENT);
}

void todateFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int length = sqlite3_value_bytes(argv[0]);
    int start = 0;
    // Text made only of blanks and tabs counts as empty and yields NULL rather than an error.
    while (start < length && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    if (start == length) {
        sqlite3_result_null(context);
        return;
    }
    const QDateTime when = data::parseDateText(text, length);
    if (!when.isValid()) {
        // The error quotes the rejected text, so a failing statement shows which value was not a
        // date.
        const QByteArray message = "todate(): '" + QByteArray(text, length) + "' is not a date";
        sqlite3_result_error(context, message.constData(), int(message.size()));
        return;
    }
    const QByteArray iso = data::isoDateTextUtf8(when);
    sqlite3_result_text(context, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
}

} // namespace

// Trailing blanks are dropped from both sides first. So 'RR ' against 'rr' trims to 'RR' and 'rr',
// which fold equal, and the result is 0.
int compareSuiteText(const char* a, int lengthA, const char* b, int lengthB)
{
    const auto* s = reinterpret_cast<const uchar8*>(a);
    const auto* t = reinterpret_cast<const uchar8*>(b);
    while (lengthA > 0 && s[lengthA - 1] == ' ')
        --lengthA;
    while (lengthB > 0 && t[lengthB - 1] == ' ')
        --lengthB;
    int i = 0, j = 0;
    while (i < lengthA && j < lengthB) {
        const unsigned x = s[i], y = t[j];
        if ((x | y) < 0x80) {
            // ASCII (nearly every code and name): equal bytes, or equal after folding A-Z.
            if (x != y) {
                // The unsigned subtraction wraps for bytes below 'A', so one comparison checks
                // both ends of the A-Z range.
                const unsigned fx = x - 'A' < 26u ? x + 32 : x;
                const unsigned fy = y - 'A' < 26u ? y + 32 : y;
                if (fx != fy)
                    return fx < fy ? -1 : 1;
            }
            ++i;
            ++j;
            continue;
        }
        // When either byte is non-ASCII, both sides decode a whole code point each, and the two
        // are ordered by folded code point number.
        const char32_t cx = fold(decode(s, lengthA, i));
        const char32_t cy = fold(decode(t, lengthB, j));
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    // A text that is a prefix of the other after trimming sorts first: 'ab' against 'abc' gives
    // -1.
    if (i < lengthA)
        return 1;
    return j < lengthB ? -1 : 0;
}

bool registerSqlFunctions(sqlite3* db)
{
    // SQLITE_DETERMINISTIC lets SQLite reuse a result for equal arguments. SQLITE_INNOCUOUS allows
    // these functions in schema objects even when trusted_schema is off.
    const int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // getdate and host_name omit SQLITE_DETERMINISTIC because their result can differ between
    // calls with no arguments.
    const int clockBound = SQLITE_UTF8 | SQLITE_INNOCUOUS;
    // Registration stops at the first failure, and the earlier registrations stay on the
    // connection. The two- and three-argument like() replace SQLite's built-in LIKE, without and
    // with ESCAPE.
    return sqlite3_create_collation(db, "SUITE", SQLITE_UTF8, nullptr, collate) == SQLITE_OK
        && sqlite3_create_function(db, "like", 2, pure, nullptr, likeFunction, nullptr, nullptr) == SQLITE_OK
        && sqlite3_create_function(db, "like", 3, pure, nullptr, likeFunction, nullptr, nullptr) == SQLITE_OK
        && sqlite3_create_function(db, "like_prefix", 1, pure, nullptr, likePrefixFunction, nullptr, nullptr)
        == SQLITE_OK
        && sqlite3_create_function(db, "todate", 1, pure, nullptr, todateFunction, nullptr, nullptr)
        == SQLITE_OK
        && sqlite3_create_function(db, "getdate", 0, clockBound, nullptr, getdateFunction, nullptr, nullptr)
        == SQLITE_OK
        && sqlite3_create_function(
               db, "host_name", 0, clockBound, nullptr, hostNameFunction, nullptr, nullptr)
        == SQLITE_OK;
}

} // namespace suite
