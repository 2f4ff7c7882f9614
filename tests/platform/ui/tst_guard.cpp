// The error boundary of handlers: a failing handler shows the error box and
// the program goes on, whether the handler is wired with connectGuarded, runs
// inside guard, is a key handler, or lets the error escape to the event
// dispatch of the application.
#include "platform/data/Error.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace gui = testing::gui;

namespace {

const QString kFailure = QStringLiteral("Table 'tbCoDoctor' does not exist");
const QString kErrorBox = kFailure + QStringLiteral("\r\n\r\nPlease notify your IT department.");

// A window with one button whose handler fails while `failing` is set.
class FailingWindow : public QWidget
{
public:
    FailingWindow()
        : button(new QPushButton(QStringLiteral("Save"), this))
    {
    }
    void cmdSave_Click()
    {
        ++runs;
        if (failing)
            throw data::Error(kFailure);
    }
    QPushButton* button;
    bool failing = true;
    int runs = 0;
};

// An object whose event handling fails: the error escapes to the dispatch.
class FailingReceiver : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++received;
        if (received == 1)
            throw data::Error(kFailure);
        if (received == 2)
            throw 42; // not an exception class at all
        return true;
    }
    int received = 0;
};

} // namespace

class GuardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A click on a button wired with connectGuarded (member handler, a
    // lambda, a handler taking the signal's argument): the error box, then
    // the next click runs the handler again.
    void clickedHandlerShowsTheErrorBox_data()
    {
        QTest::addColumn<int>("wiring");
        QTest::newRow("member function") << 0;
        QTest::newRow("lambda") << 1;
        QTest::newRow("lambda taking the signal's argument") << 2;
    }
    void clickedHandlerShowsTheErrorBox()
    {
        QFETCH(int, wiring);
        FailingWindow w;
        if (wiring == 0)
            ui::connectGuarded(w.button, &QPushButton::clicked, &w, &FailingWindow::cmdSave_Click);
        else if (wiring == 1)
            ui::connectGuarded(w.button, &QPushButton::clicked, &w, [&w] { w.cmdSave_Click(); });
        else
            ui::connectGuarded(w.button, &QPushButton::clicked, &w, [&w](bool checked) {
                QVERIFY(!checked);
                w.cmdSave_Click();
            });
        w.show();

        testing::UiResponder r;
        r.expect(kErrorBox).title(QStringLiteral("Notification")).buttons(ui::vbInformation | ui::vbOKOnly);
        gui::click(w.button);
        QVERIFY(r.verify());
        QCOMPARE(w.runs, 1);

        w.failing = false;
        gui::click(w.button);
        QCOMPARE(w.runs, 2);
        QCOMPARE(r.boxes().size(), 1);
    }

    // guard answers whether the handler ran to its end, or the fallback
    // value; ignoreErrors does the same without a box.
    void guardAndIgnoreErrors()
    {
        testing::UiResponder r;
        r.expect(kErrorBox);
        r.expect(QStringLiteral("bad value\r\n\r\nPlease notify your IT department."));
        QVERIFY(!ui::guard([] { throw data::Error(kFailure); }));
        QCOMPARE(ui::guard([]() -> int { throw std::runtime_error("bad value"); }, -1), -1);
        QVERIFY(ui::guard([] {}));
        QCOMPARE(ui::guard([] { return 7; }, -1), 7);
        QVERIFY(r.verify());

        QVERIFY(!ui::ignoreErrors([] { throw data::Error(kFailure); }));
        QCOMPARE(ui::ignoreErrors([]() -> int { throw 42; }, -1), -1);
        QVERIFY(ui::ignoreErrors([] {}));
        QCOMPARE(r.boxes().size(), 2);
    }

    // A key handler that fails: the error box, and the key is abandoned (it
    // does not reach the box); the next key is typed as usual.
    void failingKeyHandlerAbandonsTheKey()
    {
        QLineEdit box;
        bool failing = true;
        ui::onKeyPress(&box, [&failing](int&) {
            if (failing)
                throw data::Error(kFailure);
        });
        box.show();
        testing::UiResponder r;
        r.expect(kErrorBox);
        gui::type(&box, QStringLiteral("A"));
        QVERIFY(r.verify());
        QCOMPARE(box.text(), QString());
        failing = false;
        gui::type(&box, QStringLiteral("B"));
        QCOMPARE(box.text(), QStringLiteral("B"));
    }

    // An error that escapes every handler is caught at the event dispatch:
    // the error box ("Unknown error" for what is not an exception class), and
    // the events after it are delivered.
    void errorEscapingToTheDispatch()
    {
        QVERIFY(dynamic_cast<ui::Application*>(QCoreApplication::instance()));
        FailingReceiver receiver;
        testing::UiResponder r;
        r.expect(kErrorBox);
        r.expect(QStringLiteral("Unknown error\r\n\r\nPlease notify your IT department."));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&receiver, QEvent::User);
        QCOMPARE(receiver.received, 3);
        QVERIFY(r.verify());
    }

    // An error box nobody expected is a failure of the test, recorded once:
    // the responder answers it without going through the boundary again.
    void unexpectedErrorBoxFailsTheTest()
    {
        FailingReceiver receiver;
        testing::UiResponder r;
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&receiver, QEvent::User);
        QCOMPARE(r.boxes().size(), 1);
        const QStringList failures = r.takeFailures();
        QCOMPARE(failures.size(), 1);
        QVERIFY(failures.first().startsWith(QStringLiteral("Unexpected message box")));
    }
};

RR_REGISTER_TEST(GuardTest);

#include "tst_guard.moc"
