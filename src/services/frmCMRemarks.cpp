/*
 * Shows the station's standard credit-memo remarks in a grid that selects whole rows, and lets the
 * user pick one. Each showing rebuilds the grid through loadRemarks. A double-click or Enter on a
 * data row copies that row's remark column into SelectedRemarks and hides the window. The Exit
 * button and the close box also hide it, but leave the pick as it was. Hiding rather than
 * unloading keeps the object, and with it SelectedRemarks, alive between showings.
 */
#include "services/frmCMRemarks.h"

#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

frmCMRemarks::frmCMRemarks()
{
    setCaption(QStringLiteral("CM Remarks"));

    lblDoctor = new QLabel(this);
    lblDoctor->setObjectName(QStringLiteral("lblDoctor"));
    QFont headingFont = lblDoctor->font();
    headingFont.setBold(true);
    lblDoctor->setFont(headingFont);

    mshFlexCMRemarks = new ui::FlexGrid(this);
    mshFlexCMRemarks->setObjectName(QStringLiteral("mshFlexCMRemarks"));
    mshFlexCMRemarks->setSelectionMode(ui::flexSelectionByRow);
    mshFlexCMRemarks->setMinimumSize(280, 220);

    fraMessage = new QGroupBox(QStringLiteral("Important Message"), this);
    lblMessage
        = new QLabel(QStringLiteral("Double-click the list to select the CM Remark(s) or use the arrow "
                                    "keys Up/Down to choose then press Enter Key."),
            fraMessage);
    lblMessage->setWordWrap(true);
    auto* messageLayout = new QVBoxLayout(fraMessage);
    messageLayout->addWidget(lblMessage);

    imgLegend[0] = new QToolButton(this);
    imgLegend[0]->setObjectName(QStringLiteral("imgLegend_0"));
    imgLegend[0]->setText(QStringLiteral("Exit"));
    imgLegend[0]->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    imgLegend[0]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    imgLegend[0]->setAutoRaise(true);
    imgLegend[0]->setFocusPolicy(Qt::NoFocus);

    auto* legend = new QHBoxLayout;
    legend->addStretch();
    legend->addWidget(imgLegend[0]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDoctor);
    layout->addWidget(mshFlexCMRemarks, 1);
    layout->addWidget(fraMessage);
    layout->addLayout(legend);

    ui::connectGuarded(
        mshFlexCMRemarks, &ui::FlexGrid::DblClick, this, &frmCMRemarks::mshFlexCMRemarks_DblClick);
    ui::connectGuarded(imgLegend[0], &QToolButton::clicked, this, [this] { imgLegend_Click(0); });
    // Enter on the grid acts as a double-click, so the highlighted row can be picked from the
    // keyboard.
    ui::onKeyPress(mshFlexCMRemarks, [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            mshFlexCMRemarks_DblClick();
        }
    });
}

// The list is read at every showing, as a fresh load of the window would.
void frmCMRemarks::showEvent(QShowEvent* event)
{
    ui::Dialog::showEvent(event);
    loadRemarks();
}

void frmCMRemarks::loadRemarks()
{
    ui::FlexGrid* grid = mshFlexCMRemarks;
    // The grid is reset to one header row, one blank row and three columns before the query. A
    // failed or empty read therefore still leaves a sized, empty grid.
    grid->Clear();
    grid->setCols(3);
    grid->setRows(2);
    // Column 0 gets width 0 and so is not seen; column 1 holds the code and column 2 the remark
    // text, as RemarksColumn names them.
    const int widths[] = { 0, 800, 2500 };
    for (int c = 0; c < 3; ++c)
        grid->setColWidth(c, widths[c]);

    try {
        const data::Recordset rs
            = modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), { 10 });
        // An empty result disables the grid, which also makes mshFlexCMRemarks_DblClick ignore
        // double-clicks and Enter.
        if (rs.EOF()) {
            grid->setEnabled(false);
        } else {
            grid->setFromRecordset(rs);
            // The 0/800/2500 widths are applied again after setFromRecordset, so the loaded
            // columns keep the same layout.
            for (int c = 0; c < 3; ++c)
                grid->setColWidth(c, widths[c]);
            // Row 1 is the first data row, under the header row 0, so the highlight starts on the
            // first remark and Enter works at once.
            grid->setRow(1);
            grid->setEnabled(true);
            grid->setFocus();
        }
    } catch (const std::exception& error) {
        // On a failed read the grid is disabled, so no leftover row can be picked, and the error
        // is then reported.
        grid->setEnabled(false);
        modGlobals::ReportError(error);
    }
    lblDoctor->setText(QStringLiteral("List of CM Remarks"));
}

void frmCMRemarks::mshFlexCMRemarks_DblClick()
{
    const int row = mshFlexCMRemarks->Row();
    // Row 0 is the header and is refused, as is a disabled grid (empty or failed read);
    // SelectedRemarks then stays as it was.
    if (row < 1 || !mshFlexCMRemarks->isEnabled())
        return;
    SelectedRemarks = mshFlexCMRemarks->TextMatrix(row, ColRemarks);
    Hide();
}

void frmCMRemarks::imgLegend_Click(int)
{
    Hide();
}

// The close box hides the window too, so the last pick is kept.
void frmCMRemarks::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Only the close box is turned into a hide; other unload modes go ahead and unload the window.
    if (UnloadMode == ui::vbFormControlMenu) {
        Cancel = 1;
        Hide();
    }
}
