// Get_CanPenProc of the request status page: the request lists, the
// clinical-assessment list and the pending-request reports.
#include "submission/RequestStatusPage.h"

#include "components/CurrentUser.h"
#include "components/NurseActivity.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "submission/RequestStatus.h"

#include <QStringList>

namespace submission {
namespace {

// Titles of columns 1 to 11 and the fields they show (modes "1" and "3").
const QStringList& requestTitles()
{
    static const QStringList titles { QStringLiteral("ITEM DESCRIPTION"), QStringLiteral("QTY"),
        QStringLiteral("DEPT"), QStringLiteral("REQUEST DATE/TIME"), QStringLiteral("Code"),
        QStringLiteral("REQUESTED BY"), QStringLiteral("PROCESS DATE/TIME"), QStringLiteral("PROCESSED BY"),
        QStringLiteral("RESULT DATE/TIME"), QStringLiteral("RESULT BY"), QStringLiteral("REMARKS") };
    return titles;
}

const QStringList& requestFields()
{
    // These are the recordset field names, in the same order as requestTitles. Only columns 4 and
    // 11 differ, and only in case, so index col - 1 names the same column in both lists.
    static const QStringList fields { QStringLiteral("ITEM DESCRIPTION"), QStringLiteral("QTY"),
        QStringLiteral("DEPT"), QStringLiteral("Request Date/Time"), QStringLiteral("Code"),
        QStringLiteral("REQUESTED BY"), QStringLiteral("PROCESS DATE/TIME"), QStringLiteral("PROCESSED BY"),
        QStringLiteral("RESULT DATE/TIME"), QStringLiteral("RESULT BY"), QStringLiteral("Remarks") };
    return fields;
}

// Clears a request list and lays it out: 2 rows, 12 columns (13 for the
// pending list), the widths (some a share of the list's own width, some
// built on column 0's) and the titles.
void layOutRequestList(ui::FlexGrid& list, bool pending)
{
    list.Clear();
    list.setRows(2);
    list.setCols(pending ? 13 : 12);
    // Widths are in twips, so the list's pixel width is converted first. For a list 6500 twips
    // wide, share(13) gives qRound(6500 / 13) = 500 and share(5) gives 1300.
    const double width = ui::pixelsToTwips(list.width(), &list);
    const auto share = [width](int parts) { return qRound(width / parts); };
    // Column 0 is set to 1 and then read back, and the value read back is the base of the wide
    // columns. With a base of 1, columns 1 and 11 get 3001 and columns 4, 7 and 9 get 2001.
    list.setColWidth(0, 1);
    const int base = list.ColWidth(0);
    const int widths[] = { base + 3000, share(13), share(13), base + 2000, share(13), share(5), base + 2000,
        share(5), base + 2000, share(5), base + 3000 };
    for (int col = 1; col <= 11; ++col)
        list.setColWidth(col, widths[col - 1]);
    // Only the pending list has column 12. It holds the request number, gets 1000 twips and no
    // title, because the title loop stops at column 11.
    if (pending)
        list.setColWidth(12, 1000);
    for (int col = 1; col <= 11; ++col)
        list.setTextMatrix(0, col, requestTitles().at(col - 1));
}

// The processed or results list from its recordset, record by record.
void fillRequestList(ui::FlexGrid& list, data::Recordset& rs, services::Workspace& workspace)
{
    // An empty recordset swaps the twelve-column layout for the six-column empty layout and
    // disables the list, and the workspace's progress is not moved.
    if (rs.RecordCount() == 0) {
        list.setCols(6);
        list.setFormatString(RequestStatusPage::emptyListLayout());
        list.setRows(2);
        list.setEnabled(false);
        return;
    }
    list.setEnabled(true);
    // Every record takes a row of its own: the first goes into the blank
    // row 1, each further one into a row added at the bottom (a record whose
    // description is empty does not leave row 1 free for the next one).
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
        // Progress is the position as a percentage of the count. Record 3 of 12 gives int(300.0 /
        // 12) = 25, and the last record gives 100.
        workspace.setProgress(int(rs.AbsolutePosition() * 100.0 / rs.RecordCount()));
        if (rs.AbsolutePosition() > 1)
            list.setRows(list.Rows() + 1);
        // The row written is always the last one: row 1 for the first record, then each newly
        // added row.
        const int row = list.Rows() - 1;
        for (int col = 1; col <= 11; ++col)
            list.setTextMatrix(row, col, vb::CStr(rs.field(requestFields().at(col - 1))));
    }
}

components::INurseRequest& requestLists()
{
    // Throws rather than returning null, so Get_CanPenProc stops after the three lists have been
    // laid out but before any of them is filled.
    if (!g().NurseRequest)
        throw data::Error(QStringLiteral("The request list component is not available."));
    return *g().NurseRequest;
}

data::Connection& loginConnection()
{
    // With no user logged in there is no connection to read with, so the whole reload stops here.
    if (!g().CurrentUser)
        throw data::Error(QStringLiteral("No user is logged in."));
    return g().CurrentUser->sqlconnection();
}

} // namespace

const QString& RequestStatusPage::emptyListLayout()
{
    // These are the titles of six columns after a blank first one. fillRequestList applies them to
    // an empty list, and the page also builds each request list with them.
    static const QString layout = QStringLiteral(" |<ITEM DESCRIPTION                                     "
                                                 "|QTY|DEPT|<DATE/TIME                     |<Code");
    return layout;
}

void RequestStatusPage::Get_CanPenProc()
{
    ui::FlexGrid& processed = *mshflexProcessed[ProcessedList];
    ui::FlexGrid& pending = *mshflexProcessed[PendingList];
    ui::FlexGrid& results = *mshflexProcessed[ResultsList];
    // All three lists are cleared before any query runs, so an error partway through leaves every
    // list not yet reached laid out and empty.
    layOutRequestList(processed, false);
    layOutRequestList(pending, true);
    layOutRequestList(results, false);

    data::Connection& connection = loginConnection();
    // The cursor location is set on the shared login connection itself, so it stays client-side
    // for every later user of that connection.
    connection.cursorLocation = data::CursorLocation::Client;
    const QString connectionString = connection.ConnectionString();
    const QString idText = m_workspace.patient().idNum;
    components::INurseRequest& component = requestLists();

    // The mode text picks the list: "2" pending, "1" processed, "3" results.
    const data::Recordset pendingRequests
        = component.GetRequests(connectionString, idText, QStringLiteral("2"));
    // An empty pending list keeps its thirteen titled columns with one blank row; unlike the other
    // two lists, it does not switch to the six-column layout.
    if (pendingRequests.RecordCount() == 0) {
        pending.setRows(2);
        pending.setEnabled(false);
    } else {
        // The pending list takes the recordset whole, so its columns and contents come from the
        // recordset rather than from requestFields, and it does not move the progress bar.
        pending.setFromRecordset(pendingRequests);
        pending.setEnabled(true);
    }

    data::Recordset processedRequests = component.GetRequests(connectionString, idText, QStringLiteral("1"));
    fillRequestList(processed, processedRequests, m_workspace);

    data::Recordset withResults = component.GetRequests(connectionString, idText, QStringLiteral("3"));
    fillRequestList(results, withResults, m_workspace);

    // The assessments use the same untrimmed admission number text as the request lists.
    LoadAssessmentList(*mshflexList, txtMessage, idText);
}

void LoadAssessmentList(ui::FlexGrid& list, QWidget* txtMessage, const QString& idText)
{
    list.Clear();
    list.setRows(2);
    list.setCols(12);
    // Width 0 hides a column. Besides the 1-twip column 0, only columns 3, 8, 9 and 11 always
    // show; column 5 gets 3000 twips only when IsShowAmount is on.
    const int widths[12] = { 1, 0, 0, 1000, 0, g().IsShowAmount ? 3000 : 0, 0, 0, 2500, 1000, 0, 1000 };
    for (int col = 0; col < 12; ++col)
        list.setColWidth(col, widths[col]);

    const data::Recordset rs
        = loginConnection().call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), { idText });
    list.setFromRecordset(rs);
    // Emptiness is judged after the load: the list counts as empty when it has no row beyond its
    // fixed rows.
    const bool empty = list.Rows() <= list.FixedRows();
    // A null txtMessage only skips showing or hiding the note; the list is loaded either way.
    if (txtMessage != nullptr)
        txtMessage->setVisible(empty);
    // A list with rows selects its first data row.
    if (!empty)
        list.setRow(1);
}

bool RequestStatusPage::pendingRequestsListed() const
{
    return !mshflexProcessed[PendingList]->IsBlank();
}

void RequestStatusPage::cmdView_Click(int index)
{
    // Refresh catches the error itself and reports it, because Get_CanPenProc has no handler of
    // its own.
    if (index == 0) {
        try {
            Get_CanPenProc();
        } catch (const std::exception& error) {
            modGlobals::ReportError(error);
        }
    } else if (index == 1) {
        // Index 1 leaves the workspace; any other index does nothing.
        m_workspace.leave();
    }
}

void RequestStatusPage::imgPendingRequest_Click(int index)
{
    if (index != 0 && index != 1)
        return;
    // Both indexes open the same report file. Index 1 passes an empty station code, index 0 passes
    // the login station's code, and only the viewer's title differs besides.
    const bool allStations = index == 1;
    try {
        reports::OpenReport(
            modGlobals::AppPath() + QStringLiteral("\\Reports\\List_Of_All_PendingRequest_ByAll_Station.Rpt"),
            { allStations ? QString() : g().StationCode });
        reports::ShowReport(false,
            allStations ? QStringLiteral("List of All Pending Requests By All Station")
                        : QStringLiteral("List of All Pending Requests By Station"),
            false, false);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

} // namespace submission
