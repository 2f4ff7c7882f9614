/*
 * Matches orders against the members of the profiles already ordered, and removes member orders
 * and profile rows from the grids. LoadProfileList fills the profile grid, and the checks read it.
 * Order rows are matched by their trimmed code in the caller's column, and in the orders cart only
 * laboratory rows count. Both removals restart from the top after each deletion, and they empty
 * the last data row rather than delete it. As a result a grid is never cut below its header and
 * one row. When the order grid is the workspace's cart, a removed laboratory order also loses its
 * tick in the laboratory list.
 */
#include "ordering/ExamProfiles.h"

#include "ordering/ExamCatalogue.h"
#include "ordering/OrdersCart.h"
#include "ordering/SendRequestsPage.h"
#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"

namespace modGlobals {

namespace {

QString cell(const ui::FlexGrid& grid, int row, int column)
{
    // Every grid comparison in this file goes through this trim.
    return vb::Trim(grid.TextMatrix(row, column));
}

// The open workspace's "&Send Requests" page, when `orderGrid` is its orders cart.
ordering::SendRequestsPage* pageOfCart(const ui::FlexGrid& orderGrid)
{
    // The page is returned only when the grid passed is that page's own cart; any other grid, such
    // as the request dialog's, gets nullptr.
    ordering::SendRequestsPage* page = ordering::SendRequestsPage::ofOpenWorkspace();
    return page != nullptr && page->mshflexOrders == &orderGrid ? page : nullptr;
}

// An order row that can be a profile member: every row of an entry grid; in
// the orders cart (code column 2) only laboratory orders, since a code of
// another department names another exam.
bool memberCandidate(const ui::FlexGrid& orderGrid, int row, int codeColumn)
{
    // Column 2 identifies the cart; an entry grid passes column 1.
    if (codeColumn != ordering::CartCode)
        return true;
    return cell(orderGrid, row, ordering::CartDept) == QLatin1String("LB");
}

// The first profile row whose member is order row `row`'s exam; 0 when none.
int memberRow(const ui::FlexGrid& profileGrid, const ui::FlexGrid& orderGrid, int row, int codeColumn)
{
    if (!memberCandidate(orderGrid, row, codeColumn))
        return 0;
    const QString code = cell(orderGrid, row, codeColumn);
    // Row 0 is the header, so a return of 0 can safely mean no match.
    for (int j = 1; j < profileGrid.Rows(); ++j) {
        if (cell(profileGrid, j, ProfileExamID) == code)
            return j;
    }
    return 0;
}

void warn(const QString& text)
{
    ui::MsgBox(text, ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Message"));
}

} // namespace

bool LoadProfileList(const QString& examCode, ui::FlexGrid& profileGrid)
{
    data::Recordset rs
        = db().call(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), { vb::Trim(examCode) });
    // Checked before the grid is touched, so an exam that is not a profile leaves the grid
    // unchanged.
    if (rs.EOF())
        return false;
    if (profileGrid.Cols() < 5)
        profileGrid.setCols(5);
    for (; !rs.EOF(); rs.MoveNext()) {
        // A grid with fewer than two rows is grown to two, and a blank row 1 is filled first;
        // otherwise a row is appended. Example: an empty grid with two members puts the first in
        // row 1 and appends the second as row 2.
        int row = 1;
        if (profileGrid.Rows() < 2) {
            profileGrid.setRows(2);
        } else if (!profileGrid.IsBlank()) {
            profileGrid.setRows(profileGrid.Rows() + 1);
            row = profileGrid.Rows() - 1;
        }
        profileGrid.setTextMatrix(row, ProfileExamID, rs.text(QStringLiteral("ExamID")));
        profileGrid.setTextMatrix(row, ProfileExamName, rs.text(QStringLiteral("ExamName")));
        profileGrid.setTextMatrix(row, ProfileProfileID, rs.text(QStringLiteral("ProfileID")));
        profileGrid.setTextMatrix(row, ProfileProfileName, rs.text(QStringLiteral("ProfileName")));
    }
    return true;
}

bool IsOrderInProfile(ui::FlexGrid& profileGrid, ui::FlexGrid& orderGrid, qint16 codeColumn)
{
    if (profileGrid.IsBlank())
        return false;
    for (int i = 1; i < orderGrid.Rows(); ++i) {
        // Rows with no code, such as the blank row of an empty grid, are skipped.
        if (cell(orderGrid, i, codeColumn).isEmpty())
            continue;
        // Only the first match is reported, so the user sees one message.
        if (const int j = memberRow(profileGrid, orderGrid, i, codeColumn)) {
            warn(QStringLiteral("The Exam ") + cell(profileGrid, j, ProfileExamName)
                + QStringLiteral(" in the ORDER LIST is included in this Profile(")
                + cell(profileGrid, j, ProfileProfileName) + QStringLiteral(")"));
            return true;
        }
    }
    return false;
}

void RemoveProfileMembers(ui::FlexGrid& profileGrid, ui::FlexGrid& orderGrid, qint16 codeColumn)
{
    if (profileGrid.IsBlank())
        return;
    // Only the orders cart can have list ticks to clear.
    ordering::SendRequestsPage* page = codeColumn == ordering::CartCode ? pageOfCart(orderGrid) : nullptr;
    int i = 1;
    while (i < orderGrid.Rows()) {
        // Stops once the last remaining row has been emptied.
        if (orderGrid.IsBlank())
            return;
        if (cell(orderGrid, i, codeColumn).isEmpty()
            || memberRow(profileGrid, orderGrid, i, codeColumn) == 0) {
            ++i;
            continue;
        }
        // A laboratory order picked from the laboratory list: its line loses
        // its tick. Only the laboratory list is touched, and only a line it
        // holds.
        if (page != nullptr && !orderGrid.TextMatrix(i, ordering::CartIndex).isEmpty()
            && orderGrid.TextMatrix(i, ordering::CartList) == QLatin1String("lstListLaboratory")) {
            // Runs before the row is removed, because INDEX and STRING are read from the row. A
            // stale index falls back to the text search in UntickLine.
            ordering::UntickLine(*page->lstListLaboratory,
                int(vb::Val(orderGrid.TextMatrix(i, ordering::CartIndex))),
                orderGrid.TextMatrix(i, ordering::CartString));
        }
        // After a deletion the rows below move up, so the scan restarts at row 1. Rows already
        // checked are checked again and do not match.
        if (orderGrid.Rows() > 2) {
            orderGrid.RemoveItem(i);
            i = 1;
            continue;
        }
        // The only data row is emptied from column 1 on; column 0 keeps its text.
        for (int c = 1; c < orderGrid.Cols(); ++c)
            orderGrid.setTextMatrix(i, c, QString());
        ++i;
    }
}

bool IsExamInProfile(const QString& examCode, ui::FlexGrid& profileGrid)
{
    if (profileGrid.IsBlank())
        return false;
    for (int i = 1; i < profileGrid.Rows(); ++i) {
        // The passed code is compared untrimmed against the trimmed cell.
        if (examCode == cell(profileGrid, i, ProfileExamID)) {
            warn(QStringLiteral("This Exam ") + cell(profileGrid, i, ProfileExamName)
                + QStringLiteral(" is included in this Profile(") + cell(profileGrid, i, ProfileProfileName)
                + QStringLiteral(")"));
            return true;
        }
    }
    return false;
}

void RemoveCodeFromGrid(const QString& code, ui::FlexGrid& grid)
{
    const QString wanted = vb::Trim(code);
    int i = 1;
    while (i < grid.Rows()) {
        if (grid.IsBlank())
            return;
        // Matching on ProfileID removes every member row of that profile, not just one.
        if (cell(grid, i, ProfileProfileID) != wanted) {
            ++i;
            continue;
        }
        // As in RemoveProfileMembers, the scan restarts after a deletion, and the last row is
        // emptied rather than deleted.
        if (grid.Rows() > 2) {
            grid.RemoveItem(i);
            i = 1;
            continue;
        }
        for (int c = ProfileExamID; c <= ProfileProfileName; ++c)
            grid.setTextMatrix(i, c, QString());
        ++i;
    }
}

} // namespace modGlobals
