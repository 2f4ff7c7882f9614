// The patient workspace's frame: opening a patient, the window's load,
// activation and unload, the one-shot patient load, the workspace
// initialisation and the two tab switches with their rights and lazy loads.
#include "workspace/frmFinal.h"

#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/PatientWindows.h"
#include "services/clsSettings.h"
#include "services/frmMessage.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "services/modRights.h"
#include "workspace/WorkspaceHooks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// The exam pick lists that the workspace's unload closes (the neurology
// list is not among them).
const QStringList kUnloadedWithWorkspace
    = { QStringLiteral("frmPTFile"), QStringLiteral("frmCTfile"), QStringLiteral("frmRTfile"),
          QStringLiteral("frmAudio"), QStringLiteral("frmHeart"), QStringLiteral("frmNuclear") };

// Marks every results page and the confinement history for reload, so each one loads afresh on its
// first view after a patient is opened.
void setAllReloadFlags()
{
    GlobalState& v = g();
    v.ReloadXray = v.ReloadUltrasound = v.ReloadCT = v.ReloadConfinements = v.ReloadLab = v.ReloadHeart
        = v.ReloadRehabilitation = v.ReloadNuclear = v.ReloadPulmonary = v.ReloadNeurology = true;
}

} // namespace

// ---------------------------------------------------------------------------
// Opening a patient
// ---------------------------------------------------------------------------

frmFinal& frmFinal::OpenPatient(const QString& hospNum, const QString& idNum, int tab)
{
    // Only an already open workspace needs leaving; otherwise a new one is opened directly.
    if (frmFinal* open = ui::forms().find<frmFinal>()) {
        // The same patient requires both the ID and the hospital number to match; in that case the
        // window is reused without any questions.
        const bool same = services::samePatient(open->txtId->text(), idNum)
            && services::samePatient(open->txtPno->text(), hospNum);
        if (!same) {
            // Another patient: leave this one as the exit button does (the
            // patient's entry windows asked about, the unsent orders sent or
            // dropped) and open the window afresh, so its header and cart
            // start empty for the new patient.
            const QString leaving = open->txtId->text().trimmed();
            // A No keeps the old patient shown, and the caller gets the old workspace back.
            if (!services::confirmLeavingPatient(leaving, services::leaveForEnding(leaving, idNum))) {
                ui::forms().show(*open);
                return *open;
            }
            if (open->HasUnsentOrders()) {
                // Clears the answer first so that a YES left over from an earlier prompt cannot
                // send this cart.
                g().SendRequestsAnswerYes = false;
                ui::forms().showModal<frmMessage>();
                if (g().SendRequestsAnswerYes) {
                    // Switches to the send page before saving, as the exit path does.
                    open->tabSSTab1->setCurrentIndex(TabSendRequests);
                    open->cmdSave_Click();
                    // A send that was refused or failed has said why: its
                    // orders and their patient stay, the other patient is
                    // not opened.
                    if (open->HasUnsentOrders()) {
                        ui::forms().show(*open);
                        return *open;
                    }
                }
            }
            services::closePatientWindows(leaving);
            // Stopping the timer keeps a pending load from running for the patient being left.
            open->Timer1->stop();
            workspace::hooks().UnloadWindows(
                kUnloadedWithWorkspace + QStringList { QStringLiteral("frmNeuRoExams") });
            ui::forms().unload(*open);
        }
    }

    // Runs for both the same patient and a new one.
    setAllReloadFlags();
    frmFinal& workspace = ui::forms().get<frmFinal>();
    // The header texts are set before the window is shown.
    workspace.txtPno->setText(hospNum);
    workspace.txtId->setText(idNum);
    workspace.tabSSTab1->setCurrentIndex(tab);
    ui::forms().show(workspace);
    return workspace;
}

bool frmFinal::HasPatient() const
{
    return patient().hasPatient();
}

bool frmFinal::HasUnsentOrders() const
{
    return workspace::hooks().CartHoldsOrders(*this);
}

QString frmFinal::unsavedWork() const
{
    QStringList work;
    if (HasUnsentOrders()) {
        const int orders = workspace::hooks().CartOrderCount(*this);
        // For example, one order reads "1 unsent exam order" and three read "3 unsent exam
        // orders".
        work << (orders == 1 ? QStringLiteral("1 unsent exam order")
                             : QStringLiteral("%1 unsent exam orders").arg(orders));
    }
    // Each unsaved record page adds its own phrase after the cart's.
    for (const services::PageWork& page : unsavedPages())
        work << page.work;
    return services::joinPhrases(work);
}

QString frmFinal::unsavedRecordWork() const
{
    return services::pagesPhrase(unsavedPages());
}

QList<services::PageWork> frmFinal::unsavedPages() const
{
    return workspace::hooks().RecordEditsInProgress(*this);
}

bool frmFinal::IsVisit(bool foldCase) const
{
    return patient().isVisit(foldCase);
}

bool frmFinal::IsLoadPending() const
{
    // A load is pending from ArmPatientLoad until Timer1_Timer stops the timer.
    return Timer1->isActive();
}

// ---------------------------------------------------------------------------
// Window events
// ---------------------------------------------------------------------------

void frmFinal::Form_Load()
{
    update();
    // Initialisation runs before the pages are shaped and the load is armed.
    Form_Initialize();

    // These four result pages start hidden; Form_Activate can show the pulmonary page again.
    for (int sub : { ResultsRehabilitation, ResultsNuclear, ResultsPulmonary, ResultsNeurology })
        tabSSTab2->setTabVisible(sub, false);

    if (g().ServerDate.isValid()) {
        // The server date is formatted and parsed back, and only its date part is handed on.
        const QString text = vb::Format(g().ServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
        workspace::hooks().ShowScheduleDate(*this, vb::CDate(text).date());
    }

    // The patient load runs later, from the timer, after Form_Load has returned.
    ArmPatientLoad();

    workspace::hooks().ShowRadiologyViewButtons(*this, g().IsNursePrint);

    QString package;
    // An error in the lookup is ignored and leaves the package empty. The lookup uses the global
    // IDNum and not the header.
    ui::ignoreErrors([&] { package = modGlobals::GetAdmissionPackage(g().IDNum, QStringLiteral("I")); });
    setCaption(package.trimmed().isEmpty() ? QStringLiteral("Clinical Procedure")
                                           : QStringLiteral("Package Type : ") + package);

    // The operation-schedule tab is shown unless the HideORScheduleTab setting hides it.
    tabSSTab1->setTabVisible(TabScheduleOperation, !Settings().HideORScheduleTab());
}

void frmFinal::Form_Activate()
{
    if (Settings().EnablePulmoResultPrint()) {
        // The pulmonary page becomes a full-width list with a "View" button.
        tabSSTab2->setTabVisible(ResultsPulmonary, true);
        workspace::hooks().ShowPulmonaryPrint(*this);
    }
    // Re-applied on each activation; F9 checks this enabled state before sending an order.
    cmdNextPatient[ActSendClearance]->setEnabled(!Settings().DisableDcrOrder());
}

void frmFinal::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The close box leaves the patient as the exit button does: the patient's
    // typed work (the pages' and the entry windows') is asked about first,
    // and a No keeps the workspace and the windows as they are.
    if (UnloadMode != ui::vbFormControlMenu)
        return;
    const QString patientKey = txtId->text().trimmed();
    if (!services::confirmLeavingPatient(patientKey, services::leaveEnding(patientKey))) {
        // Cancelling keeps the workspace and the patient's windows open.
        Cancel = 1;
        return;
    }
    services::closePatientWindows(patientKey);
}

void frmFinal::Form_Unload(int& /*Cancel*/)
{
    // Stops the timer so that no patient load runs after the window has gone.
    Timer1->stop();
    // Whatever closes the workspace, the patient's entry windows without
    // unsaved lines go with it; a window that still holds lines keeps them
    // under its own header until it is opened for someone else.
    services::closePatientWindows(txtId->text(), services::UnsavedWork::Keep);
    workspace::hooks().UnloadWindows(kUnloadedWithWorkspace);
}

// ---------------------------------------------------------------------------
// The one-shot patient load
// ---------------------------------------------------------------------------

void frmFinal::ArmPatientLoad()
{
    // The load runs once, because Timer1_Timer stops the timer before loading.
    Timer1->start();
}

void frmFinal::Timer1_Timer()
{
    // Stopped first, so a load that throws is not retried by the timer.
    Timer1->stop();
    try {
        LoadPatientRecord();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        // After a failed load, the X-ray page is not selected.
        return;
    }
    tabSSTab2->setCurrentIndex(ResultsXray);
}

// ---------------------------------------------------------------------------
// Workspace initialisation
// ---------------------------------------------------------------------------

void frmFinal::Form_Initialize()
{
    GlobalState& v = g();
    // Errors from the reports list and the catalogues are ignored. ResetOrderingPage is not
    // guarded, so its errors reach the caller.
    ui::ignoreErrors([this] { LoadReportsList(); });
    // The three global IDs are reset to "0" for the new workspace.
    v.SpecimenCode = QStringLiteral("0");
    v.TransplantID = QStringLiteral("0");
    v.DialysisID = QStringLiteral("0");
    ui::ignoreErrors([] { workspace::hooks().EmptyPickListCatalogues(); });
    workspace::hooks().ResetOrderingPage(*this);
    v.ExamPendingMsg1 = QStringLiteral("The same exam had been requested at...");
    v.ExamPendingMsg2 = QStringLiteral("   and it is Pending...");
    ui::ignoreErrors([this] { workspace::hooks().FillExamCatalogues(*this); });
}

// ---------------------------------------------------------------------------
// Tab switches
// ---------------------------------------------------------------------------

void frmFinal::tabSSTab1_Click(int /*previousTab*/)
{
    // A refusal shows its message and sends the user back to the Send Requests tab.
    const auto refuse = [this](const QString& message) {
        ui::MsgBox(message, ui::vbInformation | ui::vbOKOnly, QStringLiteral("Notification"));
        tabSSTab1->setCurrentIndex(TabSendRequests);
    };
    workspace::WorkspaceHooks& h = workspace::hooks();
    GlobalState& v = g();
    try {
        switch (tabSSTab1->currentIndex()) {
        case TabViewResults:
            if (!modGlobals::HasRight(QStringLiteral("10"), QString())) {
                refuse(QStringLiteral("Sorry, you don't have access right to View Results!"));
                return;
            }
            // Printing from the viewer follows right "16".
            v.ViewerPrintEnabled = modGlobals::HasRight(QStringLiteral("16"), QString());
            // X-ray results load only on the first view after the flags are set. The flag is
            // cleared only after a load that did not throw.
            if (v.ReloadXray) {
                h.LoadResults(*this, ResultsXray);
                v.ReloadXray = false;
            }
            break;
        case TabVitalSigns:
            Get_VitalSigns();
            break;
        case TabNursesNotes:
            h.LoadNurseNotes(*this);
            break;
        case TabPatientProfile:
            if (!modGlobals::HasRight(QStringLiteral("11"), QString())) {
                refuse(QStringLiteral("Sorry, you don't have access right to Update Patient Profile!"));
                return;
            }
            h.LoadNursingProfile(*this);
            break;
        case TabClinicalSummary:
            // The confinement history loads once per opening, just like the X-ray page.
            if (v.ReloadConfinements) {
                h.LoadConfinementHistory(*this);
                v.ReloadConfinements = false;
            }
            break;
        case TabScheduleOperation:
            if (!modGlobals::HasRight(QStringLiteral("12"), QString())) {
                refuse(QStringLiteral("Sorry, you don't have access right to Schedule Operation!"));
                return;
            }
            // The rooms and a cleared entry are loaded on every visit to this tab.
            h.LoadORRooms(*this);
            h.ResetScheduleEntry(*this);
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmFinal::tabSSTab2_Click(int /*previousTab*/)
{
    GlobalState& v = g();
    // The array is indexed by sub-tab number, so it relies on the Results constants running from
    // ResultsUltrasound to ResultsNeurology in this order. Position 0 (X-ray) is null; the range
    // check excludes it, and tab 1 loads X-ray.
    bool* flags[] = { nullptr, &v.ReloadUltrasound, &v.ReloadCT, &v.ReloadLab, &v.ReloadHeart,
        &v.ReloadRehabilitation, &v.ReloadNuclear, &v.ReloadPulmonary, &v.ReloadNeurology };
    const int sub = tabSSTab2->currentIndex();
    if (sub < ResultsUltrasound || sub > ResultsNeurology || !*flags[sub])
        return;
    try {
        // The flag is cleared only when the load succeeds, so a failed page loads again on its
        // next view.
        workspace::hooks().LoadResults(*this, sub);
        *flags[sub] = false;
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

// ---------------------------------------------------------------------------
// Procedures of other subsystems
// ---------------------------------------------------------------------------

void frmFinal::cmdSave_Click()
{
    try {
        // Send errors are reported and not propagated; callers then check HasUnsentOrders to see
        // whether the cart emptied.
        workspace::hooks().SendOrders(*this);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmFinal::Get_CanPenProc()
{
    workspace::hooks().LoadRequestStatus(*this);
}

void frmFinal::Get_VitalSigns()
{
    workspace::hooks().LoadVitalSigns(*this);
}

void frmFinal::Get_HeartResults()
{
    // These wrappers load unconditionally and leave the reload flags as they are.
    workspace::hooks().LoadResults(*this, ResultsHeart);
}

void frmFinal::Get_PTResults()
{
    workspace::hooks().LoadResults(*this, ResultsRehabilitation);
}

void frmFinal::Get_NuclearResults()
{
    workspace::hooks().LoadResults(*this, ResultsNuclear);
}
