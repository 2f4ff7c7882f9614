// The line entry engine shared by the windows that enter lines of
// department, item, quantity, unit price and amount for the patient in their
// header: the charge entry (and the receivable update built on it) and the
// cash and clinical assessments. It holds the patient header, the department
// codes, the entry grid with its grid line editor, the prompt, the list of
// what was entered with Reprint, Revoke and CDF, and runs the steps they share:
// the editor's column rules, the grid reset, the department, doctor and
// service look-ups with their pricing calls, the duplicate and zero-price
// checks, the oxygen readings, the stat/holiday question, row completion and
// line deletion.
//
// A window lays out the controls, words its messages (LineEntryRules) and
// supplies what it does its own way: the stock item look-up, the service
// price, the quantity and unit price steps, the list and the save.
#pragma once

#include "charges/ChargeGrid.h"
#include "charges/ChargePricing.h"
#include "charges/PatientHeaderBoxes.h"
#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace components {
struct DrugItem;
struct OtherRevenueItem;
} // namespace components

namespace ui {
class FlexGrid;
class GridLineEditor;
struct CellEntry;
enum class EnterResult;
} // namespace ui

namespace charges {

// What a window words or does differently in the shared steps.
struct LineEntryRules
{
    QString unknownDepartment; // Enter on a code not in the department list
    QString unknownDepartmentTitle = QStringLiteral("Notification!");
    bool keepUnknownDepartment = false; // the unknown code stays in the cell
    bool hideEditorOnKeptDepartment = false; // No to "This will remove ..." hides the editor
    QString zeroPrice; // a looked-up line priced at zero (shown when amounts are hidden)
    QString sameService; // a service already on another line
    // Stock items: a picked code not found, the title of an inactive typed
    // code ("Message" when picked), a picked item already on a line.
    QString pickedItemMissing = QStringLiteral("Item code does not exist!");
    QString inactiveTypedTitle = QStringLiteral("Notification");
    QString samePickedItem = QStringLiteral("Can't charge the same Medicine/Supply!");
    // A visit pays the out-patient price whatever SupplyRateBasePType says.
    bool visitsPayOutPrice = false;
    QString arStation; // the station of the line's AR code
    QString arType = QStringLiteral("1"); // the kind of the line's AR code
    bool askStatHoliday = true; // the stat/holiday question after a quantity
    bool checkPostedToday = true; // refuse an item already charged to the patient today
    QString oxygenTitle = QStringLiteral("Confirmation"); // title of "Is this a PSI Oxygen?"
    bool keepMasterPrice = false; // the looked-up price is kept as the floor of a typed one
    int priceFloorButtons = 0; // of "Unit Price should be greater >= ": OK alone, no icon
    QString priceFloorTitle; // "": the application's title
    // With isAllowEditAmount and the hospital's setting, a typed price other
    // than the looked-up one needs a supervisor's approval.
    bool superviseTypedPrice = true;
    bool hideEditorOnRefusedQuantity = false; // a quantity refused with a message hides the editor
    int restartLastColumn = -1; // the last column a dropped line empties (-1: all)
    QString nothingToDelete; // Delete on a line without entries
    QString nothingToDeleteTitle = QStringLiteral("Notification");
    QString deleteQuestion;
    QString deleteTitle;
    QString unsavedLine = QStringLiteral("charge line"); // what unsavedWork() counts
};

// The largest quantity a line takes; a larger one is refused with
// quantityLimitMessage().
constexpr int MostQuantity = 9999;
QString quantityLimitMessage();
// A key typed into a quantity that is not a whole number.
QString wholeQuantityMessage();
// Why a typed quantity is refused: `notPositive` for one not above zero, the
// whole-number message for one that is not all digits, the limit message
// above MostQuantity; "" for a quantity that may be taken.
QString quantityRefusal(const QString& typed, const QString& notPositive);

class LineEntryWindow : public ui::Form, public PatientHeaderBoxes
{
    Q_OBJECT

public:
    ~LineEntryWindow() override;

    // ---- controls ----
    QLabel* lblDeptCode = nullptr;
    QTreeWidget* lvwDepartments = nullptr; // "Code", "Department"
    ui::FlexGrid* mshflexEntry = nullptr;
    QLineEdit* txtEntry = nullptr;
    ui::GridLineEditor* entry = nullptr; // the grid line editor over mshflexEntry
    QLabel* lblMessage = nullptr;
    ui::FlexGrid* mshflexList = nullptr; // what was entered for the patient
    QLineEdit* txtMessage = nullptr; // shown while the list is empty
    QLabel* lblNote = nullptr;
    std::array<QPushButton*, 2> cmdOption {}; // 0 "Reprint", 1 "Revoke"
    QPushButton* cmdCDF = nullptr;

    // ---- routines ----
    // Fills the department list (replacing what it held).
    void addDepartments(const services::DepartmentList& departments);
    void ResetEntryGrid();
    void PutTextBox(int col, int row);
    // Columns the editor passes over: the description and the amount always;
    // the unit price unless the line is a doctor's or amounts may be edited.
    // A window with locked columns of its own overrides it.
    virtual bool ExcemptCol(int row, int col) const;
    virtual bool CompleteRow(int row) const;
    bool QualifiedRow(int row) const;
    bool Check_Code(const QString& code) const;
    bool DepartmentExists(const QString& code) const;
    // F3: the line goes without a question.
    virtual void DeleteRow(int row) = 0;

    // ---- handlers ----
    virtual void Get_Charges() = 0;
    virtual void cmdOption_Click(int Index) = 0;
    void mshflexList_Click();
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    // "3 unsaved charge lines" while lines with entries wait in the grid.
    QString unsavedWork() const override;
    // The admission or visit in the header: the lines are that patient's.
    QString patientKey() const override;

protected:
    LineEntryWindow();

    virtual LineEntryRules rules() const = 0;

    // ---- building the controls (the window places them) ----
    void newDepartmentList(QWidget* parent, int codeWidth);
    void newStationLabel(QWidget* parent); // lblDeptCode
    void newEntryGrid(QWidget* frame);
    void newPromptLabel(QWidget* frame);
    void newList(QWidget* parent);
    void newListMessage(const QString& text, QWidget* parent);
    void newOptionButtons(QWidget* parent);
    QPushButton* newCommandButton(int index, const char* caption);
    virtual void Command1_Click(int Index) = 0;
    // The editor over the entry grid, with the column rules and the steps.
    void newEditor();

    // ---- the entry grid ----
    virtual QString entryFormat() const = 0;
    // After the shared column widths, before the editor is placed.
    virtual void adjustEntryGrid() { }
    virtual int lineEndColumn() const = 0;
    // The prompt of a column ("" for none: the last prompt stays).
    virtual QString prompt(int col) const;
    void showPrompt(int col);
    // The editor's row rule (a complete row gets a new one below it).
    virtual bool rowMayComplete(int row) const;
    virtual bool editorBlocked(int /*row*/) const { return false; }
    // The Delete button's refusal of a line before its question (true: refused).
    virtual bool deleteRefused(int /*row*/) const { return false; }
    void deleteLine();
    // The line goes; the only line is emptied instead.
    void removeLine(int row);
    void renumber();
    // The entry grid's lines for a save. A described line without a quantity
    // is refused (its message shown, the editor hidden): false then.
    bool linesForSave(std::vector<ChargeLine>& lines);
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);

    // ---- the line entry ----
    ui::EnterResult enterDepartment(ui::CellEntry& cell);
    // After a department code was taken on `row` (before the editor moves on).
    virtual void departmentTaken(int /*row*/, const QString& /*dept*/) { }
    virtual ui::EnterResult enterItem(ui::CellEntry& cell);
    virtual ui::EnterResult enterStockItem(ui::CellEntry& cell) = 0;
    ui::EnterResult enterDoctor(ui::CellEntry& cell);
    ui::EnterResult enterService(ui::CellEntry& cell);
    virtual ui::EnterResult enterQuantity(ui::CellEntry& cell) = 0;
    virtual ui::EnterResult enterUnitPrice(ui::CellEntry& cell) = 0;
    // Enter in the amount: by default the typed text is stored.
    virtual ui::EnterResult enterAmount(ui::CellEntry& cell);

    // An item already charged to the patient today is refused (true) with its message.
    virtual bool postedToday(const QString& /*itemCode*/, int /*row*/) const { return false; }
    // The unit price of a service line.
    virtual void priceService(int row, const components::OtherRevenueItem& service, const QString& dept) = 0;

    // The supply list's pick when no code was typed; false when nothing was
    // picked (the cell's text is then empty).
    bool pickStockCode(ui::CellEntry& cell, const QString& location);
    // The stock left of a picked item; false (the stock message shown) when none.
    bool stockLeft(const components::DrugItem& item);
    // An item on another line: `message` shown and the description emptied.
    bool sameItemRefused(int row, const QString& code, const QString& message);
    // The item, its price and quantity 1 written to the line.
    void writeStockLine(
        int row, const components::DrugItem& item, const QString& price, const QString& location);

    // The line is dropped and the editor goes back to its department.
    void restartLine(ui::CellEntry& cell);
    // A zero price (with amounts hidden) drops the line; true when it did.
    bool zeroPriceRefused(ui::CellEntry& cell);
    // A refused quantity: `message` (if any), the cell emptied when asked,
    // the editor back on the quantity.
    ui::EnterResult refuseQuantity(ui::CellEntry& cell, const QString& message, bool emptyCell);

    // Yes to "Is this a PSI Oxygen?": the readings picker prices the line by
    // the pressure consumed. No: the typed quantity at the unit price.
    void readOxygenByPressure(int row, double unitPrice);
    void takeOxygenQuantity(ui::CellEntry& cell, double unitPrice);
    // The AR code of a line of department `dept` (trimmed).
    QString arCode(const QString& dept) const;
    // With isstat on, the stat/holiday question and the amount after it; a
    // line read by pressure keeps its amount when `keepPressureAmount`.
    void askStatHoliday(int row, bool keepPressureAmount);
};

} // namespace charges
