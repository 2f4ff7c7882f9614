// The lists of the clinical pages that start as a heading and one empty row
// (the vital signs history, the confinements of the clinical summary).
#pragma once

#include <QString>

class QWidget;

namespace ui {
class FlexGrid;
}

namespace clinical {

// A grid chosen by row, named `name`, showing the heading `format` over one
// empty data row.
ui::FlexGrid* headedGrid(const QString& name, const QString& format, QWidget* parent);

} // namespace clinical
