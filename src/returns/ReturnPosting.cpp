/*
 * Posts returned items under a credit memo number and rebuilds the rows its slip prints from.
 * postReturn takes the next unused number from the drug component and checks every line against
 * what is still left of its issue. It then writes each line's stock card, log book, communication
 * file and bill adjustment under that number in one transaction, raising the counter once.
 * postReturnForSlip adds the caller's callback and, for direct returns, rebuildCreditMemoPrint,
 * which replaces the print rows with those from Pharma_GetCMPrint. The other functions supply the
 * revenue and location codes, the slip's parameters and its report.
 */
#include "returns/ReturnPosting.h"

#include "components/Drug.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace returns {

namespace {

// A number as the statements take it: the shortest decimal text.
QString plain(double value)
{
    // Fifteen significant digits drop the binary tail: 2.5 reads "2.5", and 0.1 + 0.2 reads "0.3".
    return QString::number(value, 'g', 15);
}

} // namespace

// Supplies use CC and medicines use PC. returnLocation makes the same choice, so a return's
// revenue and location always belong to the same mode.
QString returnRevenue(bool supplies)
{
    return supplies ? QStringLiteral("CC") : QStringLiteral("PC");
}

QString returnLocation(bool supplies)
{
    return supplies ? QStringLiteral("21") : QStringLiteral("20");
}

double returnableQuantity(
    data::Connection& db, const QString& idNum, const QString& chargeSlip, const QString& code, bool supplies)
{
    // The sum covers both the issue revenue (CS or PH) and the return revenue of the mode, and
    // each key is trimmed before it is compared. With no matching rows, COALESCE gives 0.
    const data::Recordset rs = db.open(
        QStringLiteral("SELECT COALESCE(SUM(Quantity), 0) AS Quantity FROM INVENTORY..tbInvStockcard "
                       "WHERE IDNum = ? AND RefNum = ? AND ItemId = ? AND RevenueID IN (?, ?)"),
        { vb::Trim(idNum), vb::Trim(chargeSlip), vb::Trim(code),
            supplies ? QStringLiteral("CS") : QStringLiteral("PH"), returnRevenue(supplies) });
    return rs.number(QStringLiteral("Quantity"));
}

namespace {

// Moves the counter past numbers the stock card already uses; the caller
// holds the transaction.
QString skipUsedCreditMemos(data::Connection& db, components::IDrug& drug)
{
    // Each number the stock card already uses moves the counter one step. If the current number is
    // 1005 and 1005 and 1006 are both used, the counter is raised twice and 1007 is returned.
    QString number = vb::Trim(drug.CurrentCreditMemo());
    while (!number.isEmpty() && modGlobals::CreditMemoExists(db, number)) {
        drug.UpdateCreditMemo();
        number = vb::Trim(drug.CurrentCreditMemo());
    }
    // An empty number ends the loop and throws, so no posting ever goes out under an empty credit
    // memo.
    if (number.isEmpty())
        throw data::Error(QStringLiteral("No credit memo number is available."));
    return number;
}

QDateTime serverNow(data::Connection& db)
{
    // The server's clock is used, so stock card times come from the database rather than from each
    // workstation.
    return vb::CDate(db.open(QStringLiteral("select GETDATE() AS Tdate")).field(QStringLiteral("Tdate")));
}

// Refuses a line that returns more than is still left of its issue.
void checkStillReturnable(data::Connection& db, const ReturnHeader& header, const ReturnLine& line)
{
    const double left = returnableQuantity(db, header.idNum, line.chargeSlip, line.code, header.supplies);
    // Returning 3 when 2 are left is refused. A negative amount left is shown as 0 in the message.
    if (line.returned <= left)
        return;
    throw ReturnRefused(QStringLiteral("Nothing was posted. Item ") + vb::Trim(line.code)
        + QStringLiteral(" of charge slip ") + vb::Trim(line.chargeSlip) + QStringLiteral(": ")
        + plain(line.returned) + QStringLiteral(" to return, but only ") + plain(std::max(left, 0.0))
        + QStringLiteral(" left of its issue; it was returned meanwhile. Please clear the line and choose "
                         "the item again."));
}

void appendReturnStockCard(components::IDrug& drug, const ReturnHeader& header, const ReturnSigner& signer,
    const ReturnLine& line, const QString& number, const QDateTime& when)
{
    // Each entry is a transaction of type C at the mode's return location and revenue. Its
    // quantity is the returned amount, its reference is the trimmed charge slip, and the signer is
    // both its user and its return user.
    components::StockCardEntry e;
    e.hospNum = header.hospNum;
    e.idNum = header.idNum;
    e.itemCode = line.code;
    e.transDate = vb::Format(when, QStringLiteral("mm/dd/yyyy hh:mm:ss"));
    e.refNum = vb::Trim(line.chargeSlip);
    e.quantity = line.returned;
    e.qtyIssued = line.issued;
    e.amount = line.amount;
    e.userId = signer.userId;
    e.doctorId = header.doctor;
    e.locationId = returnLocation(header.supplies);
    e.roomId = header.room;
    e.revenueId = returnRevenue(header.supplies);
    e.transType = QStringLiteral("C");
    e.creditMemo = number;
    e.returnUser = signer.userId;
    drug.AppendStockCard(e);
}

} // namespace

QString creditMemoToShow(data::Connection& db, components::IDrug& drug)
{
    // The commit runs only after the counter has been moved past every used number, so the skip
    // either stands as a whole or is not committed.
    data::Transaction transaction(db);
    const QString number = skipUsedCreditMemos(db, drug);
    transaction.commit();
    return number;
}

QString postReturn(data::Connection& db, components::IDrug& drug, const ReturnHeader& header,
    const ReturnSigner& signer, const std::vector<ReturnLine>& lines)
{
    const QString revenue = returnRevenue(header.supplies);
    data::Transaction transaction(db);
    // The number is fixed first, and every line is checked before any line is written, so a
    // ReturnRefused leaves none of the lines written.
    const QString number = skipUsedCreditMemos(db, drug);
    for (const ReturnLine& line : lines)
        checkStillReturnable(db, header, line);

    bool first = true;
    for (const ReturnLine& line : lines) {
        if (header.direct) {
            // The server time is read again for each line, so lines of one return can carry
            // different times.
            appendReturnStockCard(drug, header, signer, line, number, serverNow(db));
            // Only direct returns write the stock card and move the log book entry to the signer's
            // station. An indirect return gets only the communication file row below.
            db.execute(
                QStringLiteral("Update STATION..tbNurseLogBook Set StationID = ? "
                               "Where IDNum = ? and RevenueID = ? and ItemID = ? and ReferenceNum = ?"),
                { vb::Trim(signer.stationCode), header.idNum, revenue, vb::Trim(line.code),
                    vb::Trim(line.chargeSlip) });
        }
        // Every line, direct or not, gets a communication file row under the same number.
        db.call(QStringLiteral("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile"),
            { header.hospNum, header.idNum, revenue, line.code, line.issued, line.returned, line.amount,
                line.chargeSlip, number, QString(), signer.userId, signer.stationCode });
        if (header.direct) {
            db.call(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
                { header.idNum, revenue, line.code, line.amount, signer.supervisor, line.returned, number,
                    signer.reason });
            // The remark is written to every stock card row of the number, so it runs again for
            // each line with the same values.
            if (!signer.reason.isEmpty())
                db.execute(QStringLiteral(
                               "Update INVENTORY..tbInvStockcard Set Remarks = ? Where CreditMemoNum = ?"),
                    { signer.reason, number });
        }
        // The counter is raised once, after the first line, so all lines share one number and the
        // next posting starts past it. With no lines, the counter is not raised.
        if (first) {
            drug.UpdateCreditMemo();
            first = false;
        }
    }
    transaction.commit();
    return number;
}

QString postReturnForSlip(data::Connection& db, components::IDrug& drug, const ReturnHeader& header,
    const ReturnSigner& signer, const std::vector<ReturnLine>& lines,
    const std::function<void(const QString& used)>& posted)
{
    // The callback runs only after postReturn has committed. If postReturn throws, neither the
    // callback nor the print rebuild runs.
    const QString used = postReturn(db, drug, header, signer, lines);
    if (posted)
        posted(used);
    if (header.direct)
        rebuildCreditMemoPrint(db, &drug, signer.userId, vb::Trim(header.patientId), used, header.supplies);
    return used;
}

QVariantList creditMemoSlipParameters(
    const ReturnHeader& header, const ReturnSigner& signer, const QString& creditMemo)
{
    // Eleven values in the order the slip takes them: position 4 is always "INITIAL" and the
    // reason comes last.
    return { vb::Trim(header.patientName), vb::Trim(header.patientId), header.room, header.hospNum,
        QStringLiteral("INITIAL"), vb::Trim(signer.userName), vb::Trim(signer.userId), creditMemo,
        g().HospitalName, g().HospitalAddress, signer.reason };
}

namespace {

// How the slip names an item: generic name, description and the item's own
// name, or the item's name and description; a class "I" item adds its class.
QString slipDescription(const components::DrugItem& item)
{
    // With a generic name the text reads "generic description (drug)", and without one "drug
    // description". For example, generic "X", description "500 mg" and drug "Y" give "X 500 mg
    // (Y)".
    QString description = vb::Trim(item.GenericName).isEmpty()
        ? vb::Trim(item.DrugName) + QLatin1Char(' ') + vb::Trim(item.Description)
        : vb::Trim(item.GenericName) + QLatin1Char(' ') + vb::Trim(item.Description) + QStringLiteral(" (")
            + vb::Trim(item.DrugName) + QLatin1Char(')');
    if (item.Classification.ClassificationCode == QLatin1String("I"))
        description += QStringLiteral(" (") + item.Classification.Classification + QLatin1Char(')');
    return description;
}

} // namespace

std::optional<CreditMemoPeople> rebuildCreditMemoPrint(
    const QString& user, const QString& patient, const QString& creditMemo, bool supplies)
{
    // Uses the program-wide connection and drug component.
    return rebuildCreditMemoPrint(
        modGlobals::db(), g().DrugLookup.get(), user, patient, creditMemo, supplies);
}

std::optional<CreditMemoPeople> rebuildCreditMemoPrint(data::Connection& db, components::IDrug* drug,
    const QString& user, const QString& patient, const QString& creditMemo, bool supplies)
{
    data::Recordset rows = db.call(
        QStringLiteral("Inventory.dbo.Pharma_GetCMPrint"), { vb::Trim(patient), vb::Trim(creditMemo) });
    // The rows are read before anything is erased, so an empty result returns nullopt and leaves
    // the old print rows in place.
    if (rows.EOF())
        return std::nullopt;
    // Dispenser and encoder are taken from the first row only.
    const CreditMemoPeople people { rows.text(QStringLiteral("DispenserName")),
        rows.text(QStringLiteral("Encoder")) };
    // All rows or none: a slip is never printed with an item missing.
    data::Transaction transaction(db);
    modGlobals::EraseCreditMemo(db, user, vb::Trim(patient), creditMemo);
    const QString location = returnLocation(supplies);
    for (; drug != nullptr && !rows.EOF(); rows.MoveNext()) {
        if (!drug->SearchDrug(rows.text(QStringLiteral("ItemID")), location))
            continue;
        // Quantity goes in as its absolute value, so a stored negative quantity prints positive.
        // The amount is passed as stored.
        modGlobals::AddCreditMemoRow(db, user, creditMemo, slipDescription(drug->Item()),
            std::abs(rows.number(QStringLiteral("Quantity"))), rows.number(QStringLiteral("Amount")),
            rows.text(QStringLiteral("REFNUM")), 0, vb::Trim(patient));
    }
    transaction.commit();
    return people;
}

void showCreditMemoSlip(const QVariantList& parameters)
{
    // The slip report is taken from the Reports folder under the application path.
    reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\CMSlip.rpt"), parameters);
    reports::ShowReport(false, QStringLiteral("Reprint Credit Memo Slip"), false, true);
}

} // namespace returns
