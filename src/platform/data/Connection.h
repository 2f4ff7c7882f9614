// The program's one database connection: direct statements, stored
// procedures, transactions, statement counts and the call log.
//
// Every value is bound, never spliced into SQL text. Direct statements use
// '?' for their values and are written in the SQL that SQL Server and SQLite
// share; the embedded backend rewrites names, isnull, TOP n and DELETE
// without FROM (SqliteDialect.h).
//
// Binding rules: QString -> text, integral/double -> number, invalid QVariant
// -> NULL, QDateTime -> datetime, QDate -> date, bool -> bit (0/1).
#pragma once

#include "platform/data/CallLog.h"
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace data {

enum class CursorLocation
{
    Server = 2,
    Client = 3
};

class Backend; // SQLite or ODBC, see Backend.h

class Connection
{
public:
    explicit Connection(std::unique_ptr<Backend> backend);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // ---- statements ----
    // A SELECT (or anything returning rows): the whole result.
    Recordset open(const QString& sql, const QVariantList& values = {});
    // A statement that writes: the number of rows changed.
    int execute(const QString& sql, const QVariantList& values = {});
    // A stored procedure by name ("STATION..Nurse_AppendNurseLogBook", "Inventory.dbo.X",
    // bare names resolve in STATION), arguments in call order: the rows of its result.
    Recordset call(const QString& procedure, const QVariantList& args = {});

    // ---- transactions ----
    void beginTrans();
    void commitTrans();
    void rollbackTrans();
    bool inTransaction() const;
    // Transactions committed on this connection so far, and those that left
    // nothing written (rolled back, or refused when they were to begin): a
    // save compares them before and after to know what became of its writes.
    int commitCount() const { return m_commits; }
    int undoneCount() const { return m_undone; }

    // ---- ADO-style properties the program sets ----
    int CommandTimeout = 30;
    CursorLocation cursorLocation = CursorLocation::Server;
    QString ConnectionString() const;

    // ---- counts and call log ----
    int statementCount() const { return m_statements; }
    int callCount() const { return m_calls; }
    void resetCounts() { m_statements = m_calls = 0; }
    // Oldest first; valid until the next statement, call or clearLog().
    const std::vector<LogEntry>& log() const { return m_log.entries(); }
    void clearLog() { m_log.clear(); }
    // Logging is on by default; a benchmark may switch it off. The log keeps
    // the latest kLogLimit entries only, so a long session cannot grow it
    // without end.
    void setLogging(bool on) { m_logging = on; }
    bool logging() const { return m_logging; }
    static constexpr size_t kLogLimit = 20000;

    Backend& backend() { return *m_backend; }

private:
    void record(LogEntry::Kind kind, const QString& text, const QVariantList& values);
    void applyCommandTimeout();

    std::unique_ptr<Backend> m_backend;
    CallLog m_log { kLogLimit };
    int m_statements = 0;
    int m_calls = 0;
    bool m_logging = true;
    int m_appliedTimeout = -1;
    int m_commits = 0;
    int m_undone = 0;
};

// Rolls back a transaction that was begun and not committed when it leaves scope.
class Transaction
{
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    void commit();
    void rollback();

private:
    Connection& m_connection;
    bool m_open = true;
};

// Takes the next number of a counter column: reads the value, writes value + 1
// only where the row still holds the value read, and tries again when another
// workstation got there first. Returns the value read (before the raise).
// `where` is an optional condition with '?' placeholders selecting the row
// (empty: the table's first row). Works inside an open transaction too.
// data::Error when the row is missing, the value is empty or not a number, or
// after kCounterAttempts lost races.
inline constexpr int kCounterAttempts = 1000;
qint64 takeCounter(Connection& connection, const QString& table, const QString& column,
    const QString& where = {}, const QVariantList& whereValues = {});

} // namespace data
