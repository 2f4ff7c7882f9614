// The department pick-list windows: the pick of each window into the orders
// cart, the cancel of the remarks dialog in every window, the pending,
// processed-today and in-cart checks, the untick, and Close (also the
// neurology window's close box) putting the department line back unticked.
#include "OrderBench.h"

#include "ordering/ExamCatalogue.h"
#include "ordering/OrdersCart.h"
#include "ordering/SendRequestsPage.h"
#include "ordering/frmPickList.h"
#include "ordering/frmRemarks.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace ordering;
namespace gui = testing::gui;

namespace {

// ID number under which the tests add, and the Esc test deletes, this patient's requests and
// charges.
const QString kPatient = QStringLiteral("24000101");

// Chooses the second Option1 button and confirms with Command1; in windowsPickIntoTheCart the same
// two clicks give Stat "Y" for every priced department and an empty Stat for audiometry.
void acceptStat(testing::UiResponder& r)
{
    r.onModal<frmRemarks>([](frmRemarks& d) {
        gui::click(d.Option1[1]);
        gui::click(d.Command1);
    });
}

// Wraps the page's mshflexOrders grid anew on each call; windowsPickIntoTheCart keeps one such
// cart across a later untick and expects it to be empty afterwards, so the cart is treated as a
// view of the grid and not as a copy.
OrdersCart cartOf(OrderBench& bench)
{
    return OrdersCart(*bench.page().mshflexOrders);
}

} // namespace

class PickListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the department tag, the window class and caption that PickListWindow must
    // yield, the list's object name, one exam code, the cart amount as a string with a leading
    // space when priced, and the STAT flag; audiometry expects both amount and Stat empty.
    void windowsPickIntoTheCart_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("stat");
        QTest::newRow("audiometry: no price, no STAT") << "AU"
                                                       << "frmAudio"
                                                       << "Audiometry Examinations"
                                                       << "lstListAudio"
                                                       << "5201"
                                                       << ""
                                                       << "";
        QTest::newRow("CT scan") << "CT"
                                 << "frmCTfile"
                                 << "CT Scan Examinations"
                                 << "lstListCT"
                                 << "4001"
                                 << " 4700"
                                 << "Y";
        QTest::newRow("heart station") << "HS"
                                       << "frmHeart"
                                       << "Heart Station Examinations"
                                       << "lstListHS"
                                       << "5301"
                                       << " 325"
                                       << "Y";
        QTest::newRow("nuclear medicine") << "NU"
                                          << "frmNuclear"
                                          << "Nuclear Medicine Examinations"
                                          << "lstListNuclear"
                                          << "5401"
                                          << " 3150"
                                          << "Y";
        QTest::newRow("physical therapy") << "PT"
                                          << "frmPTFile"
                                          << "PTExaminations"
                                          << "lstListPT"
                                          << "5001"
                                          << " 375"
                                          << "Y";
        QTest::newRow("pulmonary") << "PA"
                                   << "frmRTfile"
                                   << "Pulmonary Examinations"
                                   << "lstListRTS"
                                   << "5102"
                                   << " 160"
                                   << "Y";
        QTest::newRow("neurology") << "NE"
                                   << "frmNeuRoExams"
                                   << "Neurology Examinations"
                                   << "lstListNeuro"
                                   << "5501"
                                   << " 2100"
                                   << "Y";
    }
    void windowsPickIntoTheCart()
    {
        QFETCH(QString, tag);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, list);
        QFETCH(QString, code);
        QFETCH(QString, amount);
        QFETCH(QString, stat);
        OrderBench bench;
        bench.open();
        // The window is looked up both by tag and by class name, and the two lookups must return
        // the same object, whose metaObject class name must equal the row's window.
        frmPickList* w = PickListWindow(tag);
        QVERIFY(w);
        QCOMPARE(PickListWindow(window), w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), window);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->lstList->objectName(), list);
        QCOMPARE(w->cmdExit->text(), QStringLiteral("&Close"));
        // The line's text is read before the tick, because the order's String and Description are
        // compared against it afterwards.
        const int index = OrderBench::lineOf(*w->lstList, code);
        QVERIFY(index >= 0);
        const QString line = w->lstList->List(index);

        testing::UiResponder r;
        QString remarksDept;
        bool specimenEnabled = true;
        // The handler records DeptID and whether either specimen control is enabled;
        // specimenEnabled starts true, so a remarks dialog that never appears fails the check, as
        // does remarksDept staying empty.
        r.onModal<frmRemarks>([&](frmRemarks& d) {
            remarksDept = frmRemarks::DeptID();
            specimenEnabled = d.cmdSpecimen->isEnabled() || d.lblSpecimen[1]->isEnabled();
            gui::click(d.Option1[1]);
            gui::type(d.txtRemarks, QStringLiteral("x"));
            gui::click(d.Command1);
        });
        OrderBench::tick(*w->lstList, index);
        QCOMPARE(remarksDept, tag);
        QVERIFY(!specimenEnabled);

        OrdersCart cart = cartOf(bench);
        QCOMPARE(cart.OrderCount(), 1);
        const CartOrder order = cart.Order(1);
        QCOMPARE(order.Dept, tag);
        QCOMPARE(order.Code, code);
        QCOMPARE(order.Description, LineDescription(line));
        QCOMPARE(order.Qty, QStringLiteral("1"));
        QCOMPARE(order.Amount, amount);
        QCOMPARE(order.Stat, stat);
        // Typing "x" with the second option chosen yields Remarks "XSTAT": the typed text
        // upper-cased with STAT appended.
        QCOMPARE(order.Remarks, QStringLiteral("XSTAT"));
        QCOMPARE(order.List, list);
        QCOMPARE(order.String, line);
        // Index holds the list position as a decimal string, so untick and in-cart checks can find
        // the line again.
        QCOMPARE(order.Index, QString::number(index));
        QCOMPARE(order.Specimen, QStringLiteral("0"));
        QCOMPARE(order.AmPickUp, QStringLiteral("0"));
        QVERIFY(order.Portable.isEmpty());
        QVERIFY(w->lstList->Selected(index));

        // Clearing the tick takes the only order out: the cart is empty again.
        OrderBench::tick(*w->lstList, index, false);
        QVERIFY(cart.IsEmpty());
    }

    // Esc in the remarks dialog cancels the pick in every window, physical
    // therapy and pulmonary included: no row, and the tick goes.
    void escapeCancelsInEveryWindow_data()
    {
        QTest::addColumn<QString>("tag");
        // Each row is named by the tag itself, which is also its only column.
        for (const char* tag : { "AU", "CT", "HS", "NU", "PT", "PA", "NE" })
            QTest::newRow(tag) << QString::fromLatin1(tag);
    }
    void escapeCancelsInEveryWindow()
    {
        QFETCH(QString, tag);
        OrderBench bench;
        // The demo patient's own requests and charges of the department would
        // ask to repeat them first; this is about Esc alone.
        for (const char* table :
            { "STATION..tbNurseCommunicationFile", "BILLING..tbBillDailyBill", "INVENTORY..tbInvStockcard" })
            bench.fx.exec(
                QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)), { kPatient });
        // The page is opened only after the deletes, so no earlier request or charge of this
        // department is on record when the line is ticked.
        bench.open();
        frmPickList* w = PickListWindow(tag);
        testing::UiResponder r;
        // Esc is pressed while Command1, the confirming button, has the focus; the test expects
        // the key alone to cancel.
        r.onModal<frmRemarks>([](frmRemarks& d) { gui::press(d.Command1, ui::vbKeyEscape); });
        OrderBench::tick(*w->lstList, 0);
        QVERIFY(cartOf(bench).IsEmpty());
        QVERIFY(!w->lstList->Selected(0));
        // After the cancel has been undone, RemarksCancelled must read false again, so a later
        // pick does not see a stale cancel.
        QVERIFY(!g().RemarksCancelled);
    }

    // The repeat checks speak for themselves; an exam whose line is in the
    // cart already is not added twice, silently.
    void repeatAndInCartChecks()
    {
        OrderBench bench;
        bench.open();
        frmPickList* w = PickListWindow(QStringLiteral("PA"));
        ui::CheckList& list = *w->lstList;
        const int gas = OrderBench::lineOf(list, QStringLiteral("5101"));
        const int nebulization = OrderBench::lineOf(list, QStringLiteral("5102"));
        // Exam 5101 gets a pending request and exam 5102 one processed today, both for this
        // patient, so each of the two lines meets a different repeat check.
        bench.addPendingRequest(kPatient, QStringLiteral("PA"), QStringLiteral("5101"));
        bench.addProcessedRequest(kPatient, QStringLiteral("PA"), QStringLiteral("5102"));
        {
            testing::UiResponder r;
            // The pending message is matched word for word, with the title "Message " and its
            // trailing space; it only informs, and the line must stay unticked.
            r.expect(
                 QStringLiteral("The same exam had been requested at...05/14/2024 08:15:00 AM   and it is "
                                "Pending..."))
                .title(QStringLiteral("Message "));
            OrderBench::tick(list, gas);
            QVERIFY(!list.Selected(gas));
            // Answering No to the processed-today question refuses the pick; neither line is
            // ticked and the cart stays empty.
            r.expectContaining(QStringLiteral("PROCCESSED TODAY AT"), ui::vbNo)
                .title(QStringLiteral("Message "));
            OrderBench::tick(list, nebulization);
            QVERIFY(!list.Selected(nebulization));
            QVERIFY(cartOf(bench).IsEmpty());
        }
        {
            testing::UiResponder r;
            // Answering Yes this time lets the pick go on to the remarks dialog, and accepting it
            // adds the one order.
            r.expectContaining(QStringLiteral("PROCCESSED TODAY AT"), ui::vbYes);
            acceptStat(r);
            OrderBench::tick(list, nebulization);
            QCOMPARE(cartOf(bench).OrderCount(), 1);
        }
        {
            // The line is in the cart already (its tick was lost): no message,
            // no second row, the line stays ticked.
            const QString line = list.List(nebulization);
            // UntickLine is given the line's current text, read just above, and clears the tick
            // while the cart row stays.
            UntickLine(list, nebulization, line);
            testing::UiResponder r;
            r.expectContaining(QStringLiteral("PROCCESSED TODAY AT"), ui::vbYes);
            // The processed-today question is still answered Yes, yet the in-cart check adds no
            // second row and shows no message; the line ends up ticked again.
            OrderBench::tick(list, OrderBench::lineOf(list, QStringLiteral("5102")));
            QCOMPARE(cartOf(bench).OrderCount(), 1);
            QVERIFY(list.Selected(OrderBench::lineOf(list, QStringLiteral("5102"))));
        }
    }

    // The whole road: the department line opens the window, a pick, Close.
    // Close puts the department line back unticked and hides the window,
    // which keeps its ticks; the neurology window's close box does the same.
    void closeUntiksTheDepartmentLine_data()
    {
        // closeBox chooses between clicking cmdExit and using the window's close box; only
        // neurology is tested with both.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("CT scan, Close") << "CT" << false;
        QTest::newRow("neurology, Close") << "NE" << false;
        QTest::newRow("neurology, close box") << "NE" << true;
    }
    void closeUntiksTheDepartmentLine()
    {
        QFETCH(QString, tag);
        QFETCH(bool, closeBox);
        OrderBench bench;
        ordering::SendRequestsPage& workspace = bench.open();
        ui::CheckList& others = *workspace.lstListOthers;
        // The department's line in lstListOthers and its text are saved, so the test can show
        // afterwards that the same line at the same position is back, unchanged.
        const int department = OrderBench::otherLineOf(others, tag);
        QVERIFY(department >= 0);
        const QString departmentLine = others.List(department);
        frmPickList* w = PickListWindow(tag);

        testing::UiResponder r;
        acceptStat(r);
        bool shownWithBox = false;
        auto pickAndClose = [&](frmPickList& d) {
            shownWithBox = d.txtDept->text() == departmentLine;
            OrderBench::tick(*d.lstList, 0);
            if (closeBox)
                gui::closeBox(&d);
            else
                gui::click(d.cmdExit);
        };
        // onModal is keyed by window class, so the handler is registered for frmCTfile or
        // frmNeuRoExams as the row requires; both pass the window to the same lambda through its
        // frmPickList base.
        if (tag == QLatin1String("CT"))
            r.onModal<frmCTfile>([&](frmCTfile& d) { pickAndClose(d); });
        else
            r.onModal<frmNeuRoExams>([&](frmNeuRoExams& d) { pickAndClose(d); });
        OrderBench::tick(others, department);

        QVERIFY(shownWithBox);
        QCOMPARE(cartOf(bench).OrderCount(), 1);
        QCOMPARE(cartOf(bench).Order(1).Dept, tag);
        // The line is looked up again after the close and must be at the same position, with the
        // same text and no tick.
        const int now = OrderBench::otherLineOf(others, tag);
        QCOMPARE(now, department);
        QCOMPARE(others.List(now), departmentLine);
        QVERIFY(!others.Selected(now));
        QVERIFY(LoadedPickListWindow(tag) == w);
        QVERIFY(!w->isVisible());
        QVERIFY(w->lstList->Selected(0));
    }
};

RR_REGISTER_TEST(PickListTest);
#include "tst_picklist.moc"
