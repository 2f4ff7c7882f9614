/*
 * Numbers and writes one assessment and builds its slip's parameters. saveAssessmentLines filters
 * the lines through the context's completeness test, takes one counter value inside a transaction,
 * formats it as the assessment number and writes every complete line under it, with an extra
 * oxygen record for oxygen lines. Which counter column is used and how the number is formatted
 * depend on two slip-format settings and on the context's chargeSlipNumbers flag, and the column
 * and format functions must agree for one save. The counter is taken inside the same transaction
 * as the writes, so a failed write leaves no number consumed.
 */
#include "assessments/AssessmentSave.h"

#include "charges/ChargeSlipNumber.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/vb/Vb.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"

#include <algorithm>

namespace assessments {
namespace {

const QString CounterTable = QStringLiteral("STATION..tbRRChargeSlip");
const QString LineDate = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// With both slip formats set the assessment shares the charge slips' RR1/RR2
// counters and their numbers.
bool usesChargeSlipCounters()
{
    // Both settings are needed: an empty NewCSlipFormat or FifteenCSlipFormat off keeps the
    // assessment's own counter.
    return !Settings().NewCSlipFormat().isEmpty() && Settings().FifteenCSlipFormat();
}

} // namespace

QString assessmentCounterColumn(const QString& idNum, bool chargeSlipNumbers)
{
    // With both settings on and chargeSlipNumbers true, the charge slip column for this ID is
    // used; with either setting off, or chargeSlipNumbers false, the column is AssessNum.
    if (chargeSlipNumbers && usesChargeSlipCounters())
        return charges::chargeSlipCounterColumn(idNum);
    return QStringLiteral("AssessNum");
}

QString formatAssessmentNumber(qint64 value, const QString& idNum, bool chargeSlipNumbers)
{
    if (chargeSlipNumbers && usesChargeSlipCounters())
        return charges::formatChargeSlip(value, idNum);
    // For example value 42 with an empty mask gives "RR42"; with a mask set, the digit string is
    // put through vb::Format in that mask and "RR" prefixed.
    const QString digits = QString::number(value);
    const QString mask = Settings().NewCSlipFormat();
    return QStringLiteral("RR") + (mask.isEmpty() ? digits : vb::Format(digits, mask));
}

bool hasAssessmentCounter(data::Connection& db)
{
    // Any row at all in the counter table counts; the query has no filter.
    return !db.open(QStringLiteral("Select * from ") + CounterTable).EOF();
}

QString saveAssessmentLines(
    data::Connection& db, const AssessmentContext& context, const std::vector<charges::ChargeLine>& lines)
{
    // The context's test, when set, replaces ChargeLine::isComplete and decides both whether
    // anything is saved and which lines are written.
    auto complete = [&context](const charges::ChargeLine& l) {
        return context.complete ? context.complete(l) : l.isComplete();
    };
    // Returning here, before the transaction starts, means no counter value is taken when no line
    // is complete.
    if (std::none_of(lines.begin(), lines.end(), complete))
        return {};
    const charges::ChargeHeader& h = context.header;
    data::Transaction transaction(db);
    // The counter column and the formatting are chosen with the same ID and flag, so the number
    // matches the counter it came from.
    const QString number = formatAssessmentNumber(
        data::takeCounter(db, CounterTable, assessmentCounterColumn(h.idNum, context.chargeSlipNumbers)),
        h.idNum, context.chargeSlipNumbers);
    // Formatted once, so every line of the assessment carries the same date text.
    const QString date = vb::Format(context.serverDate, LineDate);
    for (const charges::ChargeLine& line : lines) {
        if (!complete(line))
            continue;
        // The ten arguments every line sends, in the procedure's order; moreArguments appends its
        // values after them.
        QVariantList arguments { h.hospNum, h.idNum, h.patientName, date, line.itemCode, line.quantity,
            number, line.amount, context.userId, line.deptCode };
        if (context.moreArguments)
            arguments += context.moreArguments(line);
        db.call(QStringLiteral("STATION..sp_RR_AssessmentEntry"), arguments);
        // An oxygen line also records its readings, tank and quantity under the same number and
        // inside the same transaction.
        if (line.isOxygenLine())
            db.call(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
                { vb::Trim(h.idNum), number, vb::Trim(line.itemCode), vb::Val(vb::Trim(line.initialReading)),
                    vb::Val(vb::Trim(line.lastReading)), vb::Trim(line.quantity), vb::Trim(line.amount),
                    vb::Trim(line.tankNum), context.userId, context.stationCode });
    }
    if (context.fillPrintBuffer)
        db.call(QStringLiteral("STATION..sp_RR_PrintAssessment"), { number });
    // An exception from any call above skips the commit and goes on to the caller.
    transaction.commit();
    return number;
}

QVariantList assessmentSlipParameters(const charges::ChargeHeader& header, const QString& number,
    const QDateTime& when, const charges::SlipSigner& signer)
{
    QVariantList values = charges::chargeSlipParameters(header, number, when, signer);
    // The seventeenth value starts empty; a caller may overwrite the last entry.
    values.append(QString());
    return values;
}

void showAssessmentSlip(const QString& file, const QVariantList& values, const QString& caption)
{
    reports::OpenReport(modGlobals::AppPath() + file, values);
    reports::ShowReport(false, caption, false, false);
}

} // namespace assessments
