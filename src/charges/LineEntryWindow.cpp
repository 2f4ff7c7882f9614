/*
 * Builds and drives the line entry part of a charge window: the department list, the entry grid
 * with its floating text box, and the posted list with its Reprint and Revoke buttons. newEditor
 * ties a GridLineEditor to the grid and gives each visible column a length rule and an Enter
 * handler. enterItem routes a line by department to the stock, doctor or service path; each fills
 * code, description, quantity 1, unit price and amount. The window's wording and switches come
 * from rules(). ResetEntryGrid needs the grid, the editor, the list and the buttons built first.
 */
#include "charges/LineEntryWindow.h"

#include "charges/LineEntrySteps.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmPSIReading.h"
#include "components/CodeSearch.h"
#include "components/Drug.h"
#include "components/ItemPickList.h"
#include "components/PatientSearch.h"
#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/PatientWindows.h"
#include "services/frmCdfViewing.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace charges {

using ui::CellEntry;
using ui::EnterResult;

namespace {

const QString kNotification = QStringLiteral("Notification");

} // namespace

LineEntryWindow::LineEntryWindow() = default;

LineEntryWindow::~LineEntryWindow() = default;

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void LineEntryWindow::newDepartmentList(QWidget* parent, int codeWidth)
{
    // codeWidth sets only the code column; the name column keeps its default width.
    lvwDepartments = new QTreeWidget(parent);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setHeaderLabels({ QStringLiteral("Code"), QStringLiteral("Department") });
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setColumnWidth(0, codeWidth);
}

void LineEntryWindow::newStationLabel(QWidget* parent)
{
    lblDeptCode = new QLabel(parent);
    lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
}

void LineEntryWindow::newEntryGrid(QWidget* frame)
{
    mshflexEntry = new ui::FlexGrid(frame);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    txtEntry = new QLineEdit(frame);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    QFont bold = txtEntry->font();
    bold.setBold(true);
    txtEntry->setFont(bold);
}

void LineEntryWindow::newPromptLabel(QWidget* frame)
{
    lblMessage = new QLabel(frame);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
}

void LineEntryWindow::newList(QWidget* parent)
{
    mshflexList = new ui::FlexGrid(parent);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionMode(ui::flexSelectionByRow);
    // A click only enables the buttons; a double-click runs the Revoke button's handler, index 1.
    ui::connectGuarded(mshflexList, &ui::FlexGrid::Click, this, [this] { mshflexList_Click(); });
    ui::connectGuarded(mshflexList, &ui::FlexGrid::DblClick, this, [this] { cmdOption_Click(1); });
}

void LineEntryWindow::newListMessage(const QString& text, QWidget* parent)
{
    txtMessage = new QLineEdit(text, parent);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setAlignment(Qt::AlignCenter);
}

void LineEntryWindow::newOptionButtons(QWidget* parent)
{
    // Index 0 is Reprint and 1 is Revoke, the index cmdOption_Click receives; both start disabled
    // until a posted row is clicked.
    const char* captions[] = { "Reprint", "Revoke" };
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QLatin1String(captions[i]), parent);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        cmdOption[i]->setAutoDefault(false);
        cmdOption[i]->setEnabled(false);
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    cmdCDF = new QPushButton(QStringLiteral("CDF"), parent);
    cmdCDF->setObjectName(QStringLiteral("cmdCDF"));
    cmdCDF->setAutoDefault(false);
    cmdCDF->setEnabled(false);
    // CDF starts disabled and, once enabled elsewhere, opens the CDF viewer modally.
    ui::connectGuarded(cmdCDF, &QPushButton::clicked, this, [] { ui::forms().showModal<frmCdfViewing>(); });
}

QPushButton* LineEntryWindow::newCommandButton(int index, const char* caption)
{
    auto* button = new QPushButton(QLatin1String(caption), this);
    button->setObjectName(QStringLiteral("Command1_%1").arg(index));
    button->setAutoDefault(false);
    ui::connectGuarded(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    return button;
}

// The list is replaced: a window opened again while open lists each code once.
void LineEntryWindow::addDepartments(const services::DepartmentList& departments)
{
    lvwDepartments->clear();
    // Each pair becomes one row, with the code in column 0, which DepartmentExists searches.
    for (const auto& [code, name] : departments)
        new QTreeWidgetItem(lvwDepartments, { code, name });
}

// ---------------------------------------------------------------------------
// The grid line editor and the entry grid
// ---------------------------------------------------------------------------

void LineEntryWindow::newEditor()
{
    entry = new ui::GridLineEditor(mshflexEntry, txtEntry, this);
    // The editor works on the visible columns: the working columns right of
    // the amount are never typed into.
    entry->setColumnRange(colDept, colAmount);
    entry->setAppendOnLeaveBelow(colInvLocation + 1);
    entry->setRowNumberColumn(colLineNo);
    entry->setRowNumberText([](int row) { return vb::Str(row); });
    entry->setRowComplete([this](int row) { return rowMayComplete(row); });
    entry->setLockedCheck([this](int row, int col) { return ExcemptCol(row, col); });
    // A cell is editable only when the row is not blocked, the department is filled for any later
    // column, and the description is filled for any column after it; quantity and price therefore
    // wait for a picked item.
    entry->setCanEdit([this](int row, int col) {
        if (editorBlocked(row))
            return false;
        if (col > colDept && cell(row, colDept).isEmpty())
            return false;
        return !(col > colDescription && cell(row, colDescription).isEmpty());
    });
    entry->setOnPlaced([this](int, int col) { showPrompt(col); });

    const int maxLengths[] = { 0, 3, 8, 35, 0, 0, 0 };
    for (int col = colDept; col <= colAmount; ++col) {
        ui::ColumnRule& rule = entry->column(col);
        rule.maxLength = maxLengths[col];
        // Only the quantity column takes numbers; every other visible column is upper-cased.
        // Lengths come from the table by column number.
        rule.numeric = col == colQuantity;
        rule.upperCase = col != colQuantity;
    }
    // A failing step shows the error box; what it wrote stays, the editor stays.
    auto step = [this](EnterResult (LineEntryWindow::*handler)(CellEntry&)) {
        return [this, handler](CellEntry& c) {
            // ui::guard shows the error box for a thrown step and answers Stay.
            return ui::guard([&] { return (this->*handler)(c); }, EnterResult::Stay);
        };
    };
    entry->column(colDept).validate = step(&LineEntryWindow::enterDepartment);
    entry->column(colItemCode).validate = step(&LineEntryWindow::enterItem);
    entry->column(colQuantity).validate = step(&LineEntryWindow::enterQuantity);
    entry->column(colUnitPrice).validate = step(&LineEntryWindow::enterUnitPrice);
    entry->column(colAmount).validate = step(&LineEntryWindow::enterAmount);
}

void LineEntryWindow::ResetEntryGrid()
{
    ui::FlexGrid* grid = mshflexEntry;
    entry->hideEditor();
    grid->setRedraw(false);
    // Cleared to a header row and one empty line numbered 1, with ChargeColumnCount columns under
    // entryFormat.
    grid->Clear();
    grid->setRows(2);
    grid->setCols(ChargeColumnCount);
    grid->setFormatString(entryFormat());
    grid->setTextMatrix(1, colLineNo, vb::Str(1));
    const bool showAmount = g().IsShowAmount;
    grid->setColWidth(colQuantity, 1000);
    // The widths chain. The line-number width comes from the description's width under
    // entryFormat, the two codes from that, then the description becomes four quantity widths.
    // Example: description 3000 gives line number 1050, codes 1800 each, then description 4000.
    grid->setColWidth(colLineNo, grid->ColWidth(colDescription) / 3 + 50);
    grid->setColWidth(colDept, grid->ColWidth(colLineNo) * 2 - 300);
    grid->setColWidth(colItemCode, grid->ColWidth(colLineNo) * 2 - 300);
    grid->setColWidth(colDescription, grid->ColWidth(colQuantity) * 4);
    // Without IsShowAmount, the price and amount columns are hidden at width 0.
    grid->setColWidth(colUnitPrice, showAmount ? 1000 : 0);
    grid->setColWidth(colAmount, showAmount ? 1000 : 0);
    // The working columns up to colPackageUnitPrice get width 1; those from colPSIFlag on get
    // width 0.
    for (int col = colInvLocation; col <= colPackageUnitPrice; ++col)
        grid->setColWidth(col, 1);
    for (int col = colPSIFlag; col < ChargeColumnCount; ++col)
        grid->setColWidth(col, 0);
    adjustEntryGrid();
    grid->setRedraw(true);
    // Taken after the window's adjustEntryGrid has run.
    entry->setLineEndColumn(lineEndColumn());
    mshflexList->setEnabled(false);
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(false);
    PutTextBox(colDept, 1);
}

bool LineEntryWindow::ExcemptCol(int row, int col) const
{
    // True means locked. Description and amount are always locked; the unit price opens only on an
    // "MD" line or with isAllowEditAmount.
    if (col == colDescription || col == colAmount)
        return true;
    if (col == colUnitPrice)
        return !(cell(row, colDept) == QLatin1String("MD") || g().isAllowEditAmount);
    return false;
}

QString LineEntryWindow::prompt(int col) const
{
    switch (col) {
    case colDept:
        return QStringLiteral("Enter Department Code.");
    case colItemCode:
        return QStringLiteral(
            "Enter the Service Code or First letters of Service Name then Press the <Enter> Key");
    case colQuantity:
        return QStringLiteral("Enter quantity to charge.");
    case colUnitPrice:
        return QStringLiteral("Enter unit price.");
    default:
        return {};
    }
}

void LineEntryWindow::showPrompt(int col)
{
    // A column without a prompt leaves the previous prompt showing.
    const QString text = prompt(col);
    if (!text.isEmpty())
        lblMessage->setText(text);
}

bool LineEntryWindow::rowMayComplete(int row) const
{
    return CompleteRow(row);
}

void LineEntryWindow::PutTextBox(int col, int row)
{
    entry->editCell(row, col);
}

bool LineEntryWindow::CompleteRow(int row) const
{
    return readLine(*mshflexEntry, row).isComplete();
}

bool LineEntryWindow::QualifiedRow(int row) const
{
    return lineHasEntries(*mshflexEntry, row);
}

bool LineEntryWindow::Check_Code(const QString& code) const
{
    // Looks for the code on the grid's lines other than the current row.
    return itemOnOtherLine(*mshflexEntry, mshflexEntry->Row(), code);
}

// A code padded with blanks is the listed code.
bool LineEntryWindow::DepartmentExists(const QString& code) const
{
    const QString wanted = code.trimmed();
    if (wanted.isEmpty())
        return false;
    // Compares trimmed codes, so "LAB " in the list matches "LAB" typed.
    for (int i = 0; i < lvwDepartments->topLevelItemCount(); ++i) {
        if (lvwDepartments->topLevelItem(i)->text(0).trimmed() == wanted)
            return true;
    }
    return false;
}

QString LineEntryWindow::cell(int row, int col) const
{
    return mshflexEntry->TextMatrix(row, col);
}

void LineEntryWindow::setCell(int row, int col, const QString& text)
{
    mshflexEntry->setTextMatrix(row, col, text);
}

void LineEntryWindow::renumber()
{
    // Row 0 is the header; numbering follows the row order after a removal.
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        setCell(r, colLineNo, QString::number(r));
}

// The Delete button: asked first; the only line is emptied, any other removed.
void LineEntryWindow::deleteLine()
{
    const int row = mshflexEntry->Row();
    // The window may refuse a deletion before anything is asked.
    if (deleteRefused(row))
        return;
    const LineEntryRules texts = rules();
    // A row without any entry gets the nothingToDelete box instead of the question.
    if (!QualifiedRow(row)) {
        ui::MsgBox(texts.nothingToDelete, ui::vbInformation, texts.nothingToDeleteTitle);
        return;
    }
    if (ui::MsgBox(
            texts.deleteQuestion, ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, texts.deleteTitle)
        != ui::vbYes)
        return;
    removeLine(row);
    entry->hideEditor();
    renumber();
}

void LineEntryWindow::removeLine(int row)
{
    // The grid keeps its header and at least one line: with two rows the line is emptied from the
    // department on instead of removed.
    if (mshflexEntry->Rows() > 2)
        mshflexEntry->RemoveItem(row);
    else
        entry->clearRow(row, colDept);
}

bool LineEntryWindow::linesForSave(std::vector<ChargeLine>& lines)
{
    // Every row is read and pushed, empty ones included. The first described line without a
    // quantity stops with a message and false, leaving `lines` holding the rows before it.
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        ChargeLine line = readLine(*mshflexEntry, row);
        if (!line.description.isEmpty() && line.quantity.isEmpty()) {
            ui::MsgBox(QStringLiteral("Please enter quantity to request for ") + line.description
                    + QStringLiteral("."),
                ui::vbInformation, kNotification);
            entry->hideEditor();
            txtEntry->clear();
            return false;
        }
        lines.push_back(std::move(line));
    }
    return true;
}

// ---------------------------------------------------------------------------
// The list and keys
// ---------------------------------------------------------------------------

void LineEntryWindow::mshflexList_Click()
{
    // Reprint is enabled only when the hospital prints charge slips; Revoke is always enabled and
    // made visible.
    cmdOption[0]->setEnabled(g().IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
}

void LineEntryWindow::Form_KeyDown(int& KeyCode, int /*Shift*/)
{
    if (KeyCode == ui::vbKeyF3) {
        KeyCode = 0;
        // F3 deletes the current row through DeleteRow under ui::guard; KeyCode is zeroed so the
        // key goes no further.
        ui::guard([this] { DeleteRow(mshflexEntry->Row()); });
    }
}

void LineEntryWindow::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
    // A key the quantity does not take is refused where the nurse sees it,
    // never dropped in silence ("25:61" must not become 2561).
    if (KeyAscii >= 32 && entry->isEditing() && entry->currentCol() == colQuantity) {
        const ui::ColumnRule& rule = entry->column(colQuantity);
        const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
        // Example: ':' is always refused. '.' passes only when integerOnly is off and numericMarks
        // contains it.
        if (!digit && (rule.integerOnly || !rule.numericMarks.contains(QChar(KeyAscii)))) {
            KeyAscii = 0;
            ui::MsgBox(wholeQuantityMessage(), ui::vbInformation, kNotification);
        }
    }
}

QString LineEntryWindow::unsavedWork() const
{
    // Counts rows holding any entry; the phrase is built from that count with the window's
    // unsavedLine wording.
    int lines = 0;
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        if (QualifiedRow(row))
            ++lines;
    }
    return services::unsavedLinesPhrase(lines, rules().unsavedLine);
}

QString LineEntryWindow::patientKey() const
{
    // Empty when the window has no id box.
    return txtId != nullptr ? txtId->text().trimmed() : QString();
}

// ---------------------------------------------------------------------------
// The line entry
// ---------------------------------------------------------------------------

void LineEntryWindow::restartLine(CellEntry& c)
{
    // Empties the line from the department to restartLastColumn and puts the editor back on the
    // department, so the line is started over.
    entry->clearRow(c.row, colDept, rules().restartLastColumn);
    c.text.clear();
    entry->editCell(c.row, colDept);
}

bool LineEntryWindow::zeroPriceRefused(CellEntry& c)
{
    // Refused only when the price is 0 or less and amounts are hidden; with IsShowAmount a zero
    // price is let through.
    if (vb::Val(cell(c.row, colUnitPrice)) > 0 || g().IsShowAmount)
        return false;
    ui::MsgBox(rules().zeroPrice, ui::vbCritical, QStringLiteral("Message"));
    restartLine(c);
    return true;
}

EnterResult LineEntryWindow::enterDepartment(CellEntry& c)
{
    // The rules are copied once for this step.
    const LineEntryRules r = rules();
    DepartmentStep step;
    step.unknownText = r.unknownDepartment;
    step.unknownTitle = r.unknownDepartmentTitle;
    step.keepUnknown = r.keepUnknownDepartment;
    step.hideEditorOnKept = r.hideEditorOnKeptDepartment;
    const EnterResult result = enterDepartmentCode(
        *entry, c, [this](const QString& code) { return DepartmentExists(code); }, step);
    // departmentTaken runs after MoveOn (a known code, new or confirmed), never after a refusal or
    // a No.
    if (result != EnterResult::Stay)
        departmentTaken(c.row, cell(c.row, colDept));
    return result;
}

EnterResult LineEntryWindow::enterAmount(CellEntry& /*cell*/)
{
    return EnterResult::Store;
}

EnterResult LineEntryWindow::enterItem(CellEntry& c)
{
    const QString dept = cell(c.row, colDept);
    // A department not in the list moves on without any search.
    if (!DepartmentExists(dept))
        return EnterResult::MoveOn;
    // A department with a revenue location is priced as stock; "MD" goes to the doctor search;
    // every other department goes to the service search.
    if (modGlobals::GetRevenueLocation(dept.trimmed()))
        return enterStockItem(c);
    if (dept == QLatin1String("MD"))
        return enterDoctor(c);
    return enterService(c);
}

bool LineEntryWindow::pickStockCode(CellEntry& c, const QString& location)
{
    // A code with a positive leading number is taken as typed. Text like "PARA" opens the supply
    // pick list at `location`, and an empty pick returns false.
    if (vb::Val(c.text) > 0)
        return true;
    if (!g().SupplyList)
        throw data::Error(QStringLiteral("The supply list is not available."));
    c.text = g().SupplyList->ShowList(c.text, false, location);
    return !c.text.isEmpty();
}

bool LineEntryWindow::stockLeft(const components::DrugItem& item)
{
    if (hasStockLeft(item))
        return true;
    // Repainted after the refusal so the grid shows its current cells.
    mshflexEntry->viewport()->update();
    return false;
}

bool LineEntryWindow::sameItemRefused(int row, const QString& code, const QString& message)
{
    // When the code is on another line, the message is shown and this row's description is
    // blanked.
    if (!Check_Code(code))
        return false;
    ui::MsgBox(message, ui::vbInformation, kNotification);
    setCell(row, colDescription, QString());
    return true;
}

void LineEntryWindow::writeStockLine(
    int row, const components::DrugItem& item, const QString& price, const QString& location)
{
    setCell(row, colItemCode, item.DrugCode);
    setCell(row, colDescription, item.DrugName);
    setCell(row, colQuantity, QStringLiteral("1"));
    setCell(row, colUnitPrice, price);
    // Quantity is 1, so the amount equals the price as a number: "25.50" gives "25.5".
    setCell(row, colAmount, numberText(vb::Val(cell(row, colQuantity)) * vb::Val(price)));
    setCell(row, colInvLocation, location);
    setCell(row, colARCode, arCode(cell(row, colDept).trimmed()));
}

EnterResult LineEntryWindow::enterDoctor(CellEntry& c)
{
    const int row = c.row;
    components::ICodeSearch& search = codeSearch();
    // A search that finds nothing keeps the editor on the item code.
    if (!search.SearchListing(c.text, components::DoctorSearch))
        return EnterResult::Stay;
    const components::Doctor& doctor = search.DoctorRecord();
    c.text = doctor.ResultCode;
    setCell(row, colItemCode, doctor.ResultCode);
    setCell(
        row, colDescription, doctor.Lastname.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
    setCell(row, colQuantity, QStringLiteral("1"));
    // A doctor without a doctor bill gets the table rate while amounts show. Otherwise the fee
    // table is searched and the user picks a fee; with no fee record the line is restarted.
    if (!modGlobals::HasDoctorBill(cell(row, colItemCode).trimmed()) && g().IsShowAmount) {
        setCell(row, colUnitPrice, numberText(doctorTableRate(cell(row, colItemCode), patient())));
    } else if (frmDoctorsFee::SearchRecord(c.text)) {
        const std::optional<double> fee = frmDoctorsFee::AskFor(c.text, cell(row, colDescription));
        if (!fee) {
            // Closed without a pick: the doctor is not charged.
            entry->clearRow(row, colItemCode);
            c.text.clear();
            return EnterResult::Stay;
        }
        setCell(row, colUnitPrice, numberText(*fee));
    } else {
        ui::MsgBox(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\n"
                                  "Please contact EDP for further assistance."),
            ui::vbCritical, QStringLiteral("Message"));
        restartLine(c);
        return EnterResult::Stay;
    }
    // Quantity is 1, so the amount is copied from the unit price.
    setCell(row, colAmount, cell(row, colUnitPrice));
    // keepMasterPrice records the price as first set, before any edit of the unit price.
    if (rules().keepMasterPrice)
        setCell(row, colMasterPrice, cell(row, colUnitPrice));
    // Checked after the amount is written, so a refused line is restarted rather than left priced
    // at 0.
    if (zeroPriceRefused(c))
        return EnterResult::Stay;
    return EnterResult::MoveOn;
}

EnterResult LineEntryWindow::enterService(CellEntry& c)
{
    const int row = c.row;
    const QString dept = cell(row, colDept).trimmed();
    components::ICodeSearch& search = codeSearch();
    // Limits the service search to the line's trimmed department.
    search.setOtherSectionID(dept);
    if (!search.SearchListing(c.text.trimmed(), components::OtherRevenueSearch))
        return EnterResult::Stay;
    const components::OtherRevenueItem service = search.OtherRevenueRecord();
    c.text = service.ResultCode;
    // postedToday decides whether the service may be charged again; a refusal keeps the editor on
    // the item code.
    if (postedToday(c.text, row))
        return EnterResult::Stay;
    const LineEntryRules texts = rules();
    if (Check_Code(c.text)) {
        ui::MsgBox(texts.sameService, ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    setCell(row, colItemCode, service.ResultCode);
    setCell(row, colDescription, service.OtherRevenue);
    // The admission is refreshed before priceService runs.
    if (g().PatientSearch)
        g().PatientSearch->Admission().Refresh();
    priceService(row, service, dept);
    setCell(row, colARCode, arCode(dept));
    setCell(row, colQuantity, QStringLiteral("1"));
    if (texts.keepMasterPrice)
        setCell(row, colMasterPrice, cell(row, colUnitPrice));
    // Computed from quantity 1 and the price priceService set, e.g. 1 × 350 gives "350".
    setCell(row, colAmount, numberText(vb::Val(cell(row, colQuantity)) * vb::Val(cell(row, colUnitPrice))));
    if (zeroPriceRefused(c))
        return EnterResult::Stay;
    return EnterResult::MoveOn;
}

QString quantityLimitMessage()
{
    // MostQuantity is the cap that quantityRefusal checks.
    return QStringLiteral("Quantity should not be more than %1.").arg(MostQuantity);
}

QString wholeQuantityMessage()
{
    return QStringLiteral("You are only allowed to enter whole number for quantity.");
}

// Checks in order: not positive (Val 0, which covers empty and text), then non-digits, then above
// MostQuantity. Example: "0" gives notPositive, "2.5" the whole-number message, "3" an empty
// answer (accepted).
QString quantityRefusal(const QString& typed, const QString& notPositive)
{
    if (vb::Val(typed) <= 0)
        return notPositive;
    if (!modGlobals::IsAllDigits(typed))
        return wholeQuantityMessage();
    if (vb::Val(typed) > MostQuantity)
        return quantityLimitMessage();
    return {};
}

// An empty message skips the box. After a box, with hideEditorOnRefusedQuantity and a kept cell,
// the editor is hidden; otherwise the cell is emptied when asked and the editor is placed on the
// quantity again.
EnterResult LineEntryWindow::refuseQuantity(CellEntry& c, const QString& message, bool emptyCell)
{
    if (!message.isEmpty()) {
        ui::MsgBox(message, ui::vbInformation, kNotification);
        // The editor comes back when a cell is clicked.
        if (!emptyCell && rules().hideEditorOnRefusedQuantity) {
            entry->hideEditor();
            return EnterResult::Stay;
        }
    }
    if (emptyCell)
        setCell(c.row, colQuantity, QString());
    c.text.clear();
    entry->editCell(c.row, colQuantity);
    return EnterResult::Stay;
}

void LineEntryWindow::readOxygenByPressure(int row, double unitPrice)
{
    // The flag and cleared readings are set before the dialog, which writes its readings into the
    // row.
    setCell(row, colPSIFlag, QStringLiteral("1"));
    entry->clearRow(row, colInitialReading, colTankNum);
    // Returns the consumed pressure; 0 or less puts quantity 1. Example: consumed 250 under a type
    // other than 1 gives the price × 250 / 100.
    const int consumed
        = frmPSIReading::AskFor(*mshflexEntry, row, cell(row, colItemCode), cell(row, colDescription));
    setCell(row, colQuantity, consumed > 0 ? vb::Str(consumed) : QStringLiteral("1"));
    const OxygenAmount amount
        = oxygenAmount(g().PSIOxygenComputationType, unitPrice, vb::Val(cell(row, colQuantity)), consumed);
    setCell(row, colAmount, numberText(amount.amount));
    // When nothing was consumed, the flag goes back to "0" and the readings are cleared again.
    if (!amount.pressureLine) {
        setCell(row, colPSIFlag, QStringLiteral("0"));
        entry->clearRow(row, colInitialReading, colTankNum);
    }
}

void LineEntryWindow::takeOxygenQuantity(CellEntry& c, double unitPrice)
{
    // A typed quantity ends any pressure reading: flag "0", readings cleared, amount = typed ×
    // price, e.g. 4 × 12.5 = 50.
    setCell(c.row, colPSIFlag, QStringLiteral("0"));
    entry->clearRow(c.row, colInitialReading, colTankNum);
    setCell(c.row, colAmount, numberText(vb::Val(c.text) * unitPrice));
    setCell(c.row, colQuantity, c.text);
}

QString LineEntryWindow::arCode(const QString& dept) const
{
    const LineEntryRules r = rules();
    // The station and type come from the window's rules.
    return modGlobals::GetARCode(dept, r.arStation, r.arType);
}

void LineEntryWindow::askStatHoliday(int row, bool keepPressureAmount)
{
    // Asked only when isstat is set and the window's rules ask for it.
    if (!g().isstat || !rules().askStatHoliday)
        return;
    const bool stat = askYesNo(QStringLiteral("Is it Stat/Holiday?"));
    // An oxygen line keeps its amount when keepPressureAmount is set, and on Yes gets × 1.3 (200
    // becomes 260). Other lines are recomputed from quantity and price, so a No also resets the
    // amount to quantity × price.
    if (keepPressureAmount && readLine(*mshflexEntry, row).isOxygenLine()) {
        if (stat)
            setCell(row, colAmount, numberText(vb::Val(cell(row, colAmount)) * 1.3));
        return;
    }
    setCell(row, colAmount,
        numberText(
            statHolidayAmount(vb::Val(cell(row, colQuantity)), vb::Val(cell(row, colUnitPrice)), stat)));
}

} // namespace charges
