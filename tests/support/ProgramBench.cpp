/*
 * Sets up and tears down the two program benches over a suite fixture. ProgramBench's constructor
 * clears the program state, points the module variables at the fixture's connection and the RR
 * station, wires its own registry's context, logs in through the current-user component, creates
 * the search and request components, and loads the server date and station settings. It then
 * empties the call log so that a test sees only its own calls. StartUpBench only clears state and
 * wires the default registry, leaving the log-in to showMainWindow. ProgramBench's setters write a
 * settings row and reload the station settings, so the program sees the change at once.
 */
#include "support/ProgramBench.h"

#include "components/CodeSearch.h"
#include "components/CurrentUser.h"
#include "components/NurseActivity.h"
#include "components/PatientSearch.h"
#include "components/ProgIds.h"
#include "platform/ui/Form.h"
#include "services/modGlobals.h"
#include "shell/CreateComponent.h"
#include "shell/ShellHooks.h"
#include "shell/SingleInstance.h"
#include "shell/mdiOrMenu.h"
#include "support/WindowShots.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

#include <QCoreApplication>
#include <QTest>

using namespace components;

namespace testing {

namespace {

// Every window gone, the module variables and settings at their start-up
// values, the hooks back on the real windows, a fresh default registry.
void clearProgram()
{
    ui::forms().destroyAll();
    // Objects queued with deleteLater are deleted here, before the module state and hooks they
    // might still read are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modGlobals::resetState();
    shell::resetHooks();
    workspace::resetHooks();
    resetDefaultRegistry();
}

// The components' windows answered by `script`, the profile kept in `dir`,
// and every database the log-in opens served by the fixture's connection
// (which the fixture keeps owning).
void wire(ComponentContext& context, SuiteFixture& fx, ComponentUiScript& script, const QTemporaryDir& dir)
{
    context.ui = &script;
    context.profileFile = dir.filePath(QStringLiteral("login.ini"));
    context.programFolder = QCoreApplication::applicationDirPath();
    // The choice is ignored, so every database the log-in asks for maps to the one fixture
    // connection. The no-op deleter lets the registry's holders drop their shared_ptr without
    // deleting that connection.
    context.openDatabase = [&fx](const DatabaseChoice&) {
        return std::shared_ptr<data::Connection>(&fx.db(), [](data::Connection*) {});
    };
}

void writeNurseSetup(SuiteFixture& fx, const QString& key, const QString& value)
{
    // Deleting before inserting makes this an upsert: a key already present ends with exactly one
    // row, holding the new value.
    fx.exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), { key });
    fx.insert(QStringLiteral("STATION..tbNurseSetup"), { { "Field", key }, { "value", value } });
}

} // namespace

// ---------------------------------------------------------------------------
// ProgramBench
// ---------------------------------------------------------------------------

ProgramBench::ProgramBench(const QString& userId)
    : registry(ComponentRegistry::withStandIns())
    , user(userId)
{
    // Runs first, so windows, hooks or settings left by an earlier test cannot leak into this
    // bench.
    clearProgram();
    GlobalState& v = g();
    v.connection = &fx.db();
    v.StationCode = QStringLiteral("RR");
    v.StationName = QStringLiteral("RECOVERY ROOM");

    ComponentContext& context = registry->context();
    wire(context, fx, componentUi, dir);
    // The current-user component is created and given its department code before ShowMain runs the
    // log-in that the script answers.
    v.CurrentUser = registry->createAs<ICurrentUser>(progid::CurrentUser);
    v.CurrentUser->setPasswordDeptCode(QStringLiteral("PACU"));
    if (!user.isEmpty()) {
        componentUi.enterLogin(user, QStringLiteral("1234"));
        v.CurrentUser->ShowMain();
        // qFail records the failure but does not return, so construction goes on and the remaining
        // components are still created.
        if (!v.CurrentUser->Connected())
            QTest::qFail("the bench's login failed", __FILE__, __LINE__);
    }
    v.PatientSearch = registry->createAs<IPatientSearch>(progid::PatientSearch);
    v.CodeSearch = registry->createAs<ICodeSearch>(progid::CodeSearch);
    v.NurseRequest = registry->createAs<INurseRequest>(progid::NurseRequest);
    // Skipped when the context holds no connection, as after an empty user, leaving the search
    // components unconnected.
    if (context.connection) {
        v.PatientSearch->InitConnection(*context.connection, QStringLiteral("LOCAL"));
        v.CodeSearch->setConnection(*context.connection);
    }
    modGlobals::LoadServerDate();
    modGlobals::LoadStationSettings();
    // Runs after the loads, so it receives whatever HospitalName the settings load left.
    v.CodeSearch->setCompanyName(v.HospitalName);
    // Drops the set-up's own statements and calls from the log and the counts that the tests
    // compare.
    fx.clearLog();
}

ProgramBench::~ProgramBench()
{
    tearDown();
}

void ProgramBench::tearDown()
{
    clearProgram();
}

frmFinal& ProgramBench::openPatient(const QString& hospNum, const QString& idNum, int tab)
{
    GlobalState& v = g();
    v.HospNum = hospNum;
    v.IDNum = idNum;
    // The visit type follows the ID's last character: "24000101B" gives "O", while "24000101"
    // gives "I".
    v.PatientType = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    frmFinal& workspace = frmFinal::OpenPatient(hospNum, idNum, tab);
    // The tick is called directly so that the patient load finishes before this returns, instead
    // of waiting for the timer.
    workspace.Timer1_Timer();
    fx.clearLog();
    return workspace;
}

void ProgramBench::setRights(const QString& rights)
{
    // Only the bench user's rights row changes; no row changes when that user has none.
    fx.exec(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = ?"),
        { rights, user });
}

void ProgramBench::setNurseSetup(const QString& key, const QString& value)
{
    writeNurseSetup(fx, key, value);
    modGlobals::LoadStationSettings();
}

void ProgramBench::setHospitalSwitch(const QString& column, const QVariant& value)
{
    // The column name is spliced into the text and only the value is bound. With no WHERE clause,
    // every row of the table is updated.
    fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(column), { value });
    modGlobals::LoadStationSettings();
}

void ProgramBench::setNursingSwitch(const QString& column, const QVariant& value)
{
    fx.exec(QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = ?").arg(column), { value });
    modGlobals::LoadStationSettings();
}

// ---------------------------------------------------------------------------
// StartUpBench
// ---------------------------------------------------------------------------

StartUpBench::StartUpBench(suite::Content content)
    : fx(content)
{
    clearProgram();
    // The lock file lives in the bench's temporary directory.
    shell::setSingleInstanceLockFile(dir.filePath(QStringLiteral("instance.lock")));
    // The handler captures this, which is why the destructor empties it at the end.
    shell::setEndProgramHandler([this](int code) { endedWith = code; });
    // Wires the registry that clearProgram has just reset; wiring it before that reset would be
    // lost.
    wire(registry().context(), fx, loginUi, dir);
}

StartUpBench::~StartUpBench()
{
    // Windows and hooks go first; the lock and the handler that writes endedWith are released
    // after them.
    tearDown();
    shell::ReleaseSingleInstance();
    shell::setEndProgramHandler({});
}

ComponentRegistry& StartUpBench::registry()
{
    return defaultRegistry();
}

void StartUpBench::setNurseSetup(const QString& key, const QString& value)
{
    // Unlike ProgramBench, settings are not reloaded here; this setter is meant for rows written
    // before the start-up.
    writeNurseSetup(fx, key, value);
}

void StartUpBench::tearDown()
{
    clearProgram();
}

mdiOrMenu& StartUpBench::showMainWindow(QSize screen)
{
    // What a desktop keeps of the screen from a maximised window.
    constexpr int kDesktopHeight = 64;
    loginUi.enterLogin(QStringLiteral("HN01"), QStringLiteral("1234"));
    mdiOrMenu& main = ui::forms().get<mdiOrMenu>();
    main.Timer1.stop();
    // The main window opens maximised on the test platform's own screen;
    // here it takes the size it has maximised on `screen`.
    main.setWindowState(Qt::WindowNoState);
    main.resize(screen - QSize(0, kDesktopHeight));
    main.show();
    settle();
    return main;
}

frmFinal& StartUpBench::openWorkspace(const QString& hospNum, const QString& idNum)
{
    frmFinal& workspace = frmFinal::OpenPatient(hospNum, idNum);
    // As in openPatient, the tick is called directly so the patient is loaded before the layout
    // settles.
    workspace.Timer1_Timer();
    settle();
    return workspace;
}

} // namespace testing
