#include "shell/StatusBar.h"

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Format.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>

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
    Panels(kCapsPanel)->setEnabled(false);
    Panels(kNumPanel)->setEnabled(false);

    refreshClock();
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &StatusBar::refreshClock);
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

void StatusBar::setLock(bool& lock, bool on, int panel)
{
    lock = on;
    Panels(panel)->setEnabled(on);
}

// The desktop does not tell a program the state of its lock keys, so the bar
// reads it from what the keys produce: a letter typed in capitals without
// Shift (or in small letters with it) means Caps Lock is on; a digit from the
// keypad means Num Lock is on, a movement key from it that it is off.
bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key the focused control leaves passes on to its parents: take it once.
        const KeySeen seen { key, key->timestamp(), key->key() };
        if (seen == m_lastKey)
            return QStatusBar::eventFilter(watched, event);
        m_lastKey = seen;
        const bool keypad = key->modifiers().testFlag(Qt::KeypadModifier);
        if (key->key() == Qt::Key_CapsLock) {
            setLock(m_caps, !m_caps, kCapsPanel);
        } else if (key->key() == Qt::Key_NumLock) {
            setLock(m_num, !m_num, kNumPanel);
        } else if (keypad && isKeypadDigit(key->key())) {
            setLock(m_num, true, kNumPanel);
        } else if (keypad && isKeypadMovement(key->key())) {
            setLock(m_num, false, kNumPanel);
        } else if (key->text().size() == 1 && key->text().at(0).isLetter()) {
            const QChar c = key->text().at(0);
            if (c.isUpper() != c.isLower()) {
                const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
                setLock(m_caps, c.isUpper() != shift, kCapsPanel);
            }
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

} // namespace shell
