// The patient workspace's action bar: each button checks the user's right
// and, for some, the account, then opens a window of another subsystem for
// the patient in the header. The checks always read the workspace's own
// patient: it is loaded into the patient-search component again, by its kind,
// before any of them runs.
#include "workspace/frmFinal.h"

#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "services/modRights.h"
#include "workspace/WorkspaceHooks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// kNotification and kMessage are the two message-box titles used below; the "already cleared" and
// cash-basis refusals use one or the other depending on the branch.
const QString kNotification = QStringLiteral("Notification");
const QString kMessage = QStringLiteral("Message");
// The "already cleared" messages end with kNotifyBilling followed by kImmediately.
const QString kNotifyBilling = QStringLiteral("If you have requests to make, notify the Billing staff");
const QString kImmediately = QStringLiteral(" immediately for further instructions.");

// info shows an information icon and warning an exclamation icon; both offer only OK and return
// nothing to the caller.
void info(const QString& text, const QString& title)
{
    ui::MsgBox(text, ui::vbInformation | ui::vbOKOnly, title);
}

void warning(const QString& text, const QString& title)
{
    ui::MsgBox(text, ui::vbExclamation | ui::vbOKOnly, title);
}

// Passes the right code with an empty second argument. The codes used in this file are "1" for
// requests, "3" for post charges, "4"/"5" for discharge and transfer, "6" for diet and clearance,
// and "9" for cash assessment.
bool hasRight(const char* code)
{
    return modGlobals::HasRight(QString::fromLatin1(code), QString());
}

// RevenueID and ItemName of each row, in the order returned.
workspace::DepartmentList departmentsOf(const data::Recordset& rows)
{
    workspace::DepartmentList list;
    // Looks up both field indexes in every row and reads them as strings.
    for (const QVariantList& row : rows.rows())
        list.append({ vb::CStr(row.value(rows.fieldIndex(QStringLiteral("RevenueID")))),
            vb::CStr(row.value(rows.fieldIndex(QStringLiteral("ItemName")))) });
    return list;
}

workspace::DepartmentList chargingCodes()
{
    // The stored procedure takes no parameters. Post Charges and Cash Assessment both use its rows
    // as their department list.
    return departmentsOf(modGlobals::db().call(QStringLiteral("STATION..sp_RR_ChargingCodes")));
}

} // namespace

// The closed-account check of the shared module judges the patient by
// PatientType; the workspace's patient is judged by its own kind, whatever
// the patient list shows at the moment.
bool frmFinal::accountClosed()
{
    // The reload comes first so that IsVisit below, and the shared check, read the workspace's
    // patient and not whatever the list loaded last.
    ReloadCurrentPatient();
    GlobalState& v = g();
    const QString listType = v.PatientType;
    // The guard puts the list's PatientType back on every exit, including an exception thrown by
    // IsAccountClosed.
    const auto restore = qScopeGuard([&v, listType] { v.PatientType = listType; });
    // A visit (case-folded) is judged as "O" and anything else as "I".
    v.PatientType = IsVisit(true) ? QStringLiteral("O") : QStringLiteral("I");
    // The result is computed before the guard restores PatientType.
    return modGlobals::IsAccountClosed();
}

void frmFinal::cmdNextPatient_Click(int index)
{
    workspace::WorkspaceHooks& h = workspace::hooks();
    // Any exception from an action is reported here and goes no further, so a failing window
    // leaves the bar usable.
    try {
        switch (index) {
        case ActHeightWeight:
            h.ShowHeightWeight();
            // The patient is reloaded after the window returns, because the other actions read it
            // from the patient-search component.
            ReloadCurrentPatient();
            break;

        case ActPharmacy:
            // Pharmacy checks run in this order: the right, a closed account, clearance by "PH",
            // and then a notice that does not block.
            if (!hasRight("1")) {
                info(QStringLiteral("Sorry, you don't have access right to request medicines!"),
                    kNotification);
                return;
            }
            if (accountClosed())
                return;
            if (modGlobals::IsDepartmentCleared(txtId->text(), QStringLiteral("PH"))) {
                info(QStringLiteral("Patient is already cleared by (Pharmacy Department). ") + kNotifyBilling
                        + kImmediately,
                    kNotification);
                return;
            }
            // This notice is informational only; the request menu still opens afterwards.
            if (modGlobals::HasPatientsMed(txtId->text()))
                info(QStringLiteral("Records indicate that this Patient is under patients medicine."),
                    kNotification);
            h.ShowRequestMenu(QStringLiteral("PH"));
            // Refreshes the request status once the menu closes, so the pending list that
            // openDischargeOrder reads includes any new request.
            Get_CanPenProc();
            break;

        case ActCentralSupply:
            // Central Supply checks the right and clearance by "CS" only, and titles its clearance
            // message with kMessage.
            if (!hasRight("1")) {
                info(QStringLiteral("Sorry, you don't have access right to Request Central Supplies!"),
                    kNotification);
                return;
            }
            if (modGlobals::IsDepartmentCleared(txtId->text(), QStringLiteral("CS"))) {
                info(QStringLiteral("Patient is already cleared by (Central Supply Department). ")
                        + kNotifyBilling + kImmediately,
                    kMessage);
                return;
            }
            h.ShowRequestMenu(QStringLiteral("CS"));
            Get_CanPenProc();
            break;

        case ActChangeDiet:
            // Posting a diet needs right "6", the same right that Send Clearance needs.
            if (!hasRight("6")) {
                info(QStringLiteral("Sorry, you don't have access right to Post New Diet!"), kNotification);
                return;
            }
            if (modGlobals::IsDepartmentCleared(txtId->text(), QStringLiteral("DT"))) {
                info(QStringLiteral("Patient is already cleared by (Dietary Department). ") + kNotifyBilling
                        + kImmediately,
                    kMessage);
                return;
            }
            h.ShowPostDiet();
            // Re-reads the diet after the posting window returns.
            readDiet();
            break;

        case ActDischargeTransfer:
            // The button passes no admission date; F8 calls the same method with true.
            openDischargeMenu(false);
            break;

        case ActPostCharges:
            // Only the right is checked here. OpenPostCharges makes its own clearance and account
            // checks.
            if (hasRight("3"))
                OpenPostCharges();
            else
                info(QStringLiteral("Sorry, you don't have access right to Post Charges!"), kNotification);
            break;

        case ActSendClearance:
            openDischargeOrder();
            break;

        case ActCashAssessment:
            if (hasRight("9"))
                OpenRRCashAssessment();
            else
                info(QStringLiteral("Sorry, you don't have access right for Assessment Entry!"),
                    kNotification);
            break;

        case ActHemodialysis:
            // The hemodialysis window receives both header identifiers: the ID and the hospital
            // number.
            h.ShowHemodialysisNotification(txtId->text(), txtPno->text());
            break;

        case ActAdministeredMeds:
            h.ShowAdministeredMeds();
            break;

        case ActClinicalAssessment: {
            // Sends the trimmed ID and 1 or 0 for the global
            // IsAllowClinicalAssessmentWithoutValidation. The returned rows become the department
            // list.
            const data::Recordset rows
                = modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Get_Assess_ClinicalDeparment"),
                    { txtId->text().trimmed(), g().IsAllowClinicalAssessmentWithoutValidation ? 1 : 0 });
            // The third field is left empty here, where the charge windows pass their title.
            h.ShowClinicalAssessment({ departmentsOf(rows), g().StationCode, QString(), HeaderTexts() });
            break;
        }

        // An unknown index does nothing.
        default:
            break;
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

// "Discharge Patient / Room Transfer" and F8: either right suffices; F8 also
// hands the admission's date and time to the menu.
void frmFinal::openDischargeMenu(bool withAdmissionDate)
{
    // Refused only when both "5" and "4" are missing; either right alone is enough.
    if (!hasRight("5") && !hasRight("4")) {
        info(QStringLiteral("Sorry, you don't have access right to Discharge and Transfer Room of Patient!"),
            kNotification);
        return;
    }
    QString admDate;
    QString admTime;
    // The admission date and time are filled only when asked for and when the reload succeeds.
    // Otherwise the menu receives two empty strings.
    if (withAdmissionDate && ReloadCurrentPatient()) {
        const QDateTime admitted = g().PatientSearch->Admission().AdmissionDate();
        admDate = vb::Format(admitted, QStringLiteral("MM/DD/YYYY"));
        admTime = vb::Format(admitted, QStringLiteral("hh:mm:ss AM/PM"));
    }
    workspace::hooks().ShowDischargeMenu(admDate, admTime);
}

// "Send Clearance" and F9: the discharge order goes only to a user with
// right "6", with no request pending and no remote-control charge left.
void frmFinal::openDischargeOrder()
{
    if (!hasRight("6")) {
        info(QStringLiteral("Sorry, you don't have access right to Send Clearance/Discharge Order!"),
            kNotification);
        return;
    }
    // Refreshes the request status first, so pendingRequestsListed reads the current list and not
    // one left from before.
    Get_CanPenProc();
    if (pendingRequestsListed()) {
        info(QStringLiteral("You can`t send discharge order at this time.There are still pending requests."),
            kNotification);
        return;
    }
    const data::Recordset charges = modGlobals::db().call(
        QStringLiteral("Station..sp_Check_RemoteControl_Charges"), { txtId->text().trimmed() });
    // No rows, or a first-row Amount of zero or less, lets the order through. Only a positive
    // amount blocks.
    if (!charges.EOF() && charges.number(QStringLiteral("Amount")) > 0) {
        info(QStringLiteral("Records indicate that the Patient has Remote Control Charges! ")
                + QStringLiteral("\r\n")
                + QStringLiteral(
                    "Please credit first the remote control charge before sending Discharge Order."),
            kMessage);
        return;
    }
    workspace::hooks().ShowDischargeOrder();
    // The patient is reloaded after the order window returns.
    ReloadCurrentPatient();
}

// ---------------------------------------------------------------------------
// Entry procedures behind their account checks
// ---------------------------------------------------------------------------

void frmFinal::CSR()
{
    // Checks run in this order: a closed account, clearance by "CS", and then cash basis.
    if (accountClosed())
        return;
    if (modGlobals::IsDepartmentCleared(txtId->text(), QStringLiteral("CS"))) {
        info(QStringLiteral("Patient is already cleared by (Central Supply Department). ") + kNotifyBilling
                + kImmediately,
            kNotification);
        return;
    }
    components::IPatientSearch* search = g().PatientSearch.get();
    // An admission passes only when a search component exists and its admission allows CS.
    const bool admissionAllows = search != nullptr && search->Admission().OkeyCS();
    // A visit passes unless its OPD classification is "A"; the RRAllowRequestPersonalPx setting
    // lets even "A" through.
    const bool outPatientAllows
        = modGlobals::GetOPDClassification(txtId->text().trimmed()) != QLatin1String("A")
        || Settings().RRAllowRequestPersonalPx();
    // The check depends on the patient's kind: a visit with classification "A" and the setting off
    // gets the warning, while an admission depends only on OkeyCS.
    if (!(IsVisit(true) ? outPatientAllows : admissionAllows)) {
        warning(QStringLiteral("The patient's account has been placed under cash basis ")
                + QStringLiteral("for ( Central Supply Charges ) by the Billing Officer. ")
                + QStringLiteral("Please advice the patient/watcher to see the Billing staff immediately for "
                                 "further instructions"),
            kNotification);
        return;
    }
    workspace::hooks().ShowSupplyEntry();
    Get_CanPenProc();
}

void frmFinal::OpenPharmacyEntry()
{
    // When the reload fails, the billing date is not checked, and the entry opens only through the
    // RRAllowRequestPersonalPx setting.
    const bool loaded = ReloadCurrentPatient();
    components::IPatientSearch* search = g().PatientSearch.get();
    // A valid billing date counts as a closed account and stops the entry.
    if (loaded && search->Admission().BillingDate().isValid()) {
        warning(QStringLiteral("The patient's account has already been closed . ")
                + QStringLiteral("If you have charges to make, notify the Billing staff") + kImmediately,
            kNotification);
        return;
    }
    // The personal-request setting opens the entry even when the admission does not allow PH.
    if ((loaded && search->Admission().OkeyPH()) || Settings().RRAllowRequestPersonalPx()) {
        workspace::hooks().ShowMedicineEntry();
        Get_CanPenProc();
        return;
    }
    warning(QStringLiteral("The patient's account has been placed under cash basis ")
            + QStringLiteral("for ( Pharmacy Charges ) by the Billing Officer. ")
            + QStringLiteral(
                "Please advise the patient/watcher to see the Billing staff immediately for further "
                "instructions."),
        kNotification);
}

void frmFinal::OpenPostCharges()
{
    // Print is enabled before any check runs, so it stays enabled even when a check refuses.
    g().ViewerPrintEnabled = true;
    const bool loaded = ReloadCurrentPatient();
    // Checks run in this order: cleared by "RR", a closed account, cash basis, and OPD cash.
    if (modGlobals::IsDepartmentCleared(txtId->text(), QStringLiteral("RR"))) {
        info(QStringLiteral("Patient is already cleared. ")
                + QStringLiteral("If you have charges to make, notify the Billing staff") + kImmediately,
            kMessage);
        return;
    }
    if (loaded && g().PatientSearch->Admission().BillingDate().isValid()) {
        warning(QStringLiteral("The patient's account has already been closed . ")
                + QStringLiteral("If you have charges to make, notify the Billing staff") + kImmediately,
            kMessage);
        return;
    }
    // Here a true IsOkeyRR blocks Post Charges, while in OpenRRCashAssessment a false one blocks
    // an admission. The two options split patients between them.
    if (modGlobals::IsOkeyRR(txtId->text())) {
        warning(QStringLiteral("The patient's account has been placed under cash basis ")
                + QStringLiteral("for ( Recovery Room Charges ) by the Billing Officer. ")
                + QStringLiteral("Please advice the patient/watcher to see the Billing staff immediately for "
                                 "further instructions."),
            kMessage);
        return;
    }
    // The untrimmed ID must end in 'B', the classification must be "A", and the setting must be
    // off. For example, an ID ending in "B" with classification "A" is sent to Cash Assessment.
    if (txtId->text().endsWith(QLatin1Char('B'))
        && modGlobals::GetOPDClassification(txtId->text().trimmed()) == QLatin1String("A")
        && !Settings().AllowPostChargeCashBasisPx()) {
        warning(QStringLiteral("The patient's OPD registration is tag as OPD Cash. ")
                + QStringLiteral("Please use the Cash Assessment Entry option to enter charges."),
            kNotification);
        return;
    }
    // The charge window receives the charging codes, the station, the title "POST CHARGES" and the
    // header texts.
    workspace::hooks().ShowChargeEntry(
        { chargingCodes(), g().StationCode, QStringLiteral("POST CHARGES"), HeaderTexts() });
}

void frmFinal::OpenRRCashAssessment()
{
    g().ViewerPrintEnabled = true;
    // Visits always pass (case-sensitive IsVisit). An admission passes only when IsOkeyRR is true.
    if (!IsVisit(false) && !modGlobals::IsOkeyRR(txtId->text())) {
        warning(QStringLiteral("The patient's account has not been placed under cash basis ")
                + QStringLiteral("\r\n")
                + QStringLiteral(
                    " for ( Recovery Room Charges ). Please use the Post Charges Option to enter "
                    "charges."),
            kMessage);
        return;
    }
    workspace::hooks().ShowCashAssessment(
        { chargingCodes(), g().StationCode, QStringLiteral("Cash Assessment Entry"), HeaderTexts() });
}
