// The credit memo print rows, the credit memo number check and the station log.
#include "services/modLookups.h"

#include "platform/data/Connection.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"

#include <cmath>

namespace modGlobals {

namespace {

// An amount as the currency type holds it: four decimals, halves to even.
double toCurrency(double amount)
{
    return std::nearbyint(amount * 10000.0) / 10000.0;
}

} // namespace

void EraseCreditMemo(const QString& userId, const QString& idNum, const QString& referenceNum)
{
    EraseCreditMemo(db(), userId, idNum, referenceNum);
}

void EraseCreditMemo(
    data::Connection& db, const QString& userId, const QString& idNum, const QString& referenceNum)
{
    // Parameters @strID, @strIdNum, @strRefNum.
    db.call(QStringLiteral("Inventory.dbo.Pharma_EraseCM"), { userId, idNum, referenceNum });
}

bool CreditMemoExists(const QString& number)
{
    return CreditMemoExists(db(), number);
}

bool CreditMemoExists(data::Connection& db, const QString& number)
{
    const data::Recordset rs
        = db.open(QStringLiteral("Select IdNum from INVENTORY..tbInvStockCard Where CreditMemoNum = ?"),
            { vb::Trim(number) });
    return rs.RecordCount() > 0;
}

void AppendCreditMemo(const QString& userId, const QString& referenceNum, const QString& description,
    double quantity, double amount, const QString& chargeSlip, qint16 quantityIssued, const QString& idNum)
{
    AppendCreditMemo(
        db(), userId, referenceNum, description, quantity, amount, chargeSlip, quantityIssued, idNum);
}

void AppendCreditMemo(data::Connection& db, const QString& userId, const QString& referenceNum,
    const QString& description, double quantity, double amount, const QString& chargeSlip,
    qint16 quantityIssued, const QString& idNum)
{
    try {
        AddCreditMemoRow(
            db, userId, referenceNum, description, quantity, amount, chargeSlip, quantityIssued, idNum);
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

void AddCreditMemoRow(data::Connection& db, const QString& userId, const QString& referenceNum,
    const QString& description, double quantity, double amount, const QString& chargeSlip,
    qint16 quantityIssued, const QString& idNum)
{
    // Parameters @strUserID, @strRefNum, @strDescription (90), @intQuantity
    // (double), @monQuantity (currency), @strChargeSlip, @intQtyIssued
    // (32-bit), @strIdNum.
    db.call(QStringLiteral("Inventory.dbo.Pharma_AppendCM"),
        { userId, referenceNum, vb::Left(description, 90), quantity, toCurrency(amount), chargeSlip,
            qint32(quantityIssued), idNum });
}

void WriteStationLog(
    const QString& idNum, const QString& remarks, const QString& userId, const QString& stationId)
{
    try {
        db().execute(
            QStringLiteral("Insert Into STATION..tbStationLogs(Idnum,Transdate,Remarks,UserID,Hostname,"
                           "StationID) Values(?,GetDate(), ?,?,Host_Name(),?)"),
            { idNum, remarks, userId, stationId });
    } catch (...) {
        // A log line that cannot be written is lost; the caller's action goes on.
    }
}

} // namespace modGlobals
