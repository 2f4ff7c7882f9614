// Stand-in for Halcyra_User.clsCurrentuser: the login dialog, the logged-in
// user, the server identity and the program's database handle.
//
// OK in the login dialog opens the database (the first time only) and checks
// the user with the same procedure and the same scrambling as the program's
// validation dialogs, so "can log in" and "can validate" never disagree.
#include "components/ComponentUi.h"
#include "components/ConnectionProfile.h"
#include "components/CurrentUser.h"
#include "components/LoginDatabase.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"
#include "components/modEncryption.h"
#include "platform/data/Connection.h"

#include <QLoggingCategory>

namespace components {
namespace {

// One message covers both an unknown user ID and a wrong access code, because the department
// procedure returns no row in either case and the code cannot tell them apart.
const QString RefusedMessage = QStringLiteral("Invalid user ID or access code for this department.");
const QString CannotConnectMessage = QStringLiteral("Cannot connect to the database server.");
const QString UserSettingsCaption = QStringLiteral("User Settings");

// Gives the first character after trimming, or "" for an empty or blank name, so a missing name
// part drops out of the initials instead of adding a space: "  ana " gives "a".
QString firstLetter(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QString() : trimmed.left(1);
}

// ---------------------------------------------------------------------------
// CF4 entry object and class library
// ---------------------------------------------------------------------------

class Cf4Entry final : public ICf4Entry
{
public:
    explicit Cf4Entry(ContextPtr context)
        : m_context(std::move(context))
    {
    }

    void setIDNum(const QString& v) override { m_idNum = v; }
    void setStationID(const QString& v) override { m_stationId = v; }
    void setTitle(const QString& v) override { m_title = v; }
    void setShowPrint(bool v) override { m_showPrint = v; }
    void setHospitalName(const QString& v) override { m_hospitalName = v; }
    void setHospitalAddress(const QString& v) override { m_hospitalAddress = v; }
    void setReportPath(const QString& v) override { m_reportPath = v; }
    void setEmployeeCode(const QString& v) override { m_employeeCode = v; }
    void setShowCF3(bool v) override { m_showCf3 = v; }

    // The CF4 entry itself is not part of this installation: a placeholder
    // names the admission and writes nothing.
    void ShowEntry() override { m_context->windows().showCf4Placeholder(nullptr, m_title, m_idNum); }

private:
    ContextPtr m_context;
    // These are only stored; ShowEntry passes on just the title and the ID number.
    QString m_idNum, m_stationId, m_title, m_hospitalName, m_hospitalAddress, m_reportPath, m_employeeCode;
    bool m_showPrint = false;
    bool m_showCf3 = false;
};

// Each clsCF4() call builds a fresh Cf4Entry on the shared context, so properties set on one entry
// never carry over to the next one.
class ClassLibrary final : public IClassLibrary
{
public:
    explicit ClassLibrary(ContextPtr context)
        : m_context(std::move(context))
    {
    }

    // Stored; they change nothing here.
    void setUseClasses(bool on) override { m_useClasses = on; }
    bool UseClasses() const override { return m_useClasses; }
    void InitWithDB() override { m_initialized = true; }
    bool initializedWithDB() const override { return m_initialized; }

    std::unique_ptr<ICf4Entry> clsCF4() override { return std::make_unique<Cf4Entry>(m_context); }

private:
    ContextPtr m_context;
    bool m_useClasses = false;
    bool m_initialized = false;
};

// ---------------------------------------------------------------------------
// The login component
// ---------------------------------------------------------------------------

class CurrentUserStandIn final : public ICurrentUser, private StandIn
{
public:
    explicit CurrentUserStandIn(const ContextPtr& context)
        : StandIn(context, progid::CurrentUser)
        , m_classes(context)
    {
    }

    void setPasswordDeptCode(const QString& code) override { m_deptCode = code; }
    void setHwndParentForm(QWidget* parent) override { m_parent = parent; }

    // Clears the login state first, so a cancelled or refused dialog leaves Connected() False and
    // every user field empty. The open handle in m_connection is kept across calls. The submit
    // lambda holds a reference to the local profile, so the dialog may call submit only before
    // windows().login() returns.
    void ShowMain() override
    {
        m_connected = false;
        m_user = {};
        ConnectionProfile profile(context().profileFile);
        profile.applyAccessSecrets();

        LoginRequest request;
        request.parent = m_parent;
        // On a second login the database already open is offered and locked, because submit reuses
        // m_connection. The first login starts from the profile's saved choice.
        request.database = m_connection ? m_openChoice : profile.database();
        request.databaseLocked = m_connection != nullptr;
        request.serverName = [](const DatabaseChoice& choice) { return serverNameOf(choice); };
        request.submit = [this, &profile](const LoginEntry& entry) { return submit(entry, profile); };
        context().windows().login(request);
    }

    bool Connected() const override { return m_connected; }

    QString EmployeeCode() const override { return m_user.code; }
    QString EmployeeName() const override { return m_user.name; }
    QString Initial() const override { return m_user.initial; }
    QString Station() const override { return m_user.station; }

    // These three answer "" until a login succeeds. Database() answers "STATION" in every state.
    QString ServerName() const override { return m_connected ? serverNameOf(m_openChoice) : QString(); }
    QString Database() const override { return QStringLiteral("STATION"); }
    QString UserID() const override { return m_connected ? m_openChoice.logOn : QString(); }
    QString ServerPassword() const override { return m_connected ? m_openChoice.password : QString(); }

    // Checks m_connected, not the handle: after a refused attempt m_connection is open but this
    // still throws.
    data::Connection& sqlconnection() override
    {
        if (!m_connected)
            throw data::Error(QStringLiteral("The login has not connected to the database."));
        return *m_connection;
    }

    std::shared_ptr<data::Connection> sharedConnection() const override
    {
        return m_connected ? m_connection : nullptr;
    }

    // Rechecks the code under the logged-in user's stored code, so no other user ID can be entered
    // here. Before a login it answers False without showing anything.
    bool checkusersettings() override
    {
        if (!m_connected)
            return false;
        const std::optional<QString> code = context().windows().accessCode(m_parent, UserSettingsCaption);
        return code && userMayAct(m_user.code, *code);
    }

    IClassLibrary& HalcyraClasses() override { return m_classes; }

private:
    struct User
    {
        QString code, name, initial, station;
    };

    static QString serverNameOf(const DatabaseChoice& choice)
    {
        return choice.kind == DatabaseChoice::Embedded ? QStringLiteral("LOCAL") : choice.dataSource;
    }

    // Order matters: open the database once, check the department, load the user, and only then
    // set Connected, publish the handle into the context and save the choice. A refused or failed
    // attempt changes none of these, but it keeps any handle it opened for the next try.
    LoginOutcome submit(const LoginEntry& entry, ConnectionProfile& profile)
    {
        // Once a handle exists, entry.database is ignored; the dialog has locked that choice
        // anyway.
        if (!m_connection && !open(entry.database))
            return { LoginOutcome::Failed, CannotConnectMessage };
        // Only data::Error is caught here; any other exception from the check or the user load
        // leaves submit.
        try {
            data::Recordset names = checkAccess(entry.userId, entry.accessCode);
            if (names.EOF())
                return { LoginOutcome::Refused, RefusedMessage };
            m_user = loadUser(entry.userId.trimmed(), names);
        } catch (const data::Error& error) {
            // Nobody above the login dialog can handle it: the login fails.
            return { LoginOutcome::Failed, error.description() };
        }
        m_connected = true;
        context().connection = m_connection;
        // Saves m_openChoice, the database actually opened, which can differ from entry.database
        // after the first attempt.
        profile.setDatabase(m_openChoice);
        return { LoginOutcome::Accepted, {} };
    }

    // Uses the context's opener when one is set, otherwise the login database opener with the
    // context's freshDatabase setting. Any std::exception is logged and reported as False.
    // m_openChoice changes only when a handle was obtained.
    bool open(const DatabaseChoice& choice)
    {
        try {
            const DatabaseOpener& opener = context().openDatabase;
            m_connection = opener ? opener(choice) : openLoginDatabase(choice, context().freshDatabase);
        } catch (const std::exception& error) {
            qWarning("Login: the database cannot be opened: %s", error.what());
            m_connection.reset();
        }
        if (m_connection)
            m_openChoice = choice;
        return m_connection != nullptr;
    }

    // The department check of the login and of the validation dialogs.
    data::Recordset checkAccess(const QString& userId, const QString& accessCode)
    {
        // Trims the typed code before scrambling and trims the result, so " 1234 " and "1234" give
        // the same value.
        const QString scrambled = modEncryption::ScrambleAccessCode(
            QStringLiteral("E"), modEncryption::accessKey(), accessCode.trimmed())
                                      .trimmed();
        // Called with the trimmed user ID, the scrambled code and the department from
        // setPasswordDeptCode ("" if never set). A row means access is allowed, and that row's
        // name columns feed loadUser.
        return m_connection->call(QStringLiteral("Station..sp_Check_User_Department_Access"),
            { userId.trimmed(), scrambled, m_deptCode });
    }

    bool userMayAct(const QString& userId, const QString& accessCode)
    {
        return !checkAccess(userId, accessCode).EOF();
    }

    // Name comes from the procedure's row: Lastname "Cruz", FirstName "Ana", MiddleName "" gives
    // "Cruz, Ana " with a trailing space. Initials fall back to first, middle, last: "Ana",
    // "Beth", "Cruz" gives "ABC".
    User loadUser(const QString& userId, const data::Recordset& names)
    {
        User user;
        const QString last = names.text(QStringLiteral("Lastname"));
        const QString first = names.text(QStringLiteral("FirstName"));
        const QString middle = names.text(QStringLiteral("MiddleName"));
        user.name = last + QStringLiteral(", ") + first + QLatin1Char(' ') + middle;

        const data::Recordset row = m_connection->open(
            QStringLiteral(
                "SELECT EmployeeID, Initial, StationID FROM STATION..tbNurseUsers WHERE EmployeeID = ?"),
            { userId });
        // Without a tbNurseUsers row the code is the trimmed ID as typed.
        user.code = row.EOF() ? userId : row.text(QStringLiteral("EmployeeID")).trimmed();
        user.station = row.text(QStringLiteral("StationID")).trimmed();
        user.initial = row.text(QStringLiteral("Initial")).trimmed();
        if (user.initial.isEmpty())
            user.initial = firstLetter(first) + firstLetter(middle) + firstLetter(last);
        return user;
    }

    QString m_deptCode;
    QWidget* m_parent = nullptr;
    bool m_connected = false;
    User m_user;
    // The database choice last opened successfully; it backs ServerName, UserID and ServerPassword
    // and is reused by later logins.
    DatabaseChoice m_openChoice;
    std::shared_ptr<data::Connection> m_connection;
    ClassLibrary m_classes;
};

} // namespace

std::unique_ptr<IComponent> makeCurrentUser(const ContextPtr& context)
{
    return std::make_unique<CurrentUserStandIn>(context);
}

} // namespace components
