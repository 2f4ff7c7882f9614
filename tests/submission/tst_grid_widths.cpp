// The workspace's grids at 1366x768 on their first opening: every shown
// column is as wide as its heading and its widest text.
#include "StatusBench.h"
#include "support/OrderingPage.h"

#include "ordering/OrdersCart.h"
#include "platform/ui/FlexGrid.h"
#include "submission/RequestStatusPage.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "workspace/frmFinal.h"

#include <QTabWidget>
#include <QTest>

namespace gui = testing::gui;

class TestGridWidths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row makes a different tab current when the window first shows, so the widths are
    // checked on a first opening of that tab.
    void workspaceGridsFitTheirTexts_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("Nurses Activity Request") << int(frmFinal::TabNursesActivity);
        QTest::newRow("Send Requests") << int(frmFinal::TabSendRequests);
    }
    void workspaceGridsFitTheirTexts()
    {
        QFETCH(int, tab);
        StatusBench bench;
        frmFinal& w = bench.open();
        // The long description and remarks give the orders grid texts wider than its headings,
        // which the columns must fit.
        ordering::CartOrder order;
        order.Dept = QStringLiteral("XR");
        order.Code = QStringLiteral("2001");
        order.Description = QStringLiteral("CHEST PA AND LATERAL VIEWS, BOTH SIDES, PORTABLE");
        order.Qty = QStringLiteral("1");
        order.Stat = QStringLiteral("N");
        order.Remarks = QStringLiteral("PATIENT ON OXYGEN, TRANSPORT WITH NURSE");
        ordering::OrdersCart(*testing::orderingPage(w).mshflexOrders).Add(order);

        QWidget* window = w.window();
        // The window is resized before it is shown, so the first layout happens at 1366x768.
        window->resize(1366, 768);
        w.tabSSTab1->setCurrentIndex(tab);
        QVERIFY(gui::showAndActivate(window));
        // Pending events are processed so the grids finish laying out before their widths are
        // measured.
        QCoreApplication::processEvents();

        const QList<ui::FlexGrid*> grids { submission::RequestStatusPage::of(w)->mshflexProcessed[0],
            submission::RequestStatusPage::of(w)->mshflexProcessed[1],
            submission::RequestStatusPage::of(w)->mshflexProcessed[2],
            testing::orderingPage(w).mshflexOrders };
        for (const ui::FlexGrid* grid : grids) {
            // A blank grid has no text to cut, so each grid must first be shown to hold content.
            QVERIFY(!grid->IsBlank());
            const QStringList cut = gui::cutColumns(*grid);
            // On failure, the message names the grid followed by its cut columns joined with
            // semicolons.
            QVERIFY2(cut.isEmpty(), qPrintable(grid->objectName() + QLatin1String(": ") + cut.join(u';')));
        }
    }
};
RR_REGISTER_TEST(TestGridWidths);

#include "tst_grid_widths.moc"
