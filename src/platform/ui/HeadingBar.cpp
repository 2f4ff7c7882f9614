/*
 * Builds a bold label with white text on the title colour and small margins, parented to `parent`;
 * each call makes a new label.
 */
#include "platform/ui/HeadingBar.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace ui {

QLabel* headingBar(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // Without auto-fill the palette's Window colour is never painted behind the text.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0x1F, 0x4E, 0x79));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setContentsMargins(6, 3, 6, 3);
    return label;
}

} // namespace ui
