/*
 * Reprints and revokes the current row of an assessment window's list, reading its cells by the
 * column numbers the header fixes. Both actions start from currentLine, which rejects heading
 * rows, a grid with too few columns and a row with no line ID, then sort the row by its status
 * cell through lineStatus. Revoke reads the status again from the database inside a transaction
 * before it calls the revoke procedure, so the list's text is only a first filter. An exception
 * inside either action goes to ReportError and never reaches the caller.
 */
#include "assessments/AssessmentList.h"

#include "assessments/AssessmentSave.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/CancelValidation.h"
#include "services/UserAccess.h"
#include "services/modGlobals.h"
#include "services/modRights.h"

#include <QWidget>

namespace assessments {
namespace {

const QString Notification = QStringLiteral("Notification");
const QString Confirmation = QStringLiteral("Confirmation");

// The list's current line, or -1 when the list holds none.
int currentLine(const ui::FlexGrid& list)
{
    const int row = list.Row();
    // Column 11 is the highest column read, so a grid with fewer than twelve columns cannot be
    // acted on; rows before FixedRows are headings.
    if (row < list.FixedRows() || row >= list.Rows() || list.Cols() < 12)
        return -1;
    // A row whose line ID in column 1 is blank holds no line and counts as no selection.
    if (vb::Trim(list.TextMatrix(row, 1)).isEmpty())
        return -1;
    return row;
}

bool transactionUserValidated(const QString& retryQuestion)
{
    // Both callers stop the action without a message when this returns false.
    return userAccess::ValidateTransactionUserOrGiveUp(retryQuestion, Confirmation);
}

// Why the line can no longer be revoked as it stands in the database now
// ("" when it is still open). A line that is gone counts as revoked.
QString refusalNow(const AssessmentListWindow& window, const QString& lineId)
{
    // Reads the line by the window's trimmed ID number and the numeric value of the line ID, so
    // the answer reflects the database at this moment rather than the list's text.
    const data::Recordset rs = modGlobals::db().open(
        QStringLiteral("SELECT Status FROM STATION..tbRRAssessment WHERE IDNum = ? AND AssessLineID = ?"),
        { vb::Trim(window.header.idNum), vb::Val(lineId) });
    // No row found: the line is gone, and the revoked text is returned so the caller refuses.
    if (rs.EOF())
        return window.texts.revokeRevoked;
    switch (lineStatus(rs.text(QStringLiteral("Status")))) {
    case LineStatus::Revoked:
        return window.texts.revokeRevoked;
    case LineStatus::Processed:
        return window.texts.revokeProcessed;
    case LineStatus::Open:
        break;
    }
    return {};
}

} // namespace

// Only the exact trimmed values count: "Given" is processed and "REVOKED" revoked, while "given"
// or "Revoked" fall through to Open.
LineStatus lineStatus(const QString& statusCell)
{
    const QString status = vb::Trim(statusCell);
    if (status == QLatin1String("REVOKED"))
        return LineStatus::Revoked;
    if (status == QLatin1String("Given"))
        return LineStatus::Processed;
    return LineStatus::Open;
}

void reprintAssessment(AssessmentListWindow& window)
{
    try {
        const int row = currentLine(*window.list);
        if (row < 0)
            return;
        // The list's own status cell decides here; a reprint is never checked against the
        // database.
        if (lineStatus(window.list->TextMatrix(row, 11)) == LineStatus::Revoked) {
            ui::MsgBox(window.texts.reprintRevoked, ui::vbExclamation, Notification);
            return;
        }
        if (!transactionUserValidated(QStringLiteral("Can't reprint this assessment! ")
                + QStringLiteral("\r\n")
                + QStringLiteral("Are you sure you want to reprint this assessment?")))
            return;
        // Without IsPrintChargeSlip the reprint ends after the user was validated, printing
        // nothing.
        if (!g().IsPrintChargeSlip)
            return;
        const QString number = vb::Trim(window.list->TextMatrix(row, 6));
        const QString dateText = vb::Trim(window.list->TextMatrix(row, 9));
        // Refills the print buffer for this number before the slip is shown.
        modGlobals::db().call(QStringLiteral("STATION..sp_RR_PrintAssessment"), { number });
        const charges::SlipSigner signer { g().TransactionUserID, g().TransactionUserName,
            QStringLiteral("REPRINTED COPY") };
        // A date cell that vb::IsDate rejects passes a null QDateTime to the slip.
        QVariantList values = assessmentSlipParameters(
            window.header, number, vb::IsDate(dateText) ? vb::CDate(dateText) : QDateTime(), signer);
        // When the window sets slipRemarks it replaces the empty seventeenth value that
        // assessmentSlipParameters appends.
        if (window.slipRemarks)
            values.last() = window.slipRemarks(row);
        showAssessmentSlip(QStringLiteral("\\Reports\\Assessment_Slip_BlankForm.RPT"), values,
            QStringLiteral("Reprint Assessment Slip"));
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

bool revokeAssessment(AssessmentListWindow& window)
{
    try {
        const int row = currentLine(*window.list);
        if (row < 0)
            return false;
        // First filter on the list's snapshot; the database is checked again further on, under the
        // transaction.
        switch (lineStatus(window.list->TextMatrix(row, 11))) {
        case LineStatus::Revoked:
            ui::MsgBox(window.texts.revokeRevoked, ui::vbExclamation, Notification);
            return false;
        case LineStatus::Processed:
            ui::MsgBox(window.texts.revokeProcessed, ui::vbExclamation, Notification);
            return false;
        case LineStatus::Open:
            break;
        }
        // Kept as text here; refusalNow converts it with vb::Val for its query.
        const QString lineId = window.list->TextMatrix(row, 1);
        if (ui::MsgBox(QStringLiteral("Are you sure you want to revoke ") + window.list->TextMatrix(row, 5)
                    + QStringLiteral("?"),
                window.texts.revokeIcon | ui::vbYesNo, Confirmation)
            != ui::vbYes) {
            // With reloadOnNo set, answering No also refreshes the list.
            if (window.texts.reloadOnNo && window.reload)
                window.reload();
            return false;
        }
        if (!services::ValidateCancellingUser(window.texts.revokeRetry))
            return false;
        // The right is checked for the transaction user just validated, after the cancel
        // validation.
        if (!modRights::HasRight(QStringLiteral("22"), g().TransactionUserID)) {
            ui::MsgBox(window.texts.noRight, ui::vbInformation, Notification);
            return false;
        }
        // Another workstation may have revoked the line, or the cashier
        // processed it, while the questions were open: the status is read
        // again under the revoke's own lock.
        data::Transaction transaction(modGlobals::db());
        // A non-empty refusal means the line changed while the questions were open: the
        // transaction is rolled back, the reason shown and the list reloaded so the row shows its
        // real status.
        if (const QString refusal = refusalNow(window, lineId); !refusal.isEmpty()) {
            transaction.rollback();
            ui::MsgBox(refusal, ui::vbExclamation, Notification);
            if (window.reload)
                window.reload();
            return false;
        }
        // Sends the window's ID number and the line ID as they stand, with the validated user and
        // the cancel reason from the globals.
        modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"),
            { window.header.idNum, lineId, g().TransactionUserID, g().CancelReason });
        // The commit comes only after the procedure returned; an exception skips it and the catch
        // below reports the error.
        transaction.commit();
        // The revoke button stays disabled until something else enables it again.
        if (window.revokeButton)
            window.revokeButton->setEnabled(false);
        window.list->update();
        if (window.reload)
            window.reload();
        return true;
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return false;
    }
}

} // namespace assessments
