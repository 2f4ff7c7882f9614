// The orders cart and its catalogues: the fixed-width catalogue lines, the
// fill of the eleven catalogue lists, the cart's rows (add, find by
// department and code, remove) and the removal by double-click.
#include "OrderBench.h"

#include "ordering/ExamCatalogue.h"
#include "ordering/ExamProfiles.h"
#include "ordering/OrdersCart.h"
#include "ordering/SendRequestsPage.h"
#include "ordering/frmPickList.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "submission/OrdersSave.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QTest>

using namespace ordering;

namespace {

// n blanks; 0 gives an empty string.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Each field is fixed from the arguments, so two calls with the same arguments give equal orders.
// The tests rely on this when they compare Order(n) with a freshly built order. A negative index
// leaves Index empty.
CartOrder order(const QString& dept, const QString& code, const QString& list = {}, const QString& line = {},
    int index = -1)
{
    CartOrder o;
    o.Dept = dept;
    o.Code = code;
    o.Description = QStringLiteral("Exam ") + code;
    o.Qty = QStringLiteral("1");
    o.List = list;
    o.String = line;
    o.Index = index < 0 ? QString() : QString::number(index);
    o.Reason = QStringLiteral("reason");
    return o;
}

} // namespace

class CartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- catalogue lines ----

    void examLines_data()
    {
        QTest::addColumn<QVariant>("description");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QString>("line");
        // The description is sentence-cased and padded to 50 characters, "Chest pa view" (13) plus
        // 37 blanks, with the tag at 50–51. After one blank the code is right-aligned in four
        // characters, so "12" becomes "  12".
        QTest::newRow("x-ray example") << QVariant("CHEST PA VIEW") << "XR" << QVariant("12")
                                       << "Chest pa view" + blanks(37) + "XR   12";
        // A long description is cut to 45 characters and then padded to 50, giving 45 + 5 blanks.
        QTest::newRow("cut to 45") << QVariant(
            "ULTRASOUND OF THE WHOLE ABDOMEN AND PELVIS WITH DOPPLER STUDIES")
                                   << "US" << QVariant("3001")
                                   << "Ultrasound of the whole abdomen and pelvis wi" + blanks(5) + "US 3001";
        // The description is trimmed to "ecg", and that e keeps its lower case.
        QTest::newRow("leading blank stays lower")
            << QVariant(" ecg") << "HS" << QVariant("1") << "ecg" + blanks(47) + "HS    1";
        // A code longer than four characters is kept whole, so the line grows by one character.
        QTest::newRow("five-character code")
            << QVariant("EEG") << "NE" << QVariant("12345") << "Eeg" + blanks(47) + "NE 12345";
        // A null code leaves only the blank that follows the tag.
        QTest::newRow("null code ends after the tag")
            << QVariant("EEG") << "NE" << QVariant() << "Eeg" + blanks(47) + "NE ";
        // A null description gives 50 blanks.
        QTest::newRow("null description") << QVariant() << "PT" << QVariant("5001") << blanks(50) + "PT 5001";
    }
    void examLines()
    {
        QFETCH(QVariant, description);
        QFETCH(QString, tag);
        QFETCH(QVariant, code);
        QFETCH(QString, line);
        const QString built = BuildExamLine(description, tag, code);
        QCOMPARE(built, line);
        QCOMPARE(built.mid(50, 2), tag);
    }

    void laboratoryLines_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");
        // After "LB", the section is left-aligned in three characters and the code right-aligned
        // in four: "HE " + " 123" gives "LBHE  123".
        QTest::newRow("two-letter section") << "HE"
                                            << "123"
                                            << "Complete blood count" + blanks(30) + "LBHE  123";
        QTest::newRow("one-letter section") << "H"
                                            << "1001"
                                            << "Complete blood count" + blanks(30) + "LBH  1001";
        QTest::newRow("three-letter section") << "HEM"
                                              << "1001"
                                              << "Complete blood count" + blanks(30) + "LBHEM1001";
        // The section is trimmed before it is placed: "C" plus two blanks, then "   1".
        QTest::newRow("section with blanks") << " C "
                                             << "1"
                                             << "Complete blood count" + blanks(30) + "LBC     1";
    }
    void laboratoryLines()
    {
        QFETCH(QString, section);
        QFETCH(QString, code);
        QFETCH(QString, line);
        const QString built = BuildLaboratoryLine(QStringLiteral("complete blood count"), section, code);
        QCOMPARE(built, line);
        QCOMPARE(LineTag(built), QStringLiteral("LB"));
        QCOMPARE(LineCode(built), code);
        QCOMPARE(LineCheckCode(built), code);
        // The section read back from the line is the trimmed one.
        QCOMPARE(LineSection(built), section.trimmed());
        QCOMPARE(LineDescription(built), QStringLiteral("Complete blood count"));
    }

    void otherDepartmentLines()
    {
        const QString line = BuildOtherDepartmentLine(QStringLiteral("  CT SCAN "), QStringLiteral("CT"));
        // The department name is trimmed and padded to 107 characters, 7 + 100 blanks, with the
        // tag at 107–108, 109 characters in all.
        QCOMPARE(line, "CT SCAN" + blanks(100) + "CT");
        QCOMPARE(line.size(), 109);
        QCOMPARE(OtherLineTag(line), QStringLiteral("CT"));
        QCOMPARE(OtherLineName(line), QStringLiteral("CT SCAN"));
    }

    // ---- the catalogue fill ----

    void workspaceCataloguesListTheCommonActiveExams()
    {
        OrderBench bench;
        // Each of these four updates removes one exam from one rule of the fill: x-ray 2003 is
        // made not common, lab 1008 gets a lower-case status, other-revenue 5102 becomes inactive
        // and 5101 not common.
        bench.fx.exec(
            QStringLiteral("UPDATE BUILD_FILE..tbCoXrayExam SET Common = 'N' WHERE XrayexamID = '2003'"));
        bench.fx.exec(
            QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET Status = 'a' WHERE LabexamID = '1008'"));
        bench.fx.exec(QStringLiteral(
            "UPDATE BUILD_FILE..TBCOOTHERREVENUE SET Status = 'I' WHERE OTHERREVENUEID = '5102'"));
        bench.fx.exec(QStringLiteral(
            "UPDATE BUILD_FILE..TBCOOTHERREVENUE SET Common = 'N' WHERE OTHERREVENUEID = '5101'"));
        ordering::SendRequestsPage& w = bench.open();

        QCOMPARE(w.lstListXray->ListCount(), 2); // 2003 is no common exam
        QCOMPARE(OrderBench::lineOf(*w.lstListXray, QStringLiteral("2003")), -1);
        QCOMPARE(w.lstListLaboratory->ListCount(), 7); // 1008 has a lower-case status
        QCOMPARE(w.lstListUltra->ListCount(), 2);
        // Sorted by text, every line unticked.
        QCOMPARE(w.lstListXray->List(0),
            BuildExamLine(QStringLiteral("Chest PA"), QStringLiteral("XR"), QStringLiteral("2001")));
        QCOMPARE(w.lstListLaboratory->List(0).left(3), QStringLiteral("Blo"));
        QCOMPARE(w.lstListLaboratory->SelCount(), 0);

        // The pulmonary list takes active exams whatever their Common.
        frmPickList* pulmonary = PickListWindow(QStringLiteral("PA"));
        QVERIFY(pulmonary != nullptr);
        QCOMPARE(pulmonary->lstList->ListCount(), 1);
        QCOMPARE(LineCode(pulmonary->lstList->List(0)), QStringLiteral("5101"));
        QCOMPARE(LineTag(pulmonary->lstList->List(0)), QStringLiteral("PA"));
        QVERIFY(!pulmonary->isVisible());

        QStringList tags;
        for (int i = 0; i < w.lstListOthers->ListCount(); ++i)
            tags << OtherLineTag(w.lstListOthers->List(i));
        // The tags are sorted before the comparison, so the order of the list itself is not
        // checked here.
        tags.sort();
        QCOMPARE(tags, (QStringList { "AU", "CT", "HS", "MI", "NE", "NU", "PA", "PT", "WC" }));
    }

    void cataloguesAreReadInOrderAndRefilledEmpty()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        // Signals are blocked so the tick does not reach the list's handlers and add a cart order;
        // only the selection state changes.
        w.lstListXray->blockSignals(true);
        w.lstListXray->setSelected(0, true); // a tick the next fill must not keep
        w.lstListXray->blockSignals(false);
        // Re-running Form_Initialize refills every catalogue. The log was cleared by open(), so it
        // holds only these reads, in the order they happen, with the laboratory first.
        bench.workspace().Form_Initialize();
        QStringList catalogues;
        for (const QString& call : bench.fx.calls()) {
            if (call.endsWith(QLatin1String("Exams")))
                catalogues << call;
        }
        QCOMPARE(catalogues,
            (QStringList { "STATION..LaboratoryExams", "STATION..XrayExams", "STATION..UltraExams",
                "STATION..OtherExams", "STATION..PTExams", "STATION..CTExams", "STATION..RTSExams",
                "STATION..AudioExams", "STATION..HSExams", "STATION..NuclearExams", "STATION..NeuroExams" }));
        // Three lines rather than six, and no tick: each fill empties a list before it reloads it.
        // The HS pick list is refilled the same way.
        QCOMPARE(w.lstListXray->ListCount(), 3);
        QCOMPARE(w.lstListXray->SelCount(), 0);
        QCOMPARE(PickListWindow(QStringLiteral("HS"))->lstList->ListCount(), 3);
    }

    void aFailingCatalogueLeavesItsListEmpty()
    {
        OrderBench bench;
        // The x-ray catalogue procedure is replaced by one that throws. open() still completes:
        // only its own list stays empty while the ultrasound list fills as usual.
        bench.fx.addProcedure(QStringLiteral("STATION..XrayExams"), QString(),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("no x-ray catalogue"));
            });
        ordering::SendRequestsPage& w = bench.open();
        QCOMPARE(w.lstListXray->ListCount(), 0);
        QCOMPARE(w.lstListUltra->ListCount(), 2);
    }

    // ---- the cart's rows ----

    void ordersFillRowOneThenAppend()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        OrdersCart cart(*w.mshflexOrders);
        QVERIFY(cart.IsEmpty());
        // An empty cart is a grid of two rows, the header and one blank row. Add fills row 1 first
        // and appends after that, returning the row it used.
        QCOMPARE(w.mshflexOrders->Rows(), 2);
        QCOMPARE(cart.Add(order("XR", "2001")), 1);
        QCOMPARE(cart.Add(order("LB", "2001")), 2);
        QCOMPARE(cart.OrderCount(), 2);
        QCOMPARE(cart.Order(2), order("LB", "2001"));

        // Department and code together.
        QCOMPARE(cart.Find(QStringLiteral("LB"), QStringLiteral(" 2001 ")), 2);
        QCOMPARE(cart.Find(QStringLiteral("US"), QStringLiteral("2001")), 0);

        // Removing a row moves the ones below up. Removing the last order puts the grid back to
        // two rows with every cell of row 1, from column 1 on, blank.
        cart.RemoveRow(1);
        QCOMPARE(cart.Order(1), order("LB", "2001"));
        cart.RemoveRow(1);
        QVERIFY(cart.IsEmpty());
        QCOMPARE(w.mshflexOrders->Rows(), 2);
        for (int c = 1; c < kCartCols; ++c)
            QVERIFY2(w.mshflexOrders->TextMatrix(1, c).isEmpty(), qPrintable(QString::number(c)));

        // The next order carries nothing of the removed one.
        CartOrder bare;
        bare.Dept = QStringLiteral("AU");
        bare.Code = QStringLiteral("5201");
        cart.Add(bare);
        QCOMPARE(cart.Order(1), bare);
    }

    // One answer to "is the cart empty": with row 1 blank and an order below
    // it, the cart, the workspace and the send all see an order.
    void aBlankFirstRowAboveAnOrderIsNotAnEmptyCart()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        OrdersCart cart(*w.mshflexOrders);
        cart.Add(order("XR", "2001"));
        cart.Add(order("LB", "2002"));
        // Row 1 is blanked by hand, leaving the LB order alone below a blank row.
        for (int c = 1; c < kCartCols; ++c)
            w.mshflexOrders->setTextMatrix(1, c, QString());

        QVERIFY(!cart.IsEmpty());
        QVERIFY(bench.workspace().HasUnsentOrders());
        QCOMPARE(cart.Find(QStringLiteral("LB"), QStringLiteral("2002")), 2);
        // The send skips the blank row and builds one line, from the order in row 2.
        const QList<submission::OrderLine> lines = submission::CartLines(*w.mshflexOrders);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).Code, QStringLiteral("2002"));

        cart.Clear();
        QVERIFY(cart.IsEmpty());
        QVERIFY(!bench.workspace().HasUnsentOrders());
        QVERIFY(submission::CartLines(*w.mshflexOrders).isEmpty());
    }

    void doubleClickRemovesTheRowAndUnticksItsLine()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& xray = *w.lstListXray;
        OrdersCart cart(*w.mshflexOrders);
        // Three orders; the second from the x-ray list (its line ticked).
        cart.Add(order("US", "3001"));
        // The line is ticked with signals blocked. The order records the list's name, the line's
        // text and its index, which the double-click uses to untick it.
        const int index = OrderBench::lineOf(xray, QStringLiteral("2002"));
        xray.blockSignals(true);
        xray.setSelected(index, true);
        xray.blockSignals(false);
        cart.Add(order("XR", "2002", QStringLiteral("lstListXray"), xray.List(index), index));
        cart.Add(order("LB", "1002"));

        w.mshflexOrders->setRow(2);
        testing::UiResponder nothing;
        mshflexOrders_DblClick(w);
        // The double-click on row 2 removes the x-ray order, unticks its line and leaves the line
        // at the same index.
        QCOMPARE(cart.OrderCount(), 2);
        QCOMPARE(cart.Find(QStringLiteral("XR"), QStringLiteral("2002")), 0);
        QCOMPARE(xray.SelCount(), 0);
        QCOMPARE(OrderBench::lineOf(xray, QStringLiteral("2002")), index); // back in its place

        // A row of the request dialog names no list.
        w.mshflexOrders->setRow(1);
        // Deleting row 1 removes the US order, which moves LB up to row 1. The double-click on
        // that LB row, which names no list, empties the cart and leaves the x-ray list at three
        // lines.
        cmdDelete_Click(w);
        QCOMPARE(cart.Order(1).Dept, QStringLiteral("LB"));
        w.mshflexOrders->setRow(1);
        mshflexOrders_DblClick(w);
        QVERIFY(cart.IsEmpty());
        QCOMPARE(xray.ListCount(), 3);
    }

    void aStaleIndexFindsTheLineByItsText()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::CheckList& ultra = *w.lstListUltra;
        const int index = OrderBench::lineOf(ultra, QStringLiteral("3002"));
        ultra.blockSignals(true);
        ultra.setSelected(index, true);
        ultra.blockSignals(false);
        OrdersCart cart(*w.mshflexOrders);
        // The stored index, 1 - index, points at the other of the two lines. The double-click
        // still finds and unticks the right line by its text.
        cart.Add(order("US", "3002", QStringLiteral("lstListUltra"), ultra.List(index), 1 - index));

        mshflexOrders_DblClick(w);
        QCOMPARE(ultra.SelCount(), 0);
        QCOMPARE(ultra.ListCount(), 2);
        // A line its list does not hold is never added to it.
        cart.Add(order("US", "9999", QStringLiteral("lstListUltra"), QStringLiteral("Not a line"), 0));
        mshflexOrders_DblClick(w);
        QCOMPARE(ultra.ListCount(), 2);
        QVERIFY(cart.IsEmpty());
    }

    void removingALaboratoryProfileDropsItsMemberRows()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        OrdersCart cart(*w.mshflexOrders);
        // Loading profile 1004 fills the profile grid with its members, 1005 among them.
        QVERIFY(modGlobals::LoadProfileList(QStringLiteral("1004"), *w.mshflexProfileList));
        cart.Add(order("XR", "1004")); // another department's exam with the profile's code
        cart.Add(order("LB", "1004"));

        w.mshflexOrders->setRow(1);
        // Removing the x-ray order that shares code 1004 leaves the profile rows in place; only
        // removing the LB order of that code empties the profile grid back to two rows.
        mshflexOrders_DblClick(w);
        QCOMPARE(w.mshflexProfileList->TextMatrix(1, 1), QStringLiteral("1005"));
        w.mshflexOrders->setRow(1);
        mshflexOrders_DblClick(w);
        QCOMPARE(w.mshflexProfileList->Rows(), 2);
        QVERIFY(w.mshflexProfileList->TextMatrix(1, 1).isEmpty());
        QVERIFY(cart.IsEmpty());
    }
};

// Registers CartTest with the suite's test registry.
RR_REGISTER_TEST(CartTest);
#include "tst_cart.moc"
