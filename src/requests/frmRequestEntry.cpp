/*
 * Base entry window for pharmacy and supply requests, driven by a layout record that fixes the
 * caption, column positions, widths, limits, prompts and messages. The constructor builds the
 * controls; Form_Load reads the patient and station settings, sets the editor's rules, lets the
 * subclass adjust them through configureColumns, and then resets the grid. Typed cells pass
 * through the editor's validate callbacks (enterQuantity, enterStat), and the virtual hooks
 * lockedColumn, isGenericLine, checkLines and lineAt let the medicine windows add their own rules.
 * The STAT cash-basis bypass in the globals locks the STAT cell, sets its default to "Y" and goes
 * to the save.
 */
#include "requests/frmRequestEntry.h"

#include "components/Drug.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Conversion.h"
#include "services/ItemChecks.h"
#include "services/PatientWindows.h"
#include "services/clsSettings.h"
#include "services/frmRequestingDoctor.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace requests {

using ui::CellEntry;
using ui::EnterResult;

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");

} // namespace

// Every item search goes through here, so a missing lookup raises an error instead of
// dereferencing null.
components::IDrug& drugLookup()
{
    if (!g().DrugLookup)
        throw data::Error(QStringLiteral("The item search is not available."));
    return *g().DrugLookup;
}

// Returns whether the code was found; the found item is then read from drugLookup().Item(). With
// InventoryRoomClassRate the patient's ID is passed to the search as well.
bool searchItem(const QString& code, const QString& location, const QString& idNum)
{
    if (Settings().InventoryRoomClassRate())
        return drugLookup().SearchDrug(code, location, idNum);
    return drugLookup().SearchDrug(code, location);
}

frmRequestEntry::frmRequestEntry(RequestEntryLayout layout)
    : m_layout(std::move(layout))
{
    setCaption(m_layout.caption);
    buildControls();
}

frmRequestEntry::~frmRequestEntry() = default;

// Read from the globals on every call, so it reflects the menu's approval for as long as that
// window is open.
bool frmRequestEntry::bypass()
{
    return g().StatCashBasisBypass;
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void frmRequestEntry::buildControls()
{
    const int width = m_layout.windowWidth;
    // The height is fixed at 5700 twips; the width comes from the layout, for example 14400 in the
    // eleven-column windows.
    setFixedSize(ui::twipsToPixels(width, this), ui::twipsToPixels(5700, this));

    mshflexEntry = new ui::FlexGrid(this);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    ui::placeTwips(mshflexEntry, 120, 120, width - 260, 3600);
    txtEntry = new QLineEdit(this);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    QFont bold = txtEntry->font();
    bold.setBold(true);
    txtEntry->setFont(bold);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    ui::placeTwips(frame, 120, 3800, width - 260, 420);
    lblMessage = new QLabel(frame);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    ui::placeTwips(lblMessage, 120, 60, width - 500, 300);

    lblNote = new QLabel(m_layout.note, this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    ui::placeTwips(lblNote, 120, 4320, 7600, 1300);

    const char* captions[] = { "&Save", "&Close", "&Delete" };
    // Buttons are measured from the right edge: at width 14400, Save is at 10400, Delete at 11720
    // and Close at 13040.
    const int lefts[] = { width - 4000, width - 1360, width - 2680 };
    for (int i = 0; i < 3; ++i) {
        cmdMedOption[i] = new QPushButton(QLatin1String(captions[i]), this);
        cmdMedOption[i]->setObjectName(QStringLiteral("cmdMedOption_%1").arg(i));
        cmdMedOption[i]->setAutoDefault(false);
        ui::placeTwips(cmdMedOption[i], lefts[i], 4400, 1220, 480);
        ui::connectGuarded(
            cmdMedOption[i], &QPushButton::clicked, this, [this, i] { cmdMedOption_Click(i); });
    }

    // Created last, because the editor binds to the grid and text box built above.
    entry = new ui::GridLineEditor(mshflexEntry, txtEntry, this);
}

// ---------------------------------------------------------------------------
// Load
// ---------------------------------------------------------------------------

void frmRequestEntry::Form_Load()
{
    m_patientKey = workspacePatient().idNum.trimmed();
    modGlobals::LoadStationSettings();
    cmdMedOption[0]->setText(g().PrintPHCSRequest ? QStringLiteral("Save/&Print") : QStringLiteral("&Save"));
    // The order matters: configureEditor sets the default rules, configureColumns (virtual)
    // overrides them, and resetGrid then relies on the result.
    configureEditor();
    configureColumns();
    resetGrid();
}

void frmRequestEntry::resetGrid()
{
    ui::FlexGrid* grid = mshflexEntry;
    entry->hideEditor();
    grid->setRedraw(false);
    // After Clear the grid has a header row and one data row, numbered 1, which is the empty entry
    // line.
    grid->Clear();
    grid->setCols(m_layout.columns);
    grid->setRows(2);
    grid->setFormatString(m_layout.format);
    grid->setTextMatrix(0, m_layout.statColumn, QStringLiteral("STAT"));
    grid->setTextMatrix(1, colLineNo, QStringLiteral("1"));
    const bool showAmount = g().IsShowAmount && !Settings().HideCSPHRequestAmt();
    // Columns 0 through Remarks take their layout widths, except Amount, which gets 800 or 0 when
    // amounts are hidden; the columns after Remarks get width 1, and STAT is then widened to 600.
    for (int col = 0; col <= m_layout.remarksColumn; ++col)
        grid->setColWidth(
            col, col == m_layout.amountColumn ? (showAmount ? 800 : 0) : m_layout.widths.at(col));
    for (int col = m_layout.remarksColumn + 1; col < m_layout.columns; ++col)
        grid->setColWidth(col, 1);
    grid->setColWidth(m_layout.statColumn, 600);
    grid->setRedraw(true);
    // Under the bypass the line ends at Remarks and the STAT cell is locked, so the user cannot
    // change it.
    entry->setLineEndColumn(bypass() ? m_layout.remarksColumn : m_layout.statColumn);
    entry->column(m_layout.statColumn).locked = bypass();
    PutTextBox(colCode, 1);
    if (!m_layout.openingPrompt.isEmpty())
        lblMessage->setText(m_layout.openingPrompt);
}

void frmRequestEntry::configureEditor()
{
    // The editor moves only between Code and STAT; the line number column is kept by the editor
    // itself.
    entry->setColumnRange(colCode, m_layout.statColumn);
    entry->setRowNumberColumn(colLineNo);
    entry->setRowComplete([this](int row) { return CompleteRow(row); });
    entry->setLockedCheck([this](int row, int col) { return lockedColumn(row, col); });
    // On a new line only the Code cell takes the editor.
    entry->setCanEdit(
        [this](int row, int col) { return col <= colCode || !cell(row, colDescription).isEmpty(); });
    entry->setOnPlaced([this](int, int col) { showPrompt(col); });
    connect(txtEntry, &QLineEdit::textEdited, this, [this] { showPrompt(entry->currentCol()); });

    // Each column from Code on starts from a fresh rule: Quantity and Amount accept numbers, and
    // all other columns are uppercased.
    for (int col = colCode; col < m_layout.columns; ++col) {
        ui::ColumnRule& rule = entry->column(col);
        rule = ui::ColumnRule();
        rule.numeric = col == m_layout.quantityColumn || col == m_layout.amountColumn;
        rule.upperCase = !rule.numeric;
    }
    entry->column(colCode).maxLength = 5;
    entry->column(colDescription).maxLength = 35;
    entry->column(colDosage).maxLength = 8;
    entry->column(m_layout.quantityColumn).maxLength = 3;
    entry->column(m_layout.amountColumn).maxLength = 3;
    entry->column(m_layout.remarksColumn).maxLength = 30;
    entry->column(m_layout.statColumn).maxLength = m_layout.statMaxLength;
    // These cells are never typed: Amount is written by enterQuantity.
    for (int col : { int(colDescription), m_layout.amountColumn, m_layout.priceColumn })
        entry->column(col).locked = true;
    // Every hidden column after Remarks is locked except STAT, which stays editable unless
    // resetGrid locks it under the bypass.
    for (int col = m_layout.remarksColumn + 1; col < m_layout.columns; ++col)
        if (col != m_layout.statColumn)
            entry->column(col).locked = true;

    // step wraps the member function so that it can serve as the column's validate callback.
    entry->column(m_layout.quantityColumn).validate = step(&frmRequestEntry::enterQuantity);
    entry->column(m_layout.statColumn).validate = step(&frmRequestEntry::enterStat);
    // End looks no further right than the window's limit: in the last
    // columns it stays where it is.
    entry->setKeyAction(ui::vbKeyEnd, [this](int&, int) {
        const int row = entry->currentRow();
        const int next = entry->nextColumn(row, entry->currentCol());
        // In the wide layout endLimit is 8, so a next column of 10 (STAT), or -1 when none is
        // found, re-opens the current cell instead.
        entry->editCell(row, next >= 0 && next <= m_layout.endLimit ? next : entry->currentCol());
    });
}

// No extra locks by default; the medicine windows override this.
bool frmRequestEntry::lockedColumn(int, int) const
{
    return false;
}

void frmRequestEntry::showPrompt(int col)
{
    // A column without a prompt leaves the previous message on screen.
    const auto it = m_layout.prompts.find(col);
    if (it != m_layout.prompts.end())
        lblMessage->setText(it->second);
}

void frmRequestEntry::PutTextBox(int col, int row)
{
    entry->editCell(row, col);
}

// ---------------------------------------------------------------------------
// Line states
// ---------------------------------------------------------------------------

QString frmRequestEntry::cell(int row, int col) const
{
    return mshflexEntry->TextMatrix(row, col);
}

void frmRequestEntry::setCell(int row, int col, const QString& text)
{
    mshflexEntry->setTextMatrix(row, col, text);
}

bool frmRequestEntry::CompleteRow(int row) const
{
    // A line is complete with Code, Quantity and Amount filled, plus Dosage only for "PH"; a
    // supply line without a dosage still counts.
    for (int col : { int(colCode), int(colDosage), m_layout.quantityColumn, m_layout.amountColumn }) {
        if (col == colDosage && m_layout.revenue != QLatin1String("PH"))
            continue;
        if (cell(row, col).isEmpty())
            return false;
    }
    return true;
}

bool frmRequestEntry::QualifiedRow(int row) const
{
    // Any non-blank cell from Code to the last column, hidden ones included, makes the row
    // deletable.
    for (int col = colCode; col < mshflexEntry->Cols(); ++col)
        if (!cell(row, col).trimmed().isEmpty())
            return true;
    return false;
}

bool frmRequestEntry::Check_Code(const QString& code, int row) const
{
    // Returns true when another row already holds the same code, comparing trimmed text; the given
    // row is skipped so that it does not match itself.
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        if (r != row && cell(r, colCode).trimmed() == code.trimmed())
            return true;
    return false;
}

bool frmRequestEntry::isGenericLine(int) const
{
    return false;
}

QString frmRequestEntry::statDefault() const
{
    return bypass() ? QStringLiteral("Y") : QStringLiteral("N");
}

EnterResult frmRequestEntry::DeleteRow(CellEntry& c)
{
    c.text.clear();
    txtEntry->clear();
    // dataRows leaves out the header. The last (entry) row or a sole data row is only cleared from
    // Code; any other row is removed, and all rows are then renumbered from 1.
    const int dataRows = mshflexEntry->Rows() - 1;
    if (c.row != entry->lastRow() && dataRows > 1)
        entry->removeRow(c.row);
    else
        entry->clearRow(c.row, colCode);
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        setCell(r, colLineNo, QString::number(r));
    entry->editCell(entry->lastRow(), colCode);
    return EnterResult::Stay;
}

// ---------------------------------------------------------------------------
// Prices and stock
// ---------------------------------------------------------------------------

bool frmRequestEntry::HasCompanyAccount(const QString& idNum) const
{
    // COALESCE makes missing values compare as empty strings, so only differing account and
    // hospital numbers count as a company account; an unknown IDNum gives false.
    const data::Recordset rs = modGlobals::db().open(
        QStringLiteral("SELECT COALESCE(HospNum, '') AS HospNum, COALESCE(AccountNum, '') AS AccountNum "
                       "FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
        { idNum });
    return !rs.EOF() && rs.text(QStringLiteral("AccountNum")) != rs.text(QStringLiteral("HospNum"));
}

double frmRequestEntry::linePrice(const components::DrugItem& item, bool outPatientRule)
{
    const QString idNum = workspacePatient().idNum;
    // Company pricing with a company account uses the stored procedure's price; company pricing
    // without one, or no outpatient rule, uses SellingPriceIn; otherwise itemChecks decides by
    // patient.
    if (g().isCompanyPrice && HasCompanyAccount(idNum)) {
        const data::Recordset rs = modGlobals::db().call(
            QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), { item.DrugCode.trimmed(), m_layout.location });
        // Without a company price the item's own selling price applies, never
        // the price of an earlier line.
        if (rs.EOF())
            return item.Invent.SellingPriceIn;
        // Kept in m_lastCompanyPrice as the most recent company price found.
        m_lastCompanyPrice = rs.number(QStringLiteral("CompanyPrice"));
        return m_lastCompanyPrice;
    }
    if (g().isCompanyPrice || !outPatientRule)
        return item.Invent.SellingPriceIn;
    return itemChecks::sellingPrice(item, idNum);
}

const components::DrugItem* frmRequestEntry::lineItem(int row)
{
    const QString code = cell(row, colCode).trimmed();
    // An empty code returns null without searching; otherwise the pointer refers to the lookup's
    // current item, which the next search replaces.
    if (code.isEmpty() || !searchItem(code, m_layout.location, workspacePatient().idNum))
        return nullptr;
    return &drugLookup().Item();
}

// ---------------------------------------------------------------------------
// Quantity and STAT
// ---------------------------------------------------------------------------

EnterResult frmRequestEntry::enterQuantity(CellEntry& c)
{
    const int row = c.row;
    // again clears the typed text and re-opens the Quantity cell; with emptyCell it also blanks
    // the stored quantity.
    auto again = [&](bool emptyCell) {
        if (emptyCell)
            setCell(row, m_layout.quantityColumn, QString());
        c.text.clear();
        entry->editCell(row, m_layout.quantityColumn);
        return EnterResult::Stay;
    };
    // Val catches empty, zero, negative and non-numeric text; "2.5" passes this check and is then
    // refused by the digit check below.
    if (vb::Val(c.text) <= 0) {
        ui::MsgBox(m_layout.quantityZero, ui::vbInformation, kNotification);
        return again(false);
    }
    if (!modGlobals::IsAllDigits(c.text)) {
        ui::MsgBox(QStringLiteral("You are only allowed to enter whole number for quantity."),
            ui::vbInformation, kNotification);
        return again(false);
    }
    // The stock of the line's own item (a generic line has none).
    if (g().AllowZeroOnHand && !isGenericLine(row)) {
        // A code that is not found skips the stock check; a shortage blanks the quantity cell.
        if (const components::DrugItem* item = lineItem(row);
            item && !itemChecks::hasStockForQuantity(*item, vb::Val(c.text)))
            return again(true);
    }
    setCell(row, m_layout.quantityColumn, c.text);
    // For example, quantity "3" with a unit price of 12.5 stores an amount of "37.5".
    setCell(row, m_layout.amountColumn, vb::CStr(vb::Val(c.text) * vb::Val(cell(row, m_layout.priceColumn))));
    return EnterResult::MoveOn;
}

EnterResult frmRequestEntry::enterStat(CellEntry& c)
{
    // "y" and "n" are accepted in any case and stored as "Y" or "N".
    const QString text = c.text.trimmed().toUpper();
    if (text != QLatin1String("Y") && text != QLatin1String("N")) {
        ui::MsgBox(m_layout.statInvalid, ui::vbInformation, kNotification);
        // The stored cell falls back to "Y" under the bypass and to "N" otherwise; with
        // statKeepsTypedText the wrong text stays in the editor.
        setCell(c.row, m_layout.statColumn, statDefault());
        if (!m_layout.statKeepsTypedText)
            c.text = statDefault();
        return EnterResult::Stay;
    }
    c.text = text;
    return EnterResult::Store;
}

// ---------------------------------------------------------------------------
// Keys and buttons
// ---------------------------------------------------------------------------

void frmRequestEntry::Form_KeyDown(int& KeyCode, int)
{
    // Zeroing KeyCode consumes F3, so it only deletes the line.
    if (KeyCode == ui::vbKeyF3) {
        KeyCode = 0;
        ui::guard([this] { deleteLine(); });
    }
}

void frmRequestEntry::Form_KeyPress(int& KeyAscii)
{
    // Apostrophes are discarded from every key typed in the window.
    if (KeyAscii == '\'')
        KeyAscii = 0;
}

void frmRequestEntry::cmdMedOption_Click(int Index)
{
    // An error from save, close or delete is reported instead of leaving the click handler.
    try {
        switch (Index) {
        case 0:
            save();
            break;
        case 1:
            closeWindow();
            break;
        case 2:
            deleteLine();
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

QString frmRequestEntry::unsavedWork() const
{
    // Only rows with a description count as entered lines.
    int lines = 0;
    for (int row = 1; row < mshflexEntry->Rows(); ++row)
        if (!cell(row, colDescription).isEmpty())
            ++lines;
    const QString kind
        = m_layout.revenue == QLatin1String("PH") ? QStringLiteral("medicine") : QStringLiteral("supply");
    return services::unsavedLinesPhrase(lines, kind + QStringLiteral(" request line"));
}

bool frmRequestEntry::closingConfirmed() const
{
    // An empty first row closes at once; otherwise No is the default answer.
    return cell(1, colDescription).isEmpty()
        || ui::MsgBox(QStringLiteral("You will lose entered requests. Do you want to close the window?"),
               ui::vbExclamation | ui::vbYesNo | ui::vbDefaultButton2, kConfirmation)
        == ui::vbYes;
}

void frmRequestEntry::closeWindow()
{
    if (closingConfirmed())
        Unload();
}

void frmRequestEntry::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Only closing from the control menu asks; Unload calls made by the code close without asking.
    if (UnloadMode == ui::vbFormControlMenu && !closingConfirmed())
        Cancel = 1;
}

void frmRequestEntry::deleteLine()
{
    // Uses the editor's row when it is a data row, and the grid's selected row otherwise.
    const int row = entry->currentRow() >= 1 ? entry->currentRow() : mshflexEntry->Row();
    if (row < 1 || !QualifiedRow(row)) {
        ui::MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
            ui::vbInformation, kNotification);
        return;
    }
    if (ui::MsgBox(
            QStringLiteral("Are you sure to delete ") + cell(row, colDescription) + QStringLiteral("?"),
            ui::vbQuestion | ui::vbYesNo, kConfirmation)
        != ui::vbYes)
        return;
    // The grid keeps at least one data row: a sole row is cleared, and any other row, even the
    // last, is removed.
    if (mshflexEntry->Rows() - 1 > 1)
        entry->removeRow(row);
    else
        entry->clearRow(row, colCode);
    txtEntry->clear();
    entry->hideEditor();
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        setCell(r, colLineNo, QString::number(r));
}

bool frmRequestEntry::quantityMissing(int row)
{
    const QString description = cell(row, colDescription);
    // Rows without an item, or with a quantity already entered, pass.
    if (description.isEmpty() || !cell(row, m_layout.quantityColumn).isEmpty())
        return false;
    ui::MsgBox(QStringLiteral("Please enter quantity to request for ") + description + QStringLiteral("."),
        ui::vbInformation, kNotification);
    entry->hideEditor();
    txtEntry->clear();
    return true;
}

RequestLine frmRequestEntry::lineAt(int row) const
{
    RequestLine line;
    line.code = cell(row, colCode);
    line.description = cell(row, colDescription);
    line.dosage = cell(row, colDosage);
    line.quantity = cell(row, m_layout.quantityColumn);
    line.amount = cell(row, m_layout.amountColumn);
    line.remarks = cell(row, m_layout.remarksColumn);
    line.stat = cell(row, m_layout.statColumn);
    line.complete = CompleteRow(row);
    return line;
}

void frmRequestEntry::save()
{
    const RequestPatient patient = workspacePatient();
    // The account gate is checked again at save time, not only when the menu opened the window.
    if (!passesAccountGate(patient, m_layout.revenue))
        return;
    // An empty first row is taken to mean that there are no lines.
    if (cell(1, colDescription).isEmpty()) {
        ui::MsgBox(m_layout.noLines, ui::vbInformation, kNotification);
        return;
    }
    if (!checkLines())
        return;
    // The requesting doctor dialog comes before user validation; its outcome is not checked here.
    ui::forms().showModal<frmRequestingDoctor>();
    if (!validateUser(m_layout.validationQuestion))
        return;
    std::vector<RequestLine> lines;
    // Every row goes to the writer, the empty entry row included; each line carries its own
    // complete flag.
    for (int row = 1; row < mshflexEntry->Rows(); ++row)
        lines.push_back(lineAt(row));
    const modGlobals::SaveWatch save;
    try {
        // The bypass is passed along, so the write sees the supervisor-approved STAT state.
        writeRequests(modGlobals::db(), patient, m_layout.revenue, lines, bypass());
    } catch (const std::exception& error) {
        // The lines stay in the grid for another save.
        save.reportError(error);
        return;
    }
    // Printing and closing happen only after a successful write; a failed write returns above and
    // keeps the window open.
    if (g().PrintPHCSRequest)
        printRequestForm(patient, m_layout.revenue, m_layout.formCaption);
    Unload();
}

} // namespace requests
