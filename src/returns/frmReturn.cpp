/*
 * The return entry window: a patient header above a twelve-column grid of up to kLines return
 * lines, with buttons to clear a row, post, list the posted items and close. ShowFor parks the
 * supplies flag and patient in s_pending and shows the window modal, and Form_Load takes them,
 * fills the header from the patient record and enables the grid only when that record loads. The
 * GridLineEditor drives entry through enterCode, enterReturned and enterRemarks: lookUpLine fills
 * a line from the issued items and the drug look-up, and each quantity sets the line amount and
 * the header total. cmdPrintSave_Click gathers the complete lines and posts them through
 * returns::postReturnForSlip, whose callback reloads the window before the credit memo slip is
 * shown.
 */
#include "returns/frmReturn.h"

#include "components/Drug.h"
#include "components/IssuedMedicines.h"
#include "components/PatientRecord.h"
#include "platform/data/Connection.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/ColumnRoom.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"
#include "returns/ReturnPosting.h"
#include "returns/frmListPosted.h"
#include "services/CancelValidation.h"
#include "services/PatientWindows.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString Notification = QStringLiteral("Notification");
const QString Confirmation = QStringLiteral("Confirmation");
// Joins the two lines of the prompts passed to the cancelling-user and supervisor checks.
const QString CrLf = QStringLiteral("\r\n");

// True only when the answer is Yes; the icon is a question mark unless the caller passes another.
bool yes(const QString& question, int icon = ui::vbQuestion)
{
    return ui::MsgBox(question, icon | ui::vbYesNo, Confirmation) == ui::vbYes;
}

// A question whose Yes throws work away: No is the default, so Enter keeps it.
bool yesToDiscard(const QString& question)
{
    return ui::MsgBox(question, ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, Confirmation)
        == ui::vbYes;
}

// The returned quantity as typed: a whole number of items, or nothing.
std::optional<int> wholeQuantity(const QString& typed)
{
    // Spaces around the number are dropped first, so " 3 " is taken as 3.
    const QString text = typed.trimmed();
    // Five characters at most, the same limit as the column's maxLength, so the largest value is
    // 99999 and toInt cannot overflow.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    // isDigit also accepts digits of other scripts; the check on 127 keeps only ASCII 0 to 9, so
    // "12a", "-1" and "1.5" all give nothing.
    for (const QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    // Only digits remain, so the conversion succeeds; "0" gives 0, which quantityRefusal refuses
    // separately.
    return text.toInt();
}

// The header: (caption label, value label) in the order of the four rows.
struct HeaderCell
{
    int caption;
    const char* text;
    int value;
};
// Each row holds two or three cells; {-1, nullptr, -1} marks an empty third cell, which
// buildControls skips. The caption index goes into Label1 and the value index into lblPatInfo, so
// "Age" in row 2, cell 2 puts Label1[10] and lblPatInfo[7] in grid columns 4 and 5. Value 5 holds
// the credit memo number and value 6 the total, both used later.
constexpr HeaderCell kHeader[4][3] = {
    { { 0, "&Admission No.", 9 }, { 3, "Name", 2 }, { -1, nullptr, -1 } },
    { { 1, "Hospital No.", 0 }, { 5, "Doctor", 3 }, { -1, nullptr, -1 } },
    { { 6, "Credit Memo", 5 }, { 4, "Room No.", 4 }, { 10, "Age", 7 } },
    { { 7, "Total Charges", 6 }, { 2, "Station", 1 }, { 12, "Sex", 8 } },
};

} // namespace

// configureEditor works on the grid and editor that buildControls creates, so it must run second.
frmReturn::frmReturn()
    : ui::Dialog()
{
    buildControls();
    configureEditor();
}

frmReturn::~frmReturn() = default;

void frmReturn::ShowFor(bool supplies, const QString& patientId)
{
    // The properties are read by the load, which the first touch runs.
    if (!services::releaseForPatient(ui::forms().find<frmReturn>(), patientId))
        return;
    // Any window still open is unloaded first, so the window shown below loads afresh and reads
    // the pending values.
    ui::forms().unload<frmReturn>();
    s_pending = Pending { supplies, patientId };
    frmReturn& window = ui::forms().get<frmReturn>();
    window.ShowModal();
}

void frmReturn::buildControls()
{
    setCaption(QStringLiteral("Post Returned Medicines"));
    auto* layout = new QVBoxLayout(this);

    fraPatInfo = new QGroupBox(QStringLiteral("Patient Information"), this);
    auto* header = new QGridLayout(fraPatInfo);
    // Cell c of row r puts its caption in grid column 2c and its value beside it in 2c+1; values
    // of the middle cell get a wider minimum, and their column is the one that stretches.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            const HeaderCell& h = kHeader[r][c];
            if (h.caption < 0)
                continue;
            Label1[h.caption] = new QLabel(QString::fromLatin1(h.text), fraPatInfo);
            lblPatInfo[h.value] = new QLabel(QStringLiteral(" "), fraPatInfo);
            lblPatInfo[h.value]->setFrameShape(QFrame::Panel);
            lblPatInfo[h.value]->setFrameShadow(QFrame::Sunken);
            lblPatInfo[h.value]->setMinimumWidth(c == 1 ? 260 : 110);
            header->addWidget(Label1[h.caption], r, c * 2);
            header->addWidget(lblPatInfo[h.value], r, c * 2 + 1);
        }
    }
    header->setColumnStretch(3, 1);
    layout->addWidget(fraPatInfo);

    Frame1 = new QGroupBox(QStringLiteral("&List of Requests"), this);
    auto* frameLayout = new QVBoxLayout(Frame1);
    flexMSEntry = new ui::FlexGrid(Frame1);
    // The "&Admission No." caption carries the mnemonic, so Alt+A moves focus to the entry grid.
    Label1[0]->setBuddy(flexMSEntry);
    frameLayout->addWidget(flexMSEntry);
    layout->addWidget(Frame1, 1);

    auto* buttons = new QHBoxLayout;
    cmdPosted = new QPushButton(QStringLiteral("&List of Posted Medicines"), this);
    cmdPosted->setToolTip(QStringLiteral("Posted Mediciines"));
    cmdClearRow = new QPushButton(QStringLiteral("&Clear Row"), this);
    cmdClearRow->setToolTip(QStringLiteral("Cancel Request"));
    cmdPrintSave = new QPushButton(QStringLiteral("&Post"), this);
    cmdPrintSave->setToolTip(QStringLiteral("Print/Save Entry"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setToolTip(QStringLiteral("Close this Window"));
    // With auto-default off, a button that gets focus does not become the dialog's default, so
    // Enter is not taken by it.
    for (QPushButton* b : { cmdPosted, cmdClearRow, cmdPrintSave, cmdClose }) {
        b->setAutoDefault(false);
        b->setMinimumWidth(ui::twipsToPixels(1300, this));
    }
    buttons->addWidget(cmdPosted);
    buttons->addStretch(1);
    buttons->addWidget(cmdClearRow);
    buttons->addWidget(cmdPrintSave);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    // The editor, the look-up button and the spinner share one parent, so placeSideControls can
    // use the editor's geometry for both side controls directly.
    txtEntry = new QLineEdit(this);
    entry = new ui::GridLineEditor(flexMSEntry, txtEntry, this);
    cmdEntry = new QToolButton(txtEntry->parentWidget());
    cmdEntry->setText(QStringLiteral("..."));
    // Tab from the editor reaches it; Esc on it ends on Close.
    cmdEntry->setFocusPolicy(Qt::TabFocus);
    cmdEntry->hide();
    QWidget::setTabOrder(txtEntry, cmdEntry);
    UpDown = new QWidget(txtEntry->parentWidget());
    auto* spin = new QVBoxLayout(UpDown);
    spin->setContentsMargins(0, 0, 0, 0);
    spin->setSpacing(0);
    UpDownUp = new QToolButton(UpDown);
    UpDownUp->setArrowType(Qt::UpArrow);
    UpDownDown = new QToolButton(UpDown);
    UpDownDown->setArrowType(Qt::DownArrow);
    // The spinner buttons never take focus, so clicking them leaves the typed quantity in the
    // focused editor.
    for (QToolButton* b : { UpDownUp, UpDownDown }) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        spin->addWidget(b);
    }
    UpDown->hide();
    // The filter watches for the editor being hidden, so the side controls disappear with it.
    txtEntry->installEventFilter(this);
    ui::connectGuarded(UpDownUp, &QToolButton::clicked, this, &frmReturn::UpDown_UpClick);
    ui::connectGuarded(UpDownDown, &QToolButton::clicked, this, &frmReturn::UpDown_DownClick);

    ui::connectGuarded(cmdEntry, &QToolButton::clicked, this, &frmReturn::cmdEntry_Click);
    ui::connectGuarded(cmdClearRow, &QPushButton::clicked, this, &frmReturn::cmdClearRow_Click);
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmReturn::cmdClose_Click);
    ui::connectGuarded(cmdPosted, &QPushButton::clicked, this, &frmReturn::cmdPosted_Click);
    ui::connectGuarded(cmdPrintSave, &QPushButton::clicked, this, &frmReturn::cmdPrintSave_Click);

    // The minimum size is given in twips, like the column widths, and converted for this window.
    setMinimumSize(ui::twipsToPixels(15300, this), ui::twipsToPixels(7600, this));
}

void frmReturn::configureEditor()
{
    // The editor covers Code through Remarks; Description, Issued, Stock and Amount are locked
    // because lookUpLine and enterReturned write them.
    entry->setColumnRange(colCode, colRemarks);
    entry->setLineEndColumn(colRemarks);
    entry->setRowNumberColumn(-1);
    for (int col : { colDescription, colIssued, colStock, colAmount })
        entry->setColumnLocked(col, true);
    ui::ColumnRule& returned = entry->column(colReturned);
    // Every key is kept; Enter refuses what is not a whole number with a message.
    returned.maxLength = 5;
    entry->column(colRemarks).upperCase = true;
    // Cells can be edited only while the grid is enabled, that is, after Form_Load has loaded a
    // patient.
    entry->setCanEdit([this](int, int) { return flexMSEntry->isEnabled(); });
    // Each column handler is run through ui::guard with EnterResult::Stay as its fallback result.
    auto step = [this](ui::EnterResult (frmReturn::*handler)(ui::CellEntry&)) {
        return [this, handler](ui::CellEntry& c) {
            return ui::guard([&] { return (this->*handler)(c); }, ui::EnterResult::Stay);
        };
    };
    entry->column(colCode).validate = step(&frmReturn::enterCode);
    entry->column(colReturned).validate = step(&frmReturn::enterReturned);
    entry->column(colRemarks).validate = step(&frmReturn::enterRemarks);
    // Every time the editor is placed, the column's side control is moved beside it and both
    // buttons are re-evaluated for the current row.
    entry->setOnPlaced([this](int, int col) {
        placeSideControls(col);
        refreshButtons();
    });
}

// ---------------------------------------------------------------------------
// Load
// ---------------------------------------------------------------------------

void frmReturn::Form_Load()
{
    // The pending values are taken once and then cleared, so the reload after a posting finds none
    // and keeps the same patient and mode; opening through ShowFor always starts in return mode
    // (1).
    if (s_pending) {
        m_isCSRMode = s_pending->supplies;
        m_patientId = s_pending->patientId;
        m_returnOrAdjustment = 1;
        s_pending.reset();
    }
    m_postFinished = false;
    const QString kind = m_isCSRMode ? QStringLiteral("Supplies") : QStringLiteral("Medicines");
    if (m_returnOrAdjustment == 1)
        setCaption(QStringLiteral("Post Returned ") + kind);
    else if (m_returnOrAdjustment == 2)
        setCaption(QStringLiteral("Adjust Posted ") + kind);
    cmdPosted->setText(QStringLiteral("List of Posted ") + kind);

    // The grid is cleared and disabled here and enabled again only when the patient's record
    // loads, so without a valid patient nothing can be entered or posted.
    resetGrid();
    flexMSEntry->setEnabled(false);
    components::IPatientRecord* record = g().PatientRecord.get();
    if (!vb::Trim(m_patientId).isEmpty() && record != nullptr && record->LoadInfo(vb::Trim(m_patientId))) {
        const components::PatientHeader& h = record->Info();
        // Each value gets a leading space; readers of these labels trim it off again.
        auto show = [this](int index, const QString& value) {
            lblPatInfo[index]->setText(QLatin1Char(' ') + value);
        };
        show(0, h.HospitalNumber);
        show(1, h.StationID + QStringLiteral(" - ") + h.Station);
        show(2, h.PatientName);
        show(3, h.Doctor);
        show(4, h.RoomNumber);
        show(7, h.Age);
        show(8, vb::Left(h.Sex, 1));
        show(9, h.AdmissionNumber);
        // The credit memo number is set before the loop below, which then empties every column of
        // every line, including the charge slip.
        setCreditMemoCaption(QLatin1Char(' ') + numberToShow());
        flexMSEntry->setEnabled(true);
        for (int r = 1; r <= kLines; ++r)
            for (int c = 0; c < flexMSEntry->Cols(); ++c)
                flexMSEntry->setTextMatrix(r, c, QString());
        flexMSEntry->setRow(1);
        flexMSEntry->setCol(colCode);
        txtEntry->clear();
    }
    // Both buttons start disabled; refreshButtons enables them as lines are filled.
    cmdPrintSave->setEnabled(false);
    cmdClearRow->setEnabled(false);
}

// The grid has a fixed header row and kLines entry rows, so lines are numbered 1 to kLines. Eight
// columns get widths in twips; columns 8 to 11 get no width, so whatever is stored in them stays
// out of sight.
void frmReturn::resetGrid()
{
    entry->hideEditor();
    flexMSEntry->Clear();
    flexMSEntry->setCols(12);
    flexMSEntry->setRows(kLines + 1);
    flexMSEntry->setFixedRows(1);
    flexMSEntry->setFixedCols(0);
    flexMSEntry->setFormatString(QStringLiteral("<Charge Slip |<Code |<Product Description |<Qty. Issued "
                                                "|<Qty. Returned|<Stock |<Amount |<Remarks/Reason"));
    const int widths[] = { 1120, 1035, 3175, 1120, 1370, 770, 1270, 4240 };
    for (int c = 0; c < 8; ++c)
        flexMSEntry->setColWidth(c, widths[c]);
    for (int c = 8; c < 12; ++c)
        flexMSEntry->setColWidth(c, 0);
    // The remarks take what the other columns leave.
    ui::giveRestOfWidth(*flexMSEntry, colRemarks, 1500);
}

// The number a posting takes: the credit memo counter past the numbers already
// used, or the adjustment slip number.
QString frmReturn::numberToShow() const
{
    // Without a drug look-up the number is empty; adjustment mode shows the current adjustment
    // slip number.
    components::IDrug* drug = g().DrugLookup.get();
    if (drug == nullptr)
        return {};
    if (m_returnOrAdjustment != 1)
        return drug->CurrentAdjustmentSlip();
    // When working out the next credit memo number fails, the error is reported and the look-up's
    // current credit memo is shown instead.
    try {
        return returns::creditMemoToShow(modGlobals::db(), *drug);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return drug->CurrentCreditMemo();
    }
}

// A changed credit memo number empties every line but its charge slip.
void frmReturn::setCreditMemoCaption(const QString& caption)
{
    // An unchanged number returns early, so the lines survive a repeated call with the same
    // caption.
    if (lblPatInfo[5]->text() == caption)
        return;
    lblPatInfo[5]->setText(caption);
    for (int r = 1; r <= kLines; ++r)
        for (int c = 1; c < flexMSEntry->Cols(); ++c)
            flexMSEntry->setTextMatrix(r, c, QString());
    txtEntry->clear();
    cmdPrintSave->setEnabled(false);
    entry->hideEditor();
}

// ---------------------------------------------------------------------------
// Row rules
// ---------------------------------------------------------------------------

QString frmReturn::cell(int row, int col) const
{
    return flexMSEntry->TextMatrix(row, col);
}

bool frmReturn::CompleteRow(int row) const
{
    // A line counts only with a positive quantity, a positive amount, a code and a charge slip:
    // quantity 2 at a unit amount of 0 gives "0.00", so that line is not complete and Post asks
    // for it.
    return vb::Val(cell(row, colReturned)) > 0 && vb::Val(cell(row, colAmount)) > 0
        && !vb::Trim(cell(row, colCode)).isEmpty() && !vb::Trim(cell(row, colChargeSlip)).isEmpty();
}

bool frmReturn::HasCompleteRow() const
{
    for (int r = 1; r <= kLines; ++r)
        if (CompleteRow(r))
            return true;
    return false;
}

bool frmReturn::IsBlankRow(int row) const
{
    // Column 0 is not looked at, so a line holding only that column still counts as blank.
    for (int c = 1; c <= 11; ++c)
        if (!vb::Trim(cell(row, c)).isEmpty())
            return false;
    return true;
}

QString frmReturn::TotalReturnAmount() const
{
    // An empty Amount cell reads as 0; amounts of 12.50 and 3 give "15.50".
    double total = 0;
    for (int r = 1; r <= kLines; ++r)
        total += vb::Val(cell(r, colAmount));
    return vb::Format(total, QStringLiteral("###0.00"));
}

void frmReturn::refreshButtons()
{
    // Post needs an enabled grid and at least one complete line; Clear Row needs the current row
    // to be an entry row that holds something.
    cmdPrintSave->setEnabled(flexMSEntry->isEnabled() && HasCompleteRow());
    const int row = flexMSEntry->Row();
    cmdClearRow->setEnabled(row >= 1 && row <= kLines && !IsBlankRow(row));
}

// ---------------------------------------------------------------------------
// The entry grid
// ---------------------------------------------------------------------------

ui::EnterResult frmReturn::enterCode(ui::CellEntry& c)
{
    // A found item moves the editor on to the returned quantity of the same line.
    if (lookUpLine(c.row, c.text)) {
        entry->editCell(c.row, colReturned);
        return ui::EnterResult::MoveOn;
    }
    // A look-up that found nothing leaves the line as it was.
    c.text = cell(c.row, colCode);
    return ui::EnterResult::Stay;
}

// The Amount cell of a line: the returned quantity at the unit amount charged,
// two decimals and no separators ("0.00" before a quantity is entered).
QString frmReturn::lineAmount(int row, double returned) const
{
    // A unit amount of 12.75 and 3 returned give "38.25".
    return vb::Format(vb::Val(cell(row, colUnitAmount)) * returned, QStringLiteral("###0.00"));
}

// Why a returned quantity cannot be taken; empty when it can.
QString frmReturn::quantityRefusal(int row, const QString& typed) const
{
    // The checks run in order: not a whole number, less than 1, then more than issued; with 2
    // issued, typing 3 gets the third message.
    const std::optional<int> quantity = wholeQuantity(typed);
    if (!quantity)
        return QStringLiteral("Please enter the quantity returned as a whole number of items (1, 2, 3 ...).");
    if (*quantity < 1)
        return QStringLiteral("Please enter a quantity returned of at least 1.");
    if (vb::Val(cell(row, colIssued)) < *quantity)
        return QStringLiteral("Quantity returned is greater than quantity issued.");
    return {};
}

ui::EnterResult frmReturn::enterReturned(ui::CellEntry& c)
{
    const QString refusal = quantityRefusal(c.row, c.text);
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbExclamation, Notification);
        return ui::EnterResult::Stay;
    }
    // The amount is written from the accepted quantity and the header total, value label 6, is
    // refreshed.
    const double typed = vb::Val(c.text);
    flexMSEntry->setTextMatrix(c.row, colAmount, lineAmount(c.row, typed));
    flexMSEntry->setTextMatrix(c.row, colReturned, c.text);
    lblPatInfo[6]->setText(QLatin1Char(' ') + TotalReturnAmount());
    // The editor moves to the Code cell of the next line; on the last line it stays on that line
    // because the row is clamped to kLines.
    entry->editCell(std::min(c.row + 1, kLines), colCode);
    return ui::EnterResult::MoveOn;
}

ui::EnterResult frmReturn::enterRemarks(ui::CellEntry& c)
{
    // The remark is stored as the column rule leaves it (upper case), and entry moves on like the
    // quantity does.
    flexMSEntry->setTextMatrix(c.row, colRemarks, c.text);
    entry->editCell(std::min(c.row + 1, kLines), colCode);
    return ui::EnterResult::MoveOn;
}

int frmReturn::FindReturnLine(const QString& code, const QString& chargeSlip) const
{
    // A blank code never matches; 0 is free to mean "no line" because entry rows start at 1.
    if (vb::Trim(code).isEmpty())
        return 0;
    for (int r = 1; r <= kLines; ++r)
        if (vb::Trim(cell(r, colChargeSlip)) == vb::Trim(chargeSlip)
            && vb::Trim(cell(r, colCode)) == vb::Trim(code))
            return r;
    return 0;
}

QString frmReturn::GetActualAmount(const QString& chargeSlip, const QString& code) const
{
    // "0" comes back when the procedure finds no row or fails, the failure being reported.
    QString result = QStringLiteral("0");
    try {
        const data::Recordset rs = modGlobals::db().call(
            QStringLiteral("INVENTORY..Pharma_GetActualAmount"), { chargeSlip, code });
        if (!rs.EOF())
            result = vb::Format(rs.number(QStringLiteral("Amount")), QStringLiteral("##########.##"));
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
    return result;
}

// Fills line `row` with an item issued to the patient. The line's own item
// chosen again changes nothing; a look-up that finds nothing, or an item
// already on another line, leaves the line as it was.
bool frmReturn::lookUpLine(int row, const QString& typed)
{
    components::IDrug* drug = g().DrugLookup.get();
    components::IIssuedMedicines* issued = g().IssuedMedicines.get();
    if (drug == nullptr || issued == nullptr)
        return false;
    const QString patient = vb::Trim(m_patientId);
    QString code = vb::Trim(typed);
    const QString lineSlip = vb::Trim(cell(row, colChargeSlip));
    // Choosing again the code already on a line that has a charge slip keeps the line untouched.
    if (!code.isEmpty() && code == vb::Trim(cell(row, colCode)) && !lineSlip.isEmpty())
        return true;
    // The warning does not stop the look-up; the list of issued items is still shown.
    if (!code.isEmpty() && drug->QuantityIssued(patient, code) == 0)
        ui::MsgBox(
            QStringLiteral("That medicine was not posted to the patient."), ui::vbInformation, Notification);
    QString chosenSlip;
    // A line without a charge slip lists every item issued to the patient and takes its slip from
    // the choice; a line with one lists only that slip's items and keeps the slip. Both calls pass
    // the inverse of the supplies flag.
    if (lineSlip.isEmpty()) {
        issued->setDrugsORCSR(!m_isCSRMode);
        code = vb::Trim(issued->ListIssuedbyDrugs(patient,
            m_isCSRMode ? QStringLiteral("List of Issued Supplies")
                        : QStringLiteral("List of Issued Medicines")));
        chosenSlip = issued->Chargeslip();
    } else {
        issued->setDrugsORCSR(!m_isCSRMode);
        code = vb::Trim(issued->ShowList(patient, lineSlip, lblPatInfo[2]));
        chosenSlip = cell(row, colChargeSlip);
    }
    // An empty choice leaves the line as it was.
    if (code.isEmpty())
        return false;
    // Lines are matched on code and charge slip together, so one code may sit on two lines only
    // under different slips; a match on this very line is accepted as is.
    const int n = FindReturnLine(code, chosenSlip);
    if (n == row)
        return true;
    if (n != 0) {
        ui::MsgBox(QStringLiteral("Drug code is already in line ") + vb::Str(n) + QStringLiteral("."),
            ui::vbInformation, Notification);
        return false;
    }
    const QString location = m_isCSRMode ? QStringLiteral("21") : QStringLiteral("20");
    // With InventoryRoomClassRate on, the admission number label is passed to the search as a
    // third argument.
    const bool found = Settings().InventoryRoomClassRate()
        ? drug->SearchDrug(code, location, lblPatInfo[9]->text())
        : drug->SearchDrug(code, location);
    if (!found)
        return false;
    const components::DrugItem& item = drug->Item();
    const double quantity = issued->IssuedQuantity();
    flexMSEntry->setTextMatrix(row, colDescription, item.DrugName + QLatin1Char(' ') + item.Description);
    flexMSEntry->setTextMatrix(row, colStock, vb::CStr(item.Invent.StockOnHand));
    flexMSEntry->setTextMatrix(row, colSellingPrice, vb::CStr(item.Invent.SellingPriceIn));
    // The unit amount is fetched only for an issued quantity above zero.
    if (quantity > 0)
        flexMSEntry->setTextMatrix(row, colUnitAmount, GetActualAmount(vb::Trim(chosenSlip), code));
    flexMSEntry->setTextMatrix(row, colIssued, vb::CStr(quantity));
    flexMSEntry->setTextMatrix(row, colChargeSlip, vb::Trim(chosenSlip));
    // A new item starts without a returned quantity.
    flexMSEntry->setTextMatrix(row, colReturned, QString());
    // The quantity was just cleared, so the amount becomes "0.00" until one is entered.
    flexMSEntry->setTextMatrix(row, colAmount, lineAmount(row, vb::Val(cell(row, colReturned))));
    flexMSEntry->setTextMatrix(row, colCode, code);
    // The header total is refreshed because this line's amount changed.
    lblPatInfo[6]->setText(QLatin1Char(' ') + TotalReturnAmount());
    return true;
}

// The look-up button beside the editor on the Code column, the spinner on
// the Qty. Returned column.
void frmReturn::placeSideControls(int col)
{
    // Both are hidden first, so only the control of the editor's column can show.
    cmdEntry->hide();
    UpDown->hide();
    QWidget* side = col == colCode ? static_cast<QWidget*>(cmdEntry) : col == colReturned ? UpDown : nullptr;
    if (side == nullptr || !txtEntry->isVisible())
        return;
    const QRect r = txtEntry->geometry();
    // The control takes 315 twips, at most half the editor: a 200-pixel editor at 15 twips a pixel
    // becomes 179 pixels wide, with a 21-pixel control at its right edge.
    const int w = std::min(ui::twipsToPixels(315, this), r.width() / 2);
    txtEntry->setGeometry(r.x(), r.y(), r.width() - w, r.height());
    side->setGeometry(r.x() + r.width() - w, r.y(), w, r.height());
    side->show();
    side->raise();
}

void frmReturn::UpDown_UpClick()
{
    // Whole numbers in 32 bits; halves go to the even neighbour.
    const double rounded = std::nearbyint(vb::Val(txtEntry->text()));
    if (rounded >= 2147483647.0)
        return;
    txtEntry->setText(QString::number(qint64(rounded) + 1));
}

void frmReturn::UpDown_DownClick()
{
    // The value is rounded only for the check: "0.4" stays, "2.5" becomes "1.5" since 1 is taken
    // from the unrounded value, printed to 15 significant digits.
    const double value = vb::Val(txtEntry->text());
    if (std::nearbyint(value) <= 0)
        return;
    txtEntry->setText(QString::number(value - 1, 'g', 15));
}

bool frmReturn::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still handed on, so the editor's own handling is kept.
    if (watched == txtEntry && event->type() == QEvent::Hide) {
        cmdEntry->hide();
        UpDown->hide();
    }
    return ui::Dialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

void frmReturn::Form_KeyDown(int& KeyCode, int)
{
    // Only Esc is handled; zeroing the key stops further handling of it.
    if (KeyCode != ui::vbKeyEscape)
        return;
    KeyCode = 0;
    // The editor, its look-up button and the grid hand Esc on to the Close
    // button once the window has asked whether to leave.
    QWidget* focused = focusWidget();
    // Focus is read before the close question, since answering it can unload the window.
    const bool entryHadFocus = focused == txtEntry || focused == cmdEntry || focused == flexMSEntry;
    cmdClose_Click();
    // Focus moves to Close only when the window is still loaded, that is, when leaving was
    // declined.
    if (entryHadFocus && isLoaded())
        cmdClose->setFocus();
}

void frmReturn::Form_KeyPress(int&)
{
    // A typed code is kept whole; Enter looks it up among the issued items.
}

// ---------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------

void frmReturn::cmdEntry_Click()
{
    // Nothing happens on the header row or before a patient is loaded.
    const int row = flexMSEntry->Row();
    if (row < 1 || !flexMSEntry->isEnabled())
        return;
    // The editor is opened on the current line's Code cell and committed, so the Code column's
    // handler runs with the editor's text.
    entry->editCell(row, colCode);
    entry->commit();
}

void frmReturn::cmdClearRow_Click()
{
    // The header row and blank lines are left alone; otherwise the line is emptied in every column
    // only after a Yes.
    const int row = flexMSEntry->Row();
    if (row < 1 || IsBlankRow(row))
        return;
    if (!yes(QStringLiteral("Are you sure to delete the item?")))
        return;
    entry->hideEditor();
    for (int c = 0; c < flexMSEntry->Cols(); ++c)
        flexMSEntry->setTextMatrix(row, c, QString());
    // The total and Post are re-evaluated because the cleared line may have been the only complete
    // one.
    lblPatInfo[6]->setText(QLatin1Char(' ') + TotalReturnAmount());
    cmdClearRow->setEnabled(false);
    cmdPrintSave->setEnabled(HasCompleteRow());
    txtEntry->clear();
    if (flexMSEntry->isEnabled())
        flexMSEntry->setFocus();
}

void frmReturn::cmdClose_Click()
{
    // No is the default, so Enter on the question keeps the window.
    if (yesToDiscard(QStringLiteral("Are you sure to leave this window?")))
        Unload();
}

// An unload by the owner skips the question; any other unload with a complete line is cancelled
// unless the nurse says Yes.
void frmReturn::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Closed with its patient: the nurse has been asked about the lines.
    if (UnloadMode == ui::vbFormOwner)
        return;
    if (HasCompleteRow() && !yesToDiscard(QStringLiteral("You have unsaved entry.  Do you wish to exit?")))
        Cancel = 1;
}

QString frmReturn::unsavedWork() const
{
    // Counts the complete lines for the phrase that describes unsaved work.
    int lines = 0;
    for (int r = 1; r <= kLines; ++r)
        lines += CompleteRow(r) ? 1 : 0;
    return services::unsavedLinesPhrase(lines, QStringLiteral("return line"));
}

// The return stands, but its credit memo slip could not be made: the nurse
// is told how to print it later.
void frmReturn::reportSlipNotPrinted(const std::exception& error, const QString& creditMemo) const
{
    // The button's caption has its mnemonic sign removed, so the message names the button as the
    // nurse sees it.
    const QString list = QString(cmdPosted->text()).remove(u'&');
    ui::ReportError(error,
        QStringLiteral("The return is posted under credit memo %1, but its credit memo slip could not be "
                       "printed. To print it, click %2, choose the Returned line of credit memo %1 and "
                       "click Reprint CM.")
            .arg(creditMemo, list));
}

void frmReturn::cmdPosted_Click()
{
    // Opens the posted list modal for the same mode and the trimmed patient number.
    frmListPosted::ShowFor(m_isCSRMode, vb::Trim(m_patientId));
}

// ---------------------------------------------------------------------------
// Posting
// ---------------------------------------------------------------------------

// A quantity typed but not yet entered is entered first; when it is refused
// (with its message) Post waits.
bool frmReturn::enterPendingQuantity()
{
    // Nothing is pending unless the editor is showing on the Qty. Returned column; text equal to
    // the stored quantity needs no entry.
    if (!txtEntry->isVisible() || entry->currentCol() != colReturned)
        return true;
    if (txtEntry->text() == cell(entry->currentRow(), colReturned))
        return true;
    // The commit's result decides whether Post continues.
    return entry->commit();
}

void frmReturn::cmdPrintSave_Click()
{
    // Posting stops at the first step that fails: the pending quantity, a closed account, the
    // cancelling-user check, then supervisor approval.
    if (!enterPendingQuantity())
        return;
    if (modGlobals::IsAccountClosed())
        return;
    if (!services::ValidateCancellingUser(QStringLiteral("Selected transaction(s) will not be saved. ") + CrLf
            + QStringLiteral("Are you sure you want to return this medicine(s)?")))
        return;
    if (!services::ApproveBySupervisor(QStringLiteral("Selected transaction(s) will not be saved. ") + CrLf
                + QStringLiteral("Are you sure you want to save/continue this transaction(s)?"),
            ui::vbQuestion))
        return;
    entry->hideEditor();
    std::vector<returns::ReturnLine> lines;
    // A described line without a valid quantity brings a question: Yes returns to the grid without
    // posting, No skips that line and posting goes on. Row 3 with slip, code, description and
    // issued but no quantity is such a line.
    for (int r = 1; r <= kLines; ++r) {
        const bool described = !cell(r, colChargeSlip).isEmpty() && !cell(r, colCode).isEmpty()
            && !cell(r, colDescription).isEmpty() && !cell(r, colIssued).isEmpty();
        if (described && !CompleteRow(r)) {
            if (ui::MsgBox(QStringLiteral("Row ") + vb::Str(r)
                        + QStringLiteral(
                            " can't be saved. Please enter the quantity to be returned. Do you want to "
                            "enter the quantity now?"),
                    ui::vbCritical | ui::vbYesNo, Confirmation)
                == ui::vbYes) {
                flexMSEntry->setFocus();
                return;
            }
            continue;
        }
        if (CompleteRow(r))
            lines.push_back({ cell(r, colChargeSlip), cell(r, colCode), cell(r, colDescription),
                vb::Val(cell(r, colIssued)), vb::Val(cell(r, colReturned)), vb::Val(cell(r, colAmount)) });
    }
    // No complete lines means nothing is posted and nothing is said.
    if (lines.empty())
        return;

    // The header values are read back from the labels, trimmed of the leading space Form_Load
    // added.
    returns::ReturnHeader header;
    header.patientId = m_patientId;
    header.hospNum = vb::Trim(lblPatInfo[0]->text());
    header.idNum = vb::Trim(lblPatInfo[9]->text());
    header.patientName = vb::Trim(lblPatInfo[2]->text());
    header.doctor = vb::Trim(lblPatInfo[3]->text());
    header.room = vb::Trim(lblPatInfo[4]->text());
    header.supplies = m_isCSRMode;
    // The return is direct unless the setting NoDirectReturnSupplies is on; only a direct return
    // shows the slip at the end.
    header.direct = !Settings().NoDirectReturnSupplies();
    returns::ReturnSigner signer { g().TransactionUserID, g().TransactionUserName, vb::Trim(g().CancelReason),
        vb::Trim(g().SupervisorID), g().StationCode };

    const QString shown = vb::Trim(lblPatInfo[5]->text());
    // Nothing is written unless every line is; the window keeps its lines
    // after an error, so Post again posts each line once. The print rows
    // written are those of the number the posting takes, of this workstation:
    // the number shown may be the one another workstation has just taken and
    // is printing.
    QString used;
    QString postedAs; // set once the return stands
    const modGlobals::SaveWatch save;
    try {
        // The callback runs once the return stands: it records the number used, shows it, warns
        // when it differs from the number shown, and reloads the window, which empties the lines.
        used = returns::postReturnForSlip(
            modGlobals::db(), *g().DrugLookup, header, signer, lines, [&](const QString& posted) {
                postedAs = posted;
                // The number on the slip is the number saved; the window says
                // so when another workstation took the one it showed.
                setCreditMemoCaption(QLatin1Char(' ') + posted);
                if (posted != shown)
                    ui::MsgBox(QStringLiteral("Credit memo ") + shown
                            + QStringLiteral(" was taken by another workstation meanwhile. This return is "
                                             "posted under credit memo ")
                            + posted + QLatin1Char('.'),
                        ui::vbInformation, Notification);
                // The lines are posted: the window empties before the slip, so
                // that no error of the slip can lead to posting them again.
                m_postFinished = true;
                Form_Load();
            });
    } catch (const returns::ReturnRefused& refused) {
        ui::MsgBox(refused.description(), ui::vbExclamation, Notification);
        return;
    } catch (const std::exception& error) {
        // With no number recorded the posting itself failed; with one, the return stands and only
        // the slip failed, so the nurse is told how to reprint it.
        if (postedAs.isEmpty())
            save.reportError(error);
        else
            reportSlipNotPrinted(error, postedAs);
        return;
    }
    // The slip is built from the number the posting returned, not from the number shown before
    // posting.
    if (header.direct)
        returns::showCreditMemoSlip(returns::creditMemoSlipParameters(header, signer, used));
}
