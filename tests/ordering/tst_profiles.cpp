// Laboratory exam profiles: the profile grid beside the orders cart, the
// warnings when a profile and one of its members would both be ordered, and
// the removal of a profile with its member rows.
#include "OrderBench.h"

#include "ordering/ExamProfiles.h"
#include "ordering/OrdersCart.h"
#include "ordering/SendRequestsPage.h"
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

// Arms a responder that answers the remarks dialog by accepting it (Command1_Click) or cancelling
// it, then ticks the laboratory line that holds the code. The responder must exist before the tick
// because the tick is what opens the dialog, and it stays alive until the function returns.
void pick(ordering::SendRequestsPage& w, const QString& code, bool accepted = true)
{
    testing::UiResponder r;
    if (accepted)
        r.onModal<frmRemarks>([](frmRemarks& d) { d.Command1_Click(); });
    else
        r.onModal<frmRemarks>([](frmRemarks& d) { d.Cancel(); });
    OrderBench::tick(*w.lstListLaboratory, OrderBench::lineOf(*w.lstListLaboratory, code));
}

// Reads the Selected state of the laboratory list line found for the code, so a test can check
// whether a pick or a removal set or cleared the tick.
bool ticked(ordering::SendRequestsPage& w, const QString& code)
{
    return w.lstListLaboratory->Selected(OrderBench::lineOf(*w.lstListLaboratory, code));
}

// Gathers the texts of one column from row 1 up to Rows() - 1 and leaves out row 0. For example, a
// grid with Rows() == 3 yields two texts.
QStringList column(const ui::FlexGrid& grid, int col)
{
    QStringList texts;
    for (int row = 1; row < grid.Rows(); ++row)
        texts << grid.TextMatrix(row, col);
    return texts;
}

} // namespace

class ProfilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A non-profile code (Sodium) makes LoadProfileList return false and leaves one blank data
    // row. A profile code padded with spaces still loads, with one row per member: member code and
    // name in columns 1 and 2, profile code and name in columns 3 and 4.
    void loadingAProfileAppendsItsMembers()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::FlexGrid& grid = *w.mshflexProfileList;
        QVERIFY(!modGlobals::LoadProfileList(kSodium, grid));
        QCOMPARE(grid.Rows(), 2);
        QVERIFY(grid.TextMatrix(1, 1).isEmpty());

        QVERIFY(modGlobals::LoadProfileList(QStringLiteral(" 1004 "), grid));
        QCOMPARE(column(grid, 1), (QStringList { kSodium, kPotassium }));
        QCOMPARE(column(grid, 2), (QStringList { "Sodium", "Potassium" }));
        QCOMPARE(column(grid, 3), (QStringList { kProfile, kProfile }));
        QCOMPARE(column(grid, 4), (QStringList { "Electrolytes", "Electrolytes" }));
    }

    // With both members already ordered, ticking the profile shows a single message naming Sodium,
    // the first member in the cart. Once the remarks are accepted, the cart holds only the
    // profile.
    void profilePickedWhileMembersAreInTheCart()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        pick(w, kSodium);
        pick(w, kPotassium);
        OrdersCart cart(*w.mshflexOrders);
        QCOMPARE(cart.OrderCount(), 2);
        {
            testing::UiResponder r;
            r.expect(QStringLiteral(
                         "The Exam Sodium in the ORDER LIST is included in this Profile(Electrolytes)"))
                .title(QStringLiteral("Message"));
            r.onModal<frmRemarks>([](frmRemarks& d) { d.Command1_Click(); });
            OrderBench::tick(*w.lstListLaboratory, OrderBench::lineOf(*w.lstListLaboratory, kProfile));
        }
        // Both members left the cart and their lines lost their ticks.
        QCOMPARE(cart.OrderCount(), 1);
        QCOMPARE(cart.Order(1).Code, kProfile);
        QVERIFY(!ticked(w, kSodium));
        QVERIFY(!ticked(w, kPotassium));
        QVERIFY(ticked(w, kProfile));
        // The profile grid now holds the members that were taken out, in cart order.
        QCOMPARE(column(*w.mshflexProfileList, 1), (QStringList { kSodium, kPotassium }));
    }

    // The profile is ordered first, so ticking a member raises a message and the tick is undone.
    // No remarks handler is armed in this block, and the cart keeps only the profile.
    void memberPickedAfterItsProfileIsRefused()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        pick(w, kProfile);
        {
            testing::UiResponder r;
            r.expect(QStringLiteral("This Exam Potassium is included in this Profile(Electrolytes)"))
                .title(QStringLiteral("Message"));
            OrderBench::tick(*w.lstListLaboratory, OrderBench::lineOf(*w.lstListLaboratory, kPotassium));
        }
        QVERIFY(!ticked(w, kPotassium));
        QCOMPARE(OrdersCart(*w.mshflexOrders).OrderCount(), 1);
    }

    // The false argument unticks the line. Removing the profile empties the cart and shrinks the
    // profile grid back to one blank row.
    void removingTheProfileDropsItsMembers()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        pick(w, kProfile);
        OrderBench::tick(*w.lstListLaboratory, OrderBench::lineOf(*w.lstListLaboratory, kProfile), false);
        QVERIFY(OrdersCart(*w.mshflexOrders).IsEmpty());
        QCOMPARE(w.mshflexProfileList->Rows(), 2);
        QVERIFY(w.mshflexProfileList->TextMatrix(1, 1).isEmpty());
        // The member may be ordered alone again.
        pick(w, kSodium);
        QCOMPARE(OrdersCart(*w.mshflexOrders).Order(1).Code, kSodium);
    }

    // Cancelling the remarks for the profile leaves its line unticked, the cart empty and the
    // profile grid blank, so a later member pick meets no warning.
    void aCancelledProfileLeavesNoMembersBehind()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        pick(w, kProfile, false);
        QVERIFY(!ticked(w, kProfile));
        QVERIFY(OrdersCart(*w.mshflexOrders).IsEmpty());
        QVERIFY(w.mshflexProfileList->TextMatrix(1, 1).isEmpty());
        pick(w, kSodium); // no profile warning
        QCOMPARE(OrdersCart(*w.mshflexOrders).Order(1).Code, kSodium);
    }

    // An X-ray order that shares a member's code is not treated as a member. IsOrderInProfile
    // returns false, and RemoveProfileMembers leaves the order and the laboratory list unchanged.
    void onlyLaboratoryOrdersAreMembers()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::FlexGrid& profiles = *w.mshflexProfileList;
        modGlobals::LoadProfileList(kProfile, profiles);
        OrdersCart cart(*w.mshflexOrders);
        CartOrder other; // another department's exam with a member's code
        other.Dept = QStringLiteral("XR");
        other.Code = kSodium;
        other.List = QStringLiteral("lstListXray");
        other.String = w.lstListXray->List(0);
        other.Index = QStringLiteral("0");
        cart.Add(other);
        const QStringList xrayBefore = [&] {
            QStringList lines;
            for (int i = 0; i < w.lstListXray->ListCount(); ++i)
                lines << w.lstListXray->List(i);
            return lines;
        }();
        const int laboratoryLines = w.lstListLaboratory->ListCount();

        // This responder is given no expected messages, so any warning shown during these calls is
        // not expected.
        testing::UiResponder quiet;
        QVERIFY(!modGlobals::IsOrderInProfile(profiles, *w.mshflexOrders, CartCode));
        modGlobals::RemoveProfileMembers(profiles, *w.mshflexOrders, CartCode);
        QCOMPARE(cart.Order(1), other);
        QCOMPARE(w.lstListLaboratory->ListCount(), laboratoryLines);
    }

    // A member order with no list is the only cart row. After removal the grid still has Rows() ==
    // 2, and row 1 equals a default CartOrder: the last row is blanked field by field rather than
    // deleted.
    void theLastMemberRowIsBlankedWhole()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::FlexGrid& profiles = *w.mshflexProfileList;
        modGlobals::LoadProfileList(kProfile, profiles);
        OrdersCart cart(*w.mshflexOrders);
        // List, String and Index stay empty, so removal has no list line to untick.
        CartOrder member; // from the request dialog: no list
        member.Dept = QStringLiteral("LB");
        member.Code = kPotassium;
        member.Description = QStringLiteral("Potassium");
        member.Qty = QStringLiteral("1");
        member.Specimen = QStringLiteral("01");
        member.Transplant = QStringLiteral("0");
        member.Dialysis = QStringLiteral("0");
        member.AmPickUp = QStringLiteral("1");
        member.Portable = QStringLiteral("0");
        member.Reason = QStringLiteral("CHECK");
        cart.Add(member);

        modGlobals::RemoveProfileMembers(profiles, *w.mshflexOrders, CartCode);
        QCOMPARE(w.mshflexOrders->Rows(), 2);
        QCOMPARE(cart.Order(1), CartOrder());
    }

    // The grid is built with Rows() == 4: header row 0, then Sodium, 1002 and Potassium in column
    // 1. Passing column 1 instead of CartCode makes the profile checks read that column.
    void anEntryGridMatchesByItsCodeColumn()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        ui::FlexGrid& profiles = *w.mshflexProfileList;
        modGlobals::LoadProfileList(kProfile, profiles);
        ui::FlexGrid entries; // the request dialog's grid: code in column 1
        entries.setRows(4);
        entries.setCols(4);
        const QStringList codes { kSodium, QStringLiteral("1002"), kPotassium };
        for (int row = 1; row <= 3; ++row)
            entries.setTextMatrix(row, 1, codes[row - 1]);

        {
            testing::UiResponder r;
            r.expect(QStringLiteral(
                "The Exam Sodium in the ORDER LIST is included in this Profile(Electrolytes)"));
            // Only the Sodium message is expected, since Sodium is the first member met going down
            // the rows.
            QVERIFY(modGlobals::IsOrderInProfile(profiles, entries, 1));
        }
        // Rows 1 and 3 hold members and are dropped. That leaves Rows() == 2, with the non-member
        // 1002 moved up to row 1.
        modGlobals::RemoveProfileMembers(profiles, entries, 1);
        QCOMPARE(entries.Rows(), 2);
        QCOMPARE(entries.TextMatrix(1, 1), QStringLiteral("1002"));
    }

    // A laboratory profile picked while some of its members stand in the cart
    // takes them out; when the profile is then not ordered (the remarks dialog
    // cancelled), the members come back with their ticks.

    void aCancelledProfileGivesItsMembersBack()
    {
        OrderBench bench;
        ordering::SendRequestsPage& w = bench.open();
        pick(w, kSodium);
        pick(w, kPotassium);
        OrdersCart cart(*w.mshflexOrders);
        // Whole copies of both orders are kept so that, after the cancel, the restored rows can be
        // compared field by field and in their original order.
        const CartOrder sodium = cart.Order(1);
        const CartOrder potassium = cart.Order(2);
        {
            testing::UiResponder r;
            r.expect(QStringLiteral(
                         "The Exam Sodium in the ORDER LIST is included in this Profile(Electrolytes)"))
                .title(QStringLiteral("Message"));
            // Cancelling the remarks here, after the members have been taken out, is what brings
            // them back.
            r.onModal<frmRemarks>([](frmRemarks& d) { d.Cancel(); });
            OrderBench::tick(*w.lstListLaboratory, OrderBench::lineOf(*w.lstListLaboratory, kProfile));
        }
        QCOMPARE(cart.OrderCount(), 2);
        QCOMPARE(cart.Order(1), sodium);
        QCOMPARE(cart.Order(2), potassium);
        QVERIFY(ticked(w, kSodium));
        QVERIFY(ticked(w, kPotassium));
        QVERIFY(!ticked(w, kProfile));
        // The profile grid is emptied again, so the restored members no longer count as taken out
        // by a profile.
        QVERIFY(w.mshflexProfileList->TextMatrix(1, 1).isEmpty());
        // Each member still leaves with its tick.
        OrderBench::tick(*w.lstListLaboratory, OrderBench::lineOf(*w.lstListLaboratory, kSodium), false);
        QCOMPARE(cart.OrderCount(), 1);
        QCOMPARE(cart.Order(1).Code, kPotassium);
    }
};

// Registers the class with the test registry. The moc include follows because a Q_OBJECT class
// declared in a .cpp file needs its meta-object code compiled into the same file.
RR_REGISTER_TEST(ProfilesTest);
#include "tst_profiles.moc"
