/*
 * Stands in for the program's box handler during tests. A UiResponder installs itself as the box
 * handler when built, restores the previous handler when it ends, and answers each message or
 * input box from its list of expectations, recording a failure for anything unexpected. Modal
 * windows reach it through one application-wide event filter. That filter defers each shown modal
 * window to a zero-delay timer, so the newest responder on the shared stack handles the window
 * inside its own event loop. installUiGuard covers the time when no responder exists.
 */
#include "support/UiResponder.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace testing {

namespace {

// Escapes line breaks so that a multi-line prompt stays on one line of a failure message: a prompt
// with a line feed between a and b comes out as "a\nb", quotes included.
QString quoted(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r"), QLatin1String("\\r"))
        .replace(QLatin1String("\n"), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

void reportNow(const QString& message)
{
    // Inside a running test function the message fails that test; outside one there is no test to
    // fail, so it is only logged as a warning.
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        qWarning("%s", qPrintable(message));
}

bool isAnswerOf(int answer, int buttons)
{
    // Each row lists the answers that one button set, indexed by ui::buttonSetOf, can return;
    // zeros only pad short rows. For example, row 4 allows vbYes and vbNo, so vbCancel is rejected
    // for that set.
    static const int kSets[6][3] = { { ui::vbOK, 0, 0 }, { ui::vbOK, ui::vbCancel, 0 },
        { ui::vbAbort, ui::vbRetry, ui::vbIgnore }, { ui::vbYes, ui::vbNo, ui::vbCancel },
        { ui::vbYes, ui::vbNo, 0 }, { ui::vbRetry, ui::vbCancel, 0 } };
    const int set = ui::buttonSetOf(buttons);
    // Set values beyond the table's six rows answer nothing.
    if (set > 5)
        return false;
    for (int candidate : kSets[set]) {
        // The zero test keeps the padding from matching an answer of 0.
        if (candidate != 0 && candidate == answer)
            return true;
    }
    return false;
}

QString describeWindow(const QWidget* window)
{
    return QStringLiteral("%1 %2").arg(
        QString::fromLatin1(window->metaObject()->className()), quoted(window->windowTitle()));
}

// Closes a modal window without running its unload hooks.
void closeModal(QWidget* window)
{
    // A QDialog is rejected so that its exec() returns; any window still visible afterwards is
    // hidden.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    if (window->isVisible())
        window->hide();
}

// The responders in the order they were installed; the last one answers.
std::vector<UiResponder*>& responders()
{
    // Function-local static, so the stack exists whenever a responder's constructor first reaches
    // it.
    static std::vector<UiResponder*> stack;
    return stack;
}

// Sees every modal window as it is shown and hands it, once its own event
// loop runs, to the newest responder; with none, closes it as unexpected.
class ModalWatcher : public QObject
{
public:
    static void ensure()
    {
        // Created once and never deleted. It is installed on qApp to see the Show events of every
        // widget, so a QApplication must exist before the first ensure().
        static ModalWatcher* watcher = nullptr;
        if (!watcher) {
            watcher = new ModalWatcher;
            qApp->installEventFilter(watcher);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter only observes: it returns false every time, so the Show event always reaches
        // the window.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        // Only top-level windows that are modal, by the flag or by a window modality, are handed
        // on.
        if (!window->isWindow() || !(window->isModal() || window->windowModality() != Qt::NonModal))
            return false;
        QPointer<QWidget> guard(window);
        // The zero-delay timer fires once the window's own event loop is running, so a handler can
        // work with the live window. The guard and the visibility check skip a window deleted or
        // closed before then.
        QTimer::singleShot(0, window, [guard] {
            if (!guard || !guard->isVisible())
                return;
            if (!responders().empty()) {
                responders().back()->modalShown(guard);
                return;
            }
            reportNow(QStringLiteral("Unexpected modal window %1 (no responder installed)")
                          .arg(describeWindow(guard)));
            closeModal(guard);
        });
        return false;
    }
};

// Answers boxes while no responder is installed: each is a failure.
class GuardBoxes : public ui::BoxHandler
{
public:
    int msgBox(const QString& prompt, int buttons, const QString& title) override
    {
        reportNow(QStringLiteral("Unexpected message box %1 (title %2) with no responder installed")
                      .arg(quoted(prompt), quoted(title)));
        // Still answers with the default button, so the code under test goes on instead of waiting
        // for a user.
        return ui::defaultAnswerOf(buttons);
    }
    QString inputBox(const QString& prompt, const QString& title, const QString&) override
    {
        reportNow(QStringLiteral("Unexpected input box %1 (title %2) with no responder installed")
                      .arg(quoted(prompt), quoted(title)));
        return QString();
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Expectation
// ---------------------------------------------------------------------------

UiResponder::Expectation& UiResponder::Expectation::title(const QString& title)
{
    // Builders return *this so that checks chain onto expect().
    expectedTitle = title;
    return *this;
}

UiResponder::Expectation& UiResponder::Expectation::buttons(int buttons)
{
    expectedButtons = buttons;
    return *this;
}

bool UiResponder::Expectation::matches(bool isInput, const QString& shown) const
{
    // A message-box expectation never matches an input box, and the reverse. Substring
    // expectations use contains, the others whole-prompt equality, both case-sensitive.
    if (isInput != input)
        return false;
    return containing ? shown.contains(prompt) : shown == prompt;
}

QString UiResponder::Expectation::describe() const
{
    return QStringLiteral("%1 %2%3").arg(input ? QStringLiteral("input box") : QStringLiteral("message box"),
        containing ? QStringLiteral("containing ") : QString(), quoted(prompt));
}

// ---------------------------------------------------------------------------
// UiResponder
// ---------------------------------------------------------------------------

UiResponder::UiResponder()
{
    ModalWatcher::ensure();
    // setBoxHandler returns the handler it replaces; it is kept so the destructor can put it back,
    // which lets responders nest.
    m_previous = ui::setBoxHandler(this);
    responders().push_back(this);
}

UiResponder::~UiResponder()
{
    // The responder is removed by value, wherever it stands in the stack. verify then reports
    // whatever this responder still holds.
    ui::setBoxHandler(m_previous);
    auto& stack = responders();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    verify();
}

UiResponder::Expectation& UiResponder::expect(const QString& prompt, int answer)
{
    // The answer defaults to vbOK from the member initialiser.
    Expectation& e = m_expectations.emplace_back();
    e.prompt = prompt;
    e.answer = answer;
    return e;
}

UiResponder::Expectation& UiResponder::expectContaining(const QString& part, int answer)
{
    Expectation& e = expect(part, answer);
    e.containing = true;
    return e;
}

UiResponder::Expectation& UiResponder::expectInput(const QString& prompt, const QString& reply)
{
    Expectation& e = m_expectations.emplace_back();
    e.input = true;
    e.prompt = prompt;
    e.reply = reply;
    return e;
}

void UiResponder::addModal(
    const QString& className, std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> run)
{
    ModalWatcher::ensure();
    m_modals.push_back(ModalExpectation { className, std::move(matches), std::move(run) });
}

QStringList UiResponder::prompts() const
{
    QStringList list;
    for (const ShownBox& box : m_boxes)
        list.append(box.prompt);
    return list;
}

QStringList UiResponder::takeFailures()
{
    // Marking every expectation used stops a later unmet() and the destructor's verify from
    // reporting them again.
    const QStringList taken = m_failures + unmet();
    m_failures.clear();
    for (Expectation& e : m_expectations)
        e.used = true;
    for (ModalExpectation& m : m_modals)
        m.used = true;
    return taken;
}

QStringList UiResponder::unmet() const
{
    QStringList list;
    for (const Expectation& e : m_expectations) {
        if (!e.used)
            list.append(QStringLiteral("Expected %1 was not shown").arg(e.describe()));
    }
    for (const ModalExpectation& m : m_modals) {
        if (!m.used)
            list.append(QStringLiteral("Expected modal window %1 was not shown").arg(m.className));
    }
    return list;
}

bool UiResponder::verify()
{
    // Takes rather than reads, so nothing is reported twice; true only when both failures and
    // unmet expectations were empty.
    const QStringList problems = takeFailures();
    for (const QString& problem : problems)
        reportNow(problem);
    return problems.isEmpty();
}

void UiResponder::fail(const QString& message)
{
    m_failures.append(message);
}

UiResponder::Expectation* UiResponder::take(bool input, const QString& prompt)
{
    // In order mode only the first unused expectation is tried: if it does not match, the box
    // counts as unexpected and that expectation keeps waiting. Example: expectations A then B, and
    // box B comes first; B fails and A stays unmet. With any order, the first unused match
    // anywhere is taken.
    for (Expectation& e : m_expectations) {
        if (e.used)
            continue;
        if (e.matches(input, prompt)) {
            e.used = true;
            return &e;
        }
        if (!m_anyOrder)
            return nullptr; // only the next expectation may answer
    }
    return nullptr;
}

void UiResponder::check(const Expectation& expectation, const ShownBox& box)
{
    // Title and buttons are checked only when the expectation set them; a mismatch is recorded,
    // yet the box is still answered.
    if (expectation.expectedTitle && *expectation.expectedTitle != box.title)
        fail(QStringLiteral("Box %1 has the title %2, expected %3")
                 .arg(quoted(box.prompt), quoted(box.title), quoted(*expectation.expectedTitle)));
    if (expectation.expectedButtons && *expectation.expectedButtons != box.buttons)
        fail(QStringLiteral("Box %1 has the buttons argument %2, expected %3")
                 .arg(quoted(box.prompt))
                 .arg(box.buttons)
                 .arg(*expectation.expectedButtons));
}

int UiResponder::msgBox(const QString& prompt, int buttons, const QString& title)
{
    ShownBox box;
    box.prompt = prompt;
    box.title = title;
    box.buttons = buttons;
    if (const Expectation* e = take(false, prompt)) {
        check(*e, box);
        box.answer = e->answer;
        // An expected answer that is not among the box's buttons falls back to the box's default
        // answer, so the caller never gets an answer it cannot offer.
        if (!isAnswerOf(e->answer, buttons)) {
            fail(QStringLiteral("Box %1 has no button for the answer %2 (buttons argument %3)")
                     .arg(quoted(prompt))
                     .arg(e->answer)
                     .arg(buttons));
            box.answer = ui::defaultAnswerOf(buttons);
        }
    } else {
        fail(QStringLiteral("Unexpected message box %1 (title %2)").arg(quoted(prompt), quoted(title)));
        box.answer = ui::defaultAnswerOf(buttons);
    }
    // Every box, expected or not, is recorded in the order shown, for boxes() and prompts().
    m_boxes.append(box);
    return box.answer;
}

QString UiResponder::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    ShownBox box;
    box.input = true;
    box.prompt = prompt;
    box.title = title;
    box.defaultText = defaultText;
    if (const Expectation* e = take(true, prompt)) {
        check(*e, box);
        box.reply = e->reply;
    } else {
        // The reply stays empty, which the program reads as Cancel.
        fail(QStringLiteral("Unexpected input box %1 (title %2)").arg(quoted(prompt), quoted(title)));
    }
    m_boxes.append(box);
    return box.reply;
}

void UiResponder::modalShown(QWidget* window)
{
    // The guard shows whether the handler deleted the window, so the open-window check reads no
    // dangling pointer.
    QPointer<QWidget> guard(window);
    // The first unused expectation whose matcher accepts the window runs, in the order added; each
    // runs at most once.
    for (ModalExpectation& m : m_modals) {
        if (m.used || !m.matches(window))
            continue;
        m.used = true;
        m.run(window);
        if (guard && guard->isVisible()) {
            fail(QStringLiteral("The handler of modal window %1 left it open").arg(describeWindow(guard)));
            closeModal(guard);
        }
        return;
    }
    // With no taker the window is recorded and closed, so its modal loop ends and the test does
    // not block.
    fail(QStringLiteral("Unexpected modal window %1").arg(describeWindow(window)));
    closeModal(window);
}

void installUiGuard()
{
    // The static guard outlives every responder. It is installed only when no handler is set, so
    // an existing responder stays in place.
    static GuardBoxes guard;
    ModalWatcher::ensure();
    if (!ui::boxHandler())
        ui::setBoxHandler(&guard);
}

} // namespace testing
