// The request menu: its two modes and layouts, the account checks in front
// of the medicine window and the STAT cash-basis bypass with the supervisor's
// approval, which holds for one opening of the medicine window only and
// leaves a bill-adjustment row per request.
#include "RequestBench.h"

#include "components/PatientSearch.h"
#include "platform/ui/FlexGrid.h"
#include "requests/frmCSREntry.h"
#include "requests/frmPHEntry.h"
#include "requests/frmPharmacyRequest.h"
#include "services/frmSupervisorAccessCode.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace requests;
namespace gui = testing::gui;

namespace {

// Compared as exact text, so any change to the message wording must be copied here.
const QString kCashBasis = QStringLiteral(
    "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing Officer. "
    "Please advise the patient/watcher to see the Billing staff immediately for further instructions.");
// The "\n\r" pairs are part of the expected text and must match as written.
const QString kOffer = QStringLiteral(
    "Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\rProvided that you "
    "will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\rDo you want to proceed?");

// The revenue code picks the mode: "PH" gives the Pharmacy Menu and "CS" the Supplies Menu. It is
// set before the menu is shown.
frmPharmacyRequest& showMenu(const QString& revenue)
{
    frmPharmacyRequest& menu = ui::forms().get<frmPharmacyRequest>();
    menu.setSetRevenue(revenue);
    gui::showAndActivate(&menu);
    return menu;
}

// The patient's pharmacy charges on cash basis.
void cashBasis(RequestBench& bench)
{
    // OkeyPH = 0 puts the pharmacy charges on cash basis. Refresh reloads the admission held by
    // the patient search, so the menu sees the updated flag and not the value loaded before the
    // update.
    bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = '24000101'"));
    g().PatientSearch->Admission().Refresh();
}

} // namespace

class RequestMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the department, whether request forms are printed, and the heading and
    // returns caption the menu should show.
    void modesAndLayout_data()
    {
        QTest::addColumn<QString>("revenue");
        QTest::addColumn<bool>("printForms");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("returns");
        QTest::newRow("pharmacy, printed forms") << "PH" << true << "Pharmacy Menu"
                                                 << "Post Returned Medicines";
        QTest::newRow("supplies, no forms") << "CS" << false << "Supplies Menu"
                                            << "Post Returned Supplies";
    }
    void modesAndLayout()
    {
        QFETCH(QString, revenue);
        QFETCH(bool, printForms);
        QFETCH(QString, heading);
        QFETCH(QString, returns);
        RequestBench bench;
        // The nursing switch is set before the menu is shown, so the layout checked below follows
        // it.
        bench.setNursingSwitch(QStringLiteral("PrintPHCSRequest"), printForms ? 1 : 0);
        frmPharmacyRequest& menu = showMenu(revenue);
        QCOMPARE(menu.lblPharmacy->text(), heading);
        QCOMPARE(menu.cmdRequest[3]->text(), returns);
        QVERIFY(!menu.cmdRequest[0]->isVisible());
        QCOMPARE(menu.cmdRequest[4]->isVisible(), printForms);
        // With printed forms Reprint takes Close's place and Close goes to the bottom.
        QCOMPARE(menu.cmdRequest[2]->y() > menu.cmdRequest[3]->y() + menu.cmdRequest[3]->height(), true);
        // Reprint (index 4) is placed above Close (index 2) only when forms are printed.
        if (printForms)
            QVERIFY(menu.cmdRequest[4]->y() < menu.cmdRequest[2]->y());
        // Close's bottom edge must stay inside the menu, so moving it down does not clip it.
        QVERIFY(menu.cmdRequest[2]->geometry().bottom() < menu.height());
    }

    void supplyModeOpensTheSupplyWindow()
    {
        RequestBench bench;
        cashBasis(bench);
        bench.setHospitalSwitch(QStringLiteral("IsAllowByPassClinicalDepartmentCashBasis"), 1);
        frmPharmacyRequest& menu = showMenu(QStringLiteral("CS"));
        testing::UiResponder ui;
        // This starts true, so the test passes only if the handler really runs and reads false.
        bool bypassed = true;
        // Supplies are opened directly even though cash basis and the bypass switch are set. No
        // cash-basis message or offer is expected, and the window runs without the bypass.
        ui.onModal<frmCSREntry>([&bypassed](frmCSREntry& w) {
            bypassed = frmRequestEntry::bypass();
            w.Unload();
        });
        gui::click(menu.cmdRequest[1]);
        QVERIFY(ui.verify());
        QVERIFY(!bypassed);
    }

    // The workspace's pharmacy and central supply buttons open the menu in
    // its mode, and its Request Entry the entry of that mode.
    void workspaceOpensTheMenuAndEntries_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("heading");
        QTest::newRow("pharmacy") << int(frmFinal::ActPharmacy) << "Pharmacy Menu";
        QTest::newRow("central supply") << int(frmFinal::ActCentralSupply) << "Supplies Menu";
    }
    void workspaceOpensTheMenuAndEntries()
    {
        QFETCH(int, button);
        QFETCH(QString, heading);
        RequestBench bench;
        bench.setRights(QStringLiteral("|1|"));
        const bool pharmacy = button == frmFinal::ActPharmacy;
        testing::UiResponder ui;
        QString shown;
        QString entry;
        // The menu handler registers the entry handler for its mode, then clicks Request Entry
        // (index 1) and Close (index 2). Close unloads the menu, so the workspace click can
        // return.
        ui.onModal<frmPharmacyRequest>([&](frmPharmacyRequest& menu) {
            shown = menu.lblPharmacy->text();
            auto close = [&entry](frmRequestEntry& w) {
                // The object name records which entry window was actually opened.
                entry = w.objectName();
                w.Unload();
            };
            if (pharmacy)
                ui.onModal<frmPHEntry>(close);
            else
                ui.onModal<frmCSREntry>(close);
            gui::click(menu.cmdRequest[1]);
            gui::click(menu.cmdRequest[2]);
        });
        bench.workspace().cmdNextPatient_Click(button);
        QVERIFY(ui.verify());
        QCOMPARE(shown, heading);
        QCOMPARE(entry, pharmacy ? QStringLiteral("frmPHEntry") : QStringLiteral("frmCSREntry"));
    }

    void cashBasisWithoutBypassOnlyTells()
    {
        RequestBench bench;
        cashBasis(bench);
        // With the bypass switch at 0, the cash-basis notice is the only outcome: no STAT offer
        // follows and no bypass is set.
        bench.setHospitalSwitch(QStringLiteral("IsAllowByPassClinicalDepartmentCashBasis"), 0);
        frmPharmacyRequest& menu = showMenu(QStringLiteral("PH"));
        testing::UiResponder ui;
        ui.expect(kCashBasis).title(QStringLiteral("Notification"));
        gui::click(menu.cmdRequest[1]);
        QVERIFY(ui.verify());
        QVERIFY(!g().StatCashBasisBypass);
    }

    void medicineWindowOpensAtOnceWithoutCashBasis()
    {
        RequestBench bench;
        frmPharmacyRequest& menu = showMenu(QStringLiteral("PH"));
        testing::UiResponder ui;
        bool bypassed = true;
        ui.onModal<frmPHEntry>([&bypassed](frmPHEntry& w) {
            bypassed = frmRequestEntry::bypass();
            w.Unload();
        });
        gui::click(menu.cmdRequest[1]);
        QVERIFY(ui.verify());
        QVERIFY(!bypassed);
        // Closing the medicine window returns to the menu, which stays loaded.
        QVERIFY(ui::forms().isLoaded<frmPharmacyRequest>());
    }

    // A refused supervisor log-in is asked again on Yes; the approval lets
    // the medicine window run as STAT, and its save leaves a bill-adjustment
    // row per request under the supervisor. The approval ends with the window.
    void statBypassWithSupervisorApproval()
    {
        // Responses are consumed in registration order: the cash-basis notice, Yes to the STAT
        // offer, a first supervisor dialog closed without an ID, Yes to the refusal warning, and a
        // second dialog that sets the supervisor.
        RequestBench bench;
        cashBasis(bench);
        bench.setHospitalSwitch(QStringLiteral("IsAllowByPassClinicalDepartmentCashBasis"), 1);
        frmPharmacyRequest& menu = showMenu(QStringLiteral("PH"));
        testing::UiResponder ui;
        ui.expect(kCashBasis);
        ui.expect(kOffer, ui::vbYes).title(QStringLiteral("Confirmation"));
        ui.onModal<frmSupervisorAccessCode>([](frmSupervisorAccessCode& d) { d.Unload(); });
        ui.expectContaining(QStringLiteral("Selected transaction will not continue!"), ui::vbYes);
        // SupervisorID and CancelReason are set as the dialog's outcome. The trailing space in
        // "Allowed " joins the remark: "Allowed " + "Note: By pass ..." gives the Remarks checked
        // below.
        ui.onModal<frmSupervisorAccessCode>([](frmSupervisorAccessCode& d) {
            d.Unload();
            g().SupervisorID = QStringLiteral("SN02");
            g().CancelReason = QStringLiteral("Allowed ");
        });
        QString stat;
        bool statLocked = false;
        ui.onModal<frmPHEntry>([&](frmPHEntry& w) {
            // The bypass is in force while the approved window is open.
            QVERIFY(frmRequestEntry::bypass());
            bench.open<frmPHEntry>();
            bench.enter(QStringLiteral("10002"));
            bench.enter(QStringLiteral("OD"));
            bench.enter(QStringLiteral("1"));
            // The quantity 1 entered before this reason is the Quantity = 1 checked in the
            // adjustment row below.
            bench.enter(QStringLiteral("FOR PAIN"));
            stat = bench.cell(1, frmPHEntry::colStat);
            // After the last entry the editor jumps to row 2's code column, which shows that the
            // Stat cell, already forced to "Y", was skipped and not edited.
            statLocked = bench.editorAt() == qMakePair(2, int(colCode));
            // Registers the responses for the doctor and user prompts that the save raises.
            RequestBench::doctorAndUser(ui);
            gui::click(w.cmdMedOption[0]);
        });
        gui::click(menu.cmdRequest[1]);
        QVERIFY(ui.verify());
        QCOMPARE(stat, QStringLiteral("Y"));
        QVERIFY(statLocked);
        // Both the bypass flag and the supervisor are cleared once the window closes, so the next
        // opening needs a new approval.
        QVERIFY(!g().StatCashBasisBypass);
        QVERIFY(g().SupervisorID.isEmpty());

        // The request was saved under the nurse SN01 and flagged STAT. Its number links it to the
        // adjustment row.
        const QString number = bench.value(QStringLiteral(
            "SELECT RequestNum FROM STATION..tbNurseCommunicationFile WHERE IDNum = '24000101' AND ItemID = "
            "'10002' AND RecordStatus = '' AND RequestBy = 'SN01' AND Stat = 'Y'"));
        QVERIFY(!number.isEmpty());
        // Exactly one adjustment row must exist for that request number, recorded under the
        // supervisor SN02 and not the requesting nurse.
        QCOMPARE(bench.count(QStringLiteral("BILLING..tbBillAdjustInfo"),
                     QStringLiteral(
                         "IDNum = '24000101' AND RevenueID = 'PH' AND ItemID = '10002' AND UserID = "
                         "'SN02' AND Amount = 85 AND Quantity = 1 AND AdjustType = 'B' AND Refnum = '%1' "
                         "AND Remarks = 'Allowed Note: By pass Cash Basis Condition For STAT Request.'")
                         .arg(number)),
            1);
    }
};

// Registers the test class with the suite's registry.
RR_REGISTER_TEST(RequestMenuTest);
#include "tst_request_menu.moc"
