#include "platform/ui/Owner.h"

#include "platform/ui/Form.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace ui {

namespace {

// The windows whose handlers are running, innermost last.
std::vector<QPointer<QWidget>>& scopes()
{
    static std::vector<QPointer<QWidget>> stack;
    return stack;
}

// `w` is `ancestor` or lies within it, across windows too (a window owned by
// a window owned by `ancestor`).
bool within(const QWidget* w, const QWidget* ancestor)
{
    for (; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

// A window that may own others: a plain window or a dialog, shown, and not
// the one being opened.
bool mayOwn(const QWidget* candidate, const QWidget* opening)
{
    if (!candidate || !candidate->isVisible())
        return false;
    const Qt::WindowType type = candidate->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    return !opening || !within(candidate, opening);
}

} // namespace

OwnerScope::OwnerScope(const QObject* context)
{
    if (context && context->isWidgetType()) {
        scopes().emplace_back(static_cast<const QWidget*>(context)->window());
        m_pushed = true;
    }
}

OwnerScope::~OwnerScope()
{
    if (m_pushed)
        scopes().pop_back();
}

QWidget* mainWindow()
{
    QMdiArea* area = forms().mdiArea();
    return area ? area->window() : nullptr;
}

QWidget* ownerFor(const QWidget* opening)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!mayOwn(modal, opening))
        modal = nullptr;
    const auto& stack = scopes();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        QWidget* window = it->data();
        if (!mayOwn(window, opening))
            continue;
        // A handler of a window that a modal window now blocks (it opened
        // the modal window and waits for it) does not own what opens now.
        if (modal && !within(window, modal))
            break;
        return window;
    }
    if (modal)
        return modal;
    if (QWidget* main = mainWindow(); mayOwn(main, opening))
        return main;
    if (QWidget* active = QApplication::activeWindow(); mayOwn(active, opening))
        return active;
    return nullptr;
}

void returnKeyboardTo(QWidget* opener, const QWidget* closed)
{
    QWidget* main = mainWindow();
    if (!opener || opener == main || !opener->isVisible())
        return;
    const QWidget* active = QApplication::activeWindow();
    if (!active || active == main || active == closed || !active->isVisible())
        opener->activateWindow();
}

} // namespace ui
