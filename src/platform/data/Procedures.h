// The embedded suite's stored procedures.
//
// A procedure is a file suite/procedures/DATABASE/NAME.sql, compiled in as the
// resource ":/suite/procedures/DATABASE/NAME.sql":
//
//     -- What the procedure does (header comment).
//     -- params: idnum, revenue, remarks?
//     INSERT INTO STATION.tbX (IDNum, RevenueID, Remarks) VALUES (:idnum, :revenue, :remarks);
//     SELECT RequestNum FROM STATION..tbX WHERE IDNum = :idnum;
//
// The "-- params:" line lists the parameters in call order ("-- params:" alone
// for none); a trailing '?' marks an optional parameter (bound as NULL when the
// call does not send it). The statements use the direct statements' dialect
// (SqliteDialect.h) and name their parameters ":name" (any case); the rows of
// the last statement that returns rows are the result. A body may not use a
// table it creates itself (every statement is prepared before the first runs).
//
// A procedure that needs more than SQL is a C++ handler registered under the
// same name; a handler wins over a file. Names are looked up without regard to
// case, in the forms the program sends: "STATION..X", "Station.dbo.X",
// "STATION.. X", "Inventory.dbo.X"; a bare "X" is STATION's.
#pragma once

#include "platform/data/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace data {
class SqliteBackend;
}

namespace suite {

// A procedure name resolved to its database and object.
struct ProcedureName
{
    QString database; // upper case: "STATION"
    QString object; // as written: "Nurse_AppendNurseLogBook"

    QString key() const { return database + u'.' + object.toUpper(); }
    QString display() const { return database + u'.' + object; }
};

// Reads "STATION..X", "db.dbo.X", "DB.. X", "db.X" or "X"; data::Error when it is no name.
ProcedureName parseProcedureName(const QString& sent);

struct ProcedureSignature
{
    QStringList params; // call order
    int required = 0; // how many leading params a call must send

    int maxArgs() const { return int(params.size()); }
    int indexOf(QStringView name) const; // without regard to case; -1 when absent
    // Raises data::Error naming `procedure` when `count` arguments do not fit.
    void checkCount(const QString& procedure, qsizetype count) const;
};

// "a, b, c?" -> params a, b, c with two required; data::Error when malformed.
ProcedureSignature parseSignature(const QString& list);

// A C++ body: the backend to run statements on (inside the call's savepoint)
// and the arguments, padded with NULL up to the declared parameters.
using ProcedureHandler = std::function<data::Recordset(data::SqliteBackend& db, const QVariantList& args)>;

struct ProcedureDefinition
{
    QString name; // "STATION.Nurse_AppendNurseLogBook"
    QString origin; // resource path, or where it was registered from
    ProcedureSignature signature;
    QString body; // the statements of a SQL procedure
    ProcedureHandler handler; // set for a C++ procedure
};

// Parses a procedure text in the file format; data::Error without a "-- params:" line.
ProcedureDefinition parseProcedureText(const QString& name, const QString& text, const QString& origin);

class ProcedureRegistry
{
public:
    ProcedureRegistry();
    // A C++ procedure; `params` as in a file's "-- params:" line. Replaces an earlier registration.
    void registerHandler(const QString& name, const QString& params, ProcedureHandler handler);
    // A SQL procedure from a text in the file format (tests, generated bodies).
    void registerSql(const QString& name, const QString& text);
    // Drops a registration (the procedure file, if any, applies again).
    void unregister(const QString& name);

    // The definition behind a name as sent; nullptr when there is none.
    std::shared_ptr<const ProcedureDefinition> find(const QString& name) const;
    // "DATABASE.NAME" of every procedure file compiled in, sorted.
    QStringList fileProcedures() const;
    // Changes with every registration; backends recompile when it moves.
    quint64 generation() const;

private:
    void indexFiles() const;

    mutable std::mutex m_mutex;
    std::map<QString, std::shared_ptr<const ProcedureDefinition>> m_registered;
    mutable std::map<QString, QString> m_files; // key -> resource path
    mutable std::map<QString, std::shared_ptr<const ProcedureDefinition>> m_parsed;
    mutable bool m_indexed = false;
    std::atomic<quint64> m_generation { 1 };
};

// The registry every embedded-suite connection uses.
ProcedureRegistry& procedures();

} // namespace suite
