// Windows in the classic event-driven model: a window class derives from
// ui::Form (an MDI child or a modeless top-level window) or ui::Dialog (a
// modal dialog), builds its controls in its constructor and overrides the
// event hooks it needs. Every window exists once, as its default instance in
// the forms registry (ui::forms()); report viewers and other windows shown
// several times at once are created with forms().create<T>().
//
// Life of a window:
//   - Load: forms().get<T>() constructs the window and runs Form_Load once,
//     before it is visible. Everything that touches a window goes through
//     get<T>(), so the first touch loads it. When Form_Load throws, the
//     window leaves the registry (destroyed later) and the error passes on.
//   - Show: Show() / forms().show<T>() modeless, ShowModal() /
//     forms().showModal<T>() modal (returns when the window is hidden or
//     unloaded). Form_Activate runs each time the window becomes the active
//     window of the program (another of its windows was active before).
//   - Hide(): the window disappears but stays loaded with all its state (a
//     modal showing returns); a dialog's accept(), reject() and done() hide it
//     the same way.
//   - Unload: the close box, Unload() and forms().unload<T>() run
//     Form_QueryUnload(Cancel, UnloadMode) then Form_Unload(Cancel); a non-zero
//     Cancel in either keeps the window. Otherwise the window is hidden, leaves
//     the registry at once and is destroyed when control returns to the event
//     loop; the next get<T>() makes a fresh window whose Form_Load runs again.
//     Code inside the window's own handlers may go on using the object after
//     Unload() returned: it is only deleted later.
//
// Key preview: with KeyPreview on (the default) Form_KeyDown and Form_KeyPress
// see every key typed in any control of the window before the control does;
// setting the key to 0 swallows it (see Keys.h for the exact order).
//
// Esc and Enter, in every window, once the key preview and the control's
// handlers have left them: Esc in a dialog clicks its Cancel button (the one
// given to setCancelButton, else its shown and enabled button captioned
// "Cancel", "Close" or "Exit") unless a key-down handler took it (KeyCode =
// 0); Enter on a focused push or tool button presses it, and Enter elsewhere
// in a dialog clicks its default button (QPushButton::setDefault).
#pragma once

#include "platform/ui/Keys.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>

class QAbstractButton;
class QMdiArea;
class QMdiSubWindow;

namespace ui {

// The UnloadMode argument of Form_QueryUnload: who asked to close the window.
enum UnloadModes : int
{
    vbFormControlMenu = 0, // the close box (or close() called on the widget)
    vbFormCode = 1, // Unload() / forms().unload<T>()
    vbAppWindows = 2, // the program is ending
    vbAppTaskManager = 3,
    vbFormMDIForm = 4,
    vbFormOwner = 5,
};

class Forms;

// The part shared by ui::Form and ui::Dialog: hooks, caption, key preview and
// the life-cycle actions. Reach the widget through widget().
class FormBase
{
public:
    virtual ~FormBase();
    FormBase(const FormBase&) = delete;
    FormBase& operator=(const FormBase&) = delete;

    // ---- event hooks: override what the window needs ----
    virtual void Form_Load() { }
    virtual void Form_Activate() { }
    virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) { }
    virtual void Form_Unload(int& /*Cancel*/) { }
    virtual void Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) { }
    virtual void Form_KeyPress(int& /*KeyAscii*/) { }

    // ---- properties ----
    QWidget* widget() const { return m_self; }
    QString Caption() const;
    void setCaption(const QString& caption); // also the title of its MDI sub-window
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    // Form_Load has run and the window has not been unloaded.
    bool isLoaded() const { return m_loaded && !m_unloaded; }
    // What would be lost if the program ended now ("2 unsaved charge lines"),
    // empty when nothing: the main window asks before it ends the program.
    virtual QString unsavedWork() const { return {}; }
    // The admission or visit number whose work the window holds (an entry
    // window opened for a patient), empty when it holds no patient's work.
    // Such a window is closed when its patient is left and is never filled
    // for another patient while it holds this one's lines. A window unloaded
    // with UnloadMode vbFormOwner has its unsaved work dropped: the nurse was
    // asked already, so the window does not ask again.
    virtual QString patientKey() const { return {}; }

    // ---- actions on this window (the default instance or a created one) ----
    void Show(); // modeless
    int ShowModal(); // modal; a Dialog returns its result code, a Form 0
    void Hide(); // stays loaded
    bool Unload(); // false when Form_QueryUnload or Form_Unload cancelled

protected:
    explicit FormBase(QWidget* self);

    // For Form::closeEvent / Dialog::closeEvent: runs the unload unless it is
    // already running; true when the window may close.
    bool closeRequested();
    void windowActivated();

private:
    friend class Forms;
    QWidget* m_self;
    bool m_keyPreview = true;
    bool m_loaded = false;
    bool m_unloading = false; // the unload hooks passed, the window is going
    bool m_unloaded = false;
    bool m_inUnloadHooks = false;
};

// A modeless window: a top-level window, or a sub-window of the main window's
// MDI area when setMdiChild(true) and the area is registered.
class Form : public QWidget, public FormBase
{
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The classic MDIChild property; set it in the constructor.
    bool isMdiChild() const { return m_mdiChild; }
    void setMdiChild(bool on) { m_mdiChild = on; }
    // The sub-window holding the form while it is shown as an MDI child.
    QMdiSubWindow* mdiSubWindow() const;
    // The form is the MDI area's current sub-window (the one in front, also
    // while a dialog is active), or is not shown in an MDI area at all.
    bool isCurrentMdiChild() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_mdiChild = false;
};

// A dialog, usually shown modal.
class Dialog : public QDialog, public FormBase
{
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    // Esc clicks this button (the classic Cancel property). Without one it
    // clicks the dialog's button captioned "Cancel", "Close" or "Exit".
    void setCancelButton(QAbstractButton* button) { m_cancelButton = button; }
    QAbstractButton* cancelButton() const { return m_cancelButton; }
    // The button Esc clicks now: the cancel button when set, else the first
    // shown and enabled button of the dialog captioned "Cancel", "Close" or
    // "Exit" (access-key marks and case aside); nullptr when there is none or
    // the cancel button is hidden or disabled.
    QAbstractButton* escapeButton() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QAbstractButton> m_cancelButton;
};

// The forms registry: default instances, loaded windows, the MDI area.
class Forms
{
public:
    // The default instance of T, created and loaded (Form_Load) on first use.
    template <class T> T& get()
    {
        static_assert(std::is_base_of_v<FormBase, T> && std::is_base_of_v<QWidget, T>,
            "a window derives from ui::Form or ui::Dialog");
        if (FormBase* form = defaultInstance(typeid(T)))
            return static_cast<T&>(*form);
        T* form = new T();
        load(*form, typeid(T));
        return *form;
    }

    // The default instance when it is loaded, else nullptr (never loads it).
    template <class T> T* find() const { return static_cast<T*>(defaultInstance(typeid(T))); }

    template <class T> bool isLoaded() const { return find<T>() != nullptr; }

    // Unloads the default instance (Form_QueryUnload with `mode`, then
    // Form_Unload); false when one of them cancelled. True when not loaded.
    template <class T> bool unload(int mode = vbFormCode)
    {
        T* form = find<T>();
        return form == nullptr || unload(*form, mode);
    }

    // Loads (when needed) and shows the default instance modeless.
    template <class T> T& show()
    {
        T& form = get<T>();
        show(form);
        return form;
    }

    // Loads (when needed) and shows the default instance modal; returns when
    // it is hidden or unloaded, with the dialog's result code (0 for a Form).
    template <class T> int showModal() { return showModal(get<T>()); }

    // A further, independent instance of T (not the default one), loaded; it
    // is listed in loaded() and destroyed by its unload like any other.
    template <class T, class... Args> T& create(Args&&... args)
    {
        T* form = new T(std::forward<Args>(args)...);
        load(*form, std::nullopt);
        return *form;
    }

    void show(FormBase& form);
    int showModal(FormBase& form);
    bool unload(FormBase& form, int mode = vbFormCode);

    // Every loaded window (default instances and created ones) in load order.
    QList<FormBase*> loaded() const;
    // Test fixtures: destroys every loaded window at once, without hooks.
    void destroyAll();

    // The main window's MDI area: forms marked as MDI children are shown in it.
    void setMdiArea(QMdiArea* area);
    QMdiArea* mdiArea() const;

private:
    friend class FormBase;
    friend Forms& forms();
    Forms() = default;

    FormBase* defaultInstance(std::type_index type) const;
    void load(FormBase& form, std::optional<std::type_index> type);
    void forget(FormBase& form);
    void activated(FormBase* form);

    struct Entry
    {
        FormBase* form;
        std::optional<std::type_index> type; // set for default instances
    };
    QList<Entry> m_entries; // load order
    QPointer<QMdiArea> m_mdiArea;
    FormBase* m_lastActive = nullptr;
};

// The one registry of the program.
Forms& forms();

} // namespace ui
