/*
 * Draws one character as a frameless, always-on-top tool window. The picture is scaled into a
 * fixed 128-pixel box with margins for a glow and a hop, and the window mask follows the picture's
 * opaque pixels. The announce animation runs m_phase from 0 to 1; each step shifts the mask and
 * repaints, and paintEvent draws the glow, the sparkles and the raised figure for that phase.
 * placeClear uses footprintAt for the window plus its balloon's room and asks freeSpot for a place
 * clear of controlRects. The mouse handlers separate drags, single clicks and double-clicks.
 */
#include "platform/agent/CharacterWindow.h"

#include "platform/agent/FreeSpot.h"

#include <QApplication>
#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace agent {

namespace {

constexpr int kPictureSize = 128; // the picture's box, in logical pixels
constexpr int kSideMargin = 16; // room for the glow
constexpr int kTopMargin = 24; // room for the hop
constexpr int kBottomMargin = 8;
constexpr int kScreenMargin = 12;
// The room kept above the figure for its balloon (two lines of speech).
constexpr QSize kBalloonRoom(270, 84);
constexpr qreal kHop = 18;

// Eight points, 45 degrees apart clockwise from the top, alternate between radius r and 0.3 r,
// which draws a four-pointed star.
QPainterPath sparkle(QPointF c, qreal r)
{
    QPainterPath p;
    for (int i = 0; i < 8; ++i) {
        const qreal len = (i % 2 == 0) ? r : r * 0.3;
        const qreal a = qDegreesToRadians(i * 45.0);
        const QPointF pt(c.x() + len * qSin(a), c.y() - len * qCos(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// How high the figure stands at `phase` of the announce animation.
qreal hopAt(qreal phase)
{
    // |sin(2π phase)| is zero at phases 0, 0.5 and 1, which gives two hops, and the last factor
    // lowers them from full height to 0.65. At phase 0.25 the hop is 18 × 1 × 0.9125 ≈ 16.4 px; at
    // phase 0.75 it is 18 × 0.7375 ≈ 13.3 px.
    return kHop * qAbs(qSin(2 * M_PI * phase)) * (1.0 - 0.35 * phase);
}

QRegion opaqueRegion(const QPixmap& picture)
{
    // Logical size is device pixels divided by the ratio; for example, 256×256 at ratio 2 gives
    // 128×128.
    const QSize logical = (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize();
    // A picture without alpha is opaque over its whole rectangle.
    if (!picture.hasAlphaChannel())
        return QRegion(QRect(QPoint(), logical));
    // Scaling to the logical size and resetting the ratio to 1 makes the region come out in
    // logical pixels, matching the widget's coordinates.
    QImage image = picture.toImage().scaled(logical, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image.setDevicePixelRatio(1);
    return QRegion(QBitmap::fromImage(image.createAlphaMask()));
}

} // namespace

CharacterWindow::CharacterWindow(const QPixmap& picture, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_picture(picture)
    , m_announce(new QVariantAnimation(this))
{
    // Shaped by its mask only: a translucent top-level window on a desktop
    // without a compositor left every window opened after it unpainted.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("characterWindow"));
    markAsCharacterWindow(this);
    m_clickWait = new QTimer(this);
    m_clickWait->setSingleShot(true);
    connect(m_clickWait, &QTimer::timeout, this, &CharacterWindow::dismissed);
    setCursor(Qt::OpenHandCursor);

    // The ratio makes the longest side draw as 128 logical pixels. For example, 512×384 gives
    // ratio 4, which draws as 128×96.
    const int longest = qMax(m_picture.width(), m_picture.height());
    if (longest > 0)
        m_picture.setDevicePixelRatio(qreal(longest) / kPictureSize);
    // 128 + 2 × 16 wide and 128 + 24 + 8 high: a 160×160 window.
    setFixedSize(kPictureSize + 2 * kSideMargin, kPictureSize + kTopMargin + kBottomMargin);
    m_shape = opaqueRegion(m_picture);
    applyMask(0);

    m_announce->setStartValue(0.0);
    m_announce->setEndValue(1.0);
    // Each animation step moves the mask up with the figure so the raised picture is not clipped.
    connect(m_announce, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_phase = v.toReal();
        applyMask(hopAt(m_phase));
        update();
    });
    // After the last step the figure, mask and glow return to rest.
    connect(m_announce, &QVariantAnimation::finished, this, [this] {
        m_phase = 0;
        applyMask(0);
        update();
    });
}

QRect CharacterWindow::footprintAt(const QPoint& topLeft, const QRect& avail) const
{
    // As the balloon places itself: centred over the figure within the
    // screen, above it where there is room, else below it.
    const QRect own(topLeft, size());
    // The 270-px room is centred on the window and clamped into the screen. With the window at
    // (100, 500), its centre x is 179, so the room's left is 44. Its top is 500 + 24 − 84 = 440,
    // which lies above the window when that is still on screen.
    QRect balloon(QPoint(0, 0), kBalloonRoom);
    const int left = own.center().x() - balloon.width() / 2;
    balloon.moveLeft(qBound(avail.left(), left, qMax(avail.left(), avail.right() + 1 - balloon.width())));
    const int above = own.top() + kTopMargin - balloon.height();
    // Below the window, the room starts kTopMargin above the window's bottom edge.
    balloon.moveTop(above >= avail.top() ? above : own.bottom() - kTopMargin);
    return own.united(balloon);
}

bool CharacterWindow::placeClear(int slot)
{
    // Before the window is first shown it may have no screen, so the primary screen is used.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return false;
    const QRect avail = s->availableGeometry();
    const QList<QRect> obstacles = controlRects();
    if (m_userPlaced) {
        // Where the user put it, while it covers nothing there.
        const QRect here = footprintAt(pos(), avail);
        if (std::none_of(
                obstacles.cbegin(), obstacles.cend(), [&here](const QRect& r) { return r.intersects(here); }))
            return true;
        // The user's position no longer fits, so the flag is cleared and later searches start from
        // the slot again.
        m_userPlaced = false;
    }
    const QRect area = avail.adjusted(kScreenMargin, kScreenMargin, -kScreenMargin, -kScreenMargin);
    // Slot 0 stands in the lower right corner of the inset area, and each further slot is one
    // window width to the left. On a 1920-px screen the area's right edge is 1907, so slot 0
    // starts at x = 1908 − 160 = 1748 and slot 1 at 1588.
    const QPoint start(area.right() + 1 - width() * (slot + 1), area.bottom() + 1 - height());
    const std::optional<QPoint> spot = freeSpot(
        area, start, obstacles, [this, &avail](const QPoint& at) { return footprintAt(at, avail); });
    if (!spot)
        return false;
    move(*spot);
    return true;
}

void CharacterWindow::playAnnounce(int durationMs)
{
    // Restarting from phase 0 lets a new announce replace one still running.
    m_announce->stop();
    m_announce->setDuration(qMax(1, durationMs));
    m_announce->start();
}

void CharacterWindow::stopAnimation()
{
    m_announce->stop();
    m_phase = 0;
    applyMask(0);
    update();
}

void CharacterWindow::applyMask(qreal hop)
{
    // The mask is offset to where paintEvent draws the picture, (16, 24 − hop). With an empty
    // shape no mask is set.
    if (!m_shape.isEmpty())
        setMask(m_shape.translated(kSideMargin, qRound(kTopMargin - hop)));
}

bool CharacterWindow::isAnimating() const
{
    return m_announce->state() == QAbstractAnimation::Running;
}

void CharacterWindow::paintGlow(QPainter& p, qreal strength)
{
    const QPointF centre(kSideMargin + kPictureSize / 2.0, kTopMargin + kPictureSize / 2.0);
    QRadialGradient glow(centre, kPictureSize * 0.58);
    glow.setColorAt(0.0, QColor(255, 226, 120, int(150 * strength)));
    glow.setColorAt(0.6, QColor(255, 214, 90, int(70 * strength)));
    glow.setColorAt(1.0, QColor(255, 214, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, kPictureSize * 0.58, kPictureSize * 0.58);

    p.setBrush(QColor(255, 244, 170, int(230 * strength)));
    for (int i = 0; i < 5; ++i) {
        // Five sparkles 72 degrees apart turn 120 degrees over the animation; odd ones are drawn
        // smaller.
        const qreal angle = qDegreesToRadians(i * 72.0 + m_phase * 120.0);
        const QPointF at(centre.x() + 66 * qSin(angle), centre.y() - 62 * qCos(angle));
        p.drawPath(sparkle(at, 4.0 + 3.0 * strength * ((i % 2) ? 0.6 : 1.0)));
    }
}

void CharacterWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    qreal hop = 0;
    if (isAnimating()) {
        // sin(π phase) makes the glow fade in and out, strongest at mid-animation.
        paintGlow(p, qSin(M_PI * m_phase));
        hop = hopAt(m_phase);
    }
    p.drawPixmap(QPointF(kSideMargin, kTopMargin - hop), m_picture);
}

void CharacterWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // The grab point inside the window is kept, so the figure does not jump under the cursor.
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    m_dragging = false;
    setCursor(Qt::ClosedHandCursor);
}

void CharacterWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    const QPoint target = event->globalPosition().toPoint() - m_dragOffset;
    // Motion below the platform's drag distance keeps the gesture a click, so a small jitter still
    // dismisses.
    if (!m_dragging
        && (target - frameGeometry().topLeft()).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    m_userPlaced = true;
    move(target);
}

void CharacterWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // A plain click arms m_clickWait. On a double-click, the second press stops that timer and
    // sets m_doubleClicked; its release resets the flag and arms nothing, so a double-click never
    // dismisses.
    if (event->button() == Qt::LeftButton && !m_dragging && !std::exchange(m_doubleClicked, false))
        m_clickWait->start(QApplication::doubleClickInterval());
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    QWidget::mouseReleaseEvent(event);
}

void CharacterWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_clickWait->stop();
    m_doubleClicked = true;
    Q_EMIT doubleClicked();
}

void CharacterWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT dismissed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CharacterWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Character listens to moved to bring the balloon along.
    Q_EMIT moved();
}

} // namespace agent
