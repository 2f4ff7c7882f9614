/*
 * Turns any exception escaping a handler or an event dispatch into one information box and lets
 * the program go on. describeError picks the text by the error's dynamic type. The two ReportError
 * overloads and ReportUnknownError all build their text and pass it to showErrorBox. guard and
 * ignoreErrors run a handler and report whether it reached its end, with or without the box.
 * Application::notify wraps every event dispatch in the same catch. For mouse, key and shortcut
 * events it also holds an OwnerScope on the receiver.
 */
#include "platform/ui/Guard.h"

#include "platform/data/Error.h"
#include "platform/reports/ReportError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Owner.h"
#include "platform/vb/Error.h"

namespace ui {

namespace {

void showErrorBox(const QString& description)
{
    MsgBox(description + QStringLiteral("\r\n\r\n") + QStringLiteral("Please notify your IT department."),
        vbInformation | vbOKOnly, QStringLiteral("Notification"));
}

} // namespace

QString describeError(const std::exception& error)
{
    // The known error types are tried in this order; any other std::exception falls back to
    // what(), read as UTF-8.
    if (const auto* e = dynamic_cast<const data::Error*>(&error))
        return e->description();
    if (const auto* e = dynamic_cast<const vb::Error*>(&error))
        return e->description();
    if (const auto* e = dynamic_cast<const reports::Error*>(&error))
        return e->description();
    return QString::fromUtf8(error.what());
}

void ReportError(const std::exception& error)
{
    showErrorBox(describeError(error));
}

void ReportError(const std::exception& error, const QString& outcome)
{
    showErrorBox(describeError(error) + QStringLiteral("\r\n\r\n") + outcome);
}

void ReportUnknownError()
{
    showErrorBox(QStringLiteral("Unknown error"));
}

bool guard(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ReportError(error);
    } catch (...) {
        ReportUnknownError();
    }
    return false;
}

bool ignoreErrors(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        return false;
    }
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

// What a click or a key opens belongs to the window that took the click or
// the key (see Owner.h).
bool Application::notify(QObject* receiver, QEvent* event)
{
    bool input = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        input = true;
        break;
    default:
        break;
    }
    // The scope lasts until notify returns, so it covers every handler this dispatch runs;
    // non-input events pass nullptr instead of the receiver.
    const OwnerScope owner(input ? receiver : nullptr);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(error);
    } catch (...) {
        ReportUnknownError();
    }
    // Reached only after an error: the event is reported as not handled.
    return false;
}

} // namespace ui
