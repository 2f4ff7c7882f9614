/*
 * Runs statements and procedure calls over a named Qt SQL connection and reads what comes back
 * into Recordsets. Each call builds a QSqlQuery on the connection found by m_name, then prepares
 * and binds it through run(). It then either reads the first result that has columns through
 * materialise() and readValue(), or returns the affected row count. Driver failures become
 * data::Error with the driver text, its native code and what was run. m_inTransaction tracks
 * begin, commit and rollback, and the destructor rolls back an open transaction before closing and
 * removing the connection.
 */
#include "platform/data/OdbcBackend.h"

#include "platform/data/Error.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace data {

namespace {

QSqlDatabase database(const QString& name)
{
    // False looks the connection up without opening it; it was opened when the backend took it.
    return QSqlDatabase::database(name, false);
}

Error errorOf(const QSqlError& error, const QString& context)
{
    // A blank driver text gets a generic one, and a native code that is not a plain number becomes
    // 0.
    QString text = error.text().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("The database driver reported an error");
    if (!context.isEmpty())
        text += u'\n' + context;
    return Error(text, error.nativeErrorCode().toInt());
}

QVariant boundValue(const QVariant& v)
{
    // The driver needs a typed NULL.
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr)
        return QVariant(QMetaType::fromType<QString>());
    return v;
}

QVariant readValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    // Every integer type widens to qint64, float to double and a date to its start-of-day
    // QDateTime, so a SMALLINT 7 arrives as qint64 7; everything else passes as it is.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QVariant(v.toLongLong());
    case QMetaType::Float:
        return QVariant(v.toDouble());
    case QMetaType::QDate:
        return QVariant(v.toDate().startOfDay());
    default:
        return v;
    }
}

Recordset materialise(QSqlQuery& q)
{
    // A procedure may send row counts before its rows: take the first result that has columns.
    while (!q.isSelect() && q.nextResult()) { }
    if (!q.isSelect())
        return {};
    // Fields come from the first result with columns; later results are never read.
    const QSqlRecord record = q.record();
    QStringList fields;
    for (int i = 0; i < record.count(); ++i)
        fields.push_back(record.fieldName(i));
    std::vector<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            row.append(readValue(q.value(i)));
        rows.push_back(std::move(row));
    }
    return Recordset(fields, std::move(rows));
}

// Runs `text` forward only with `values` bound in order; a failure to prepare
// or to run is thrown with `context` (what was run).
void run(QSqlQuery& q, const QString& text, const QVariantList& values, const QString& context)
{
    // Set before prepare and exec, so the driver can stream the rows once.
    q.setForwardOnly(true);
    if (!q.prepare(text))
        throw errorOf(q.lastError(), context);
    for (const QVariant& v : values)
        q.addBindValue(boundValue(v));
    if (!q.exec())
        throw errorOf(q.lastError(), context);
}

} // namespace

OdbcBackend::OdbcBackend(const QString& dataSource, const QString& user, const QString& password)
    : m_dataSource(dataSource)
{
    // Qt keys connections by name, so each instance takes the next number ("suite-odbc-1", then
    // "suite-odbc-2"), and the atomic keeps two threads from sharing one.
    static std::atomic<int> counter { 0 };
    m_name = QStringLiteral("suite-odbc-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
    if (!db.isValid()) {
        // Dropping this handle first leaves no copy of the connection in use when it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw Error(QStringLiteral("The ODBC database driver (QODBC) is not available"));
    }
    db.setDatabaseName(dataSource);
    if (!db.open(user, password)) {
        // Read before the handle is reset, since lastError() comes from it.
        const Error error = errorOf(db.lastError(), QStringLiteral("Data source: %1").arg(dataSource));
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw error;
    }
}

std::unique_ptr<OdbcBackend> OdbcBackend::adopt(const QString& connectionName, const QString& dataSource)
{
    if (!database(connectionName).isOpen())
        throw Error(QStringLiteral("The connection %1 is not open").arg(connectionName));
    std::unique_ptr<OdbcBackend> backend(new OdbcBackend);
    backend->m_name = connectionName;
    backend->m_dataSource = dataSource;
    return backend;
}

OdbcBackend::~OdbcBackend()
{
    {
        QSqlDatabase db = database(m_name);
        if (m_inTransaction)
            db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QString OdbcBackend::procedureCallText(const QString& procedure, int argumentCount)
{
    // The name is only trimmed: "dbo.X" with 3 arguments gives "EXEC dbo.X ?, ?, ?", and with none
    // gives "EXEC dbo.X".
    QString text = QStringLiteral("EXEC ") + procedure.trimmed();
    for (int i = 0; i < argumentCount; ++i)
        text += i == 0 ? QStringLiteral(" ?") : QStringLiteral(", ?");
    return text;
}

Recordset OdbcBackend::query(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(database(m_name));
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    run(q, sql, values, QStringLiteral("Statement: ") + sql);
    return materialise(q);
}

int OdbcBackend::execute(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(database(m_name));
    run(q, sql, values, QStringLiteral("Statement: ") + sql);
    // Qt gives -1 when the driver cannot tell the count.
    return q.numRowsAffected();
}

Recordset OdbcBackend::call(const QString& procedure, const QVariantList& args)
{
    QSqlQuery q(database(m_name));
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    run(q, procedureCallText(procedure, int(args.size())), args, QStringLiteral("Procedure: ") + procedure);
    return materialise(q);
}

void OdbcBackend::begin()
{
    if (m_inTransaction)
        throw Error(QStringLiteral("A transaction is already open on this connection"));
    QSqlDatabase db = database(m_name);
    if (!db.transaction())
        throw errorOf(db.lastError(), QStringLiteral("BEGIN TRANSACTION"));
    // Set only after the driver succeeds, so a failed begin leaves no transaction marked.
    m_inTransaction = true;
}

void OdbcBackend::commit()
{
    if (!m_inTransaction)
        throw Error(QStringLiteral("No transaction is open to commit"));
    QSqlDatabase db = database(m_name);
    if (!db.commit())
        throw errorOf(db.lastError(), QStringLiteral("COMMIT"));
    m_inTransaction = false;
}

void OdbcBackend::rollback()
{
    if (!m_inTransaction)
        return;
    // Cleared first, so a failed rollback still leaves none marked and the destructor does not
    // roll back again.
    m_inTransaction = false;
    QSqlDatabase db = database(m_name);
    if (!db.rollback())
        throw errorOf(db.lastError(), QStringLiteral("ROLLBACK"));
}

} // namespace data
