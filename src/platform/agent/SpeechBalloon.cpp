/*
 * Shows text in a frameless balloon window beside a character. showText measures the wrapped text,
 * sizes the window, places it and masks it to the balloon's outline with its border and shadow.
 * place centres the balloon on the anchor within the screen, above it with the tail pointing down
 * when it fits, below otherwise. It stores the tail's side and position, which outline, textRect
 * and paintEvent all read. follow re-places a visible balloon when the character window moves.
 */
#include "platform/agent/SpeechBalloon.h"

#include "platform/agent/FreeSpot.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace agent {

namespace {

constexpr int kMaxTextWidth = 230;
constexpr int kPadH = 12;
constexpr int kPadV = 9;
constexpr int kTail = 14;
constexpr int kTailHalfBase = 8;
constexpr int kShadow = 3;
constexpr int kRadius = 10;
constexpr int kScreenMargin = 4;
// How far the tail's tip reaches into the character window: its top rows are
// the room the character bounces in, so the tip ends just above the picture.
constexpr int kOverlap = 18;

const QColor kFill(255, 253, 240);
const QColor kBorder(84, 101, 118);
const QColor kInk(31, 42, 54);

} // namespace

SpeechBalloon::SpeechBalloon(QWidget* owner)
    : QWidget(
        owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    // Shaped by its mask only (see CharacterWindow).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("speechBalloon"));
    markAsCharacterWindow(this);
}

void SpeechBalloon::showText(const QString& text, const QRect& anchor)
{
    m_text = text;
    const QFontMetrics fm(font());
    const QRect bounds = fm.boundingRect(QRect(0, 0, kMaxTextWidth, 10000), Qt::TextWordWrap, text.trimmed());
    // A floor of 40 px width and one line of height keeps a balloon drawable for empty text.
    m_textSize = QSize(qMax(bounds.width(), 40), qMax(bounds.height(), fm.height()));
    // For 200×36 text the window is 200 + 24 + 3 + 3 = 230 wide and 36 + 18 + 3 + 14 + 3 = 74
    // high.
    setFixedSize(
        m_textSize.width() + 2 * kPadH + 3 + kShadow, m_textSize.height() + 2 * kPadV + 3 + kTail + kShadow);
    // Placing comes before the mask because outline depends on m_tailDown and m_tailX, which place
    // sets.
    place(anchor);
    // Masked to the balloon and its shadow, so that a desktop without a
    // compositor shows no black corners around it.
    const QPainterPath path = outline();
    QPainterPathStroker border;
    border.setWidth(2);
    const QPainterPath shape
        = path.united(border.createStroke(path)).united(path.translated(kShadow - 1, kShadow));
    setMask(QRegion(shape.toFillPolygon().toPolygon(), Qt::WindingFill));
    show();
    update();
}

void SpeechBalloon::follow(const QRect& anchor)
{
    // A hidden balloon is not moved; the next showText places it anyway.
    if (isVisible())
        place(anchor);
}

void SpeechBalloon::place(const QRect& anchor)
{
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen, an 800×600 area around the anchor keeps the arithmetic below meaningful.
    const QRect avail
        = screen ? screen->availableGeometry() : QRect(anchor.center() - QPoint(400, 300), QSize(800, 600));

    int x = anchor.center().x() - width() / 2;
    // qMax keeps the bounds ordered, so a balloon wider than the screen sticks to the left margin.
    x = qBound(avail.left() + kScreenMargin, x,
        qMax(avail.left() + kScreenMargin, avail.right() - width() - kScreenMargin));

    // The tail tip reaches 18 px into the character window. With the anchor top at 500 and a 74-px
    // balloon, y = 444; if that is above the screen, the balloon goes below the anchor.
    int y = anchor.top() + kOverlap - height();
    m_tailDown = y >= avail.top();
    if (!m_tailDown)
        y = anchor.bottom() - kOverlap;

    const int minTail = kRadius + kTailHalfBase + 2;
    // The tail's x is relative to the balloon and stays at least 10 + 8 + 2 = 20 px from either
    // edge, so it leaves a straight part of the body, not a rounded corner.
    m_tailX = qBound(minTail, anchor.center().x() - x, qMax(minTail, width() - kShadow - minTail));
    move(x, y);
}

QPainterPath SpeechBalloon::outline() const
{
    // The body excludes the shadow, the tail and 3 px for the border on both sides.
    const qreal w = width() - kShadow - 3;
    const qreal h = height() - kShadow - kTail - 3;
    // A 1.5-px inset keeps the 1.5-px pen inside the window; when the tail points up, the body
    // starts below it.
    const QRectF body(1.5, m_tailDown ? 1.5 : 1.5 + kTail, w, h);

    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, kRadius, kRadius);

    QPainterPath tail;
    // The tail's base overlaps the body by 1 px so the united path has no seam.
    const qreal edge = m_tailDown ? body.bottom() - 1 : body.top() + 1;
    const qreal tip = m_tailDown ? body.bottom() + kTail : body.top() - kTail;
    tail.moveTo(m_tailX - kTailHalfBase, edge);
    tail.lineTo(m_tailX + kTailHalfBase, edge);
    // The tip is shifted by half the base, which slants the tail.
    tail.lineTo(m_tailX + kTailHalfBase / 2.0, tip);
    tail.closeSubpath();
    return bodyPath.united(tail).simplified();
}

QRect SpeechBalloon::textRect() const
{
    // When the tail is on top, the text starts below it.
    const int top = (m_tailDown ? 0 : kTail) + 1 + kPadV;
    return QRect(QPoint(1 + kPadH, top), m_textSize);
}

void SpeechBalloon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = outline();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    // The shadow is drawn first, offset by (2, 3), so the body covers all of it but its lower
    // right edge.
    p.drawPath(path.translated(kShadow - 1, kShadow));

    p.setPen(QPen(kBorder, 1.5));
    p.setBrush(kFill);
    p.drawPath(path);

    p.setPen(kInk);
    p.drawText(textRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_text.trimmed());
}

} // namespace agent
