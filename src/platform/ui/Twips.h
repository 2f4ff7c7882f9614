// Twips, the unit of the windows' designed positions and sizes (1440 to the
// inch), and placing a control by them.
//
// Windows are built with Qt layouts. placeTwips is for the few dialogs whose
// design depends on controls overlapping or being cut off by the window's
// height (a panel shown over others, a part below the visible height); there
// every control is placed at its designed position in its parent.
#pragma once

class QWidget;

namespace ui {

// Twips and pixels at the logical resolution of `widget` (96 dpi when none).
int twipsToPixels(int twips, const QWidget* widget = nullptr);
int pixelsToTwips(int pixels, const QWidget* widget = nullptr);

// Sets the geometry of `control` in its parent from twips.
void placeTwips(QWidget* control, int left, int top, int width, int height);

} // namespace ui
