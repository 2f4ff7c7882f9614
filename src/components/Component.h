// What every stand-in for the suite's outside components shares: the base
// interface, the context its factory receives, and the error of a ProgID that
// cannot be created.
//
// One database handle: the login stand-in opens the program's connection and
// publishes it in the context once the login succeeded; every other stand-in
// works on that handle after its hand-over (InitConnection, InitConnect,
// Connection, ActiveConnection) and answers False, "", 0 or an empty recordset
// before it. A hand-over counts per ProgID, not per instance: two instances of
// one ProgID share it.
#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

class QWidget;

namespace data {
class Connection;
}

namespace components {

class ComponentUi;

// The base of every component interface.
class IComponent
{
public:
    virtual ~IComponent() = default;
};

// The database the login component connects to.
struct DatabaseChoice
{
    enum Kind
    {
        Embedded,
        Odbc
    };
    Kind kind = Embedded;
    QString dataSource; // ODBC data source name
    QString logOn; // ODBC log-on name
    QString password; // ODBC password: kept in memory only, never stored or shown

    bool operator==(const DatabaseChoice&) const = default;
};

// Opens the database of a choice; throws (data::Error or std::exception) when
// it cannot.
using DatabaseOpener = std::function<std::shared_ptr<data::Connection>(const DatabaseChoice&)>;

// Shared by all components a registry creates (and kept alive by them).
class ComponentContext
{
public:
    // The program's one database handle; empty until the login succeeded.
    std::shared_ptr<data::Connection> connection;

    // The seam for every window a stand-in shows; null: the Qt dialogs.
    ComponentUi* ui = nullptr;
    ComponentUi& windows() const;

    // The program folder (reports, pictures).
    QString programFolder;

    // Login component: how the database is opened (null: the embedded suite
    // database in the user's data folder, or the ODBC data source), whether
    // the embedded database is started afresh, and the file of its connection
    // profile (empty: the component's own settings store).
    DatabaseOpener openDatabase;
    bool freshDatabase = false;
    QString profileFile;

    // ---- hand-over, per ProgID (matched without regard to case) ----
    // The connection handed over to `progId`, or null before its hand-over.
    std::shared_ptr<data::Connection> handedOver(const QString& progId) const;
    // A hand-over by connection string: taken when the string names the
    // program's open database. Answers whether it was taken.
    bool handOver(const QString& progId, const QString& connectionString);
    // A hand-over by connection object: taken when it is the program's handle.
    bool handOver(const QString& progId, const data::Connection& connection);
    // Test hook: the ProgID's hand-over answers False from now on.
    void failHandOver(const QString& progId);

private:
    bool take(const QString& progId, bool matches);

    std::map<QString, std::shared_ptr<data::Connection>> m_handedOver;
    QSet<QString> m_failing;
};

// Raised by the registry for a ProgID that cannot be created. The shell shows
// message() and ends the program.
class ComponentMissing : public std::runtime_error
{
public:
    explicit ComponentMissing(const QString& progId);
    const QString& progId() const { return m_progId; }
    // "Cannot create object " + ProgID + ". Register this DLL."
    const QString& message() const { return m_message; }

private:
    QString m_progId;
    QString m_message;
};

// ProgIDs are matched without regard to case.
QString normalizedProgId(const QString& progId);

} // namespace components
