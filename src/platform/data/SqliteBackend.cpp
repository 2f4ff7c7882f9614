/*
 * Implements the suite's data backend on one SQLite connection, with the named suite databases
 * attached to it and every statement prepared once and kept. A plain query or execute takes the
 * path statement() (cache lookup, or rewrite and prepare), bind(), then fetch() or run(), with
 * ResetOnExit returning the statement to its start however the run ends. A procedure call takes
 * procedure() (cache lookup, or compile), then runGuarded(), which either hands off to a C++
 * handler or runs the compiled statements through runProcedure() and runStep(). The caches, the
 * last-found shortcuts, the prepared transaction statements and the busy timer are shared state on
 * the backend, which is used by one thread at a time.
 */
#include "platform/data/SqliteBackend.h"

#include "platform/data/DateText.h"
#include "platform/data/Procedures.h"
#include "platform/data/SqliteDialect.h"
#include "platform/data/SuiteFunctions.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <algorithm>
#include <chrono>
#include <limits>
#include <sqlite3.h>
#include <thread>

namespace data {

namespace {

// Once the statement cache holds this many texts, statement() empties it completely before
// preparing the next text.
constexpr size_t kStatementCacheLimit = 1000;
// Upper bound both for the text hint carried to the next result and for the text buffer a
// statement keeps between results.
constexpr size_t kTextHintLimit = 1 << 16; // bytes of text a statement keeps room for

// Classifies a declared column type by substring, ignoring case: "DATETIME", "timestamp" and
// "DATE" each give DateTime, "INTEGER" gives Plain, and a null declaration (an expression column
// such as count(*)) gives Untyped.
ColumnKind columnKind(const char* declared)
{
    if (!declared)
        return ColumnKind::Untyped;
    const QByteArray type = QByteArray(declared).toUpper();
    return type.contains("DATE") || type.contains("TIME") ? ColumnKind::DateTime : ColumnKind::Plain;
}

// Appends one cell as fetched. A text stays UTF-8 here, and a date-time cell
// stays text: the result converts them when the program reads them
// (Recordset.h).
void appendCell(ResultCells& cells, sqlite3_stmt* s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        cells.addInteger(qint64(sqlite3_column_int64(s, i)));
        return;
    case SQLITE_FLOAT:
        cells.addReal(sqlite3_column_double(s, i));
        return;
    case SQLITE_NULL:
        cells.addNull();
        return;
    case SQLITE_BLOB:
        cells.addValue(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i)));
        return;
    // SQLITE_TEXT ends up here. sqlite3_column_text is called before sqlite3_column_bytes, so the
    // byte count is taken from the UTF-8 form the pointer refers to.
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        cells.addText(text, size_t(sqlite3_column_bytes(s, i)));
        return;
    }
    }
}

// Writes `text` as UTF-8 to `out` (room for three bytes a character) and
// returns the length. Most bound texts are plain ASCII (numbers, codes,
// names): those are narrowed directly, without setting up an encoder.
int utf8Into(char* out, const QString& text)
{
    // Worked example, "héllo": 'h' is copied in the ASCII loop, which stops at i = 1; the encoder
    // then writes "éllo" from out + 1, and the function returns 1 + 2 + 3 = 6 bytes.
    const char16_t* in = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    qsizetype i = 0;
    for (; i < size && in[i] < 0x80; ++i)
        out[i] = char(in[i]);
    if (i == size)
        return int(size);
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    // The returned length is measured from `out`, so it includes the ASCII prefix that was copied
    // before the encoder took over.
    return int(encoder.appendToBuffer(out + i, QStringView(text).sliced(i)) - out);
}

// Binds one value. Texts are converted into `scratch`, which the statement keeps
// (and reuses) until it is reset, so a call allocates nothing for them.
int bindValue(sqlite3_stmt* s, int index, const QVariant& v, QByteArray& scratch)
{
    // Every pointer bound with SQLITE_STATIC must stay valid until the statement is reset or
    // rebound. For that reason each converted value is stored in the caller's scratch buffer and
    // never in a local.
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return sqlite3_bind_null(s, index);
    case QMetaType::QString: {
        const auto* text = static_cast<const QString*>(v.constData());
        // An empty string is bound as zero-length text, not as NULL.
        if (text->isEmpty())
            return sqlite3_bind_text(s, index, "", 0, SQLITE_STATIC);
        // Three bytes per UTF-16 unit covers the worst case. A five-character text therefore needs
        // 15 bytes, and the buffer only grows when it is too small.
        if (scratch.size() < text->size() * 3)
            scratch.resize(text->size() * 3);
        const int length = utf8Into(scratch.data(), *text);
        return sqlite3_bind_text(s, index, scratch.constData(), length, SQLITE_STATIC);
    }
    case QMetaType::Bool:
        return sqlite3_bind_int(s, index, v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int64(s, index, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(s, index, v.toDouble());
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        scratch
            = v.typeId() == QMetaType::QDate ? isoDateTextUtf8(v.toDate()) : isoDateTextUtf8(v.toDateTime());
        // When the date conversion produces no text, NULL is bound in place of an empty string.
        if (scratch.isEmpty())
            return sqlite3_bind_null(s, index);
        return sqlite3_bind_text(s, index, scratch.constData(), int(scratch.size()), SQLITE_STATIC);
    case QMetaType::QTime:
        scratch = v.toTime().toString(u"hh:mm:ss").toLatin1();
        return sqlite3_bind_text(s, index, scratch.constData(), int(scratch.size()), SQLITE_STATIC);
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(v.constData());
        // SQLITE_TRANSIENT makes SQLite take its own copy of the blob, so no scratch buffer is
        // needed here.
        return sqlite3_bind_blob(s, index, bytes->constData(), int(bytes->size()), SQLITE_TRANSIENT);
    }
    default:
        // Any type not listed above is bound as the UTF-8 text of its QVariant string form.
        scratch = v.toString().toUtf8();
        return sqlite3_bind_text(s, index, scratch.constData(), int(scratch.size()), SQLITE_STATIC);
    }
}

#if defined(__GLIBC__)
// With TZ unset, glibc checks /etc/localtime again (a stat() call) on every
// local-time conversion, and each datetime value read builds a local QDateTime.
// Naming that same zone file in TZ gives the same times with the zone read
// once. Set before main() runs, while the process has a single thread.
const bool kLocalZoneNamed = [] {
    if (qEnvironmentVariableIsSet("TZ"))
        return false;
    // qputenv reports whether the variable was set. Keeping the result in a namespace-scope
    // constant makes the lambda run during static initialisation.
    return qputenv("TZ", ":/etc/localtime");
}();
#endif

// The arguments with NULL for each one left out at the end.
QVariantList padded(QVariantList args, qsizetype count)
{
    // Example: one argument with count 3 gives [x, NULL, NULL]. A list already of length count or
    // longer is returned unchanged.
    while (args.size() < count)
        args.append(QVariant());
    return args;
}

QString statementContext(const QString& sql)
{
    return QStringLiteral("Statement: ") + sql.trimmed();
}

} // namespace

// One prepared statement together with the per-statement buffers and hints it reuses from one run
// to the next. It owns its sqlite3_stmt and finalises it on destruction.
struct SqliteBackend::Statement
{
    sqlite3_stmt* stmt = nullptr;
    QString sql; // as prepared (for errors)
    std::shared_ptr<const Columns> columns; // shared by every result
    int columnCount = 0;
    // Clamped to 1..1024 by fetch(). It is used only to size the reservation for the next result.
    size_t rowsHint = 1; // rows of the latest result, to size the next one
    size_t textHint = 0; // text bytes of the latest result, likewise
    std::string texts; // where a result's texts are gathered (see ResultCells)
    // Entry p holds the index, into the call's argument list, of the value for SQLite parameter p
    // + 1.
    std::vector<int> arguments; // procedure statements: argument index of each parameter
    // There is one buffer per bind parameter (prepare() sizes the vector), so the text bound to
    // one parameter never overwrites another's.
    std::vector<QByteArray> scratch; // converted text of each bound value (see bindValue)
    bool readOnly = true;

    ~Statement() { sqlite3_finalize(stmt); }

    // Builds a fresh Columns object and does not modify the old one. Recordsets already returned
    // still hold the previous description through the shared pointer, so they stay correct.
    void describe()
    {
        const int count = sqlite3_column_count(stmt);
        auto described = std::make_shared<Columns>();
        described->names.reserve(count);
        described->kinds.reserve(count);
        for (int i = 0; i < count; ++i) {
            described->names.push_back(QString::fromUtf8(sqlite3_column_name(stmt, i)));
            described->kinds.push_back(columnKind(sqlite3_column_decltype(stmt, i)));
        }
        columns = std::move(described);
        columnCount = count;
    }
};

struct SqliteBackend::Procedure
{
    std::shared_ptr<const suite::ProcedureDefinition> definition;
    std::vector<std::unique_ptr<Statement>> statements;
    // Stays -1 when no statement returns columns; runProcedure() then runs every statement and
    // returns an empty result.
    int result = -1; // the statement whose rows are the result
};

namespace {

// Resets a statement and drops its bindings when a run ends, however it ends.
class ResetOnExit
{
public:
    explicit ResetOnExit(sqlite3_stmt* s)
        : m_stmt(s)
    {
    }
    ~ResetOnExit()
    {
        // Returns the statement to its start, which the cache relies on for the next run. Clearing
        // the bindings drops the pointers into the scratch buffers.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* m_stmt;
};

} // namespace

const QStringList& SqliteBackend::databaseNames()
{
    static const QStringList names {
        QStringLiteral("STATION"),
        QStringLiteral("PATIENT_DATA"),
        QStringLiteral("BUILD_FILE"),
        QStringLiteral("INVENTORY"),
        QStringLiteral("BILLING"),
        QStringLiteral("RADIOLOGY"),
        QStringLiteral("LABORATORY"),
        QStringLiteral("SCHEDULE"),
        QStringLiteral("HEMODIALYSIS"),
    };
    return names;
}

QString SqliteBackend::mainFileName()
{
    return QStringLiteral("suite.db");
}

SqliteBackend::SqliteBackend(const QString& folder)
    : m_folder(folder)
{
    // Each ":memory:" open or attach creates a separate private database, so the in-memory mode
    // gets one fresh database per name.
    QByteArray mainPath(":memory:");
    if (!inMemory()) {
        if (!QDir().mkpath(folder))
            throw Error(QStringLiteral("Cannot create the database folder %1").arg(folder));
        mainPath = QDir(folder).filePath(mainFileName()).toUtf8(); // SQLite takes UTF-8 file names
    }
    const int rc = sqlite3_open_v2(mainPath.constData(), &m_db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // sqlite3_open_v2 can hand back a handle even when it fails. Every failure from here on
    // therefore goes through closeDatabase() before the error is rethrown.
    try {
        if (rc != SQLITE_OK)
            throw Error(QStringLiteral("Cannot open the suite database %1: %2")
                            .arg(QString::fromUtf8(mainPath),
                                QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc))),
                rc);
        // Extended result codes are switched on so that failure() reports sqlite3_extended_errcode
        // values.
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_handler(m_db, &SqliteBackend::busyHandler, this);
        if (!suite::registerSqlFunctions(m_db))
            throw failure(QStringLiteral("Registering the suite's SQL functions"));
        for (const QString& name : databaseNames()) {
            const QString path
                = inMemory() ? QStringLiteral(":memory:") : QDir(folder).filePath(name + ".db");
            // Only the file path can be bound. The schema name is an identifier, so it is
            // concatenated into the text, and it always comes from databaseNames().
            auto attach = prepare(
                QStringLiteral("ATTACH DATABASE ? AS ") + name, QStringLiteral("Attaching ") + path);
            bind(*attach, { path }, attach->sql);
            // The second argument is only the statement text shown in errors; the statement
            // actually run is the prepared ATTACH with the bound path.
            run(*attach, QStringLiteral("ATTACH DATABASE '%1' AS %2").arg(path, name));
        }
        if (!inMemory()) {
            // The journal mode is set per schema, so main and each attached database are all given
            // DELETE.
            QString pragmas = QStringLiteral("PRAGMA main.journal_mode=DELETE;");
            for (const QString& name : databaseNames())
                pragmas += QStringLiteral("PRAGMA %1.journal_mode=DELETE;").arg(name);
            if (sqlite3_exec(m_db, pragmas.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                throw failure(QStringLiteral("Setting the journal mode"));
        }
        const QString none;
        // The transaction statements are prepared once here and run later through control(). Their
        // empty context makes a prepare error name the statement text instead.
        m_begin = prepare(QStringLiteral("BEGIN IMMEDIATE"), none);
        m_commit = prepare(QStringLiteral("COMMIT"), none);
        m_rollback = prepare(QStringLiteral("ROLLBACK"), none);
        m_savepoint = prepare(QStringLiteral("SAVEPOINT suite_call"), none);
        m_release = prepare(QStringLiteral("RELEASE suite_call"), none);
        m_rollbackTo = prepare(QStringLiteral("ROLLBACK TO suite_call"), none);
    } catch (...) {
        closeDatabase();
        throw;
    }
}

SqliteBackend::~SqliteBackend()
{
    // Order matters here. The name map holds raw pointers into m_procedures, so it is cleared
    // first, and every cached statement is finalised before the connection closes.
    m_procedureNames.clear();
    m_procedures.clear();
    m_statements.clear();
    closeDatabase();
}

void SqliteBackend::closeDatabase()
{
    m_begin.reset();
    m_commit.reset();
    m_rollback.reset();
    m_savepoint.reset();
    m_release.reset();
    m_rollbackTo.reset();
    // sqlite3_close_v2 accepts a null handle, which is the case when open failed before assigning
    // m_db.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

Error SqliteBackend::failure(const QString& context) const
{
    // Reads the message of the most recent failing SQLite call on this connection. It has to be
    // called before any other SQLite call replaces that message.
    QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    if (!context.isEmpty())
        message += u'\n' + context;
    return Error(message, sqlite3_extended_errcode(m_db));
}

// ---------------------------------------------------------------------------
// statements
// ---------------------------------------------------------------------------

std::unique_ptr<SqliteBackend::Statement> SqliteBackend::prepare(
    const QString& rewritten, const QString& context, const char** tail, const char* end)
{
    QByteArray utf8;
    const char* begin = nullptr;
    int length = 0;
    // Two modes. With `tail`, only the next statement of a multi-statement body is prepared and
    // `tail` is moved past it. Without `tail`, `rewritten` must contain exactly one statement.
    if (tail) {
        begin = *tail;
        length = int(end - begin);
    } else {
        utf8 = rewritten.toUtf8();
        begin = utf8.constData();
        length = int(utf8.size());
    }
    sqlite3_stmt* stmt = nullptr;
    const char* next = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite that the statement will be kept and reused for a long
    // time.
    const int rc = sqlite3_prepare_v3(m_db, begin, length, SQLITE_PREPARE_PERSISTENT, &stmt, &next);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        // In tail mode the error shows the rest of the body, trimmed and cut to 400 characters.
        const QString text = tail ? QString::fromUtf8(begin, length).trimmed().left(400) : rewritten;
        throw failure(context.isEmpty() ? statementContext(text) : context);
    }
    auto st = std::make_unique<Statement>();
    st->stmt = stmt;
    if (tail) {
        st->sql = QString::fromUtf8(begin, int(next - begin)).trimmed();
        *tail = next;
        // Tail mode returns a Statement with a null stmt when only blanks or comments remain.
        // compile() skips such statements.
        if (!stmt)
            return st;
    } else {
        st->sql = rewritten;
        // One statement per text: anything but blanks and comments after it is refused.
        for (const char* rest = next; rest && *rest;) {
            sqlite3_stmt* more = nullptr;
            const char* after = nullptr;
            // Any further statement, or any text that fails to parse, is refused. Comments and
            // whitespace prepare to a null statement and are accepted.
            if (sqlite3_prepare_v2(m_db, rest, -1, &more, &after) != SQLITE_OK || more) {
                sqlite3_finalize(more);
                throw Error(QStringLiteral("Only one statement may be sent at a time\n")
                    + statementContext(rewritten));
            }
            // The loop stops once SQLite no longer advances past the remaining text.
            if (after == rest)
                break;
            rest = after;
        }
        if (!stmt)
            throw Error(QStringLiteral("The statement is empty\n") + statementContext(rewritten));
    }
    st->readOnly = sqlite3_stmt_readonly(stmt) != 0;
    // The scratch vector is sized to the parameter count so that bind() and runStep() can index it
    // by parameter.
    st->scratch.resize(size_t(sqlite3_bind_parameter_count(stmt)));
    st->describe();
    return st;
}

SqliteBackend::Statement& SqliteBackend::statement(const QString& sql)
{
    // The cache key is the text as sent; the prepared text is its rewritten form. Repeating the
    // previous text costs one string comparison and no hash lookup.
    if (m_lastStatement.found && m_lastStatement.text == sql)
        return *m_lastStatement.found;
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        if (m_statements.size() >= kStatementCacheLimit) {
            // The whole cache is dropped at once. m_lastStatement is reset as well, because its
            // pointer would otherwise be left dangling.
            m_statements.clear();
            m_lastStatement = {};
        }
        it = m_statements.emplace(sql, prepare(rewriteForSqlite(sql), statementContext(sql))).first;
    }
    m_lastStatement = { it->first, it->second.get() };
    return *it->second;
}

void SqliteBackend::bind(Statement& st, const QVariantList& values, const QString& sql)
{
    const int count = sqlite3_bind_parameter_count(st.stmt);
    if (count != values.size()) {
        throw Error(QStringLiteral("The statement has %1 placeholder(s) but %2 value(s) were given\n%3")
                        .arg(count)
                        .arg(values.size())
                        .arg(statementContext(sql)));
    }
    for (int i = 0; i < count; ++i) {
        // SQLite numbers parameters from 1, so value i is bound to parameter i + 1.
        if (bindValue(st.stmt, i + 1, values[i], st.scratch[size_t(i)]) != SQLITE_OK)
            throw failure(statementContext(sql));
    }
}

Error SqliteBackend::statementFailure(const QString& sql, const QString* procedure) const
{
    if (!procedure)
        return failure(statementContext(sql));
    return failure(QStringLiteral("Procedure %1 failed\n").arg(*procedure) + statementContext(sql));
}

Recordset SqliteBackend::fetch(Statement& st, const QString& sql, const QString* procedure)
{
    // Cells are collected into the statement's reusable text buffer and then moved into the
    // Recordset.
    ResultCells cells(st.texts);
    int columns = st.columnCount;
    size_t rows = 0;
    for (;;) {
        const int rc = sqlite3_step(st.stmt);
        if (rc == SQLITE_ROW) {
            // The column count is checked only on the first row, because within one step sequence
            // it cannot change.
            if (rows == 0) {
                if (sqlite3_column_count(st.stmt) != columns) {
                    st.describe(); // the schema changed under a "SELECT *"
                    columns = st.columnCount;
                }
                // Example: a three-column statement whose previous result had 50 rows and 2 KB of
                // text reserves 150 cells and 2 KB up front.
                cells.reserve(size_t(columns) * st.rowsHint, st.textHint);
            }
            for (int i = 0; i < columns; ++i)
                appendCell(cells, st.stmt, i);
            ++rows;
        } else if (rc == SQLITE_DONE) {
            break;
        } else {
            throw statementFailure(sql, procedure);
        }
    }
    // A result with no rows still records 1, and a result with 5000 rows records 1024.
    st.rowsHint = std::clamp<size_t>(rows, 1, 1024);
    st.textHint = std::min<size_t>(cells.textBytes(), kTextHintLimit);
    Recordset result(st.columns, std::move(cells));
    if (st.texts.capacity() > kTextHintLimit)
        std::string().swap(st.texts); // a large result does not keep its room for the next
    return result;
}

void SqliteBackend::run(Statement& st, const QString& sql, const QString* procedure)
{
    int rc;
    // The rows are stepped through and thrown away; only the final code matters.
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) { }
    if (rc != SQLITE_DONE)
        throw statementFailure(sql, procedure);
}

void SqliteBackend::control(Statement& st)
{
    ResetOnExit reset(st.stmt);
    run(st, st.sql);
}

Recordset SqliteBackend::query(const QString& sql, const QVariantList& values)
{
    Statement& st = statement(sql);
    // The reset guard is created before binding, so a failed bind still leaves the statement reset
    // and cleared.
    ResetOnExit reset(st.stmt);
    bind(st, values, sql);
    return fetch(st, sql);
}

int SqliteBackend::execute(const QString& sql, const QVariantList& values)
{
    Statement& st = statement(sql);
    ResetOnExit reset(st.stmt);
    bind(st, values, sql);
    run(st, sql);
    // sqlite3_changes reports the count from the last write statement, which would be stale after
    // a read-only statement. Read-only statements therefore return 0.
    return st.readOnly ? 0 : sqlite3_changes(m_db);
}

void SqliteBackend::executeScript(const QString& sql, const QString& label)
{
    // Script statements are prepared one at a time and finalised straight away. They never enter
    // the statement cache.
    const QByteArray utf8 = rewriteForSqlite(sql).toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    while (tail < end) {
        const char* start = tail;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, tail, int(end - tail), &stmt, &tail) != SQLITE_OK)
            throw failure(
                label + u'\n' + statementContext(QString::fromUtf8(start, int(end - start)).left(400)));
        // When the remaining text holds only blanks or comments, no statement is produced and
        // `tail` still moves forward.
        if (!stmt)
            continue;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) { }
        if (rc != SQLITE_DONE) {
            // The error is built before finalising, because finalising could replace the
            // connection's message.
            const Error error
                = failure(label + u'\n' + statementContext(QString::fromUtf8(start, int(tail - start))));
            sqlite3_finalize(stmt);
            throw error;
        }
        sqlite3_finalize(stmt);
    }
}

// ---------------------------------------------------------------------------
// transactions
// ---------------------------------------------------------------------------

void SqliteBackend::begin()
{
    // inTransaction() reads SQLite's autocommit flag. That flag also becomes true again when an
    // error has made SQLite roll the transaction back by itself.
    if (inTransaction())
        throw Error(QStringLiteral("A transaction is already open on this connection"));
    control(*m_begin);
}

void SqliteBackend::commit()
{
    if (!inTransaction())
        throw Error(QStringLiteral("No transaction is open to commit (an error may have ended it)"));
    control(*m_commit);
}

void SqliteBackend::rollback()
{
    if (inTransaction())
        control(*m_rollback);
}

bool SqliteBackend::inTransaction() const
{
    return sqlite3_get_autocommit(m_db) == 0;
}

QString SqliteBackend::connectionString() const
{
    return QStringLiteral("Provider=SQLite;Data Source=%1;Initial Catalog=STATION")
        .arg(inMemory() ? QStringLiteral(":memory:") : m_folder);
}

void SqliteBackend::setCommandTimeout(int seconds)
{
    // Example: 30 gives 30000 ms. Zero or a negative value waits without limit.
    m_busyTimeoutMs = seconds <= 0 ? std::numeric_limits<qint64>::max() : qint64(seconds) * 1000;
}

// Another connection holds the lock: wait in short steps (the lock is usually
// held for a commit of a millisecond or two) until the timeout has passed.
int SqliteBackend::busyHandler(void* self, int count)
{
    auto* backend = static_cast<SqliteBackend*>(self);
    // SQLite passes count 0 on the first retry of each wait, so the timer measures the current
    // wait only.
    if (count == 0)
        backend->m_busyTimer.start();
    if (backend->m_busyTimer.elapsed() >= backend->m_busyTimeoutMs)
        return 0;
    // Sleeps 100 µs for the first 20 retries, 500 µs up to the 100th retry, and 2 ms after that.
    // Returning 0 makes the statement fail with SQLITE_BUSY.
    std::this_thread::sleep_for(std::chrono::microseconds(count < 20 ? 100 : count < 100 ? 500 : 2000));
    return 1;
}

// ---------------------------------------------------------------------------
// stored procedures
// ---------------------------------------------------------------------------

std::unique_ptr<SqliteBackend::Procedure> SqliteBackend::compile(const QString& name)
{
    auto definition = suite::procedures().find(name);
    if (!definition)
        throw Error(QStringLiteral("Procedure %1 is not in the suite database").arg(name.trimmed()));
    auto procedure = std::make_unique<Procedure>();
    procedure->definition = definition;
    // A procedure implemented by a C++ handler has nothing to prepare.
    if (definition->handler)
        return procedure;

    const QString where
        = QStringLiteral("Procedure %1 (%2) cannot be prepared").arg(definition->name, definition->origin);
    const QByteArray utf8 = rewriteForSqlite(definition->body).toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    while (tail < end) {
        const char* start = tail;
        std::unique_ptr<Statement> st;
        try {
            st = prepare(QString(), QString(), &tail, end);
        } catch (const Error& e) {
            throw Error(where + u'\n' + e.description(), e.nativeCode());
        }
        // A null statement comes from trailing blanks or comments. The loop ends once the tail
        // stops advancing.
        if (!st->stmt) {
            if (tail == start)
                break;
            continue;
        }
        const int parameters = sqlite3_bind_parameter_count(st->stmt);
        for (int p = 1; p <= parameters; ++p) {
            const char* parameter = sqlite3_bind_parameter_name(st->stmt, p);
            // The parameter name keeps its prefix character, which +1 skips before the name is
            // looked up in the signature. A nameless "?" parameter gets a null name and is
            // refused.
            const int index
                = parameter ? definition->signature.indexOf(QString::fromUtf8(parameter + 1)) : -1;
            if (index < 0) {
                throw Error(QStringLiteral(
                    "%1\nIt uses the parameter %2, which is not in its \"-- params:\" line\n%3")
                                .arg(where, parameter ? QString::fromUtf8(parameter) : QStringLiteral("?"),
                                    statementContext(st->sql)));
            }
            st->arguments.push_back(index);
        }
        // A later statement with columns overwrites an earlier one, so the result is the last
        // statement that returns columns.
        if (st->columnCount > 0)
            procedure->result = int(procedure->statements.size());
        procedure->statements.push_back(std::move(st));
    }
    return procedure;
}

SqliteBackend::Procedure& SqliteBackend::procedure(const QString& name)
{
    const quint64 generation = suite::procedures().generation();
    // The caches are dropped only when no call is running. A handler can call back into this
    // backend, and clearing during that nested call would destroy procedures whose statements are
    // still being used.
    if (generation != m_procedureGeneration && m_callDepth == 0) {
        m_lastProcedure = {};
        m_procedureNames.clear();
        m_procedures.clear();
        m_procedureGeneration = generation;
    }
    if (m_lastProcedure.found && m_lastProcedure.text == name)
        return *m_lastProcedure.found;
    auto named = m_procedureNames.find(name);
    if (named == m_procedureNames.end()) {
        // Different spellings that parse to the same key share one compiled procedure;
        // m_procedureNames maps each spelling to it.
        const QString key = suite::parseProcedureName(name).key();
        auto it = m_procedures.find(key);
        if (it == m_procedures.end())
            it = m_procedures.emplace(key, compile(name)).first;
        named = m_procedureNames.emplace(name, it->second.get()).first;
    }
    m_lastProcedure = { named->first, named->second };
    return *named->second;
}

void SqliteBackend::prepareProcedure(const QString& name)
{
    procedure(name);
}

Recordset SqliteBackend::runStep(Statement& st, const QVariantList& args, const QString& name, bool rows)
{
    ResetOnExit reset(st.stmt);
    for (size_t p = 0; p < st.arguments.size(); ++p) {
        const int index = st.arguments[p];
        // An argument beyond those passed is bound as NULL. For a signature (a, b, c) called with
        // two values, a statement that uses c gets NULL.
        const int rc = index < args.size() ? bindValue(st.stmt, int(p + 1), args[index], st.scratch[p])
                                           : sqlite3_bind_null(st.stmt, int(p + 1));
        if (rc != SQLITE_OK)
            throw statementFailure(st.sql, &name);
    }
    if (rows)
        return fetch(st, st.sql, &name);
    run(st, st.sql, &name);
    return {};
}

Recordset SqliteBackend::runProcedure(Procedure& procedure, const QVariantList& args)
{
    const auto& statements = procedure.statements;
    const QString& name = procedure.definition->name;
    // Example: statements [A, B, C] with result 1 run A, fetch B's rows and then run C, returning
    // B's rows.
    const size_t resultAt = procedure.result < 0 ? statements.size() : size_t(procedure.result);
    for (size_t k = 0; k < resultAt; ++k)
        runStep(*statements[k], args, name, false);
    if (resultAt == statements.size())
        return {};
    Recordset result = runStep(*statements[resultAt], args, name, true);
    for (size_t k = resultAt + 1; k < statements.size(); ++k)
        runStep(*statements[k], args, name, false);
    return result;
}

SqliteBackend::Guard SqliteBackend::openGuard()
{
    // Outside a transaction on disk, the guard starts its own BEGIN IMMEDIATE transaction.
    // Otherwise it opens a savepoint; in memory and outside a transaction, SQLite starts a
    // transaction for that savepoint, which RELEASE later commits.
    if (!inTransaction() && !inMemory()) {
        control(*m_begin);
        return Guard::Transaction;
    }
    control(*m_savepoint);
    return Guard::Savepoint;
}

void SqliteBackend::closeGuard(Guard guard)
{
    if (guard == Guard::Transaction) {
        try {
            control(*m_commit);
        } catch (...) {
            // If the commit fails, the transaction is rolled back before the error is passed on.
            undoGuard(guard);
            throw;
        }
    } else if (guard == Guard::Savepoint) {
        control(*m_release);
    }
}

void SqliteBackend::undoGuard(Guard guard) noexcept
{
    // An error may already have ended the whole transaction; then nothing is left to undo.
    if (guard == Guard::None || !inTransaction())
        return;
    try {
        if (guard == Guard::Transaction) {
            control(*m_rollback);
        } else {
            // ROLLBACK TO leaves the savepoint on SQLite's stack, so a RELEASE has to follow it.
            control(*m_rollbackTo);
            control(*m_release);
        }
    } catch (...) {
    }
}

Recordset SqliteBackend::call(const QString& name, const QVariantList& args)
{
    Procedure& proc = procedure(name);
    const suite::ProcedureDefinition& definition = *proc.definition;
    definition.signature.checkCount(definition.name, args.size());

    // A single statement is atomic on its own, so it runs without a guard.
    const bool guarded = definition.handler || proc.statements.size() > 1;
    const Guard guard = guarded ? openGuard() : Guard::None;
    Recordset result = runGuarded(proc, args, guard);
    try {
        // A commit that fails has already been undone inside closeGuard. In that case undoGuard
        // finds no open transaction and returns without doing anything.
        closeGuard(guard);
    } catch (...) {
        undoGuard(guard);
        throw;
    }
    return result;
}

Recordset SqliteBackend::runGuarded(Procedure& proc, const QVariantList& args, Guard guard)
{
    const suite::ProcedureDefinition& definition = *proc.definition;
    ++m_callDepth;
    try {
        // A handler receives the arguments padded with NULLs up to the signature's maximum count,
        // while compiled statements bind missing arguments as NULL in runStep().
        Recordset result = definition.handler
            ? definition.handler(*this, padded(args, definition.signature.maxArgs()))
            : runProcedure(proc, args);
        --m_callDepth;
        return result;
    } catch (const Error&) {
        --m_callDepth;
        undoGuard(guard);
        throw;
    } catch (const std::exception& e) {
        --m_callDepth;
        undoGuard(guard);
        // A standard exception raised by a handler becomes a data::Error that names the procedure.
        throw Error(
            QStringLiteral("Procedure %1 failed: %2").arg(definition.name, QString::fromLocal8Bit(e.what())));
    }
}

} // namespace data
