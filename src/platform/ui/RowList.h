// The lists of the windows: a FlexGrid chosen by whole rows, under the name
// the window gives it.
//
//     mshflexReports = ui::rowList(QStringLiteral("mshflexReports"), page);
//     mshflexVital = ui::headedList(QStringLiteral("mshflexVital"), layout, page);
#pragma once

#include <QString>

class QWidget;

namespace ui {

class FlexGrid;

// A list chosen by whole rows, named `name`.
FlexGrid* rowList(const QString& name, QWidget* parent);
// The same, showing the heading `format` (FlexGrid::setFormatString) over one
// empty data row.
FlexGrid* headedList(const QString& name, const QString& format, QWidget* parent);

} // namespace ui
