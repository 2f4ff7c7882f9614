/*
 * Base of the user search dialogs. The constructor creates the heading, the search box and its
 * button, the read-only name box, the grid in its frame and Close, and wires them to handlers.
 * Subclasses lay the controls out, using searchRow for the top row. They implement the search and
 * double-click handlers and can call searchUsers to fill the grid and takeCurrentUser to copy the
 * chosen row into the two boxes.
 */
#include "services/UserSearchDialog.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "services/NurseUsersGrid.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace userAccess {

UserSearchDialog::UserSearchDialog(const QString& caption, const QString& heading)
{
    setCaption(caption);

    Label1 = new QLabel(heading, this);
    QFont headingFont = Label1->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    Label1->setFont(headingFont);

    txtEmployeeID = new QLineEdit(this);
    txtEmployeeID->setObjectName(QStringLiteral("txtEmployeeID"));
    txtEmployeeID->setMaximumWidth(120);
    cmdSearch = new QToolButton(this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(QIcon::fromTheme(
        QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    txtEmployee = new QLineEdit(this);
    txtEmployee->setObjectName(QStringLiteral("txtEmployee"));
    // The name box only displays the name taken from the grid, so it is read-only and never takes
    // focus.
    txtEmployee->setReadOnly(true);
    txtEmployee->setFocusPolicy(Qt::NoFocus);

    fmeUsers = new QGroupBox(this);
    fmeUsers->setObjectName(QStringLiteral("fmeUsers"));
    grdUsers = newUsersGrid(fmeUsers);
    auto* usersLayout = new QVBoxLayout(fmeUsers);
    usersLayout->addWidget(grdUsers);

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    ui::connectGuarded(cmdSearch, &QToolButton::clicked, this, &UserSearchDialog::cmdSearch_Click);
    ui::connectGuarded(grdUsers, &ui::FlexGrid::DblClick, this, &UserSearchDialog::grdUsers_DblClick);
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &UserSearchDialog::cmdClose_Click);
    // Routes the search box's Enter to cmdSearch_Click and its Down arrow into the grid.
    ConnectSearchBox(txtEmployeeID, grdUsers, [this] { cmdSearch_Click(); });
}

QHBoxLayout* UserSearchDialog::searchRow()
{
    // The returned layout has no parent: the caller must add it to a layout. The name box gets
    // stretch 1, so it takes all spare width beside the 120-pixel ID box.
    auto* row = new QHBoxLayout;
    row->addWidget(txtEmployeeID);
    row->addWidget(cmdSearch);
    row->addWidget(txtEmployee, 1);
    return row;
}

void UserSearchDialog::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

std::optional<bool> UserSearchDialog::searchUsers()
{
    // Any std::exception from the search is reported and mapped to nullopt. Callers therefore get
    // three answers: nullopt for failure, false for no user, true for a user.
    try {
        return SearchNurseUsers(grdUsers, txtEmployeeID->text());
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return std::nullopt;
    }
}

bool UserSearchDialog::takeCurrentUser()
{
    // Rows below 1 and rows whose UserCode cell is empty are refused, and both boxes keep their
    // text. For example, Row() returning 0 yields false.
    const int row = grdUsers->Row();
    if (row < 1 || grdUsers->TextMatrix(row, UserCode).isEmpty())
        return false;
    txtEmployeeID->setText(grdUsers->TextMatrix(row, UserCode));
    txtEmployee->setText(grdUsers->TextMatrix(row, UserName));
    return true;
}

void UserSearchDialog::cmdClose_Click()
{
    // Close only unloads: no result is set here.
    Unload();
}

} // namespace userAccess
