// What the window manager is told about the program's windows, on a real X
// server with a real window manager (scripts/wm-test.sh starts Xvfb at
// 1366x768 and openbox for this test): each entry window is a transient of
// the main window and stays in front of it, each dialog, box and report
// preview is a transient of the entry window that opened it, the keyboard
// goes back to that window when they close, and every window's frame lies
// within the main window's client area. The offscreen platform cannot tell
// any of this: there the owners are never handed to a window manager.
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Owner.h"
#include "platform/ui/TitleWidth.h"
#include "returns/frmReturn.h"
#include "services/frmAccessCode.h"
#include "services/frmReport.h"
#include "services/frmSupervisorAccessCode.h"
#include "services/frmTransaction_UserValidation.h"
#include "shell/MdiClient.h"
#include "shell/ShellHooks.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowPlacement.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QMdiArea>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace gui = testing::gui;

using testing::clientArea;
using testing::describePlacement;
using testing::shownWindows;

namespace {

QString xprop(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xprop"), arguments);
    process.waitForFinished(5000);
    return QString::fromLatin1(process.readAllStandardOutput());
}

// The X windows a property of `arguments` names, in order.
QList<WId> windowsOf(const QStringList& arguments)
{
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    auto it = hex.globalMatch(xprop(arguments).section(QLatin1Char('#'), 1));
    while (it.hasNext())
        ids.append(it.next().captured(0).toULongLong(nullptr, 16));
    return ids;
}

// The owner the window manager is told for `window` (WM_TRANSIENT_FOR), 0 for none.
WId ownerTold(QWidget* window)
{
    const QList<WId> ids = windowsOf(
        { QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("WM_TRANSIENT_FOR") });
    return ids.isEmpty() ? 0 : ids.first();
}

// The window the window manager made active.
WId activeTold()
{
    const QList<WId> ids = windowsOf({ QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW") });
    return ids.isEmpty() ? 0 : ids.first();
}

// The managed windows from the bottom to the top.
QList<WId> stacking()
{
    return windowsOf({ QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING") });
}

// With RR_SCREENSHOTS naming a folder, the whole screen as the window
// manager draws it, saved there as `name`.png (when ImageMagick's import is
// installed).
void shootScreen(const QString& name)
{
    const QString folder = qEnvironmentVariable("RR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    testing::settle();
    QProcess::execute(QStringLiteral("import"),
        { QStringLiteral("-window"), QStringLiteral("root"),
            QDir(folder).filePath(name + QStringLiteral(".png")) });
}

// The top-level window of the program shown since `before` was taken.
QWidget* newWindow(const QSet<QWidget*>& before)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w) && qobject_cast<ui::Form*>(w))
            return w;
    return nullptr;
}

// The frame the window manager drew lies inside `area`.
bool frameInside(QWidget* window, const QRect& area)
{
    return area.contains(window->frameGeometry());
}

enum Opened
{
    PostCharges,
    CashAssessment,
    ClinicalAssessment,
    ReceivableUpdate,
    Returns,
};

// The program maximised on the screen, as the nurse has it.
mdiOrMenu& startMaximised(testing::StartUpBench& bench)
{
    bench.loginUi.enterLogin(QStringLiteral("HN01"), QStringLiteral("1234"));
    mdiOrMenu& main = ui::forms().get<mdiOrMenu>();
    main.Timer1.stop();
    main.showMaximized();
    if (!QTest::qWaitForWindowActive(&main))
        qWarning("the main window did not become active");
    // Until the window manager has framed and maximised it.
    QTest::qWait(300);
    testing::settle();
    return main;
}

QWidget* open(testing::StartUpBench& bench, mdiOrMenu& main, Opened which)
{
    const QSet<QWidget*> before = shownWindows();
    switch (which) {
    case PostCharges: {
        frmFinal& w = bench.openWorkspace(QStringLiteral("100002"), QStringLiteral("24000102"));
        gui::click(w.cmdNextPatient[frmFinal::ActPostCharges]);
        break;
    }
    case CashAssessment:
    case ClinicalAssessment: {
        frmFinal& w = bench.openWorkspace(QStringLiteral("100003"), QStringLiteral("24000103"));
        gui::click(w.cmdNextPatient[which == CashAssessment ? frmFinal::ActCashAssessment
                                                            : frmFinal::ActClinicalAssessment]);
        break;
    }
    case ReceivableUpdate:
        main.mnuRecvbles_Click();
        break;
    case Returns:
        bench.openWorkspace(QStringLiteral("100002"), QStringLiteral("24000102"));
        shell::hooks().ShowReturns(false, QStringLiteral("24000102"));
        break;
    }
    testing::settle();
    return newWindow(before);
}

// The middle of `placed` lies within a few pixels of the middle of `owner`'s frame.
bool centredOn(const QRect& placed, const QWidget* owner)
{
    return placed.width() > 1 && (placed.center() - owner->frameGeometry().center()).manhattanLength() <= 8;
}

// Shows the dialog T modal for `owner` and gives the frame the window
// manager placed it in, once centred on the owner or after 3 seconds
// (empty when it did not come up).
template <class T> QRect placedFor(testing::UiResponder& ui, QWidget* owner)
{
    QRect placed;
    ui.onModal<T>([&placed, owner](T& d) {
        if (QTest::qWaitForWindowExposed(&d)) {
            // Until the window manager has framed and placed it.
            if (!QTest::qWaitFor([&d, owner] { return centredOn(d.frameGeometry(), owner); }, 3000))
                qInfo("the dialog is not centred on its owner after 3 seconds");
            testing::settle();
            placed = d.frameGeometry();
            shootScreen(QStringLiteral("wm-") + QString::fromLatin1(T::staticMetaObject.className()));
        }
        d.Unload();
    });
    const ui::OwnerScope scope(owner);
    ui::forms().showModal<T>();
    return placed;
}

QRect placedFor(const QString& dialog, testing::UiResponder& ui, QWidget* owner)
{
    if (dialog == QLatin1String("frmSupervisorAccessCode"))
        return placedFor<frmSupervisorAccessCode>(ui, owner);
    if (dialog == QLatin1String("frmAccessCode"))
        return placedFor<frmAccessCode>(ui, owner);
    return placedFor<frmTransaction_UserValidation>(ui, owner);
}

} // namespace

class WindowOwnersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with a window manager (scripts/wm-test.sh)");
        if (xprop({ QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") }).isEmpty())
            QSKIP("needs xprop and a window manager");
    }

    // Each entry window is a transient of the main window, stays in front of
    // it when the nurse clicks the main window, and fits its client area
    // with its title bar and its whole title.
    void entryWindowBelongsToTheMainWindow_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("Post Charges") << int(PostCharges);
        QTest::newRow("Cash Assessment") << int(CashAssessment);
        QTest::newRow("Clinical Assessment") << int(ClinicalAssessment);
        QTest::newRow("Receivable Update") << int(ReceivableUpdate);
        QTest::newRow("Returns") << int(Returns);
    }
    void entryWindowBelongsToTheMainWindow()
    {
        QFETCH(int, which);
        testing::StartUpBench bench;
        testing::UiResponder ui;
        mdiOrMenu& main = startMaximised(bench);
        const QRect area = clientArea(main);
        const auto check = [&main, &area](QWidget* entry) {
            QVERIFY(QTest::qWaitForWindowExposed(entry));
            QCOMPARE(ownerTold(entry), main.winId());
            QTRY_COMPARE(activeTold(), entry->winId());
            QTRY_VERIFY2_WITH_TIMEOUT(
                frameInside(entry, area), qPrintable(describePlacement(entry, area)), 2000);
            QVERIFY2(entry->frameGeometry().width() >= ui::titleWidth(entry->windowTitle()) - 8,
                qPrintable(describePlacement(entry, area)));
        };
        if (which == Returns) {
            // The returns window is modal: looked at inside its own loop.
            bool looked = false;
            ui.onModal<frmReturn>([&](frmReturn& entry) {
                check(&entry);
                shootScreen(QStringLiteral("wm-Returns"));
                looked = true;
                entry.Unload();
            });
            open(bench, main, Returns);
            QVERIFY(looked);
            QVERIFY(ui.verify());
            return;
        }
        QWidget* entry = open(bench, main, Opened(which));
        QVERIFY2(entry, "no entry window opened");
        check(entry);
        if (QTest::currentTestFailed())
            return;
        shootScreen(QStringLiteral("wm-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));

        // The nurse clicks the main window: the entry window stays in front.
        main.raise();
        main.activateWindow();
        QTest::qWait(200);
        const QList<WId> order = stacking();
        QVERIFY(order.contains(main.winId()) && order.contains(entry->winId()));
        QVERIFY(order.indexOf(entry->winId()) > order.indexOf(main.winId()));
        ui.takeFailures();
    }

    // The validation dialog, a message box and a report preview opened from
    // an entry window are its transients; when they close the keyboard is
    // back in the entry window.
    void dialogsBelongToTheEntryWindow()
    {
        testing::StartUpBench bench;
        testing::UiResponder ui;
        mdiOrMenu& main = startMaximised(bench);
        QWidget* entry = open(bench, main, PostCharges);
        QVERIFY(entry);
        QTRY_COMPARE(activeTold(), entry->winId());
        const QRect area = clientArea(main);

        // The transaction validation.
        WId validationOwner = 0;
        WId activeInDialog = 0;
        ui.onModal<frmTransaction_UserValidation>([&](frmTransaction_UserValidation& d) {
            if (QTest::qWaitForWindowExposed(&d)) {
                validationOwner = ownerTold(&d);
                QTRY_COMPARE_WITH_TIMEOUT(activeTold(), d.winId(), 3000);
                activeInDialog = activeTold();
                shootScreen(QStringLiteral("wm-validation"));
            }
            gui::click(d.cmdCancel);
        });
        {
            const ui::OwnerScope owner(entry);
            ui::forms().showModal<frmTransaction_UserValidation>();
        }
        QCOMPARE(validationOwner, entry->winId());
        QVERIFY(activeInDialog != 0);
        QTRY_COMPARE(activeTold(), entry->winId());

        // A question, as the real box.
        WId boxOwner = 0;
        ui.onModal<QMessageBox>([&boxOwner](QMessageBox& box) {
            if (QTest::qWaitForWindowExposed(&box)) {
                boxOwner = ownerTold(&box);
                shootScreen(QStringLiteral("wm-question"));
            }
            box.button(QMessageBox::No)->click();
        });
        ui::BoxHandler* responder = ui::setBoxHandler(nullptr);
        {
            const ui::OwnerScope owner(entry);
            QCOMPARE(ui::MsgBox(QStringLiteral("Save the charges?"), ui::vbYesNo | ui::vbQuestion,
                         QStringLiteral("Confirmation")),
                int(ui::vbNo));
        }
        ui::setBoxHandler(responder);
        QCOMPARE(boxOwner, entry->winId());
        QTRY_COMPARE(activeTold(), entry->winId());

        // A report with its date prompt, then its preview. The prompt shows
        // its whole title.
        int promptWidth = 0;
        QString promptTitle;
        WId promptOwner = 0;
        ui.onModal<frmReport>([&](frmReport& prompt) {
            if (QTest::qWaitForWindowExposed(&prompt)) {
                promptOwner = ownerTold(&prompt);
                promptTitle = prompt.windowTitle();
                QTest::qWait(100);
                promptWidth = prompt.frameGeometry().width();
                shootScreen(QStringLiteral("wm-report-date"));
            }
            gui::click(prompt.cmdOption[0]);
        });
        {
            const ui::OwnerScope owner(entry);
            main.mnuDetailed_Click();
        }
        QCOMPARE(promptOwner, entry->winId());
        QCOMPARE(promptTitle, QStringLiteral("Enter Report Date for Income Report"));
        QVERIFY2(promptWidth >= ui::titleWidth(promptTitle) - 8, qPrintable(QString::number(promptWidth)));
        frmReportViewer* preview = testing::lastReportViewer();
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(ownerTold(preview), entry->winId());
        QTRY_VERIFY2(frameInside(preview, area), qPrintable(describePlacement(preview, area)));
        // The page's whole width shows.
        auto* view = preview->CRViewer1->pages()->findChild<QGraphicsView*>();
        QVERIFY(view);
        QTRY_COMPARE(view->horizontalScrollBar()->maximum(), 0);
        shootScreen(QStringLiteral("wm-preview"));
        QTRY_COMPARE(activeTold(), preview->winId());
        preview->close();
        QTRY_COMPARE(activeTold(), entry->winId());
        QTRY_COMPARE(QApplication::activeWindow(), entry);
        ui.takeFailures();
    }

    // The access-code dialogs open in the middle of the window that asked
    // for them, not in a corner: each showing, also after that window moved.
    void accessCodeDialogsOpenOverTheirOwner_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("transaction validation") << "frmTransaction_UserValidation";
        QTest::newRow("supervisor access") << "frmSupervisorAccessCode";
        QTest::newRow("access code") << "frmAccessCode";
    }
    void accessCodeDialogsOpenOverTheirOwner()
    {
        QFETCH(QString, dialog);
        testing::StartUpBench bench;
        testing::UiResponder ui;
        mdiOrMenu& main = startMaximised(bench);
        QWidget* entry = open(bench, main, PostCharges);
        QVERIFY(entry);
        QVERIFY(QTest::qWaitForWindowExposed(entry));
        const QRect area = clientArea(main);
        for (const bool right : { false, true }) {
            const QPoint at(
                right ? area.right() + 1 - entry->frameGeometry().width() : area.left(), area.top());
            entry->move(at);
            QTRY_COMPARE(entry->frameGeometry().topLeft(), at);
            // Until the window manager has moved it.
            QTest::qWait(300);
            testing::settle();
            const QRect placed = placedFor(dialog, ui, entry);
            QVERIFY2(!placed.isEmpty(), "the dialog did not come up");
            QVERIFY2(centredOn(placed, entry),
                qPrintable(describePlacement(entry, area)
                    + QStringLiteral("; dialog frame %1,%2 %3x%4")
                          .arg(placed.x())
                          .arg(placed.y())
                          .arg(placed.width())
                          .arg(placed.height())));
            QVERIFY(area.contains(placed));
        }
        QVERIFY(ui.verify());
    }
};
RR_REGISTER_TEST(WindowOwnersTest);

#include "tst_window_owners.moc"
