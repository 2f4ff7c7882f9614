#include "shell/StatusBar.h"

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Format.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <optional>

#if QT_CONFIG(xcb) && __has_include(<dlfcn.h>)
#include <QtGui/qguiapplication_platform.h>
#include <dlfcn.h>
#define RR_READS_X11_LOCKS 1
#endif

namespace shell {

namespace {

struct PanelDesign
{
    const char* key;
    const char* text;
    int widthTwips;
    bool stretch;
};

// Widths from the window's design; the two wide text panels share the room
// left over.
const PanelDesign kPanels[StatusBar::PanelCount] = {
    { "ID", "USER'S INITIAL ", 2293, false },
    { "User", "", 794, false },
    { "Menu", "", 10583, true },
    { "", "CAPS", 1058, false },
    { "", "NUM", 1058, false },
    { "", "", 2540, false },
    { "", "", 2540, false },
    { "servername", "Server Name", 10582, true },
};

constexpr int kCapsPanel = 4;
constexpr int kNumPanel = 5;
constexpr int kTimePanel = 6;
constexpr int kDatePanel = 7;

bool isKeypadDigit(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

bool isKeypadMovement(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Clear:
        return true;
    default:
        return false;
    }
}

#ifdef RR_READS_X11_LOCKS
// The two X library functions the Caps Lock reading needs, looked up in the
// library the display connection has already loaded (the program does not
// link it): none when the program does not run on the X library.
struct XLockApi
{
    using InternAtom = unsigned long (*)(Display*, const char*, int);
    using GetNamedIndicator = int (*)(Display*, unsigned long, int*, int*, void*, int*);
    InternAtom internAtom = nullptr;
    GetNamedIndicator getNamedIndicator = nullptr;
};

const XLockApi& xLockApi()
{
    static const XLockApi api = [] {
        XLockApi found;
        if (void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
            found.internAtom = reinterpret_cast<XLockApi::InternAtom>(dlsym(library, "XInternAtom"));
            found.getNamedIndicator
                = reinterpret_cast<XLockApi::GetNamedIndicator>(dlsym(library, "XkbGetNamedIndicator"));
        }
        return found;
    }();
    return api;
}
#endif

// The keyboard's Caps Lock indicator as the X server keeps it; nothing where
// it cannot be read (offscreen, another windowing system).
std::optional<bool> readCapsLock()
{
#ifdef RR_READS_X11_LOCKS
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    const XLockApi& api = xLockApi();
    if (display == nullptr || api.internAtom == nullptr || api.getNamedIndicator == nullptr)
        return std::nullopt;
    const unsigned long capsIndicator = api.internAtom(display, "Caps Lock", /*onlyIfExists*/ 1);
    int on = 0;
    if (capsIndicator == 0 || !api.getNamedIndicator(display, capsIndicator, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != 0;
#else
    return std::nullopt;
#endif
}

} // namespace

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StbEr"));
    setSizeGripEnabled(true);
    for (int i = 0; i < PanelCount; ++i) {
        const PanelDesign& design = kPanels[i];
        auto* panel = new QLabel(QString::fromLatin1(design.text), this);
        panel->setObjectName(QStringLiteral("StbEr_Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMargin(2);
        panel->setTextFormat(Qt::PlainText);
        const int width = ui::twipsToPixels(design.widthTwips, this);
        if (design.stretch) {
            panel->setMinimumWidth(width / 4);
            addPermanentWidget(panel, 1);
        } else {
            panel->setFixedWidth(width);
            addPermanentWidget(panel, 0);
        }
        if (i + 1 == kCapsPanel || i + 1 == kNumPanel || (i + 1 >= kTimePanel && i + 1 <= kDatePanel))
            panel->setAlignment(Qt::AlignCenter);
        m_panels[i] = panel;
    }
    Panels(1)->setToolTip(QString::fromLatin1(kPanels[0].text));
    Panels(8)->setToolTip(serverNameCaption());
    Panels(kNumPanel)->setEnabled(false);

    refreshClock();
    refreshCapsLock();
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        refreshClock();
        refreshCapsLock();
    });
    m_clock.start();
    qApp->installEventFilter(this);
}

StatusBar::~StatusBar()
{
    qApp->removeEventFilter(this);
}

QLabel* StatusBar::Panels(int index) const
{
    return index >= 1 && index <= PanelCount ? m_panels[index - 1] : nullptr;
}

QLabel* StatusBar::Panels(const QString& key) const
{
    for (int i = 0; i < PanelCount; ++i) {
        if (!key.isEmpty() && key == QLatin1String(kPanels[i].key))
            return m_panels[i];
    }
    return nullptr;
}

void StatusBar::refreshClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    Panels(kTimePanel)->setText(vb::Format(now, QStringLiteral("h:mm AM/PM")));
    Panels(kDatePanel)->setText(vb::Format(now, QStringLiteral("Short Date")));
}

void StatusBar::refreshCapsLock()
{
    const std::optional<bool> on = readCapsLock();
    m_caps = !on ? Lock::Unknown : *on ? Lock::On : Lock::Off;
    QLabel* panel = Panels(kCapsPanel);
    panel->setEnabled(m_caps == Lock::On);
    panel->setText(m_caps == Lock::Unknown ? QStringLiteral("CAPS ?") : QStringLiteral("CAPS"));
    panel->setToolTip(
        m_caps == Lock::Unknown ? QStringLiteral("The state of Caps Lock cannot be read here.") : QString());
}

void StatusBar::setNumLock(bool on)
{
    m_num = on;
    Panels(kNumPanel)->setEnabled(on);
}

// Caps Lock is read again whenever its key goes down or up. Num Lock is
// judged from what the keys produce: a digit from the keypad means it is on,
// a movement key from the keypad that it is off.
bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_CapsLock) {
        refreshCapsLock();
        return QStatusBar::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key the focused control leaves passes on to its parents: take it once.
        const KeySeen seen { key, key->timestamp(), key->key() };
        if (seen == m_lastKey)
            return QStatusBar::eventFilter(watched, event);
        m_lastKey = seen;
        const bool keypad = key->modifiers().testFlag(Qt::KeypadModifier);
        if (key->key() == Qt::Key_NumLock)
            setNumLock(!m_num);
        else if (keypad && isKeypadDigit(key->key()))
            setNumLock(true);
        else if (keypad && isKeypadMovement(key->key()))
            setNumLock(false);
    }
    return QStatusBar::eventFilter(watched, event);
}

} // namespace shell
