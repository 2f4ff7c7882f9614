// The suite's SQL Server through ODBC (Qt's QODBC driver): a DSN name or a full
// ODBC connection string ("DRIVER={FreeTDS};SERVER=...;PORT=1433;DATABASE=STATION").
//
// Statements pass through unchanged with their values bound; a procedure goes
// as "EXEC name ?, ?, ..." (the name as the program sends it); transactions use
// the driver's own. Results are read to the end into a Recordset: NULL ->
// invalid QVariant, integers -> qint64, decimals -> double, bit -> bool.
// The connection's CommandTimeout is not passed on (QODBC has no per-query
// timeout); the driver's own applies.
#pragma once

#include "platform/data/Backend.h"

#include <memory>

namespace data {

class OdbcBackend : public Backend
{
public:
    // Opens the connection; data::Error with the driver's text when it cannot.
    OdbcBackend(const QString& dataSource, const QString& user, const QString& password);
    // Takes over an open connection added under `connectionName` (any Qt SQL
    // driver; tests hand it one that records what it is sent). The backend
    // closes and removes it when it goes.
    static std::unique_ptr<OdbcBackend> adopt(const QString& connectionName, const QString& dataSource);
    ~OdbcBackend() override;
    OdbcBackend(const OdbcBackend&) = delete;
    OdbcBackend& operator=(const OdbcBackend&) = delete;

    // The text sent for a procedure call with `argumentCount` bound values.
    static QString procedureCallText(const QString& procedure, int argumentCount);

    Recordset query(const QString& sql, const QVariantList& values) override;
    int execute(const QString& sql, const QVariantList& values) override;
    Recordset call(const QString& procedure, const QVariantList& args) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return m_inTransaction; }
    QString connectionString() const override { return m_dataSource; }

private:
    OdbcBackend() = default;

    QString m_name; // the QSqlDatabase connection name
    QString m_dataSource;
    bool m_inTransaction = false;
};

} // namespace data
