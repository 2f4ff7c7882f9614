/*
 * Carries out the request steps the window runs before and during a save: it reads the workspace
 * patient, applies the account gate with its refusal boxes, validates the transaction user, writes
 * the request rows and opens the request form. writeRequests loads the server date once, so every
 * row of one save shares one request time. It then hands each row's returned request number to
 * that row's Frequency updates and bypass adjustment row. The commit comes only after the last
 * line, so an error thrown out of the loop skips it. Errors in a Frequency update or in printing
 * are reported and not rethrown.
 */
#include "requests/RequestSave.h"

#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/UserAccess.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLineEdit>

namespace requests {

namespace {

// The title of every message box the gate shows.
const QString kNotification = QStringLiteral("Notification");

QString departmentName(const QString& revenue)
{
    // Any revenue other than "PH" is named as the central supply department.
    return revenue == QLatin1String("PH") ? QStringLiteral("Pharmacy Department")
                                          : QStringLiteral("Central Supply Department");
}

// The free-text dosage of a request; an apostrophe is kept as a back-tick.
void writeFrequency(data::Connection& db, const QString& table, const QString& idNum,
    const QString& requestNum, const QString& value, const QString& itemCode)
{
    // The error is reported and swallowed here, so one failing Frequency update lets writeRequests
    // go on to the next table and line.
    try {
        // Only the table name is put into the statement text; the dosage, request number, ID
        // number and item code are bound. For example, a dosage typed as q6h 'prn' is stored as
        // q6h `prn`.
        db.execute(
            QStringLiteral("UPDATE STATION..%1 SET Frequency = ? WHERE RequestNum = ? and Idnum = ? and "
                           "ItemID = ?")
                .arg(table),
            { QString(value).replace(QLatin1Char('\''), QLatin1Char('`')), requestNum, idNum, itemCode });
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

} // namespace

RequestPatient workspacePatient()
{
    const services::Workspace* workspace = services::openWorkspace();
    // With no workspace open, every field of the answered patient is an empty string.
    if (workspace == nullptr)
        return {};
    const services::WorkspacePatient p = workspace->patient();
    return { p.hospNum, p.idNum, p.name, p.age, p.sex, p.account, p.room };
}

bool passesAccountGate(const RequestPatient& patient, const QString& revenue)
{
    // A closed account is refused without any box from this function.
    if (modGlobals::IsAccountClosed())
        return false;
    if (modGlobals::IsDepartmentCleared(patient.idNum, revenue)) {
        ui::MsgBox(QStringLiteral("Patient is already cleared by (") + departmentName(revenue)
                + QStringLiteral("). ")
                + QStringLiteral("If you have requests to make, notify the Billing staff")
                + QStringLiteral(" immediately for further instructions."),
            ui::vbInformation, kNotification);
        return false;
    }
    // The discharge-notice lookup is made only when the NoRequestingAfterFinalNotice setting is
    // on.
    if (g().NoRequestingAfterFinalNotice && modGlobals::HasDischargeNotice(patient.idNum)) {
        ui::MsgBox(QStringLiteral("Final discharge order was already sent for ") + patient.name
                + QStringLiteral(".") + QStringLiteral("\r\n\r\n")
                + QStringLiteral("You have to revoke the discharge order to send additional requests."),
            ui::vbCritical, kNotification);
        return false;
    }
    return true;
}

bool validateUser(const QString& question)
{
    return userAccess::ValidateTransactionUserOrGiveUp(question, QStringLiteral("Confirmation"));
}

QString bypassRemark(const QString& cancelReason)
{
    // The reason is trimmed and the fixed note is appended after one space. For example, "ER case
    // " becomes "ER case Note: By pass ...".
    return cancelReason.trimmed() + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.");
}

QStringList writeRequests(data::Connection& db, const RequestPatient& patient, const QString& revenue,
    const std::vector<RequestLine>& lines, bool bypass)
{
    const bool pharmacy = revenue == QLatin1String("PH");
    // The server date is loaded before the time is read, so all rows of this save carry the same
    // request time.
    modGlobals::LoadServerDate();
    data::Transaction transaction(db);
    const GlobalState& v = g();
    const QString requestTime = vb::dbDateTime(v.ServerDate);
    QStringList numbers;
    for (const RequestLine& line : lines) {
        // Incomplete lines are skipped without an entry in the answer, so the numbers match
        // complete lines only.
        if (!line.complete)
            continue;
        // Values are bound, so a description with an apostrophe is sent as it is.
        // A medicine row is always marked "Y" and carries its generic flag; a
        // supply row carries the line's own STAT cell and "0".
        const data::Recordset written = db.call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
            { patient.hospNum, patient.idNum, v.PatientType, line.code, line.amount, line.quantity,
                line.dosage, QStringLiteral(" "), requestTime, revenue, v.RequestingDoctorCode,
                QStringLiteral(" "), v.TransactionUserID, line.remarks, line.description, v.StationCode,
                pharmacy ? QStringLiteral("Y") : line.stat,
                pharmacy ? line.generic.trimmed() : QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("0"), 0, v.RequestingDoctorName });
        // The number of the row just written, even when the same item is pending twice.
        const QString number
            = written.EOF() ? QString() : written.text(QStringLiteral("RequestNum")).trimmed();
        // When the call returns no row, an empty number is still appended, and the Frequency and
        // adjustment writes for this line use it.
        numbers.append(number);
        if (line.frequency) {
            // The same dosage text goes to both tables under the same request number.
            for (const char* table : { "tbNurseCommunicationFile", "tbNurseLogBook" })
                writeFrequency(db, QLatin1String(table), patient.idNum, number, *line.frequency, line.code);
        }
        // Amount and quantity are converted with Val. For example, " 12.50" becomes 12.5, and text
        // that is not a number becomes 0.
        if (bypass) {
            db.call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"),
                { patient.idNum.trimmed(), revenue, line.code.trimmed(), vb::Val(line.amount.trimmed()),
                    v.SupervisorID.trimmed(), vb::Val(line.quantity.trimmed()), number,
                    bypassRemark(v.CancelReason) });
        }
    }
    transaction.commit();
    return numbers;
}

void printRequestForm(const RequestPatient& patient, const QString& revenue, const QString& caption,
    bool duplicate, const QString& transactionKey)
{
    try {
        const GlobalState& v = g();
        // The age and sex are joined as one parameter, for example "34/F". The fifth parameter is
        // always an empty string.
        reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\PHCSRequest.RPT"),
            { duplicate ? QStringLiteral("DUPLICATE COPY") : QStringLiteral("ORIGINAL COPY"), patient.name,
                patient.hospNum, patient.age + QStringLiteral("/") + patient.sex, QString(), patient.account,
                patient.room, v.TransactionUserName, revenue, patient.idNum, v.TransactionUserID, duplicate,
                transactionKey });
        reports::ShowReport(false, caption, false, true);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

} // namespace requests
