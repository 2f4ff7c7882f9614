// The exam request dialog: the user orders exams of one department by typing
// them, one exam per row of the entry grid mshflexEntry, instead of ticking
// catalogue lines. The workspace opens it modal from its "More" buttons and
// from the list of other departments (ShowFor). Accept copies every entered
// row into the orders cart and the profile links gathered with them into the
// workspace's exam profile list; Exit drops everything entered.
//
// The rows are edited through the grid line editor (ui::GridLineEditor): the
// text box txtEntry over the current cell. This window configures it: the
// locked columns (LockedColumns, rewritten per department and per exam), the
// length limits, the digits-only QTY, the hints, the row rules and the
// column rules of Enter (the line entry, frmRequestEntry.cpp):
//   CODE     looks the exam up in the department's code-search list, fills the
//            line (name, rate of the patient's rate letter, section, QTY "1",
//            STAT), refuses a duplicate in the dialog or the cart, a pending
//            exam, an exam processed today that is not to be repeated and a
//            laboratory exam covered by a profile, asks the exam remarks dialog
//            and takes its answers; Esc in the remarks dialog drops the line;
//   QTY      the quantity within the exam's largest quantity (laboratory,
//            x-ray, ultrasound); AMOUNT becomes the unit price times it;
//   STAT     "Y" or "N";
//   REMARKS  free text.
// Keys: Enter, Home, End, Up and Down through the editor; Left and Right
// reload the cell's stored text; F3 deletes the current row; the apostrophe
// is never typed.
//
// Entering a laboratory profile may take member exams out of the orders cart
// at once; those orders come back when the dialog is left without Accept, and
// at Accept when the profile line is not ordered after all (deleted,
// overwritten or never answered). Accept copies only the profile links of
// the profiles it orders.
// Deleting a row, overwriting it with another exam or dropping it takes its
// profile links out of the dialog's profile list.
#pragma once

#include "ordering/OrdersCart.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ordering {
class SendRequestsPage;
}

namespace ui {
class FlexGrid;
class GridLineEditor;
struct CellEntry;
enum class EnterResult;
} // namespace ui

class frmRequest : public ui::Dialog
{
    Q_OBJECT

public:
    // Columns of the entry grid.
    enum EntryColumn : int
    {
        ColNumber = 0, // the row's ordinal
        ColCode = 1,
        ColDescription = 2,
        ColQty = 3,
        ColAmount = 4,
        ColSection = 5,
        ColStat = 6,
        ColRemarks = 7,
        ColSpecimen = 8,
        ColTransplant = 9,
        ColDialysis = 10,
        ColAMPickUp = 11,
        ColPortable = 12,
        ColReason = 13,
    };
    static constexpr int kEntryCols = 14;

    frmRequest();
    ~frmRequest() override;

    // Opens the dialog as the workspace does: caption, txtDept and
    // Department, then modal. Returns when it is closed.
    static void ShowFor(const QString& caption, const QString& tag);

    // ---- the public property ----
    QString Department() const { return m_department; }
    void setDepartment(const QString& tag) { m_department = tag; }

    // ---- controls ----
    QGroupBox* fraReq = nullptr;
    ui::FlexGrid* mshflexEntry = nullptr;
    QLineEdit* txtEntry = nullptr;
    ui::GridLineEditor* entry = nullptr; // the grid line editor over mshflexEntry
    QGroupBox* fraMessage = nullptr; // "Message"
    QLabel* lblMessage = nullptr; // the hint line
    QLineEdit* txtDept = nullptr; // the department tag
    std::array<QPushButton*, 3> cmdOption {}; // 0 "&Accept", 1 "&Exit", 2 "&Delete"
    ui::FlexGrid* mshflexProfileList = nullptr; // hidden: the profile links of the rows

    // ---- form variables ----
    // Column numbers that are locked; entries 0 to 5 are consulted.
    std::array<qint16, 8> LockedColumns {};
    // The editor's length limit per column 0 to 7 (0 none).
    std::array<qint16, 8> ColumnMaxLength {};
    // Digits-only columns (QTY).
    std::array<bool, 8> NumericColumns {};
    // The ordinal given to the last row added.
    qint16 EntryRowCount = 1;

    // ---- form routines ----
    void PutTextBox(int col, int row);
    bool ExcemptCol(int col) const;
    bool CompleteRow(int row) const;
    // The line passed its checks and holds the remarks answers.
    bool AnsweredRow(int row) const;
    void AddRow(int row);
    bool QualifiedRow(int row) const;
    void DeleteRow(int row);
    // The code stands on another row of the dialog.
    bool Check_Code(const QString& code) const;
    // The exam stands in the orders cart under the dialog's department.
    bool IsInOrdersList(const QString& code) const;
    void CopyProfilesToMain();

    // ---- handlers ----
    void cmdOption_Click(int Index);
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;
    // The activation's locks: CODE, REMARKS and (unless locked at load) STAT
    // are open, QTY too for LB, XR, CT, US, MI and MR.
    void ApplyDepartmentLocks();
    void txtEntry_KeyPress(int& KeyAscii);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void configureEditor();
    void layOutEntryGrid();
    void layOutProfileList();
    void showHint(int col);
    void renumberRows();
    QString deptTag() const;
    // The open workspace's "&Send Requests" page, whose cart the dialog orders into.
    ordering::SendRequestsPage* cartPage() const;

    // ---- the line entry (frmRequestEntry.cpp) ----
    bool lookupCode(ui::CellEntry& cell);
    ui::EnterResult enterCode(ui::CellEntry& cell);
    ui::EnterResult enterCodeChecks(ui::CellEntry& cell);
    ui::EnterResult enterQty(ui::CellEntry& cell);
    ui::EnterResult enterStat(ui::CellEntry& cell);
    void refuseLine(ui::CellEntry& cell);
    double maxQuantity(const QString& dept, const QString& code) const;
    void lockQtyByExam(const QString& dept, const QString& code);
    int rowOfLine(const QString& code, const QString& description, int near) const;

    // ---- the cart as the dialog found it ----
    void rememberCart();
    void restoreCart();
    // Drops the profile links of profiles that no ordered line holds.
    void dropUnorderedProfileLinks();

    QString m_department;
    bool m_activated = false;
    bool m_accepted = false;
    // The orders cart before the dialog first took orders out of it; none
    // while it has not.
    std::optional<ordering::CartSnapshot> m_cartBefore;
};
