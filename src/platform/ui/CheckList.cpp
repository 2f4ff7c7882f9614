/*
 * Implements the checked list on a QListWidget. A counter, m_quiet, marks changes made by code.
 * While it is raised, the itemChanged handler still records ticks but raises no ItemCheck;
 * setSelected raises its own afterwards. Each line keeps its last reported tick in a data role, so
 * only real tick changes count. Key handling tracks its depth and gathers any tick or current-line
 * change into one Click, raised after the base handler returns. Mouse press and release on the
 * same line pair into a Click.
 */
#include "platform/ui/CheckList.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

namespace {

// The tick as last reported, to tell tick changes from other item changes.
constexpr int kTickRole = Qt::UserRole + 0x434C;
// The role under which ItemData and setItemData keep each line's integer.
constexpr int kItemDataRole = Qt::UserRole + 0x434D;

// Orders case-insensitively first, then by case, so "Apple" and "apple" sort next to each other
// with "Apple" first; sortedPosition searches with this order.
int compareLines(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded : QString::compare(a, b, Qt::CaseSensitive);
}

// A partially checked line counts as ticked too.
bool ticked(const QListWidgetItem* item)
{
    return item->checkState() != Qt::Unchecked;
}

} // namespace

CheckList::CheckList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemChanged, this, &CheckList::onItemChanged);
    // A current-row move counts as a click only while a key is being handled and not during a
    // change made by code; mouse moves are reported through mouseReleaseEvent instead.
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (m_quiet == 0 && m_keyDepth > 0)
            m_keyClick = true;
    });
}

void CheckList::setFixedWidthFont(bool on)
{
    // Off restores a default QFont; on takes the system fixed font and also asks for a typewriter,
    // fixed-pitch face.
    QFont font = on ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    if (on) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    setFont(font);
}

QString CheckList::List(int index) const
{
    return validIndex(index) ? item(index)->text() : QString();
}

void CheckList::setList(int index, const QString& text)
{
    if (!validIndex(index))
        return;
    // Quiet, so the itemChanged this raises cannot be reported as a tick.
    ++m_quiet;
    item(index)->setText(text);
    --m_quiet;
}

bool CheckList::Selected(int index) const
{
    return validIndex(index) && ticked(item(index));
}

void CheckList::setSelected(int index, bool on)
{
    if (!validIndex(index)) {
        qWarning("CheckList::setSelected(%d): no such line", index);
        return;
    }
    QListWidgetItem* line = item(index);
    // Setting a line to the tick it already has raises no ItemCheck.
    if (ticked(line) == on)
        return;
    ++m_quiet;
    line->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    // The stored tick is updated together with the check state, so onItemChanged sees no
    // difference; ItemCheck is then emitted once, below, after m_quiet drops back.
    line->setData(kTickRole, on);
    --m_quiet;
    emit ItemCheck(index);
}

int CheckList::SelCount() const
{
    int ticks = 0;
    for (int i = 0; i < count(); ++i)
        ticks += ticked(item(i)) ? 1 : 0;
    return ticks;
}

void CheckList::setListIndex(int index)
{
    // -1 is allowed and clears the current line; anything before it or past the last line is
    // refused.
    if (index < -1 || index >= count()) {
        qWarning("CheckList::setListIndex(%d): no such line", index);
        return;
    }
    if (index == currentRow())
        return;
    // Quiet, so the currentRowChanged connection does not flag a key click; Click is raised once,
    // explicitly, afterwards.
    ++m_quiet;
    if (index < 0)
        setCurrentItem(nullptr);
    else
        setCurrentRow(index);
    --m_quiet;
    emit Click();
}

QString CheckList::Text() const
{
    return List(currentRow());
}

int CheckList::ItemData(int index) const
{
    // Lines without stored data read 0, as do invalid indexes.
    return validIndex(index) ? item(index)->data(kItemDataRole).toInt() : 0;
}

void CheckList::setItemData(int index, int value)
{
    if (!validIndex(index))
        return;
    ++m_quiet;
    item(index)->setData(kItemDataRole, value);
    --m_quiet;
}

int CheckList::sortedPosition(const QString& text) const
{
    // After the lines that sort before or equal to it.
    int low = 0;
    // Upper-bound search over the lines. For lines "a", "b", "b", "c" and text "b": mid 2 ("b" is
    // not after "b") moves low to 3, then mid 3 ("c") sets high to 3, giving 3, after the equal
    // lines. The result only places the text correctly when the lines are already in order.
    int high = count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (compareLines(item(mid)->text(), text) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

void CheckList::AddItem(const QString& text)
{
    // Unsorted lists append.
    AddItem(text, m_sorted ? sortedPosition(text) : count());
}

void CheckList::AddItem(const QString& text, int index)
{
    // index == count() appends; anything beyond that is refused with a warning.
    if (index < 0 || index > count()) {
        qWarning("CheckList::AddItem at %d: no such position", index);
        return;
    }
    ++m_quiet;
    auto* line = new QListWidgetItem(text);
    line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    line->setCheckState(Qt::Unchecked);
    // Seeds the last-reported tick as unticked, so that the first real tick is detected by
    // comparison in onItemChanged.
    line->setData(kTickRole, false);
    insertItem(index, line);
    --m_quiet;
    // NewIndex records the position used, including the one computed in sorted mode.
    m_newIndex = index;
}

void CheckList::RemoveItem(int index)
{
    if (!validIndex(index)) {
        qWarning("CheckList::RemoveItem(%d): no such line", index);
        return;
    }
    ++m_quiet;
    // Read before removal, because takeItem shifts the rows below up by one.
    const bool wasCurrent = index == currentRow();
    // takeItem hands the item over to the caller, so it is deleted here.
    delete takeItem(index);
    // Clears the current line explicitly, so ListIndex becomes -1 rather than naming another line.
    if (wasCurrent)
        setCurrentItem(nullptr);
    --m_quiet;
}

void CheckList::Clear()
{
    ++m_quiet;
    clear();
    --m_quiet;
    m_newIndex = -1;
}

void CheckList::onItemChanged(QListWidgetItem* line)
{
    const bool now = ticked(line);
    // Only a tick that differs from the stored one counts; itemChanged raised for text or data
    // changes stops here.
    if (line->data(kTickRole).toBool() == now)
        return;
    line->setData(kTickRole, now);
    // Changes made by code still update the stored tick above, so later comparisons stay right,
    // but they raise no event.
    if (m_quiet > 0)
        return;
    emit ItemCheck(row(line));
    // A tick toggled during a key press (Space) also asks for the single Click that follows the
    // key.
    if (m_keyDepth > 0)
        m_keyClick = true;
}

void CheckList::mousePressEvent(QMouseEvent* event)
{
    // Remembered so the release can tell a click that began and ended on the same line.
    m_pressed = indexAt(event->position().toPoint());
    // A press on a line's check box makes the line current too (the item view
    // would only toggle the tick), so a click handler reads the line clicked.
    if (event->button() == Qt::LeftButton && m_pressed.isValid() && m_pressed.row() != currentRow()) {
        ++m_quiet;
        setCurrentRow(m_pressed.row());
        --m_quiet;
    }
    QListWidget::mousePressEvent(event);
}

void CheckList::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex released = indexAt(event->position().toPoint());
    // A click is a left release on a line, on the same line as the press.
    const bool click = event->button() == Qt::LeftButton && released.isValid() && released == m_pressed;
    m_pressed = QPersistentModelIndex();
    QListWidget::mouseReleaseEvent(event); // toggles the tick (ItemCheck) first
    if (click)
        emit Click();
}

void CheckList::keyPressEvent(QKeyEvent* event)
{
    // Only the outermost key press resets the flag, so a nested key delivery adds to the same
    // pending Click.
    if (m_keyDepth == 0)
        m_keyClick = false;
    ++m_keyDepth;
    QListWidget::keyPressEvent(event);
    --m_keyDepth;
    // Emitted after the base handler, so the tick and the current line have settled; a key raises
    // one Click however many changes it made.
    if (m_keyDepth == 0 && m_keyClick) {
        m_keyClick = false;
        emit Click();
    }
}

} // namespace ui
