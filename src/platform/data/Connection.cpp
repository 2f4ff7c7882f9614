/*
 * Passes each statement, procedure call and transaction step to the backend, keeping counts and
 * the call log along the way. `open`, `execute` and `call` count and log an entry before the
 * backend runs, so a statement that throws still shows in the counts and the log. `Transaction`
 * ties a begun transaction to a scope and rolls it back unless it was committed. `takeCounter`
 * reads a counter and then writes it back only if it still holds the value read, trying again
 * until that write lands.
 */
#include "platform/data/Connection.h"

#include "platform/data/Backend.h"

#include <QRandomGenerator>
#include <QThread>

namespace data {

Connection::Connection(std::unique_ptr<Backend> backend)
    : m_backend(std::move(backend))
{
}

Connection::~Connection() = default;

void Connection::record(LogEntry::Kind kind, const QString& text, const QVariantList& values)
{
    // Only the log obeys the switch; the statement and call counts rise whether logging is on or
    // off.
    if (m_logging)
        m_log.record(kind, text, values);
}

void Connection::applyCommandTimeout()
{
    // The backend hears of `CommandTimeout` only when it differs from the last value sent;
    // `m_appliedTimeout` starts at -1, so the first statement always sends it (30 by default).
    if (CommandTimeout != m_appliedTimeout) {
        m_backend->setCommandTimeout(CommandTimeout);
        m_appliedTimeout = CommandTimeout;
    }
}

Recordset Connection::open(const QString& sql, const QVariantList& values)
{
    ++m_statements;
    record(LogEntry::Statement, sql, values);
    applyCommandTimeout();
    return m_backend->query(sql, values);
}

int Connection::execute(const QString& sql, const QVariantList& values)
{
    ++m_statements;
    record(LogEntry::Statement, sql, values);
    applyCommandTimeout();
    return m_backend->execute(sql, values);
}

Recordset Connection::call(const QString& procedure, const QVariantList& args)
{
    ++m_calls;
    record(LogEntry::Call, procedure, args);
    applyCommandTimeout();
    return m_backend->call(procedure, args);
}

void Connection::beginTrans()
{
    applyCommandTimeout();
    // This is read before `begin` so the catch can tell a failed fresh transaction from a begin
    // attempted inside one already open.
    const bool open = m_backend->inTransaction();
    try {
        m_backend->begin();
    } catch (...) {
        // A transaction that could not begin wrote nothing; one already open
        // is not this one's to count.
        if (!open)
            ++m_undone;
        throw;
    }
}

void Connection::commitTrans()
{
    // The count rises only after the commit returns, so a commit that throws is not counted.
    m_backend->commit();
    ++m_commits;
}

void Connection::rollbackTrans()
{
    m_backend->rollback();
    // The count rises only after the rollback returns; a rollback that throws is not counted.
    ++m_undone;
}

bool Connection::inTransaction() const
{
    return m_backend->inTransaction();
}

QString Connection::ConnectionString() const
{
    return m_backend->connectionString();
}

// ---------------------------------------------------------------------------

Transaction::Transaction(Connection& connection)
    : m_connection(connection)
{
    m_connection.beginTrans();
}

Transaction::~Transaction()
{
    // After `commit()` or `rollback()` there is nothing left for this guard to undo.
    if (!m_open)
        return;
    try {
        m_connection.rollbackTrans();
    } catch (...) {
        // A destructor must not throw; the connection closes the transaction when it goes.
    }
}

void Transaction::commit()
{
    m_connection.commitTrans(); // when the commit fails, the destructor still rolls back
    m_open = false;
}

void Transaction::rollback()
{
    // Cleared first, so a rollback that throws is not tried a second time by the destructor.
    m_open = false;
    m_connection.rollbackTrans();
}

// ---------------------------------------------------------------------------

qint64 takeCounter(Connection& connection, const QString& table, const QString& column, const QString& where,
    const QVariantList& whereValues)
{
    // A blank `where` means no condition, so the read takes whichever row `TOP 1` returns.
    const QString condition = where.trimmed();
    const QString read = condition.isEmpty()
        ? QStringLiteral("SELECT TOP 1 %2 FROM %1").arg(table, column)
        : QStringLiteral("SELECT TOP 1 %2 FROM %1 WHERE %3").arg(table, column, condition);
    const QString raise = condition.isEmpty()
        ? QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE %2 = ?").arg(table, column)
        : QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE (%3) AND %2 = ?").arg(table, column, condition);
    const QString counter = table + u'.' + column;

    for (int attempt = 0; attempt < kCounterAttempts; ++attempt) {
        Recordset rs = connection.open(read, whereValues);
        if (rs.EOF())
            throw Error(QStringLiteral("The counter %1 has no row").arg(counter));
        const QVariant current = rs.field(0);
        bool ok = false;
        // A NULL column comes back as an invalid QVariant; `ok` stays false, so it throws below
        // with "NULL" in the message.
        const qint64 value = current.isValid() ? current.toLongLong(&ok) : 0;
        if (!ok)
            throw Error(QStringLiteral("The counter %1 holds no number (%2)")
                            .arg(counter, current.isValid() ? current.toString() : QStringLiteral("NULL")));
        // The values of `where` come first because their placeholders come before the final `?` in
        // `raise`. For example, "Ward = ?" with {"A"} and a value of 41 binds {"A", 41}.
        QVariantList values = whereValues;
        values.append(value);
        // A changed row proves the column still held `value` at the moment of writing, so that
        // number now belongs to this caller.
        if (connection.execute(raise, values) > 0)
            return value;
        // Another workstation took this number between the read and the write: wait a
        // moment (so that the two do not keep colliding) and read again.
        QThread::usleep(QRandomGenerator::global()->bounded(50, 500));
    }
    // This is reached only after every attempt found the value already changed.
    throw Error(
        QStringLiteral("The counter %1 could not be taken: other workstations changed it %2 times in a row")
            .arg(counter)
            .arg(kCounterAttempts));
}

} // namespace data
