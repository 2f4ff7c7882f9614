// Drawing in code: a closed outline through the given corners, as the
// pictures and icons draw their shapes.
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>

namespace ui {

// The outline from the first corner through each of the others in turn and
// back to the first.
inline QPainterPath closedPath(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

} // namespace ui
