/*
 * Prints the charge slip after a save and reprints it from the posted list. Both paths build the
 * same sixteen report parameters with chargeSlipParameters, pick the report file with slipReport
 * and open it in the viewer through showSlip. Before a reprint, and before a print when
 * OnlyShowPackageCSlip is on, STATION..sp_RR_ReprintChargeSlip prepares the number's lines. With
 * IsPrintChargeSlip off nothing is shown, though a save's preparation still runs.
 */
#include "charges/ChargeSlipPrint.h"

#include "platform/data/Connection.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"

namespace charges {
namespace {

const QString SlipDate = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

const QString PreprintedForm = QStringLiteral("\\Reports\\Charge_Slip_New.RPT");

// The report file: the pre-printed form when there is no `question`; blank
// paper without asking when the hospital has no pre-printed forms; else the
// answer to `question` (No, the default, is blank paper).
QString slipReport(const QString& question)
{
    // Example: the save's Preprinted form passes an empty question and gets the pre-printed file;
    // RRNoPreprinted gives blank paper without a box; otherwise Enter on the default No also gives
    // blank paper.
    bool preprinted = false;
    if (question.isEmpty())
        preprinted = true;
    else if (!g().RRNoPreprinted)
        preprinted = ui::MsgBox(question, ui::vbInformation | ui::vbYesNo | ui::vbDefaultButton2,
                         QStringLiteral("Message"))
            == ui::vbYes;
    return modGlobals::AppPath()
        + (preprinted ? PreprintedForm : QStringLiteral("\\Reports\\Charge_Slip_BlankForm.RPT"));
}

void prepareLines(const QString& chargeSlip)
{
    modGlobals::db().call(QStringLiteral("STATION..sp_RR_ReprintChargeSlip"), { vb::Trim(chargeSlip) });
}

void showSlip(const QString& question, const QVariantList& values, const QString& caption)
{
    reports::OpenReport(slipReport(question), values);
    reports::ShowReport(false, caption, false, false);
}

} // namespace

QVariantList chargeSlipParameters(
    const ChargeHeader& header, const QString& chargeSlip, const QDateTime& when, const SlipSigner& signer)
{
    // The one formatted date fills both date positions, 8 and 9.
    const QString date = vb::Format(when, SlipDate);
    // The signer's name fills positions 12 and 14, and position 13 reads "(id) name" with the id
    // trimmed; position 15 is the copy text.
    return { chargeSlip, header.patientName, header.hospNum,
        vb::Trim(header.age) + QStringLiteral(" / ") + vb::Trim(header.sex), g().PatientMembership,
        g().CompanyName, header.room, header.idNum, date, date, header.attendingDoctor, g().PatientAdmType,
        signer.userName,
        QStringLiteral("(") + vb::Trim(signer.userId) + QStringLiteral(") ") + signer.userName,
        signer.userName, signer.copy };
}

void printChargeSlip(
    const ChargeHeader& header, const QString& chargeSlip, const QDateTime& serverDate, SlipForm form)
{
    // Preparation comes before the IsPrintChargeSlip check, so it runs even when no slip is shown.
    if (Settings().OnlyShowPackageCSlip())
        prepareLines(chargeSlip);
    if (!g().IsPrintChargeSlip)
        return;
    const SlipSigner signer { g().TransactionUserID, g().TransactionUserName,
        QStringLiteral("ORIGINAL COPY") };
    showSlip(form == SlipForm::Asked
            ? QStringLiteral("Print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper")
            : QString(),
        chargeSlipParameters(header, chargeSlip, serverDate, signer), QStringLiteral("Print ChargeSlip"));
}

void reprintChargeSlip(const ChargeHeader& header, const ui::FlexGrid& postedList, const QString& caption)
{
    if (!g().IsPrintChargeSlip)
        return;
    const int row = postedList.Row();
    // The slip number is read before the row check; a fixed row or a blank number stops the
    // reprint before any database call.
    const QString chargeSlip = vb::Trim(postedList.TextMatrix(row, 6));
    if (row < postedList.FixedRows() || chargeSlip.isEmpty())
        return;
    prepareLines(chargeSlip);
    const QString postedText = vb::Trim(postedList.TextMatrix(row, 7));
    // A cell that does not parse as a date gives a null QDateTime as the slip's date.
    const QDateTime postedAt = vb::IsDate(postedText) ? vb::CDate(postedText) : QDateTime();
    // Signed by the logged-in user, not the transaction user; with no current user both id and
    // name are empty, so position 13 is "() ".
    const components::ICurrentUser* user = g().CurrentUser.get();
    const SlipSigner signer { user ? user->EmployeeCode() : QString(),
        user ? user->EmployeeName() : QString(), QStringLiteral("REPRINTED COPY") };
    showSlip(QStringLiteral("Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper"),
        chargeSlipParameters(header, chargeSlip, postedAt, signer), caption);
}

} // namespace charges
