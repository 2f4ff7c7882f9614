// The operating-room schedule page with the main window maximised on a
// 1366x768 screen: the planner shows every room without sideways scrolling
// and the details of a chosen operation have a box wide enough to read them.
// With the environment variable RR_SCREENSHOTS naming a folder, the page is
// saved there as a PNG.
#include "care/ScheduleTab.h"
#include "platform/planner/Schedule.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

class ScheduleLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageAt1366x768()
    {
        testing::StartUpBench bench;
        testing::UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow();
        frmFinal& w = bench.openWorkspace(QStringLiteral("100001"), QStringLiteral("24000101"));
        w.tabSSTab1->setCurrentIndex(frmFinal::TabScheduleOperation);
        testing::settle();
        care::ScheduleTab* tab = care::ScheduleTab::of(w);
        QVERIFY(tab);

        auto* scroll = qobject_cast<QScrollArea*>(tab->Schedule1->parentWidget()->parentWidget());
        QVERIFY(scroll);
        QVERIFY(tab->Schedule1->rooms().size() >= 3);
        QVERIFY2(scroll->horizontalScrollBar()->maximum() == 0,
            qPrintable(QStringLiteral("the planner scrolls %1 px sideways")
                           .arg(scroll->horizontalScrollBar()->maximum())));

        QVERIFY(!tab->Schedule1->appointments().isEmpty());
        tab->Schedule1->choose(1);
        testing::settle();
        testing::shoot(&main, QStringLiteral("schedule-details"));
        QLineEdit* details = tab->txtDuration[4];
        QVERIFY(details->isVisible());
        QVERIFY(!details->text().isEmpty());
        // An operation and its patient's name read without scrolling the box.
        const QString shown = QStringLiteral("APPENDECTOMY - DELA CRUZ, JUAN");
        QVERIFY2(testing::gui::textRoom(*details) >= details->fontMetrics().horizontalAdvance(shown),
            qPrintable(QStringLiteral("the details box shows %1 px").arg(testing::gui::textRoom(*details))));
    }
};

RR_REGISTER_TEST(ScheduleLayoutTest);
#include "tst_schedule_layout.moc"
