/*
 * Reads the orders-cart grid into order lines and writes them as department requests inside one
 * database transaction. SaveOrders is the entry point: it clears the laboratory numbers in the
 * module state, calls WriteOrders, stores the numbers that WriteOrders returns and then runs the
 * laboratory form save. WriteOrders empties the user's work lists, appends each request and, for
 * laboratory rows, a work-list row. It then adds bill adjustments under the supervisor bypass,
 * runs laboratory direct charging and then the other departments' charging in table order, and
 * commits. The laboratory numbers must be stored before SaveLabRequestForm, because that function
 * queries by LabRequestReferenceNum.
 */
#include "submission/OrdersSave.h"

#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "services/OrdersCartLayout.h"
#include "services/modGlobals.h"
#include "submission/LabRequestForm.h"
#include "submission/SubmissionVariables.h"

namespace submission {

namespace {

// Rows with this department tag are the ones that get work-list rows, set the Laboratory flag and
// can trigger laboratory direct charging.
const QString kLaboratory = QStringLiteral("LB");

// The departments whose requests the hospital may charge at once, in the
// order their charging runs after the laboratory's.
struct DirectCharging
{
    // Matched against the department tags gathered from the sent rows.
    const char* tag;
    // A pointer to the GlobalState switch that turns this department's charging on, read through
    // the module state at each send.
    bool GlobalState::*setting;
    // Called with the trimmed admission ID and the trimmed user.
    const char* procedure;
};
// Charging runs in this table's order, so adding a department means adding one row here.
const DirectCharging kDirectCharging[] = {
    { "XR", &GlobalState::IsXRDirectCharging, "STATION..sp_Nurse_Save_XRCharging" },
    { "US", &GlobalState::IsUSDirectCharging, "STATION..sp_Nurse_Save_USCharging" },
    { "CT", &GlobalState::IsCTDirectCharging, "STATION..sp_Nurse_Save_CTCharging" },
    { "HS", &GlobalState::IsHSDirectCharging, "STATION..sp_Nurse_Save_HSCharging" },
};

// A cart flag sent as a bare number: "1" is 1, an empty cell 0.
qint64 flagNumber(const QString& text)
{
    // The value passes through vb::Val and is cut to an integer, so "1" gives 1 and an empty cell
    // gives 0.
    return qint64(vb::Val(text));
}

// The bill adjustment's amount: the cell's value, 0 when it is no number.
double amountNumber(const QString& text)
{
    // For example, "12.50" gives 12.5, while "abc" or an empty cell gives 0.
    return vb::IsNumeric(text) ? vb::CDbl(text) : 0.0;
}

// The request just written, as the log book hands it back. A server whose
// procedure hands nothing back is asked for the newest pending request of the
// exam, which is the one this send wrote a moment ago.
QString writtenRequestNum(
    data::Connection& db, const data::Recordset& written, const PatientHeader& header, const OrderLine& line)
{
    // A RequestNum field returned by the log-book procedure is used first, and the table is read
    // only when there is none.
    if (!written.EOF() && written.hasField(QStringLiteral("RequestNum")))
        return written.text(QStringLiteral("RequestNum"));
    // The match is on the admission, the department as RevenueID and the exam as ItemID, among
    // rows with no RecordStatus. The newest date wins, with the higher request number breaking
    // ties. No match gives an empty string.
    const data::Recordset readBack = db.open(
        QStringLiteral("Select TOP 1 Isnull(Requestnum,'') Requestnum From STATION..tbNurseCommunicationFile "
                       "Where IDNum = ? and RevenueID = ? and ItemID = ? and Isnull(RecordStatus,'') = '' "
                       "Order By RequestDate Desc, Requestnum Desc"),
        { header.IDNum.trimmed(), line.Dept, line.Code });
    return readBack.EOF() ? QString() : readBack.text(QStringLiteral("REQUESTNUM"));
}

data::Recordset appendRequest(data::Connection& db, const PatientHeader& header, const OrderLine& line,
    const QString& user, const QString& requestTime)
{
    const GlobalState& v = g();
    // The parameters are positional and follow the procedure's order. The flag cells go as
    // numbers, and the transplant and dialysis IDs go trimmed.
    return db.call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
        { header.HospNum, header.IDNum, QStringLiteral("I"), line.Code, line.Amount, line.Qty,
            QStringLiteral(" "), line.Section, requestTime, line.Dept, v.RequestingDoctorCode,
            QStringLiteral(" "), user, line.Remarks, line.Description, v.StationCode, line.Stat,
            QStringLiteral("0"), line.Specimen, v.TransplantID.trimmed(), v.DialysisID.trimmed(),
            flagNumber(line.AmPickUp), v.RequestingDoctorName, flagNumber(line.Portable), line.Reason });
}

} // namespace

QList<OrderLine> CartLines(const ui::FlexGrid& cart)
{
    using namespace services;
    QList<OrderLine> lines;
    // An empty cart gives an empty list without reading any row.
    if (CartIsEmpty(cart))
        return lines;
    const auto cell = [&cart](int row, int col) { return cart.TextMatrix(row, col).trimmed(); };
    // Row 0 is skipped. Every later row is read with its cells trimmed.
    for (int row = 1; row < cart.Rows(); ++row) {
        OrderLine line;
        line.Dept = cell(row, CartDept);
        line.Code = cell(row, CartCode);
        line.Description = cell(row, CartDescription);
        line.Qty = cell(row, CartQty);
        line.Amount = cell(row, CartAmount);
        line.Section = cell(row, CartSection);
        line.Stat = cell(row, CartStat);
        line.Remarks = cell(row, CartRemarks);
        line.Specimen = cell(row, CartSpecimen);
        line.AmPickUp = cell(row, CartAmPickUp);
        line.Portable = cell(row, CartPortable);
        line.Reason = cell(row, CartReason);
        // A row is skipped only when both the department and the code are blank. A row with only
        // one of them is still sent.
        if (line.Dept.isEmpty() && line.Code.isEmpty())
            continue; // a blank row between orders is no order
        lines.push_back(line);
    }
    return lines;
}

SentOrders WriteOrders(const PatientHeader& header, const QList<OrderLine>& lines)
{
    data::Connection& db = modGlobals::db();
    // Every write from here up to commit() belongs to this transaction.
    data::Transaction transaction(db);
    // The server date is reloaded inside the transaction, so all rows of this send share one
    // request time.
    modGlobals::LoadServerDate();

    const GlobalState& v = g();
    const QString user = v.TransactionUserID;
    const QString requestTime = vb::dbDateTime(v.ServerDate);
    const QString idNum = header.IDNum.trimmed();
    // A bill adjustment belongs to a send under the STAT cash-basis bypass
    // that a supervisor allowed, never to an approval left from elsewhere.
    const bool bypass = v.StatCashBasisBypass && !v.SupervisorID.trimmed().isEmpty();

    // The user's work lists are emptied inside the transaction, so they end up holding only this
    // send. A failure before the commit undoes the emptying too.
    db.execute(QStringLiteral("DELETE STATION..tbNurse_StatRequest Where UserID = ?"), { user });
    db.execute(QStringLiteral("DELETE STATION..tbNurse_DepartmentCharging Where UserID = ?"), { user });

    SentOrders sent;
    QStringList departments;
    for (const OrderLine& line : lines) {
        const data::Recordset written = appendRequest(db, header, line, user, requestTime);
        if (line.Dept == kLaboratory) {
            db.call(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
                { line.Code, line.Specimen, line.Section, user, line.Stat, v.StationCode, requestTime });
            sent.Laboratory = true;
        }
        // Tags may repeat. The list is used only for contains() in the charging loop.
        departments.push_back(line.Dept);

        const QString requestNum = writtenRequestNum(db, written, header, line);
        // Kept in step with the lines, one entry per line, even when the request number comes back
        // empty.
        sent.RequestNums.push_back(requestNum);
        if (bypass) {
            // The reason is the trimmed CancelReason followed by a fixed note on the STAT
            // cash-basis bypass.
            db.call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"),
                { idNum, line.Dept, line.Code, amountNumber(line.Amount), v.SupervisorID.trimmed(), 1,
                    requestNum,
                    v.CancelReason.trimmed()
                        + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.") });
        }
    }

    // The Laboratory flag is set above only when a laboratory row was sent, so carts without one
    // skip this block.
    if (v.IsLBDirectCharging && sent.Laboratory) {
        const QString procedure = QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum");
        // The first call, with an empty reference and flag, returns the request number. After
        // printing to the ward and charging, the second call passes that number with "X" to get
        // the reference number. Both numbers stay empty when their call returns no row.
        const data::Recordset request = db.call(procedure, { header.IDNum, user, QString(), QString() });
        if (!request.EOF())
            sent.LabRequestNum = request.text(QStringLiteral("REQUESTNUM"));
        db.call(QStringLiteral("STATION..spNurse_PrintToWard"), { requestTime, v.StationCode });
        db.call(QStringLiteral("LABORATORY..Lab_NurseCharging2"), { idNum });
        const data::Recordset reference
            = db.call(procedure, { header.IDNum, user, sent.LabRequestNum, QStringLiteral("X") });
        if (!reference.EOF())
            sent.LabRequestReferenceNum = reference.text(QStringLiteral("ReferenceNum"));
    }

    for (const DirectCharging& charging : kDirectCharging) {
        // A department is charged only when its setting is on and at least one sent row carries
        // its tag.
        if (v.*charging.setting && departments.contains(QLatin1String(charging.tag)))
            db.call(QString::fromLatin1(charging.procedure), { idNum, user.trimmed() });
    }

    transaction.commit();
    return sent;
}

bool SaveOrders(const PatientHeader& header, const QList<OrderLine>& lines)
{
    // The numbers are cleared first, so a failed send leaves them empty and not holding an earlier
    // send's values.
    SubmissionVariables& numbers = g();
    numbers.LabRequestNum.clear();
    numbers.LabRequestReferenceNum.clear();

    SentOrders sent;
    try {
        sent = WriteOrders(header, lines);
    } catch (const std::exception& error) {
        // Rolled back already: the box never holds the suite's write lock.
        modGlobals::ReportError(error);
        return false;
    }
    // These are stored only after the commit and before SaveLabRequestForm, which reads
    // LabRequestReferenceNum from the module state.
    numbers.LabRequestNum = sent.LabRequestNum;
    numbers.LabRequestReferenceNum = sent.LabRequestReferenceNum;

    if (sent.Laboratory) {
        try {
            SaveLabRequestForm(header);
        } catch (const std::exception& error) {
            // The requests are already committed, so a form error is only shown and the function
            // still returns true.
            modGlobals::ReportError(error);
        }
    }
    return true;
}

bool CountStatRequests(const QString& userId)
{
    const data::Recordset count = modGlobals::db().open(
        QStringLiteral("Select count(*) Exams from STATION..tbNurse_StatRequest where UserID = ?"),
        { userId });
    // Returns true only when a row comes back with a count above zero.
    return !count.EOF() && count.integer(QStringLiteral("Exams")) > 0;
}

} // namespace submission
