// Placing a control of a charge window by its position and size in twips.
#pragma once

#include "platform/ui/FlexGrid.h"

#include <QWidget>

namespace charges {

inline void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(ui::twipsToPixels(left, w), ui::twipsToPixels(top, w), ui::twipsToPixels(width, w),
        ui::twipsToPixels(height, w));
}

} // namespace charges
