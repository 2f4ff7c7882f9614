// Lookups behind the charge lines: stock locations, used reference numbers,
// the next charge slip number, exam quantities, doctors' rates, out-patient
// and HMO classes, package rates, stock on hand and the item tests.
#include "services/modLookups.h"
#include "services/modLookupsDetail.h"

#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/vb/Vb.h"

#include <QLabel>
#include <QPointer>

namespace modGlobals {

using lookups::isOutPatientNumber;
using lookups::requireValue;

namespace {

// The largest quantity of one line of an exam master ("From ... Where <key> = ").
double maxQuantity(const QString& tableLine, const QString& examId)
{
    // The Case yields the exam's MaxQty only when it is flagged both as a procedure and as
    // open-quantity, else 1; for example Isprocedure 1 with Openquantity 0 gives 1. tableLine ends
    // in "= ", so the appended "?" binds the trimmed exam id.
    const data::Recordset rs = db().open(QStringLiteral("Select Case "
                                                        "           When IsNull(Isprocedure,0) = 1 and "
                                                        "IsNull(Openquantity,0) = 1 then MaxQty "
                                                        "           Else 1 "
                                                        "       End As MaxQty ")
            + tableLine + QStringLiteral("?;"),
        { vb::Trim(examId) });
    // An exam id with no master row also counts as a quantity of 1, the same as a fixed-quantity
    // exam.
    if (rs.EOF())
        return 1;
    return vb::CDbl(requireValue(rs, QStringLiteral("MaxQty")));
}

} // namespace

// g().RevenueLocation is written only when a non-empty location is found; every false result
// leaves its previous value in place, and false is also the guard's fallback value.
bool GetRevenueLocation(const QString& revenueId)
{
    return ui::guard(
        [&] {
            const data::Recordset rs
                = db().open(QStringLiteral("Select isnull(locationid,'') AS LocationID "
                                           "from BUILD_FILE..tbCoRevenueCode where revenueid = ?"),
                    { vb::Trim(revenueId) });
            // Both an unknown revenue id and a Null location (turned into '' by isnull) end in
            // false.
            if (rs.EOF())
                return false;
            const QString location = rs.text(QStringLiteral("LocationID"));
            if (location.isEmpty())
                return false;
            g().RevenueLocation = location;
            return true;
        },
        false);
}

// There is no guard here, so database errors reach the caller. An unknown location and a Null
// InventoryType both give "".
QString GetInventoryType(const QString& locationId)
{
    const data::Recordset rs = db().open(QStringLiteral("Select Isnull(InventoryType,'') As InventoryType "
                                                        "From INVENTORY..tbInvLocation Where LocationID = ?"),
        { vb::Trim(locationId) });
    if (rs.EOF())
        return QString();
    return rs.text(QStringLiteral("InventoryType"));
}

bool IsPharmacyRevenue(const QString& revenueId)
{
    return ui::guard(
        [&] {
            // The revenue id is bound as given, without trimming. Only a row whose
            // StockCardRevenueID is 'PH' counts.
            return !db().open(QStringLiteral("SELECT 1 FROM BUILD_FILE..tbCoRevenueCode "
                                             "WHERE RevenueID = ? AND StockCardRevenueID = 'PH'"),
                            { revenueId })
                        .EOF();
        },
        false);
}

bool RefNumExists(const QString& reference)
{
    const QString ref = vb::Trim(reference);
    // The trimmed reference is bound to all three placeholders. The result is true as soon as any
    // of the daily bill, out-patient or stock card tables holds it, so Union All duplicates do not
    // matter.
    return !db().open(QStringLiteral("Select Refnum From BILLING..tbBillDailyBill Where Refnum = ?"
                                     " Union All "
                                     " Select Refnum From BILLING..tbBillOPDailyOut Where Refnum = ?"
                                     " Union All "
                                     " Select Refnum From INVENTORY..tbInvStockcard Where Refnum = ?"),
                    { ref, ref, ref })
                .EOF();
}

void LoadNextChargeSlip(QLabel& label)
{
    // Only the first row of the table is read. With no row the label keeps its text.
    const data::Recordset rs = db().open(QStringLiteral("Select * from STATION..tbRRChargeSlip"));
    if (rs.EOF())
        return;
    label.clear();
    // Trim removes any blanks that Str puts around the number.
    label.setText(vb::Trim(vb::Str(requireValue(rs, QStringLiteral("Chargeslip")))));
}

namespace {
QPointer<QLabel>& nextChargeSlipLabel()
{
    // A QPointer turns null when its QLabel is destroyed, so the parameterless LoadNextChargeSlip
    // never writes to a deleted label.
    static QPointer<QLabel> label;
    return label;
}
} // namespace

// Registers the label that LoadNextChargeSlip() refreshes. Passing nullptr unregisters it.
void SetNextChargeSlipLabel(QLabel* label)
{
    nextChargeSlipLabel() = label;
}

// Does nothing until a label is registered, or after the registered label has been destroyed.
void LoadNextChargeSlip()
{
    if (QLabel* label = nextChargeSlipLabel())
        LoadNextChargeSlip(*label);
}

// The lab, x-ray and ultrasound variants differ only in the table and key column they give
// maxQuantity.
double GetLabMaxQty(const QString& examId)
{
    return maxQuantity(QStringLiteral("From BUILD_FILE..tbCoLabExam Where LabexamID = "), examId);
}

double GetXrayMaxQty(const QString& examId)
{
    return maxQuantity(QStringLiteral("From BUILD_FILE..tbCoXrayExam Where XrayexamID = "), examId);
}

double GetUltrasoundMaxQty(const QString& examId)
{
    return maxQuantity(QStringLiteral("From BUILD_FILE..tbCoultraExam Where UltraexamID = "), examId);
}

// Both codes are trimmed. The result is 0 when the procedure returns no rate row.
double GetDoctorRate(const QString& doctorCode, const QString& rateClass)
{
    const data::Recordset rs = db().call(
        QStringLiteral("STATION..sp_Nurse_Get_Doctors_Rate"), { vb::Trim(doctorCode), vb::Trim(rateClass) });
    if (rs.EOF())
        return 0;
    return vb::CDbl(requireValue(rs, QStringLiteral("Amount")));
}

bool HasDoctorBill(const QString& doctorCode)
{
    // The result is true only when an active (Status 1) bill row with a positive Amount exists for
    // the doctor.
    return !db().open(QStringLiteral("Select * from BUILD_FILE..tbCoDoctorBill Where DoctorID = ? "
                                     "and Status = 1 and Amount >0"),
                    { vb::Trim(doctorCode) })
                .EOF();
}

// Errors reach the caller. The result is "" when the visit has no classification row.
QString GetOPDClassification(const QString& visitNumber)
{
    const data::Recordset rs
        = db().call(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), { vb::Trim(visitNumber) });
    if (rs.EOF())
        return QString();
    return vb::CStr(requireValue(rs, QStringLiteral("RateType")));
}

// Uses the same procedure as GetOPDClassification, but with the visit number untrimmed and errors
// swallowed. The result is true only for RateType exactly "H".
bool IsOPDClassH(const QString& visitNumber)
{
    return ui::guard(
        [&] {
            const data::Recordset rs
                = db().call(QStringLiteral("Patient_data..sp_Get_OPD_Classification"), { visitNumber });
            return !rs.EOF() && rs.text(QStringLiteral("RateType")) == QLatin1String("H");
        },
        false);
}

bool IsHMOClassP(const QString& idNum)
{
    return ui::guard(
        [&] {
            const data::Recordset rs
                = db().call(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), { vb::Trim(idNum) });
            // The result is true only when the first row's Class is exactly "P"; no row or a
            // guarded error gives false.
            return !rs.EOF() && rs.text(QStringLiteral("Class")) == QLatin1String("P");
        },
        false);
}

// Each step can end early with 0. Patients outside HMO class P get nothing, out-patient numbers
// are rated as class "A" and everyone else by their room's class, and a blank class also gives 0.
// Any exception is swallowed, so the rate is non-zero only when the last lookup succeeded.
double GetHMORateByClass(
    const QString& idNum, const QString& roomId, const QString& departmentCode, const QString& itemCode)
{
    double rate = 0;
    try {
        if (!IsHMOClassP(idNum))
            return rate;
        const QString rateClass
            = isOutPatientNumber(idNum) ? QStringLiteral("A") : GetRoomClassification(roomId);
        if (vb::Trim(rateClass).isEmpty())
            return rate;
        // Arguments are passed in the order department, item, class; the department and item codes
        // are not trimmed.
        const data::Recordset rs = db().call(
            QStringLiteral("Station..Nurse_GetHMORateByClass"), { departmentCode, itemCode, rateClass });
        if (!rs.EOF())
            rate = vb::CDbl(requireValue(rs, QStringLiteral("HMORate")));
    } catch (const std::exception&) {
        // Silent: the rate reached so far.
    }
    return rate;
}

QString GetPackageRate(const QString& packageId, const QString& rateLetter)
{
    // The package row is read before the letter is checked, so an unknown package gives ""
    // whatever the letter.
    const data::Recordset rs = db().open(
        QStringLiteral("Select * from INVENTORY..tbInvPackage where packageid = ?"), { vb::Trim(packageId) });
    if (rs.EOF())
        return QString();
    static const QStringList letters { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
        QStringLiteral("D"), QStringLiteral("E") };
    const QString letter = vb::Trim(rateLetter);
    // The letter picks the column: "B" reads RateB. Anything outside A–E gives "" rather than
    // naming a column that may not exist.
    if (!letters.contains(letter))
        return QString();
    return vb::Str(requireValue(rs, QStringLiteral("Rate") + letter));
}

qint32 GetDrugOnHand(const QString& locationId, const QString& itemCode)
{
    // Neither id is trimmed. The result is 0 when the procedure returns no row.
    const data::Recordset rs = db().call(QStringLiteral("INVENTORY..Drug_Invent"), { locationId, itemCode });
    if (rs.EOF())
        return 0;
    return vb::CLng(requireValue(rs, QStringLiteral("OnHand")));
}

bool IsPNF(const QString& itemCode)
{
    // Any row returned means the item is listed; a guarded error gives false.
    return ui::guard(
        [&] { return !db().call(QStringLiteral("Station..CheckIfPNF"), { itemCode }).EOF(); }, false);
}

// Only the ASCII characters 0–9 count, so "12a" gives false. Empty text gives true because the
// loop never runs.
bool IsAllDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace modGlobals
