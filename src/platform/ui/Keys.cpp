#include "platform/ui/Keys.h"

#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/Owner.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <vector>

namespace ui {

namespace {

struct KeyPair
{
    int qt;
    int code;
};

// Keys whose code is not simply their Qt value. Where several Qt keys share
// one code (the shifted characters of a key), the first is the unshifted one.
constexpr KeyPair kKeyTable[] = {
    { Qt::Key_Backspace, vbKeyBack },
    { Qt::Key_Tab, vbKeyTab },
    { Qt::Key_Backtab, vbKeyTab },
    { Qt::Key_Clear, vbKeyClear },
    { Qt::Key_Return, vbKeyReturn },
    { Qt::Key_Enter, vbKeyReturn },
    { Qt::Key_Shift, vbKeyShift },
    { Qt::Key_Control, vbKeyControl },
    { Qt::Key_Alt, vbKeyMenu },
    { Qt::Key_Pause, vbKeyPause },
    { Qt::Key_CapsLock, vbKeyCapital },
    { Qt::Key_Escape, vbKeyEscape },
    { Qt::Key_Space, vbKeySpace },
    { Qt::Key_PageUp, vbKeyPageUp },
    { Qt::Key_PageDown, vbKeyPageDown },
    { Qt::Key_End, vbKeyEnd },
    { Qt::Key_Home, vbKeyHome },
    { Qt::Key_Left, vbKeyLeft },
    { Qt::Key_Up, vbKeyUp },
    { Qt::Key_Right, vbKeyRight },
    { Qt::Key_Down, vbKeyDown },
    { Qt::Key_Print, vbKeySnapshot },
    { Qt::Key_Insert, vbKeyInsert },
    { Qt::Key_Delete, vbKeyDelete },
    { Qt::Key_Help, vbKeyHelp },
    { Qt::Key_Menu, 93 },
    { Qt::Key_NumLock, vbKeyNumlock },
    { Qt::Key_ScrollLock, vbKeyScrollLock },
    { Qt::Key_Semicolon, 186 },
    { Qt::Key_Colon, 186 },
    { Qt::Key_Equal, 187 },
    { Qt::Key_Plus, 187 },
    { Qt::Key_Comma, 188 },
    { Qt::Key_Less, 188 },
    { Qt::Key_Minus, 189 },
    { Qt::Key_Underscore, 189 },
    { Qt::Key_Period, 190 },
    { Qt::Key_Greater, 190 },
    { Qt::Key_Slash, 191 },
    { Qt::Key_Question, 191 },
    { Qt::Key_QuoteLeft, 192 },
    { Qt::Key_AsciiTilde, 192 },
    { Qt::Key_BracketLeft, 219 },
    { Qt::Key_BraceLeft, 219 },
    { Qt::Key_Backslash, 220 },
    { Qt::Key_Bar, 220 },
    { Qt::Key_BracketRight, 221 },
    { Qt::Key_BraceRight, 221 },
    { Qt::Key_Apostrophe, 222 },
    { Qt::Key_QuoteDbl, 222 },
    // Shifted digits of a United States keyboard give the digit's code.
    { Qt::Key_ParenRight, vbKey0 },
    { Qt::Key_Exclam, vbKey0 + 1 },
    { Qt::Key_At, vbKey0 + 2 },
    { Qt::Key_NumberSign, vbKey0 + 3 },
    { Qt::Key_Dollar, vbKey0 + 4 },
    { Qt::Key_Percent, vbKey0 + 5 },
    { Qt::Key_AsciiCircum, vbKey0 + 6 },
    { Qt::Key_Ampersand, vbKey0 + 7 },
    { Qt::Key_Asterisk, vbKey0 + 8 },
    { Qt::Key_ParenLeft, vbKey0 + 9 },
};

// A control's own key handlers, kept as a hidden child object of the control
// so that they live exactly as long as it.
class KeyHooks : public QObject
{
public:
    explicit KeyHooks(QWidget* control)
        : QObject(control)
    {
        setObjectName(QStringLiteral("ui_keyHooks"));
    }
    std::vector<KeyDownHandler> down;
    std::vector<KeyPressHandler> press;
};

KeyHooks* hooksOf(const QWidget* widget)
{
    for (QObject* child : widget->children()) {
        if (auto* hooks = dynamic_cast<KeyHooks*>(child))
            return hooks;
    }
    return nullptr;
}

// The handlers for keys received by `widget`: its own, or those of the
// control it is the focus proxy of (the edit box inside a combo box).
KeyHooks* controlHooksFor(QWidget* widget)
{
    for (QWidget* w = widget; w;) {
        if (KeyHooks* hooks = hooksOf(w))
            return hooks;
        QWidget* parent = w->parentWidget();
        if (!parent || parent->focusProxy() != w)
            return nullptr;
        w = parent;
    }
    return nullptr;
}

// The window (a ui::Form or ui::Dialog) whose keys `widget` receives. Keys
// of another window it owns (a message box, a component's pick list) are that
// window's own, never its owner's: the search stops at the first window.
FormBase* formOfWindow(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* form = dynamic_cast<FormBase*>(w))
            return form;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

bool isTextBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QPlainTextEdit*>(widget);
}

// Select all and copy change no text: a text box takes them even where a key
// handler drops every character it does not want typed (Ctrl+A is
// character 1, Ctrl+C character 3).
bool keepsEditingCommand(const QWidget* receiver, const QKeyEvent& event)
{
    return isTextBox(receiver)
        && (event.matches(QKeySequence::SelectAll) || event.matches(QKeySequence::Copy));
}

// Enter on a push or tool button that has the focus presses it, in a form
// as in a dialog (Qt leaves a button without auto-default alone). Not when
// a handler moved the focus away: it took the Enter for its own purpose.
bool pressFocusedButton(QWidget* receiver)
{
    if (!qobject_cast<QPushButton*>(receiver) && !qobject_cast<QToolButton*>(receiver))
        return false;
    auto* button = static_cast<QAbstractButton*>(receiver);
    if (!button->isEnabled() || button->window()->focusWidget() != button)
        return false;
    button->click();
    return true;
}

// The button Esc clicks in `window`: a dialog's Cancel, Close or Exit.
QAbstractButton* escapeButtonOf(FormBase* window)
{
    auto* dialog = dynamic_cast<Dialog*>(window);
    return dialog ? dialog->escapeButton() : nullptr;
}

// The key event that types `ascii` in place of the original key.
std::unique_ptr<QKeyEvent> characterEvent(int ascii, Qt::KeyboardModifiers modifiers)
{
    int key = 0;
    QString text;
    switch (ascii) {
    case vbKeyReturn:
        key = Qt::Key_Return;
        text = QStringLiteral("\r");
        break;
    case vbKeyBack:
        key = Qt::Key_Backspace;
        text = QStringLiteral("\b");
        break;
    case vbKeyEscape:
        key = Qt::Key_Escape;
        text = QStringLiteral("\x1b");
        break;
    default:
        if (ascii < 32) {
            key = Qt::Key_A + ascii - 1;
            modifiers |= Qt::ControlModifier;
        } else {
            key = QChar(ascii).toUpper().unicode();
        }
        text = QChar(ascii);
    }
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, modifiers, text);
}

} // namespace

int keyCodeFromQt(int qtKey, bool keypad)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // the same values, 65..90
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? vbKeyNumpad0 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    if (keypad) {
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return vbKeyMultiply;
        case Qt::Key_Plus:
            return vbKeyAdd;
        case Qt::Key_Minus:
            return vbKeySubtract;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return vbKeyDecimal;
        case Qt::Key_Slash:
            return vbKeyDivide;
        default:
            break;
        }
    }
    for (const KeyPair& pair : kKeyTable) {
        if (pair.qt == qtKey)
            return pair.code;
    }
    return 0;
}

int qtKeyFromKeyCode(int keyCode)
{
    if (keyCode >= vbKeyA && keyCode <= vbKeyZ)
        return keyCode;
    if (keyCode >= vbKey0 && keyCode <= vbKey9)
        return keyCode;
    if (keyCode >= vbKeyNumpad0 && keyCode <= vbKeyNumpad9)
        return Qt::Key_0 + (keyCode - vbKeyNumpad0);
    if (keyCode >= vbKeyF1 && keyCode <= vbKeyF1 + 23)
        return Qt::Key_F1 + (keyCode - vbKeyF1);
    switch (keyCode) {
    case vbKeyMultiply:
        return Qt::Key_Asterisk;
    case vbKeyAdd:
        return Qt::Key_Plus;
    case vbKeySubtract:
        return Qt::Key_Minus;
    case vbKeyDecimal:
        return Qt::Key_Period;
    case vbKeyDivide:
        return Qt::Key_Slash;
    default:
        break;
    }
    for (const KeyPair& pair : kKeyTable) {
        if (pair.code == keyCode)
            return pair.qt;
    }
    return 0;
}

int shiftFromQt(int qtModifiers)
{
    int shift = 0;
    if (qtModifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (qtModifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (qtModifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

int keyAsciiOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return alt ? 0 : vbKeyReturn;
    case Qt::Key_Backspace:
        return alt ? 0 : vbKeyBack;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vbKeyTab;
    default:
        break;
    }
    if (alt && !ctrl)
        return 0; // menu accelerators type nothing
    if (ctrl && !alt)
        return event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z ? event.key() - Qt::Key_A + 1 : 0;
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    const int ch = text.at(0).unicode();
    return ch < 32 || ch == 127 ? 0 : ch;
}

namespace detail {

// Routes a key press through the key preview of its window and the control's
// own handlers, then hands the control the key that is left. The original
// event is always consumed and the outcome delivered as a fresh event, which
// goes its usual way (up to the parents when the control ignores it) without
// being routed a second time.
class KeyRouter : public QObject
{
public:
    static KeyRouter& instance()
    {
        static auto* router = new KeyRouter;
        return *router;
    }

    void watch(QWidget* widget)
    {
        widget->installEventFilter(this);
        const QList<QWidget*> children = widget->findChildren<QWidget*>();
        for (QWidget* child : children)
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                watch(static_cast<QWidget*>(child));
            break;
        }
        case QEvent::KeyPress:
            if (watched->isWidgetType())
                return route(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool route(QWidget* receiver, QKeyEvent* event)
    {
        if (m_delivering.contains(event))
            return false;
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
            return false;
        FormBase* window = formOfWindow(receiver);
        FormBase* form = window && window->KeyPreview() ? window : nullptr;
        KeyHooks* hooks = controlHooksFor(receiver);
        if (!window && !hooks)
            return false;

        // What the handlers open belongs to the receiver's window.
        const OwnerScope owner(receiver);
        // Handlers may close windows; keep copies of what they may destroy.
        QPointer<QWidget> guard(receiver);
        const std::vector<KeyDownHandler> downHandlers = hooks ? hooks->down : std::vector<KeyDownHandler> {};
        const std::vector<KeyPressHandler> pressHandlers
            = hooks ? hooks->press : std::vector<KeyPressHandler> {};
        event->accept();

        // The handlers run through the error boundary: an error shows the
        // error box and the key is abandoned.
        const int shift = shiftFromQt(event->modifiers());
        const int originalCode = keyCodeFromQt(event->key(), event->modifiers() & Qt::KeypadModifier);
        int code = originalCode;
        const bool keyDownRan = code == 0 || ui::guard([&] {
            if (form)
                form->Form_KeyDown(code, shift);
            for (const KeyDownHandler& handler : downHandlers) {
                if (code == 0 || !guard)
                    break;
                handler(code, shift);
            }
        });
        if (!guard || !keyDownRan)
            return true;

        const int originalAscii = keyAsciiOf(*event);
        int ascii = originalAscii;
        const bool keyPressRan = ascii == 0 || ui::guard([&] {
            if (form)
                form->Form_KeyPress(ascii);
            for (const KeyPressHandler& handler : pressHandlers) {
                if (ascii == 0 || !guard)
                    break;
                handler(ascii);
            }
        });
        if (!guard || !keyPressRan)
            return true;

        // What is left goes to the window's own Esc and Enter rules, then to
        // the control. Esc that no key-down handler took closes a dialog
        // through its Cancel, Close or Exit button (a character filter that
        // drops it only keeps it from the control).
        if (originalCode == vbKeyEscape && code == vbKeyEscape && shift == 0) {
            if (QAbstractButton* button = escapeButtonOf(window)) {
                button->click();
                return true;
            }
        }
        if (originalAscii == vbKeyReturn && ascii == vbKeyReturn && pressFocusedButton(receiver))
            return true;
        if (originalAscii != 0) {
            if (ascii == 0) {
                if (keepsEditingCommand(receiver, *event))
                    return deliver(receiver, std::unique_ptr<QKeyEvent>(event->clone()));
                return true;
            }
            if (ascii != originalAscii)
                return deliver(receiver, characterEvent(ascii, event->modifiers()));
        } else if (code != originalCode) {
            const int qtKey = qtKeyFromKeyCode(code);
            if (code == 0 || qtKey == 0)
                return true;
            return deliver(
                receiver, std::make_unique<QKeyEvent>(QEvent::KeyPress, qtKey, event->modifiers()));
        }
        return deliver(receiver, std::unique_ptr<QKeyEvent>(event->clone()));
    }

    bool deliver(QWidget* receiver, std::unique_ptr<QKeyEvent> event)
    {
        m_delivering.insert(event.get());
        QCoreApplication::sendEvent(receiver, event.get());
        m_delivering.remove(event.get());
        return true;
    }

    QSet<const QEvent*> m_delivering;
};

void routeKeysOfTree(QWidget* root)
{
    KeyRouter::instance().watch(root);
}

} // namespace detail

void onKeyDown(QWidget* control, KeyDownHandler handler)
{
    KeyHooks* hooks = hooksOf(control);
    if (!hooks)
        hooks = new KeyHooks(control);
    hooks->down.push_back(std::move(handler));
    detail::routeKeysOfTree(control);
}

void onKeyPress(QWidget* control, KeyPressHandler handler)
{
    KeyHooks* hooks = hooksOf(control);
    if (!hooks)
        hooks = new KeyHooks(control);
    hooks->press.push_back(std::move(handler));
    detail::routeKeysOfTree(control);
}

} // namespace ui
