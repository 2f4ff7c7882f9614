// The embedded suite database on SQLite (the system library, used directly).
//
// One connection holds the nine suite databases, attached under their names
// (STATION, PATIENT_DATA, ...), so "STATION..tbX" becomes "STATION.tbX" and one
// transaction spans them all. On disk they are FOLDER/<NAME>.db beside a small
// main database FOLDER/suite.db (a file, so that a commit over several files is
// atomic); they run in rollback-journal mode (never WAL) with a busy timeout, so
// two workstations on one folder wait for each other. Without a folder all of
// them live in memory (tests).
//
// Statements are rewritten once (SqliteDialect.h), prepared once and reused;
// values are always bound. Reading: INTEGER -> qint64, REAL -> double, TEXT ->
// QString, NULL -> invalid QVariant; a DATETIME/DATE column, or an expression
// column holding exactly 'YYYY-MM-DD HH:MM:SS' (GETDATE(), max(date), ...),
// gives QDateTime. Binding: QString -> text, integral -> integer, double ->
// real, bool -> 0/1, invalid QVariant -> NULL, QDateTime -> 'YYYY-MM-DD
// HH:MM:SS', QDate -> 'YYYY-MM-DD 00:00:00'.
//
// Stored procedures come from suite::procedures() (Procedures.h). A call runs
// inside a savepoint (or, outside any transaction on disk, its own BEGIN
// IMMEDIATE transaction) whenever it has more than one statement or is a C++
// handler, so a failure in its middle leaves nothing half-written.
//
// A backend belongs to one thread at a time.
#pragma once

#include "platform/data/Backend.h"
#include "platform/data/Error.h"

#include <QElapsedTimer>
#include <QStringList>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

class SqliteBackend : public Backend
{
public:
    // STATION, PATIENT_DATA, BUILD_FILE, INVENTORY, BILLING, RADIOLOGY, LABORATORY, SCHEDULE, HEMODIALYSIS.
    static const QStringList& databaseNames();
    // The main database's file name inside the folder.
    static QString mainFileName();

    // Opens the suite in `folder` (created when missing; missing database files
    // are created empty), or entirely in memory when `folder` is empty.
    // data::Error when it cannot be opened.
    explicit SqliteBackend(const QString& folder = {});
    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    Recordset query(const QString& sql, const QVariantList& values) override;
    int execute(const QString& sql, const QVariantList& values) override;
    Recordset call(const QString& procedure, const QVariantList& args) override;
    // BEGIN IMMEDIATE: the write lock is taken at once, so two workstations
    // never deadlock upgrading a read lock. A second begin raises data::Error.
    void begin() override;
    void commit() override; // data::Error when no transaction is open
    void rollback() override; // does nothing when no transaction is open
    bool inTransaction() const override;
    QString connectionString() const override;
    // How long a statement waits for another workstation's lock (0: no limit).
    void setCommandTimeout(int seconds) override;

    // Runs every statement of a script (schema, demo rows), in the same dialect.
    // `label` names the script in errors.
    void executeScript(const QString& sql, const QString& label);
    // Prepares every statement of a procedure without running it: data::Error
    // when the procedure is unknown or its body does not fit the schema.
    void prepareProcedure(const QString& name);

    QString folder() const { return m_folder; }
    bool inMemory() const { return m_folder.isEmpty(); }
    sqlite3* handle() const { return m_db; }

private:
    struct Statement;
    struct Procedure;
    // Statement texts are long and looked up on every run: a hash that takes
    // eight bytes a step, not Qt's seeded one that takes them one by one.
    struct QStringHash
    {
        size_t operator()(const QString& s) const noexcept
        {
            return std::hash<std::u16string_view> {}(
                std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())));
        }
    };
    // The latest text looked up and what it found: a statement or procedure
    // sent again at once (a loop of them) is found with one comparison.
    template <typename T> struct LastFound
    {
        QString text;
        T* found = nullptr;
    };
    enum class Guard
    {
        None,
        Transaction,
        Savepoint
    };

    Statement& statement(const QString& sql);
    std::unique_ptr<Statement> prepare(const QString& rewritten, const QString& context,
        const char** tail = nullptr, const char* end = nullptr);
    // On failure the error names the statement (and the procedure running it).
    Recordset fetch(Statement& st, const QString& sql, const QString* procedure = nullptr);
    void run(Statement& st, const QString& sql, const QString* procedure = nullptr);
    void bind(Statement& st, const QVariantList& values, const QString& sql);
    void control(Statement& st);
    Error failure(const QString& context) const;
    // Finalises the transaction statements and closes the database.
    void closeDatabase();
    Error statementFailure(const QString& sql, const QString* procedure) const;

    Procedure& procedure(const QString& name);
    std::unique_ptr<Procedure> compile(const QString& name);
    Recordset runProcedure(Procedure& procedure, const QVariantList& args);
    // Binds a procedure's arguments to one of its statements and runs it: its rows when `rows`.
    Recordset runStep(Statement& st, const QVariantList& args, const QString& name, bool rows);
    // Runs a call inside `guard`, undoing the guard when the call fails.
    Recordset runGuarded(Procedure& proc, const QVariantList& args, Guard guard);
    Guard openGuard();
    void closeGuard(Guard guard);
    void undoGuard(Guard guard) noexcept;

    static int busyHandler(void* self, int count);

    QString m_folder;
    sqlite3* m_db = nullptr;
    qint64 m_busyTimeoutMs = 10000;
    QElapsedTimer m_busyTimer;
    std::unordered_map<QString, std::unique_ptr<Statement>, QStringHash> m_statements;
    std::unordered_map<QString, std::unique_ptr<Procedure>, QStringHash> m_procedures; // by key
    std::unordered_map<QString, Procedure*, QStringHash> m_procedureNames; // by name as sent
    LastFound<Statement> m_lastStatement;
    LastFound<Procedure> m_lastProcedure;
    quint64 m_procedureGeneration = 0;
    int m_callDepth = 0;
    std::unique_ptr<Statement> m_begin, m_commit, m_rollback, m_savepoint, m_release, m_rollbackTo;
};

} // namespace data
