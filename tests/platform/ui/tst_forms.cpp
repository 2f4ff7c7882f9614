// Default instances, the load / unload life cycle, modal and MDI showing.
#include "TestWindows.h"
#include "platform/ui/KeyRules.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <stdexcept>

using namespace uitest;
namespace gui = testing::gui;

namespace {

// A dialog whose load fails while failLoad() is set; loads() counts its loads.
int& loads()
{
    static int n = 0;
    return n;
}

bool& failLoad()
{
    static bool fail = false;
    return fail;
}

class FailingLoadDialog : public ui::Dialog
{
    Q_OBJECT
public:
    // The count rises before the flag is checked, so a failing load is counted too: one failed
    // load and one that succeeds give 2, as checked in aFailedLoadLeavesNoWindowBehind.
    void Form_Load() override
    {
        ++loads();
        if (failLoad())
            throw std::runtime_error("the load failed");
    }
};

} // namespace

// QtTest calls init before and cleanup after every test slot, so each test both starts and ends
// with resetWindows, and the events() log seen by a test holds only its own hooks.
class FormsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetWindows(); }
    void cleanup() { resetWindows(); }

    // Two get calls give one instance, and Load is logged once with visible=0, meaning get loads
    // without showing.
    void getLoadsOnceBeforeShowing()
    {
        TestForm& first = ui::forms().get<TestForm>();
        TestForm& second = ui::forms().get<TestForm>();
        QCOMPARE(&first, &second);
        QCOMPARE(events(), QStringList { "TestForm Load visible=0" });
        QVERIFY(ui::forms().isLoaded<TestForm>());
        QVERIFY(!ui::forms().isLoaded<OtherForm>());
        QCOMPARE(ui::forms().find<OtherForm>(), nullptr);
    }

    // unload runs QueryUnload with mode 1 and then Unload; the form is hidden at once but deleted
    // later, so a QPointer and QTRY_VERIFY are needed to see it go.
    void unloadRunsHooksAndDestroys()
    {
        QPointer<TestForm> form = &ui::forms().show<TestForm>();
        QVERIFY(ui::forms().unload<TestForm>());
        QCOMPARE(events(),
            (QStringList { "TestForm Load visible=0", "TestForm QueryUnload 1", "TestForm Unload" }));
        QVERIFY(!ui::forms().isLoaded<TestForm>());
        QVERIFY(form && !form->isVisible()); // hidden at once, deleted later
        QTRY_VERIFY(form.isNull());
    }

    // In the first row a nonzero cancelQuery stops at QueryUnload, so Unload is never logged; in
    // the second row QueryUnload lets it pass and a cancelUnload of -1 stops it in Unload.
    void cancelledUnloadKeepsTheWindow_data()
    {
        QTest::addColumn<int>("cancelQuery");
        QTest::addColumn<int>("cancelUnload");
        QTest::addColumn<QStringList>("hooks");
        QTest::newRow("QueryUnload cancels") << 1 << 0 << QStringList { "TestForm QueryUnload 1" };
        QTest::newRow("Unload cancels")
            << 0 << -1 << QStringList { "TestForm QueryUnload 1", "TestForm Unload" };
    }
    void cancelledUnloadKeepsTheWindow()
    {
        QFETCH(int, cancelQuery);
        QFETCH(int, cancelUnload);
        QFETCH(QStringList, hooks);
        TestForm& form = ui::forms().show<TestForm>();
        // Clearing after show leaves only the hooks of the failed unload to compare.
        events().clear();
        behaviour().cancelQueryUnload = cancelQuery;
        behaviour().cancelUnload = cancelUnload;

        QVERIFY(!ui::forms().unload<TestForm>());
        QCOMPARE(events(), hooks);
        QVERIFY(form.isVisible());
        QCOMPARE(&ui::forms().get<TestForm>(), &form);

        // The close box asks the same hooks, with its own UnloadMode.
        events().clear();
        gui::closeBox(&form);
        // The close box reports UnloadMode 0, against 1 from unload<>(); only the first event is
        // checked because the second row's Unload hook also runs.
        QCOMPARE(events().value(0), QStringLiteral("TestForm QueryUnload 0"));
        QVERIFY(form.isVisible());
        QVERIFY(ui::forms().isLoaded<TestForm>());
    }

    void closeBoxUnloads()
    {
        TestForm& form = ui::forms().show<TestForm>();
        gui::closeBox(&form);
        QCOMPARE(events().mid(1), (QStringList { "TestForm QueryUnload 0", "TestForm Unload" }));
        QVERIFY(!ui::forms().isLoaded<TestForm>());
    }

    void unloadMeFromItsOwnHandler()
    {
        // A handler of the window unloads it and goes on using its controls.
        TestForm& form = ui::forms().show<TestForm>();
        // After Unload returns true the handler still writes to form.edit; this relies on deletion
        // being deferred, as seen in unloadRunsHooksAndDestroys.
        QObject::connect(form.ok, &QPushButton::clicked, &form, [&form] {
            QVERIFY(form.Unload());
            form.edit->setText(QStringLiteral("still usable"));
        });
        gui::click(form.ok);
        QVERIFY(!ui::forms().isLoaded<TestForm>());
    }

    // A fresh default instance loads again: the typed text is gone and Load appears twice in the
    // log.
    void freshInstanceAfterUnloadLoadsAgain()
    {
        QPointer<TestForm> old = &ui::forms().get<TestForm>();
        old->edit->setText(QStringLiteral("typed"));
        QVERIFY(ui::forms().unload<TestForm>());
        QTRY_VERIFY(old.isNull());

        TestForm& fresh = ui::forms().get<TestForm>();
        QCOMPARE(fresh.edit->text(), QString());
        QCOMPARE(events().count(QStringLiteral("TestForm Load visible=0")), 2);
    }

    // create<> adds an instance beside the default one; loaded() lists forms in load order, and
    // unloading the others by type or by Unload leaves only the default.
    void loadedFormsInLoadOrder()
    {
        TestForm& a = ui::forms().get<TestForm>();
        OtherForm& b = ui::forms().get<OtherForm>();
        TestForm& extra = ui::forms().create<TestForm>();
        QVERIFY(&extra != &a);
        QCOMPARE(ui::forms().loaded(), (QList<ui::FormBase*> { &a, &b, &extra }));
        QCOMPARE(&ui::forms().get<TestForm>(), &a); // the default instance stays the default

        QVERIFY(ui::forms().unload<OtherForm>());
        QVERIFY(extra.Unload());
        QCOMPARE(ui::forms().loaded(), QList<ui::FormBase*> { &a });
    }

    // Activate is logged each time a window becomes active, not only the first time, so TestForm
    // appears twice.
    void activateEachTimeTheWindowBecomesActive()
    {
        TestForm& a = ui::forms().show<TestForm>();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        OtherForm& b = ui::forms().show<OtherForm>();
        QVERIFY(QTest::qWaitForWindowActive(&b));
        a.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        QStringList activations = events().filter(QStringLiteral("Activate"));
        QCOMPARE(
            activations, (QStringList { "TestForm Activate", "OtherForm Activate", "TestForm Activate" }));
    }

    // The responder acts on the dialog once it runs modally; OK hides it, showModal returns
    // Accepted, and the dialog stays loaded so its controls can still be read.
    void modalDialogReturnsWhenHidden()
    {
        testing::UiResponder responder;
        responder.onModal<TestDialog>([](TestDialog& dialog) {
            QVERIFY(dialog.isModal());
            dialog.edit->setText(QStringLiteral("chosen"));
            gui::click(dialog.ok);
        });
        QCOMPARE(ui::forms().showModal<TestDialog>(), int(QDialog::Accepted));
        // OK hid the dialog: it stays loaded and the caller reads its controls.
        TestDialog* dialog = ui::forms().find<TestDialog>();
        QVERIFY(dialog && !dialog->isVisible());
        QCOMPARE(dialog->edit->text(), QStringLiteral("chosen"));
    }

    // Cancel unloads the dialog rather than hiding it; mid(1) skips the Load entry.
    void modalDialogUnloadingItself()
    {
        testing::UiResponder responder;
        responder.onModal<TestDialog>([](TestDialog& dialog) { gui::click(dialog.cancel); });
        ui::forms().showModal<TestDialog>();
        QVERIFY(!ui::forms().isLoaded<TestDialog>());
        QCOMPARE(events().mid(1), (QStringList { "TestDialog QueryUnload 1", "TestDialog Unload" }));
    }

    // A plain form shown modally is ApplicationModal only while shown; Hide ends the loop with 0
    // and the modality goes back to NonModal.
    void formShownModal()
    {
        testing::UiResponder responder;
        responder.onModal<TestForm>([](TestForm& form) {
            QCOMPARE(form.windowModality(), Qt::ApplicationModal);
            form.Hide();
        });
        QCOMPARE(ui::forms().showModal<TestForm>(), 0);
        TestForm* form = ui::forms().find<TestForm>();
        QVERIFY(form && !form->isVisible());
        QCOMPARE(form->windowModality(), Qt::NonModal);
    }

    // Esc clicks the dialog's cancel button: the one set, else the shown and
    // enabled button captioned Cancel, Close or Exit; a box that drops the
    // character does not keep it from the window. A window that takes Esc in
    // its key-down, a set cancel button that is disabled, or no such button
    // leave the dialog open; Esc never just rejects it.
    void escapeClicksTheCancelButton_data()
    {
        // caption is the text given to dialog.cancel; rule picks the setup, and closes whether Esc
        // should unload the dialog.
        QTest::addColumn<QString>("caption"); // of the second button
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("closes");
        QTest::newRow("set cancel button") << "&Ignore"
                                           << "set" << true;
        QTest::newRow("Cancel") << "&Cancel"
                                << "" << true;
        QTest::newRow("Close") << "&Close"
                               << "" << true;
        QTest::newRow("Exit") << "E&xit"
                              << "" << true;
        QTest::newRow("box dropping Esc") << "Exit"
                                          << "digitsOnly" << true;
        QTest::newRow("no such button") << "&Ignore"
                                        << "" << false;
        QTest::newRow("hidden button") << "&Close"
                                       << "hidden" << false;
        QTest::newRow("set cancel button disabled") << "&Cancel"
                                                    << "setDisabled" << false;
        QTest::newRow("window takes Esc") << "&Cancel"
                                          << "takeKeyDown" << false;
    }
    void escapeClicksTheCancelButton()
    {
        QFETCH(QString, caption);
        QFETCH(QString, rule);
        QFETCH(bool, closes);
        TestDialog& dialog = ui::forms().show<TestDialog>();
        dialog.cancel->setText(caption);
        // startsWith lets both "set" and "setDisabled" register the cancel button.
        if (rule.startsWith(QLatin1String("set")))
            dialog.setCancelButton(dialog.cancel);
        // Only the setDisabled row disables the button and only the hidden row hides it; every
        // other row keeps it enabled and shown.
        dialog.cancel->setEnabled(rule != QLatin1String("setDisabled"));
        dialog.cancel->setVisible(rule != QLatin1String("hidden"));
        // digitsOnly makes the edit box drop typed characters other than digits, so this row
        // checks that Esc still reaches the window.
        if (rule == QLatin1String("digitsOnly"))
            ui::onKeyPress(dialog.edit, [](int& KeyAscii) { ui::keyDigitsOnly(KeyAscii); });
        // The takeKeyDown row has the window take Esc in its key-down; the dialog must then stay
        // open.
        behaviour().cancelKeyDownButFunctionKeys = rule == QLatin1String("takeKeyDown");
        gui::press(dialog.edit, ui::vbKeyEscape);
        // closes is compared with the dialog no longer being loaded.
        QCOMPARE(!ui::forms().isLoaded<TestDialog>(), closes);
        if (!closes)
            QVERIFY(dialog.isVisible());
    }

    void mdiChildInTheRegisteredArea()
    {
        QMainWindow main;
        auto* area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.resize(800, 600);
        main.show();
        // The area is set before show so MdiForm is placed in it as a sub-window; it is cleared at
        // the end because main and its area are destroyed when this function returns.
        ui::forms().setMdiArea(area);

        MdiForm& form = ui::forms().show<MdiForm>();
        QMdiSubWindow* sub = form.mdiSubWindow();
        QVERIFY(sub);
        QCOMPARE(area->subWindowList(), QList<QMdiSubWindow*> { sub });
        form.setCaption(QStringLiteral("Patient List"));
        QCOMPARE(sub->windowTitle(), QStringLiteral("Patient List"));
        // QTRY_COMPARE waits, since activation of the sub-window can arrive after show returns.
        QTRY_COMPARE(events().filter(QStringLiteral("Activate")), QStringList { "MdiForm Activate" });

        // A form not marked as an MDI child stays a top-level window.
        TestForm& top = ui::forms().show<TestForm>();
        QVERIFY(top.isWindow());

        // The sub-window is deleted later, not at once, so it is watched through a QPointer.
        QPointer<QMdiSubWindow> subGuard = sub;
        gui::closeBox(&form);
        // The close box of the MDI child takes the same QueryUnload path as a top-level window,
        // with mode 0.
        QVERIFY(events().contains(QStringLiteral("MdiForm QueryUnload 0")));
        QVERIFY(!ui::forms().isLoaded<MdiForm>());
        QTRY_VERIFY(subGuard.isNull());
        ui::forms().setMdiArea(nullptr);
    }

    // A window whose load fails is not left behind half loaded as the
    // default instance: the next touch loads it afresh.
    void aFailedLoadLeavesNoWindowBehind()
    {
        // Both statics outlive a test function, so they are reset before use.
        loads() = 0;
        failLoad() = true;
        // The exception from Form_Load must come out of get, and no default instance may be left
        // registered.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ui::forms().get<FailingLoadDialog>());
        QVERIFY(!ui::forms().isLoaded<FailingLoadDialog>());
        QVERIFY(ui::forms().loaded().isEmpty());

        failLoad() = false;
        FailingLoadDialog& again = ui::forms().get<FailingLoadDialog>();
        // Two loads: the failed one and the one that succeeded.
        QCOMPARE(loads(), 2);
        QVERIFY(again.isLoaded());
        QPointer<FailingLoadDialog> kept(&again);
        // Flushing pending deferred deletions shows that the window now returned by get is not
        // among the objects queued for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept); // the fresh window is not the one being destroyed
    }
};
RR_REGISTER_TEST(FormsTest);

#include "tst_forms.moc"
