// The patient workspace's function keys and leaving it.
#include "workspace/frmFinal.h"

#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/PatientWindows.h"
#include "services/clsSettings.h"
#include "services/frmMessage.h"
#include "services/modGlobals.h"
#include "services/modRights.h"
#include "workspace/WorkspaceHooks.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

void refuse(const QString& text)
{
    ui::MsgBox(text, ui::vbInformation | ui::vbOKOnly, QStringLiteral("Notification"));
}

// The exam pick lists that stay open beside the workspace.
const QStringList kPickLists = { QStringLiteral("frmPTFile"), QStringLiteral("frmCTfile"),
    QStringLiteral("frmRTfile"), QStringLiteral("frmAudio"), QStringLiteral("frmHeart"),
    QStringLiteral("frmNuclear"), QStringLiteral("frmNeuRoExams") };

} // namespace

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

void frmFinal::Form_KeyDown(int& KeyCode, int /*Shift*/)
{
    try {
        switch (KeyCode) {
        case ui::vbKeyF5:
            ArmPatientLoad();
            KeyCode = 0;
            break;
        case ui::vbKeyF6:
            if (modGlobals::HasRight(QStringLiteral("1"), QString())) {
                OpenPharmacyEntry();
                KeyCode = 0;
            } else {
                refuse(QStringLiteral("Sorry, you don't have access right to Request Medicines."));
            }
            break;
        case ui::vbKeyF7:
            if (modGlobals::HasRight(QStringLiteral("1"), QString())) {
                CSR();
                KeyCode = 0;
            } else {
                refuse(
                    QStringLiteral("Sorry, you don't have access right to request from Central Supplies."));
            }
            break;
        case ui::vbKeyF8:
            // The same rights as "Discharge Patient / Room Transfer".
            KeyCode = 0;
            openDischargeMenu(true);
            break;
        case ui::vbKeyF9:
            // The same checks as "Send Clearance", which the setting
            // DisableDcrOrder switches off.
            KeyCode = 0;
            if (cmdNextPatient[ActSendClearance]->isEnabled())
                openDischargeOrder();
            break;
        case ui::vbKeyF10:
            KeyCode = 0;
            workspace::hooks().ValidateICDCode();
            break;
        case ui::vbKeyF11:
            KeyCode = 0;
            showStatementOfAccount();
            break;
        default:
            KeyCode = 0;
            break;
        }
    } catch (const std::exception& error) {
        KeyCode = 0;
        modGlobals::ReportError(error);
    }
}

// The workspace drops a typed apostrophe, except in a box that keeps it (the
// nurses' note boxes, marked with the property "keepsApostrophe", store it
// as a back-tick).
void frmFinal::Form_KeyPress(int& KeyAscii)
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !focus->property("keepsApostrophe").toBool())
        ui::dropApostrophe(KeyAscii);
}

// F11: the statement of account of the patient in the header, printable
// only with right "17".
void frmFinal::showStatementOfAccount()
{
    GlobalState& v = g();
    if (!modGlobals::HasRight(QStringLiteral("19"), QString())) {
        refuse(QStringLiteral("Sorry, you don't have access right to View Statement Of Account!"));
        return;
    }
    v.ViewerPrintEnabled = modGlobals::HasRight(QStringLiteral("17"), QString());

    // The patient master of the header's patient, whatever the patient list
    // loaded into the component since.
    QString address;
    QString account;
    QString company;
    if (components::IPatientSearch* search = v.PatientSearch.get()) {
        components::IPatient& master = search->PatientMaster();
        if (master.LoadPatient(txtPno->text())) {
            address = master.Address().CompleteAddress.trimmed();
            account = master.Account().AccountNumber.trimmed();
            company = master.Account().Company.trimmed();
        }
    }
    if (account == txtPno->text().trimmed())
        company = QStringLiteral("PERSONAL");

    const auto part = [](QLineEdit* box, const char* pattern) {
        return vb::Format(box->text(), QString::fromLatin1(pattern));
    };
    const QString id = txtId->text();
    reports::OpenReport(
        modGlobals::AppPath() + QStringLiteral("\\Reports\\StatementOfAccountPatientsLedgerByDepartment.RPT"),
        { id, v.HospitalAddress, txtPatient->text(), address, account, company, txtPno->text(),
            part(txtDateAdmitted, "mm/dd/yyyy"), part(txtDateDischarged, "mm/dd/yyyy"), txtRoom->text(),
            v.RoomRate, part(txtDateAdmitted, "hh:mm:ss AM/PM"), part(txtDateDischarged, "hh:mm:ss AM/PM"),
            QString(), QString(), v.CurrentUser ? v.CurrentUser->EmployeeName() : QString(),
            txtDoctor2->text() });
    reports::OpenSubreport(QStringLiteral("HospitalBill"), { id });
    reports::OpenSubreport(QStringLiteral("MedicalFee"), { id });
    reports::ShowReport(false, QStringLiteral("Statement Of Accounts"), false, false);
    v.ViewerPrintEnabled = true;
}

// ---------------------------------------------------------------------------
// Leaving
// ---------------------------------------------------------------------------

bool frmFinal::ConfirmLeave()
{
    if (HasUnsentOrders()) {
        // Only this answer decides: a prompt closed without an answer
        // must not send the cart on an earlier YES.
        g().SendRequestsAnswerYes = false;
        ui::forms().showModal<frmMessage>();
        if (g().SendRequestsAnswerYes) {
            tabSSTab1->setCurrentIndex(TabSendRequests);
            cmdSave_Click();
        }
    }
    // No is the default: Enter never leaves the patient by mistake.
    return ui::MsgBox(QStringLiteral("Do you want to close the current window?"),
               ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, QStringLiteral("Confirmation"))
        == ui::vbYes;
}

void frmFinal::cmdExit_Click()
{
    try {
        // The patient's typed work (the pages' and the entry windows') is
        // asked about first, and dropped only when the workspace's own
        // questions let it close too.
        const QString patientKey = txtId->text().trimmed();
        if (!services::confirmLeavingPatient(patientKey, services::leaveEnding(patientKey)))
            return;
        if (!ConfirmLeave())
            return;
        services::closePatientWindows(patientKey);
        workspace::hooks().UnloadWindows(kPickLists);
        ui::forms().unload(*this);
        workspace::hooks().ReturnToPatientList();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmFinal::CloseWorkspaceAll()
{
    if (!HasPatient())
        return;
    workspace::hooks().UnloadWindows(
        { QStringLiteral("frmPTFile"), QStringLiteral("frmCTfile"), QStringLiteral("frmRTfile"),
            QStringLiteral("frmHeart"), QStringLiteral("frmNuclear"), QStringLiteral("frmDischargeMenu") });
    ui::forms().unload(*this);
}

void frmFinal::CloseWorkspaceStopTimer()
{
    if (!HasPatient())
        return;
    workspace::hooks().UnloadWindows(
        { QStringLiteral("frmPTFile"), QStringLiteral("frmCTfile"), QStringLiteral("frmRTfile"),
            QStringLiteral("frmHeart"), QStringLiteral("frmNuclear"), QStringLiteral("frmDischargeMenu") });
    Timer1->stop();
    ui::forms().unload(*this);
}
