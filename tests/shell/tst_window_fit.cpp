// Every window the nurse opens fits the main window's client area (below its
// menu bar and toolbar) with the main window maximised at 1366x768: the
// entry windows, their dialogs with their whole titles, and the report
// preview, which shows a page's whole width.
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/Form.h"
#include "platform/ui/Owner.h"
#include "platform/ui/TitleWidth.h"
#include "returns/frmReturn.h"
#include "services/frmReport.h"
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
#include <QGraphicsView>
#include <QMdiArea>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QTest>

namespace gui = testing::gui;

using testing::clientArea;
using testing::describePlacement;
using testing::shownWindows;

namespace {

// The main window as tall as maximised on a 1366x768 screen under openbox
// (its title bar takes 20 pixels; showMainWindow leaves 64 for a desktop).
constexpr QSize kScreen(1366, 768 - 20 + 64);

} // namespace

class WindowFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each entry window, as the workspace or the menus open it.
    void entryWindowFitsTheClientArea_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<int>("action"); // -1: Receivable Update, -2: returns
        QTest::newRow("Cash Assessment") << "100003"
                                         << "24000103" << int(frmFinal::ActCashAssessment);
        QTest::newRow("Clinical Assessment") << "100003"
                                             << "24000103" << int(frmFinal::ActClinicalAssessment);
        QTest::newRow("Returns") << "100002"
                                 << "24000102" << -2;
        QTest::newRow("Post Charges") << "100001"
                                      << "24000101" << int(frmFinal::ActPostCharges);
        QTest::newRow("Receivable Update") << "100001"
                                           << "24000101" << -1;
    }
    void entryWindowFitsTheClientArea()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(int, action);
        testing::StartUpBench bench;
        testing::UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow(kScreen);
        frmFinal& w = bench.openWorkspace(hospNum, idNum);
        const QSet<QWidget*> before = shownWindows();
        const QRect area = clientArea(main);
        const auto fits = [&main, &area](QWidget* entry) {
            QCOMPARE(entry->parentWidget(), static_cast<QWidget*>(&main));
            QVERIFY2(area.contains(entry->frameGeometry()), qPrintable(describePlacement(entry, area)));
            QVERIFY(entry->width() >= std::min(area.width(), ui::titleWidth(entry->windowTitle())));
        };
        if (action == -2) {
            // The returns window is modal: looked at inside its own loop.
            bool looked = false;
            ui.onModal<frmReturn>([&](frmReturn& entry) {
                fits(&entry);
                looked = true;
                entry.Unload();
            });
            shell::hooks().ShowReturns(false, idNum);
            QVERIFY(looked);
            QVERIFY(ui.verify());
            return;
        }
        if (action >= 0)
            gui::click(w.cmdNextPatient[action]);
        else
            main.mnuRecvbles_Click();
        testing::settle();
        QWidget* entry = nullptr;
        for (QWidget* shown : shownWindows())
            if (!before.contains(shown) && qobject_cast<ui::Form*>(shown))
                entry = shown;
        QVERIFY2(entry, "no entry window opened");
        fits(entry);
        QCOMPARE(entry->windowType(), Qt::Dialog);
        ui.takeFailures();
    }
    // A report's date prompt shows its whole title; its preview fits the
    // client area at a zoom that shows the page's width, and belongs to the
    // window it was opened from.
    void reportPromptAndPreviewFit()
    {
        testing::StartUpBench bench;
        testing::UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow(kScreen);
        int promptWidth = 0;
        QString title;
        ui.onModal<frmReport>([&](frmReport& prompt) {
            title = prompt.windowTitle();
            promptWidth = prompt.width();
            gui::click(prompt.cmdOption[0]);
        });
        main.mnuDetailed_Click();
        QCOMPARE(title, QStringLiteral("Enter Report Date for Income Report"));
        QVERIFY2(promptWidth >= ui::titleWidth(title), qPrintable(QString::number(promptWidth)));

        frmReportViewer* preview = testing::lastReportViewer();
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        const QRect area = clientArea(main);
        QVERIFY2(area.contains(preview->frameGeometry()), qPrintable(describePlacement(preview, area)));
        QCOMPARE(preview->parentWidget(), static_cast<QWidget*>(&main));
        auto* view = preview->CRViewer1->pages()->findChild<QGraphicsView*>();
        QVERIFY(view);
        QTRY_COMPARE(view->horizontalScrollBar()->maximum(), 0);
        QVERIFY(preview->CRViewer1->zoom() <= 125);
        ui.takeFailures();
    }

    // A preview opened from an entry window belongs to it, and stays open
    // with the main window when the entry window closes.
    void previewBelongsToItsOpener()
    {
        testing::StartUpBench bench;
        testing::UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow(kScreen);
        const QSet<QWidget*> before = shownWindows();
        main.mnuRecvbles_Click();
        QWidget* entry = nullptr;
        for (QWidget* shown : shownWindows())
            if (!before.contains(shown) && qobject_cast<ui::Form*>(shown))
                entry = shown;
        QVERIFY(entry);
        {
            const ui::OwnerScope owner(entry);
            main.mnuCensus_Click();
        }
        frmReportViewer* preview = testing::lastReportViewer();
        QVERIFY(preview);
        QCOMPARE(preview->parentWidget(), static_cast<QWidget*>(entry));
        QVERIFY(dynamic_cast<ui::Form*>(entry)->Unload());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(testing::lastReportViewer(), preview);
        QCOMPARE(preview->parentWidget(), static_cast<QWidget*>(&main));
        QVERIFY(preview->isVisible());
        ui.takeFailures();
    }
};
RR_REGISTER_TEST(WindowFitTest);

#include "tst_window_fit.moc"
