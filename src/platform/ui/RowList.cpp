/*
 * Creates FlexGrid lists that are selected by whole row and carry a given object name; headedList
 * builds on rowList, then sets two rows before applying its heading format.
 */
#include "platform/ui/RowList.h"

#include "platform/ui/FlexGrid.h"

namespace ui {

FlexGrid* rowList(const QString& name, QWidget* parent)
{
    auto* list = new FlexGrid(parent);
    list->setObjectName(name);
    list->setSelectionMode(flexSelectionByRow);
    return list;
}

FlexGrid* headedList(const QString& name, const QString& format, QWidget* parent)
{
    FlexGrid* list = rowList(name, parent);
    list->setRows(2);
    list->setFormatString(format);
    return list;
}

} // namespace ui
