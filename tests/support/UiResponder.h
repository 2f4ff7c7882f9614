// Answers the message boxes, input boxes and modal windows of a test.
//
//   testing::UiResponder ui;                       // installed until the end of the scope
//   ui.expect("Invalid dates.").title("Notification").buttons(ui::vbInformation);
//   ui.expect("Are you sure to delete the item?", ui::vbYes);
//   ui.expectContaining("PROCCESSED TODAY", ui::vbNo);
//   ui.expectInput("Enter the reason:", "Broken");  // "" answers Cancel
//   ui.onModal<frmReport>([](frmReport& d) { ...set controls...; gui::click(d.cmdOption[0]); });
//   ...drive the windows...
//   // at the end of the scope every box and window must have come, and
//   // nothing unexpected: otherwise the test fails (QTest::qFail).
//
// Boxes are matched against the expectations in the order given (setAnyOrder
// to match in any order); each expectation answers one box. A box nobody
// expected is recorded as a failure and answered with its default button
// (an input box with Cancel): the test goes on and never blocks.
//
// onModal<T>: when a modal window of class T is shown, the handler runs once,
// inside the window's own event loop, against the real window; it is expected
// to close it (a click on its OK button, Unload(), hide()). A modal window
// that nobody expected, or that its handler left open, is closed (rejected or
// hidden, no unload hooks) and recorded as a failure.
//
// Responders nest: the newest one answers. To test a failure path, use an
// inner responder and take its failures (takeFailures) before it ends.
#pragma once

#include "platform/ui/MsgBox.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <list>
#include <optional>

class QWidget;

namespace testing {

// One box as it was shown, with the answer it got.
struct ShownBox
{
    bool input = false; // an InputBox
    QString prompt;
    QString title; // as shown (the application's name for an empty title)
    int buttons = 0; // the buttons argument as passed: set | icon | default
    QString defaultText; // InputBox
    int answer = 0; // MsgBox
    QString reply; // InputBox
    int buttonSet() const { return ui::buttonSetOf(buttons); }
    int icon() const { return ui::iconOf(buttons); }
};

class UiResponder : public ui::BoxHandler
{
public:
    // One expected box. The optional checks record a failure when the box
    // differs; the box is answered all the same.
    class Expectation
    {
    public:
        Expectation& title(const QString& title);
        // The whole buttons argument: button set | icon | default button.
        Expectation& buttons(int buttons);

    private:
        friend class UiResponder;
        bool input = false;
        bool containing = false;
        QString prompt;
        int answer = ui::vbOK;
        QString reply;
        std::optional<QString> expectedTitle;
        std::optional<int> expectedButtons;
        bool used = false;
        bool matches(bool isInput, const QString& shown) const;
        QString describe() const;
    };

    UiResponder();
    ~UiResponder() override;
    UiResponder(const UiResponder&) = delete;
    UiResponder& operator=(const UiResponder&) = delete;

    // ---- message boxes and input boxes ----
    Expectation& expect(const QString& prompt, int answer = ui::vbOK);
    Expectation& expectContaining(const QString& part, int answer = ui::vbOK);
    Expectation& expectInput(const QString& prompt, const QString& reply);
    void setAnyOrder(bool on) { m_anyOrder = on; }

    // ---- modal windows ----
    template <class T> void onModal(std::function<void(T&)> handler)
    {
        addModal(
            QString::fromLatin1(T::staticMetaObject.className()),
            [](QWidget* w) { return dynamic_cast<T*>(w) != nullptr; },
            [handler](QWidget* w) { handler(*dynamic_cast<T*>(w)); });
    }

    // ---- what happened ----
    const QList<ShownBox>& boxes() const { return m_boxes; }
    QStringList prompts() const;
    // Unexpected boxes and windows, and checks that failed, so far.
    QStringList failures() const { return m_failures; }
    // Hands the failures and the unmet expectations over and forgets them
    // (they will not fail the test).
    QStringList takeFailures();
    // Expected boxes and windows that have not come (yet).
    QStringList unmet() const;
    // Reports failures and unmet expectations now as test failures and
    // forgets them; true when there were none.
    bool verify();

    // ui::BoxHandler
    int msgBox(const QString& prompt, int buttons, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

    // Called by the modal-window watcher.
    void modalShown(QWidget* window);

private:
    struct ModalExpectation
    {
        QString className;
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> run;
        bool used = false;
    };

    void addModal(
        const QString& className, std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> run);
    Expectation* take(bool input, const QString& prompt);
    void check(const Expectation& expectation, const ShownBox& box);
    void fail(const QString& message);

    std::list<Expectation> m_expectations; // stable addresses for the builders
    std::list<ModalExpectation> m_modals;
    QList<ShownBox> m_boxes;
    QStringList m_failures;
    bool m_anyOrder = false;
    ui::BoxHandler* m_previous = nullptr;
};

// For the test main: from now on a box shown while no responder is installed,
// and a modal window nobody expected, fail the running test instead of
// waiting for a user. (Responders install the window watcher themselves.)
void installUiGuard();

} // namespace testing
