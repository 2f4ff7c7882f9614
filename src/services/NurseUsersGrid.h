// The users grid shared by the rights editor (frmUserRights) and the nurse
// user picker (frmUser): the search of the station's nurse users and the grid
// that shows them.
#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace ui {
class FlexGrid;
}

namespace userAccess {

// The columns of a users grid.
enum UserColumn : int
{
    UserCode = 1,
    UserName = 2,
    UserPosition = 3,
};

// A users grid: a narrow unheaded first column, then "Employee Code",
// "Employee Name" and "Position".
ui::FlexGrid* newUsersGrid(QWidget* parent);

// Runs STATION..spNurse_SearchNurseUsers with the trimmed StationCode and the
// search text as typed, empties the grid and shows the rows found (column 1
// the employee code, 2 the name, 3 the position). Answers whether a row came;
// without one the grid keeps one empty row. Database errors go to the caller,
// with the grid left as it was.
bool SearchNurseUsers(ui::FlexGrid* grid, const QString& searchText);

// The grid's first row holds an employee code.
bool HasUsers(const ui::FlexGrid* grid);

// The search box's keys: Enter runs `search`, Down moves into the grid when
// it holds users.
void ConnectSearchBox(QLineEdit* box, ui::FlexGrid* grid, std::function<void()> search);

} // namespace userAccess
