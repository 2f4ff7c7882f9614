/*
 * Sets up the nurse user picker on the shared user search dialog. cmdSearch_Click fills the user
 * grid through searchUsers, and a double-click on a row stores its code and name in the global
 * pick fields and closes the dialog. Form_Load clears those fields each time the picker opens, so
 * a close without a pick leaves both empty.
 */
#include "services/frmUser.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "services/NurseUsersGrid.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmUser::frmUser()
    : UserSearchDialog(QStringLiteral("List Of Users"), QStringLiteral("List Of Users"))
{
    grdUsers->setMinimumSize(460, 260);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(searchRow());
    layout->addWidget(fmeUsers, 1);
    layout->addLayout(buttons);

    setTabOrder(txtEmployeeID, cmdSearch);
    setTabOrder(cmdSearch, grdUsers);
    setTabOrder(grdUsers, cmdClose);

    // Only a double-click picks: Enter on the grid does nothing.
    ui::onKeyPress(grdUsers, [](int& KeyAscii) {
        // Setting KeyAscii to 0 swallows the key.
        if (KeyAscii == ui::vbKeyReturn)
            KeyAscii = 0;
    });
}

void frmUser::Form_Load()
{
    txtEmployee->clear();
    txtEmployeeID->clear();
    g().PickedEmployeeCode.clear();
    g().PickedEmployeeName.clear();
}

void frmUser::cmdSearch_Click()
{
    const std::optional<bool> found = searchUsers();
    // When there is no result at all, the grid stays as it was.
    if (!found)
        return;
    // The grid shows either way but takes input only when users were found.
    grdUsers->setEnabled(*found);
    grdUsers->setVisible(true);
    if (*found) {
        fmeUsers->setEnabled(true);
        fmeUsers->setVisible(true);
        grdUsers->setFocus();
    }
}

void frmUser::grdUsers_DblClick()
{
    // When no current user can be taken, the dialog stays open and nothing is picked.
    if (!takeCurrentUser())
        return;
    const int row = grdUsers->Row();
    g().PickedEmployeeCode = grdUsers->TextMatrix(row, userAccess::UserCode);
    g().PickedEmployeeName = grdUsers->TextMatrix(row, userAccess::UserName);
    Unload();
}
