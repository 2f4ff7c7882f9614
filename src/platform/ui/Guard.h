// The one error boundary of the program's handlers.
//
// Every handler a control, timer or menu runs goes through ui::guard (or is
// connected with ui::connectGuarded): an error thrown inside shows the error
// box and the action is abandoned; the program goes on. ui::ignoreErrors is
// for the few steps whose failure the program passes over in silence.
// Application (a QApplication) catches whatever still escapes at the event
// dispatch, so no error ever ends the program.
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

// The readable description of an error (data, runtime and report errors give
// their own description; anything else its what()).
QString describeError(const std::exception& error);

// The error box: the error's description, an empty line and
// "Please notify your IT department.", information icon, OK, title "Notification".
void ReportError(const std::exception& error);
// The error box with `outcome` (what became of the user's work) between the
// description and the request to notify the IT department.
void ReportError(const std::exception& error, const QString& outcome);
// The same box for an error of unknown kind.
void ReportUnknownError();

// Runs `handler`; an error shows the error box. True when it ran to its end.
bool guard(const std::function<void()>& handler);

// Runs `body` and returns its result; an error shows the error box and
// `onError` is returned.
template <class Body, class Result> Result guard(Body&& body, Result onError)
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        ReportError(error);
    } catch (...) {
        ReportUnknownError();
    }
    return onError;
}

// Runs `handler`; an error is passed over without a word. True when it ran to
// its end.
bool ignoreErrors(const std::function<void()>& handler);

// Runs `body` and returns its result, or `onError` after an error (no box).
template <class Body, class Result> Result ignoreErrors(Body&& body, Result onError)
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return onError;
    }
}

// QObject::connect whose handler runs inside guard(): the usual way to wire a
// control to its handler. The handler is a callable or a member function of
// `context`; it takes the signal's arguments or none.
//
//   ui::connectGuarded(cmdSave, &QPushButton::clicked, this, &frmX::cmdSave_Click);
//   ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
template <class Sender, class Signal, class Context, class Handler>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, Context* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [context, handler = std::move(handler)](auto&&... args) {
        guard([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler&, Context*, decltype(args)...>)
                    std::invoke(handler, context, std::forward<decltype(args)>(args)...);
                else
                    std::invoke(handler, context);
            } else if constexpr (std::is_invocable_v<Handler&, decltype(args)...>) {
                handler(std::forward<decltype(args)>(args)...);
            } else {
                handler();
            }
        });
    });
}

// The program's application object: the last catch at the event dispatch. An
// error that escaped every handler shows the error box; the event is
// abandoned and the program goes on.
class Application : public QApplication
{
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace ui
