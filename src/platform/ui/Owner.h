// Who owns a window or a box the program opens now.
//
// A window the program opens belongs to the window that opened it: an entry
// window to the main window (or to the entry window it was opened from), and
// the access-code and validation dialogs, message boxes and report previews
// to the entry window whose handler opened them. The window manager then
// keeps the new window in front of its owner, and gives the keyboard back to
// the owner when it closes.
//
// The opener is known, not guessed from the active window: every click and
// key the application (ui::Application) dispatches, and every key handler,
// runs inside an OwnerScope of the window that took it. Code that opens
// something outside such a handler (a timer, a test) names the owner itself:
//
//     ui::OwnerScope owner(this);
//     ui::forms().showModal<frmTransaction_UserValidation>();
#pragma once

class QObject;
class QWidget;

namespace ui {

// While it lives, windows and boxes opened belong to the window of
// `context` (when it is a widget; any other object changes nothing).
class OwnerScope
{
public:
    explicit OwnerScope(const QObject* context);
    ~OwnerScope();
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

private:
    bool m_pushed = false;
};

// The window that owns `opening` (a dialog, a box or a window about to be
// shown; may be null) now: the window of the innermost running handler, unless
// a modal window blocks it (then the modal window); without a handler the
// modal window, else the main window. Without a main window (a window tried
// on its own) the active window, or null. Never `opening` itself, a window
// inside it, or a tool window such as the companion character.
QWidget* ownerFor(const QWidget* opening);

// The main window (the window of the registered child area), or null.
QWidget* mainWindow();

// Keeps a top-level window within the main window's client area (below its
// menu bar and toolbar): no taller or wider than the area with its frame,
// as wide as its title needs, and moved inside it. Nothing without a shown
// main window. Windows shown through the forms registry are fitted already;
// a dialog (its size is its design) is only moved inside (`resize` false).
void fitInClientArea(QWidget* window, bool resize = true);

// Gives the keyboard back to `opener` once `closed`, which it opened, has
// closed; unless that work made another window (not the main window) active.
void returnKeyboardTo(QWidget* opener, const QWidget* closed);

} // namespace ui
