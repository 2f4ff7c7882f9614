// The charge entry's own rules on the shared line entry engine (the
// receivable update's late-charge rules are tested beside them in
// tests/receivables): the charge's AR code and its stat/holiday question, a
// medicine's amount following its dosage, quantities that are refused, the
// unsaved lines the window reports, and the department list of a window
// opened again.
#include "ChargeBench.h"

#include "charges/ChargeGrid.h"
#include "charges/ChargePricing.h"
#include "charges/frmCharge.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace charges;
namespace gui = testing::gui;
using testing::UiResponder;

namespace {

// The charge entry for plain demo admission 24000101 in a class C room,
// the stat/holiday question on.
struct RulesBench : ChargeBench
{
    RulesBench()
    {
        setHospitalSwitch(QStringLiteral("isstat"), 1);
        setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
        open(QStringLiteral("24000101"), QStringLiteral("100001"), QStringLiteral("RR-02"));
    }
};

} // namespace

class ChargeEntryRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The charge's AR code (type "1"), the stat/holiday question on a typed
    // quantity, and a medicine complete with its dosage's amount.
    void chargeLines_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("quantity"); // typed; "" where the dosage gives it
        QTest::addColumn<double>("expectedQuantity");
        QTest::addColumn<QString>("arCode");
        QTest::newRow("service") << "RR"
                                 << "R001"
                                 << "3" << 3.0 << "RR-NIC1";
        QTest::newRow("supply") << "CS"
                                << "20002"
                                << "2" << 2.0 << "CS-NIC1";
        QTest::newRow("medicine by its dosage (TID, 3 a day)") << "PH"
                                                               << "10001"
                                                               << "" << 3.0 << "PH-NIC1";
    }

    void chargeLines()
    {
        QFETCH(QString, dept);
        QFETCH(QString, item);
        QFETCH(QString, quantity);
        QFETCH(double, expectedQuantity);
        QFETCH(QString, arCode);
        RulesBench bench;
        UiResponder ui;
        if (quantity.isEmpty())
            bench.componentUi.answerPick(QStringLiteral("TID"));
        else
            ui.expect(QStringLiteral("Is it Stat/Holiday?"), ui::vbNo).title(QStringLiteral("Confirmation"));
        bench.enter(dept);
        bench.enter(item);
        const double unitPrice = vb::Val(bench.cell(1, colUnitPrice));
        QVERIFY(unitPrice > 0);
        if (!quantity.isEmpty())
            bench.enter(quantity);
        QVERIFY(ui.verify());
        QCOMPARE(vb::Val(bench.cell(1, colQuantity)), expectedQuantity);
        QCOMPARE(vb::Val(bench.cell(1, colAmount)), expectedQuantity * unitPrice);
        QCOMPARE(bench.cell(1, colARCode), arCode);
        QVERIFY(bench.window().CompleteRow(1));
    }

    // With amounts shown: which columns the editor enters, where Enter ends
    // the line, and the unit price step where the price is open (the
    // amount is never typed here).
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
        QTest::newRow("MD, amount not editable: unit price open") << false << "MD"
                                                                  << "D001"
                                                                  << "3 6" << int(colQuantity);
        QTest::newRow("stock, amount editable") << true << "CS"
                                                << "20002"
                                                << "3 6" << int(colUnitPrice);
        QTest::newRow("service, amount editable") << true << "RR"
                                                  << "R001"
                                                  << "3 6" << int(colUnitPrice);
        QTest::newRow("MD, amount editable") << true << "MD"
                                             << "D001"
                                             << "3 6" << int(colUnitPrice);
    }

    void lineRules()
    {
        QFETCH(bool, editAmount);
        QFETCH(QString, dept);
        QFETCH(QString, item);
        QFETCH(int, lineEnd);
        RulesBench bench;
        bench.setHospitalSwitch(QStringLiteral("isstat"), 0);
        bench.allowEditAmount(editAmount);
        frmCharge& w = bench.window();
        UiResponder ui;
        const double unitPrice = bench.enterItem(ui, dept, item);
        QTEST(bench.lockedColumns(1), "locked");
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
        QVERIFY(unitPrice > 0);
        bench.enter(QStringLiteral("2"));
        QVERIFY(ui.verify());
        if (lineEnd == colQuantity) {
            QCOMPARE(bench.editorAt(), qMakePair(2, int(colDept)));
            if (w.ExcemptCol(1, colUnitPrice))
                return;
            bench.editAt(1, colUnitPrice);
        }
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colUnitPrice)));
        // The floor of a typed price: OK alone, no icon, the program's title.
        ui.expect(QStringLiteral("Unit Price should be greater >= ") + numberText(unitPrice))
            .buttons(ui::vbOKOnly)
            .title(QCoreApplication::applicationName());
        bench.enter(numberText(unitPrice - 1));
        QVERIFY(ui.verify());
        QCOMPARE(bench.cell(1, colUnitPrice), numberText(unitPrice));
        bench.enter(numberText(unitPrice + 200));
        QVERIFY(ui.verify());
        QCOMPARE(bench.cell(1, colAmount), numberText(2 * (unitPrice + 200)));
    }

    // The charge's own department refusals: the longer text under
    // "Notification!" (the old code back), and the change question.
    void departmentRefusals_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("deptAfter");
        QTest::addColumn<bool>("editorShown");
        QTest::newRow("unknown department")
            << QStringList() << "ZZ"
            << "Department code does not exist! Please refer to the list of department codes."
            << int(ui::vbInformation) << "Notification!"
            << "" << true;
        QTest::newRow("department change answered No")
            << QStringList { "RR", "R001", "1" } << "CS"
            << "This will remove Recovery room fee.\r\n\r\nAre you sure you want to continue?"
            << int(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2) << "Confirmation"
            << "RR" << false;
    }

    void departmentRefusals()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, buttons);
        QFETCH(QString, title);
        RulesBench bench;
        bench.setHospitalSwitch(QStringLiteral("isstat"), 0);
        bench.enterAll(before);
        bench.editAt(1, colDept);
        UiResponder ui;
        const bool question = ui::buttonSetOf(buttons) == ui::vbYesNo;
        ui.expect(message, question ? ui::vbNo : ui::vbOK).buttons(buttons).title(title);
        bench.enter(typed);
        QVERIFY(ui.verify());
        QTEST(bench.cell(1, colDept), "deptAfter");
        QFETCH(bool, editorShown);
        QCOMPARE(bench.editorAt().first != -1, editorShown);
    }

    // A typed quantity that cannot be charged: its message, the line as it
    // was (quantity 1 at the looked-up amount), the editor back on the quantity.
    void refusedQuantities_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero") << "0"
                              << "Quantity should be greater than zero(0)!";
        QTest::newRow("not whole") << "2.5"
                                   << "You are only allowed to enter whole number for quantity.";
        QTest::newRow("above the limit") << "10000"
                                         << "Quantity should not be more than 9999.";
        QTest::newRow("eleven digits") << "99999999999"
                                       << "Quantity should not be more than 9999.";
    }

    void refusedQuantities()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        RulesBench bench;
        bench.setHospitalSwitch(QStringLiteral("isstat"), 0);
        UiResponder ui;
        ui.expect(message).title(QStringLiteral("Notification"));
        bench.enter(QStringLiteral("RR"));
        bench.enter(QStringLiteral("R001"));
        const QString amount = bench.cell(1, colAmount);
        bench.enter(typed);
        QVERIFY(ui.verify());
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral("1"));
        QCOMPARE(bench.cell(1, colAmount), amount);
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
    }

    // The largest quantity is taken.
    void quantityAtTheLimitIsTaken()
    {
        RulesBench bench;
        bench.setHospitalSwitch(QStringLiteral("isstat"), 0);
        UiResponder ui;
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("9999") });
        QVERIFY(ui.verify());
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral("9999"));
        QCOMPARE(vb::Val(bench.cell(1, colAmount)), 9999 * vb::Val(bench.cell(1, colUnitPrice)));
    }

    // A key the quantity does not take is refused with a message, never
    // dropped in silence: "25:" keeps "25" and says why.
    void nonDigitKeyIsRefusedVisibly()
    {
        RulesBench bench;
        bench.setHospitalSwitch(QStringLiteral("isstat"), 0);
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001") });
        QLineEdit* editor = bench.window().txtEntry;
        editor->selectAll();
        gui::press(editor, ui::vbKeyBack);
        UiResponder ui;
        ui.expect(QStringLiteral("You are only allowed to enter whole number for quantity."))
            .title(QStringLiteral("Notification"));
        gui::type(editor, QStringLiteral("25:"));
        QVERIFY(ui.verify());
        QCOMPARE(editor->text(), QStringLiteral("25"));
    }

    // The window tells the main window what would be lost, and leaving it
    // asks with No as the default button.
    void unsavedLinesAreReported()
    {
        RulesBench bench;
        bench.setHospitalSwitch(QStringLiteral("isstat"), 0);
        QCOMPARE(bench.window().unsavedWork(), QString());
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("2") });
        bench.enter(QStringLiteral("CS"));
        QCOMPARE(bench.window().unsavedWork(), QStringLiteral("2 unsaved charge lines"));
        UiResponder ui;
        ui.expect(QStringLiteral("Are you sure to leave Post Charges?"), ui::vbNo)
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
        ui.expect(QStringLiteral("Entered data will be cleared. Do you want to continue?"), ui::vbNo)
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
        gui::click(bench.window().Command1[2]);
        gui::click(bench.window().Command1[5]);
        QVERIFY(ui.verify());
        QCOMPARE(bench.window().unsavedWork(), QStringLiteral("2 unsaved charge lines"));
    }

    // Post Charges opened again while it is open lists each department once.
    void reopenedWindowListsDepartmentsOnce()
    {
        RulesBench bench;
        const int departments = bench.window().lvwDepartments->topLevelItemCount();
        QVERIFY(departments > 0);
        bench.open(QStringLiteral("24000101"), QStringLiteral("100001"), QStringLiteral("RR-02"));
        QCOMPARE(bench.window().lvwDepartments->topLevelItemCount(), departments);
    }
};
RR_REGISTER_TEST(ChargeEntryRulesTest);

#include "tst_entry_rules.moc"
