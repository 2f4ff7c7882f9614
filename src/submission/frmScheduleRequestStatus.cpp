/*
 * Lists the station's operating-room schedule requests in a grid and lets the user revoke the one
 * on the current row. The constructor builds the frame, grid, record counter and the two buttons,
 * and routes both buttons through cmdPending_Click by index. Form_Load refills the grid from the
 * list procedure and disables "Revoke"; a click on the grid enables it, and entering a cell
 * updates the "n out of m" counter. A revoke reads the current row, checks its status, asks for
 * confirmation, calls the revoke procedure and then runs Form_Load again.
 */
#include "submission/frmScheduleRequestStatus.h"

#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Strings.h"
#include "services/modGlobals.h"
#include "services/modRights.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Title of every message box this window shows.
const QString Message = QStringLiteral("Message");

} // namespace

frmScheduleRequestStatus::frmScheduleRequestStatus()
{
    setCaption(QStringLiteral("List of Request Entered"));

    fraPendingRequest = new QGroupBox(this);
    fraPendingRequest->setObjectName(QStringLiteral("fraPendingRequest"));

    auto* instruction
        = new QLabel(QStringLiteral("Click on the List to Select a Patient."), fraPendingRequest);
    mshflexPending = new ui::FlexGrid(fraPendingRequest);
    mshflexPending->setObjectName(QStringLiteral("mshflexPending"));
    // Row selection highlights a whole request, and Row() is the row that both the counter and the
    // revoke read.
    mshflexPending->setSelectionMode(ui::flexSelectionByRow);
    // The minimum size is given in twips (12000 by 3600) and converted to pixels for this window.
    mshflexPending->setMinimumSize(ui::twipsToPixels(12000, this), ui::twipsToPixels(3600, this));

    auto* recordLabel = new QLabel(QStringLiteral("Rec. No."), fraPendingRequest);
    lblRecNum = new QLabel(fraPendingRequest);
    lblRecNum->setObjectName(QStringLiteral("lblRecNum"));
    cmdPending[1] = new QPushButton(QStringLiteral("Revoke"), fraPendingRequest);
    cmdPending[2] = new QPushButton(QStringLiteral("Exit"), fraPendingRequest);
    cmdPending[1]->setObjectName(QStringLiteral("cmdPending_1"));
    cmdPending[2]->setObjectName(QStringLiteral("cmdPending_2"));
    // Starts at 1 because element 0 of cmdPending is never created; without auto-default, neither
    // button becomes the dialog's default when it takes the focus.
    for (int i = 1; i <= 2; ++i)
        cmdPending[i]->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(recordLabel);
    bottom->addWidget(lblRecNum);
    bottom->addStretch();
    bottom->addWidget(cmdPending[1]);
    bottom->addWidget(cmdPending[2]);
    auto* frameLayout = new QVBoxLayout(fraPendingRequest);
    frameLayout->addWidget(instruction);
    frameLayout->addWidget(mshflexPending, 1);
    frameLayout->addLayout(bottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPendingRequest);
    // Hidden until a load finds a request; a later load that finds none
    // (after the last pending request was revoked) leaves it shown.
    fraPendingRequest->hide();

    ui::connectGuarded(cmdPending[1], &QPushButton::clicked, this, [this] { cmdPending_Click(1); });
    ui::connectGuarded(cmdPending[2], &QPushButton::clicked, this, [this] { cmdPending_Click(2); });
    ui::connectGuarded(
        mshflexPending, &ui::FlexGrid::Click, this, &frmScheduleRequestStatus::mshflexPending_Click);
    ui::connectGuarded(
        mshflexPending, &ui::FlexGrid::EnterCell, this, &frmScheduleRequestStatus::mshflexPending_EnterCell);
}

frmScheduleRequestStatus::~frmScheduleRequestStatus() = default;

void frmScheduleRequestStatus::Form_Load()
{
    ui::FlexGrid& grid = *mshflexPending;
    grid.Clear();
    // Ten columns and two rows: row 0 is the header and row 1 is a blank data row when nothing
    // loads.
    grid.setCols(10);
    grid.setRows(2);
    // Column 0 gets width 1, so it is practically invisible; the last column is the widest.
    const int widths[] = { 1, 2500, 2500, 2500, 2500, 1800, 1000, 1000, 1000, 5000 };
    for (int col = 0; col < 10; ++col)
        grid.setColWidth(col, widths[col]);

    // The station code is the procedure's only parameter.
    const data::Recordset rs
        = modGlobals::db().call(QStringLiteral("SCHEDULE..sp_ListORSchedule_Request"), { g().StationCode });
    if (rs.RecordCount() > 0) {
        grid.setFromRecordset(rs);
        fraPendingRequest->show();
    }
    const bool empty = grid.IsBlank();
    // A blank grid goes back to its single empty row and is disabled, so no click can enable
    // "Revoke" on it.
    if (empty)
        grid.setRows(2);
    grid.setEnabled(!empty);
    // With 3 requests and row 1 current, the counter reads "1  out of  3".
    if (!empty)
        mshflexPending_EnterCell();
    // Each load, including the one after a revoke, requires a new click before the next revoke.
    cmdPending[1]->setEnabled(false);
}

void frmScheduleRequestStatus::mshflexPending_Click()
{
    cmdPending[1]->setEnabled(true);
}

void frmScheduleRequestStatus::mshflexPending_EnterCell()
{
    // Rows() counts the header row, hence the minus one.
    lblRecNum->setText(QString::number(mshflexPending->Row()) + QStringLiteral("  out of  ")
        + QString::number(mshflexPending->Rows() - 1));
}

void frmScheduleRequestStatus::cmdPending_Click(int index)
{
    if (index == 1) {
        // Any std::exception from the revoke reaches ReportError and is not passed on, so the
        // window stays open.
        try {
            revokeCurrentRequest();
        } catch (const std::exception& error) {
            modGlobals::ReportError(error);
        }
    } else if (index == 2) {
        Unload();
    }
}

// The success message comes only after the procedure ran without an error.
void frmScheduleRequestStatus::revokeCurrentRequest()
{
    ui::FlexGrid& grid = *mshflexPending;
    const int row = grid.Row();
    // The comparison is exact and case-sensitive after trimming, so only "Revoked" and "Confirmed"
    // stop the revoke here.
    const QString status = vb::Trim(grid.TextMatrix(row, ColStatus));
    if (status == QLatin1String("Revoked")) {
        ui::MsgBox(QStringLiteral("Can't Revoke this Request! It is already been REVOKED.."),
            ui::vbExclamation, Message);
        return;
    }
    if (status == QLatin1String("Confirmed")) {
        ui::MsgBox(QStringLiteral("Can't Revoke this Request! It is already been CONFIRMED.."),
            ui::vbExclamation, Message);
        return;
    }
    // Any answer other than Yes cancels without calling the database.
    if (ui::MsgBox(QStringLiteral("Are you sure you to revoke  this request?"), ui::vbQuestion | ui::vbYesNo,
            Message)
        != ui::vbYes)
        return;
    // Passes the untrimmed admission and request numbers from the current row and the logged-in
    // employee code; if the call throws, the success box and the reload are skipped.
    modGlobals::db().call(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request"),
        { grid.TextMatrix(row, ColIDNum), grid.TextMatrix(row, ColRequestID),
            modRights::loggedInEmployeeCode() });
    ui::MsgBox(QStringLiteral("Data Successfully Revoked!"), ui::vbExclamation, Message);
    // The reload shows the new status and disables "Revoke" again.
    Form_Load();
}
