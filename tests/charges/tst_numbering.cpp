// Charge slip numbers in their three formats, the skip of numbers already
// used, and the charge slip counter setting window.
#include "PostingBench.h"

#include "charges/ChargeSlipNumber.h"
#include "charges/frmChargeSlipVerification.h"
#include "components/ComponentDialogs.h"
#include "platform/data/Error.h"
#include "platform/ui/Form.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/SaveAnswers.h"
#include "support/TestRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using testing::UiResponder;
namespace gui = testing::gui;

// Each slot builds its own PostingBench, so the counters start from the values that bench seeds.
// In these tests the plain counter starts at 1001, C1000R is already taken, and C1002R is taken by
// the bench's bill.
class TestChargeSlipNumbering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the mask, the fifteen switch, the patient id and the expected number. It also
    // names the one counter that should move.
    void formats_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("fifteen");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("counter"); // the counter that moved
        // With an empty mask the plain form C1001R comes out, even though fifteen is 1.
        QTest::newRow("plain, even with the RR switch on") << ""
                                                           << "1"
                                                           << "24000101"
                                                           << "C1001R"
                                                           << "Chargeslip";
        // The counter 1001 is zero-filled to the seven places of the mask, giving C0001001R; with
        // fifteen at 0 no RR form is used.
        QTest::newRow("masked") << "0000000"
                                << "0"
                                << "24000101"
                                << "C0001001R"
                                << "Chargeslip";
        // With fifteen at 1 and a mask, the number is RR plus seven digits: a leading 2 and then
        // the admission counter 41.
        QTest::newRow("RR admission") << "0000000"
                                      << "1"
                                      << "24000101"
                                      << "RR2000041"
                                      << "IChargeSlip";
        // An id ending in upper-case B reads the visit counter 17 and leads with 1.
        QTest::newRow("RR visit") << "0000000"
                                  << "1"
                                  << "24000201B"
                                  << "RR1000017"
                                  << "OChargeSlip";
        // The B test is case-sensitive, so lower-case b takes the admission path.
        QTest::newRow("RR lower-case b is an admission") << "0000000"
                                                         << "1"
                                                         << "24000201b"
                                                         << "RR2000041"
                                                         << "IChargeSlip";
    }
    // The number uses the counter's value before the raise; only the counter
    // of the scheme moves.
    void formats()
    {
        QFETCH(QString, mask);
        QFETCH(QString, fifteen);
        QFETCH(QString, idNum);
        QFETCH(QString, number);
        QFETCH(QString, counter);
        PostingBench b;
        // The two RR counters get distinct values, 41 and 17. The expected number then shows which
        // counter was read.
        b.fx.exec("UPDATE STATION..tbRRChargeSlip SET IChargeSlip = 41, OChargeSlip = 17");
        testing::setChargeSlipFormats(b, mask, fifteen);
        QCOMPARE(charges::takeChargeSlipNumber(idNum), number);
        // The list holds every counter's starting value. The last argument names the counter
        // expected to have moved, and the other two must keep these values.
        testing::compareChargeSlipCounters(
            b.fx, { { "Chargeslip", 1001 }, { "IChargeSlip", 41 }, { "OChargeSlip", 17 } }, counter);
    }

    // Numbers that billing or the stock card already use are dropped, and
    // the counter moves past them; a missing counters row is an error.
    void skipsUsedNumbers()
    {
        PostingBench b;
        // The stock-card row marks C1003R as used even though no bill carries it.
        b.fx.exec(
            "INSERT INTO INVENTORY..tbInvStockcard (IDNum, ItemId, RefNum) VALUES ('X', 'Y', 'C1003R')");
        QCOMPARE(charges::takeChargeSlipNumber("24000101"), QStringLiteral("C1001R"));
        // C1002R is skipped because the bill uses it, and C1003R is skipped because the stock card
        // uses it.
        QCOMPARE(charges::takeChargeSlipNumber("24000101"), QStringLiteral("C1004R"));
        // After the skips, the counter stands one past the number handed out.
        QCOMPARE(b.counter(), QStringLiteral("1005"));
        b.fx.exec("DELETE FROM STATION..tbRRChargeSlip");
        QVERIFY(!charges::hasChargeSlipCounter());
        // Without the counters row, takeChargeSlipNumber throws data::Error instead of returning
        // an empty number.
        QVERIFY_THROWS_EXCEPTION(data::Error, charges::takeChargeSlipNumber("24000101"));
    }

    // The setting window shows the counter; Save moves it past the used
    // references to the first free one and reports it; an empty box is
    // refused; Close writes nothing.
    void counterSetting()
    {
        PostingBench b;
        auto& w = ui::forms().get<frmChargeSlipVerification>();
        // Form_Activate fills the box from the stored counter.
        w.Form_Activate();
        QCOMPARE(w.txtChargeSlip->text(), QStringLiteral("1001"));

        w.txtChargeSlip->setText(QStringLiteral("1000"));
        {
            UiResponder ui;
            ui.expect(QStringLiteral("Available Charge Slip Number : 1001")).title(QStringLiteral("Message"));
            // The typed 1000 is pushed to the first free number, which is then stored and
            // reported.
            QVERIFY(w.FindNextFreeSlip()); // C1000R is used
        }
        QCOMPARE(b.counter(), QStringLiteral("1001"));

        // 1002 is taken by the bill, so Save reports 1003.
        w.txtChargeSlip->setText(QStringLiteral("1002"));
        {
            UiResponder ui;
            ui.expect(QStringLiteral("Available Charge Slip Number : 1003"));
            // lblExit_Click(1) saves the way FindNextFreeSlip does, then unloads the window, as
            // the next two checks show.
            w.lblExit_Click(1);
        }
        QCOMPARE(b.counter(), QStringLiteral("1003"));
        QVERIFY(!ui::forms().isLoaded<frmChargeSlipVerification>());

        auto& again = ui::forms().get<frmChargeSlipVerification>();
        // This window was never activated, so clearing the box leaves it empty.
        again.txtChargeSlip->clear();
        {
            UiResponder ui;
            ui.expectContaining(QStringLiteral("Please enter the charge slip number"));
            // An empty box is refused before any counter is written.
            QVERIFY(!again.FindNextFreeSlip());
        }
        again.txtChargeSlip->setText(QStringLiteral("5"));
        // lblExit_Click(0) closes without saving, so the typed 5 never reaches the counter.
        again.lblExit_Click(0);
        QCOMPARE(b.counter(), QStringLiteral("1003"));
    }

    // The station search relabels the window, reads the counter again and
    // looks for a free number; a closed pick list changes nothing.
    void stationSearch()
    {
        PostingBench b;
        auto& w = ui::forms().get<frmChargeSlipVerification>();
        w.Form_Activate();
        const QString ownStation = w.lblStation[0]->text();
        {
            UiResponder ui;
            // Rejecting the pick list must leave the station label and the counter as they were.
            ui.onModal<components::PickListDialog>([](components::PickListDialog& d) { d.reject(); });
            w.imgSearch_Click();
        }
        QCOMPARE(w.lblStation[0]->text(), ownStation);
        // The counter is lowered to 1000 so that the reread after the pick lands on the used
        // C1000R and must move on.
        b.fx.exec("UPDATE STATION..tbRRChargeSlip SET Chargeslip = 1000");
        {
            UiResponder ui;
            ui.onModal<components::PickListDialog>([](components::PickListDialog& d) {
                const auto found = d.grdRows->findItems(QStringLiteral("W3"), Qt::MatchExactly);
                QVERIFY(!found.isEmpty());
                // The row is found by its code W3 rather than by its position, and selecting it is
                // what accept returns.
                d.grdRows->setCurrentCell(found.first()->row(), 0);
                d.accept();
            });
            ui.expect(QStringLiteral("Available Charge Slip Number : 1001")); // C1000R is used
            w.imgSearch_Click();
        }
        QCOMPARE(w.lblStation[0]->text(), QStringLiteral("W3"));
        // Label 0 takes the picked station's code and label 1 takes its name.
        QCOMPARE(w.lblStation[1]->text(), QStringLiteral("3RD FLOOR WARD"));
        QCOMPARE(w.txtChargeSlip->text(), QStringLiteral("1001"));
        QCOMPARE(b.counter(), QStringLiteral("1001"));
        w.Unload();
    }
};
RR_REGISTER_TEST(TestChargeSlipNumbering);

#include "tst_numbering.moc"
