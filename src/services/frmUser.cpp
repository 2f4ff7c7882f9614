#include "services/frmUser.h"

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

frmUser::frmUser()
{
    setCaption(QStringLiteral("List Of Users"));

    Label1 = new QLabel(QStringLiteral("List Of Users"), this);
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
    txtEmployee->setReadOnly(true);
    txtEmployee->setFocusPolicy(Qt::NoFocus);

    fmeUsers = new QGroupBox(this);
    fmeUsers->setObjectName(QStringLiteral("fmeUsers"));
    grdUsers = userAccess::newUsersGrid(fmeUsers);
    grdUsers->setMinimumSize(460, 260);
    auto* usersLayout = new QVBoxLayout(fmeUsers);
    usersLayout->addWidget(grdUsers);

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(txtEmployeeID);
    searchRow->addWidget(cmdSearch);
    searchRow->addWidget(txtEmployee, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(searchRow);
    layout->addWidget(fmeUsers, 1);
    layout->addLayout(buttons);

    setTabOrder(txtEmployeeID, cmdSearch);
    setTabOrder(cmdSearch, grdUsers);
    setTabOrder(grdUsers, cmdClose);

    ui::connectGuarded(cmdSearch, &QToolButton::clicked, this, &frmUser::cmdSearch_Click);
    ui::connectGuarded(grdUsers, &ui::FlexGrid::DblClick, this, &frmUser::grdUsers_DblClick);
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmUser::cmdClose_Click);

    userAccess::ConnectSearchBox(txtEmployeeID, grdUsers, [this] { cmdSearch_Click(); });
    // Only a double-click picks: Enter on the grid does nothing.
    ui::onKeyPress(grdUsers, [](int& KeyAscii) {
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

void frmUser::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

void frmUser::cmdSearch_Click()
{
    bool found = false;
    try {
        found = userAccess::SearchNurseUsers(grdUsers, txtEmployeeID->text());
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return;
    }
    grdUsers->setEnabled(found);
    grdUsers->setVisible(true);
    if (found) {
        fmeUsers->setEnabled(true);
        fmeUsers->setVisible(true);
        grdUsers->setFocus();
    }
}

void frmUser::grdUsers_DblClick()
{
    const int row = grdUsers->Row();
    if (row < 1 || grdUsers->TextMatrix(row, userAccess::UserCode).isEmpty())
        return;
    txtEmployeeID->setText(grdUsers->TextMatrix(row, userAccess::UserCode));
    txtEmployee->setText(grdUsers->TextMatrix(row, userAccess::UserName));
    g().PickedEmployeeCode = grdUsers->TextMatrix(row, userAccess::UserCode);
    g().PickedEmployeeName = grdUsers->TextMatrix(row, userAccess::UserName);
    Unload();
}

void frmUser::cmdClose_Click()
{
    Unload();
}
