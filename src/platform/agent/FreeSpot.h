// Where a character may stand: a place on the screen that covers no window
// the program opened over its main window (an entry window, a dialog, a
// report preview: each counts whole, with its frame) and no control of a
// window of its own (the main window: buttons, boxes, lists, grids, tabs,
// menus, texts of labels and reports).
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

// What a character must not cover: the frame of every visible window that
// belongs to another window, and every visible, enabled control of the
// visible windows that belong to none; the characters' own windows left out.
QList<QRect> controlRects();

// Calls `changed` (from the event loop, once for a burst) whenever a window
// of the program other than the characters' own is shown, moved or resized,
// or a sub-window of the main window's child area is; until `receiver` is
// destroyed.
void watchWindows(QObject* receiver, const std::function<void()>& changed);

// The first position, from `start` going left then up to the top left of
// `area`, whose footprint (footprintAt(position)) meets none of
// `obstacles`; nothing when there is no such place.
std::optional<QPoint> freeSpot(const QRect& area, const QPoint& start, const QList<QRect>& obstacles,
    const std::function<QRect(const QPoint&)>& footprintAt);

} // namespace agent
