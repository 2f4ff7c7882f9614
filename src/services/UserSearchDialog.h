// The user search shared by the nurse user picker (frmUser) and the rights
// editor (frmUserRights): a heading, the search box with its search button
// and the name of the user chosen, the users grid in its frame and the Close
// button. The search box's Enter runs the search and its Down arrow moves into
// the grid; no apostrophe is typed anywhere in the dialog. The dialog lays
// the controls out and answers the search and the double-click.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <optional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

namespace userAccess {

class UserSearchDialog : public ui::Dialog
{
    Q_OBJECT

public:
    QLabel* Label1 = nullptr; // the heading
    QLineEdit* txtEmployeeID = nullptr;
    QToolButton* cmdSearch = nullptr;
    QLineEdit* txtEmployee = nullptr;
    QGroupBox* fmeUsers = nullptr;
    ui::FlexGrid* grdUsers = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_KeyPress(int& KeyAscii) override;

    virtual void cmdSearch_Click() = 0;
    virtual void grdUsers_DblClick() = 0;
    void cmdClose_Click();

protected:
    UserSearchDialog(const QString& caption, const QString& heading);

    // The search box, the search button and the user's name, in a row.
    QHBoxLayout* searchRow();
    // Searches the station's nurse users by the search box into the grid:
    // whether a user came, nothing when the search failed (reported).
    std::optional<bool> searchUsers();
    // Takes the user of the grid's current row into the search box and the
    // name box; false (nothing taken) when the row holds no user.
    bool takeCurrentUser();
};

} // namespace userAccess
