#include "platform/ui/Form.h"

#include "platform/ui/KeyRouter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QScreen>
#include <algorithm>

namespace ui {

namespace {

// The widget that appears on screen for a form: its MDI sub-window when it
// has one, else the form itself.
QWidget* outerWidget(const FormBase& form)
{
    QWidget* w = form.widget();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

// Ends a modal showing of a plain widget when it is hidden or destroyed.
class ModalEnd : public QObject
{
public:
    ModalEnd(QWidget* watched, QEventLoop* loop)
        : QObject(watched)
        , m_loop(loop)
    {
        watched->installEventFilter(this);
    }
    ~ModalEnd() override { m_loop->quit(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};

// Set on a dialog whose owner the registry chose for one showing.
constexpr char kBorrowedOwner[] = "ui_borrowedOwner";

// The window a dialog shown now belongs to: the program's modal window or
// active window (an entry window whose save asks for an access code), else
// `fallback` (the main window). The dialog itself never owns itself.
QWidget* ownerForDialog(QWidget* dialog, QWidget* fallback)
{
    for (QWidget* candidate : { QApplication::activeModalWidget(), QApplication::activeWindow() }) {
        // Only a window or a dialog: never a tool window such as the
        // companion character.
        const bool plainWindow
            = candidate && (candidate->windowType() == Qt::Window || candidate->windowType() == Qt::Dialog);
        if (plainWindow && candidate != dialog && candidate->isVisible() && !dialog->isAncestorOf(candidate))
            return candidate;
    }
    return fallback;
}

// Moves a top-level window below the main window's menu bar and toolbar
// when it would cover them: its frame starts no higher than the top of the
// child area.
void keepBelowMenus(QWidget* window, const QMdiArea* area)
{
    if (!area || !area->isVisible() || window->isMaximized() || window->isFullScreen())
        return;
    const int areaTop = area->mapToGlobal(QPoint(0, 0)).y();
    const QRect frame = window->frameGeometry();
    if (frame.top() >= areaTop)
        return;
    window->move(frame.left(), areaTop);
    // A window that then reaches past the bottom of the screen gives up the
    // height it can.
    const QRect screen = area->screen()->availableGeometry();
    const int overhang = window->frameGeometry().bottom() - screen.bottom();
    if (overhang > 0)
        window->resize(window->width(), std::max(window->minimumHeight(), window->height() - overhang));
}

// A top-level window of the program (an entry window, a viewer) belongs to
// the main window once that is registered (its child area): the window
// manager keeps it in front of the main window, and it opens below the main
// window's menu bar. Dialogs find their owner when they are shown modal.
void ownByMainWindow(QWidget* window, QMdiArea* area)
{
    if (!area || !window->isWindow() || qobject_cast<QDialog*>(window))
        return;
    QWidget* main = area->window();
    if (!window->parentWidget() && window != main)
        window->setParent(main, window->windowFlags() | Qt::Window);
    if (window->parentWidget() == main)
        keepBelowMenus(window, area);
}

} // namespace

// ---------------------------------------------------------------------------
// FormBase
// ---------------------------------------------------------------------------

FormBase::FormBase(QWidget* self)
    : m_self(self)
{
    detail::routeKeysOfTree(self);
}

FormBase::~FormBase()
{
    forms().forget(*this);
}

QString FormBase::Caption() const
{
    return m_self->windowTitle();
}

void FormBase::setCaption(const QString& caption)
{
    m_self->setWindowTitle(caption);
}

void FormBase::Show()
{
    forms().show(*this);
}

int FormBase::ShowModal()
{
    return forms().showModal(*this);
}

void FormBase::Hide()
{
    outerWidget(*this)->hide();
}

bool FormBase::Unload()
{
    return forms().unload(*this, vbFormCode);
}

bool FormBase::closeRequested()
{
    if (m_unloading || m_unloaded)
        return true;
    return forms().unload(*this, vbFormControlMenu);
}

void FormBase::windowActivated()
{
    forms().activated(this);
}

// ---------------------------------------------------------------------------
// Form
// ---------------------------------------------------------------------------

Form::Form(QWidget* parent)
    : QWidget(parent)
    , FormBase(this)
{
}

Form::~Form() = default;

QMdiSubWindow* Form::mdiSubWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && isWindow())
        windowActivated();
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (closeRequested())
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------------------
// Dialog
// ---------------------------------------------------------------------------

Dialog::Dialog(QWidget* parent)
    : QDialog(parent)
    , FormBase(this)
{
}

Dialog::~Dialog() = default;

bool Dialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        windowActivated();
    return QDialog::event(event);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    if (closeRequested())
        event->accept();
    else
        event->ignore();
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_cancelButton && m_cancelButton->isEnabled() && m_cancelButton->isVisible())
            m_cancelButton->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// Forms
// ---------------------------------------------------------------------------

Forms& forms()
{
    // Never destroyed: windows may outlive static destruction at exit.
    static Forms* registry = new Forms;
    return *registry;
}

FormBase* Forms::defaultInstance(std::type_index type) const
{
    for (const Entry& entry : m_entries) {
        if (entry.type == type)
            return entry.form;
    }
    return nullptr;
}

void Forms::load(FormBase& form, std::optional<std::type_index> type)
{
    m_entries.append(Entry { &form, type });
    form.m_loaded = true;
    detail::routeKeysOfTree(form.widget());
    try {
        form.Form_Load();
    } catch (...) {
        // A window whose load failed is not kept half loaded as the default
        // instance: it leaves the registry, and the next touch loads afresh.
        forget(form);
        form.m_unloaded = true;
        outerWidget(form)->deleteLater();
        throw;
    }
}

void Forms::forget(FormBase& form)
{
    m_entries.removeIf([&form](const Entry& entry) { return entry.form == &form; });
    if (m_lastActive == &form)
        m_lastActive = nullptr;
}

void Forms::activated(FormBase* form)
{
    if (!form || form == m_lastActive || form->m_unloading || form->m_unloaded)
        return;
    m_lastActive = form;
    form->Form_Activate();
}

void Forms::show(FormBase& form)
{
    QWidget* w = form.widget();
    auto* asForm = dynamic_cast<Form*>(&form);
    if (asForm && asForm->isMdiChild() && m_mdiArea) {
        QMdiSubWindow* sub = asForm->mdiSubWindow();
        if (!sub)
            sub = m_mdiArea->addSubWindow(w);
        w->show();
        sub->show();
        m_mdiArea->setActiveSubWindow(sub);
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && !dialog->parentWidget() && m_mdiArea)
        dialog->setParent(m_mdiArea->window(), dialog->windowFlags());
    ownByMainWindow(w, m_mdiArea);
    w->show();
    w->raise();
    w->activateWindow();
}

int Forms::showModal(FormBase& form)
{
    QWidget* w = form.widget();
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        // A dialog belongs to the window that opened it, so that closing it
        // gives that window back the focus (and the window manager keeps
        // them together in front of the main window). Between showings it
        // goes back to the main window: the opener may be closed meanwhile.
        QWidget* main = m_mdiArea ? m_mdiArea->window() : nullptr;
        const bool borrow = main
            && (!dialog->parentWidget() || dialog->parentWidget() == main
                || dialog->property(kBorrowedOwner).toBool());
        QWidget* owner = borrow ? ownerForDialog(dialog, main) : nullptr;
        if (borrow && owner && owner != dialog->parentWidget()) {
            dialog->setParent(owner, dialog->windowFlags());
            dialog->setProperty(kBorrowedOwner, true);
        }
        QPointer<QDialog> guard(dialog);
        const QPointer<QWidget> opener(borrow ? owner : nullptr);
        const int result = dialog->exec();
        if (guard && borrow && dialog->parentWidget() != main)
            dialog->setParent(main, dialog->windowFlags());
        // The focus goes back to the opener, unless the dialog's work made
        // another window active.
        const QWidget* active = QApplication::activeWindow();
        const bool fellBack = !active || active == main || active == dialog || !active->isVisible();
        if (opener && opener != main && opener->isVisible() && fellBack)
            opener->activateWindow();
        return result;
    }

    // A Form shown modal: an application-modal top-level window with an event
    // loop of its own until it is hidden or destroyed. (A form already shown
    // as an MDI sub-window stays there, and then nothing else is blocked.)
    QWidget* outer = outerWidget(form);
    QPointer<QWidget> guard(outer);
    const bool topLevel = outer->isWindow();
    if (topLevel) {
        outer->hide();
        ownByMainWindow(outer, m_mdiArea);
        outer->setWindowModality(Qt::ApplicationModal);
    }
    QEventLoop loop;
    auto* end = new ModalEnd(outer, &loop);
    outer->show();
    outer->raise();
    outer->activateWindow();
    if (outer->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (guard) {
        delete end;
        if (topLevel)
            outer->setWindowModality(Qt::NonModal);
    }
    return 0;
}

bool Forms::unload(FormBase& form, int mode)
{
    if (form.m_unloading || form.m_unloaded)
        return true;
    if (form.m_inUnloadHooks)
        return false;
    int cancel = 0;
    {
        // Reset even when a hook throws, so that a later unload can run.
        form.m_inUnloadHooks = true;
        const auto reset = qScopeGuard([&form] { form.m_inUnloadHooks = false; });
        form.Form_QueryUnload(cancel, mode);
        if (cancel == 0)
            form.Form_Unload(cancel);
    }
    if (cancel != 0)
        return false;

    form.m_unloading = true;
    const bool registered = std::any_of(
        m_entries.cbegin(), m_entries.cend(), [&form](const Entry& entry) { return entry.form == &form; });
    forget(form);
    QWidget* outer = outerWidget(form);
    outer->hide();
    form.m_unloaded = true;
    if (registered)
        outer->deleteLater();
    return true;
}

QList<FormBase*> Forms::loaded() const
{
    QList<FormBase*> list;
    for (const Entry& entry : m_entries)
        list.append(entry.form);
    return list;
}

void Forms::destroyAll()
{
    // Collect first: deleting one window may delete another (a child dialog).
    QList<QPointer<QWidget>> windows;
    for (const Entry& entry : m_entries) {
        entry.form->m_unloaded = true;
        windows.append(outerWidget(*entry.form));
    }
    m_entries.clear();
    m_lastActive = nullptr;
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

void Forms::setMdiArea(QMdiArea* area)
{
    if (m_mdiArea)
        QObject::disconnect(m_mdiArea, &QMdiArea::subWindowActivated, nullptr, nullptr);
    m_mdiArea = area;
    if (!area)
        return;
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* sub) {
        if (sub)
            activated(dynamic_cast<FormBase*>(sub->widget()));
    });
}

QMdiArea* Forms::mdiArea() const
{
    return m_mdiArea;
}

} // namespace ui
