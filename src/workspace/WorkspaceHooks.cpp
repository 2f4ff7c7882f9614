// The hooks' defaults: where a later subsystem's window or loader is in this
// build the hook calls it; the others do nothing yet. A subsystem that brings
// one of them replaces the body of its function here with the real call.
#include "workspace/WorkspaceHooks.h"

#include "assessments/AssessmentHooks.h"
#include "care/ScheduleTab.h"
#include "care/frmAdministeredMeds.h"
#include "care/frmHtWt.h"
#include "care/frmPostDiet.h"
#include "charges/ChargeEntryHooks.h"
#include "clinical/ClinicalPages.h"
#include "discharge/DischargeHooks.h"
#include "requests/RequestHooks.h"

#include "ordering/ExamCatalogue.h"
#include "ordering/SendRequestsPage.h"
#include "ordering/frmPickList.h"
#include "results/Results.h"
#include "results/ResultsPages.h"
#include "submission/OrdersSend.h"
#include "submission/RequestStatus.h"
#include "submission/RequestStatusPage.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "workspace/HeadingBar.h"
#include "workspace/ReportPictures.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QCalendarWidget>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace workspace {

namespace {

// The request status page of a workspace, built into its hosts the first time.
submission::RequestStatusPage& requestStatusPage(frmFinal& workspace)
{
    // The hosts are the workspace's two list containers, the shared heading bar and the
    // workspace's cmdView buttons.
    submission::RequestStatusHosts hosts;
    hosts.lists = workspace.requestListsHost;
    hosts.pending = workspace.pendingListHost;
    hosts.headingBar = headingBar;
    // The pending list uses the "Orders" picture (8) and the "Document" picture (6) as icons.
    hosts.pendingPictures = { QIcon(pictures::picture(8)), QIcon(pictures::picture(6)) };
    hosts.buttons = workspace.cmdView;
    return submission::RequestStatusPage::attach(workspace, hosts);
}

// ---- a new workspace window ----
// The ordering page in the "&Send Requests" tab; its "&Save" sends the
// cart through the workspace.
void attachOrdering(frmFinal& workspace)
{
    // Returns early if a page is already attached, so a second call builds no second page and no
    // second connection to "&Save".
    if (ordering::SendRequestsPage::of(workspace) != nullptr)
        return;
    ordering::SendRequestsPage& page = ordering::SendRequestsPage::attach(
        workspace, *workspace.tabSSTab1->widget(frmFinal::TabSendRequests));
    // The workspace is the connection's context, so the connection goes away with the window that
    // the lambda refers to.
    ui::connectGuarded(
        page.cmdSave, &QPushButton::clicked, &workspace, [&workspace] { workspace.cmdSave_Click(); });
}

void attachToWorkspace(frmFinal& workspace)
{
    // Attaches the ordering page, the request status page, the four clinical tabs, the results
    // pages in tabSSTab2 and the schedule tab, in that order.
    attachOrdering(workspace);
    requestStatusPage(workspace);
    clinical::attachClinical(workspace,
        { workspace.tabSSTab1->widget(frmFinal::TabVitalSigns),
            workspace.tabSSTab1->widget(frmFinal::TabNursesNotes),
            workspace.tabSSTab1->widget(frmFinal::TabPatientProfile),
            workspace.tabSSTab1->widget(frmFinal::TabClinicalSummary) });
    results::ResultsPages::attach(workspace, *workspace.tabSSTab2);
    care::ScheduleTab::attach(workspace, workspace.tabSSTab1->widget(frmFinal::TabScheduleOperation));
}

// ---- examination ordering ----
void emptyPickListCatalogues()
{
    ordering::EmptyPickListCatalogues();
}
// Runs `action` on the workspace's ordering page; nothing before the page is attached.
void onOrderingPage(const frmFinal& workspace, const std::function<void(ordering::SendRequestsPage&)>& action)
{
    // findChild searches all descendants, not only direct children, so the page is found inside
    // its tab; before the page is attached, nothing runs.
    if (auto* page = workspace.findChild<ordering::SendRequestsPage*>())
        action(*page);
}
void fillExamCatalogues(frmFinal& window)
{
    onOrderingPage(window, [](ordering::SendRequestsPage& page) { ordering::FillExamCatalogues(page); });
}
void unloadWindows(const QStringList& names)
{
    for (const QString& name : names)
        ordering::UnloadPickListWindow(name);
}
bool cartHoldsOrders(const frmFinal& workspace)
{
    // Without an ordering page, the defaults remain: an empty cart for this function and a count
    // of 0 in the next one.
    bool holds = false;
    onOrderingPage(workspace, [&holds](ordering::SendRequestsPage& page) { holds = page.holdsOrders(); });
    return holds;
}
int cartOrderCount(const frmFinal& workspace)
{
    int orders = 0;
    onOrderingPage(workspace, [&orders](ordering::SendRequestsPage& page) { orders = page.orderCount(); });
    return orders;
}
void resetOrderingPage(frmFinal& workspace)
{
    onOrderingPage(workspace, [](ordering::SendRequestsPage& page) { page.resetOrdering(); });
}
void enableOrdering(frmFinal& workspace, const QString& department, bool on)
{
    onOrderingPage(
        workspace, [&](ordering::SendRequestsPage& page) { page.enableDepartment(department, on); });
}

// ---- order submission and request status ----
void sendOrders(frmFinal& workspace) // cmdSave_Click
{
    onOrderingPage(workspace, [&workspace](ordering::SendRequestsPage& page) {
        // The unload callback looks up hooks() each time it runs, so a replaced UnloadWindows hook
        // is used.
        submission::SendOrders(workspace,
            { *page.mshflexOrders, *page.cmdSave,
                [](const QStringList& windows) { hooks().UnloadWindows(windows); } });
    });
}
void loadRequestStatus(frmFinal& workspace) // Get_CanPenProc
{
    // Goes through requestStatusPage(), which assembles the hosts and attaches the page on its
    // first use.
    requestStatusPage(workspace).Get_CanPenProc();
}
bool pendingRequestsListed(frmFinal& workspace)
{
    return requestStatusPage(workspace).pendingRequestsListed();
}
// frmNotificationforHemodialysis
void showHemodialysisNotification(const QString& idNum, const QString& hospNum)
{
    submission::ShowHemodialysisNotification(idNum, hospNum);
}

// ---- charges ----
void showChargeEntry(const PreparedWindow& prepared) // frmCharge
{
    charges::showChargeEntry(prepared);
}

// ---- medicine and supply requests ----
void showRequestMenu(const QString& revenue) // frmPharmacyRequest
{
    requests::showRequestMenu(revenue);
}
void showMedicineEntry() // frmPHEntry
{
    requests::showMedicineEntry();
}
void showSupplyEntry() // frmCSREntry
{
    requests::showSupplyEntry();
}

// ---- results ----
void loadResults(frmFinal& workspace, int tab)
{
    results::LoadResults(workspace, tab);
}
// The settings' switches reach the pages where they are attached.
void showRadiologyViewButtons(frmFinal& workspace, bool shown)
{
    // find returns null before the results pages are attached, and then the switch has no effect.
    if (results::ResultsPages* pages = results::ResultsPages::find(workspace))
        pages->showRadiologyViewButtons(shown);
}
void showPulmonaryPrint(frmFinal& workspace)
{
    if (results::ResultsPages* pages = results::ResultsPages::find(workspace))
        pages->showPulmonaryPrint();
}

// ---- clinical documentation ----
void loadVitalSigns(frmFinal& workspace) // Get_VitalSigns
{
    clinical::Get_VitalSigns(workspace);
}
void loadNurseNotes(frmFinal& workspace)
{
    clinical::LoadNurseNotes(workspace);
}
void loadNursingProfile(frmFinal& workspace)
{
    clinical::LoadNursingProfile(workspace);
}
void loadConfinementHistory(frmFinal& workspace)
{
    clinical::LoadConfinementHistory(workspace);
}
QList<services::PageWork> recordEditsInProgress(const frmFinal& workspace)
{
    // The pages are only read.
    return clinical::unsavedPages(const_cast<frmFinal&>(workspace));
}
void showAdmissionTexts(frmFinal& workspace, const services::AdmissionTexts& texts)
{
    clinical::showAdmission(workspace, texts);
}
services::AdmissionTexts admissionTextsShown(const frmFinal& workspace)
{
    // The profile page is only read.
    return clinical::admission(const_cast<frmFinal&>(workspace));
}
void loadORRooms(frmFinal& workspace)
{
    // ScheduleTab::of returns null until the schedule tab is attached; this function and the next
    // two then do nothing.
    if (care::ScheduleTab* tab = care::ScheduleTab::of(workspace))
        tab->LoadORRooms();
}
void resetScheduleEntry(frmFinal& workspace)
{
    if (care::ScheduleTab* tab = care::ScheduleTab::of(workspace))
        tab->ResetScheduleEntry();
}
void showScheduleDate(frmFinal& workspace, const QDate& date)
{
    if (care::ScheduleTab* tab = care::ScheduleTab::of(workspace))
        tab->MonthView1->setSelectedDate(date);
}
void showHeightWeight() // frmHtWt
{
    // Each of these three hooks opens its window modal, with no arguments.
    ui::forms().showModal<frmHtWt>();
}
void showPostDiet() // frmPostDiet
{
    ui::forms().showModal<frmPostDiet>();
}
void showAdministeredMeds() // frmAdministeredMeds
{
    ui::forms().showModal<frmAdministeredMeds>();
}

// ---- assessments ----
void showCashAssessment(const PreparedWindow& prepared) // frmCashAssessment
{
    assessments::showCashAssessment(prepared);
}
void showClinicalAssessment(const PreparedWindow& prepared) // frmAssessmentClinical
{
    assessments::showClinicalAssessment(prepared);
}

// ---- discharge ----
void showDischargeMenu(const QString& admDate, const QString& admTime) // frmDischargeMenu
{
    discharge::showDischargeMenu(admDate, admTime);
}
void showDischargeOrder() // frmHBPS
{
    discharge::showDischargeOrder();
}

// ---- patient search ----
void returnToPatientList()
{
    frmSearch* search = ui::forms().find<frmSearch>();
    // Nothing happens when no patient search window is loaded.
    if (search == nullptr)
        return;
    // Disables every label in lblProcedures and then hands the focus to the patient list.
    for (QLabel* link : search->lblProcedures)
        link->setEnabled(false);
    search->mshflexList->setFocus();
}

// ---- outside components ----
void validateICDCode() { } // ICDSearch.ValidateICDCode

WorkspaceHooks defaults()
{
    // Builds a fresh set in which each hook points at a function above; ValidateICDCode's function
    // does nothing.
    WorkspaceHooks h;
    h.AttachToWorkspace = attachToWorkspace;
    h.EmptyPickListCatalogues = emptyPickListCatalogues;
    h.FillExamCatalogues = fillExamCatalogues;
    h.UnloadWindows = unloadWindows;
    h.CartHoldsOrders = cartHoldsOrders;
    h.CartOrderCount = cartOrderCount;
    h.ResetOrderingPage = resetOrderingPage;
    h.EnableOrdering = enableOrdering;
    h.RecordEditsInProgress = recordEditsInProgress;
    h.SendOrders = sendOrders;
    h.LoadRequestStatus = loadRequestStatus;
    h.PendingRequestsListed = pendingRequestsListed;
    h.ShowHemodialysisNotification = showHemodialysisNotification;
    h.ShowChargeEntry = showChargeEntry;
    h.ShowRequestMenu = showRequestMenu;
    h.ShowMedicineEntry = showMedicineEntry;
    h.ShowSupplyEntry = showSupplyEntry;
    h.LoadResults = loadResults;
    h.ShowRadiologyViewButtons = showRadiologyViewButtons;
    h.ShowPulmonaryPrint = showPulmonaryPrint;
    h.LoadVitalSigns = loadVitalSigns;
    h.LoadNurseNotes = loadNurseNotes;
    h.LoadNursingProfile = loadNursingProfile;
    h.LoadConfinementHistory = loadConfinementHistory;
    h.LoadORRooms = loadORRooms;
    h.ResetScheduleEntry = resetScheduleEntry;
    h.ShowHeightWeight = showHeightWeight;
    h.ShowPostDiet = showPostDiet;
    h.ShowAdministeredMeds = showAdministeredMeds;
    h.ShowCashAssessment = showCashAssessment;
    h.ShowClinicalAssessment = showClinicalAssessment;
    h.ShowDischargeMenu = showDischargeMenu;
    h.ShowDischargeOrder = showDischargeOrder;
    h.ReturnToPatientList = returnToPatientList;
    h.ValidateICDCode = validateICDCode;
    h.ShowAdmissionTexts = showAdmissionTexts;
    h.AdmissionTextsShown = admissionTextsShown;
    h.ShowScheduleDate = showScheduleDate;
    return h;
}

WorkspaceHooks& current()
{
    // A function-local static is built from defaults() on its first use, and hooks() and
    // resetHooks() share it.
    static WorkspaceHooks h = defaults();
    return h;
}

} // namespace

WorkspaceHooks& hooks()
{
    return current();
}

void resetHooks()
{
    // Overwrites the whole struct: for example, a test that replaced CartOrderCount gets the
    // page-counting default back.
    current() = defaults();
}

} // namespace workspace
