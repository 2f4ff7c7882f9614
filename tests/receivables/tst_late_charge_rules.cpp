// The receivable update's own line rules on the shared line entry engine,
// through the real window (the charge entry's own rules are tested beside
// them in tests/charges/tst_entry_rules.cpp): the columns the editor may
// enter, where a line ends and the amount steps, with amounts editable and
// not, for a stock item, a service and a doctor's fee; the window's own
// texts, icons and titles of its refusals; and its Exit with unsaved lines.
#include "LateChargeBench.h"

#include "charges/ChargeGrid.h"
#include "charges/ChargePricing.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "receivables/ReceivablePatient.h"
#include "receivables/frmRecievable.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace charges;
namespace gui = testing::gui;
using testing::UiResponder;

// Each test builds its own LateChargeBench, so the window and patient start fresh. Expectations
// set with UiResponder::expect are checked by verify after the action that should raise them.
class LateChargeRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With amounts shown: which columns the editor enters, where Enter ends
    // the line, and the amount or unit price step that the open column runs.
    void lineRules_data()
    {
        QTest::addColumn<bool>("editAmount");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<int>("lineEnd");
        QTest::newRow("stock, amount not editable") << false << "CS"
                                                    << "20002"
                                                    << "3 5 6" << int(colQuantity);
        QTest::newRow("service, amount not editable") << false << "RR"
                                                      << "R001"
                                                      << "3 5 6" << int(colQuantity);
        // With amounts not editable, the doctor's fee row locks one column fewer than stock and
        // service, which leaves its unit price open.
        QTest::newRow("MD, amount not editable: unit price open") << false << "MD"
                                                                  << "D001"
                                                                  << "3 6" << int(colQuantity);
        QTest::newRow("stock, amount editable") << true << "CS"
                                                << "20002"
                                                << "3 5" << int(colAmount);
        QTest::newRow("service, amount editable") << true << "RR"
                                                  << "R001"
                                                  << "3 5" << int(colAmount);
        QTest::newRow("MD, amount editable") << true << "MD"
                                             << "D001"
                                             << "3 5" << int(colAmount);
    }

    void lineRules()
    {
        QFETCH(bool, editAmount);
        QFETCH(QString, dept);
        QFETCH(QString, item);
        QFETCH(int, lineEnd);
        LateChargeBench bench;
        bench.allowEditAmount(editAmount);
        frmRecievable& w = *bench.w;
        UiResponder ui;
        // enterItem returns the unit price found for the item, and every later amount check is
        // built from it.
        const double unitPrice = bench.enterItem(ui, dept, item);
        QTEST(bench.lockedColumns(1), "locked");
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
        QVERIFY(unitPrice > 0);
        bench.enter(QStringLiteral("2"));
        QVERIFY(ui.verify());
        // After the quantity the line must count as complete, whichever column the line ends at.
        QVERIFY(w.CompleteRow(1));
        // The least total is quantity times unit price, e.g. a unit price of 8 gives 16.
        const double least = 2 * unitPrice;

        if (lineEnd == colQuantity) {
            QCOMPARE(bench.editorAt(), qMakePair(2, int(colDept)));
            // Only a line whose unit price column is not exempt, the doctor's fee here, is edited
            // further.
            if (!w.ExcemptCol(1, colUnitPrice)) {
                // The doctor's price may be typed, not below the fee found.
                bench.editAt(1, colUnitPrice);
                QCOMPARE(bench.editorAt(), qMakePair(1, int(colUnitPrice)));
                ui.expect(QStringLiteral("Unit Price should be greater >= ") + numberText(unitPrice))
                    .buttons(ui::vbInformation)
                    .title(QStringLiteral("Notification"));
                // One below the fee is refused and the cell falls back to the fee; 200 above is
                // accepted, and the amount follows as 2 × (price + 200).
                bench.enter(numberText(unitPrice - 1));
                QVERIFY(ui.verify());
                QCOMPARE(bench.cell(1, colUnitPrice), numberText(unitPrice));
                bench.enter(numberText(unitPrice + 200));
                QCOMPARE(bench.cell(1, colAmount), numberText(2 * (unitPrice + 200)));
            }
            return;
        }

        // The line ends at the amount, which may be typed.
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colAmount)));
        ui.expect(QStringLiteral("Amount should be greater than zero(0)!"))
            .buttons(ui::vbInformation)
            .title(QStringLiteral("Notification"));
        // Zero is refused first with its own text, and the editor stays on the amount.
        bench.enter(QStringLiteral("0"));
        QVERIFY(ui.verify());
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colAmount)));
        ui.expect(QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price!"))
            .buttons(ui::vbInformation)
            .title(QStringLiteral("Notification"));
        // One cent below the least is refused, and the amount is put back to the least in both the
        // cell and the editor's text box.
        bench.enter(numberText(least - 0.01));
        QVERIFY(ui.verify());
        QCOMPARE(bench.cell(1, colAmount), numberText(least));
        QCOMPARE(w.txtEntry->text(), numberText(least));
        // Above the least the typed amount stands, the unit price keeps the value found, and the
        // editor moves to the next line's department.
        bench.enter(numberText(least + 400));
        QVERIFY(ui.verify());
        QCOMPARE(bench.cell(1, colAmount), numberText(least + 400));
        QCOMPARE(vb::Val(bench.cell(1, colUnitPrice)), unitPrice);
        QCOMPARE(bench.editorAt(), qMakePair(2, int(colDept)));
    }

    // A line without a unit price takes its price from the typed amount.
    void typedAmountPricesAnUnpricedLine()
    {
        LateChargeBench bench;
        bench.allowEditAmount(true);
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("4") });
        // Clearing the unit price before typing the amount makes the window derive it: 10 over 4
        // units is 2.5.
        bench.w->mshflexEntry->setTextMatrix(1, colUnitPrice, QStringLiteral("0"));
        bench.enter(QStringLiteral("10"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("10"));
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("2.5"));
    }

    // A stock item: a pick already on a line is refused with the pick's own
    // text; a visit pays the out-patient price, an admission the in-patient
    // one, without the hospital's price-by-type setting.
    void stockItems()
    {
        LateChargeBench bench;
        frmRecievable& w = *bench.w;
        UiResponder ui;
        bench.enterAll({ QStringLiteral("CS"), QStringLiteral("20002"), QStringLiteral("1") });
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("8"));
        bench.componentUi.answerPick(QStringLiteral("20002"));
        ui.expect(QStringLiteral("Can't charge the same Medicine/Supply."))
            .buttons(ui::vbInformation)
            .title(QStringLiteral("Notification"));
        bench.enterAll({ QStringLiteral("CS"), QStringLiteral("SYR") });
        QVERIFY(ui.verify());
        QVERIFY(bench.cell(2, colItemCode).isEmpty());

        receivables::ReceivablePatient& visit = receivables::receivablePatient();
        visit.IDNum = QStringLiteral("231120B");
        visit.HospNum = QStringLiteral("100010");
        w.LoadReceivablePatient();
        w.LoadSequence();
        bench.enterAll({ QStringLiteral("CS"), QStringLiteral("20002") });
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("10"));
        // With no quantity typed, the amount already equals the visit price of 10.
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("10"));
    }

    // The window's own refusals: text, icon, title, what the cell keeps and
    // whether the editor stays shown.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("before"); // entered on line 1 first
        QTest::addColumn<int>("col"); // where the refused text is typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("deptAfter");
        QTest::addColumn<bool>("editorShown");
        // An unknown department keeps the typed code and the editor; the other refusals hide the
        // editor and leave the department as it was.
        QTest::newRow("unknown department: the code stays")
            << QStringList() << int(colDept) << "ZZ"
            << "Department code does not exist." << int(ui::vbInformation) << "Notification"
            << "ZZ" << true;
        QTest::newRow("quantity zero")
            << QStringList { "RR", "R001" } << int(colQuantity) << "0"
            << "Quantity should be greater than zero(0)!" << int(ui::vbInformation) << "Notification"
            << "RR" << false;
        QTest::newRow("quantity not whole") << QStringList { "RR", "R001" } << int(colQuantity) << "2.5"
                                            << "You are only allowed to enter whole number for quantity."
                                            << int(ui::vbInformation) << "Notification"
                                            << "RR" << false;
        // Changing the department of a filled line asks first, and answering No keeps RR.
        QTest::newRow("department change answered No")
            << QStringList { "RR", "R001", "1" } << int(colDept) << "CS"
            << "This will remove Recovery room fee.\r\n\r\nAre you sure you want to continue?"
            << int(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2) << "Confirmation"
            << "RR" << false;
    }

    void refusals()
    {
        QFETCH(QStringList, before);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, buttons);
        QFETCH(QString, title);
        QFETCH(bool, editorShown);
        LateChargeBench bench;
        bench.enterAll(before);
        const QString quantity = bench.cell(1, colQuantity);
        bench.editAt(1, col);
        UiResponder ui;
        // Yes/No boxes are answered No and the others OK, so every question is declined.
        const bool question = ui::buttonSetOf(buttons) == ui::vbYesNo;
        ui.expect(message, question ? ui::vbNo : ui::vbOK).buttons(buttons).title(title);
        bench.enter(typed);
        QVERIFY(ui.verify());
        QTEST(bench.cell(1, colDept), "deptAfter");
        // The quantity read before the refused entry must be unchanged afterwards in every row.
        QCOMPARE(bench.cell(1, colQuantity), quantity);
        // editorAt gives (-1, -1) when the editor is hidden.
        QCOMPARE(bench.editorAt() != qMakePair(-1, -1), editorShown);
    }

    // "&Delete": both boxes under the title "MESSAGE".
    void deleteBoxes()
    {
        LateChargeBench bench;
        frmRecievable& w = *bench.w;
        UiResponder ui;
        ui.expect(QStringLiteral("Row cannot be deleted because there are no entries yet."))
            .buttons(ui::vbInformation)
            .title(QStringLiteral("MESSAGE"));
        // Command1[4] is pressed with no lines yet, so only the nothing-to-delete box may show.
        gui::click(w.Command1[4]);
        QVERIFY(ui.verify());
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("1") });
        w.mshflexEntry->setRow(1);
        ui.expect(QStringLiteral("Are you sure to delete the request?"), ui::vbNo)
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2)
            .title(QStringLiteral("MESSAGE"));
        gui::click(w.Command1[4]);
        QVERIFY(ui.verify());
        QCOMPARE(bench.cell(1, colItemCode), QStringLiteral("R001"));
    }

    // Exit and the close box ask before typed lines are dropped.
    void exitWithUnsavedLines()
    {
        LateChargeBench bench;
        frmRecievable& w = *bench.w;
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001") });
        const QString question = QStringLiteral(
            "The late charges entered are not saved yet. Are you sure to leave Recievable Update?");
        UiResponder ui;
        // Two No answers are set before verify, one for Exit and one for the close box, and
        // neither may unload the window or drop the line.
        ui.expect(question, ui::vbNo)
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2)
            .title(QStringLiteral("Confirmation"));
        gui::click(w.Command1[2]);
        ui.expect(question, ui::vbNo);
        w.close();
        QVERIFY(ui.verify());
        QVERIFY(w.isLoaded());
        QCOMPARE(bench.cell(1, colItemCode), QStringLiteral("R001"));
        // Answering Yes lets Exit through and unloads the window.
        ui.expect(question, ui::vbYes);
        gui::click(w.Command1[2]);
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<frmRecievable>());
    }

    void exitWithoutLinesClosesAtOnce()
    {
        LateChargeBench bench;
        UiResponder ui;
        // With no lines entered no box is expected, and the window unloads on the first click.
        gui::click(bench.w->Command1[2]);
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<frmRecievable>());
    }
};
RR_REGISTER_TEST(LateChargeRulesTest);

#include "tst_late_charge_rules.moc"
