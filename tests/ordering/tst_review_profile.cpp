// A laboratory profile picked while some of its members stand in the cart
// takes them out; when the profile is then not ordered (the remarks dialog
// cancelled), the members come back with their ticks.
#include "OrderBench.h"

#include "ordering/OrdersCart.h"
#include "ordering/frmRemarks.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QTest>

using namespace ordering;

namespace {

// Electrolytes (1004) is a profile of Sodium (1005) and Potassium (1006).
const QString kProfile = QStringLiteral("1004");
const QString kSodium = QStringLiteral("1005");
const QString kPotassium = QStringLiteral("1006");

bool ticked(frmFinal& w, const QString& code)
{
    return w.lstListLaboratory->Selected(OrderBench::lineOf(*w.lstListLaboratory, code));
}

void pick(frmFinal& w, const QString& code)
{
    testing::UiResponder r;
    r.onModal<frmRemarks>([](frmRemarks& d) { d.Command1_Click(); });
    OrderBench::tick(*w.lstListLaboratory, OrderBench::lineOf(*w.lstListLaboratory, code));
}

} // namespace

class ReviewProfileTest : public QObject
{
    Q_OBJECT

private slots:
    void aCancelledProfileGivesItsMembersBack()
    {
        OrderBench bench;
        frmFinal& w = bench.open();
        pick(w, kSodium);
        pick(w, kPotassium);
        OrdersCart cart(*w.mshflexOrders);
        const CartOrder sodium = cart.Order(1);
        const CartOrder potassium = cart.Order(2);
        {
            testing::UiResponder r;
            r.expect(QStringLiteral(
                         "The Exam Sodium in the ORDER LIST is included in this Profile(Electrolytes)"))
                .title(QStringLiteral("Message"));
            r.onModal<frmRemarks>([](frmRemarks& d) { d.Cancel(); });
            OrderBench::tick(*w.lstListLaboratory, OrderBench::lineOf(*w.lstListLaboratory, kProfile));
        }
        QCOMPARE(cart.OrderCount(), 2);
        QCOMPARE(cart.Order(1), sodium);
        QCOMPARE(cart.Order(2), potassium);
        QVERIFY(ticked(w, kSodium));
        QVERIFY(ticked(w, kPotassium));
        QVERIFY(!ticked(w, kProfile));
        QVERIFY(w.mshflexProfileList->TextMatrix(1, 1).isEmpty());
        // Each member still leaves with its tick.
        OrderBench::tick(*w.lstListLaboratory, OrderBench::lineOf(*w.lstListLaboratory, kSodium), false);
        QCOMPARE(cart.OrderCount(), 1);
        QCOMPARE(cart.Order(1).Code, kPotassium);
    }
};

RR_REGISTER_TEST(ReviewProfileTest);
#include "tst_review_profile.moc"
