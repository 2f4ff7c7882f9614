// Internal: the event filter that routes key presses through a window's key
// preview and a control's own key handlers (see Keys.h for the order).
#pragma once

class QWidget;

namespace ui::detail {

// Routes the keys of `root` and of every widget that is or later becomes a
// descendant of it.
void routeKeysOfTree(QWidget* root);

} // namespace ui::detail
