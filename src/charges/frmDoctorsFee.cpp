/*
 * Implements the doctor's fee picker. AskFor loads one doctor's fees into the grid, shows the
 * window modally, reads the amount picked and then unloads the window. LoadFees clears any earlier
 * pick, so a window closed without a pick gives none. PickCurrent runs on a double-click, or on
 * Enter while the list has focus; it stores the current row's amount and hides the window.
 */
#include "charges/frmDoctorsFee.h"

#include "charges/TwipsLayout.h"

#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Conversion.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QLabel>

using charges::place;

frmDoctorsFee::frmDoctorsFee()
{
    setCaption(QStringLiteral("Doctor's Fee"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(ui::twipsToPixels(5700, this), ui::twipsToPixels(4300, this));
    lblDoctor = new QLabel(this);
    lblDoctor->setObjectName(QStringLiteral("lblDoctor"));
    QFont bold = lblDoctor->font();
    bold.setBold(true);
    lblDoctor->setFont(bold);
    place(lblDoctor, 120, 90, 5460, 300);
    mshFlexDoctorsFee = new ui::FlexGrid(this);
    mshFlexDoctorsFee->setObjectName(QStringLiteral("mshFlexDoctorsFee"));
    mshFlexDoctorsFee->setSelectionMode(ui::flexSelectionByRow);
    place(mshFlexDoctorsFee, 120, 420, 5460, 2600);
    fraMessage = new QGroupBox(QStringLiteral("Important Message"), this);
    place(fraMessage, 120, 3090, 5460, 1080);
    auto* instruction
        = new QLabel(QStringLiteral("Double click the list to select the professional fee of the doctor "
                                    "or Use the arrow keys Up/Down to choose then press Enter Key....."),
            fraMessage);
    instruction->setWordWrap(true);
    place(instruction, 120, 240, 5220, 780);
    ui::connectGuarded(mshFlexDoctorsFee, &ui::FlexGrid::DblClick, this, [this] { PickCurrent(); });
}

// Uses the same filter as LoadFees, so true means the picker will list at least one fee.
bool frmDoctorsFee::SearchRecord(const QString& doctorCode)
{
    return !modGlobals::db()
                .open(QStringLiteral("Select 1 from BUILD_FILE..tbCoDoctorBill Where DoctorID = ? "
                                     "and Status = 1 and Amount > 0"),
                    { doctorCode.trimmed() })
                .EOF();
}

std::optional<double> frmDoctorsFee::AskFor(const QString& doctorCode, const QString& doctorName)
{
    frmDoctorsFee& picker = ui::forms().get<frmDoctorsFee>();
    picker.LoadFees(doctorCode, doctorName);
    picker.ShowModal();
    const std::optional<double> fee = picker.SelectedDoctorFee();
    picker.Unload();
    return fee;
}

void frmDoctorsFee::LoadFees(const QString& doctorCode, const QString& doctorName)
{
    // Cleared on each load, so a fee picked in an earlier showing is not returned.
    m_fee.reset();
    ui::FlexGrid* list = mshFlexDoctorsFee;
    list->Clear();
    list->setCols(3);
    // A header row and one empty row remain when the doctor has no fee.
    list->setRows(2);
    data::Recordset rs = modGlobals::db().open(
        QStringLiteral("Select Description, Amount from BUILD_FILE..tbCoDoctorBill Where DoctorID = ? "
                       "and Status = 1 and Amount > 0 Order By Description"),
        { doctorCode.trimmed() });
    const bool hasRows = !rs.EOF();
    if (hasRows)
        list->setFromRecordset(rs);
    // Column 0 is hidden. PickCurrent reads the amount from column 2, next to the description in
    // column 1.
    list->setColWidth(0, 0);
    list->setColWidth(1, 4000);
    list->setColWidth(2, 1000);
    // A disabled list makes PickCurrent return at once, so the empty row of a doctor with no fee
    // cannot be picked.
    list->setEnabled(hasRows);
    if (hasRows) {
        list->setRow(1);
        list->setCol(1);
    }
    lblDoctor->setText(QStringLiteral("List of Professional Fees of ") + doctorName);
}

void frmDoctorsFee::PickCurrent()
{
    const int row = mshFlexDoctorsFee->Row();
    // Row 0 is the header.
    if (!mshFlexDoctorsFee->isEnabled() || row < 1)
        return;
    // Val reads the amount text as a number, for example "1500.00" gives 1500.
    m_fee = vb::Val(mshFlexDoctorsFee->TextMatrix(row, 2));
    Hide();
}

void frmDoctorsFee::Form_KeyDown(int& KeyCode, int /*Shift*/)
{
    // Enter is consumed only while the list has focus; elsewhere it passes on unchanged.
    if (KeyCode == ui::vbKeyReturn && mshFlexDoctorsFee->hasFocus()) {
        KeyCode = 0;
        ui::guard([this] { PickCurrent(); });
    }
}
