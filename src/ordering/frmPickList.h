// The department pick-list windows: one modal window per department (audiometry
// frmAudio, CT scan frmCTfile, heart station frmHeart, nuclear medicine
// frmNuclear, physical therapy frmPTFile, pulmonary frmRTfile, neurology
// frmNeuRoExams) showing the department's exam catalogue as a check-box list.
// Ticking an exam orders it for the workspace's patient: the pending and
// processed-today checks, the exam remarks dialog, the price and a new row in
// the orders cart. Clearing the tick takes that row out again. Close clears
// the tick of the department's line in the workspace's list of other
// departments and hides the window, which keeps its ticks for the next time.
//
// The seven windows are one class, frmPickList, configured per department
// (PickListConfig); each department's window is a thin subclass that gives the
// window its name and the names of its controls. The workspace fills the lists
// (its initialisation) and runs the account gate before it opens a window.
//
// A pick reacts to a tick changing (ItemCheck), not to the current line
// moving: walking the list with the arrow keys orders and removes nothing. A
// pick that is refused (pending, not to be repeated) or whose remarks dialog
// is cancelled takes the tick off again, so a line is ticked exactly while its
// order stands in the cart. An exam whose line already stands in the cart is
// not added twice (silently).
#pragma once

#include "platform/ui/Form.h"

#include <QString>

class QLineEdit;
class QPushButton;

namespace ui {
class CheckList;
}

namespace ordering {

// What makes one department's window.
struct PickListConfig
{
    QString windowName; // "frmAudio"
    QString caption; // "Audiometry Examinations"
    QString tag; // "AU"
    QString listName; // "lstListAudio", the cart's LIST value
    QString deptBoxName; // "txtAUDept"
    QString closeName; // "cmdAUexit"
    bool priced = true; // looks the price up; false: AMOUNT is left empty
    bool writesStat = true; // false: STAT is left empty
    bool closeBox = false; // the window frame's own close box (runs Close)
};

} // namespace ordering

class frmPickList : public ui::Dialog
{
    Q_OBJECT

public:
    explicit frmPickList(ordering::PickListConfig config);
    ~frmPickList() override;

    const ordering::PickListConfig& config() const { return m_config; }
    QString tag() const { return m_config.tag; }

    // ---- controls ----
    ui::CheckList* lstList = nullptr; // the exam list (sorted, Courier New)
    QLineEdit* txtDept = nullptr; // hidden: the line of lstListOthers that opened the window
    QPushButton* cmdExit = nullptr; // "&Close"

    // ---- form variables ----
    QString SelectedExamLine; // the line of the pick in hand
    bool CodeInCart = false;

    // ---- handlers ----
    // The pick of line `index` after its tick changed.
    void lstList_ItemCheck(int index);
    // Close: clears the tick of the department's line of the workspace's
    // list of other departments and hides the window.
    void cmdExit_Click();
    // CodeInCart: a cart row's STRING equals SelectedExamLine exactly.
    void IsCodeInCart();
    // Takes the first cart row whose STRING equals SelectedExamLine out.
    void RemoveCodeFromCart();

    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void pick(int index);

    ordering::PickListConfig m_config;
};

// ---- the seven windows ----

class frmAudio : public frmPickList
{
    Q_OBJECT
public:
    frmAudio();
    ui::CheckList* lstListAudio;
    QLineEdit* txtAUDept;
    QPushButton* cmdAUexit;
    void cmdAUexit_Click() { cmdExit_Click(); }
};

class frmCTfile : public frmPickList
{
    Q_OBJECT
public:
    frmCTfile();
    // The remarks dialog's department starts as "CT" once this window exists.
    void Form_Load() override;
    ui::CheckList* lstListCT;
    QLineEdit* txtCtdept;
    QPushButton* cmdCtexit;
    void cmdCtexit_Click() { cmdExit_Click(); }
};

class frmHeart : public frmPickList
{
    Q_OBJECT
public:
    frmHeart();
    ui::CheckList* lstListHS;
    QLineEdit* txtHSDept;
    QPushButton* cmdHSexit;
    void cmdHSexit_Click() { cmdExit_Click(); }
};

class frmNuclear : public frmPickList
{
    Q_OBJECT
public:
    frmNuclear();
    ui::CheckList* lstListNuclear;
    QLineEdit* txtNUDept;
    QPushButton* cmdNUexit;
    void cmdNUexit_Click() { cmdExit_Click(); }
};

class frmPTFile : public frmPickList
{
    Q_OBJECT
public:
    frmPTFile();
    ui::CheckList* lstListPT;
    QLineEdit* txtPtDept;
    QPushButton* cmdPTExit;
    void cmdPTExit_Click() { cmdExit_Click(); }
};

class frmRTfile : public frmPickList
{
    Q_OBJECT
public:
    frmRTfile();
    ui::CheckList* lstListRTS;
    QLineEdit* txtRTdept;
    QPushButton* cmdRTExit;
    void cmdRTExit_Click() { cmdExit_Click(); }
};

class frmNeuRoExams : public frmPickList
{
    Q_OBJECT
public:
    frmNeuRoExams();
    ui::CheckList* lstListNeuro;
    QLineEdit* txtNEDept;
    QPushButton* cmdNEexit;
    void cmdNEexit_Click() { cmdExit_Click(); }
};

namespace ordering {

// The window of a department tag ("AU", "CT", "HS", "NU", "PT", "PA", "NE") or
// of a window name ("frmAudio", ...), loaded (hidden) when it is not loaded;
// nullptr for anything else.
frmPickList* PickListWindow(const QString& tagOrName);
// The window when it is loaded, else nullptr (never loads it).
frmPickList* LoadedPickListWindow(const QString& tagOrName);
// Unloads the window of that tag or name when it is loaded.
void UnloadPickListWindow(const QString& tagOrName);

} // namespace ordering
