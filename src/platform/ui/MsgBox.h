// Message boxes and input boxes. Every box of the program goes through
// ui::MsgBox / ui::InputBox, which hand it to the current BoxHandler: the real
// dialogs by default, a test's responder while one is installed.
#pragma once

#include <QString>

namespace ui {

// ---- the buttons argument: one button set + one icon + one default button ----
enum MsgBoxStyle : int
{
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// ---- the answer ----
enum MsgBoxResult : int
{
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

// The parts of a buttons argument.
constexpr int buttonSetOf(int buttons)
{
    return buttons & 7;
}
constexpr int iconOf(int buttons)
{
    return buttons & 0x70;
}
// The answer of the box's default button (vbDefaultButton1..3 over its set).
int defaultAnswerOf(int buttons);

// Shows a message box and returns the button chosen. An empty title shows the
// application's name (QCoreApplication::applicationName).
int MsgBox(
    const QString& prompt, int buttons = vbOKOnly, const QString& title = QStringLiteral("Notification"));

// Asks for a text; "" when the user cancels. An empty title shows the
// application's name.
QString InputBox(
    const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// Who answers the boxes. Titles arrive resolved (never empty).
class BoxHandler
{
public:
    virtual ~BoxHandler() = default;
    virtual int msgBox(const QString& prompt, int buttons, const QString& title) = 0;
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

// Installs a handler (nullptr: the real dialogs again); returns the previous
// one (nullptr when the real dialogs were in use).
BoxHandler* setBoxHandler(BoxHandler* handler);
BoxHandler* boxHandler();

} // namespace ui
