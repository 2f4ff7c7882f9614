// Message boxes, input boxes and modal windows answered by the test responder.
#include "TestWindows.h"
#include "platform/ui/MsgBox.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

using namespace uitest;
namespace gui = testing::gui;

// Each test builds a UiResponder that answers boxes and modal windows in place of a user; init and
// cleanup both call resetWindows so each test starts from the same windows and events.
class ResponderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetWindows(); }
    void cleanup() { resetWindows(); }

    void answersAndRecordsBoxes()
    {
        testing::UiResponder responder;
        // Expectations are matched in the order declared; each gives the text and optionally the
        // answer, title and button flags, and a mismatch is recorded as a failure.
        responder.expect("Are you sure to delete the item?", ui::vbYes)
            .title("Confirmation")
            .buttons(ui::vbYesNo | ui::vbQuestion);
        responder.expect("Invalid dates.").title("Notification").buttons(ui::vbInformation);
        // expectContaining matches on part of the text, so the long message below needs only its
        // key words.
        responder.expectContaining("PROCCESSED TODAY", ui::vbNo);
        responder.expect("Connection Failed");

        QCOMPARE(ui::MsgBox("Are you sure to delete the item?", ui::vbYesNo | ui::vbQuestion, "Confirmation"),
            int(ui::vbYes));
        // With no answer in its expectation the box returns vbOK.
        QCOMPARE(ui::MsgBox("Invalid dates.", ui::vbInformation), int(ui::vbOK));
        QCOMPARE(ui::MsgBox("This Request has been PROCCESSED TODAY AT 9:00! Do you wish to REPEAT it ?",
                     ui::vbYesNo | ui::vbCritical, "Message "),
            int(ui::vbNo));
        ui::MsgBox("Connection Failed", ui::vbOKOnly, QString());

        QCOMPARE(responder.boxes().size(), 4);
        // boxes() records every box in order, and the style flags are split back into icon and
        // button set, so vbYesNo | vbCritical reads as vbCritical and vbYesNo.
        QCOMPARE(responder.boxes().at(2).title, QStringLiteral("Message "));
        QCOMPARE(responder.boxes().at(2).icon(), int(ui::vbCritical));
        QCOMPARE(responder.boxes().at(2).buttonSet(), int(ui::vbYesNo));
        // No title of its own: the application's name.
        QCOMPARE(responder.boxes().at(3).title, QCoreApplication::applicationName());
        QVERIFY(responder.failures().isEmpty());
    }

    void inputBoxes()
    {
        testing::UiResponder responder;
        responder.expectInput("Enter the reason:", "Broken");
        responder.expectInput("Enter the reason:", QString());
        QCOMPARE(ui::InputBox("Enter the reason:", "Reason", "x"), QStringLiteral("Broken"));
        QCOMPARE(ui::InputBox("Enter the reason:"), QString());
        // The default text offered by the input box is recorded along with the prompt.
        QCOMPARE(responder.boxes().at(0).defaultText, QStringLiteral("x"));
    }

    void problemsAreRecordedNotAnswered_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::newRow("unexpected box") << "Unexpected message box \"Surprise\"";
        QTest::newRow("out of order") << "Unexpected message box \"Second\"";
        QTest::newRow("wrong title") << "has the title \"Notification\", expected \"Confirmation\"";
        QTest::newRow("no such button") << "has no button for the answer 6";
        QTest::newRow("never shown") << "Expected message box \"Never\" was not shown";
        QTest::newRow("unexpected input box") << "Unexpected input box \"Name?\"";
    }
    // Each row provokes one misuse under an inner responder and checks that the first failure
    // taken names it and that taking failures empties the list; boxes are still answered so the
    // calling code goes on.
    void problemsAreRecordedNotAnswered()
    {
        QFETCH(QString, problem);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        testing::UiResponder inner; // nested: its failures are taken, not reported
        int answer = 0;
        if (row == "unexpected box") {
            // An unexpected box gets its default button; vbDefaultButton2 on a Yes/No box makes
            // that No.
            answer = ui::MsgBox("Surprise", ui::vbYesNo | ui::vbDefaultButton2);
            QCOMPARE(answer, int(ui::vbNo)); // the default button
        } else if (row == "out of order") {
            inner.expect("First");
            inner.expect("Second");
            ui::MsgBox("Second");
            ui::MsgBox("First");
        } else if (row == "wrong title") {
            inner.expect("Saved.").title("Confirmation");
            ui::MsgBox("Saved.");
        } else if (row == "no such button") {
            inner.expect("Saved.", ui::vbYes);
            // The expected vbYes is not among an OK-only box's buttons, so the failure is recorded
            // and the box answers OK.
            QCOMPARE(ui::MsgBox("Saved."), int(ui::vbOK));
        } else if (row == "never shown") {
            // Nothing is shown: the unmet expectation appears only when failures are taken.
            inner.expect("Never");
        } else if (row == "unexpected input box") {
            QCOMPARE(ui::InputBox("Name?"), QString());
        }
        const QStringList failures = inner.takeFailures();
        QVERIFY2(failures.size() >= 1, qPrintable(failures.join('\n')));
        QVERIFY2(failures.first().contains(problem), qPrintable(failures.join('\n')));
        QVERIFY(inner.takeFailures().isEmpty());
    }

    void onModalDrivesTheRealDialog()
    {
        testing::UiResponder responder;
        responder.expect("Saved.");
        responder.onModal<TestDialog>([](TestDialog& dialog) {
            gui::type(dialog.edit, QStringLiteral("abc"));
            ui::MsgBox("Saved."); // a box from inside the dialog goes to the same responder
            gui::click(dialog.ok);
        });
        // The handler clicks OK, so showModal returns Accepted and the window stays loaded with
        // the typed text in its edit.
        QCOMPARE(ui::forms().showModal<TestDialog>(), int(QDialog::Accepted));
        QCOMPARE(ui::forms().get<TestDialog>().edit->text(), QStringLiteral("abc"));
    }

    void modalWindowsNobodyExpectedAreClosed()
    {
        testing::UiResponder inner;
        // With no onModal handler the responder closes the window and records it as unexpected.
        ui::forms().showModal<TestDialog>(); // returns: the window is closed, not waited for
        inner.onModal<TestDialog>([](TestDialog&) {}); // a handler that leaves it open
        ui::forms().showModal<TestDialog>();
        const QStringList failures = inner.takeFailures();
        QCOMPARE(failures.size(), 2);
        QVERIFY2(failures.at(0).contains("Unexpected modal window uitest::TestDialog \"Test Dialog\""),
            qPrintable(failures.at(0)));
        QVERIFY2(failures.at(1).contains("left it open"), qPrintable(failures.at(1)));
        // Closed without its unload hooks.
        QVERIFY(ui::forms().isLoaded<TestDialog>());
        QVERIFY(!events().join(' ').contains("Unload"));
    }

    void realMessageBox()
    {
        // The real dialog behind MsgBox: icon, title, buttons and answer.
        testing::UiResponder responder;
        // Taking the box handler away makes MsgBox show a real QMessageBox for onModal to drive;
        // the saved handler is put back afterwards.
        ui::BoxHandler* saved = ui::setBoxHandler(nullptr);
        responder.onModal<QMessageBox>([](QMessageBox& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("Confirmation"));
            QCOMPARE(box.text(), QStringLiteral("Line one\nLine two"));
            QCOMPARE(box.icon(), QMessageBox::Question);
            QCOMPARE(box.buttons().size(), 3);
            QCOMPARE(box.defaultButton(), box.button(QMessageBox::No));
            box.button(QMessageBox::Cancel)->click();
        });
        // The \r\n break must come out as \n, vbDefaultButton2 makes No the default among Yes, No
        // and Cancel, and clicking Cancel must return vbCancel.
        const int answer = ui::MsgBox("Line one\r\nLine two",
            ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2, "Confirmation");
        ui::setBoxHandler(saved);
        QCOMPARE(answer, int(ui::vbCancel));
    }
};
RR_REGISTER_TEST(ResponderTest);

#include "tst_responder.moc"
