// The hooks' defaults. A subsystem that brings one of these windows replaces
// the body of its function here with the real call.
#include "shell/ShellHooks.h"

#include "care/CareHooks.h"
#include "charges/ChargeEntryHooks.h"
#include "charges/frmChargeSlipVerification.h"
#include "discharge/DischargeHooks.h"

#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "receivables/ReceivableHooks.h"
#include "results/ResultsHooks.h"
#include "returns/frmReturn.h"
#include "services/PatientWindows.h"
#include "services/UserAccess.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modRights.h"
#include "shell/ShellVariables.h"
#include "workspace/frmSearch.h"

#include <QRadioButton>

namespace shell {

namespace {

// ---- user rights and validation ----

bool hasRight(const QString& rightCode, const QString& userId)
{
    return modRights::HasRight(rightCode, userId);
}

QString validateTransactionUser()
{
    return userAccess::ValidateTransactionUser();
}

void showUserRights()
{
    userAccess::ShowUserRights();
}

// ---- patient search ----

void showPatientSearch()
{
    ui::forms().show<frmSearch>();
}

// The patient-search component's current admission. Before the start-up has
// created the component nothing validates and nothing is held.
bool validateAdmission(const QString& idNum)
{
    return g().PatientSearch && g().PatientSearch->ValidateAdmission(idNum);
}
void refreshAdmission()
{
    if (g().PatientSearch)
        g().PatientSearch->Admission().Refresh();
}
QDateTime admissionBillingDate()
{
    return g().PatientSearch ? g().PatientSearch->Admission().BillingDate() : QDateTime();
}
QString admissionRoom()
{
    return g().PatientSearch ? g().PatientSearch->Admission().Room().text() : QString();
}

// ---- the patient list ----

bool patientListShowsInPatients()
{
    return ui::forms().get<frmSearch>().optPatientType[0]->isChecked();
}
QString patientListText(int row, int col)
{
    return ui::forms().get<frmSearch>().mshflexList->TextMatrix(row, col);
}
std::optional<bool> loadedPatientListShowsInPatients()
{
    const frmSearch* search = ui::forms().find<frmSearch>();
    if (search == nullptr || search->optPatientType[0] == nullptr)
        return std::nullopt;
    return search->optPatientType[0]->isChecked();
}
void showMovedPatient(const QString& idNum)
{
    if (frmSearch* search = ui::forms().find<frmSearch>())
        ui::guard([search, &idNum] { search->ShowMovedPatient(idNum); });
}
void showDischargedPatient(const QString& idNum)
{
    if (frmSearch* search = ui::forms().find<frmSearch>())
        ui::guard([search, &idNum] { search->ShowDischargedPatient(idNum); });
}

// ---- windows of later subsystems: not in this build ----
void showChargeSlipSetting() // frmChargeSlipVerification
{
    charges::ShowChargeSlipSetting();
}
void showChargeEntryFromToolbar(const QList<QPair<QString, QString>>& departments) // frmCharge
{
    charges::showChargeEntryFromToolbar(departments);
}
void showStayEntry(const QString&, const QString&) { } // frmRRStay
void showExamInquiry(const QString&, const QString&) { } // frmXray
void showReceivableUpdate() // frmRecievable
{
    receivables::showReceivableUpdate();
}
void showReturns(bool supplies, const QString& idNum) // frmReturn
{
    frmReturn::ShowFor(supplies, idNum);
}
void showChangeMaintainedRoom() // frmMaintainedRoom
{
    discharge::showChangeMaintainedRoom();
}
void showCancelMaintainedRoom() // frmCancelMaintainedRoom
{
    discharge::showCancelMaintainedRoom();
}
DischargeNoticeChoice showDischargeNoticeList() // frmDischargeNotice
{
    const std::optional<QString> chosen = discharge::chooseDischargeNotice();
    return chosen ? DischargeNoticeChoice { true, *chosen } : DischargeNoticeChoice {};
}
void showClearPatient(const QString& idNum) // frmClearPatient
{
    discharge::showClearPatient(idNum);
}
void showDischargeComm() // frmDischargeComm
{
    discharge::showDischargeComm();
}

// ---- leaving the program ----

// One line per loaded window that holds unsaved work, "Caption: what"; of
// `askingWorkspace` (a workspace that asks its own question about its orders
// cart) only the record's edits in progress.
QStringList unsavedWorkLines(services::Workspace* askingWorkspace)
{
    const QWidget* asking = askingWorkspace ? askingWorkspace->window() : nullptr;
    QStringList lines;
    const QList<ui::FormBase*> windows = ui::forms().loaded();
    for (const ui::FormBase* window : windows) {
        const bool isAsking = asking != nullptr && dynamic_cast<const QWidget*>(window) == asking;
        const QString work
            = (isAsking ? askingWorkspace->unsavedRecordWork() : window->unsavedWork()).trimmed();
        if (!work.isEmpty())
            lines.append(services::unsavedWorkLine(*window, work));
    }
    return lines;
}

// One question for all the unsaved work, No (stay) the default; true when
// there is none or the user chose to end the program anyway.
bool confirmUnsavedWorkLost(services::Workspace* askingWorkspace)
{
    return services::confirmWorkLost(
        unsavedWorkLines(askingWorkspace), QStringLiteral("End the program and lose it?"));
}

bool confirmProgramExit()
{
    services::Workspace* workspace = services::openWorkspace();
    // The workspace with orders in its cart asks its own exit question
    // (after this one): its work is not listed twice.
    const bool workspaceAsks = workspace && workspace->hasUnsentOrders();
    if (!confirmUnsavedWorkLost(workspaceAsks ? workspace : nullptr))
        return false;
    if (!workspaceAsks)
        return true;
    if (!workspace->confirmLeave())
        return false;
    // A send that was refused or failed has said why; its orders keep the
    // program open.
    return !(g().SendRequestsAnswerYes && workspace->hasUnsentOrders());
}

ShellHooks defaults()
{
    ShellHooks h;
    h.HasRight = hasRight;
    h.ValidateTransactionUser = validateTransactionUser;
    h.ShowUserRights = showUserRights;
    h.ShowPatientSearch = showPatientSearch;
    h.ValidateAdmission = validateAdmission;
    h.RefreshAdmission = refreshAdmission;
    h.AdmissionBillingDate = admissionBillingDate;
    h.AdmissionRoom = admissionRoom;
    h.PatientListShowsInPatients = patientListShowsInPatients;
    h.PatientListText = patientListText;
    h.LoadedPatientListShowsInPatients = loadedPatientListShowsInPatients;
    h.ShowMovedPatient = showMovedPatient;
    h.ShowDischargedPatient = showDischargedPatient;
    h.ShowChargeSlipSetting = showChargeSlipSetting;
    h.ShowChargeEntryFromToolbar = showChargeEntryFromToolbar;
    h.ShowStayEntry = showStayEntry;
    h.ShowExamInquiry = showExamInquiry;
    h.ShowReceivableUpdate = showReceivableUpdate;
    h.ShowReturns = showReturns;
    h.ShowChangeMaintainedRoom = showChangeMaintainedRoom;
    h.ShowCancelMaintainedRoom = showCancelMaintainedRoom;
    h.ShowDischargeNoticeList = showDischargeNoticeList;
    h.ShowClearPatient = showClearPatient;
    h.ShowDischargeComm = showDischargeComm;
    h.ConfirmProgramExit = confirmProgramExit;
    results::installHooks(h);
    care::installHooks(h);
    return h;
}

ShellHooks& current()
{
    static ShellHooks h = defaults();
    return h;
}

} // namespace

ShellHooks& hooks()
{
    return current();
}

void resetHooks()
{
    current() = defaults();
}

} // namespace shell
