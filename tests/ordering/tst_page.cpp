// The "&Send Requests" page inside the workspace: its controls take their
// place in the window's tab order, and the workspace enables them by
// department through its hook.
#include "OrderBench.h"

#include "ordering/SendRequestsPage.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestRegistry.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using ordering::SendRequestsPage;

namespace {

// The window's widgets in the order Tab walks them.
QList<QWidget*> focusChain(QWidget& window)
{
    // Starts at the window's successor and follows nextInFocusChain until the walk comes back to
    // the window, so the window itself is left out and the Tab cycle is cut open at the window.
    QList<QWidget*> chain;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        chain << w;
    return chain;
}

// The page's controls that are enabled, by their member names.
QStringList enabledControls(const SendRequestsPage& page)
{
    // Each name is paired by hand with its member, and the loop below keeps this order, so the
    // expected lists in enablesByDepartment_data must name the controls in this same order for
    // QCOMPARE to match.
    const QList<std::pair<const char*, QWidget*>> controls
        = { { "lstListLaboratory", page.lstListLaboratory }, { "cmdLabMore", page.cmdLabMore },
              { "lstListXray", page.lstListXray }, { "cmdXrayMore", page.cmdXrayMore },
              { "lstListUltra", page.lstListUltra }, { "cmdUltraMore", page.cmdUltraMore },
              { "lstListOthers", page.lstListOthers }, { "cmdDelete", page.cmdDelete },
              { "cmdSave", page.cmdSave } };
    QStringList names;
    for (const auto& [name, control] : controls) {
        if (control->isEnabled())
            names << QString::fromLatin1(name);
    }
    return names;
}

} // namespace

class PageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlsFollowTheTabStripInTheTabOrder()
    {
        OrderBench bench;
        SendRequestsPage& page = bench.open();
        frmFinal& w = bench.workspace();
        const QList<QWidget*> chain = focusChain(w);
        // indexOf gives -1 for a widget that is not in the chain; -1 fails the first check, and a
        // control with -1 fails the `at > tabBar` bound below.
        const qsizetype tabBar = chain.indexOf(w.tabSSTab1->tabBar());
        const qsizetype firstAction = chain.indexOf(w.cmdNextPatient[frmFinal::ActHeightWeight]);
        QVERIFY(tabBar >= 0);
        QVERIFY(firstAction > tabBar);
        // Each listed control must sit strictly between the tab strip and the first action button;
        // the failure message names the control by its objectName.
        for (QWidget* control : std::initializer_list<QWidget*> { page.lstListLaboratory, page.cmdLabMore,
                 page.lstListOthers, page.mshflexOrders, page.cmdSave }) {
            const qsizetype at = chain.indexOf(control);
            QVERIFY2(at > tabBar && at < firstAction, qPrintable(control->objectName()));
        }
    }

    void enablesByDepartment_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("laboratory") << "LB" << QStringList { "lstListLaboratory", "cmdLabMore" };
        QTest::newRow("x-ray") << "XR" << QStringList { "lstListXray", "cmdXrayMore" };
        QTest::newRow("ultrasound") << "US" << QStringList { "lstListUltra", "cmdUltraMore" };
        QTest::newRow("other departments") << "OT" << QStringList { "lstListOthers" };
        // An empty department is expected to enable all nine controls, cmdDelete and cmdSave among
        // them, which no single department row turns on.
        QTest::newRow("every control")
            << ""
            << QStringList { "lstListLaboratory", "cmdLabMore", "lstListXray", "cmdXrayMore", "lstListUltra",
                   "cmdUltraMore", "lstListOthers", "cmdDelete", "cmdSave" };
        // An unrecognised department code is expected to enable nothing at all.
        QTest::newRow("unknown department") << "PH" << QStringList {};
    }
    void enablesByDepartment()
    {
        QFETCH(QString, department);
        QFETCH(QStringList, enabled);
        OrderBench bench;
        SendRequestsPage& page = bench.open();
        frmFinal& w = bench.workspace();
        // Switching everything off with an empty department first gives a known start, so the row
        // is judged against an all-disabled page and not against whatever state open() left
        // behind.
        workspace::hooks().EnableOrdering(w, QString(), false);
        QCOMPARE(enabledControls(page), QStringList());

        workspace::hooks().EnableOrdering(w, department, true);
        QCOMPARE(enabledControls(page), enabled);
        // Turning the department off again leaves every control off.
        workspace::hooks().EnableOrdering(w, department, false);
        QCOMPARE(enabledControls(page), QStringList());
    }
};

RR_REGISTER_TEST(PageTest);
#include "tst_page.moc"
