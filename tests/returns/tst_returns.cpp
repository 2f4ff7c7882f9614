// The return entry window over the demo hospital's 24000104 (paracetamol 10001
// issued under C0999R, 10 issued and 4 returned under CM000001): choosing an
// issued item, the returned quantity against what is left of the issue, the
// posting under the next unused credit memo number with its slip, a posting
// that fails half-way, and the posted items list with its reprint.
#include "components/Drug.h"
#include "components/IssuedMedicines.h"
#include "components/PatientRecord.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/reports/frmReportMedicationsheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Keys.h"
#include "returns/frmListPosted.h"
#include "returns/frmReturn.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

namespace {

const QString kTooMany = QStringLiteral("Quantity returned is greater than quantity issued.");

class ReturnBench : public testing::ProgramBench
{
public:
    ReturnBench()
    {
        GlobalState& v = g();
        v.DrugLookup = registry->createAs<components::IDrug>(components::progid::Drug);
        v.IssuedMedicines
            = registry->createAs<components::IIssuedMedicines>(components::progid::IssuedMedicines);
        v.PatientRecord = registry->createAs<components::IPatientRecord>(components::progid::Patient);
        v.DrugLookup->InitConnect(fx.db().ConnectionString());
        v.IssuedMedicines->InitConnection(fx.db().ConnectionString());
        v.PatientRecord->InitConnect(fx.db().ConnectionString());
        // The demo admission's account is billed already; here it is still open.
        fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IDNum = '24000104'"));
        openPatient(QStringLiteral("100004"), QStringLiteral("24000104"), 0);
    }

    frmReturn& open(bool supplies = false)
    {
        frmReturn& w = ui::forms().get<frmReturn>();
        w.setIsCSRMode(supplies);
        w.setPatientID(QStringLiteral("24000104"));
        w.Form_Load();
        gui::showAndActivate(&w);
        m_window = &w;
        return w;
    }

    // Types `text` into the editor over (row, col) and presses Enter.
    void enter(int row, int col, const QString& text)
    {
        m_window->entry->editCell(row, col);
        QLineEdit* editor = m_window->txtEntry;
        editor->setText(text);
        gui::press(editor, ui::vbKeyReturn);
    }

    QString cell(int row, int col) const { return m_window->flexMSEntry->TextMatrix(row, col); }
    int count(const QString& sql) { return fx.value(sql).toInt(); }

    // The validation answered in cancel mode with a reason.
    static void validate(testing::UiResponder& ui)
    {
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("SN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            d.txtRemarks->setPlainText(QStringLiteral("NOT USED"));
            gui::click(d.cmdOK);
        });
    }

private:
    frmReturn* m_window = nullptr;
};

// Line 1 filled with the paracetamol of C0999R from the issued list.
void chooseParacetamol(ReturnBench& bench)
{
    bench.componentUi.answerPick(QStringLiteral("C0999R"));
    bench.enter(1, frmReturn::colCode, QString());
}

} // namespace

class ReturnsTest : public QObject
{
    Q_OBJECT

private slots:
    void chooseFillsTheLineWithWhatIsLeftOfTheIssue()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Post Returned Medicines"));
        QCOMPARE(w.lblPatInfo[5]->text(), QStringLiteral(" CM000001"));
        chooseParacetamol(bench);
        QCOMPARE(bench.componentUi.picks.back().caption, QStringLiteral("List of Issued Medicines"));
        QCOMPARE(bench.cell(1, frmReturn::colChargeSlip), QStringLiteral("C0999R"));
        QCOMPARE(bench.cell(1, frmReturn::colCode), QStringLiteral("10001"));
        QCOMPARE(bench.cell(1, frmReturn::colIssued), QStringLiteral("6")); // 10 issued, 4 returned
        QCOMPARE(bench.cell(1, frmReturn::colUnitAmount), QStringLiteral("5."));
        QCOMPARE(bench.cell(1, frmReturn::colAmount), QStringLiteral("."));
        QCOMPARE(w.entry->currentCol(), int(frmReturn::colReturned));
        QVERIFY(!w.cmdPrintSave->isEnabled());

        // The same item again on line 2 names line 1; line 2 stays empty.
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Drug code is already in line  1."));
        bench.componentUi.answerPick(QStringLiteral("C0999R"));
        bench.enter(2, frmReturn::colCode, QString());
        QVERIFY(ui.verify());
        QVERIFY(w.IsBlankRow(2));
        // The line's own item looked up again changes nothing and shows no list.
        const auto picks = bench.componentUi.picks.size();
        bench.enter(1, frmReturn::colCode, QStringLiteral("10001"));
        QCOMPARE(bench.componentUi.picks.size(), picks);
        QCOMPARE(bench.cell(1, frmReturn::colIssued), QStringLiteral("6"));
    }

    void returnedNeverAboveIssued_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("amount");
        QTest::newRow("all that is left") << "6" << true << "30.00";
        QTest::newRow("one more") << "7" << false << "";
        QTest::newRow("a fraction") << "0.1" << true << ".50";
        QTest::newRow("above 32767") << "99999" << false << "";
    }
    void returnedNeverAboveIssued()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, amount);
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        testing::UiResponder ui;
        if (!accepted)
            ui.expect(kTooMany);
        bench.enter(1, frmReturn::colReturned, typed);
        QVERIFY(ui.verify());
        QCOMPARE(bench.cell(1, frmReturn::colReturned), accepted ? typed : QString());
        QCOMPARE(bench.cell(1, frmReturn::colAmount), accepted ? amount : QStringLiteral("."));
        QCOMPARE(w.cmdPrintSave->isEnabled(), accepted);
    }

    void spinnerChangesOnlyTheEditor_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up on 2.5") << "2.5" << true << "3";
        QTest::newRow("up on 3.5") << "3.5" << true << "5";
        QTest::newRow("down on 2.5") << "2.5" << false << "1.5";
        QTest::newRow("down on 1.1") << "1.1" << false << "0.1";
        QTest::newRow("down on 0.4") << "0.4" << false << "0.4";
        QTest::newRow("up past 16 bits") << "40000" << true << "40001";
    }
    void spinnerChangesOnlyTheEditor()
    {
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, shown);
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        QVERIFY(w.UpDown->isVisible());
        w.txtEntry->setText(start);
        gui::click(up ? w.UpDownUp : w.UpDownDown);
        QCOMPARE(w.txtEntry->text(), shown);
        QCOMPARE(bench.cell(1, frmReturn::colReturned), QString());
    }

    void postWritesEveryLineUnderTheNextUnusedCreditMemo()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        bench.enter(1, frmReturn::colReturned, QStringLiteral("2"));
        testing::UiResponder ui;
        ReturnBench::validate(ui);
        QString slipTitle;
        ui.onModal<frmReportMedicationsheet>([&](frmReportMedicationsheet& viewer) {
            slipTitle = viewer.windowTitle();
            viewer.Unload();
        });
        gui::click(w.cmdPrintSave);
        QVERIFY(ui.verify());
        QCOMPARE(slipTitle, QStringLiteral("Reprint Credit Memo Slip"));
        // CM000001 is taken by the demo's earlier return.
        QCOMPARE(
            bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = 'CM000002' "
                        "AND ItemId = '10001' AND RefNum = 'C0999R' AND Quantity = -2 AND Amount = -10 "
                        "AND RevenueID = 'PC' AND Remarks = 'NOT USED'"),
            1);
        QCOMPARE(bench.count("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE Refnum = 'CM000002'"), 1);
        QCOMPARE(bench.count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE "
                             "CreditMemoNum = 'CM000002' AND QtyReturned = 2"),
            1);
        // The window is ready for the next return.
        QCOMPARE(w.lblPatInfo[5]->text(), QStringLiteral(" CM000003"));
        QVERIFY(w.IsBlankRow(1));
        QCOMPARE(g().DrugLookup->QuantityIssued(QStringLiteral("24000104"), QStringLiteral("10001")), 4.0);
    }

    void aFailedPostWritesNothingAndPostAgainWritesOnce()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        chooseParacetamol(bench);
        bench.enter(1, frmReturn::colReturned, QStringLiteral("3"));
        bench.fx.exec(QStringLiteral("CREATE TRIGGER BILLING.noAdjust BEFORE INSERT ON tbBillAdjustInfo "
                                     "BEGIN SELECT RAISE(ABORT, 'adjustments locked'); END"));
        {
            testing::UiResponder ui;
            ReturnBench::validate(ui);
            ui.expectContaining(QStringLiteral("adjustments locked"));
            gui::click(w.cmdPrintSave);
            QVERIFY(ui.verify());
        }
        QCOMPARE(
            bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = 'CM000002'"),
            0);
        QCOMPARE(
            bench.count(
                "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE CreditMemoNum = 'CM000002'"),
            0);
        QCOMPARE(bench.cell(1, frmReturn::colReturned), QStringLiteral("3"));
        bench.fx.exec(QStringLiteral("DROP TRIGGER BILLING.noAdjust"));
        {
            testing::UiResponder ui;
            ReturnBench::validate(ui);
            ui.onModal<frmReportMedicationsheet>([](frmReportMedicationsheet& viewer) { viewer.Unload(); });
            gui::click(w.cmdPrintSave);
            QVERIFY(ui.verify());
        }
        QCOMPARE(
            bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = 'CM000002'"),
            1);
        QCOMPARE(g().DrugLookup->QuantityIssued(QStringLiteral("24000104"), QStringLiteral("10001")), 3.0);
    }

    void postedListTotalsAndReprint()
    {
        ReturnBench bench;
        frmReturn& w = bench.open();
        testing::UiResponder ui;
        bool reprinted = false;
        ui.onModal<frmListPosted>([&](frmListPosted& list) {
            QCOMPARE(list.windowTitle(), QStringLiteral("List of Posted Medicines"));
            QCOMPARE(list.lblTotalPosted->text(), QStringLiteral("50.00"));
            QCOMPARE(list.lblTotalReturn->text(), QStringLiteral("20.00"));
            QCOMPARE(list.lblTotal->text(), QStringLiteral("30.00"));
            int returned = -1;
            for (int r = 1; r < list.flexMSHList->Rows(); ++r)
                if (list.flexMSHList->TextMatrix(r, 5) == QLatin1String("Returned"))
                    returned = r;
            QVERIFY(returned > 0);
            gui::clickCell(list.flexMSHList, returned, 0);
            QVERIFY(list.cmdPrint->isEnabled());
            gui::click(list.cmdPrint);
            list.Unload();
        });
        ui.onModal<frmReportMedicationsheet>([&](frmReportMedicationsheet& viewer) {
            reprinted = true;
            viewer.Unload();
        });
        gui::click(w.cmdPosted);
        QVERIFY(ui.verify());
        QVERIFY(reprinted);
        QCOMPARE(bench.count("SELECT COUNT(*) FROM INVENTORY..tbInvCMPrint WHERE RefNum = 'CM000001' "
                             "AND UserID = 'HN01' AND Quantity = 4"),
            1);
    }
};

RR_REGISTER_TEST(ReturnsTest);
#include "tst_returns.moc"
