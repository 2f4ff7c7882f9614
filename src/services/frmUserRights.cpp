/*
 * Builds the rights editor on the shared user search dialog. Form_Load fills lstRights with the
 * active rights from the catalogue table, each line holding a description and, far to its right,
 * the right's code. Choosing a found user ticks that user's stored rights, and saving joins the
 * ticked codes into one text and sends it to a stored procedure. The users grid sits in the same
 * layout cell as the rights frame and covers it while a search is shown. The rights frame and Save
 * stay disabled until a user's rights have been read.
 */
#include "services/frmUserRights.h"

#include "platform/data/Connection.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Strings.h"
#include "services/NurseUsersGrid.h"
#include "services/modGlobals.h"
#include "services/modRights.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Between a right's description and its code: the code stands far to the
// right, where it is read back by position.
const int CodeGap = 120;

} // namespace

frmUserRights::frmUserRights()
    : UserSearchDialog(QStringLiteral("User Rights"), QStringLiteral("Add/ Edit User Rights "))
{
    Frame1 = new QGroupBox(QStringLiteral("1. Search User"), this);
    Frame1->setLayout(searchRow());

    Frame2 = new QGroupBox(QStringLiteral("2. Select User Rights"), this);
    chkSelectAll = new QCheckBox(QStringLiteral("Select &All"), Frame2);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    lstRights = new ui::CheckList(Frame2);
    lstRights->setObjectName(QStringLiteral("lstRights"));
    QFont listFont(QStringLiteral("Courier New"));
    listFont.setStyleHint(QFont::Monospace);
    lstRights->setFont(listFont);
    lstRights->setMinimumSize(460, 300);
    // Each right's code rides far to the right of its description, out of view.
    lstRights->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rightsLayout = new QVBoxLayout(Frame2);
    rightsLayout->addWidget(chkSelectAll, 0, Qt::AlignLeft);
    rightsLayout->addWidget(lstRights);

    // The users found are shown over the rights while the user chooses.
    fmeUsers->raise();
    // A filled background, so the rights underneath do not show through the grid.
    fmeUsers->setAutoFillBackground(true);
    fmeUsers->setVisible(false);

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setAutoDefault(false);

    auto* middle = new QGridLayout;
    middle->addWidget(Frame2, 0, 0);
    // Same cell as Frame2: the two overlap, and raise() decides which is on top.
    middle->addWidget(fmeUsers, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Frame1);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    setTabOrder(txtEmployeeID, cmdSearch);
    setTabOrder(cmdSearch, grdUsers);
    setTabOrder(grdUsers, chkSelectAll);
    setTabOrder(chkSelectAll, lstRights);
    setTabOrder(lstRights, cmdSave);
    setTabOrder(cmdSave, cmdClose);

    ui::connectGuarded(chkSelectAll, &QCheckBox::clicked, this, &frmUserRights::chkSelectAll_Click);
    ui::connectGuarded(cmdSave, &QPushButton::clicked, this, &frmUserRights::cmdSave_Click);

    ui::onKeyPress(grdUsers, [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            // Here Enter on the grid chooses the current user, as a double-click does.
            KeyAscii = 0;
            grdUsers_DblClick();
        }
    });
}

void frmUserRights::Form_Load()
{
    loadCatalogue();
    // Nothing can be ticked or saved before a user has been chosen.
    Frame2->setEnabled(false);
    cmdSave->setEnabled(false);
}

QString frmUserRights::RightCodeOf(const QString& line)
{
    // A catalogue line ends with the ItemID after CodeGap blanks, so a code "29" reads back as
    // "29", and a one-character code "7" comes back as " 7" and is trimmed to "7".
    return vb::Trim(line.right(2));
}

void frmUserRights::loadCatalogue()
{
    try {
        // Cleared first, so a reload does not list a right twice; on a database error the list
        // keeps the lines added so far.
        lstRights->Clear();
        data::Recordset rs = modGlobals::db().open(QStringLiteral(
            "Select Description,ItemID From  STATION..tbNurseUserSettings Where Status = 'A'"));
        for (; !rs.EOF(); rs.MoveNext()) {
            // The ItemID sits after 120 blanks, past the list's visible width, and is read back by
            // RightCodeOf.
            lstRights->AddItem(rs.text(QStringLiteral("Description")) + QString(CodeGap, QLatin1Char(' '))
                + rs.text(QStringLiteral("ItemID")));
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmUserRights::cmdSearch_Click()
{
    // Shows the users grid over the rights before the search, so the results appear on top.
    fmeUsers->setVisible(true);
    fmeUsers->raise();
    const std::optional<bool> found = searchUsers();
    // When there is no result, the grid stays as it was.
    if (!found)
        return;
    grdUsers->setEnabled(*found);
    fmeUsers->setEnabled(*found);
    if (*found)
        grdUsers->setFocus();
}

void frmUserRights::grdUsers_DblClick()
{
    if (!takeCurrentUser())
        return;
    // Uses the employee code that takeCurrentUser left in txtEmployeeID.
    if (!tickRightsOf(vb::Trim(txtEmployeeID->text()))) {
        // The list does not show the user's rights: saving it would replace them.
        Frame2->setEnabled(false);
        cmdSave->setEnabled(false);
        return;
    }
    // The users grid goes away only once the rights are shown.
    fmeUsers->setAutoFillBackground(true);
    fmeUsers->setVisible(false);
    Frame2->setEnabled(true);
    cmdSave->setEnabled(true);
}

// Shows exactly the chosen user's rights: the ticks of a user chosen before
// (and "Select All") are cleared first, so saving never hands one user's
// rights to another. False when the rights could not be read.
bool frmUserRights::tickRightsOf(const QString& employeeCode)
{
    chkSelectAll->setChecked(false);
    for (int i = 0; i < lstRights->ListCount(); ++i)
        lstRights->setSelected(i, false);
    try {
        const data::Recordset rs = modGlobals::db().open(
            QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"),
            { employeeCode });
        // A user with no row gets empty rights, so nothing is ticked.
        const QString rights = rs.EOF() ? QString() : rs.text(QStringLiteral("EmployeeRights"));
        // Each stored code ticks the first catalogue line with that code; a code that is not in
        // the catalogue ticks nothing.
        for (const QString& code : modRights::RightCodes(rights)) {
            for (int i = 0; i < lstRights->ListCount(); ++i) {
                if (RightCodeOf(lstRights->List(i)) == code) {
                    lstRights->setSelected(i, true);
                    break;
                }
            }
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return false;
    }
    return true;
}

void frmUserRights::chkSelectAll_Click()
{
    const bool ticked = chkSelectAll->isChecked();
    // Ticks or clears every line to match the box.
    for (int i = 0; i < lstRights->ListCount(); ++i)
        lstRights->setSelected(i, ticked);
}

QString frmUserRights::rightsText() const
{
    QString rights;
    for (int i = 0; i < lstRights->ListCount(); ++i) {
        if (lstRights->Selected(i))
            rights += QLatin1Char('|') + RightCodeOf(lstRights->List(i));
    }
    return rights;
}

void frmUserRights::cmdSave_Click()
{
    try {
        // Saves for the chosen user, passing the signed-in employee's code as the third value.
        modGlobals::db().call(QStringLiteral("STATION..spNurse_SaveUserRights"),
            { vb::Trim(txtEmployeeID->text()), rightsText(), modRights::loggedInEmployeeCode() });
    } catch (const std::exception& error) {
        // On failure the error is reported, and the editor stays open with its ticks.
        modGlobals::ReportError(error);
        return;
    }
    ui::MsgBox(QStringLiteral("User rights updated."), ui::vbInformation, QStringLiteral("Notification"));
    Unload();
}
