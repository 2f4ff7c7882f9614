/*
 * Builds the row-selected FlexGrid that clinical pages use for a heading over one empty data row.
 */
#include "clinical/PageGrid.h"

#include "platform/ui/FlexGrid.h"

namespace clinical {

ui::FlexGrid* headedGrid(const QString& name, const QString& format, QWidget* parent)
{
    auto* grid = new ui::FlexGrid(parent);
    grid->setObjectName(name);
    grid->setSelectionMode(ui::flexSelectionByRow);
    grid->setRows(2);
    grid->setFormatString(format);
    return grid;
}

} // namespace clinical
