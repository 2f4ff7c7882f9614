// Drives real controls as a user would, through QTest: every key goes through
// the window's key preview and the control's own key handlers, every click
// through the control's mouse handling. A hidden or disabled control takes no
// click, as for a user.
#pragma once

#include <QStringList>

#include <QString>
#include <Qt>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace ui {
class CheckList;
class FlexGrid;
} // namespace ui

namespace testing::gui {

// Left click in the middle of the button.
void click(QAbstractButton* button);
// Types the text, one key per character.
void type(QWidget* control, const QString& text);
// A key by its classic code and Shift argument: press(box, ui::vbKeyF5),
// press(grid, ui::vbKeyDown, ui::vbShiftMask).
void press(QWidget* control, int keyCode, int shift = 0);
// A key by its Qt code.
void pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Line entry in a box: for each text, selects what the box holds, erases it
// with Backspace, types the text and presses Enter.
void enterEach(QLineEdit* box, const QStringList& texts);
// Shows and activates the control's window (when needed) and gives the
// control the focus, so its focus events run.
void focus(QWidget* control);
// Shows the window and waits until it is exposed and active; false on time-out.
bool showAndActivate(QWidget* window);

// Grid cells (row, col counted as FlexGrid counts them): the cell is scrolled
// into view first. A right click raises MouseDown only.
void clickCell(ui::FlexGrid* grid, int row, int col);
void doubleClickCell(ui::FlexGrid* grid, int row, int col);
void rightClickCell(ui::FlexGrid* grid, int row, int col);
// The shown columns of a grid narrower than their heading or their widest
// text, each as "column c: needs n px, has w px"; empty when all fit.
QStringList cutColumns(const ui::FlexGrid& grid);
// The widths of the shown columns together, in pixels.
int columnsWidth(const ui::FlexGrid& grid);
// The shown columns together against the width the grid shows them in, as
// "columns take n px, the grid shows w px" when they are wider (the grid
// scrolls sideways); empty when they fit.
QString columnsPastView(const ui::FlexGrid& grid);

// The width a line box shows its text in: inside its frame and text margins.
int textRoom(const QLineEdit& box);
// The box shows the whole of its text (no part of it scrolled out of view).
bool showsWholeText(const QLineEdit& box);

// Check lists: a click on the line's text (makes it the current line), and a
// click on its check box (toggles the tick).
void clickLine(ui::CheckList* list, int index);
void tickLine(ui::CheckList* list, int index);

// The window's close box (its MDI sub-window's when it has one).
void closeBox(QWidget* window);

} // namespace testing::gui
