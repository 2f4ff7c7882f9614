// One animated character of the main window ("merlin", "genie").
//
// Show, Hide, Play and Speak are requests: they are queued and played one after
// the other once the calling handler has returned to the event loop. Play takes
// about a second, Speak shows the text in a balloon for about five seconds, so
// several Speak calls follow each other. Stop drops the queue and ends what is
// playing. Speech is not turned into sound.
//
// A character that is not loaded (see CharacterHost::character) is inert: it
// takes every request and does nothing.
//
// The character never covers a control of the program's windows: Show puts
// it (with room for its balloon) where it covers none, and it moves away, or
// out of sight, when another window becomes active under it; where no place is
// free it stays hidden. A click on it (or Esc) sends it away: it hides, drops
// its queue and says so by Dismissed, and the program decides when to call
// it back.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>

namespace agent {

class CharacterWindow;
class SpeechBalloon;

class Character : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultSpeechMs = 5000;
    static constexpr int kDefaultAnimationMs = 1000;
    static constexpr int kEnglishUS = 1033;

    // `picture` is an image file (our resource ":/assets/<name>.png"); without a
    // readable picture the character is inert and has no window.
    Character(const QString& id, const QString& picture, QWidget* owner = nullptr, QObject* parent = nullptr);
    ~Character() override;

    QString id() const { return m_id; }
    QString picture() const { return m_picture; }
    bool isInert() const { return m_window.isNull(); }

    void Show();
    void Hide();
    void Stop();
    void Play(const QString& animation);
    void Speak(const QString& text);

    int LanguageID() const { return m_languageId; }
    void setLanguageID(int languageId) { m_languageId = languageId; }

    // Whether the character is on screen now (queued requests not yet played
    // do not count).
    bool Visible() const;

    // Requests waiting behind the one playing.
    int pendingRequests() const { return int(m_queue.size()); }

    void setSpeechDuration(int ms) { m_speechMs = ms; }
    void setAnimationDuration(int ms) { m_animationMs = ms; }
    // Where Show starts looking for a free place unless the user dragged the
    // window: 0 at the lower right corner of the screen, 1 to its left, and
    // so on.
    void setSlot(int slot) { m_slot = slot; }
    int slot() const { return m_slot; }

    CharacterWindow* window() const;
    SpeechBalloon* balloon() const;

Q_SIGNALS:
    void DblClick();
    // The user sent the character away (a click, Esc).
    void Dismissed();

private:
    struct Request
    {
        enum Kind
        {
            Show,
            Hide,
            Play,
            Speak
        } kind;
        QString argument;
    };

    void enqueue(Request::Kind kind, const QString& argument = {});
    void playQueued();
    // Starts one request; answers whether it takes time (the queue then waits).
    bool start(const Request& request);
    void finishCurrent();
    void dismiss();
    // Shows the window where it covers nothing; false (and hidden) when no
    // place is free.
    bool showClear();

    QString m_id;
    QString m_picture;
    QPointer<CharacterWindow> m_window;
    QPointer<SpeechBalloon> m_balloon;
    std::deque<Request> m_queue;
    QTimer m_next; // plays the queue once the caller has returned
    QTimer m_current; // ends the request playing
    bool m_busy = false;
    int m_languageId = kEnglishUS;
    int m_speechMs = kDefaultSpeechMs;
    int m_animationMs = kDefaultAnimationMs;
    int m_slot = 0;
};

} // namespace agent
