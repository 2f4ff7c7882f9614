#include "returns/ReturnPosting.h"

#include "components/Drug.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

namespace returns {

namespace {

// A number as the statements take it: the shortest decimal text.
QString plain(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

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
    const data::Recordset rs = db.open(
        QStringLiteral("SELECT COALESCE(SUM(Quantity), 0) AS Quantity FROM INVENTORY..tbInvStockcard "
                       "WHERE IDNum = ? AND RefNum = ? AND ItemId = ? AND RevenueID IN (?, ?)"),
        { vb::Trim(idNum), vb::Trim(chargeSlip), vb::Trim(code),
            supplies ? QStringLiteral("CS") : QStringLiteral("PH"), returnRevenue(supplies) });
    return rs.number(QStringLiteral("Quantity"));
}

QString postReturn(data::Connection& db, components::IDrug& drug, const ReturnHeader& header,
    const ReturnSigner& signer, const QString& shownCreditMemo, const std::vector<ReturnLine>& lines)
{
    const QString revenue = returnRevenue(header.supplies);
    const QString location = returnLocation(header.supplies);
    data::Transaction transaction(db);

    QString number = vb::Trim(shownCreditMemo);
    while (modGlobals::CreditMemoExists(number)) {
        drug.UpdateCreditMemo();
        number = vb::Trim(drug.CurrentCreditMemo());
    }
    if (number.isEmpty())
        throw data::Error(QStringLiteral("No credit memo number is available."));

    bool first = true;
    for (const ReturnLine& line : lines) {
        const double left = returnableQuantity(db, header.idNum, line.chargeSlip, line.code, header.supplies);
        if (line.returned > left)
            throw data::Error(QStringLiteral("Quantity returned is greater than quantity issued.")
                + QLatin1Char(' ') + vb::Trim(line.code) + QStringLiteral(" on ") + vb::Trim(line.chargeSlip)
                + QStringLiteral(": ") + plain(line.returned) + QStringLiteral(" returned, ") + plain(left)
                + QStringLiteral(" left."));
        if (header.direct) {
            modGlobals::LoadServerDate();
            components::StockCardEntry e;
            e.hospNum = header.hospNum;
            e.idNum = header.idNum;
            e.itemCode = line.code;
            e.transDate = vb::Format(g().ServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss"));
            e.refNum = vb::Trim(line.chargeSlip);
            e.quantity = line.returned;
            e.qtyIssued = line.issued;
            e.amount = line.amount;
            e.userId = signer.userId;
            e.doctorId = header.doctor;
            e.locationId = location;
            e.roomId = header.room;
            e.revenueId = revenue;
            e.transType = QStringLiteral("C");
            e.creditMemo = number;
            e.returnUser = signer.userId;
            drug.AppendStockCard(e);
            db.execute(
                QStringLiteral("Update STATION..tbNurseLogBook Set StationID = ? "
                               "Where IDNum = ? and RevenueID = ? and ItemID = ? and ReferenceNum = ?"),
                { vb::Trim(signer.stationCode), header.idNum, revenue, vb::Trim(line.code),
                    vb::Trim(line.chargeSlip) });
        }
        db.call(QStringLiteral("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile"),
            { header.hospNum, header.idNum, revenue, line.code, line.issued, line.returned, line.amount,
                line.chargeSlip, number, QString(), signer.userId, signer.stationCode });
        if (header.direct) {
            db.call(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
                { header.idNum, revenue, line.code, line.amount, signer.supervisor, line.returned, number,
                    signer.reason });
            if (!signer.reason.isEmpty())
                db.execute(QStringLiteral(
                               "Update INVENTORY..tbInvStockcard Set Remarks = ? Where CreditMemoNum = ?"),
                    { signer.reason, number });
        }
        if (first) {
            drug.UpdateCreditMemo();
            first = false;
        }
    }
    transaction.commit();
    return number;
}

QVariantList creditMemoSlipParameters(
    const ReturnHeader& header, const ReturnSigner& signer, const QString& creditMemo)
{
    return { vb::Trim(header.patientName), vb::Trim(header.patientId), header.room, header.hospNum,
        QStringLiteral("INITIAL"), vb::Trim(signer.userName), vb::Trim(signer.userId), creditMemo,
        g().HospitalName, g().HospitalAddress, signer.reason };
}

void showCreditMemoSlip(const QVariantList& parameters)
{
    reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\CMSlip.rpt"), parameters);
    reports::ShowReport(false, QStringLiteral("Reprint Credit Memo Slip"), false, true);
}

} // namespace returns
