// The main window's status bar StbEr: eight panels.
//
//   1 "ID"          text "USER'S INITIAL " (also its tool tip)
//   2 "User"        the user's initials
//   3 "Menu"        the user's name
//   4               Caps Lock indicator "CAPS"
//   5               Num Lock indicator "NUM"
//   6               the time of day, from the desktop clock
//   7               the date, from the desktop clock
//   8 "servername"  "Server Name" (also its tool tip), then " : " and the server
//
// The bar keeps panels 4 to 7 itself: the clock panels every second, the lock
// indicators dark while their lock is on. CAPS shows the keyboard's real Caps
// Lock state, read from the X server (on the key and every second); where it
// cannot be read (offscreen, another windowing system) the panel reads
// "CAPS ?" rather than guess. NUM follows the keys typed in the program.
#pragma once

#include <QStatusBar>
#include <QTimer>
#include <array>

class QLabel;

namespace shell {

class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    ~StatusBar() override;

    static constexpr int PanelCount = 8;
    // Panel 1 to 8.
    QLabel* Panels(int index) const;
    // The panel with a key ("ID", "User", "Menu", "servername"), or null.
    QLabel* Panels(const QString& key) const;

    // The design text of panel 8.
    static QString serverNameCaption() { return QStringLiteral("Server Name"); }

    enum class Lock
    {
        Unknown,
        Off,
        On
    };
    Lock capsLock() const { return m_caps; }
    bool numLock() const { return m_num; }

    // Reads the Caps Lock state again and shows it (the bar does it on the
    // key and every second).
    void refreshCapsLock();

    // Shows the desktop's time and date now (the bar does it every second).
    void refreshClock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setNumLock(bool on);

    struct KeySeen
    {
        const void* event = nullptr;
        quint64 timestamp = 0;
        int key = 0;
        bool operator==(const KeySeen&) const = default;
    };

    std::array<QLabel*, PanelCount> m_panels {};
    KeySeen m_lastKey;
    QTimer m_clock;
    Lock m_caps = Lock::Unknown;
    bool m_num = false;
};

} // namespace shell
