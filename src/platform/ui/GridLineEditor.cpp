/*
 * Lays one QLineEdit over the FlexGrid's current cell and drives it from the grid's cell signals,
 * its scroll bars and headers, two event filters and key hooks. Entering a cell loads its stored
 * text into the editor. Leaving hides the editor and drops the typing, and only commit writes the
 * cell, after the column's lookup and validate callbacks. m_moves counts editCell calls, so commit
 * and lookup can tell when a callback moved the editor and stop there. m_editing is the flag every
 * path checks before touching the editor, and stopEditing is the one place that clears it.
 */
#include "platform/ui/GridLineEditor.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <climits>

namespace ui {

namespace {

// QLineEdit's own limit, which stands for "none".
constexpr int kNoLimit = 32767;

} // namespace

// The parent defaults to the grid, so without a parent the engine is destroyed with the grid.
GridLineEditor::GridLineEditor(FlexGrid* grid, QLineEdit* editor, QObject* parent)
    : QObject(parent ? parent : grid)
    , m_grid(grid)
    , m_editor(editor)
{
    Q_ASSERT(grid);
    // The editor is a child of the grid's parent when there is one and is positioned in that
    // widget's coordinates; placeEditor makes the same choice again when the grid changes parent.
    QWidget* host = grid->parentWidget() ? grid->parentWidget() : grid;
    if (!m_editor) {
        m_editor = new QLineEdit(host);
        m_editor->setFrame(false);
    } else if (m_editor->parentWidget() != host) {
        m_editor->setParent(host);
    }
    // Hidden until enterCurrent finds an editable cell.
    m_editor->hide();

    connect(grid, &FlexGrid::LeaveCell, this, &GridLineEditor::onLeaveCell);
    connect(grid, &FlexGrid::EnterCell, this, &GridLineEditor::onEnterCell);
    // A click on the current cell raises no EnterCell: it shows the editor
    // there when it is not shown yet.
    connect(grid, &FlexGrid::Click, this, [this] {
        if (m_editor && !m_editing)
            enterCurrent();
    });
    // Scrolling passes true so a cell scrolled out of view ends the edit; resizes and a changed
    // row count only move the editor.
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { onViewChanged(true); });
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onViewChanged(true); });
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { onViewChanged(false); });
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, [this] { onViewChanged(false); });
    connect(
        grid->verticalHeader(), &QHeaderView::sectionCountChanged, this, [this] { onViewChanged(false); });
    // Both filters watch only geometry events and pass every event on.
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);

    // Key handlers live as long as their control; they must not outlive us.
    QPointer<GridLineEditor> self(this);
    // The hooks capture a guarded pointer and do nothing once the engine is gone, since they live
    // as long as the controls.
    onKeyDown(m_editor, [self](int& KeyCode, int Shift) {
        if (self)
            self->onEditorKeyDown(KeyCode, Shift);
    });
    onKeyPress(m_editor, [self](int& KeyAscii) {
        if (self)
            self->onEditorKeyPress(KeyAscii);
    });
    onKeyPress(grid, [self](int& KeyAscii) {
        if (self)
            self->onGridKeyPress(KeyAscii);
    });
    // textEdited fires on user edits, not on setText, so text loaded by the engine is never
    // re-filtered.
    connect(m_editor, &QLineEdit::textEdited, this, &GridLineEditor::filterEditedText);
}

GridLineEditor::~GridLineEditor() = default;

// ---------------------------------------------------------------------------
// configuration and state
// ---------------------------------------------------------------------------

void GridLineEditor::setColumnRange(int first, int last)
{
    m_firstColumn = first;
    m_lastColumn = last;
}

int GridLineEditor::firstColumn() const
{
    // Negative means unset: the first column after the grid's fixed ones.
    return m_firstColumn >= 0 ? m_firstColumn : m_grid->FixedCols();
}

int GridLineEditor::lastColumn() const
{
    const int last = m_grid->Cols() - 1;
    // A set last column is clamped to the grid: set to 10 on a grid of 6 columns, it gives 5.
    return m_lastColumn >= 0 ? std::min(m_lastColumn, last) : last;
}

int GridLineEditor::lineEndColumn() const
{
    return m_lineEnd >= 0 ? m_lineEnd : lastColumn();
}

void GridLineEditor::setKeyAction(int keyCode, KeyAction action)
{
    // An empty std::function removes the entry, so onEditorKeyDown falls back to its own switch.
    if (action)
        m_keyActions[keyCode] = std::move(action);
    else
        m_keyActions.erase(keyCode);
}

int GridLineEditor::currentRow() const
{
    return m_grid->Row();
}

int GridLineEditor::currentCol() const
{
    return m_grid->Col();
}

QString GridLineEditor::text() const
{
    return m_editor->text();
}

void GridLineEditor::setText(const QString& text)
{
    m_editor->setText(text);
}

int GridLineEditor::firstRow() const
{
    return m_grid->FixedRows();
}

int GridLineEditor::lastRow() const
{
    return m_grid->Rows() - 1;
}

const ColumnRule* GridLineEditor::ruleOf(int col) const
{
    const auto it = m_rules.find(col);
    return it == m_rules.end() ? nullptr : &it->second;
}

bool GridLineEditor::isLocked(int row, int col) const
{
    // Columns outside the range count as locked, so neither the moves nor isEditable land the
    // editor there.
    if (col < firstColumn() || col > lastColumn())
        return true;
    if (const ColumnRule* rule = ruleOf(col); rule && rule->locked)
        return true;
    return m_lockedCheck && m_lockedCheck(row, col);
}

bool GridLineEditor::isEditable(int row, int col) const
{
    if (row < firstRow() || row > lastRow() || isLocked(row, col))
        return false;
    // Without a can-edit check every unlocked data cell is editable; the check can only refuse
    // more cells, never unlock one.
    return !m_canEdit || m_canEdit(row, col);
}

bool GridLineEditor::isRowComplete(int row) const
{
    // Without a completeness check no row is complete, so addRow never appends.
    return m_rowComplete && row >= firstRow() && row <= lastRow() && m_rowComplete(row);
}

int GridLineEditor::nextColumn(int row, int col) const
{
    // Starting at max(col + 1, firstColumn()) lets a column left of the range find the first
    // unlocked one: with firstColumn 2, col 0 starts the search at 2.
    for (int c = std::max(col + 1, firstColumn()); c <= lastColumn(); ++c) {
        if (!isLocked(row, c))
            return c;
    }
    return -1;
}

int GridLineEditor::previousColumn(int row, int col) const
{
    // Mirrors nextColumn: a column right of the range starts the search at lastColumn().
    for (int c = std::min(col - 1, lastColumn()); c >= firstColumn(); --c) {
        if (!isLocked(row, c))
            return c;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// entering and leaving cells
// ---------------------------------------------------------------------------

void GridLineEditor::onLeaveCell()
{
    if (!m_editor)
        return;
    // The row count is taken before leaving, because leaveCurrent may append a row.
    const int rows = m_grid->Rows();
    leaveCurrent(true);
    // The grid is between two cells here; a row appended now puts its
    // current cell back on the old one (see onEnterCell).
    m_rowsChangedOnLeave = m_grid->Rows() != rows;
}

void GridLineEditor::onEnterCell()
{
    if (!m_editor)
        return;
    // After a leave that appended a row, the grid's current row is set once more to the row it
    // reports, before the editor is placed.
    if (m_rowsChangedOnLeave) {
        m_rowsChangedOnLeave = false;
        m_grid->setRow(m_grid->Row());
    }
    enterCurrent();
}

void GridLineEditor::leaveCurrent(bool appendAllowed)
{
    // Row and column are read before stopEditing hands the focus to the grid.
    const int row = currentRow();
    const int col = currentCol();
    stopEditing();
    // -1 means every column; with the limit 3, leaving column 2 of a complete row appends, while
    // leaving column 3 does not.
    const int below = m_appendOnLeaveBelow < 0 ? INT_MAX : m_appendOnLeaveBelow;
    if (appendAllowed && col < below && isRowComplete(row))
        addRow(row);
}

void GridLineEditor::enterCurrent()
{
    const int row = currentRow();
    const int col = currentCol();
    // A non-editable cell hides a shown editor and leaves the focus on the grid.
    if (!isEditable(row, col)) {
        if (m_editing)
            stopEditing();
        return;
    }
    const QString stored = m_grid->TextMatrix(row, col);
    const ColumnRule* rule = ruleOf(col);
    const int limit = rule ? rule->maxLength : 0;
    // The limit holds for typing; a longer stored text is shown whole.
    m_editor->setMaxLength(limit > 0 ? std::max(limit, static_cast<int>(stored.size())) : kNoLimit);
    m_editor->setText(stored);
    m_editor->selectAll();
    // Set before placeEditor, which shows the editor again after a reparent only while editing.
    m_editing = true;
    placeEditor();
    m_editor->show();
    // Raised above its sibling grid so it covers the cell.
    m_editor->raise();
    m_editor->setFocus(Qt::OtherFocusReason);
    if (m_onPlaced)
        m_onPlaced(row, col);
}

void GridLineEditor::placeEditor()
{
    QWidget* host = m_grid->parentWidget() ? m_grid->parentWidget() : m_grid.data();
    if (m_editor->parentWidget() != host) {
        m_editor->setParent(host); // hides it
        if (m_editing)
            m_editor->show();
    }
    const QRect cell = m_grid->cellRect(currentRow(), currentCol());
    // The cell is clipped to the viewport so the editor does not cover headers or scroll bars;
    // both rectangles are taken in the grid's coordinates.
    QRect shown = cell.intersected(m_grid->viewport()->geometry());
    if (shown.isEmpty())
        shown = cell; // not laid out yet
    // Grid coordinates are shifted into the host's, unless the grid is itself the host.
    const QPoint origin = host == m_grid ? QPoint() : m_grid->mapTo(host, QPoint(0, 0));
    m_editor->setGeometry(shown.translated(origin));
}

void GridLineEditor::stopEditing()
{
    // The window's focus widget is checked as well as hasFocus, so the focus is handed back also
    // when the editor holds it for an inactive window.
    const bool focused = m_editor->hasFocus() || m_editor->window()->focusWidget() == m_editor;
    // The grid takes the focus before the editor hides, so hiding does not pass it to the next
    // widget in the chain; a grid that is not visible is left alone.
    if (focused && m_grid->isVisibleTo(m_grid->window()))
        m_grid->setFocus(Qt::OtherFocusReason);
    m_editor->hide();
    m_editor->clear();
    m_editing = false;
}

void GridLineEditor::onViewChanged(bool scrolled)
{
    if (!m_editing || !m_grid || !m_editor)
        return;
    const QRect cell = m_grid->cellRect(currentRow(), currentCol());
    // Only scrolling ends the edit; after a resize the editor is just moved, even over a cell out
    // of view.
    if (scrolled && !cell.intersects(m_grid->viewport()->geometry())) {
        // The cell scrolled out of sight: no editor is left over another one.
        stopEditing();
        return;
    }
    placeEditor();
}

bool GridLineEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Each of these grid events can change where the cell lies in the host; placeEditor also
    // reparents the editor after a ParentChange.
    if (watched == m_grid) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ParentChange:
        case QEvent::Show:
            onViewChanged(false);
            break;
        default:
            break;
        }
    } else if (m_grid && watched == m_grid->viewport() && event->type() == QEvent::Resize) {
        onViewChanged(false);
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// actions
// ---------------------------------------------------------------------------

void GridLineEditor::editCell(int row, int col)
{
    // The column is checked against the grid only: a locked or out-of-range column is still made
    // current, and enterCurrent keeps the editor hidden there.
    if (row < firstRow() || row > lastRow() || col < 0 || col >= m_grid->Cols()) {
        qWarning("GridLineEditor::editCell(%d, %d): no such data cell", row, col);
        return;
    }
    // Counted before leaving and entering, so a lookup or validate callback that calls editCell is
    // seen by commit and lookup.
    ++m_moves;
    // On the same cell nothing is left and no row is appended; enterCurrent reloads the stored
    // text, dropping what was typed.
    if (row != currentRow() || col != currentCol()) {
        leaveCurrent(true);
        m_grid->setRow(row);
        m_grid->setCol(col);
    }
    enterCurrent();
}

bool GridLineEditor::commit()
{
    if (!m_editing)
        return false;
    const int moves = m_moves;
    CellEntry entry { currentRow(), currentCol(), m_editor->text() };
    const ColumnRule* rule = ruleOf(entry.col);
    // Copies: a handler may rewrite the rules while it runs.
    const auto lookupStep = rule ? rule->lookup : nullptr;
    const auto validateStep = rule ? rule->validate : nullptr;

    if (lookupStep) {
        // A lookup that returns false or moves the editor ends the Enter with the cell unchanged
        // and the editor keeping its text.
        if (!lookupStep(entry) || m_moves != moves)
            return false;
    }
    const EnterResult result = validateStep ? validateStep(entry) : EnterResult::Store;
    // m_grid is a QPointer, so a grid destroyed by a callback also ends the Enter here.
    if (m_moves != moves || !m_grid)
        return false; // the handler placed the editor itself
    switch (result) {
    case EnterResult::Store:
        // Writes entry.text, which the callbacks may have changed, to the row and column taken
        // before they ran.
        m_grid->setTextMatrix(entry.row, entry.col, entry.text);
        [[fallthrough]];
    case EnterResult::MoveOn:
        advance();
        return true;
    case EnterResult::Stay:
        // A callback may have hidden the editor; then there is nothing to show the text in.
        if (m_editing) {
            m_editor->setText(entry.text);
            m_editor->selectAll();
        }
        return false;
    }
    return false;
}

bool GridLineEditor::lookup()
{
    if (!m_editing)
        return false;
    const ColumnRule* rule = ruleOf(currentCol());
    const auto lookupStep = rule ? rule->lookup : nullptr;
    if (!lookupStep)
        return false;
    const int moves = m_moves;
    CellEntry entry { currentRow(), currentCol(), m_editor->text() };
    const bool found = lookupStep(entry);
    // The looked-up text replaces the editor's only when something was found and the editor is
    // still on the same cell.
    if (found && m_editing && m_moves == moves)
        m_editor->setText(entry.text);
    return found;
}

void GridLineEditor::cancel()
{
    if (!m_editing)
        return;
    m_editor->setText(m_grid->TextMatrix(currentRow(), currentCol()));
    m_editor->selectAll();
}

void GridLineEditor::hideEditor()
{
    stopEditing();
}

void GridLineEditor::moveHome()
{
    const int col = previousColumn(currentRow(), currentCol());
    // With no unlocked column to the left, editCell on the same cell reloads the stored text,
    // dropping the typing.
    editCell(currentRow(), col < 0 ? currentCol() : col);
}

void GridLineEditor::moveEnd()
{
    const int col = nextColumn(currentRow(), currentCol());
    editCell(currentRow(), col < 0 ? currentCol() : col);
}

void GridLineEditor::moveUp()
{
    const int row = currentRow();
    // On the first data row the row stays, and the same reload happens.
    editCell(row > firstRow() ? row - 1 : row, currentCol());
}

void GridLineEditor::moveDown()
{
    const int row = currentRow();
    editCell(row < lastRow() ? row + 1 : row, currentCol());
}

void GridLineEditor::advance()
{
    const int row = currentRow();
    const int col = currentCol();
    // An append here adds a row below: with data rows 1..3 and row 3 complete, the grid gets row 4
    // and the move below goes there.
    if (isRowComplete(row))
        addRow(row);
    // From the line-end column the search is skipped and the editor always goes to the next row.
    const int next = col == lineEndColumn() ? -1 : nextColumn(row, col);
    if (next >= 0) {
        editCell(row, next);
        return;
    }
    // The line is done (or nothing editable is left on it): the first
    // column of the next row, or of this row when it is the last.
    const int target = row < lastRow() ? row + 1 : row;
    int first = firstColumn();
    // When the first column is locked on the target row, the nearest unlocked one is taken; if
    // none is left, max turns -1 back into firstColumn(), where enterCurrent keeps the editor
    // hidden.
    if (isLocked(target, first))
        first = std::max(nextColumn(target, first), firstColumn());
    editCell(target, first);
}

bool GridLineEditor::addRow(int row)
{
    if (!isRowComplete(row))
        return false;
    const int dataRows = lastRow() - firstRow() + 1;
    // With two or more data rows an incomplete last row blocks the append; with one data row only
    // `row` is checked.
    if (dataRows >= 2 && !isRowComplete(lastRow()))
        return false;
    m_grid->setRows(m_grid->Rows() + 1);
    const int added = lastRow();
    // The default number is the row's position among the data rows: with one fixed row and Rows
    // going from 4 to 5, the new row 4 gets "4".
    if (m_rowNumberColumn >= 0 && m_rowNumberColumn < m_grid->Cols()) {
        m_grid->setTextMatrix(added, m_rowNumberColumn,
            m_rowNumberText ? m_rowNumberText(added) : QString::number(added - firstRow() + 1));
    }
    return true;
}

void GridLineEditor::clearRow(int row, int firstCol, int lastCol)
{
    if (row < firstRow() || row > lastRow())
        return;
    // lastCol -1 means the grid's last column, larger values are clamped, and a negative firstCol
    // starts at 0.
    const int last = lastCol < 0 ? m_grid->Cols() - 1 : std::min(lastCol, m_grid->Cols() - 1);
    for (int c = std::max(firstCol, 0); c <= last; ++c)
        m_grid->setTextMatrix(row, c, QString());
    // The current column's stored text is reloaded whether or not it lay in the cleared range.
    if (m_editing && row == currentRow())
        m_editor->setText(m_grid->TextMatrix(row, currentCol()));
}

void GridLineEditor::removeRow(int row)
{
    if (row < firstRow() || row > lastRow())
        return;
    // Hidden first, so no editor stays over the row being removed.
    stopEditing();
    m_grid->RemoveItem(row);
}

// ---------------------------------------------------------------------------
// keys
// ---------------------------------------------------------------------------

void GridLineEditor::onEditorKeyDown(int& KeyCode, int Shift)
{
    // A registered action replaces the engine's handling, Return, Home, End, Up and Down included.
    if (const auto it = m_keyActions.find(KeyCode); it != m_keyActions.end()) {
        const KeyAction action = it->second; // may replace itself while it runs
        action(KeyCode, Shift);
        return;
    }
    switch (KeyCode) {
    // Return, Home and End keep their key code; only Up and Down are zeroed below.
    case vbKeyReturn:
        commit();
        break;
    case vbKeyHome:
        moveHome();
        break;
    case vbKeyEnd:
        moveEnd();
        break;
    // The text box has no use for Up and Down; handled here, they must not
    // reach the widgets behind it.
    case vbKeyUp:
        moveUp();
        KeyCode = 0;
        break;
    case vbKeyDown:
        moveDown();
        KeyCode = 0;
        break;
    default:
        break;
    }
}

void GridLineEditor::onEditorKeyPress(int& KeyAscii)
{
    // Enter was handled as a key-down; as a character it would press the
    // window's default button.
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        return;
    }
    filterKey(currentCol(), KeyAscii);
}

void GridLineEditor::onGridKeyPress(int& KeyAscii)
{
    // A zero code was already consumed by an earlier handler; over a cell that cannot be edited,
    // the grid keeps its own handling.
    if (KeyAscii == 0 || !isEditable(currentRow(), currentCol()))
        return;
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        if (m_editing)
            m_editor->setFocus(Qt::OtherFocusReason);
        else
            enterCurrent();
        return;
    }
    // Other control characters stay with the grid.
    if (KeyAscii < 32)
        return;
    // A character typed into the grid starts the entry of the cell with it.
    int typed = KeyAscii;
    // Zeroed so the grid does not handle the character itself; the copy is what gets filtered.
    KeyAscii = 0;
    filterKey(currentCol(), typed);
    if (m_editing) {
        m_editor->setFocus(Qt::OtherFocusReason);
        m_editor->selectAll();
    } else {
        // Both branches leave the stored text selected, so the inserted character replaces it.
        enterCurrent();
    }
    // A character the filter refused still opens the editor but inserts nothing: in a numeric
    // column, 'A' shows the stored text selected and unchanged.
    if (typed != 0)
        m_editor->insert(QString(QChar(typed)));
}

void GridLineEditor::filterKey(int col, int& KeyAscii) const
{
    if (KeyAscii < 32)
        return; // control keys (Backspace, Esc, Ctrl+...) pass
    const ColumnRule* rule = ruleOf(col);
    if (!rule)
        return;
    if (rule->numeric) {
        // With numericMarks "./", '.' passes unless integerOnly is set, while '-' becomes 0.
        const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
        const bool mark = rule->numericMarks.contains(QChar(KeyAscii));
        if (!digit && (rule->integerOnly || !mark))
            KeyAscii = 0;
        return;
    }
    // Upper case applies only to non-numeric columns, since numeric ones return above.
    if (rule->upperCase)
        keyUpper(KeyAscii);
}

void GridLineEditor::filterEditedText(const QString& text)
{
    const ColumnRule* rule = ruleOf(currentCol());
    // Columns without a character filter skip the re-filtering.
    if (!rule || (!rule->numeric && !rule->upperCase))
        return;
    // Pasted or dropped text: keep what typing would have let through.
    const int col = currentCol();
    // The column is captured once, and the new text is filtered through filterKey with it via
    // ui::filterEditedText.
    ui::filterEditedText(m_editor, text, [this, col](int& ch) { filterKey(col, ch); });
}

} // namespace ui
