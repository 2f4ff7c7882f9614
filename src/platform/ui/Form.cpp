#include "platform/ui/Form.h"

#include "platform/ui/KeyRouter.h"
#include "platform/ui/Owner.h"
#include "platform/ui/TitleWidth.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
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

// The main window's client area (below its menu bar and toolbar, above its
// status bar) on the screen, or an empty rectangle without a shown main window.
QRect clientArea(const QMdiArea* area)
{
    if (!area || !area->isVisible())
        return {};
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}

// The window manager's frame around `window`: known once it was shown under
// one; before that the frame of the main window stands in for it.
QMargins frameOf(const QWidget* window, const QWidget* main)
{
    for (const QWidget* w : { window, main }) {
        if (!w)
            continue;
        const QRect frame = w->frameGeometry();
        const QRect inner = w->geometry();
        const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
            frame.right() - inner.right(), frame.bottom() - inner.bottom());
        if (!margins.isNull())
            return margins;
    }
    return {};
}

// The size a window will have when shown: its own once sized, else the size
// Qt gives it from its layout.
QSize sizeWhenShown(const QWidget* window)
{
    if (window->testAttribute(Qt::WA_Resized) || window->isVisible())
        return window->size();
    return window->sizeHint().expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
}

// Moves `window`, whose frame is `outer` large, so that its frame lies
// inside `client` as far as it can.
void moveInside(QWidget* window, const QRect& client, const QSize& outer)
{
    const QPoint at = window->frameGeometry().topLeft();
    const int left
        = std::clamp(at.x(), client.left(), std::max(client.left(), client.right() + 1 - outer.width()));
    const int top
        = std::clamp(at.y(), client.top(), std::max(client.top(), client.bottom() + 1 - outer.height()));
    if (QPoint(left, top) != at)
        window->move(left, top);
}

} // namespace

void fitInClientArea(QWidget* window, bool resize)
{
    const QMdiArea* area = forms().mdiArea();
    const QRect client = clientArea(area);
    if (client.isEmpty() || !window->isWindow() || window->isMaximized() || window->isFullScreen())
        return;
    const QMargins frame = frameOf(window, area->window());
    const QSize room = client.size().shrunkBy(frame);
    const QSize now = sizeWhenShown(window);
    if (!resize) {
        moveInside(window, client, now.grownBy(frame));
        return;
    }
    // As wide as its title needs, within the room there is; never taller
    // or wider than the room (its minimum gives way where it must).
    // A window laid out by hand (no layout) keeps its size: its controls
    // would overlap; one with a layout keeps what its layout needs.
    const QSize least = window->layout() ? window->minimumSizeHint().expandedTo(QSize(0, 0)) : now;
    QSize size = now.boundedTo(room).expandedTo(least);
    size.setWidth(std::max(size.width(), std::min(titleWidth(window->windowTitle()), room.width())));
    if (size.width() < window->minimumWidth() || size.height() < window->minimumHeight())
        window->setMinimumSize(window->minimumSize().boundedTo(size));
    if (size != now)
        window->resize(size);
    moveInside(window, client, size.grownBy(frame));
}

namespace {

// A window's frame on the screen; before the window manager has framed it,
// its geometry in the frame `standIn` has.
QRect frameRect(const QWidget* window, const QWidget* standIn)
{
    return window->geometry().marginsAdded(frameOf(window, standIn));
}

// Puts a dialog about to be shown in the middle of the window that owns it
// (its parent's window), then inside the client area. Every showing: a
// dialog shown again may belong to another window by then, or its owner
// may have moved.
void centreOnOwner(QDialog& dialog)
{
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    const QMargins frame = frameOf(&dialog, owner);
    const QSize size = sizeWhenShown(&dialog);
    QRect placed(QPoint(0, 0), size.grownBy(frame));
    placed.moveCenter(frameRect(owner, mainWindow()).center());
    // Placed by its geometry (inside the frame), which means the same
    // before and after the window manager has framed the dialog.
    dialog.setGeometry(placed.marginsRemoved(frame));
    fitInClientArea(&dialog, false);
}

// Fits a window shown under a window manager again once the manager has
// placed and framed it (it may move a new window where it likes, and the
// frame's size is known only then).
class PlacedWatch : public QObject
{
public:
    static constexpr char kName[] = "ui_placedWatch";

    PlacedWatch(QWidget* window, bool resize)
        : QObject(window)
        , m_resize(resize)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
        m_timer.start();
    }

    // Watches the window's placing after a further showing.
    void restart() { m_timer.start(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
            return false;
        // Only the placing after the showing: later the user moves the window.
        if (m_timer.elapsed() > kPlacingMs)
            return false;
        if (!m_fitting) {
            m_fitting = true;
            // A dialog sized by its own showing, or framed only now, is
            // centred again on its owner.
            if (auto* dialog = qobject_cast<QDialog*>(watched))
                centreOnOwner(*dialog);
            else
                fitInClientArea(static_cast<QWidget*>(watched), m_resize);
            m_fitting = false;
        }
        return false;
    }

private:
    static constexpr int kPlacingMs = 1500;
    QElapsedTimer m_timer;
    bool m_resize;
    bool m_fitting = false;
};

// Fits `window` into the client area when it shows and when the window
// manager has placed it.
void watchPlacing(QWidget* window, bool resize)
{
    if (auto* watch
        = window->findChild<QObject*>(QLatin1String(PlacedWatch::kName), Qt::FindDirectChildrenOnly))
        static_cast<PlacedWatch*>(watch)->restart();
    else
        new PlacedWatch(window, resize);
}

// A top-level window of the program (an entry window, a viewer) belongs to
// the window that opened it, the main window when that was the main window
// or nothing: the window manager keeps it in front of its owner (the window
// is a dialog to it, which is what makes the X11 platform name the owner).
// It opens inside the main window's client area.
void ownWindow(QWidget* window, QMdiArea* area)
{
    if (!area || !window->isWindow() || qobject_cast<QDialog*>(window))
        return;
    QWidget* main = area->window();
    if (window == main)
        return;
    if (!window->isVisible()) {
        QWidget* owner = ownerFor(window);
        if (!owner)
            owner = main;
        const Qt::WindowFlags flags = (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog;
        if (window->parentWidget() != owner || window->windowFlags() != flags)
            window->setParent(owner, flags);
    }
    fitInClientArea(window);
    watchPlacing(window, true);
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

bool Form::isCurrentMdiChild() const
{
    QMdiSubWindow* sub = mdiSubWindow();
    if (sub == nullptr || sub->mdiArea() == nullptr)
        return true;
    QMdiSubWindow* current = sub->mdiArea()->currentSubWindow();
    return current == nullptr || current == sub;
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

namespace {

// A caption without its access-key marks ("E&xit" is "Exit", "&&" one "&").
QString withoutAccessKeys(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && ++i >= caption.size())
            break;
        plain.append(caption.at(i));
    }
    return plain;
}

bool closesTheWindow(const QAbstractButton& button)
{
    const QString caption = withoutAccessKeys(button.text()).trimmed();
    for (const char* word : { "Cancel", "Close", "Exit" }) {
        if (caption.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QAbstractButton* Dialog::escapeButton() const
{
    auto* self = const_cast<Dialog*>(this);
    const auto usable
        = [self](const QAbstractButton* button) { return button->isEnabled() && button->isVisibleTo(self); };
    if (m_cancelButton)
        return usable(m_cancelButton) ? m_cancelButton.data() : nullptr;
    const QList<QAbstractButton*> buttons = findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->window() == this && usable(button) && closesTheWindow(*button))
            return button;
    }
    return nullptr;
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // Esc never rejects a dialog by itself: the key routing clicks the
    // escape button, unless a key-down handler took the key.
    if (event->key() == Qt::Key_Escape) {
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
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && !dialog->parentWidget() && m_mdiArea) {
        QWidget* owner = ownerFor(dialog);
        dialog->setParent(owner ? owner : m_mdiArea->window(), dialog->windowFlags());
    }
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        if (dialog->layout() && dialog->sizeHint().width() < titleWidth(dialog->windowTitle()))
            fitWidthToTitle(*dialog);
        if (!dialog->isVisible())
            centreOnOwner(*dialog);
        if (m_mdiArea)
            watchPlacing(dialog, false);
    }
    ownWindow(w, m_mdiArea);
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
        QWidget* owner = borrow ? ownerFor(dialog) : nullptr;
        if (borrow && owner && owner != dialog->parentWidget()) {
            dialog->setParent(owner, dialog->windowFlags());
            dialog->setProperty(kBorrowedOwner, true);
        }
        // As wide as its title (only where it is narrower: a dialog's size
        // is its design), centred on its owner, and inside the client area.
        if (dialog->layout() && dialog->sizeHint().width() < titleWidth(dialog->windowTitle()))
            fitWidthToTitle(*dialog);
        if (!dialog->isVisible())
            centreOnOwner(*dialog);
        if (main)
            watchPlacing(dialog, false);
        QPointer<QDialog> guard(dialog);
        const QPointer<QWidget> opener(borrow ? owner : nullptr);
        const int result = dialog->exec();
        if (guard && borrow && dialog->parentWidget() != main)
            dialog->setParent(main, dialog->windowFlags());
        // The focus goes back to the opener, unless the dialog's work made
        // another window active.
        returnKeyboardTo(opener, dialog);
        return result;
    }

    // A Form shown modal: an application-modal top-level window with an event
    // loop of its own until it is hidden or destroyed. (A form already shown
    // as an MDI sub-window stays there, and then nothing else is blocked.)
    QWidget* outer = outerWidget(form);
    QPointer<QWidget> guard(outer);
    const bool topLevel = outer->isWindow();
    QPointer<QWidget> opener;
    if (topLevel) {
        outer->hide();
        ownWindow(outer, m_mdiArea);
        opener = outer->parentWidget();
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
    returnKeyboardTo(opener, outer);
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
    // The windows it owns stay open (and loaded) with the main window.
    if (QWidget* main = mainWindow(); main && main != outer) {
        for (const Entry& entry : std::as_const(m_entries)) {
            QWidget* owned = outerWidget(*entry.form);
            if (owned->isWindow() && owned->parentWidget() == outer) {
                const bool shown = owned->isVisible();
                owned->setParent(main, owned->windowFlags());
                if (shown)
                    owned->show();
            }
        }
    }
    const bool wasActive = QApplication::activeWindow() == outer;
    outer->hide();
    form.m_unloaded = true;
    // A window closing gives the keyboard back to the window that opened it.
    if (wasActive && outer->isWindow())
        returnKeyboardTo(outer->parentWidget(), outer);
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
