// The part shared by the medicine and supply request windows: the request
// grid with the shared grid line editor over it, the prompt line, the note,
// the Save, Close and Delete buttons, the STAT, Remarks and Quantity cells,
// the line states and the save. The windows (frmPHEntry, frmCSREntry) bring
// their columns, their code look-up and their own checks before a save.
//
// Columns shared by both grids: 0 line number (hidden), 1 Code, 2 Item
// Description, 3 Dosage, 4 Quantity, 5 Amount, 6 Remarks; the unit price and
// STAT columns are the window's.
//
// While the STAT cash-basis bypass is on (StatCashBasisBypass) every line is
// STAT "Y", the STAT cell is locked and the line ends at Remarks.
#pragma once

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Guard.h"
#include "requests/RequestSave.h"
#include "services/PatientWindows.h"

#include <QString>
#include <array>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace components {
struct DrugItem;
class IDrug;
} // namespace components

namespace requests {

enum RequestColumn
{
    colLineNo = 0,
    colCode = 1,
    colDescription = 2,
    colDosage = 3,
    colQuantity = 4,
    colAmount = 5,
    colRemarks = 6,
};

// What tells the two windows apart.
struct RequestEntryLayout
{
    QString revenue; // "PH" or "CS"
    QString location; // "20" or "21"
    QString caption;
    QString formCaption; // of the printed request form
    int windowWidth = 11900; // twips
    QString note;
    QString format; // the grid's heading format for columns 0 to 6 (or 7)
    int columns = 0;
    // Widths of columns 0 to Remarks in twips (the Amount column's is set by
    // the settings).
    std::vector<int> widths { 0, 800, 4900, 800, 1000, 800, 2200 };
    int quantityColumn = colQuantity;
    int amountColumn = colAmount;
    int remarksColumn = colRemarks;
    int priceColumn = 0;
    int statColumn = 0;
    int statMaxLength = 0;
    int endLimit = 0; // End looks no further right than this column
    std::map<int, QString> prompts;
    QString openingPrompt; // of a fresh grid; "" for the Code column's prompt
    QString quantityZero; // "Quantity should be greater than zero(0)!" or "...(0)."
    QString statInvalid;
    // After a refused STAT value the editor keeps the typed text (the cell
    // still goes back to its default); otherwise it shows the default too.
    bool statKeepsTypedText = false;
    QString noLines;
    QString validationQuestion;
};

class frmRequestEntry : public ui::Form
{
    Q_OBJECT

public:
    ~frmRequestEntry() override;

    // ---- controls ----
    ui::FlexGrid* mshflexEntry = nullptr;
    QLineEdit* txtEntry = nullptr;
    ui::GridLineEditor* entry = nullptr;
    QLabel* lblMessage = nullptr;
    QLabel* lblNote = nullptr;
    std::array<QPushButton*, 3> cmdMedOption {}; // 0 "&Save", 1 "&Close", 2 "&Delete"

    const RequestEntryLayout& layout() const { return m_layout; }

    // Lays the editor over a cell (nothing when the cell may not be edited).
    void PutTextBox(int col, int row);
    bool CompleteRow(int row) const;
    bool QualifiedRow(int row) const;
    // Another line than `row` holds the code.
    bool Check_Code(const QString& code, int row) const;
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);

    void cmdMedOption_Click(int Index);
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    // The close box asks as Close does; a window closed with its patient
    // (UnloadMode vbFormOwner) or by the program's end was asked about already.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // "2 unsaved medicine request lines" while lines are entered and not saved.
    QString unsavedWork() const override;
    // The workspace's patient when the window was loaded: its lines are that
    // patient's.
    QString patientKey() const override { return m_patientKey; }

    // Whether this opening runs under the STAT cash-basis bypass.
    static bool bypass();

protected:
    explicit frmRequestEntry(RequestEntryLayout layout);

    // The window's column rules (look-ups and validations) on top of the shared ones.
    virtual void configureColumns() = 0;
    // Whether the window locks a column of `row` beyond the shared locks.
    virtual bool lockedColumn(int row, int col) const;
    // The checks of the lines before anything is asked (true: go on).
    virtual bool checkLines() = 0;
    // A line with a description and no quantity: says so; true.
    bool quantityMissing(int row);
    virtual RequestLine lineAt(int row) const;
    // A line of a generic medicine (no item, no stock).
    virtual bool isGenericLine(int row) const;

    // A step of the editor that shows the error box when it fails, keeping
    // the window and its lines.
    template <class Window> auto step(ui::EnterResult (Window::*handler)(ui::CellEntry&));

    // The refused line goes: removed, or emptied when it is the grid's last
    // (only) line; the editor goes to the Code cell of the last line.
    ui::EnterResult DeleteRow(ui::CellEntry& cell);
    // The selling price of a found item for this window's patient: the
    // company price for a company account, else the in-patient price or
    // (`outPatientRule`) the out-patient one for a visit.
    double linePrice(const components::DrugItem& item, bool outPatientRule);
    bool HasCompanyAccount(const QString& idNum) const;
    // The line's own item at the window's location; null when not found.
    const components::DrugItem* lineItem(int row);
    QString statDefault() const;
    ui::EnterResult enterQuantity(ui::CellEntry& cell);
    ui::EnterResult enterStat(ui::CellEntry& cell);
    void showPrompt(int col);

    RequestEntryLayout m_layout;
    double m_lastCompanyPrice = 0;
    QString m_patientKey;

private:
    void buildControls();
    void configureEditor();
    void resetGrid();
    void save();
    // Close's question when line 1 holds an item; true when the window may go.
    bool closingConfirmed() const;
    void closeWindow();
    void deleteLine();
};

template <class Window> auto frmRequestEntry::step(ui::EnterResult (Window::*handler)(ui::CellEntry&))
{
    return [this, handler](ui::CellEntry& c) {
        return ui::guard([&] { return (static_cast<Window*>(this)->*handler)(c); }, ui::EnterResult::Stay);
    };
}

// Shows the entry window T modal for the workspace's patient. A loaded one
// that holds another patient's lines is unloaded first, or kept as it was
// (and nothing shown) when the nurse keeps those lines.
template <class T> void showEntryModal()
{
    if (services::releaseForPatient(ui::forms().find<T>(), workspacePatient().idNum))
        ui::forms().showModal<T>();
}

// The drug component and the searches through it.
components::IDrug& drugLookup();
bool searchItem(const QString& code, const QString& location, const QString& idNum);

} // namespace requests
