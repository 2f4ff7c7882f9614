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
#include "ordering/OrdersCart.h"
#include "ordering/WorkspaceOrdering.h"
#include "ordering/frmPickList.h"
#include "results/ResultsHooks.h"
#include "submission/OrdersSend.h"
#include "submission/RequestStatus.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QTabWidget>

namespace workspace {

namespace {

// ---- a new workspace window ----
void attachToWorkspace(frmFinal& workspace)
{
    ordering::attachOrdering(workspace);
    submission::attachRequestStatus(workspace);
    clinical::attachClinical(workspace,
        { workspace.tabSSTab1->widget(frmFinal::TabVitalSigns),
            workspace.tabSSTab1->widget(frmFinal::TabNursesNotes),
            workspace.tabSSTab1->widget(frmFinal::TabPatientProfile),
            workspace.tabSSTab1->widget(frmFinal::TabClinicalSummary) });
    care::ScheduleTab::attach(workspace, workspace.tabSSTab1->widget(frmFinal::TabScheduleOperation));
}

// ---- examination ordering ----
void emptyPickListCatalogues()
{
    ordering::EmptyPickListCatalogues();
}
void fillExamCatalogues(frmFinal& window)
{
    ordering::FillExamCatalogues(window);
}
void unloadWindows(const QStringList& names)
{
    for (const QString& name : names)
        ordering::UnloadPickListWindow(name);
}
bool cartHoldsOrders(const frmFinal& workspace)
{
    return !ordering::OrdersCart(*workspace.mshflexOrders).IsEmpty();
}

// ---- order submission and request status ----
void sendOrders(frmFinal& workspace) // cmdSave_Click
{
    submission::SendOrders(workspace);
}
void loadRequestStatus(frmFinal& workspace) // Get_CanPenProc
{
    submission::attachRequestStatus(workspace);
    submission::Get_CanPenProc(workspace);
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
void loadResults(frmFinal&, int) { }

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
QString recordEditsInProgress(const frmFinal& workspace)
{
    // The pages are only read.
    return clinical::unsavedWork(const_cast<frmFinal&>(workspace));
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
    if (search == nullptr)
        return;
    for (QLabel* link : search->lblProcedures)
        link->setEnabled(false);
    search->mshflexList->setFocus();
}

void showMovedPatient(const QString& idNum)
{
    if (frmSearch* search = ui::forms().find<frmSearch>())
        ui::guard([search, &idNum] { search->ShowMovedPatient(idNum); });
}

// ---- outside components ----
void validateICDCode() { } // ICDSearch.ValidateICDCode

WorkspaceHooks defaults()
{
    WorkspaceHooks h;
    h.AttachToWorkspace = attachToWorkspace;
    h.EmptyPickListCatalogues = emptyPickListCatalogues;
    h.FillExamCatalogues = fillExamCatalogues;
    h.UnloadWindows = unloadWindows;
    h.CartHoldsOrders = cartHoldsOrders;
    h.RecordEditsInProgress = recordEditsInProgress;
    h.SendOrders = sendOrders;
    h.LoadRequestStatus = loadRequestStatus;
    h.ShowHemodialysisNotification = showHemodialysisNotification;
    h.ShowChargeEntry = showChargeEntry;
    h.ShowRequestMenu = showRequestMenu;
    h.ShowMedicineEntry = showMedicineEntry;
    h.ShowSupplyEntry = showSupplyEntry;
    h.LoadResults = loadResults;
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
    h.ShowMovedPatient = showMovedPatient;
    h.ValidateICDCode = validateICDCode;
    h.ShowAdmissionTexts = showAdmissionTexts;
    h.AdmissionTextsShown = admissionTextsShown;
    h.ShowScheduleDate = showScheduleDate;
    results::installHooks(h);
    return h;
}

WorkspaceHooks& current()
{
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
    current() = defaults();
}

} // namespace workspace
