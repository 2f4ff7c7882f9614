// Where the program's windows stand: the main window's client area, the
// top-level windows shown, and a frame described for a failure message.
#pragma once

#include <QRect>
#include <QSet>
#include <QString>

class QWidget;
class mdiOrMenu;

namespace testing {

// The main window's client area (below its menu and toolbar), on the screen.
QRect clientArea(const mdiOrMenu& main);
// The program's top-level windows shown now.
QSet<QWidget*> shownWindows();
// "<title>: frame x,y wxh; client area x,y wxh".
QString describePlacement(const QWidget* window, const QRect& area);

} // namespace testing
