/*
 * Sets up a test bench for the patient workspace. The constructor replaces each workspace hook
 * with a recorder that appends the hook's name, plus any arguments, to `called`. The three
 * window-preparing hooks also keep the PreparedWindow they receive, and the discharge menu hook
 * keeps its date and time. `open` opens a patient and can run the load at once. Tests clear
 * `called` after `open` so that only the action under test is compared.
 */
#include "FinalBench.h"

#include "workspace/frmFinal.h"

FinalBench::FinalBench(const QString& userId)
    : ProgramBench(userId)
{
    // Every window and loader of the later subsystems records its call.
    workspace::WorkspaceHooks& h = workspace::hooks();
    // Each recorder captures this helper, which captures the bench, so every hook writes into this
    // bench's `called` list.
    auto note = [this](const QString& name) { called << name; };
    h.EmptyPickListCatalogues = [note] { note(QStringLiteral("EmptyPickListCatalogues")); };
    h.FillExamCatalogues = [note](frmFinal&) { note(QStringLiteral("FillExamCatalogues")); };
    // Window names are joined with commas, so the list {"A","B"} is recorded as
    // "UnloadWindows:A,B".
    h.UnloadWindows = [note](const QStringList& w) { note(QStringLiteral("UnloadWindows:") + w.join(u',')); };
    h.SendOrders = [note](frmFinal&) { note(QStringLiteral("SendOrders")); };
    h.LoadRequestStatus = [note](frmFinal&) { note(QStringLiteral("LoadRequestStatus")); };
    h.ShowHemodialysisNotification = [note](const QString& id, const QString& hosp) {
        // `arg(id, hosp)` puts `id` into %1 and `hosp` into %2. Patient 24000101 of hospital
        // number 100001 is recorded as "ShowHemodialysisNotification:24000101,100001".
        note(QStringLiteral("ShowHemodialysisNotification:%1,%2").arg(id, hosp));
    };
    h.ShowChargeEntry = [this, note](const workspace::PreparedWindow& w) {
        // The charge entry, cash assessment and clinical assessment recorders all overwrite the
        // same `prepared`, so a test reads the window of the last of them that ran.
        prepared = w;
        note(QStringLiteral("ShowChargeEntry"));
    };
    h.ShowRequestMenu
        = [note](const QString& revenue) { note(QStringLiteral("ShowRequestMenu:") + revenue); };
    h.ShowMedicineEntry = [note] { note(QStringLiteral("ShowMedicineEntry")); };
    h.ShowSupplyEntry = [note] { note(QStringLiteral("ShowSupplyEntry")); };
    // The tab number is appended, so a workspace opened with the default tab 0 records
    // "LoadResults:0".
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
    h.ShowDischargeMenu = [this, note](const QString& date, const QString& time) {
        // Both values are assigned even when they are null, which lets a test tell the button
        // (null date) from F8 (formatted date).
        admDate = date;
        admTime = time;
        note(QStringLiteral("ShowDischargeMenu"));
    };
    h.ShowDischargeOrder = [note] { note(QStringLiteral("ShowDischargeOrder")); };
    h.ReturnToPatientList = [note] { note(QStringLiteral("ReturnToPatientList")); };
    h.ValidateICDCode = [note] { note(QStringLiteral("ValidateICDCode")); };
}

FinalBench::~FinalBench()
{
    // The recorders above write into this bench.
    tearDown();
}

frmFinal& FinalBench::open(const QString& hospNum, const QString& idNum, int tab, bool load)
{
    // `OpenPatient` returns a reference, and the caller uses it after `open` returns.
    frmFinal& workspace = frmFinal::OpenPatient(hospNum, idNum, tab);
    if (load)
        workspace.Timer1_Timer();
    return workspace;
}
