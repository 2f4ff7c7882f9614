// The reports list's pictures: simple drawings on a white ground, so that
// white can serve as the mask colour when one is drawn over another.
#include "workspace/ReportPictures.h"

#include "platform/ui/Paths.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace workspace::pictures {

namespace {

// Every drawing's coordinates are laid out for a 21 by 18 pixel pixmap.
constexpr int kWidth = 21;
constexpr int kHeight = 18;

using Drawing = void (*)(QPainter&);

void census(QPainter& p)
{
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(240, 230, 200));
    p.drawRect(4, 2, 12, 14);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(7, 1, 6, 3);
    p.setPen(QColor(30, 90, 170));
    // Draws three lines at y 7, 10 and 13.
    for (int y = 7; y <= 13; y += 3)
        p.drawLine(7, y, 13, y);
}

void diet(QPainter& p)
{
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(250, 250, 235));
    // The plate's radius of 7 around (11, 9) spans x 4 to 18 and y 2 to 16, inside the pixmap.
    p.drawEllipse(QPointF(11, 9), 7, 7);
    p.setBrush(QColor(230, 120, 40));
    p.drawEllipse(QPointF(11, 9), 3, 3);
    p.setPen(QPen(QColor(110, 110, 110), 1.5));
    p.drawLine(2, 2, 2, 16);
}

void home(QPainter& p)
{
    // The roof's base at y 9 is where the wall rectangle starts.
    const QPainterPath roof = ui::closedPath({ { 2, 9 }, { 10, 2 }, { 18, 9 } });
    p.setPen(QColor(120, 30, 30));
    p.setBrush(QColor(200, 60, 50));
    p.drawPath(roof);
    p.setPen(QColor(90, 70, 40));
    p.setBrush(QColor(235, 215, 170));
    p.drawRect(4, 9, 12, 7);
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(8, 11, 4, 5);
}

void run(QPainter& p)
{
    const QPainterPath arrow
        = ui::closedPath({ { 9, 4 }, { 19, 10 }, { 9, 16 }, { 9, 12 }, { 3, 12 }, { 3, 8 }, { 9, 8 } });
    p.setPen(QColor(20, 110, 40));
    p.setBrush(QColor(60, 180, 80));
    p.drawPath(arrow);
}

void cash(QPainter& p)
{
    p.setPen(QColor(20, 100, 40));
    p.setBrush(QColor(120, 200, 120));
    p.drawRect(1, 9, 13, 7);
    p.setBrush(QColor(230, 190, 40));
    p.setPen(QColor(150, 110, 10));
    p.drawEllipse(QPointF(15, 8), 4.5, 4.5);
    // Uses the 8-pixel bold font that picture() sets before calling a drawing.
    p.drawText(QRectF(10.5, 3.5, 9, 9), Qt::AlignCenter, QStringLiteral("$"));
}

void document(QPainter& p)
{
    const QPainterPath page = ui::closedPath({ { 4, 1 }, { 13, 1 }, { 17, 5 }, { 17, 17 }, { 4, 17 } });
    p.setPen(QColor(80, 80, 80));
    p.setBrush(QColor(245, 245, 255));
    p.drawPath(page);
    p.setPen(QColor(60, 100, 180));
    for (int y = 6; y <= 14; y += 3)
        p.drawLine(6, y, 15, y);
}

void medicine(QPainter& p)
{
    p.setPen(QColor(90, 30, 30));
    // save() and restore() keep the translation and rotation to the capsule alone.
    p.save();
    p.translate(10.5, 9);
    p.rotate(-35);
    p.setBrush(QColor(210, 50, 50));
    // The two halves meet at the rotated origin (10.5, 9); a 3.5 radius on a height of 7 gives
    // them round ends.
    p.drawRoundedRect(QRectF(-8, -3.5, 8, 7), 3.5, 3.5);
    p.setBrush(QColor(240, 240, 240));
    p.drawRoundedRect(QRectF(0, -3.5, 8, 7), 3.5, 3.5);
    p.restore();
}

void orders(QPainter& p)
{
    p.setPen(QColor(80, 80, 80));
    p.setBrush(QColor(255, 255, 240));
    p.drawRect(3, 1, 15, 16);
    for (int i = 0; i < 3; ++i) {
        // The three rows sit at y 4, 8 and 12, each with a tick mark followed by a line.
        const int y = 4 + i * 4;
        p.setPen(QPen(QColor(30, 140, 60), 1.5));
        p.drawLine(5, y + 1, 6, y + 2);
        p.drawLine(6, y + 2, 8, y - 1);
        p.setPen(QColor(90, 90, 90));
        p.drawLine(10, y + 1, 16, y + 1);
    }
}

void supplies(QPainter& p)
{
    p.setPen(QColor(110, 80, 40));
    p.setBrush(QColor(215, 170, 110));
    p.drawRect(3, 6, 15, 10);
    p.setBrush(QColor(235, 200, 140));
    p.drawRect(3, 3, 15, 3);
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawLine(10, 9, 10, 14);
    p.drawLine(8, 11, 13, 11);
}

void notice(QPainter& p)
{
    const QPainterPath triangle = ui::closedPath({ { 10.5, 1 }, { 20, 17 }, { 1, 17 } });
    p.setPen(QColor(150, 110, 0));
    p.setBrush(QColor(250, 210, 40));
    p.drawPath(triangle);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(10.5, 6), QPointF(10.5, 12));
    p.drawPoint(QPointF(10.5, 15));
}

// The order matches keys(): picture(n) calls entry n - 1, so picture(1) is census and picture(10)
// is notice.
const Drawing kDrawings[10] = { census, diet, home, run, cash, document, medicine, orders, supplies, notice };

} // namespace

QStringList keys()
{
    return { QStringLiteral("Census"), QStringLiteral("Diet"), QStringLiteral("Home"), QStringLiteral("Run"),
        QStringLiteral("Cash"), QStringLiteral("Document"), QStringLiteral("Medicine"),
        QStringLiteral("Orders"), QStringLiteral("Supplies"), QStringLiteral("Notice") };
}

QPixmap picture(int number)
{
    // The range check comes before indexing kDrawings; any other number yields a null pixmap.
    if (number < 1 || number > 10)
        return {};
    QPixmap pixmap(kWidth, kHeight);
    // The white ground is what composite() later makes transparent; the medicine capsule's light
    // half is (240, 240, 240), not pure white, so it stays visible.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    kDrawings[number - 1](painter);
    return pixmap;
}

QPixmap composite(int lower, int upper)
{
    QPixmap result = picture(lower);
    QPixmap top = picture(upper);
    // With the default MaskInColor mode, only pixels exactly white turn transparent; antialiased
    // edge pixels stay and cover the lower picture.
    top.setMask(top.createMaskFromColor(Qt::white));
    QPainter painter(&result);
    painter.drawPixmap(0, 0, top);
    return result;
}

QPixmap forRow(int row)
{
    // For example, row 3 draws "Run" over "Home", and row 4 draws "Cash" over "Document".
    switch (row) {
    case 1:
    case 2:
    case 5:
        return picture(row);
    case 3:
        return composite(3, 4);
    case 4:
        return composite(6, 5);
    default:
        // Rows 6 to 9 map to pictures 7 to 10; row 10 asks for picture 11, which picture() returns
        // as null; rows below 1 get null directly.
        return row >= 6 ? picture(row + 1) : QPixmap();
    }
}

} // namespace workspace::pictures
