/*
 * Test helpers that work real widgets through QTest events rather than by calling their slots. Key
 * helpers turn a classic key code and Shift mask into a Qt key, modifiers and typed text before
 * sending the event. Cell helpers scroll the cell into view and turn the grid's row and column
 * into a point in the viewport, which is where mouse events are delivered. The measuring helpers
 * compare font advances against column widths or a line box's text room. No state is kept between
 * calls.
 */
#include "support/GuiDriver.h"

#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTest>

namespace testing::gui {

namespace {

Qt::KeyboardModifiers modifiersOf(int shift)
{
    // Each mask bit maps on its own, so vbShiftMask | vbCtrlMask gives Shift plus Control.
    Qt::KeyboardModifiers modifiers;
    if (shift & ui::vbShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (shift & ui::vbCtrlMask)
        modifiers |= Qt::ControlModifier;
    if (shift & ui::vbAltMask)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// The text a key types, as a keyboard would give it.
QString textOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // keyToAscii gives 0 for keys with no character, such as arrows or function keys; those
    // presses carry no text. Otherwise the text is made uppercase only when Shift is held.
    const char ascii = QTest::keyToAscii(key);
    if (ascii == 0)
        return QString();
    QString text(QChar::fromLatin1(ascii));
    if (modifiers & Qt::ShiftModifier)
        text = text.toUpper();
    return text;
}

QPoint cellCentre(ui::FlexGrid* grid, int row, int col)
{
    // The title row is the header and not a model row, so with a fixed row, grid row 1 scrolls to
    // model row 0.
    grid->scrollTo(grid->model()->index(row - (grid->FixedRows() >= 1 ? 1 : 0), col));
    // cellRect is in grid coordinates; the mouse events go to the viewport, so the centre is
    // mapped there.
    return grid->viewport()->mapFrom(grid, grid->cellRect(row, col).center());
}

} // namespace

QStringList cutColumns(const ui::FlexGrid& grid)
{
    QStringList cut;
    const QFontMetrics cellFont = grid.fontMetrics();
    const QFontMetrics headingFont = grid.horizontalHeader()->fontMetrics();
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.isColumnHidden(c))
            continue;
        // The heading is measured with the header's font, and data rows are measured with the
        // grid's font, starting below the title row when there is one.
        int needed = grid.FixedRows() >= 1 ? headingFont.horizontalAdvance(grid.TextMatrix(0, c)) : 0;
        for (int r = grid.FixedRows() >= 1 ? 1 : 0; r < grid.Rows(); ++r)
            needed = std::max(needed, cellFont.horizontalAdvance(grid.TextMatrix(r, c)));
        // A column is reported only when strictly narrower than its widest text; an exact fit
        // passes.
        if (grid.columnWidth(c) < needed)
            cut << QStringLiteral("column %1: needs %2 px, has %3 px")
                       .arg(c)
                       .arg(needed)
                       .arg(grid.columnWidth(c));
    }
    return cut;
}

int textRoom(const QLineEdit& box)
{
    // The style option is built as a line edit would build it, so the style returns the same
    // contents rectangle the box paints its text in.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth
        = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    // A line box keeps two pixels free on either side of its text.
    return contents.width() - margins.left() - margins.right() - 4;
}

bool showsWholeText(const QLineEdit& box)
{
    // displayText is measured, so a masked box is judged by the characters it actually shows.
    return box.fontMetrics().horizontalAdvance(box.displayText()) <= textRoom(box);
}

int columnsWidth(const ui::FlexGrid& grid)
{
    int total = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.isColumnHidden(c))
            total += grid.columnWidth(c);
    return total;
}

QString columnsPastView(const ui::FlexGrid& grid)
{
    const int total = columnsWidth(grid);
    const int shown = grid.viewport()->width();
    // A total equal to the viewport width counts as fitting.
    if (total <= shown)
        return QString();
    return QStringLiteral("%1: columns take %2 px, the grid shows %3 px")
        .arg(grid.objectName())
        .arg(total)
        .arg(shown);
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void type(QWidget* control, const QString& text)
{
    for (const QChar ch : text) {
        // The key code comes from the uppercased character while the event text keeps the
        // character as typed. For example, 'a' sends Key_A with text "a". CR and LF become Return
        // and backspace becomes Backspace.
        int key = ch.toUpper().unicode();
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            key = Qt::Key_Return;
        else if (ch == QLatin1Char('\b'))
            key = Qt::Key_Backspace;
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(key), QString(ch), Qt::NoModifier);
    }
}

void press(QWidget* control, int keyCode, int shift)
{
    const auto key = Qt::Key(ui::qtKeyFromKeyCode(keyCode));
    Qt::KeyboardModifiers modifiers = modifiersOf(shift);
    // Codes in the numpad digit range and in the range from vbKeyMultiply to vbKeyDivide also get
    // KeypadModifier, so they arrive as keypad keys.
    if ((keyCode >= ui::vbKeyNumpad0 && keyCode <= ui::vbKeyNumpad9)
        || (keyCode >= ui::vbKeyMultiply && keyCode <= ui::vbKeyDivide))
        modifiers |= Qt::KeypadModifier;
    QTest::sendKeyEvent(QTest::Click, control, key, textOf(key, modifiers), modifiers);
}

void pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, control, key, textOf(key, modifiers), modifiers);
}

void enterEach(QLineEdit* box, const QStringList& texts)
{
    for (const QString& text : texts) {
        // Selecting everything first makes the single Backspace erase the whole old text before
        // the new one is typed.
        box->selectAll();
        press(box, ui::vbKeyBack);
        type(box, text);
        press(box, ui::vbKeyReturn);
    }
}

bool showAndActivate(QWidget* window)
{
    // The control's top-level window is the one shown and waited on.
    window = window->window();
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    // Both waits must succeed; a window exposed but never activated still returns false.
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
}

void focus(QWidget* control)
{
    showAndActivate(control);
    control->setFocus(Qt::OtherFocusReason);
    // Processing events lets the focus-in handlers run before the caller goes on.
    QApplication::processEvents();
}

void clickCell(ui::FlexGrid* grid, int row, int col)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, row, col));
}

void doubleClickCell(ui::FlexGrid* grid, int row, int col)
{
    // A double click arrives after the click of its first press, as from a mouse.
    const QPoint at = cellCentre(grid, row, col);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void rightClickCell(ui::FlexGrid* grid, int row, int col)
{
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, cellCentre(grid, row, col));
}

void clickLine(ui::CheckList* list, int index)
{
    QListWidgetItem* line = list->item(index);
    list->scrollToItem(line);
    const QRect rect = list->visualItemRect(line);
    // The click lands three quarters of the way across the line, toward its right end, so it
    // selects the line without toggling its check box.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(rect.right() - rect.width() / 4, rect.center().y()));
}

void tickLine(ui::CheckList* list, int index)
{
    QListWidgetItem* line = list->item(index);
    list->scrollToItem(line);
    // A view item option is built as the list paints the line, so the style reports where the
    // check indicator is drawn.
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(line);
    option.font = list->font();
    option.fontMetrics = list->fontMetrics();
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.checkState = line->checkState();
    option.text = line->text();
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

void closeBox(QWidget* window)
{
    QWidget* target = window->window();
    // Only the direct parent is tested: when it is a QMdiSubWindow, the sub-window is closed, not
    // the top-level window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        target = sub;
    target->close();
}

} // namespace testing::gui
