// Every way out of the program (Exit Application in the menu and on the
// toolbar, the main window's close box) lists the unsaved work of the open
// windows in one question, and asks what the workspace's own exit asks while
// its orders cart holds orders: staying keeps the program, the work and the
// cart.
#include "clinical/ClinicalPages.h"
#include "clinical/NursesNotes.h"
#include "clinical/VitalSigns.h"
#include "platform/ui/FlexGrid.h"
#include "services/frmMessage.h"
#include "services/modGlobals.h"
#include "shell/ShellBench.h"
#include "shell/mdiOrMenu.h"
#include "support/OrderingPage.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QString kConfirm = QStringLiteral("Do you want to close the current window?");

enum class Way
{
    Menu,
    Toolbar,
    CloseBox
};

void leaveBy(mdiOrMenu& main, Way way)
{
    switch (way) {
    case Way::Menu:
        main.mnuExitApps->trigger();
        break;
    case Way::Toolbar:
        main.toolbarButton(QStringLiteral("Exit"))->menu()->actions().first()->trigger();
        break;
    case Way::CloseBox:
        main.close();
        break;
    }
}

// The program started, the workspace open for a demo patient with one order
// in its cart.
frmFinal& openWithOrder(ShellBench& bench)
{
    mdiOrMenu* main = bench.start();
    main->Timer1.stop();
    frmFinal& w = frmFinal::OpenPatient(QStringLiteral("100001"), QStringLiteral("24000101"));
    w.Timer1_Timer();
    testing::orderingPage(w).mshflexOrders->setTextMatrix(1, 1, QStringLiteral("XR"));
    testing::orderingPage(w).mshflexOrders->setTextMatrix(1, 2, QStringLiteral("0001"));
    return w;
}

// A sent cart: its one row left blank in every column.
void emptyCart(frmFinal& w)
{
    for (int c = 0; c < testing::orderingPage(w).mshflexOrders->Cols(); ++c)
        testing::orderingPage(w).mshflexOrders->setTextMatrix(1, c, QString());
}

// An entry window that says what unsaved work it holds.
class UnsavedWindow : public ui::Form
{
public:
    explicit UnsavedWindow(const QString& caption, const QString& work)
        : m_work(work)
    {
        setCaption(caption);
    }
    QString unsavedWork() const override { return m_work; }

private:
    QString m_work;
};

const QString kUnsavedQuestion = QStringLiteral("These windows hold unsaved work:\n\n"
                                                "- Charge Entry: 2 unsaved charge lines\n"
                                                "- Returns: 1 unsaved return line\n\n"
                                                "End the program and lose it?");

// The started program with two entry windows holding work and one without.
mdiOrMenu* startWithUnsavedWork(ShellBench& bench)
{
    mdiOrMenu* main = bench.start();
    main->Timer1.stop();
    ui::forms().create<UnsavedWindow>(
        QStringLiteral("Charge Entry"), QStringLiteral("2 unsaved charge lines"));
    ui::forms().create<UnsavedWindow>(QStringLiteral("Supply Request"), QString());
    ui::forms().create<UnsavedWindow>(QStringLiteral("Returns"), QStringLiteral("1 unsaved return line"));
    return main;
}

} // namespace

Q_DECLARE_METATYPE(Way)

class ExitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWayOutAsksAboutTheCart_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<bool>("send"); // YES in the unsent-orders prompt
        QTest::addColumn<bool>("sendSucceeds");
        QTest::addColumn<int>("confirm");
        QTest::addColumn<bool>("ends");
        const std::pair<const char*, Way> ways[]
            = { { "menu", Way::Menu }, { "toolbar", Way::Toolbar }, { "close box", Way::CloseBox } };
        for (const auto& [name, way] : ways) {
            QTest::addRow("%s: NO, stay", name) << way << false << false << int(ui::vbNo) << false;
            QTest::addRow("%s: NO, leave", name) << way << false << false << int(ui::vbYes) << true;
        }
        QTest::newRow("menu: YES sent, leave") << Way::Menu << true << true << int(ui::vbYes) << true;
        QTest::newRow("close box: YES refused, leave")
            << Way::CloseBox << true << false << int(ui::vbYes) << false;
    }
    void everyWayOutAsksAboutTheCart()
    {
        QFETCH(Way, way);
        QFETCH(bool, send);
        QFETCH(bool, sendSucceeds);
        QFETCH(int, confirm);
        QFETCH(bool, ends);
        ShellBench bench;
        testing::UiResponder ui;
        frmFinal& w = openWithOrder(bench);
        QVERIFY(ui.verify());
        int sends = 0;
        workspace::hooks().SendOrders = [&sends, sendSucceeds](frmFinal& f) {
            ++sends;
            if (sendSucceeds)
                emptyCart(f);
        };

        ui.onModal<frmMessage>([send](frmMessage& prompt) { prompt.cmdOption[send ? 0 : 1]->click(); });
        ui.expect(kConfirm, confirm)
            .title(QStringLiteral("Confirmation"))
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
        leaveBy(*bench.window(), way);
        QVERIFY(ui.verify());

        QCOMPARE(sends, send ? 1 : 0);
        QCOMPARE(ui::forms().isLoaded<mdiOrMenu>(), !ends);
        QCOMPARE(ui::forms().isLoaded<frmFinal>(), !ends);
        if (!ends) {
            // The workspace keeps its patient and the order.
            QVERIFY(w.HasUnsentOrders());
            QCOMPARE(testing::orderingPage(w).mshflexOrders->TextMatrix(1, 2), QStringLiteral("0001"));
            QCOMPARE(w.txtId->text().trimmed(), QStringLiteral("24000101"));
            QVERIFY(g().CurrentUser);
        }
    }

    // Vital signs typed and a note typed on the workspace's pages are unsaved
    // work too: the end question names them, No keeps them.
    void typedPagesOfTheWorkspaceAreListed()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        main->Timer1.stop();
        frmFinal& w = frmFinal::OpenPatient(QStringLiteral("100001"), QStringLiteral("24000101"));
        w.Timer1_Timer();
        w.tabSSTab1->setCurrentIndex(frmFinal::TabVitalSigns);
        clinical::vitalSignsPage(w)->txtTemperature->setText(QStringLiteral("38.5"));
        clinical::notesPage(w)->txtNotesEntry->setPlainText(QStringLiteral("Restless"));
        QVERIFY(ui.verify());

        ui.expect(
            QStringLiteral("These windows hold unsaved work:\n\n- %1: 1 unsaved vital sign and an unsaved "
                           "nurses' note\n\nEnd the program and lose it?")
                .arg(w.Caption().trimmed()),
            ui::vbNo);
        leaveBy(*main, Way::CloseBox);
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<mdiOrMenu>());
        QCOMPARE(clinical::vitalSignsPage(w)->txtTemperature->text(), QStringLiteral("38.5"));
    }

    void unsavedWorkIsListedInOneQuestion_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<int>("answer");
        const std::pair<const char*, Way> ways[]
            = { { "menu", Way::Menu }, { "toolbar", Way::Toolbar }, { "close box", Way::CloseBox } };
        for (const auto& [name, way] : ways) {
            QTest::addRow("%s: No, stay", name) << way << int(ui::vbNo);
            QTest::addRow("%s: Yes, leave", name) << way << int(ui::vbYes);
        }
    }
    void unsavedWorkIsListedInOneQuestion()
    {
        QFETCH(Way, way);
        QFETCH(int, answer);
        ShellBench bench;
        testing::UiResponder ui;
        startWithUnsavedWork(bench);
        QVERIFY(ui.verify());

        // No is the default: Enter keeps the work.
        ui.expect(kUnsavedQuestion, answer)
            .title(QStringLiteral("Confirmation"))
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
        leaveBy(*bench.window(), way);
        QVERIFY(ui.verify());

        const bool ends = answer == ui::vbYes;
        QCOMPARE(ui::forms().isLoaded<mdiOrMenu>(), !ends);
        int entryWindows = 0;
        for (ui::FormBase* window : ui::forms().loaded())
            entryWindows += dynamic_cast<UnsavedWindow*>(window) ? 1 : 0;
        QCOMPARE(entryWindows, ends ? 0 : 3);
    }

    // With orders in the cart the workspace asks its own question after the
    // list, which leaves the workspace out; no question is asked twice.
    void unsavedWorkBeforeTheCartQuestion()
    {
        ShellBench bench;
        testing::UiResponder ui;
        openWithOrder(bench);
        ui::forms().create<UnsavedWindow>(QStringLiteral("Returns"), QStringLiteral("1 unsaved return line"));
        QVERIFY(ui.verify());

        ui.expect(QStringLiteral("These windows hold unsaved work:\n\n- Returns: 1 unsaved return line\n\n"
                                 "End the program and lose it?"),
            ui::vbYes);
        ui.onModal<frmMessage>([](frmMessage& prompt) { prompt.cmdOption[1]->click(); });
        ui.expect(kConfirm, ui::vbYes);
        bench.window()->close();
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<mdiOrMenu>());
    }

    void emptyCartEndsWithoutAQuestion()
    {
        ShellBench bench;
        testing::UiResponder ui;
        frmFinal& w = openWithOrder(bench);
        emptyCart(w);
        bench.window()->close();
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<mdiOrMenu>());
    }
};
RR_REGISTER_TEST(ExitTest);

#include "tst_exit.moc"
