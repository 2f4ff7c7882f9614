// The window of one animated character: frameless, always on top, with a
// see-through background, showing the character's picture. The user can drag it
// about; a double-click is reported. The "announce" animation makes the figure
// hop twice inside a warm glow with a few twinkling sparkles.
//
// The window is also masked to the figure's outline, so that on a desktop
// without a compositor the see-through parts show what lies behind instead of
// black.
#pragma once

#include <QPixmap>
#include <QRegion>
#include <QWidget>

class QVariantAnimation;

namespace agent {

class CharacterWindow : public QWidget
{
    Q_OBJECT
public:
    CharacterWindow(const QPixmap& picture, QWidget* owner = nullptr);

    // Puts the window at the lower right of the screen's available area,
    // `slot` window widths to the left (so two characters do not overlap),
    // unless the user has dragged it somewhere else.
    void placeDefault(int slot);
    bool userPlaced() const { return m_userPlaced; }

    void playAnnounce(int durationMs);
    void stopAnimation();
    bool isAnimating() const;

Q_SIGNALS:
    void doubleClicked();
    void moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void paintGlow(QPainter& p, qreal strength);
    void applyMask(qreal hop);

    QPixmap m_picture;
    QRegion m_shape; // the picture's opaque pixels, in logical pixels
    QVariantAnimation* m_announce = nullptr;
    qreal m_phase = 0; // 0..1 while announcing
    bool m_dragging = false;
    bool m_userPlaced = false;
    QPoint m_dragOffset;
};

} // namespace agent
