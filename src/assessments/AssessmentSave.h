// Saving an assessment: one assessment number per save, taken from the
// station counters (STATION..tbRRChargeSlip), every complete line written
// under it, oxygen lines with pressure readings recorded, and the slip's
// print buffer (STATION..tbRRAssessPrint) filled, all in one transaction.
// And the assessment slip ("\Reports\Assessment_Slip_BlankForm.rpt") with its
// seventeen parameter values.
#pragma once

#include "charges/ChargeGrid.h"
#include "charges/ChargeSlipPrint.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace data {
class Connection;
}

namespace assessments {

// The counter column and the number a save of `idNum` takes under the
// current settings: "RR" + AssessNum, plain (NewCSlipFormat empty) or in the
// NewCSlipFormat mask; with FifteenCSlipFormat too, "RR1" + OChargeSlip for a
// visit (number ending in "B"), "RR2" + IChargeSlip otherwise, in the
// BirCSlipFormat mask.
QString assessmentCounterColumn(const QString& idNum, bool chargeSlipNumbers = true);
QString formatAssessmentNumber(qint64 value, const QString& idNum, bool chargeSlipNumbers = true);

// True when the station counters row exists.
bool hasAssessmentCounter(data::Connection& db);

// What the writes of one save use besides its lines.
struct AssessmentContext
{
    charges::ChargeHeader header; // the window's header boxes
    QString userId; // TransactionUserID
    QDateTime serverDate; // one date and time for every line
    QString stationCode; // oxygen records
    bool fillPrintBuffer = false; // IsPrintChargeSlip: the slip is printed after the save
    // With FifteenCSlipFormat the cash assessment takes the charge slips'
    // RR1/RR2 numbers; the clinical-department assessment always takes "RR" + AssessNum.
    bool chargeSlipNumbers = true;
    // Which lines are written (default: ChargeLine::isComplete), and the
    // arguments a line sends after the ten of every assessment line.
    std::function<bool(const charges::ChargeLine&)> complete;
    std::function<QVariantList(const charges::ChargeLine&)> moreArguments;
};

// Writes the complete ones of `lines` as one assessment in one transaction
// on `db`: the number, each line through
// STATION..sp_RR_AssessmentEntry, each oxygen line with readings through
// STATION..sp_Save_Oxygen_Monitoring, then the print buffer of the number
// at this workstation. Returns the
// number; "" (nothing written, no number taken) when no line is complete.
// An error rolls everything back and goes to the caller.
QString saveAssessmentLines(
    data::Connection& db, const AssessmentContext& context, const std::vector<charges::ChargeLine>& lines);

// The slip's seventeen parameter values: the charge slip's sixteen (number,
// patient, ..., copy) and an empty seventeenth.
QVariantList assessmentSlipParameters(const charges::ChargeHeader& header, const QString& number,
    const QDateTime& when, const charges::SlipSigner& signer);

// Opens the slip report under the program folder as `file` with `values` and
// shows it in the viewer with `caption` (no group tree, not printed directly).
void showAssessmentSlip(const QString& file, const QVariantList& values, const QString& caption);

} // namespace assessments
