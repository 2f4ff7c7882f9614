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

class QTimer;
class QVariantAnimation;

namespace agent {

class CharacterWindow : public QWidget
{
    Q_OBJECT
public:
    CharacterWindow(const QPixmap& picture, QWidget* owner = nullptr);

    // Puts the window where it and its balloon cover no control of the
    // program's windows, as near the lower right of the screen's available
    // area as can be, `slot` window widths to the left (so two characters do
    // not overlap); where the user has dragged it, while it covers nothing
    // there. False when there is no such place (the window is not moved).
    bool placeClear(int slot);
    bool userPlaced() const { return m_userPlaced; }
    // The rectangle the window and its balloon take on the screen (`avail`)
    // when the window's top left is at `topLeft`.
    QRect footprintAt(const QPoint& topLeft, const QRect& avail) const;

    void playAnnounce(int durationMs);
    void stopAnimation();
    bool isAnimating() const;

Q_SIGNALS:
    void doubleClicked();
    void moved();
    // A single click (not a drag, not a double-click) or Esc: the user sends
    // the character away.
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void paintGlow(QPainter& p, qreal strength);
    void applyMask(qreal hop);

    QPixmap m_picture;
    QRegion m_shape; // the picture's opaque pixels, in logical pixels
    QVariantAnimation* m_announce = nullptr;
    qreal m_phase = 0; // 0..1 while announcing
    bool m_dragging = false;
    bool m_doubleClicked = false; // until the release that ends a double-click
    // A click waits this long for a second one before it sends the
    // character away.
    QTimer* m_clickWait = nullptr;
    bool m_userPlaced = false;
    QPoint m_dragOffset;
};

} // namespace agent
