// What a database backend gives the Connection. The embedded backend runs on
// SQLite; the ODBC backend talks to the suite's SQL Server.
#pragma once

#include "platform/data/Recordset.h"

#include <QString>
#include <QVariant>

namespace data {

class Backend
{
public:
    virtual ~Backend() = default;
    virtual Recordset query(const QString& sql, const QVariantList& values) = 0;
    virtual int execute(const QString& sql, const QVariantList& values) = 0;
    virtual Recordset call(const QString& procedure, const QVariantList& args) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;
    virtual QString connectionString() const = 0;
    virtual void setCommandTimeout(int seconds) { (void)seconds; }
};

} // namespace data
