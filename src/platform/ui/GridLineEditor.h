// The engine behind every entry grid: one text box laid over the current cell
// of a FlexGrid, which takes the keystrokes of that cell and hands the text to
// the window's column rules when Enter is pressed. Windows configure it; the
// engine knows nothing of any window.
//
// The model:
// - The current cell is the grid's Row/Col. The editor is shown over it when
//   the cell is editable: a data row, a column inside the column range, not
//   locked (ColumnRule::locked or the locked check), and allowed by the
//   can-edit check. Over any other cell the editor is hidden and the grid
//   keeps the focus.
// - The editor is placed when the current cell is entered: by a click, by the
//   keys that move the grid's current cell, by Enter or a typed character in
//   the grid while the editor is hidden, and by the engine's own moves. It
//   then holds the cell's stored text, all of it selected, and has the focus.
// - Leaving a cell hides the editor and drops what was typed: only Enter
//   stores. When the cell left is in a column below the "append on leave"
//   column and the row is complete, a new row is appended (see addRow).
// - Enter (commit): the column's look-up runs first, when it has one (false:
//   nothing happens, the editor keeps its text); then its validation, whose
//   answer says whether the text is stored in the cell and whether the editor
//   moves on (EnterResult). Without a validation the text is stored and the
//   editor moves on.
// - Moving on (advance): when the row is complete a new row is appended when
//   due; from the line-end column, or when no editable column lies right of
//   the current one, the editor goes to the first column of the next row (of
//   the same row on the grid's last row); otherwise to the nearest column on
//   the right that is not locked.
// - Keys in the editor, after the window's key preview (Form_KeyDown,
//   Form_KeyPress) and any handler the window registered on the editor before
//   the engine: Enter commits, Home and End move to the nearest unlocked
//   column left or right, Up and Down one row; a key given an action with
//   setKeyAction runs that action instead (Enter, Home, End, Up and Down
//   included). Typed characters pass the column's filter (numeric, upper
//   case, length); pasted text is filtered the same way. Enter never reaches
//   the window (no default button is pressed by it).
// - A row is added by addRow only when the row is complete and, when the grid
//   has several data rows, the grid's last row is complete too; the new row's
//   number cell gets the row-number text.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

class QLineEdit;

namespace ui {

class FlexGrid;

// The cell Enter works on: the text is the editor's text, which a look-up or
// a validation may change (what Store writes, or what the editor shows when
// it stays).
struct CellEntry
{
    int row = 0;
    int col = 0;
    QString text;
};

enum class EnterResult
{
    Store, // write the text into the cell, then move on
    MoveOn, // move on without writing the cell (the handler wrote what it wanted)
    Stay // stay on the cell; the editor shows the entry's text
};

struct ColumnRule
{
    bool locked = false; // never edited; the editor's moves skip it
    bool numeric = false; // typed characters: digits and numericMarks only
    bool integerOnly = false; // with numeric: digits only
    QString numericMarks = QStringLiteral("./"); // with numeric: what passes besides the digits
    bool upperCase = false; // typed letters become capitals
    int maxLength = 0; // typing limit; 0 = none (text set by code is kept whole)
    // Runs on Enter before the validation (and on lookup()): finds what the
    // text names and may fill other cells of the row; false (nothing chosen)
    // ends the Enter with nothing changed.
    std::function<bool(CellEntry&)> lookup;
    // Runs on Enter; the window shows its own message when it refuses. A
    // handler that places the editor itself (editCell) ends the Enter there.
    std::function<EnterResult(CellEntry&)> validate;
};

class GridLineEditor : public QObject
{
    Q_OBJECT
public:
    using KeyAction = std::function<void(int& KeyCode, int Shift)>;

    // Uses `editor` as the text box, or creates one (frameless). The text box
    // is moved to the grid's parent widget and laid over the cells from
    // there. Owned by the grid unless `parent` is given.
    explicit GridLineEditor(FlexGrid* grid, QLineEdit* editor = nullptr, QObject* parent = nullptr);
    ~GridLineEditor() override;

    FlexGrid* grid() const { return m_grid; }
    QLineEdit* editor() const { return m_editor; }

    // ---- configuration ----
    // The rule of a column; column(c) creates a default rule (editable, no
    // filter) on first use and may be changed at any time.
    ColumnRule& column(int col) { return m_rules[col]; }
    void setColumn(int col, ColumnRule rule) { m_rules[col] = std::move(rule); }
    void setColumnLocked(int col, bool locked) { m_rules[col].locked = locked; }
    // Columns the editor works on: Home stops at `first`, End and the moves
    // on at `last`; nothing outside is ever edited. Default: the first
    // non-fixed column to the grid's last column.
    void setColumnRange(int first, int last);
    int firstColumn() const;
    int lastColumn() const;
    // Enter in this column goes to the next row. Default: lastColumn().
    void setLineEndColumn(int col) { m_lineEnd = col; }
    int lineEndColumn() const;
    // Extra locks decided by the window (for instance by the row's content or
    // a list it rewrites); a locked cell is skipped by the moves.
    void setLockedCheck(std::function<bool(int row, int col)> check) { m_lockedCheck = std::move(check); }
    // Cells the moves may land on but where no editor is shown (for instance
    // the later columns of a row whose code is still empty).
    void setCanEdit(std::function<bool(int row, int col)> check) { m_canEdit = std::move(check); }
    // Whether a row is complete; without it no row is ever appended.
    void setRowComplete(std::function<bool(int row)> check) { m_rowComplete = std::move(check); }
    // The column holding the row numbers (-1: none; default 0) and the text a
    // new row's number cell gets (default: its position, "1", "2", ...).
    void setRowNumberColumn(int col) { m_rowNumberColumn = col; }
    int rowNumberColumn() const { return m_rowNumberColumn; }
    void setRowNumberText(std::function<QString(int row)> text) { m_rowNumberText = std::move(text); }
    // Leaving a cell of a column below `col` appends a row when due (see
    // addRow); default: every column.
    void setAppendOnLeaveBelow(int col) { m_appendOnLeaveBelow = col; }
    // A key pressed in the editor runs `action` instead of the engine's own
    // handling of it; an empty action gives the key back to the engine.
    void setKeyAction(int keyCode, KeyAction action);
    // Runs each time the editor is laid over a cell (for the window's hint).
    void setOnPlaced(std::function<void(int row, int col)> placed) { m_onPlaced = std::move(placed); }

    // ---- state ----
    int currentRow() const;
    int currentCol() const;
    bool isEditing() const { return m_editing; }
    QString text() const; // the editor's text
    void setText(const QString& text); // the editor's text (not stored)
    bool isLocked(int row, int col) const;
    bool isEditable(int row, int col) const;
    bool isRowComplete(int row) const;
    int firstRow() const; // the first data row
    int lastRow() const; // the grid's last row
    // The nearest column right (left) of `col` that is not locked on `row`,
    // within the column range; -1 when none.
    int nextColumn(int row, int col) const;
    int previousColumn(int row, int col) const;

    // ---- actions ----
    // Makes (row, col) the grid's current cell and lays the editor over it
    // (hidden when the cell is not editable). Moving to another cell leaves
    // the old one first; on the same cell the stored text is loaded again.
    void editCell(int row, int col);
    // What Enter does on the current cell; true when the editor moved on.
    bool commit();
    // The current column's look-up alone; true when it found something.
    bool lookup();
    // Drops what was typed: the editor shows the cell's stored text again.
    void cancel();
    // Hides the editor (what was typed is dropped); the grid gets the focus.
    void hideEditor();
    // The moves: the engine's handling of Home, End, Up and Down, and the
    // moving on after an accepted Enter.
    void moveHome();
    void moveEnd();
    void moveUp();
    void moveDown();
    void advance();
    // Appends a numbered row when `row` is complete and, with several data
    // rows, the last row is complete too; true when it appended.
    bool addRow(int row);
    // Empties cells firstCol..lastCol (-1: the grid's last column) of `row`;
    // an editor over that row shows the emptied text.
    void clearRow(int row, int firstCol, int lastCol = -1);
    // Removes a data row (the only data row is emptied instead, its fixed
    // cells kept); the editor is hidden.
    void removeRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ColumnRule* ruleOf(int col) const;
    void onLeaveCell();
    void onEnterCell();
    void leaveCurrent(bool appendAllowed);
    void enterCurrent();
    void placeEditor();
    void stopEditing();
    void onViewChanged(bool scrolled);
    void onEditorKeyDown(int& KeyCode, int Shift);
    void onEditorKeyPress(int& KeyAscii);
    void onGridKeyPress(int& KeyAscii);
    void filterKey(int col, int& KeyAscii) const;
    void filterEditedText(const QString& text);

    QPointer<FlexGrid> m_grid;
    QPointer<QLineEdit> m_editor;
    std::map<int, ColumnRule> m_rules;
    std::map<int, KeyAction> m_keyActions;
    int m_firstColumn = -1;
    int m_lastColumn = -1;
    int m_lineEnd = -1;
    int m_rowNumberColumn = 0;
    int m_appendOnLeaveBelow = -1;
    std::function<bool(int, int)> m_lockedCheck;
    std::function<bool(int, int)> m_canEdit;
    std::function<bool(int)> m_rowComplete;
    std::function<QString(int)> m_rowNumberText;
    std::function<void(int, int)> m_onPlaced;
    bool m_editing = false;
    bool m_rowsChangedOnLeave = false;
    int m_moves = 0; // counts editCell calls, to see whether a handler moved the editor
};

} // namespace ui
