/*
 * Collects the screen rectangles characters must avoid and searches for a place that meets none of
 * them. Character windows carry a dynamic property, so both controlRects and the window watcher
 * skip them. A window with a parent widget counts by its whole frame; a parentless window counts
 * by each visible, enabled child that isControl accepts, clipped to the window. WindowWatch, an
 * application-wide event filter, merges Show, Move and Resize events of relevant windows into one
 * call per turn of the event loop. freeSpot scans positions in 8-pixel steps.
 */
#include "platform/agent/FreeSpot.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace agent {

namespace {

constexpr char kCharacterWindow[] = "agent_characterWindow";
constexpr int kStep = 8; // pixels between the places tried

bool isCharacterWindow(const QWidget* window)
{
    return window->property(kCharacterWindow).toBool();
}

// A widget the nurse reads or works with. The child area of the main window
// is its background, not a control.
bool isControl(const QWidget* w)
{
    if (qobject_cast<const QMdiArea*>(w))
        return false;
    // A label counts only while it shows text or a picture; an empty label takes up space but
    // nothing to read.
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().trimmed().isEmpty() || !label->pixmap().isNull();
    // Anything that takes focus counts too, such as line edits, combo boxes and tab bars.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QMenuBar*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w) || w->focusPolicy() != Qt::NoFocus;
}

void addControlsOf(const QWidget* window, QList<QRect>& rects)
{
    const QRect windowRect = window->geometry();
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (const QWidget* w : children) {
        // Child windows are skipped here because controlRects handles them as top-level windows of
        // their own.
        if (w->isWindow() || !w->isVisible() || !w->isEnabled() || !isControl(w))
            continue;
        // Mapping to global coordinates and clipping to the window's geometry drops the parts of
        // children that lie outside the window.
        const QRect rect = QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersected(windowRect);
        if (!rect.isEmpty())
            rects.append(rect);
    }
}

} // namespace

void markAsCharacterWindow(QWidget* window)
{
    window->setProperty(kCharacterWindow, true);
}

QList<QRect> controlRects()
{
    QList<QRect> rects;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        // Minimized windows take no room on screen.
        if (!window->isVisible() || isCharacterWindow(window) || window->isMinimized())
            continue;
        // Dialogs and other windows with a parent count whole, including their frame.
        if (window->parentWidget())
            rects.append(window->frameGeometry());
        else
            addControlsOf(window, rects);
    }
    return rects;
}

namespace {

// Watches the program's windows for the characters.
class WindowWatch : public QObject
{
public:
    WindowWatch(QObject* receiver, std::function<void()> changed)
        : QObject(receiver)
        , m_changed(std::move(changed))
    {
        m_later.setSingleShot(true);
        m_later.setInterval(0);
        connect(&m_later, &QTimer::timeout, this, [this] { m_changed(); });
        // A filter on the application sees the events of every object. The watch is a child of
        // receiver, and Qt removes a filter when the filter object is deleted.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        const auto* w = static_cast<const QWidget*>(watched);
        // Tooltips and popups come and go too often to be worth moving a character for.
        const bool window = w->isWindow() && !isCharacterWindow(w) && w->windowType() != Qt::ToolTip
            && w->windowType() != Qt::Popup;
        // An active m_later means a call is already pending, so a burst of events gives one call.
        if ((window || qobject_cast<const QMdiSubWindow*>(w)) && !m_later.isActive())
            m_later.start();
        // The event is never consumed, only observed.
        return false;
    }

private:
    std::function<void()> m_changed;
    QTimer m_later;
};

} // namespace

void watchWindows(QObject* receiver, const std::function<void()>& changed)
{
    // Ownership passes to receiver through the QObject parent.
    new WindowWatch(receiver, changed);
}

std::optional<QPoint> freeSpot(const QRect& area, const QPoint& start, const QList<QRect>& obstacles,
    const std::function<QRect(const QPoint&)>& footprintAt)
{
    // Rows go upward from start, and each row goes right to left from start.x. From (1748, 900)
    // the positions tried are (1748, 900), (1740, 900) and so on to the left edge, then the same
    // from (1748, 892). The first clear position wins.
    for (int y = start.y(); y >= area.top(); y -= kStep) {
        for (int x = start.x(); x >= area.left(); x -= kStep) {
            const QRect place = footprintAt(QPoint(x, y));
            const bool covers = std::any_of(obstacles.cbegin(), obstacles.cend(),
                [&place](const QRect& r) { return r.intersects(place); });
            if (!covers)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

} // namespace agent
