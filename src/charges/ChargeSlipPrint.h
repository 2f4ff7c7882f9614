// The charge slip: printed at the end of a save and reprinted from the posted
// charges list, through one of two report files ("\Reports\Charge_Slip_New.RPT"
// on pre-printed forms, "\Reports\Charge_Slip_BlankForm.RPT" on blank paper)
// with sixteen parameter values. Its lines come from the station's print
// buffer STATION..tbRRChargePrint.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace ui {
class FlexGrid;
}

namespace charges {

// The patient header of the charge entry window, as its boxes stand.
struct ChargeHeader
{
    QString hospNum; // txtPno
    QString idNum; // txtId
    QString patientName; // txtPatient
    QString room; // txtRoom
    QString age; // txtAge
    QString sex; // txtSex
    QString attendingDoctor; // txtDoctor2
    QString stationCode; // lblDeptCode
};

// Who printed a slip and in which copy.
struct SlipSigner
{
    QString userId;
    QString userName;
    QString copy; // "ORIGINAL COPY" or "REPRINTED COPY"
};

// The sixteen parameter values of the slip, position 0 first. `when` is
// printed as "mm/dd/yyyy hh:mm:ss AM/PM".
QVariantList chargeSlipParameters(
    const ChargeHeader& header, const QString& chargeSlip, const QDateTime& when, const SlipSigner& signer);

// How the slip after a save chooses its report file.
enum class SlipForm
{
    Asked, // blank paper with RRNoPreprinted, else the user's answer
    Preprinted // always the pre-printed form, nothing asked
};

// The slip at the end of a save under `chargeSlip` (posted at `serverDate` by
// the validated user): with OnlyShowPackageCSlip the reprint procedure first
// prepares the number's lines; then, when the hospital prints charge slips,
// the form (`form`) and the viewer "Print ChargeSlip". The slip lists the
// lines buffered under its own number at this workstation only. Errors go to
// the caller.
void printChargeSlip(
    const ChargeHeader& header, const QString& chargeSlip, const QDateTime& serverDate, SlipForm form);

// "Reprint" on the posted charges list's current row: the slip of that row's
// number, dated with the row's posting time, signed by the logged-in user, in
// the viewer `caption`. Nothing when the hospital prints no charge slips or
// the row holds no number. Errors go to the caller.
void reprintChargeSlip(const ChargeHeader& header, const ui::FlexGrid& postedList,
    const QString& caption = QStringLiteral("Reprint ChargeSlip"));

} // namespace charges
