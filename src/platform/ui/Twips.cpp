/*
 * Converts twips (1440 to the inch) to pixels and back at the horizontal logical dpi of a widget,
 * else of the primary screen, else at 96, and places controls by twips.
 */
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

namespace {

double logicalDpi(const QWidget* widget)
{
    if (widget)
        return widget->logicalDpiX();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchX();
    return 96.0;
}

} // namespace

int twipsToPixels(int twips, const QWidget* widget)
{
    // At 96 dpi, 100 twips are 6.67 pixels, rounded to 7.
    return qRound(twips * logicalDpi(widget) / 1440.0);
}

int pixelsToTwips(int pixels, const QWidget* widget)
{
    return qRound(pixels * 1440.0 / logicalDpi(widget));
}

void placeTwips(QWidget* control, int left, int top, int width, int height)
{
    // Each of the four values is rounded on its own.
    control->setGeometry(twipsToPixels(left, control), twipsToPixels(top, control),
        twipsToPixels(width, control), twipsToPixels(height, control));
}

} // namespace ui
