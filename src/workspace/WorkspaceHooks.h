// Where the patient workspace reaches the pages' loaders and the windows of
// the subsystems that build on it (ordering, submission, charges, medicine
// requests, results, documentation, assessments, discharge).
//
// Each hook is a plain function (WorkspaceHooks.cpp). Until its subsystem
// arrives it does nothing (or answers as the comment says): the workspace
// keeps every right and account check in front of it and simply opens or
// fills nothing. The subsystem that brings a window points its hook at the
// real code; tests put their own function in a hook through
// workspace::hooks() and restore the defaults with workspace::resetHooks().
#pragma once

#include "services/Workspace.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class frmFinal;

namespace workspace {

// The header copy and prepared windows live below the window folders, where
// the charge and assessment windows read them.
using services::DepartmentList;
using services::HeaderCopy;
using services::PreparedWindow;

struct WorkspaceHooks
{
    // ---- a new workspace window ----
    // Connects the handlers that other folders bring to the window's own
    // controls: the exam catalogues, the orders cart and the exam buttons
    // (ordering), the request status lists (submission). Runs once, at the
    // end of the window's constructor.
    std::function<void(frmFinal&)> AttachToWorkspace;

    // ---- examination ordering ----
    // Empties lstListAudio, lstListHS, lstListNuclear, lstListPT, lstListRTS,
    // lstListCT and lstListNeuro of the exam pick lists (loading them hidden).
    std::function<void()> EmptyPickListCatalogues;
    // Fills the exam catalogues of the workspace and of the pick lists, in the
    // order laboratory, x-ray, ultrasound, other departments, physical
    // therapy, CT scan, pulmonary, audiometry, heart station, nuclear
    // medicine, neurology.
    std::function<void(frmFinal&)> FillExamCatalogues;
    // Unloads the named windows of later subsystems (the exam pick lists
    // frmPTFile, frmCTfile, ..., the discharge menu frmDischargeMenu), in the
    // order given; a window that is not loaded is left alone.
    std::function<void(const QStringList& windows)> UnloadWindows;
    // Whether the workspace's orders cart holds an order not yet sent.
    std::function<bool(const frmFinal&)> CartHoldsOrders;
    // The order rows of the workspace's orders cart.
    std::function<int(const frmFinal&)> CartOrderCount;
    // The workspace's initialisation of its "&Send Requests" page: the cart
    // and the profile grid laid out afresh, the four catalogue lists empty.
    std::function<void(frmFinal&)> ResetOrderingPage;
    // Enables the ordering controls of one department: "LB", "XR", "US" (the
    // catalogue list and its search button), "OT" (the other-departments
    // list); "" every ordering control, "&Delete" and "&Save" included.
    std::function<void(frmFinal&, const QString& department, bool on)> EnableOrdering;
    // The clinical record's edits in progress on the workspace's pages
    // (vital signs typed, a nurses' note, the profile), page by page in the
    // order of the tabs; none when nothing is typed.
    std::function<QList<services::PageWork>(const frmFinal&)> RecordEditsInProgress;

    // ---- order submission and request status ----
    // cmdSave_Click: sends the orders cart with its own checks and messages.
    std::function<void(frmFinal&)> SendOrders;
    // Get_CanPenProc: the request status page's lists.
    std::function<void(frmFinal&)> LoadRequestStatus;
    // The request status page's pending list holds a request.
    std::function<bool(frmFinal&)> PendingRequestsListed;
    // frmNotificationforHemodialysis, modal.
    std::function<void(const QString& idNum, const QString& hospNum)> ShowHemodialysisNotification;

    // ---- charge posting ----
    // frmCharge, prepared (caption "POST CHARGES") and shown modeless.
    std::function<void(const PreparedWindow&)> ShowChargeEntry;

    // ---- medicine and supply requests ----
    // frmPharmacyRequest with SetRevenue "PH" or "CS", modal.
    std::function<void(const QString& revenue)> ShowRequestMenu;
    // frmPHEntry, modal.
    std::function<void()> ShowMedicineEntry;
    // frmCSREntry, modal.
    std::function<void()> ShowSupplyEntry;

    // ---- results inquiry ----
    // The loader of results sub-tab `resultsTab` (services::ResultsTab):
    // LoadXrayResults, LoadUltrasoundResults, LoadCTResults, LoadLabResults,
    // Get_HeartResults, Get_PTResults, Get_NuclearResults,
    // LoadPulmonaryResults, LoadNeurologyResults.
    std::function<void(frmFinal&, int resultsTab)> LoadResults;
    // Form_Load: the View buttons of the x-ray, ultrasound and CT pages
    // shown or hidden (IsNursePrint).
    std::function<void(frmFinal&, bool shown)> ShowRadiologyViewButtons;
    // Form_Activate with the pulmonary print: the pulmonary list takes the
    // page's width and shows its "View" button.
    std::function<void(frmFinal&)> ShowPulmonaryPrint;

    // ---- clinical documentation ----
    std::function<void(frmFinal&)> LoadVitalSigns; // Get_VitalSigns
    std::function<void(frmFinal&)> LoadNurseNotes;
    std::function<void(frmFinal&)> LoadNursingProfile;
    std::function<void(frmFinal&)> LoadConfinementHistory;
    std::function<void(frmFinal&)> LoadORRooms;
    std::function<void(frmFinal&)> ResetScheduleEntry;
    // frmHtWt, frmPostDiet and frmAdministeredMeds, modal.
    std::function<void()> ShowHeightWeight;
    std::function<void()> ShowPostDiet;
    std::function<void()> ShowAdministeredMeds;

    // ---- assessments ----
    // frmCashAssessment (caption "Cash Assessment Entry") and
    // frmAssessmentClinical (its own caption), prepared and shown modeless.
    std::function<void(const PreparedWindow&)> ShowCashAssessment;
    std::function<void(const PreparedWindow&)> ShowClinicalAssessment;

    // ---- discharge and room keeping ----
    // frmDischargeMenu, modal. `admDate` ("MM/DD/YYYY") and `admTime`
    // ("hh:mm:ss AM/PM") go into txtAdmDate and txtADMTime; null texts leave
    // the boxes as they are.
    std::function<void(const QString& admDate, const QString& admTime)> ShowDischargeMenu;
    // frmHBPS (the discharge order), modal.
    std::function<void()> ShowDischargeOrder;

    // ---- patient search ----
    // After the workspace was left: disables the patient search's three
    // links (lblProcedures) and gives its patient list the focus.
    std::function<void()> ReturnToPatientList;

    // ---- outside components ----
    // ICDSearch.ValidateICDCode: the component's ICD-10 code search.
    std::function<void()> ValidateICDCode;

    // ---- the clinical record's pages and the operation schedule ----
    // The admission boxes of "Patient Pro&File" (txtADMDiagnosis,
    // txtChiefComplaints, txtImpression, txtMannerOfAdmission): the patient
    // load fills them, patient() reads them.
    std::function<void(frmFinal&, const services::AdmissionTexts&)> ShowAdmissionTexts;
    std::function<services::AdmissionTexts(const frmFinal&)> AdmissionTextsShown;
    // The month calendar of "Schedule Operation" (MonthView1) shows `date`.
    std::function<void(frmFinal&, const QDate&)> ShowScheduleDate;
};

// The hooks in use.
WorkspaceHooks& hooks();
// Back to the defaults of WorkspaceHooks.cpp.
void resetHooks();

} // namespace workspace
