/*
 * Builds the four-column grid of a station's nurse users and fills it from the search procedure.
 * newUsersGrid and the empty-result branch of SearchNurseUsers both leave the header row plus one
 * blank row, which HasUsers treats as "no users". ConnectSearchBox wires the search box's Enter
 * and Down keys to the search callback and to the grid.
 */
#include "services/NurseUsersGrid.h"

#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Strings.h"
#include "services/modGlobals.h"

namespace userAccess {

namespace {

void formatUsersGrid(ui::FlexGrid* grid)
{
    grid->setFormatString(QStringLiteral(" | Employee Code | Employee Name | Position "));
    // These are the widths of the unheaded column 0 followed by the code, name and position
    // columns.
    const int widths[] = { 80, 1200, 3000, 1900 };
    for (int c = 0; c < 4; ++c)
        grid->setColWidth(c, widths[c]);
}

} // namespace

ui::FlexGrid* newUsersGrid(QWidget* parent)
{
    auto* grid = new ui::FlexGrid(parent);
    grid->setObjectName(QStringLiteral("grdUsers"));
    grid->setSelectionMode(ui::flexSelectionByRow);
    grid->setCols(4);
    grid->setRows(2);
    formatUsersGrid(grid);
    return grid;
}

bool SearchNurseUsers(ui::FlexGrid* grid, const QString& searchText)
{
    const data::Recordset rs = modGlobals::db().call(
        QStringLiteral("STATION..spNurse_SearchNurseUsers"), { vb::Trim(g().StationCode), searchText });
    grid->Clear();
    // With no rows, the grid is rebuilt as a header plus one blank row, so HasUsers then answers
    // false.
    if (rs.EOF()) {
        grid->setCols(4);
        grid->setRows(2);
        formatUsersGrid(grid);
        return false;
    }
    grid->setFromRecordset(rs);
    // The format is applied again after the rows are loaded, so the headers and widths are the
    // same on every path.
    formatUsersGrid(grid);
    // The cursor is put on the first data row's code column.
    grid->setRow(1);
    grid->setCol(1);
    return true;
}

bool HasUsers(const ui::FlexGrid* grid)
{
    return !grid->IsBlank();
}

void ConnectSearchBox(QLineEdit* box, ui::FlexGrid* grid, std::function<void()> search)
{
    ui::onKeyPress(box, [search = std::move(search)](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            // Setting KeyAscii to 0 consumes Enter so the box does not also handle it.
            KeyAscii = 0;
            search();
        }
    });
    ui::onKeyDown(box, [grid](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyDown && HasUsers(grid)) {
            // Setting KeyCode to 0 consumes Down. When the grid holds no users, the key reaches
            // the box as usual.
            KeyCode = 0;
            grid->setFocus();
        }
    });
}

} // namespace userAccess
