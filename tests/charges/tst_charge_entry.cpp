// The charge entry window and its line entry: a service, a stock item, a
// doctor's fee and an oxygen line through their checks and prices; the
// department, duplicate, quantity, stock and unit price refusals; the
// pickers of doctors' fees and pressure readings; Delete and F3; the posted
// charges list.
#include "ChargeBench.h"

#include "charges/ChargeGrid.h"
#include "charges/frmCharge.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmPSIReading.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "services/frmSupervisorAccessCode.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace charges;
namespace gui = testing::gui;

namespace {

const QString kPlain = QStringLiteral("24000101"); // hospital number 100001, neither HMO nor international

// The window for the plain demo admission in a class C room, without the
// stat/holiday question and the formulary check.
struct EntryBench : ChargeBench
{
    // Both settings are written before open, so they are already in place when the window is
    // prepared for the class C room RR-02.
    EntryBench()
    {
        setHospitalSwitch(QStringLiteral("isstat"), 0);
        setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
        open(kPlain, QStringLiteral("100001"), QStringLiteral("RR-02"));
    }
    // Department and item of the current line.
    void item(const QString& dept, const QString& code)
    {
        // The code is typed only after the department step has run, so it goes into whichever cell
        // the editor moved to.
        enter(dept);
        enter(code);
    }
};

} // namespace

class ChargeEntryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serviceLineIsPricedByTheRoomClassAndCompleted()
    {
        EntryBench bench;
        testing::UiResponder ui;
        bench.item(QStringLiteral("RR"), QStringLiteral("R001"));
        // The class C room fee is 1500 for both the unit and the master price, and a service line
        // gets no inventory location.
        QCOMPARE(bench.cell(1, colDescription), QStringLiteral("Recovery room fee"));
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("1500"));
        QCOMPARE(bench.cell(1, colMasterPrice), QStringLiteral("1500"));
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral("1"));
        QVERIFY(bench.cell(1, colInvLocation).trimmed().isEmpty());
        // A service line fills in quantity 1 by itself and leaves the editor on the quantity
        // column, waiting for a count.
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
        bench.enter(QStringLiteral("2"));
        // The amount is quantity times unit price: 2 × 1500 = 3000.
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("3000"));
        // The complete line adds a numbered line and the editor lands on it.
        QCOMPARE(bench.lines(), 2);
        // The new line's number carries a leading blank (" 2"), while the renumbering after a
        // delete writes "2".
        QCOMPARE(bench.cell(2, colLineNo), QStringLiteral(" 2"));
        QCOMPARE(bench.editorAt(), qMakePair(2, int(colDept)));
        QCOMPARE(bench.window().lblMessage->text(), QStringLiteral("Enter Department Code."));
    }

    void statHolidayAnswerSetsTheAmount_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("amount");
        // Unit price 600 times quantity 2 gives 1200; Yes adds 30 %, so 1200 × 1.3 = 1560.
        QTest::newRow("stat or holiday") << int(ui::vbYes) << "1560";
        QTest::newRow("ordinary") << int(ui::vbNo) << "1200";
    }
    void statHolidayAnswerSetsTheAmount()
    {
        EntryBench bench;
        bench.setHospitalSwitch(QStringLiteral("isstat"), 1);
        testing::UiResponder ui;
        QFETCH(int, answer);
        ui.expect(QStringLiteral("Is it Stat/Holiday?"), answer).title(QStringLiteral("Confirmation"));
        bench.item(QStringLiteral("RR"), QStringLiteral("R002"));
        bench.enter(QStringLiteral("2"));
        QTEST(bench.cell(1, colAmount), "amount");
        // The unit price stays 600 whatever the answer; only the amount carries the surcharge.
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("600"));
    }

    void roomWithoutRateLeavesTheLineUnpriced()
    {
        // A plain ChargeBench opens a room that has no rate, and no stat switch is set here.
        ChargeBench bench;
        bench.setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
        bench.open(kPlain, QStringLiteral("100001"), QStringLiteral("NOROOM"));
        testing::UiResponder ui;
        // The message names no class after "room class".
        ui.expect(QStringLiteral("No rate set for room class .")).title(QStringLiteral("Notification"));
        bench.enter(QStringLiteral("RR"));
        bench.enter(QStringLiteral("R001"));
        QVERIFY(bench.cell(1, colUnitPrice).isEmpty());
        // A line without a unit price does not count as complete.
        QVERIFY(!bench.window().CompleteRow(1));
        // An empty failure list means no message box appeared other than the expected one.
        QCOMPARE(ui.failures(), QStringList());
    }

    void unknownDepartmentIsRefused()
    {
        EntryBench bench;
        testing::UiResponder ui;
        ui.expect(
              QStringLiteral("Department code does not exist! Please refer to the list of department codes."))
            .title(QStringLiteral("Notification!"));
        // The refused code is not kept, and the editor stays on the department cell for another
        // try.
        bench.enter(QStringLiteral("ZZ"));
        QVERIFY(bench.cell(1, colDept).isEmpty());
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colDept)));
    }

    // The department step takes a code typed with blanks around it; the item
    // step must then look the item up in that department rather than pass
    // the typed code on unpriced.
    void departmentTypedWithBlanksStillLooksUpTheItem()
    {
        EntryBench bench;
        testing::UiResponder ui;
        // The trailing blank must not stop the lookup: the line is priced as if "RR" had been
        // typed.
        bench.item(QStringLiteral("RR "), QStringLiteral("R001"));
        QCOMPARE(bench.cell(1, colDescription), QStringLiteral("Recovery room fee"));
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("1500"));
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
        QCOMPARE(ui.failures(), QStringList());
    }

    void changingTheDepartmentOfALineAsksFirst()
    {
        EntryBench bench;
        testing::UiResponder ui;
        bench.item(QStringLiteral("RR"), QStringLiteral("R001"));
        // The question names the description of the item that the new department would remove.
        const QString question
            = QStringLiteral("This will remove Recovery room fee.\r\n\r\nAre you sure you want to continue?");
        ui.expect(question, ui::vbNo).title(QStringLiteral("Confirmation"));
        bench.editAt(1, colDept);
        bench.enter(QStringLiteral("CS"));
        // Answering No leaves both the department and the item of the line as they were.
        QCOMPARE(bench.cell(1, colDept), QStringLiteral("RR"));
        QCOMPARE(bench.cell(1, colItemCode), QStringLiteral("R001"));
        ui.expect(question, ui::vbYes);
        bench.editAt(1, colDept);
        bench.enter(QStringLiteral("CS"));
        // Answering Yes takes the new department and clears the item and its price, so the item
        // must be chosen again.
        QCOMPARE(bench.cell(1, colDept), QStringLiteral("CS"));
        QVERIFY(bench.cell(1, colItemCode).isEmpty());
        QVERIFY(bench.cell(1, colUnitPrice).isEmpty());
    }

    void stockLineTakesTheLocationPriceAndStock()
    {
        EntryBench bench;
        testing::UiResponder ui;
        bench.item(QStringLiteral("CS"), QStringLiteral("20002"));
        QCOMPARE(bench.cell(1, colDescription), QStringLiteral("SYRINGE"));
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("8"));
        // A stock item takes its unit price, 8, and its inventory location, 21.
        QCOMPARE(bench.cell(1, colInvLocation), QStringLiteral("21"));
        ui.expect(QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: 1000"));
        // 1001 is more than the 1000 left, so the quantity cell is emptied (unlike the refusals
        // below, which restore 1) and the editor waits on it.
        bench.enter(QStringLiteral("1001"));
        QCOMPARE(bench.cell(1, colQuantity), QString());
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
        bench.enter(QStringLiteral("5"));
        // 5 × 8 = 40; the complete line adds the empty second line.
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("40"));
        QCOMPARE(bench.lines(), 2);
    }

    void quantityRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Zero and an empty entry fail the greater-than-zero check; a decimal point or a slash
        // fails the whole-number check.
        QTest::newRow("zero") << "0"
                              << "Quantity should be greater than zero(0)!";
        QTest::newRow("empty") << ""
                               << "Quantity should be greater than zero(0)!";
        QTest::newRow("a fraction") << "1.5"
                                    << "You are only allowed to enter whole number for quantity.";
        QTest::newRow("a slash") << "1/2"
                                 << "You are only allowed to enter whole number for quantity.";
    }
    void quantityRefusals()
    {
        EntryBench bench;
        testing::UiResponder ui;
        bench.item(QStringLiteral("RR"), QStringLiteral("R001"));
        QFETCH(QString, message);
        ui.expect(message).title(QStringLiteral("Notification"));
        QFETCH(QString, typed);
        bench.enter(typed);
        // After each refusal the quantity goes back to the 1 filled in by the item step, with
        // amount 1500, and the grid still holds two lines.
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral("1"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("1500"));
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
        QCOMPARE(bench.lines(), 2);
    }

    void itemWithoutStockIsRefused()
    {
        EntryBench bench;
        testing::UiResponder ui;
        ui.expect(
              QStringLiteral("CEFAZOLIN has no stocks left. The system can't process the specified item."))
            .buttons(ui::vbCritical);
        // The critical box refuses the item and leaves its cell empty.
        bench.item(QStringLiteral("PH"), QStringLiteral("10005"));
        QVERIFY(bench.cell(1, colItemCode).isEmpty());
        // Without the stock switch the item is taken (its dosage asked).
        bench.setHospitalSwitch(QStringLiteral("AllowZeroOnHand"), 0);
        // The answer is queued before the item is entered again, so the dosage pick finds it
        // waiting.
        bench.componentUi.answerPick(QStringLiteral("TID"));
        // The editor is still on the item column after the refusal, so only the code is typed
        // again.
        bench.enter(QStringLiteral("10005"));
        QCOMPARE(bench.cell(1, colItemCode), QStringLiteral("10005"));
        QCOMPARE(bench.cell(1, colDosageID), QStringLiteral("TID"));
        // The quantity comes out as 3 without anything being typed.
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral("3"));
    }

    void duplicateItemIsFoundOnEveryOtherLine()
    {
        EntryBench bench;
        testing::UiResponder ui;
        bench.item(QStringLiteral("CS"), QStringLiteral("20002"));
        bench.enter(QStringLiteral("1"));
        bench.item(QStringLiteral("CS"), QStringLiteral("20003"));
        bench.enter(QStringLiteral("1"));
        // Two complete lines and the empty one after them.
        QCOMPARE(bench.lines(), 3);
        // Line 3 repeats line 1; line 1 then repeats the grid's last line.
        ui.expect(QStringLiteral("Can't charge the same Medicine/Supply!"))
            .title(QStringLiteral("Notification"));
        bench.item(QStringLiteral("CS"), QStringLiteral("20002"));
        QVERIFY(bench.cell(3, colItemCode).isEmpty());
        // An item standing on the grid's last line.
        ui::FlexGrid& grid = *bench.window().mshflexEntry;
        // Written straight into the grid, past the editor, so row 3 holds an item without having
        // gone through any check.
        grid.setTextMatrix(3, colDept, QStringLiteral("CS"));
        grid.setTextMatrix(3, colItemCode, QStringLiteral("20005"));
        ui.expect(QStringLiteral("Can't charge the same Medicine/Supply!"));
        bench.editAt(1, colItemCode);
        bench.enter(QStringLiteral("20005"));
        QCOMPARE(bench.cell(1, colItemCode), QStringLiteral("20002"));
        QVERIFY(bench.cell(1, colDescription).isEmpty());
    }

    void doctorIsPricedByTheFeePicked()
    {
        EntryBench bench;
        testing::UiResponder ui;
        // The handler runs while the fee picker is shown; picking row 2 returns that row's fee.
        ui.onModal<frmDoctorsFee>([](frmDoctorsFee& picker) {
            QCOMPARE(
                picker.lblDoctor->text(), QStringLiteral("List of Professional Fees of ALVARO, BENEDICT"));
            QCOMPARE(picker.mshFlexDoctorsFee->TextMatrix(1, 1), QStringLiteral("Major procedure"));
            // Row 2 lists 1500 in column 2, and that becomes the unit price and, at quantity 1,
            // the amount.
            QCOMPARE(picker.mshFlexDoctorsFee->TextMatrix(2, 2), QStringLiteral("1500"));
            picker.mshFlexDoctorsFee->setRow(2);
            picker.PickCurrent();
        });
        bench.item(QStringLiteral("MD"), QStringLiteral("D001"));
        QCOMPARE(bench.cell(1, colItemCode), QStringLiteral("D001"));
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("1500"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("1500"));
        // A doctor's fee line counts as complete as soon as the fee is picked.
        QVERIFY(bench.window().CompleteRow(1));
        QCOMPARE(ui.failures(), QStringList());
    }

    void doctorFeePickerClosedWithoutAPickPricesNothing()
    {
        EntryBench bench;
        testing::UiResponder ui;
        ui.onModal<frmDoctorsFee>([](frmDoctorsFee& picker) {
            picker.mshFlexDoctorsFee->setRow(1);
            picker.PickCurrent();
        });
        bench.item(QStringLiteral("MD"), QStringLiteral("D001"));
        bench.enter(QStringLiteral("1"));
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("5000"));
        ui.onModal<frmDoctorsFee>([](frmDoctorsFee& picker) { picker.Hide(); });
        bench.item(QStringLiteral("MD"), QStringLiteral("D001"));
        QVERIFY(bench.cell(2, colItemCode).isEmpty());
        QVERIFY(bench.cell(2, colUnitPrice).isEmpty());
        QVERIFY(!bench.window().CompleteRow(2));
    }

    void oxygenByPressureReadings()
    {
        EntryBench bench;
        testing::UiResponder ui;
        bench.item(QStringLiteral("OX"), QStringLiteral("O001"));
        // The oxygen price is per unit of pressure, 0.55.
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("0.55"));
        // Answering Yes opens the readings dialog during the quantity step.
        ui.expect(QStringLiteral("Is this a PSI Oxygen?"), ui::vbYes)
            .buttons(ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
        ui.onModal<frmPSIReading>([](frmPSIReading& dialog) {
            // The code reaches the dialog with a trailing blank.
            QCOMPARE(dialog.lblCode->text(), QStringLiteral("O001 "));
            dialog.txtTank->setText(QStringLiteral("102"));
            dialog.LookUpTank();
            // The tank goes on from its last recorded reading.
            QCOMPARE(dialog.txtInitialReading->text(), QStringLiteral("1500"));
            QVERIFY(!dialog.txtInitialReading->isEnabled());
            dialog.txtLastReading->setText(QStringLiteral("1250"));
            dialog.Save();
        });
        // Nothing is typed: the quantity comes from the readings, 1500 − 1250 = 250.
        bench.enter(QString());
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral(" 250"));
        QCOMPARE(bench.cell(1, colPSIFlag), QStringLiteral("1"));
        QCOMPARE(bench.cell(1, colInitialReading), QStringLiteral("1500"));
        QCOMPARE(bench.cell(1, colLastReading), QStringLiteral("1250"));
        QCOMPARE(bench.cell(1, colTankNum), QStringLiteral("102"));
        // Computation type 1: price per unit of pressure.
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("137.5"));
        QVERIFY(readLine(*bench.window().mshflexEntry, 1).isOxygenLine());
    }

    // With the pressure computed per hundred units, the stat question keeps
    // the pressure-based amount (and adds 30 % on Yes) instead of charging
    // every unit of pressure at the full price.
    void oxygenStatKeepsThePressureAmount_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("amount");
        // Per hundred units of pressure: 250 / 100 × 0.55 = 1.375; Yes adds 30 %, giving 1.375 ×
        // 1.3 = 1.7875.
        QTest::newRow("ordinary") << int(ui::vbNo) << "1.375";
        QTest::newRow("stat or holiday") << int(ui::vbYes) << "1.7875";
    }
    void oxygenStatKeepsThePressureAmount()
    {
        EntryBench bench;
        bench.setHospitalSwitch(QStringLiteral("isstat"), 1);
        bench.setHospitalSwitch(QStringLiteral("PSIOxygenComputationType"), 2);
        testing::UiResponder ui;
        bench.item(QStringLiteral("OX"), QStringLiteral("O001"));
        ui.expect(QStringLiteral("Is this a PSI Oxygen?"), ui::vbYes);
        EntryBench::readTank102(ui);
        QFETCH(int, answer);
        ui.expect(QStringLiteral("Is it Stat/Holiday?"), answer);
        bench.enter(QString());
        // The quantity stays the consumed pressure, 250; only the amount is divided by a hundred.
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral(" 250"));
        QTEST(bench.cell(1, colAmount), "amount");
        QCOMPARE(ui.failures(), QStringList());
    }

    void oxygenWithoutReadingsTakesTheTypedQuantity()
    {
        EntryBench bench;
        testing::UiResponder ui;
        bench.item(QStringLiteral("OX"), QStringLiteral("O001"));
        ui.expect(QStringLiteral("Is this a PSI Oxygen?"), ui::vbNo);
        // No skips the dialog, so the typed 100 is the quantity: 100 × 0.55 = 55, with the PSI
        // flag 0.
        bench.enter(QStringLiteral("100"));
        QCOMPARE(bench.cell(1, colPSIFlag), QStringLiteral("0"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("55"));
        QVERIFY(!readLine(*bench.window().mshflexEntry, 1).isOxygenLine());
    }

    void pressureReadingChecks_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message"); // "" saved
        QTest::addColumn<int>("consumed");
        // Consumed pressure is initial minus last: 2000 − 1750 = 250.
        QTest::newRow("saved") << "2000"
                               << "1750"
                               << "" << 250;
        // 100 − 87.5 = 12.5, which rounds to the even 12, not 13.
        QTest::newRow("half rounds to even") << "100"
                                             << "87.5"
                                             << "" << 12;
        // 100 − 99.6 = 0.4, which rounds to 0.
        QTest::newRow("0.4 consumed gives 0") << "100"
                                              << "99.6"
                                              << "" << 0;
        // Every refused row leaves ConsumedPSI at 0.
        QTest::newRow("no initial reading")
            << ""
            << "10"
            << "INVALID Initial Reading! It should be greater than zero(0)" << 0;
        QTest::newRow("last above initial")
            << "100"
            << "150"
            << "INVALID Initial Reading! It should be greater than the Last Reading" << 0;
        QTest::newRow("equal readings")
            << "100"
            << "100"
            << "INVALID Last Reading! It should be less than the Initial Reading" << 0;
        QTest::newRow("no last reading")
            << "100"
            << ""
            << "INVALID Last Reading! It should be greater than zero or equal to zero(0)." << 0;
    }
    void pressureReadingChecks()
    {
        EntryBench bench;
        QFETCH(QString, message);
        ui::FlexGrid& grid = *bench.window().mshflexEntry;
        // The dialog is driven directly over row 1, flagged as a pressure line, without the PSI
        // question; Prepare runs before the readings are typed.
        grid.setTextMatrix(1, colPSIFlag, QStringLiteral("1"));
        frmPSIReading& dialog = ui::forms().get<frmPSIReading>();
        dialog.Grid = &grid;
        dialog.SelectedRow = 1;
        dialog.Code = QStringLiteral("O001");
        dialog.Prepare();
        QFETCH(QString, initial);
        dialog.txtInitialReading->setText(initial);
        QFETCH(QString, last);
        dialog.txtLastReading->setText(last);
        testing::UiResponder ui;
        if (!message.isEmpty())
            ui.expect(message).buttons(ui::vbCritical).title(QStringLiteral("Notification"));
        dialog.Save();
        QTEST(dialog.ConsumedPSI, "consumed");
        // The initial reading reaches the grid only when the save passes its checks.
        QCOMPARE(grid.TextMatrix(1, colInitialReading).isEmpty(), !message.isEmpty());
        // Closing without readings clears the flag back to 0 and empties the initial reading,
        // whether or not a save went through before.
        dialog.CloseWithoutReadings();
        QCOMPARE(grid.TextMatrix(1, colPSIFlag), QStringLiteral("0"));
        QVERIFY(grid.TextMatrix(1, colInitialReading).isEmpty());
    }

    void typedUnitPrice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("amount");
        // 1000 is below the looked-up 1500, so the price stays 1500 and the amount is 2 × 1500 =
        // 3000.
        QTest::newRow("below the looked-up price") << "1000"
                                                   << "Unit Price should be greater >= 1500"
                                                   << "1500"
                                                   << "3000";
        // The thousands comma is accepted and dropped: 1800 × 2 = 3600.
        QTest::newRow("with a thousands comma") << "1,800"
                                                << ""
                                                << "1800"
                                                << "3600";
    }
    void typedUnitPrice()
    {
        EntryBench bench;
        bench.setHospitalSwitch(QStringLiteral("isAllowEditAmount"), 1);
        // The grid is reset after the switch is set; with the switch on, the editor goes on from
        // quantity to the unit price column.
        bench.window().ResetEntryGrid();
        QFETCH(QString, message);
        testing::UiResponder ui;
        bench.item(QStringLiteral("RR"), QStringLiteral("R001"));
        bench.enter(QStringLiteral("2"));
        // With the switch on, the quantity step hands over to the unit price instead of ending the
        // line.
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colUnitPrice)));
        if (!message.isEmpty())
            ui.expect(message).buttons(ui::vbOKOnly);
        QFETCH(QString, typed);
        bench.enter(typed);
        QTEST(bench.cell(1, colUnitPrice), "price");
        QTEST(bench.cell(1, colAmount), "amount");
    }

    void raisedPriceNeedsTheSupervisor()
    {
        EntryBench bench;
        bench.setHospitalSwitch(QStringLiteral("isAllowEditAmount"), 1);
        // This setting sends a raised price through the supervisor's access code.
        bench.setNurseSetup(QStringLiteral("RRSupervisorEditAmountPostCharge"), QStringLiteral("1"));
        bench.window().ResetEntryGrid();
        testing::UiResponder ui;
        bench.item(QStringLiteral("RR"), QStringLiteral("R001"));
        bench.enter(QStringLiteral("2"));
        // The dialog is unloaded without a code, so 1800 is not taken: the price stays 1500 and
        // the amount 2 × 1500.
        ui.onModal<frmSupervisorAccessCode>([](frmSupervisorAccessCode& d) { d.Unload(); });
        bench.enter(QStringLiteral("1800"));
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("1500"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("3000"));
        QVERIFY(bench.cell(1, colPSIFlag).isEmpty());
    }

    void deleteAndF3()
    {
        EntryBench bench;
        testing::UiResponder ui;
        bench.item(QStringLiteral("RR"), QStringLiteral("R001"));
        bench.enter(QStringLiteral("1"));
        bench.item(QStringLiteral("RR"), QStringLiteral("R002"));
        bench.enter(QStringLiteral("1"));
        QCOMPARE(bench.lines(), 3);
        // F3 on line 1 empties it and keeps the other lines.
        bench.window().mshflexEntry->setRow(1);
        bench.key(ui::vbKeyF3);
        QCOMPARE(bench.lines(), 3);
        QVERIFY(bench.cell(1, colItemCode).isEmpty());
        QCOMPARE(bench.cell(2, colItemCode), QStringLiteral("R002"));
        // Delete on line 2 asks, removes it and numbers the lines again.
        ui.expect(QStringLiteral("Are you sure to delete the request?"), ui::vbYes)
            .title(QStringLiteral("Confirmation"));
        bench.window().mshflexEntry->setRow(2);
        // Command1[4] acts as Delete here; after it the grid has two lines and the later line is
        // renumbered 2.
        gui::click(bench.window().Command1[4]);
        QCOMPARE(bench.lines(), 2);
        QCOMPARE(bench.cell(2, colLineNo), QStringLiteral("2"));
        // A line without entries is not deleted.
        ui.expect(QStringLiteral("Row cannot be deleted because there are no entries yet."))
            .title(QStringLiteral("Notification"));
        bench.window().mshflexEntry->setRow(1);
        gui::click(bench.window().Command1[4]);
        QCOMPARE(bench.lines(), 2);
    }

    void postedChargesList()
    {
        ChargeBench bench;
        frmCharge& w
            = bench.open(QStringLiteral("24000104"), QStringLiteral("100004"), QStringLiteral("RR-04"));
        // Paracetamol 10 less 4 returned, syringes 5 less 2, both under C0999R.
        QVERIFY(w.mshflexList->isEnabled());
        QVERIFY(!w.txtMessage->isVisible());
        // Two posted lines under the header row.
        QCOMPARE(w.mshflexList->Rows(), 3);
        QCOMPARE(w.mshflexList->TextMatrix(1, 1), QStringLiteral("PH"));
        // The net quantity is 10 − 4 = 6.
        QCOMPARE(w.mshflexList->TextMatrix(1, 4), QStringLiteral("6"));
        QCOMPARE(w.mshflexList->TextMatrix(1, 6), QStringLiteral("C0999R"));
        QCOMPARE(w.mshflexList->TextMatrix(1, 9), QStringLiteral("20"));
        QCOMPARE(w.mshflexList->TextMatrix(0, 6), QStringLiteral("ChargeSlip #"));
        // The option stays disabled until a posted line is clicked.
        QVERIFY(!w.cmdOption[1]->isEnabled());
        gui::clickCell(w.mshflexList, 1, 2);
        QVERIFY(w.cmdOption[1]->isEnabled());

        // The first window is unloaded before the next admission is opened on the same bench.
        w.Unload();
        frmCharge& none
            = bench.open(QStringLiteral("24000103"), QStringLiteral("100003"), QStringLiteral("RR-03"));
        // An admission without posted charges shows the message and disables the list.
        QVERIFY(!none.mshflexList->isEnabled());
        QVERIFY(none.txtMessage->isVisible());
    }
};

RR_REGISTER_TEST(ChargeEntryTest);
#include "tst_charge_entry.moc"
