/*
 * Runs one character through a queue of requests. Show, Hide, Play and Speak append to m_queue,
 * and the zero-interval m_next timer calls playQueued from the event loop. playQueued starts
 * requests one after another until one takes time. Such a request sets m_busy and arms m_current;
 * when m_current times out, finishCurrent clears the flag, stops the animation and hides the
 * balloon, and the queue resumes. Stop, and a dismissal by the user, drop the queue and end the
 * request that is playing. Focus changes and other windows being shown, moved or resized make a
 * visible character look for a free place again.
 */
#include "platform/agent/Character.h"

#include "platform/agent/CharacterWindow.h"
#include "platform/agent/FreeSpot.h"
#include "platform/agent/SpeechBalloon.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QtDebug>

namespace agent {

Character::Character(const QString& id, const QString& picture, QWidget* owner, QObject* parent)
    : QObject(parent)
    , m_id(id)
    , m_picture(picture)
{
    // With a zero interval the queue runs only after the requesting handler has returned, so a
    // burst of calls is fully queued before the first one starts.
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    m_current.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &Character::playQueued);
    // The request that ended is cleared first, so m_busy is false when playQueued looks for the
    // next one.
    connect(&m_current, &QTimer::timeout, this, [this] {
        finishCurrent();
        playQueued();
    });
    // An empty path gives a null pixmap without reading any file. A null pixmap leaves m_window
    // and m_balloon null, which makes the character inert.
    const QPixmap pixmap = picture.isEmpty() ? QPixmap() : QPixmap(picture);
    if (pixmap.isNull())
        return;

    m_window = new CharacterWindow(pixmap, owner);
    m_window->setWindowTitle(id);
    m_balloon = new SpeechBalloon(owner);
    connect(m_window, &CharacterWindow::doubleClicked, this, &Character::DblClick);
    connect(m_window, &CharacterWindow::dismissed, this, &Character::dismiss);
    // A window opening, coming forward or moving under the character sends
    // it to a free place at once.
    const auto moveAway = [this] {
        // showClear has already hidden the window when no place is free; Stop then drops the queue
        // so nothing queued plays on the hidden window.
        if (m_window && m_window->isVisible() && !showClear())
            Stop();
    };
    connect(qApp, &QGuiApplication::focusWindowChanged, this, moveAway);
    watchWindows(this, moveAway);
    // Keeps the balloon beside the window when it is dragged or re-placed.
    connect(m_window, &CharacterWindow::moved, this, [this] {
        if (m_balloon && m_window)
            m_balloon->follow(m_window->frameGeometry());
    });
}

// QPointer gives null for a window that is already destroyed, and deleting null does nothing.
Character::~Character()
{
    // The windows may belong to the main window, which can have destroyed them already.
    delete m_balloon.data();
    delete m_window.data();
}

void Character::Show()
{
    enqueue(Request::Show);
}

void Character::Hide()
{
    enqueue(Request::Hide);
}

void Character::Play(const QString& animation)
{
    // Only "announce" is accepted, in any case; any other name is logged and never queued.
    if (animation.compare(QLatin1String("announce"), Qt::CaseInsensitive) != 0) {
        qWarning() << "agent: character" << m_id << "has no animation" << animation;
        return;
    }
    enqueue(Request::Play, animation);
}

void Character::Speak(const QString& text)
{
    enqueue(Request::Speak, text);
}

void Character::Stop()
{
    // Stopping m_next cancels a pending playQueued. A later enqueue starts the queue again.
    m_queue.clear();
    m_next.stop();
    if (m_busy)
        finishCurrent();
}

CharacterWindow* Character::window() const
{
    return m_window.data();
}

SpeechBalloon* Character::balloon() const
{
    return m_balloon.data();
}

bool Character::Visible() const
{
    return m_window && m_window->isVisible();
}

void Character::enqueue(Request::Kind kind, const QString& argument)
{
    // An inert character never grows a queue.
    if (isInert())
        return;
    m_queue.push_back({ kind, argument });
    // While a request is busy, the timeout of m_current resumes the queue, so m_next is only
    // needed when idle.
    if (!m_busy)
        m_next.start();
}

void Character::playQueued()
{
    // Show and Hide finish at once, so the loop goes on past them. For a queue [Show, Speak "Hi",
    // Hide], Show runs, then Speak arms m_current and ends the loop; Hide waits for the timeout.
    // If the window is gone, the queue is left as it is.
    while (!m_busy && !m_queue.empty() && m_window) {
        const Request request = m_queue.front();
        m_queue.pop_front();
        m_busy = start(request);
    }
}

bool Character::start(const Request& request)
{
    switch (request.kind) {
    case Request::Show:
        showClear();
        return false;
    case Request::Hide:
        // Hide starts only when no timed request is running, so m_current is idle here.
        m_window->stopAnimation();
        m_balloon->hide();
        m_window->hide();
        return false;
    case Request::Play:
        // A hidden character neither plays nor speaks; its requests pass at once.
        if (!m_window->isVisible())
            return false;
        m_window->playAnnounce(m_animationMs);
        // m_current ends the request after the same time the window's animation lasts.
        m_current.start(m_animationMs);
        return true;
    case Request::Speak:
        if (!m_window->isVisible())
            return false;
        m_balloon->showText(request.argument, m_window->frameGeometry());
        m_current.start(m_speechMs);
        return true;
    }
    return false;
}

bool Character::showClear()
{
    // placeClear keeps a dragged position while it covers nothing; otherwise it searches from
    // m_slot. The balloon is hidden together with the window so it is not left alone on screen.
    if (!m_window->placeClear(m_slot)) {
        m_balloon->hide();
        m_window->hide();
        return false;
    }
    m_window->show();
    return true;
}

// The QPointer checks matter because dismiss can run after either window has been destroyed.
void Character::dismiss()
{
    Stop();
    if (m_balloon)
        m_balloon->hide();
    if (m_window)
        m_window->hide();
    Q_EMIT Dismissed();
}

// finishCurrent is reached both from the timeout and from Stop. Stopping m_current here keeps a
// later timeout from resuming a queue that Stop has dropped.
void Character::finishCurrent()
{
    m_current.stop();
    m_busy = false;
    if (m_window)
        m_window->stopAnimation();
    if (m_balloon)
        m_balloon->hide();
}

} // namespace agent
