// The heading bar of the workspace windows and their pages: the title of a
// list or a column of frames, bold white text on the title colour.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace ui {

QLabel* headingBar(const QString& text, QWidget* parent);

} // namespace ui
