/*
 * Reverses one posted charge line picked on the charge entry window's posted list.
 * revokePostedCharge wraps revoke, which reads the current row into a PostedLine and refuses
 * package items under NoPackageItemExclude. It then checks through STATION..sp_VerifyRR_Charges
 * that the line still carries an amount, and asks in this order: the confirmation, the user
 * re-validation, right "22" and the supervisor approval. writeRevoke rechecks the line inside one
 * transaction. It then returns a stock line through the drug component's stock card with a bill
 * adjustment, or cancels a service line through STATION..Nurse_UpdateCharging. Only a successful
 * revoke refreshes the list and calls reloadPosted.
 */
#include "charges/ChargeRevoke.h"

#include "charges/ChargePosting.h"

#include "components/Drug.h"
#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/CancelValidation.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "services/modRights.h"

#include <QWidget>

namespace charges {
namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Notification = QStringLiteral("Notification");

// True only for the Yes button; the box always offers Yes and No, with the given icon added to
// them.
bool yes(const QString& text, int icon, const QString& title)
{
    return ui::MsgBox(text, icon | ui::vbYesNo, title) == ui::vbYes;
}

// The posted line on the list's current row, by column.
struct PostedLine
{
    QString dept; // 1
    QString item; // 2
    QString description; // 3
    QString quantity; // 4
    QString amount; // 5
    QString chargeSlip; // 6
    QString postedAt; // 7
    QString location; // 9
    QString packageId; // 10
    QString dosageId; // 11, only when the list has more than 11 columns

    // Reads ten cells of `row`; column 8 is not read. The dosage cell is read only when the list
    // has more than 11 columns, so a list of 11 or fewer columns leaves dosageId empty.
    static PostedLine at(const ui::FlexGrid& list, int row)
    {
        auto cell = [&](int col) { return list.TextMatrix(row, col); };
        return { cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(7), cell(9), cell(10),
            list.Cols() > 11 ? cell(11) : QString() };
    }
    // A line with a location is a stock line; a location of blanks alone counts as none, so that
    // line is cancelled as a service.
    bool isStock() const { return !vb::Trim(location).isEmpty(); }
};

// False when the database says nothing of the line is still charged.
bool chargedNow(const ChargeHeader& header, const PostedLine& line)
{
    // Parameters go in this order: admission or visit number, item code, charge slip, department.
    const data::Recordset rs = modGlobals::db().call(QStringLiteral("STATION..sp_VerifyRR_Charges"),
        { header.idNum, line.item, line.chargeSlip, line.dept });
    // No row at all counts as still charged; only a row whose Amount is 0 or less says the line is
    // already reversed. Example: Amount 150 gives true, Amount 0 gives false.
    return rs.EOF() || rs.number(QStringLiteral("Amount")) > 0;
}

// The unlocked check before the questions; it shows the window's alreadyZero box when nothing is
// left to revoke.
bool stillCharged(const RevokeWindow& window, const PostedLine& line)
{
    if (chargedNow(window.header, line))
        return true;
    ui::MsgBox(window.rules.alreadyZero, ui::vbCritical, window.rules.alreadyZeroTitle);
    return false;
}

QString stockRevenue(const QString& location)
{
    return stockCardRevenue(modGlobals::GetInventoryType(location));
}

void returnStock(const ChargeHeader& header, const PostedLine& line, const QString& patientType)
{
    // Checked before the stock card or the adjustment is written, so a missing component throws
    // before either write.
    if (!g().DrugLookup)
        throw data::Error(QStringLiteral("The drug component is not available."));
    const QString revenue = stockRevenue(line.location);
    components::StockCardEntry entry;
    entry.hospNum = header.hospNum;
    entry.idNum = header.idNum;
    entry.itemCode = line.item;
    entry.transDate = vb::Format(g().ServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
    entry.refNum = line.chargeSlip;
    // Quantity and amount are negated so the entry cancels the posted one: quantity 3 and amount
    // 150 become -3 and -150, with transaction type "D".
    entry.quantity = vb::Val(line.quantity) * -1;
    entry.amount = vb::Val(line.amount) * -1;
    entry.userId = g().TransactionUserID;
    entry.dosageId = line.dosageId;
    entry.locationId = line.location;
    entry.roomId = header.room;
    entry.revenueId = revenue;
    entry.transType = QStringLiteral("D");
    entry.patientType = patientType;
    g().DrugLookup->AppendStockCard(entry);
    // The bill adjustment carries the same negated amount and quantity under the same revenue,
    // with the approving supervisor and the cancel reason, both trimmed.
    modGlobals::db().call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"),
        { vb::Trim(header.idNum), revenue, vb::Trim(line.item), vb::Val(line.amount) * -1,
            vb::Trim(g().SupervisorID), vb::Val(line.quantity) * -1, line.chargeSlip,
            vb::Trim(g().CancelReason) });
}

// The date and time a service cancel carries: the charge's own when the
// window asks for it, else the server's.
QString cancelDate(const RevokeRules& rules, const PostedLine& line)
{
    const QString posted = vb::Trim(line.postedAt);
    // The posted time is used only when chargeDate is set and column 7 parses as a date; otherwise
    // the server date, which writeRevoke reloads first.
    const QDateTime when = rules.chargeDate && vb::IsDate(posted) ? vb::CDate(posted) : g().ServerDate;
    return vb::Format(when, QStringLiteral("MM/DD/YYYY hh:mm:ss AM/PM"));
}

// Sends the posted amount and quantity as they stand in the list, with action code "C", the slip
// number and the AR code looked up by writeRevoke.
void cancelService(const ChargeHeader& header, const PostedLine& line, const QString& patientType,
    const QString& arCode, const QString& date)
{
    // The room is the header patient's: the receivable update cancels for a
    // patient other than the workspace's.
    modGlobals::db().call(QStringLiteral("STATION..Nurse_UpdateCharging"),
        { header.hospNum, header.idNum, line.item, line.amount, line.quantity, date, line.dept,
            g().TransactionUserID, patientType, QStringLiteral("C"), header.room, line.chargeSlip, arCode,
            vb::Trim(g().SupervisorID), vb::Trim(g().CancelReason) });
}

// The revoke's writes, in one transaction: the line reversed, unless another
// workstation revoked it meanwhile (false).
bool writeRevoke(RevokeWindow& window, const PostedLine& line, const QString& patientType)
{
    const ChargeHeader& header = window.header;
    const RevokeRules& rules = window.rules;
    // Reloaded first so the stock card entry, and a service cancel without chargeDate, carry the
    // time of this revoke.
    modGlobals::LoadServerDate();
    // Looked up before the transaction opens; only a service cancel uses it.
    const QString arCode = modGlobals::GetARCode(line.dept, rules.arStation, rules.arType);
    data::Transaction transaction(modGlobals::db());
    // Another workstation may have revoked the line while the questions were
    // open: checked again under the revoke's own lock, so a line is never
    // reversed twice.
    if (!chargedNow(header, line)) {
        // Rolled back before the box waits on the user; the list is then reloaded so it shows the
        // line's current state.
        transaction.rollback();
        ui::MsgBox(QStringLiteral("This charge was already revoked at another workstation while you were "
                                  "confirming. Nothing was changed."),
            ui::vbExclamation, Notification);
        if (window.reloadPosted)
            window.reloadPosted();
        return false;
    }
    // Exactly one of the two writes runs, chosen by whether the line has a location.
    if (line.isStock())
        returnStock(header, line, patientType);
    else
        cancelService(header, line, patientType, arCode, cancelDate(rules, line));
    // Reached only when every write has returned; an exception before this skips the commit and is
    // reported by revoke's SaveWatch.
    transaction.commit();
    return true;
}

bool revoke(RevokeWindow& window)
{
    const ui::FlexGrid& list = *window.postedList;
    const int row = list.Row();
    // A cursor on a fixed row or beyond the last row revokes nothing and shows nothing.
    if (row < list.FixedRows() || row >= list.Rows())
        return false;
    const PostedLine line = PostedLine::at(list, row);
    const ChargeHeader& header = window.header;

    // Under NoPackageItemExclude, a line with a package id is refused before any button changes or
    // questions.
    if (Settings().NoPackageItemExclude() && !vb::Trim(line.packageId).isEmpty()) {
        ui::MsgBox(QStringLiteral("Sorry, you are not allowed to revoke package items."), ui::vbInformation,
            Notification);
        return false;
    }
    // Reprint is disabled and Revoke enabled once a real row is taken, even if a later question is
    // answered No.
    if (window.reprintButton)
        window.reprintButton->setEnabled(false);
    if (window.revokeButton)
        window.revokeButton->setEnabled(true);
    // Example: "1234B" gives "O" and "1234" gives "I". The window's own copy is set before any
    // question, so it keeps the value after a refusal.
    const QString patientType = header.idNum.endsWith(u'B') ? QStringLiteral("O") : QStringLiteral("I");
    if (window.patientType)
        *window.patientType = patientType;

    const RevokeRules& rules = window.rules;
    // Spares the questions for a line already at zero; writeRevoke checks again under the
    // transaction.
    if (!stillCharged(window, line))
        return false;
    // A question without the placeholder is asked as it stands.
    if (!yes(QString(rules.question).replace(QStringLiteral("%1"), line.description), ui::vbQuestion,
            QString()))
        return false;
    // An empty validateRetry gets the charge entry's wording, which names the line's description
    // after a line break.
    const QString retry = rules.validateRetry.isEmpty()
        ? QStringLiteral("Selected charge was not revoked! ") + CrLf
            + QStringLiteral("Are you sure you want to revoke ") + line.description + QStringLiteral("?")
        : rules.validateRetry;
    if (!services::ValidateCancellingUser(retry, rules.retryTitle))
        return false;
    // Right "22" is checked for TransactionUserID, after the re-validation has run.
    if (!modGlobals::HasRight(QStringLiteral("22"), g().TransactionUserID)) {
        ui::MsgBox(rules.noRight, ui::vbInformation, rules.noRightTitle);
        return false;
    }
    if (!services::ApproveBySupervisor(rules.supervisorRetry, ui::vbInformation, rules.retryTitle))
        return false;

    // A failed write says whether nothing of the revoke was written.
    const modGlobals::SaveWatch save;
    // writeRevoke's false (revoked at another workstation) passes through as it is; a thrown error
    // goes to the SaveWatch and counts as no revoke.
    try {
        return writeRevoke(window, line, patientType);
    } catch (const std::exception& error) {
        save.reportError(error);
        return false;
    }
}
} // namespace

// Errors not caught inside revoke, such as those raised while the questions are asked, are
// reported here. The list is repainted and reloaded only after a revoke that returned true.
bool revokePostedCharge(RevokeWindow& window)
{
    try {
        if (!revoke(window))
            return false;
        if (window.postedList)
            window.postedList->update();
        if (window.reloadPosted)
            window.reloadPosted();
        return true;
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return false;
    }
}

} // namespace charges
