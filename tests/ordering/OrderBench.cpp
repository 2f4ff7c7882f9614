/*
 * Sets up the ordering test bench. The constructor points the workspace hooks at the ordering
 * catalogue functions, so the workspace's own emptying and filling of catalogues runs the ordering
 * code. open() opens a patient on the send-requests tab and keeps that workspace; page() and
 * workspace() read the stored pointer, so both need open() to have run first. Static helpers find
 * catalogue lines and tick them. The remaining methods write the database rows a test needs for
 * clearances, billing, cash flags, discharge notices, departments and requests.
 */
#include "OrderBench.h"

#include "ordering/ExamCatalogue.h"
#include "ordering/SendRequestsPage.h"
#include "platform/ui/CheckList.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

OrderBench::OrderBench(const QString& userId)
    : ProgramBench(userId)
{
    workspace::WorkspaceHooks& h = workspace::hooks();
    h.EmptyPickListCatalogues = [] { ordering::EmptyPickListCatalogues(); };
    // The lambda captures nothing and looks up the send-requests page of whichever workspace it is
    // given, each time it runs.
    h.FillExamCatalogues
        = [](frmFinal& w) { ordering::FillExamCatalogues(*ordering::SendRequestsPage::of(w)); };
}

ordering::SendRequestsPage& OrderBench::open(const QString& hospNum, const QString& idNum)
{
    m_workspace = &openPatient(hospNum, idNum, frmFinal::TabSendRequests);
    // The log is cleared after the patient load, so a test that later reads the calls sees only
    // the calls that come after open().
    fx.clearLog();
    return page();
}

ordering::SendRequestsPage& OrderBench::page() const
{
    return *ordering::SendRequestsPage::of(*m_workspace);
}

int OrderBench::lineOf(const ui::CheckList& list, const QString& code)
{
    // A linear scan that returns the first matching index; an empty list or no match gives -1.
    for (int i = 0; i < list.ListCount(); ++i) {
        if (ordering::LineCode(list.List(i)) == code)
            return i;
    }
    return -1;
}

int OrderBench::otherLineOf(const ui::CheckList& list, const QString& tag)
{
    for (int i = 0; i < list.ListCount(); ++i) {
        if (ordering::OtherLineTag(list.List(i)) == tag)
            return i;
    }
    return -1;
}

void OrderBench::tick(ui::CheckList& list, int index, bool on)
{
    // The list index moves before the tick, the way a click lands on a line before checking it.
    list.setListIndex(index);
    list.setSelected(index, on);
}

void OrderBench::clearDepartment(const QString& idNum, const QString& tag)
{
    // ClearDate is 600 s, ten minutes, before now, so the clearance already lies in the past.
    fx.insert(QStringLiteral("STATION..tbNurseClearance"),
        { { "IDNum", idNum }, { "DepartmentID", tag }, { "ClearDate", fx.now().addSecs(-600) },
            { "UserID", "X1" } });
}

void OrderBench::closeAccount(const QString& idNum)
{
    fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = ?"),
        { fx.now().addSecs(-60), idNum });
}

void OrderBench::setCashFlag(const QString& idNum, const QString& column, bool ok)
{
    // The column name goes into the statement text through arg(); only the flag value and IDNum
    // are bound. The column must therefore exist in tbPatient2. true writes 1 and false writes 0.
    fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IDNum = ?").arg(column),
        { ok ? 1 : 0, idNum });
}

void OrderBench::addFinalNotice(const QString& idNum)
{
    // A record status of "F", dated one hour before now.
    fx.insert(QStringLiteral("STATION..TBNURSEDISCHARGENOTICE"),
        { { "IDNUM", idNum }, { "RECORDSTATUS", "F" }, { "Noticedate", fx.now().addSecs(-3600) } });
}

void OrderBench::addOtherDepartment(const QString& tag, const QString& name)
{
    fx.insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
        { { "RevenueID", tag }, { "Revenue", name }, { "IsOtherExamDept", 1 }, { "SortOrder", 40 } });
}

void OrderBench::addPendingRequest(const QString& idNum, const QString& revenue, const QString& item)
{
    // m_requests is pre-incremented, and the processed requests share it, so a bench's first
    // request gets number 900001, its second 900002, and so on. The empty RecordStatus and the
    // 08:15 time mark the request as pending.
    fx.insert(QStringLiteral("STATION..tbNurseCommunicationFile"),
        { { "RequestNum", QString::number(900000 + ++m_requests) }, { "IDNum", idNum }, { "ItemID", item },
            { "RevenueID", revenue }, { "RequestDate", QDateTime(fx.now().date(), QTime(8, 15)) },
            { "RecordStatus", "" }, { "StationID", "RR" } });
}

void OrderBench::addProcessedRequest(const QString& idNum, const QString& revenue, const QString& item)
{
    // Status "X", requested at 07:00 and processed at 09:00 on the same day.
    fx.insert(QStringLiteral("STATION..tbNurseCommunicationFile"),
        { { "RequestNum", QString::number(900000 + ++m_requests) }, { "IDNum", idNum }, { "ItemID", item },
            { "RevenueID", revenue }, { "RequestDate", QDateTime(fx.now().date(), QTime(7, 0)) },
            { "RecordStatus", "X" }, { "ProcessDate", QDateTime(fx.now().date(), QTime(9, 0)) },
            { "StationID", "RR" } });
}
