/*
 * Draws the toolbar's icons in code. Each public function hands a painting lambda to drawn(),
 * which runs it once per size on a transparent pixmap and gathers the pixmaps into one QIcon. The
 * lambdas draw on a 32 by 32 unit grid that drawn() scales to each pixel size. vertical() supplies
 * the top-to-bottom gradients they fill with, and kOutline is the dark edge colour several icons
 * share.
 */
#include "shell/ToolbarIcons.h"

#include "platform/ui/Paths.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace shell::icons {

namespace {

// Draws on a 32 by 32 grid, rendered at several sizes.
QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    // Five pixmap sizes let the icon offer a close match wherever it is shown; the transparent
    // fill keeps the corners around the shapes see-through.
    for (int size : { 16, 24, 32, 48, 64 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the 32-unit grid onto the pixmap: at 16 pixels the factor is 0.5, so a point at
        // (16, 16) lands on pixel (8, 8).
        painter.scale(size / 32.0, size / 32.0);
        draw(painter);
        // Painting is ended before the pixmap is handed to the icon, so the icon gets the finished
        // drawing.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Runs from the top colour at y0 to the bottom colour at y1, in grid units. The defaults span the
// whole 32-unit height, while exitApp passes 9 and 25 to fit the gradient to its arrow.
QLinearGradient vertical(const QColor& top, const QColor& bottom, qreal y0 = 0, qreal y1 = 32)
{
    QLinearGradient gradient(0, y0, 0, y1);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

const QColor kOutline(0x33, 0x3d, 0x4d);

} // namespace

QIcon patientList()
{
    return drawn([](QPainter& p) {
        // The board.
        p.setPen(QPen(QColor(0x6b, 0x4a, 0x2b), 1.2));
        p.setBrush(vertical(QColor(0xc8, 0x94, 0x5c), QColor(0x9c, 0x6a, 0x38)));
        p.drawRoundedRect(QRectF(5, 3.5, 22, 27), 2.5, 2.5);
        // The sheet.
        p.setPen(QPen(QColor(0x9a, 0xa4, 0xb0), 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 7, 17, 21));
        // The clip.
        p.setPen(QPen(kOutline, 1));
        p.setBrush(vertical(QColor(0xe8, 0xec, 0xf0), QColor(0x9a, 0xa4, 0xb0)));
        // Drawn after the board and the sheet so the clip lies over the top edge of both.
        p.drawRoundedRect(QRectF(11, 2, 10, 5), 1.5, 1.5);
        // The patient.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2f, 0x7d, 0xc8));
        p.drawEllipse(QPointF(12.5, 12.5), 2.6, 2.6);
        QPainterPath shoulders;
        shoulders.moveTo(8.5, 20);
        shoulders.cubicTo(8.5, 15.5, 16.5, 15.5, 16.5, 20);
        // Closing the path joins the curve's end back to its start, giving the shoulders a flat
        // base at y 20.
        shoulders.closeSubpath();
        p.drawPath(shoulders);
        // The lines of the list.
        p.setPen(QPen(QColor(0x70, 0x7a, 0x88), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18.5, 11), QPointF(22.5, 11));
        p.drawLine(QPointF(18.5, 14.5), QPointF(22.5, 14.5));
        p.drawLine(QPointF(10, 23), QPointF(22.5, 23));
        p.drawLine(QPointF(10, 26), QPointF(20, 26));
    });
}

QIcon reports()
{
    return drawn([](QPainter& p) {
        // The page with a folded corner.
        const QPainterPath page
            = ui::closedPath({ { 6, 2.5 }, { 20, 2.5 }, { 26, 8.5 }, { 26, 29.5 }, { 6, 29.5 } });
        p.setPen(QPen(QColor(0x7a, 0x84, 0x92), 1));
        p.setBrush(vertical(Qt::white, QColor(0xe6, 0xea, 0xf0)));
        p.drawPath(page);
        const QPainterPath fold = ui::closedPath({ { 20, 2.5 }, { 20, 8.5 }, { 26, 8.5 } });
        p.setBrush(QColor(0xc9, 0xd0, 0xda));
        p.drawPath(fold);
        // Heading lines.
        p.setPen(QPen(QColor(0x8a, 0x94, 0xa2), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 7), QPointF(17, 7));
        p.drawLine(QPointF(9, 10.5), QPointF(15, 10.5));
        // The chart.
        p.setPen(Qt::NoPen);
        const QColor bars[] = { QColor(0x2f, 0x7d, 0xc8), QColor(0x3a, 0xa6, 0x5b), QColor(0xe0, 0x8a, 0x1e),
            QColor(0xc8, 0x3a, 0x3a) };
        const qreal heights[] = { 7, 11, 5, 13 };
        for (int i = 0; i < 4; ++i) {
            p.setBrush(bars[i]);
            // Each bar stands on the base line at y 26.5 and rises heights[i]. For example, bar 3
            // spans x 21 to 24 and y 13.5 to 26.5.
            p.drawRect(QRectF(9 + i * 4, 26.5 - heights[i], 3, heights[i]));
        }
        // The base line is drawn after the bars so it covers their bottom edges.
        p.setPen(QPen(kOutline, 0.9));
        p.drawLine(QPointF(8, 26.5), QPointF(24.5, 26.5));
    });
}

QIcon exitApp()
{
    return drawn([](QPainter& p) {
        // The door frame and the open door.
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(0x3b, 0x45, 0x55));
        p.drawRect(QRectF(4, 3, 15, 26));
        // The door hangs from the frame's left edge and swings out: its right edge at x 13 reaches
        // down to y 31, past the frame's bottom at 29.
        const QPainterPath door = ui::closedPath({ { 4, 3 }, { 13, 6 }, { 13, 31 }, { 4, 29 } });
        p.setBrush(vertical(QColor(0xb8, 0x7a, 0x45), QColor(0x8a, 0x55, 0x2a)));
        p.drawPath(door);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf2, 0xd0, 0x5a));
        p.drawEllipse(QPointF(11, 18), 1, 1);
        // The arrow out.
        const QPainterPath arrow = ui::closedPath(
            { { 16, 14 }, { 23, 14 }, { 23, 9.5 }, { 30.5, 17 }, { 23, 24.5 }, { 23, 20 }, { 16, 20 } });
        p.setPen(QPen(QColor(0x8f, 0x1d, 0x1d), 1));
        p.setBrush(vertical(QColor(0xf0, 0x5a, 0x4a), QColor(0xc0, 0x25, 0x25), 9, 25));
        p.drawPath(arrow);
    });
}

QIcon buildPackage()
{
    return drawn([](QPainter& p) {
        // A parcel in three faces.
        const QPainterPath top = ui::closedPath({ { 16, 3 }, { 29, 9 }, { 16, 15 }, { 3, 9 } });
        const QPainterPath left = ui::closedPath({ { 3, 9 }, { 16, 15 }, { 16, 30 }, { 3, 24 } });
        // All three faces share the edge from (16, 15) to (16, 30), so they meet at the front
        // corner; each face has a darker fill than the top, which gives depth.
        const QPainterPath right = ui::closedPath({ { 29, 9 }, { 16, 15 }, { 16, 30 }, { 29, 24 } });
        p.setPen(QPen(QColor(0x7a, 0x55, 0x2a), 1));
        p.setBrush(QColor(0xe8, 0xc3, 0x8a));
        p.drawPath(top);
        p.setBrush(QColor(0xd2, 0xa0, 0x60));
        p.drawPath(left);
        p.setBrush(QColor(0xb8, 0x84, 0x48));
        p.drawPath(right);
        // The tape and a medical cross.
        p.setPen(QPen(QColor(0x2f, 0x7d, 0xc8), 2.2));
        p.drawLine(QPointF(9.5, 6), QPointF(22.5, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd0, 0x2a, 0x2a));
        // The two bars share the centre (9.2, 20.5), so they cross into an even plus on the left
        // face.
        p.drawRect(QRectF(8, 17, 2.4, 7));
        p.drawRect(QRectF(5.6, 19.3, 7.2, 2.4));
    });
}

QIcon program()
{
    return drawn([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(QColor(0x3c, 0x8d, 0xd8), QColor(0x1c, 0x4f, 0x8c)));
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(13, 6, 6, 20));
        p.drawRect(QRectF(6, 13, 20, 6));
        p.setPen(QPen(QColor(0xd0, 0x2a, 0x2a), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // With no brush, the open heartbeat path is only stroked; a brush would fill the area its
        // zigzag encloses.
        p.setBrush(Qt::NoBrush);
        QPainterPath beat;
        beat.moveTo(7, 16);
        beat.lineTo(12, 16);
        beat.lineTo(14, 11);
        beat.lineTo(17, 21);
        beat.lineTo(19, 16);
        beat.lineTo(25, 16);
        p.drawPath(beat);
    });
}

} // namespace shell::icons
