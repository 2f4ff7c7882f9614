/*
 * Gathers geometry for placement tests: the screen rectangle of the main window's MDI area, the
 * visible top-level widgets, and a one-line frame description.
 */
#include "support/WindowPlacement.h"

#include "shell/mdiOrMenu.h"

#include "shell/MdiClient.h"
#include <QApplication>
#include <QMdiArea>
#include <QWidget>

namespace testing {

QRect clientArea(const mdiOrMenu& main)
{
    // Maps the area's origin to screen coordinates, so it compares with frameGeometry of top-level
    // windows.
    return QRect(main.mdiArea->mapToGlobal(QPoint(0, 0)), main.mdiArea->size());
}

QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.insert(w);
    return shown;
}

QString describePlacement(const QWidget* window, const QRect& area)
{
    const QRect f = window->frameGeometry();
    return QStringLiteral("%1: frame %2,%3 %4x%5; client area %6,%7 %8x%9")
        .arg(window->windowTitle())
        .arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

} // namespace testing
