/*
 * Builds the patient-workspace bench in a fixed order. The constructor first clears forms,
 * globals, settings and hooks, then points the global connection at the fixture's database and
 * logs the user in through the CurrentUser component. It then hands the same connection to
 * PatientSearch, loads the server date and station settings, and last swaps each workspace hook
 * for a recorder. The setters write straight to the fixture's tables, and two of them reload the
 * cached settings, so a test calls them before `open` or before the page that reads them. The
 * destructor repeats the clearing.
 */
#include "tst_final_bench.h"

#include "components/CurrentUser.h"
#include "components/PatientSearch.h"
#include "components/ProgIds.h"
#include "platform/ui/Form.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "workspace/frmFinal.h"

#include <QCoreApplication>
#include <QTest>

using namespace components;

FinalBench::FinalBench(const QString& userId)
    : registry(ComponentRegistry::withStandIns())
    , user(userId)
{
    // Starting from cleared state keeps windows, globals and settings left by an earlier test out
    // of this one.
    ui::forms().destroyAll();
    modGlobals::resetState();
    discardSettings();
    workspace::resetHooks();
    GlobalState& v = g();
    // The global connection is the fixture's database, and the fixture is a member of this bench,
    // so it lasts as long as the bench does.
    v.connection = &fx.db();
    v.StationCode = QStringLiteral("RR");
    v.StationName = QStringLiteral("RECOVERY ROOM");

    ComponentContext& context = registry->context();
    context.ui = &componentUi;
    // The login profile goes into the bench's temporary folder and is removed with it.
    context.profileFile = dir.filePath(QStringLiteral("login.ini"));
    // The fixture owns its connection.
    context.openDatabase = [this](const DatabaseChoice&) {
        // The deleter does nothing, so when the component drops its last copy of this pointer the
        // fixture's connection is not deleted.
        return std::shared_ptr<data::Connection>(&fx.db(), [](data::Connection*) {});
    };
    v.CurrentUser = registry->createAs<ICurrentUser>(progid::CurrentUser);
    v.CurrentUser->setPasswordDeptCode(QStringLiteral("PACU"));
    // The login answers must be queued before ShowMain, which consumes them.
    componentUi.enterLogin(user, QStringLiteral("1234"));
    v.CurrentUser->ShowMain();
    // qFail only records the failure; construction goes on, so the test still runs and reports the
    // failed login.
    if (!v.CurrentUser->Connected())
        QTest::qFail("the bench's login failed", __FILE__, __LINE__);
    v.PatientSearch = registry->createAs<IPatientSearch>(progid::PatientSearch);
    v.PatientSearch->InitConnection(fx.db(), QStringLiteral("LOCAL"));
    // Settings are read once here; setNurseSetup and setHospitalSwitch read them again after
    // changing a table.
    modGlobals::LoadServerDate();
    modGlobals::LoadStationSettings();

    // Every window and loader of the later subsystems records its call.
    workspace::WorkspaceHooks& h = workspace::hooks();
    // `note` captures `this`, so every hook that copies it writes into this bench's `called`; the
    // destructor resets the hooks so none can run after the bench is gone.
    auto note = [this](const QString& name) { called << name; };
    h.EmptyPickListCatalogues = [note] { note(QStringLiteral("EmptyPickListCatalogues")); };
    h.FillExamCatalogues = [note](frmFinal&) { note(QStringLiteral("FillExamCatalogues")); };
    // For windows {"A","B"} this records "UnloadWindows:A,B".
    h.UnloadWindows = [note](const QStringList& w) { note(QStringLiteral("UnloadWindows:") + w.join(u',')); };
    h.SendOrders = [note](frmFinal&) { note(QStringLiteral("SendOrders")); };
    h.LoadRequestStatus = [note](frmFinal&) { note(QStringLiteral("LoadRequestStatus")); };
    h.ShowHemodialysisNotification = [note](const QString& id, const QString& hosp) {
        note(QStringLiteral("ShowHemodialysisNotification:%1,%2").arg(id, hosp));
    };
    // ShowChargeEntry, ShowCashAssessment and ShowClinicalAssessment share `prepared`, so only the
    // last window shown is kept.
    h.ShowChargeEntry = [this, note](const workspace::PreparedWindow& w) {
        prepared = w;
        note(QStringLiteral("ShowChargeEntry"));
    };
    h.ShowRequestMenu
        = [note](const QString& revenue) { note(QStringLiteral("ShowRequestMenu:") + revenue); };
    h.ShowMedicineEntry = [note] { note(QStringLiteral("ShowMedicineEntry")); };
    h.ShowSupplyEntry = [note] { note(QStringLiteral("ShowSupplyEntry")); };
    // Records the sub-tab index, e.g. "LoadResults:3", so tests can count how often each page
    // loaded.
    h.LoadResults = [note](frmFinal&, int tab) { note(QStringLiteral("LoadResults:%1").arg(tab)); };
    h.LoadVitalSigns = [note](frmFinal&) { note(QStringLiteral("LoadVitalSigns")); };
    h.LoadNurseNotes = [note](frmFinal&) { note(QStringLiteral("LoadNurseNotes")); };
    h.LoadNursingProfile = [note](frmFinal&) { note(QStringLiteral("LoadNursingProfile")); };
    h.LoadConfinementHistory = [note](frmFinal&) { note(QStringLiteral("LoadConfinementHistory")); };
    h.LoadORRooms = [note](frmFinal&) { note(QStringLiteral("LoadORRooms")); };
    h.ResetScheduleEntry = [note](frmFinal&) { note(QStringLiteral("ResetScheduleEntry")); };
    h.ShowHeightWeight = [note] { note(QStringLiteral("ShowHeightWeight")); };
    h.ShowPostDiet = [note] { note(QStringLiteral("ShowPostDiet")); };
    h.ShowAdministeredMeds = [note] { note(QStringLiteral("ShowAdministeredMeds")); };
    h.ShowCashAssessment = [this, note](const workspace::PreparedWindow& w) {
        prepared = w;
        note(QStringLiteral("ShowCashAssessment"));
    };
    h.ShowClinicalAssessment = [this, note](const workspace::PreparedWindow& w) {
        prepared = w;
        note(QStringLiteral("ShowClinicalAssessment"));
    };
    // Only the last date and time passed are kept.
    h.ShowDischargeMenu = [this, note](const QString& date, const QString& time) {
        admDate = date;
        admTime = time;
        note(QStringLiteral("ShowDischargeMenu"));
    };
    h.ShowDischargeOrder = [note] { note(QStringLiteral("ShowDischargeOrder")); };
    h.ReturnToPatientList = [note] { note(QStringLiteral("ReturnToPatientList")); };
    h.ValidateICDCode = [note] { note(QStringLiteral("ValidateICDCode")); };
    // The fixture's log is cleared so it starts empty for the test.
    fx.clearLog();
}

FinalBench::~FinalBench()
{
    ui::forms().destroyAll();
    // Objects queued for deferred deletion are deleted now, before the hooks and globals below are
    // reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    workspace::resetHooks();
    modGlobals::resetState();
    discardSettings();
}

frmFinal& FinalBench::open(const QString& hospNum, const QString& idNum, int tab, bool load)
{
    // With `load` false the patient is not loaded yet, so a test sees the window as it is before
    // the Timer1 tick.
    frmFinal& workspace = frmFinal::OpenPatient(hospNum, idNum, tab);
    if (load)
        workspace.Timer1_Timer();
    return workspace;
}

void FinalBench::setRights(const QString& rights)
{
    // Replaces the whole rights text of the bench's own user; "|10", for example, leaves only
    // right 10.
    fx.exec(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = ?"),
        { rights, user });
}

void FinalBench::setNurseSetup(const QString& key, const QString& value)
{
    // Deleting first leaves exactly one row for the key after the insert.
    fx.exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), { key });
    fx.insert(QStringLiteral("STATION..tbNurseSetup"), { { "Field", key }, { "value", value } });
    modGlobals::LoadStationSettings();
}

void FinalBench::setHospitalSwitch(const QString& column, bool on)
{
    // The column name is put into the SQL text because a column cannot be a bound parameter; with
    // no WHERE, every row of tbHospitalInfo gets 1 or 0.
    fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(column), { on ? 1 : 0 });
    modGlobals::LoadStationSettings();
}
