// The cash assessment window: line entry and pricing with their refusals,
// F3, the oxygen line with the stat/holiday question, the save under one
// assessment number in one transaction, the assessment number formats, and
// reprint and revoke from the list of assessments entered.
#include "AssessmentBench.h"

#include "assessments/AssessmentSave.h"
#include "assessments/frmCashAssessment.h"
#include "charges/ChargeGrid.h"
#include "charges/frmPSIReading.h"
#include "platform/data/Connection.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/SaveAnswers.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

using namespace charges;
using testing::UiResponder;
namespace gui = testing::gui;

namespace {

// The window for the cash-basis demo patient, without the stat/holiday question.
struct CashBench : AssessmentBench
{
    CashBench()
    {
        // The switch is written before openCash runs.
        setHospitalSwitch(QStringLiteral("isstat"), 0);
        openCash();
    }
};

void validateCancelling(UiResponder& ui, const QString& user)
{
    ui.onModal<frmTransaction_UserValidation>([user](frmTransaction_UserValidation& d) {
        // Asserts that the dialog was opened with PostOrCancel 1, then signs with code 1234 and
        // the remark that a revoke carries.
        QCOMPARE(d.PostOrCancel, qint16(1));
        d.txtUserID->setText(user);
        d.txtAccessCode->setText(QStringLiteral("1234"));
        d.txtRemarks->setPlainText(QStringLiteral("WRONG PATIENT"));
        gui::click(d.cmdOK);
    });
}

QString statusOf(AssessmentBench& b, const QString& number)
{
    // Reads the stored status straight from the table, with the number bound as a parameter. A
    // line that is still open comes back as an empty string.
    return b.fx
        .value(QStringLiteral("SELECT Status FROM STATION..tbRRAssessment WHERE AssessNum = ?"), { number })
        .toString();
}

} // namespace

class CashAssessmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serviceLineIsPricedAndCompleted()
    {
        CashBench bench;
        UiResponder ui;
        // Only the department and the item are entered: the look-up prices the line and leaves the
        // editor on the quantity, with a default of 1.
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001") });
        QCOMPARE(bench.cell(1, colDescription), QStringLiteral("Recovery room fee"));
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral("1"));
        const double price = vb::Val(bench.cell(1, colUnitPrice));
        QVERIFY(price > 0);
        QVERIFY(bench.cell(1, colInvLocation).trimmed().isEmpty());
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
        bench.enter(QStringLiteral("3"));
        // The amount is the quantity times the looked-up price; at a price of 1800, for example,
        // it would be 5400.
        QCOMPARE(vb::Val(bench.cell(1, colAmount)), 3 * price);
        // The complete line adds a numbered line and the editor lands on it.
        QCOMPARE(bench.lines(), 2);
        // Line numbers are right-aligned, with a leading space.
        QCOMPARE(bench.cell(2, colLineNo), QStringLiteral(" 2"));
        QCOMPARE(bench.editorAt(), qMakePair(2, int(colDept)));
        QCOMPARE(ui.failures(), QStringList());
    }

    // The window tells the main window what would be lost; its Exit asks
    // with No as the default button and No keeps the lines.
    void unsavedLinesAndExitQuestion()
    {
        CashBench bench;
        // An empty string means there is nothing to lose.
        QCOMPARE(bench.window().unsavedWork(), QString());
        UiResponder ui;
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("3") });
        QCOMPARE(bench.window().unsavedWork(), QStringLiteral("1 unsaved assessment line"));
        // Command1_Click(2) is the Exit. The expectation also checks the box's buttons: the
        // question icon, Yes/No, and the second button (No) as the default.
        ui.expect(QStringLiteral("Are you sure to leave Cash Assessment?"), ui::vbNo)
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
        bench.window().Command1_Click(2);
        // verify confirms that the queued message was actually shown.
        QVERIFY(ui.verify());
        QVERIFY(bench.window().isLoaded());
        QCOMPARE(bench.window().unsavedWork(), QStringLiteral("1 unsaved assessment line"));
    }

    // A quantity above the limit is refused and not taken.
    void quantityAboveTheLimitIsRefused()
    {
        CashBench bench;
        UiResponder ui;
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001") });
        // 9999 is the largest quantity accepted, so 10000 is the first one refused.
        ui.expect(QStringLiteral("Quantity should not be more than 9999."))
            .title(QStringLiteral("Notification"));
        bench.enter(QStringLiteral("10000"));
        QVERIFY(ui.verify());
        // The look-up's default of 1 survives the refusal.
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral("1"));
    }

    void entryRefusals_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        // A one-entry row is refused at the department. The other rows reach the quantity after a
        // known item.
        QTest::newRow("unknown department")
            << QStringList { "ZZ" }
            << "Department code does not exist. Please refer to the list of department codes.";
        QTest::newRow("quantity zero")
            << QStringList { "RR", "R001", "0" } << "Quantity should be greater than Zero(0).";
        // An empty quantity is refused with the same message as zero.
        QTest::newRow("quantity empty")
            << QStringList { "RR", "R001", "" } << "Quantity should be greater than Zero(0).";
        QTest::newRow("quantity fraction") << QStringList { "RR", "R001", "2.5" }
                                           << "You are only allowed to enter whole number for quantity.";
        // The message gives a remaining stock of 1000 for item 20002, so 1001 is the smallest
        // quantity refused.
        QTest::newRow("stock short") << QStringList { "CS", "20002",
            "1001" } << "Stock is not enough for the quantity entered. Remaining stock is: 1000";
    }
    // A refused entry leaves the cell as it was: no department, or the
    // quantity 1 of the look-up with its amount.
    void entryRefusals()
    {
        CashBench bench;
        UiResponder ui;
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        ui.expect(message);
        bench.enterAll(typed);
        QCOMPARE(ui.failures(), QStringList());
        if (typed.size() == 1) {
            QVERIFY(bench.cell(1, colDept).isEmpty());
            return;
        }
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
        // Either the default of 1 remains or the cell was cleared. In both cases the amount still
        // equals the unit price, as it would for a quantity of 1.
        QVERIFY(bench.cell(1, colQuantity) == QLatin1String("1") || bench.cell(1, colQuantity).isEmpty());
        QVERIFY(vb::Val(bench.cell(1, colAmount)) == vb::Val(bench.cell(1, colUnitPrice)));
    }

    void sameItemTwiceIsRefused()
    {
        CashBench bench;
        UiResponder ui;
        bench.enterAll({ "RR", "R001", "1" });
        ui.expect(QStringLiteral("Can't charge the same service.")).title(QStringLiteral("Notification"));
        bench.enterAll({ "RR", "R001" });
        QVERIFY(bench.cell(2, colItemCode).isEmpty());
        QCOMPARE(ui.failures(), QStringList());
    }

    // F3 removes the line the editor stands on, wherever it is; the only
    // line is emptied instead.
    void f3RemovesTheCurrentLine()
    {
        CashBench bench;
        UiResponder ui;
        bench.enterAll({ "RR", "R001", "1", "RR", "R002", "1", "CS", "20002", "2" });
        // Three complete lines plus the empty line after them make four.
        QCOMPARE(bench.lines(), 4);
        bench.editAt(2, colDept);
        bench.key(ui::vbKeyF3);
        QCOMPARE(bench.lines(), 3);
        QCOMPARE(bench.cell(1, colItemCode), QStringLiteral("R001"));
        QCOMPARE(bench.cell(2, colItemCode), QStringLiteral("20002"));
        QCOMPARE(bench.cell(2, colLineNo), QStringLiteral(" 2"));
        bench.key(ui::vbKeyF3);
        bench.editAt(1, colDept);
        bench.key(ui::vbKeyF3);
        bench.editAt(1, colDept);
        bench.key(ui::vbKeyF3);
        QCOMPARE(bench.lines(), 1);
        QVERIFY(bench.cell(1, colItemCode).isEmpty());
    }

    // An oxygen line read by pressure keeps its pressure-based amount; Yes
    // to the stat question adds 30 % to it.
    void oxygenStatKeepsThePressureAmount_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("amount");
        QTest::newRow("ordinary") << int(ui::vbNo) << "137.5";
        // Stat adds 30 % of 137.5, which is 41.25, giving 178.75.
        QTest::newRow("stat or holiday") << int(ui::vbYes) << "178.75";
    }
    void oxygenStatKeepsThePressureAmount()
    {
        CashBench bench;
        // Both switches are turned on after the window has opened: the stat question, and the
        // oxygen amount computed from pressure.
        bench.setHospitalSwitch(QStringLiteral("isstat"), 1);
        bench.setHospitalSwitch(QStringLiteral("PSIOxygenComputationType"), 1);
        UiResponder ui;
        bench.enterAll({ "OX", "O001" });
        ui.expect(QStringLiteral("Is this a PSI Oxygen?"), ui::vbYes);
        // readTank102 queues the reading dialog's answer. The empty Enter then completes the line,
        // which asks the stat question.
        AssessmentBench::readTank102(ui);
        QFETCH(int, answer);
        ui.expect(QStringLiteral("Is it Stat/Holiday?"), answer);
        bench.enter(QString());
        // The quantity comes from the reading and is right-aligned like the line numbers.
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral(" 250"));
        QTEST(bench.cell(1, colAmount), "amount");
        QCOMPARE(ui.failures(), QStringList());
    }

    // A typed price is skipped on oxygen lines only: after an oxygen line
    // read by pressure, another line's unit price is still taken.
    void unitPriceAfterAnOxygenLineIsTaken()
    {
        AssessmentBench bench;
        // These switches are set before openCash: stat off, amounts shown and editable, oxygen by
        // pressure. With editing on, the editor stops at the unit price after the quantity.
        bench.setHospitalSwitch(QStringLiteral("isstat"), 0);
        bench.setHospitalSwitch(QStringLiteral("IsShowAmount"), 1);
        bench.setHospitalSwitch(QStringLiteral("isAllowEditAmount"), 1);
        bench.setHospitalSwitch(QStringLiteral("PSIOxygenComputationType"), 1);
        bench.openCash();
        UiResponder ui;
        // The PSI question and the reading dialog come in the window's own order, so answers are
        // matched in any order.
        ui.setAnyOrder(true);
        bench.enterAll({ "OX", "O001" });
        ui.expect(QStringLiteral("Is this a PSI Oxygen?"), ui::vbYes);
        AssessmentBench::readTank102(ui);
        bench.enter(QString());
        bench.editAt(2, colDept);
        bench.enterAll({ "RR", "R001", "2" });
        QCOMPARE(bench.editorAt(), qMakePair(2, int(colUnitPrice)));
        bench.enter(QStringLiteral("2000"));
        QCOMPARE(bench.cell(2, colUnitPrice), QStringLiteral("2000"));
        // The typed price replaces the looked-up one: 2 × 2000 = 4000.
        QCOMPARE(bench.cell(2, colAmount), QStringLiteral("4000"));
    }

    // Every complete line goes under one number; the counter moves once;
    // the print buffer holds the lines; the slip is shown; the list reloads.
    void saveWritesOneAssessment()
    {
        CashBench bench;
        UiResponder ui;
        // Two complete lines, then a third that has only its department; the partial line is not
        // saved.
        bench.enterAll({ "RR", "R001", "2", "CS", "20002", "5", "RR" });
        // Minus one for the header row.
        const int listedBefore = bench.window().mshflexList->Rows() - 1;
        AssessmentBench::confirmAndValidate(ui);
        gui::click(bench.window().Command1[0]);
        QCOMPARE(ui.failures(), QStringList());
        // The counter starts at 5001, so both saved lines go under RR5001 and the counter then
        // reads 5002.
        QCOMPARE(bench.fx.count("STATION..tbRRAssessment", "AssessNum = 'RR5001' AND AssessKind = 'R'"), 2);
        QCOMPARE(bench.counter(QStringLiteral("AssessNum")), QStringLiteral("5002"));
        QCOMPARE(bench.fx.count("STATION..tbRRAssessPrint", "AssessNum = 'RR5001'"), 2);
        // The CS line had a quantity of 5, so 40 stored means a unit price of 8.
        QCOMPARE(bench.fx
                     .value("SELECT Amount FROM STATION..tbRRAssessment WHERE ItemID = '20002' "
                            "AND AssessNum = 'RR5001'")
                     .toDouble(),
            40.0);
        // No stock card rows are written under this number.
        QCOMPARE(bench.fx.count("INVENTORY..tbInvStockcard", "RefNum = 'RR5001'"), 0);
        frmReportViewer* slip = testing::lastReportViewer();
        QVERIFY(slip);
        QCOMPARE(slip->windowTitle(), QStringLiteral("Print Assessment Slip"));
        // After the save the grid is back to a single empty line.
        QCOMPARE(bench.lines(), 1);
        QCOMPARE(bench.window().mshflexList->Rows() - 1, listedBefore + 2);
    }

    // A failure on the way writes nothing, takes no number and keeps the lines.
    void failedSaveLeavesNothingBehind()
    {
        CashBench bench;
        UiResponder ui;
        bench.enterAll({ "RR", "R001", "2" });
        // Dropping the print table makes the save fail partway through. The checks below find the
        // counter and the assessment table unchanged, so the writes go through as one unit.
        bench.fx.exec("DROP TABLE STATION.tbRRAssessPrint");
        AssessmentBench::confirmAndValidate(ui);
        // The error that is shown names the missing table.
        ui.expectContaining(QStringLiteral("tbRRAssessPrint"));
        gui::click(bench.window().Command1[0]);
        QCOMPARE(ui.failures(), QStringList());
        QCOMPARE(bench.counter(QStringLiteral("AssessNum")), QStringLiteral("5001"));
        QCOMPARE(bench.fx.count("STATION..tbRRAssessment", "AssessNum = 'RR5001'"), 0);
        QCOMPARE(bench.cell(1, colItemCode), QStringLiteral("R001"));
    }

    void refusedSaves_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("counterRow");
        QTest::addColumn<QString>("message");
        // An empty list types nothing, which leaves the grid blank.
        QTest::newRow("blank grid") << QStringList() << true
                                    << "Can't save a blank charge! Please enter a charge first.";
        QTest::newRow("no counter row")
            << QStringList { "RR", "R001", "1" } << false << "The station's assessment counter is missing";
    }
    void refusedSaves()
    {
        CashBench bench;
        UiResponder ui;
        QFETCH(QStringList, typed);
        QFETCH(bool, counterRow);
        QFETCH(QString, message);
        bench.enterAll(typed);
        if (!counterRow)
            bench.fx.exec("DELETE FROM STATION.tbRRChargeSlip");
        ui.expectContaining(message);
        gui::click(bench.window().Command1[0]);
        QCOMPARE(ui.failures(), QStringList());
        // In both rows nothing is written under the first number.
        QCOMPARE(bench.fx.count("STATION..tbRRAssessment", "AssessNum = 'RR5001'"), 0);
    }

    void numberFormats_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("fifteen");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("counter");
        // The mask and fifteen values go to setChargeSlipFormats, and counter names the counter
        // column the save should advance.
        QTest::newRow("plain, even with the RR switch on") << ""
                                                           << "1"
                                                           << "24000103"
                                                           << "RR1234"
                                                           << "AssessNum";
        // The mask 0000000 pads 1234 to seven digits, giving RR0001234.
        QTest::newRow("masked") << "0000000"
                                << "0"
                                << "24000103"
                                << "RR0001234"
                                << "AssessNum";
        QTest::newRow("RR admission") << "0000000"
                                      << "1"
                                      << "24000103"
                                      << "RR2000041"
                                      << "IChargeSlip";
        // An id ending in B draws its number from OChargeSlip, while the plain id in the row above
        // draws from IChargeSlip.
        QTest::newRow("RR visit") << "0000000"
                                  << "1"
                                  << "24000201B"
                                  << "RR1000017"
                                  << "OChargeSlip";
    }
    void numberFormats()
    {
        QFETCH(QString, mask);
        QFETCH(QString, fifteen);
        QFETCH(QString, idNum);
        QFETCH(QString, counter);
        AssessmentBench b;
        // Fixed starting values make the expected numbers exact.
        b.fx.exec("UPDATE STATION..tbRRChargeSlip SET AssessNum = 1234, IChargeSlip = 41, OChargeSlip = 17");
        testing::setChargeSlipFormats(b, mask, fifteen);
        assessments::AssessmentContext context;
        // The same patient the bench opens, with station RR as the last field.
        context.header = { "100003", idNum, "SALAZAR, ROSARIO LUNA", "RR-03", "67", "F", "", "RR" };
        context.userId = "HN01";
        ChargeLine line;
        line.deptCode = "RR";
        line.itemCode = "R001";
        line.quantity = "1";
        line.unitPrice = "1800";
        line.amount = "1800";
        // The save is called directly, without any window, and returns the number it used.
        QTEST(assessments::saveAssessmentLines(b.fx.db(), context, { line }), "number");
        // Takes the starting values and the column that should have moved.
        testing::compareChargeSlipCounters(
            b.fx, { { "AssessNum", 1234 }, { "IChargeSlip", 41 }, { "OChargeSlip", 17 } }, counter);
    }

    // The list's statuses: a processed line is reprinted, not revoked; a
    // revoked one neither; an open one is revoked by a user with right 22.
    void reprintAndRevokeFollowTheStatus()
    {
        CashBench bench;
        frmCashAssessment& w = bench.window();
        QVERIFY(w.mshflexList->isEnabled());
        // Reprint stays disabled until a list row is picked.
        QVERIFY(!w.cmdOption[0]->isEnabled());
        {
            UiResponder ui;
            // In the bench's data RR4998 is processed and RR4999 is still open.
            bench.pickListed("RR4998");
            QVERIFY(w.cmdOption[0]->isEnabled());
            // The refusal is queued before the click because the message box is modal.
            ui.expect(QStringLiteral(
                          "Can't revoke this assessment! It is already been PROCESSED by the CASHIER."))
                .title(QStringLiteral("Notification"));
            gui::click(w.cmdOption[1]);
            // Reprinting a processed line still needs validation, and it writes one print row.
            ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
                d.txtUserID->setText(QStringLiteral("HN01"));
                d.txtAccessCode->setText(QStringLiteral("1234"));
                gui::click(d.cmdOK);
            });
            gui::click(w.cmdOption[0]);
            QCOMPARE(ui.failures(), QStringList());
            QVERIFY(testing::lastReportViewer());
            QCOMPARE(testing::lastReportViewer()->windowTitle(), QStringLiteral("Reprint Assessment Slip"));
            QCOMPARE(bench.fx.count("STATION..tbRRAssessPrint", "AssessNum = 'RR4998'"), 1);
        }
        {
            UiResponder ui;
            bench.pickListed("RR4999");
            ui.expect(QStringLiteral("Are you sure you want to revoke Recovery room fee?"), ui::vbYes);
            validateCancelling(ui, QStringLiteral("HN01"));
            gui::click(w.cmdOption[1]);
            QCOMPARE(ui.failures(), QStringList());
            QCOMPARE(statusOf(bench, "RR4999"), QStringLiteral("REVOKED"));
            // Once the line is revoked, the revoke button is disabled for the picked line.
            QVERIFY(!w.cmdOption[1]->isEnabled());
        }
        {
            UiResponder ui;
            bench.pickListed("RR4999");
            // On a revoked line both buttons refuse, each with its own message.
            ui.expect(QStringLiteral("Can't revoke this assessment! It is already been REVOKED."));
            gui::click(w.cmdOption[1]);
            ui.expect(QStringLiteral("You can't print this assessment. This assessment is already REVOKED."));
            gui::click(w.cmdOption[0]);
            QCOMPARE(ui.failures(), QStringList());
        }
    }

    void revokeNeedsRight22()
    {
        CashBench bench;
        // Rights of 9 lack right 22. The refusal comes only after the confirmation and the
        // validation, and the status stays empty.
        bench.setRights(QStringLiteral("9"));
        UiResponder ui;
        bench.pickListed("RR4999");
        ui.expect(QStringLiteral("Are you sure you want to revoke Recovery room fee?"), ui::vbYes);
        validateCancelling(ui, QStringLiteral("HN01"));
        ui.expect(QStringLiteral("Sorry, you don't have access right to revoke assessments."));
        gui::click(bench.window().cmdOption[1]);
        QCOMPARE(ui.failures(), QStringList());
        QCOMPARE(statusOf(bench, "RR4999"), QString());
    }

    void patientWithoutAssessmentsShowsTheMessage()
    {
        AssessmentBench bench;
        // A patient with no assessments: the list page switches to the message label and the grid
        // is disabled.
        bench.openCash(QStringLiteral("24000101"), QStringLiteral("100001"), QStringLiteral("RR-02"));
        QCOMPARE(bench.window().listPages->currentWidget(), static_cast<QWidget*>(bench.window().txtMessage));
        QCOMPARE(bench.window().txtMessage->text(), QStringLiteral("No Assessment Entered"));
        QVERIFY(!bench.window().mshflexList->isEnabled());
    }
};

RR_REGISTER_TEST(CashAssessmentTest);
#include "tst_cash_assessment.moc"
