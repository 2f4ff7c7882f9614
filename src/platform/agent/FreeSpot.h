// Where a character may stand: a place on the screen that covers no control
// of the program's windows (buttons, boxes, lists, grids, tabs, menus, texts
// of labels and reports).
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

class QWidget;

namespace agent {

// Marks a window of the characters (the figure, its balloon): it is no
// obstacle to them.
void markAsCharacterWindow(QWidget* window);

// The screen rectangles of every visible, enabled control in the visible
// windows of the program, the characters' own windows left out.
QList<QRect> controlRects();

// The first position, from `start` going left then up to the top left of
// `area`, whose footprint (footprintAt(position)) meets none of
// `obstacles`; nothing when there is no such place.
std::optional<QPoint> freeSpot(const QRect& area, const QPoint& start, const QList<QRect>& obstacles,
    const std::function<QRect(const QPoint&)>& footprintAt);

} // namespace agent
