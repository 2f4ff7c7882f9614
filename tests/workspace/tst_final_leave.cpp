// Leaving the workspace: the unsent-orders prompt, the confirmation, the
// pick lists closed with it and the patient list given back the focus.
#include "FinalBench.h"
#include "support/OrderingPage.h"

#include "platform/ui/FlexGrid.h"
#include "services/frmMessage.h"
#include "services/modGlobals.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

const QString kConfirm = QStringLiteral("Do you want to close the current window?");
// The UnloadWindows call the bench records first when the workspace closes. On a Yes,
// emptyCartOnlyAsksToClose expects it to be followed by a second, shorter list without
// frmNeuRoExams, and then by ReturnToPatientList.
const QString kPickLists = QStringLiteral(
    "UnloadWindows:frmPTFile,frmCTfile,frmRTfile,frmAudio,frmHeart,frmNuclear,frmNeuRoExams");

// Fills the first data row of the cart with "XR" and "0001". One row is enough for HasUnsentOrders
// to hold, so leaving raises the unsent-orders prompt.
void addOrder(frmFinal& w)
{
    testing::orderingPage(w).mshflexOrders->setTextMatrix(1, 1, QStringLiteral("XR"));
    testing::orderingPage(w).mshflexOrders->setTextMatrix(1, 2, QStringLiteral("0001"));
}

} // namespace

class FinalLeaveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs the empty-cart exit once with each answer to the confirmation.
    void emptyCartOnlyAsksToClose_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(ui::vbYes);
        QTest::newRow("No") << int(ui::vbNo);
    }
    void emptyCartOnlyAsksToClose()
    {
        QFETCH(int, answer);
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        // Clears the calls the open made, so only those of cmdExit_Click remain.
        bench.called.clear();
        testing::UiResponder ui;
        // With an empty cart the only prompt is this confirmation. vbDefaultButton2 makes No, the
        // second of Yes/No, the default.
        ui.expect(kConfirm, answer)
            .title(QStringLiteral("Confirmation"))
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
        w.cmdExit_Click();
        QVERIFY(ui.verify());
        // Only Yes closes. On No the form stays loaded and the bench records no call at all.
        const bool closed = answer == ui::vbYes;
        QCOMPARE(ui::forms().isLoaded<frmFinal>(), !closed);
        QCOMPARE(bench.called,
            closed ? (QStringList { kPickLists,
                "UnloadWindows:frmPTFile,frmCTfile,frmRTfile,frmAudio,frmHeart,"
                "frmNuclear",
                "ReturnToPatientList" })
                   : QStringList());
    }

    void unsentOrdersAreSentOrDropped_data()
    {
        QTest::addColumn<bool>("send");
        QTest::addColumn<int>("confirm");
        // Each row gives the answer to the unsent-orders prompt, then the answer to the
        // confirmation. Sending and closing are answered separately, so YES can send and still
        // stay.
        QTest::newRow("NO, then close") << false << int(ui::vbYes);
        QTest::newRow("YES, then close") << true << int(ui::vbYes);
        QTest::newRow("YES, then stay") << true << int(ui::vbNo);
    }
    void unsentOrdersAreSentOrDropped()
    {
        QFETCH(bool, send);
        QFETCH(int, confirm);
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        addOrder(w);
        // Starts on another tab so the test can see the send run with the send-requests tab
        // current.
        w.tabSSTab1->setCurrentIndex(frmFinal::TabNursesActivity);
        // An earlier YES must not answer a prompt closed with its close box.
        g().SendRequestsAnswerYes = true;
        bench.called.clear();
        int sentFromTab = -1;
        // Replaces the send with a recorder that also notes the tab current at the moment of the
        // call.
        workspace::hooks().SendOrders = [&](frmFinal& f) {
            bench.called << QStringLiteral("SendOrders");
            sentFromTab = f.tabSSTab1->currentIndex();
        };
        testing::UiResponder ui;
        // The prompt's option buttons decide: index 0 is YES, index 1 is NO.
        ui.onModal<frmMessage>([send](frmMessage& prompt) { prompt.cmdOption[send ? 0 : 1]->click(); });
        ui.expect(kConfirm, confirm);

        w.cmdExit_Click();

        QVERIFY(ui.verify());
        // SendOrders is called only after YES, whatever the confirmation answer.
        QCOMPARE(bench.called.contains(QStringLiteral("SendOrders")), send);
        if (send)
            QCOMPARE(sentFromTab, int(frmFinal::TabSendRequests));
        // The form unloads only when the confirmation is answered Yes.
        QCOMPARE(ui::forms().isLoaded<frmFinal>(), confirm != ui::vbYes);
    }

    // The orders in the cart are the workspace's unsaved work, which the
    // main window names before the program ends.
    void unsentOrdersAreUnsavedWork_data()
    {
        QTest::addColumn<int>("orders");
        QTest::addColumn<QString>("work");
        // An empty cart names no unsaved work, so the string is empty rather than a zero count.
        // The next two rows pin the singular and plural wording.
        QTest::newRow("empty cart") << 0 << QString();
        QTest::newRow("one order") << 1 << QStringLiteral("1 unsent exam order");
        QTest::newRow("three orders") << 3 << QStringLiteral("3 unsent exam orders");
    }
    void unsentOrdersAreUnsavedWork()
    {
        QFETCH(int, orders);
        QFETCH(QString, work);
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        ui::FlexGrid& cart = *testing::orderingPage(w).mshflexOrders;
        for (int i = 0; i < orders; ++i) {
            // The first order reuses the cart's existing first data row, and each later one adds a
            // row. Three orders give rows 1 to 3 with keys 0001, 0002 and 0003.
            if (i > 0)
                cart.setRows(cart.Rows() + 1);
            cart.setTextMatrix(i + 1, 1, QStringLiteral("XR"));
            cart.setTextMatrix(i + 1, 2, QStringLiteral("000%1").arg(i + 1));
        }
        QCOMPARE(w.unsavedWork(), work);
    }

    void promptClosedWithoutAnswerDoesNotSend()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        addOrder(w);
        g().SendRequestsAnswerYes = true;
        bench.called.clear();
        testing::UiResponder ui;
        // Unloading the prompt closes it with no option chosen. The YES left in
        // SendRequestsAnswerYes above must not count as the answer.
        ui.onModal<frmMessage>([](frmMessage& prompt) { prompt.Unload(); });
        // No keeps the form loaded, so the cart can still be checked afterwards.
        ui.expect(kConfirm, ui::vbNo);
        w.cmdExit_Click();
        QVERIFY(ui.verify());
        QVERIFY(!bench.called.contains(QStringLiteral("SendOrders")));
        QVERIFY(w.HasUnsentOrders());
    }

    void closeAllRoutinesNeedALoadedPatient()
    {
        FinalBench bench;
        // The false argument leaves the load pending, so no patient is loaded. CloseWorkspaceAll
        // then does nothing and the form stays.
        frmFinal& empty = bench.open("100001", "99999999", frmFinal::TabSendRequests, false);
        empty.CloseWorkspaceAll();
        QVERIFY(ui::forms().isLoaded<frmFinal>());

        frmFinal& w = bench.open("100001", "24000101");
        // After ArmPatientLoad on a loaded patient, CloseWorkspaceStopTimer unloads the form. Its
        // first recorded call is an UnloadWindows list that differs from kPickLists.
        w.ArmPatientLoad();
        bench.called.clear();
        w.CloseWorkspaceStopTimer();
        QVERIFY(!ui::forms().isLoaded<frmFinal>());
        QCOMPARE(bench.called.value(0),
            QStringLiteral(
                "UnloadWindows:frmPTFile,frmCTfile,frmRTfile,frmHeart,frmNuclear,frmDischargeMenu"));
    }

    // Opening another patient while the workspace holds unsent orders: a send
    // that is refused or fails keeps the orders and their patient.

    void aFailedSendKeepsTheOrdersAndTheirPatient()
    {
        FinalBench bench; // its send records the call and sends nothing
        testing::UiResponder ui;
        // Kept as a pointer so it can be compared with the form OpenPatient returns.
        frmFinal* first = &bench.open("100001", "24000101");
        testing::orderingPage(*first).mshflexOrders->setTextMatrix(1, 1, QStringLiteral("XR"));
        testing::orderingPage(*first).mshflexOrders->setTextMatrix(1, 2, QStringLiteral("0001"));
        ui.onModal<frmMessage>([](frmMessage& prompt) { prompt.cmdOption[0]->click(); }); // YES

        // The YES triggers one send. The bench's send leaves the cart filled, so OpenPatient hands
        // back the first form, still holding its patient and order.
        frmFinal& shown = frmFinal::OpenPatient(QStringLiteral("100002"), QStringLiteral("24000102"));

        QVERIFY(ui.verify());
        QCOMPARE(bench.called.count(QStringLiteral("SendOrders")), 1);
        QCOMPARE(&shown, first);
        QVERIFY(first->isLoaded());
        QCOMPARE(first->txtId->text(), QStringLiteral("24000101"));
        QCOMPARE(testing::orderingPage(*first).mshflexOrders->TextMatrix(1, 2), QStringLiteral("0001"));
    }
};

// Adds the class to the test registry. The .moc include is required because a Q_OBJECT class is
// declared in a .cpp file.
RR_REGISTER_TEST(FinalLeaveTest);
#include "tst_final_leave.moc"
