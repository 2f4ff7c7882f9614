// The workspace's action bar and function keys: each opens its window only
// with its right and after its account checks, and the checks read the
// workspace's own patient.
#include "FinalBench.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"
#include "submission/RequestStatusPage.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace gui = testing::gui;

namespace {

// The text of the closed-account warning. It is used with `expectContaining`, so it only has to
// appear inside the longer warning that the pharmacy and supply checks show.
const QString kClosed = QStringLiteral("The patient's account has already been closed. ");

} // namespace

// Each test builds its own FinalBench, so the hooks, rights and demo data start fresh. Every
// `_data` slot feeds its rows to the test slot of the same name through QFETCH.
class FinalActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs an action-bar index with the refusal text that its missing right produces.
    void buttonsRefusedWithoutTheirRight_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("message");
        QTest::newRow("Pharmacy") << int(frmFinal::ActPharmacy)
                                  << "Sorry, you don't have access right to request medicines!";
        QTest::newRow("Central Supply") << int(frmFinal::ActCentralSupply)
                                        << "Sorry, you don't have access right to Request Central Supplies!";
        QTest::newRow("Change Diet") << int(frmFinal::ActChangeDiet)
                                     << "Sorry, you don't have access right to Post New Diet!";
        QTest::newRow("Discharge / Transfer")
            << int(frmFinal::ActDischargeTransfer)
            << "Sorry, you don't have access right to Discharge and Transfer Room of Patient!";
        QTest::newRow("Post Charges")
            << int(frmFinal::ActPostCharges) << "Sorry, you don't have access right to Post Charges!";
        QTest::newRow("Send Clearance")
            << int(frmFinal::ActSendClearance)
            << "Sorry, you don't have access right to Send Clearance/Discharge Order!";
        QTest::newRow("CASH Assessment")
            << int(frmFinal::ActCashAssessment) << "Sorry, you don't have access right for Assessment Entry!";
    }
    // All seven rows run with the same rights string. A refusal in each row shows that none of
    // these seven buttons' rights is in that list.
    void buttonsRefusedWithoutTheirRight()
    {
        QFETCH(int, index);
        QFETCH(QString, message);
        FinalBench bench;
        // The rights are a string of right numbers, each after a '|'.
        bench.setRights(QStringLiteral("|10|11|12|16|17|18|19|21"));
        frmFinal& w = bench.open("100001", "24000101");
        // The recorders from `open` are dropped, so the final check sees only what the click
        // itself caused.
        bench.called.clear();
        testing::UiResponder ui;
        // The dialog is checked for its exact text, its title and its button flags.
        ui.expect(message).title(QStringLiteral("Notification")).buttons(ui::vbInformation | ui::vbOKOnly);
        w.cmdNextPatient_Click(index);
        QVERIFY(ui.verify());
        // When a refused click still reaches a hook, the recorded names are printed in the failure
        // message.
        QVERIFY2(bench.called.isEmpty(), qPrintable(bench.called.join(u',')));
    }

    // These four actions have no right of their own, so they must open even with no rights at all.
    void buttonsWithoutRightOpenTheirWindow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Height and Weight")
            << int(frmFinal::ActHeightWeight) << QStringList { "ShowHeightWeight" };
        QTest::newRow("Administered Medicines")
            << int(frmFinal::ActAdministeredMeds) << QStringList { "ShowAdministeredMeds" };
        // The hook receives the ID number first and the hospital number second.
        QTest::newRow("hemodialysis") << int(frmFinal::ActHemodialysis)
                                      << QStringList { "ShowHemodialysisNotification:24000101,100001" };
        QTest::newRow("Clinical Assessment")
            << int(frmFinal::ActClinicalAssessment) << QStringList { "ShowClinicalAssessment" };
    }
    void buttonsWithoutRightOpenTheirWindow()
    {
        QFETCH(int, index);
        QFETCH(QStringList, calls);
        FinalBench bench;
        // A null rights string grants nothing.
        bench.setRights(QString());
        frmFinal& w = bench.open("100001", "24000101");
        bench.called.clear();
        w.cmdNextPatient_Click(index);
        QCOMPARE(bench.called, calls);
    }

    // Both patients are opened on one bench. Each `open` is followed by clearing `called`, so the
    // two halves are checked separately.
    void pharmacyChecksTheAccount()
    {
        FinalBench bench;
        testing::UiResponder ui;
        // A closed account: the warning of the account check, nothing opens.
        frmFinal& closed = bench.open("100004", "24000104");
        bench.called.clear();
        // Only part of the warning has to match.
        ui.expectContaining(kClosed);
        closed.cmdNextPatient_Click(frmFinal::ActPharmacy);
        QVERIFY(ui.verify());
        QVERIFY(bench.called.isEmpty());

        // The patient's-medicine notice, then the menu all the same.
        frmFinal& w = bench.open("100005", "24000105");
        bench.called.clear();
        // The notice is informational only: the request menu and the status load still follow.
        ui.expect(QStringLiteral("Records indicate that this Patient is under patients medicine."))
            .title(QStringLiteral("Notification"));
        w.cmdNextPatient_Click(frmFinal::ActPharmacy);
        QVERIFY(ui.verify());
        // The pharmacy menu is recorded with revenue code PH and the request status load comes
        // after it.
        QCOMPARE(bench.called, (QStringList { "ShowRequestMenu:PH", "LoadRequestStatus" }));
    }

    // The account checks must use the workspace's own patient, not the one that the global patient
    // search happens to hold.
    void checksReadTheWorkspacePatientNotTheListPick()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        // The patient list picked a billed patient meanwhile.
        QVERIFY(g().PatientSearch->ValidateAdmission(QStringLiteral("24000104")));
        g().PatientType = QStringLiteral("O");
        bench.called.clear();
        w.cmdNextPatient_Click(frmFinal::ActPharmacy);
        // The menu opens, so the check read 24000101 and not the closed account.
        QCOMPARE(bench.called.value(0), QStringLiteral("ShowRequestMenu:PH"));
        // The click leaves the global patient type as the test set it.
        QCOMPARE(g().PatientType, QStringLiteral("O"));
        // After the click, the global search holds the workspace's admission again.
        QCOMPARE(g().PatientSearch->Admission().IDNumber(), QStringLiteral("24000101"));
    }

    // Unlike the pharmacy, the central supply button opens its menu even on a closed account. The
    // check is left to the supply entry (`CSR`).
    void centralSupplyOpensTheMenuOnAClosedAccount()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100004", "24000104");
        bench.called.clear();
        w.cmdNextPatient_Click(frmFinal::ActCentralSupply);
        // The supply menu is recorded with revenue code CS.
        QCOMPARE(bench.called, (QStringList { "ShowRequestMenu:CS", "LoadRequestStatus" }));

        // The supply entry itself stops at the closed account.
        testing::UiResponder ui;
        ui.expectContaining(kClosed);
        bench.called.clear();
        w.CSR();
        QVERIFY(ui.verify());
        QVERIFY(bench.called.isEmpty());
    }

    // Each row names the department code of the clearance row that blocks that action: CS for
    // central supply, DT for diet and RR for post charges.
    void clearedDepartmentsRefuse_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("supply") << int(frmFinal::ActCentralSupply) << "CS"
                                << "Patient is already cleared by (Central Supply Department). If you have "
                                   "requests to make, notify the Billing staff immediately for further "
                                   "instructions."
                                << "Message";
        QTest::newRow("diet")
            << int(frmFinal::ActChangeDiet) << "DT"
            << "Patient is already cleared by (Dietary Department). If you have requests to "
               "make, notify the Billing staff immediately for further instructions."
            << "Message";
        QTest::newRow("charges")
            << int(frmFinal::ActPostCharges) << "RR"
            << "Patient is already cleared. If you have charges to make, notify the Billing "
               "staff immediately for further instructions."
            << "Message";
    }
    void clearedDepartmentsRefuse()
    {
        QFETCH(int, index);
        QFETCH(QString, department);
        QFETCH(QString, message);
        QFETCH(QString, title);
        FinalBench bench;
        // A clearance row for the patient, stamped with the fixture's current time, is inserted
        // before the workspace opens.
        bench.fx.insert(QStringLiteral("STATION..tbNurseClearance"),
            { { "IDNum", "24000101" }, { "DepartmentID", department }, { "ClearDate", bench.fx.now() } });
        frmFinal& w = bench.open("100001", "24000101");
        bench.called.clear();
        testing::UiResponder ui;
        ui.expect(message).title(title);
        w.cmdNextPatient_Click(index);
        QVERIFY(ui.verify());
        QVERIFY(bench.called.isEmpty());
    }

    // The diet window is replaced by a database update, to show that the workspace reads the diet
    // again after the window returns.
    void changeDietReadsTheDietAgain()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        // This overrides the recorder that the bench installed, so ShowPostDiet is not added to
        // `called` in this test.
        workspace::hooks().ShowPostDiet = [&bench] {
            bench.fx.exec(QStringLiteral(
                "UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'CLR' WHERE IDNum = '24000101'"));
        };
        w.cmdNextPatient_Click(frmFinal::ActChangeDiet);
        // The new DietID 'CLR' appears as its catalogue name in the diet field.
        QCOMPARE(w.txtAdiet->text(), QStringLiteral("Clear liquids"));
    }

    // Each row grants only one of the two rights; either one alone must open the discharge menu.
    void dischargeMenuNeedsEitherRight_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::newRow("discharge") << "|4";
        QTest::newRow("transfer") << "|5";
    }
    void dischargeMenuNeedsEitherRight()
    {
        QFETCH(QString, rights);
        FinalBench bench;
        bench.setRights(rights);
        frmFinal& w = bench.open("100001", "24000101");
        bench.called.clear();
        w.cmdNextPatient_Click(frmFinal::ActDischargeTransfer);
        QCOMPARE(bench.called, QStringList { "ShowDischargeMenu" });
        // The button hands over a null admission date.
        QVERIFY(bench.admDate.isNull());

        // F8 asks the same rights and hands the admission's date and time over.
        bench.called.clear();
        int key = ui::vbKeyF8;
        w.Form_KeyDown(key, 0);
        // `Form_KeyDown` takes the key by reference and sets it to 0 when it handles the key.
        QCOMPARE(key, 0);
        QCOMPARE(bench.called, QStringList { "ShowDischargeMenu" });
        const QDateTime admitted = g().PatientSearch->Admission().AdmissionDate();
        // The date and time are formatted separately from the admission's date-time, with the
        // "MM/DD/YYYY" and "hh:mm:ss AM/PM" patterns.
        QCOMPARE(bench.admDate, vb::Format(admitted, "MM/DD/YYYY"));
        QCOMPARE(bench.admTime, vb::Format(admitted, "hh:mm:ss AM/PM"));
    }

    // Sending the clearance is refused in order: first for a pending request, then for an unpaid
    // remote-control charge. Only after both pass does the discharge order open.
    void sendClearanceChecksPendingAndRemoteCharges()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        testing::UiResponder ui;

        // A pending request, put there by the request status lists.
        workspace::hooks().LoadRequestStatus = [](frmFinal& f) {
            // The click runs LoadRequestStatus before its check, so a non-empty cell at row 1,
            // column 1 of the second processed grid counts as a pending request.
            submission::RequestStatusPage::of(f)->mshflexProcessed[1]->setTextMatrix(1, 1, "X");
        };
        ui.expect(
              QStringLiteral("You can`t send discharge order at this time.There are still pending requests."))
            .title(QStringLiteral("Notification"));
        w.cmdNextPatient_Click(frmFinal::ActSendClearance);
        QVERIFY(ui.verify());

        // No request pending, but a remote-control charge of the demo patient.
        workspace::hooks().LoadRequestStatus = [](frmFinal& f) {
            // The same cell is emptied, so the pending check passes and the remote-control check
            // is reached.
            submission::RequestStatusPage::of(f)->mshflexProcessed[1]->setTextMatrix(1, 1, "");
        };
        ui.expect(
              QStringLiteral("Records indicate that the Patient has Remote Control Charges! \r\n"
                             "Please credit first the remote control charge before sending Discharge Order."))
            .title(QStringLiteral("Message"));
        w.cmdNextPatient_Click(frmFinal::ActSendClearance);
        QVERIFY(ui.verify());
        // Neither refusal reached the discharge order.
        QVERIFY(!bench.called.contains(QStringLiteral("ShowDischargeOrder")));

        // Paid: the discharge order opens, by the button and by F9.
        bench.fx.exec(QStringLiteral("UPDATE BILLING..tbBillRemoteControl SET Paid = 1"));
        // With every remote-control charge marked paid, both the button and F9 pass.
        w.cmdNextPatient_Click(frmFinal::ActSendClearance);
        int key = ui::vbKeyF9;
        w.Form_KeyDown(key, 0);
        // Exactly two opens are counted: the one from the button and the one from F9.
        QCOMPARE(bench.called.count(QStringLiteral("ShowDischargeOrder")), 2);
    }

    // F9 follows the send clearance button: a nurse setup can disable it, and it asks the same
    // right as the button.
    void f9FollowsTheSendClearanceButton()
    {
        FinalBench bench;
        // The setting is stored and the remote-control charges are paid before the workspace
        // opens, so only the setting can stop F9.
        bench.setNurseSetup(QStringLiteral("RRDisableDcrOrder"), QStringLiteral("1"));
        bench.fx.exec(QStringLiteral("UPDATE BILLING..tbBillRemoteControl SET Paid = 1"));
        frmFinal& w = bench.open("100001", "24000101");
        // `Form_Activate` runs before the key and again after the setting changes.
        w.Form_Activate();
        int key = ui::vbKeyF9;
        w.Form_KeyDown(key, 0);
        QVERIFY(!bench.called.contains(QStringLiteral("ShowDischargeOrder")));

        // Without right "6" F9 is refused as the button is.
        bench.setNurseSetup(QStringLiteral("RRDisableDcrOrder"), QStringLiteral("0"));
        w.Form_Activate();
        // The rights change after activation, so the check runs when the key is pressed.
        bench.setRights(QStringLiteral("|1"));
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Sorry, you don't have access right to Send Clearance/Discharge Order!"));
        key = ui::vbKeyF9;
        // F9 shows the button's own refusal text.
        w.Form_KeyDown(key, 0);
        QVERIFY(ui.verify());
        QVERIFY(!bench.called.contains(QStringLiteral("ShowDischargeOrder")));
    }

    // Each row gives a patient, the cash-basis posting setting and the refusal expected; an empty
    // message means the charge entry must open.
    void postChargesChecksTheAccount_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("allowCashPx");
        QTest::addColumn<QString>("message");
        QTest::newRow("closed")
            << "100004"
            << "24000104" << false
            << "Patient is already cleared. If you have charges to make, notify the Billing "
               "staff immediately for further instructions.";
        QTest::newRow("Recovery Room on cash basis")
            << "100003"
            << "24000103" << false
            << "The patient's account has been placed under cash basis for ( Recovery Room Charges ) by the "
               "Billing Officer. Please advice the patient/watcher to see the Billing staff immediately for "
               "further instructions.";
        QTest::newRow("OPD cash") << "100009"
                                  << "240501B" << false
                                  << "The patient's OPD registration is tag as OPD Cash. Please use the Cash "
                                     "Assessment Entry option to enter charges.";
        QTest::newRow("OPD cash allowed") << "100009"
                                          << "240501B" << true << "";
        QTest::newRow("admission") << "100001"
                                   << "24000101" << false << "";
    }
    // The rows cover a cleared account, a recovery room account on cash basis, an OPD cash visit
    // with the setting off and on, and an ordinary admission.
    void postChargesChecksTheAccount()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, allowCashPx);
        QFETCH(QString, message);
        FinalBench bench;
        bench.setNurseSetup(QStringLiteral("RRAllowPostChargeCashBasisPx"), allowCashPx ? "1" : "0");
        // OkeyRR is set on the OPD cash visit in every row, so its refusal comes from the OPD cash
        // tag and the setting, not the recovery room flag.
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyRR = 1 WHERE IDNum = '240501B'"));
        frmFinal& w = bench.open(hospNum, idNum);
        bench.called.clear();
        testing::UiResponder ui;
        // Rows with no refusal set no expectation.
        if (!message.isEmpty())
            ui.expect(message);
        w.cmdNextPatient_Click(frmFinal::ActPostCharges);
        QVERIFY(ui.verify());
        // The charge entry opens exactly in the rows that show no refusal.
        QCOMPARE(bench.called.contains(QStringLiteral("ShowChargeEntry")), message.isEmpty());
    }

    void chargeEntryGetsTheHeaderCopy()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        // The flag is cleared first, so the check after the click shows that posting charges sets
        // it.
        g().ViewerPrintEnabled = false;
        w.cmdNextPatient_Click(frmFinal::ActPostCharges);
        QVERIFY(g().ViewerPrintEnabled);
        const workspace::PreparedWindow& charge = bench.prepared;
        QCOMPARE(charge.caption, QStringLiteral("POST CHARGES"));
        QCOMPARE(charge.stationCode, QStringLiteral("RR"));
        QCOMPARE(charge.departments.value(0), (QPair<QString, QString>("RR", "RECOVERY ROOM")));
        // The recovery room is first among the five departments offered.
        QCOMPARE(charge.departments.size(), 5);
        // The charge entry receives a copy of the workspace's header texts, equal field by field.
        QCOMPARE(charge.header, w.HeaderTexts());
        QCOMPARE(charge.header.txtDateAdmitted, w.txtDateAdmitted->text());
        QCOMPARE(charge.header.txtPatient, QStringLiteral("DELA CRUZ, JUAN PEDRO"));
        QCOMPARE(charge.header.txtAdiet, QStringLiteral("Soft"));
    }

    // The cash assessment opens only when the recovery room charges are on cash basis or the
    // patient is a visit; an ordinary account is sent to Post Charges.
    void cashAssessmentOnlyForCashBasis_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("opens");
        QTest::newRow("charges on account") << "100001"
                                            << "24000101" << false;
        QTest::newRow("Recovery Room on cash basis") << "100003"
                                                     << "24000103" << true;
        QTest::newRow("visit") << "100010"
                               << "240502B" << true;
    }
    void cashAssessmentOnlyForCashBasis()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, opens);
        FinalBench bench;
        frmFinal& w = bench.open(hospNum, idNum);
        testing::UiResponder ui;
        // Only the refused case expects a dialog, with an exclamation icon and an OK button.
        if (!opens)
            ui.expect(QStringLiteral(
                          "The patient's account has not been placed under cash basis \r\n for ( "
                          "Recovery Room Charges ). Please use the Post Charges Option to enter charges."))
                .title(QStringLiteral("Message"))
                .buttons(ui::vbExclamation | ui::vbOKOnly);
        w.cmdNextPatient_Click(frmFinal::ActCashAssessment);
        QVERIFY(ui.verify());
        QCOMPARE(bench.called.contains(QStringLiteral("ShowCashAssessment")), opens);
        if (opens) {
            QCOMPARE(bench.prepared.caption, QStringLiteral("Cash Assessment Entry"));
            // The prepared header carries the opened patient's ID number.
            QCOMPARE(bench.prepared.header.txtId, idNum);
        }
    }

    // The clinical assessment is offered only the departments on cash basis for this patient, here
    // just the laboratory, and gets no caption.
    void clinicalAssessmentOffersCashBasisDepartments()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100003", "24000103");
        w.cmdNextPatient_Click(frmFinal::ActClinicalAssessment);
        QCOMPARE(bench.prepared.departments, (workspace::DepartmentList { { "LB", "LABORATORY" } }));
        QCOMPARE(bench.prepared.caption, QString());
        QCOMPARE(bench.prepared.header.txtPatient, QStringLiteral("SALAZAR, ROSARIO LUNA"));
    }

    // `keyKept` records whether a refused key is left unchanged (F6, F7) or set to 0 anyway (F11).
    void functionKeysNeedTheirRight_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("keyKept");
        QTest::newRow("F6") << int(ui::vbKeyF6) << "Sorry, you don't have access right to Request Medicines."
                            << true;
        QTest::newRow("F7") << int(ui::vbKeyF7)
                            << "Sorry, you don't have access right to request from Central Supplies." << true;
        QTest::newRow("F11") << int(ui::vbKeyF11)
                             << "Sorry, you don't have access right to View Statement Of Account!" << false;
    }
    // Right 10 alone covers none of the three keys. The keys are pressed with Shift held and are
    // still refused.
    void functionKeysNeedTheirRight()
    {
        QFETCH(int, key);
        QFETCH(QString, message);
        QFETCH(bool, keyKept);
        FinalBench bench;
        bench.setRights(QStringLiteral("|10"));
        frmFinal& w = bench.open("100001", "24000101");
        bench.called.clear();
        testing::UiResponder ui;
        ui.expect(message).title(QStringLiteral("Notification")).buttons(ui::vbInformation | ui::vbOKOnly);
        int code = key;
        w.Form_KeyDown(code, ui::vbShiftMask);
        QVERIFY(ui.verify());
        // F6 and F7 keep the key code when refused, while F11 sets it to 0.
        QCOMPARE(code, keyKept ? key : 0);
        QVERIFY(bench.called.isEmpty());
        // A refused F11 opens no report viewer.
        QVERIFY(testing::reportViewers().isEmpty());
    }

    void functionKeysOpenTheirWindows()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        bench.called.clear();
        // With the bench's default rights each key is handled and set to 0. The calls are recorded
        // in key order: each request entry is followed by its status load, and F10 validates the
        // ICD code.
        for (int key : { ui::vbKeyF6, ui::vbKeyF7, ui::vbKeyF10 }) {
            int code = key;
            w.Form_KeyDown(code, 0);
            QCOMPARE(code, 0);
        }
        QCOMPARE(bench.called,
            (QStringList { "ShowMedicineEntry", "LoadRequestStatus", "ShowSupplyEntry", "LoadRequestStatus",
                "ValidateICDCode" }));

        // F5 reloads the header through the timer and keeps the reload flags.
        g().ReloadXray = false;
        int code = ui::vbKeyF5;
        w.Form_KeyDown(code, 0);
        QCOMPARE(code, 0);
        // F5 only schedules the reload.
        QVERIFY(w.IsLoadPending());
        // QTRY_VERIFY runs the event loop until the timer has done the load, or fails at its
        // timeout.
        QTRY_VERIFY(!w.IsLoadPending());
        QVERIFY(!g().ReloadXray);
    }

    // The pharmacy entry refuses a closed account with its own wording, and refuses an account
    // whose pharmacy charges are on cash basis.
    void medicineEntryChecksTheAccount()
    {
        FinalBench bench;
        testing::UiResponder ui;
        frmFinal& closed = bench.open("100004", "24000104");
        ui.expect(
              QStringLiteral("The patient's account has already been closed . If you have charges to make, "
                             "notify the Billing staff immediately for further instructions."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbExclamation | ui::vbOKOnly);
        closed.OpenPharmacyEntry();
        QVERIFY(ui.verify());

        // OkeyPH 0 is set before the workspace opens, which puts the pharmacy charges on cash
        // basis and brings up the billing officer warning.
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = '24000101'"));
        frmFinal& w = bench.open("100001", "24000101");
        bench.called.clear();
        ui.expectContaining(QStringLiteral("for ( Pharmacy Charges ) by the Billing Officer."));
        w.OpenPharmacyEntry();
        QVERIFY(ui.verify());
        QVERIFY(bench.called.isEmpty());
    }

    // With right 19, F11 builds the statement of account and shows it in one report viewer.
    void statementOfAccountPrintsOnlyWithItsRight()
    {
        FinalBench bench;
        bench.setRights(QStringLiteral("|19"));
        frmFinal& w = bench.open("100001", "24000101");
        int code = ui::vbKeyF11;
        w.Form_KeyDown(code, 0);
        QCOMPARE(code, 0);

        const QList<frmReportViewer*> open = testing::reportViewers();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->Caption(), QStringLiteral("Statement Of Accounts"));
        // The viewer's print button stays disabled even though the global print flag is set.
        QVERIFY(!open.first()->CRViewer1->enablePrintButton());
        QVERIFY(open.first()->CRViewer1->hasDocument());
        QVERIFY(g().ViewerPrintEnabled);
        const reports::Report& report = *g().ReportObject;
        QCOMPARE(report.name(), QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.RPT"));
        // The report takes 17 parameters. Only some are checked: ID, name, account type, the
        // admission date and time, an empty parameter 8 and the doctor.
        QCOMPARE(report.parameterCount(), 17);
        QCOMPARE(report.currentValue(0).toString(), QStringLiteral("24000101"));
        QCOMPARE(report.currentValue(2).toString(), QStringLiteral("DELA CRUZ, JUAN PEDRO"));
        QCOMPARE(report.currentValue(5).toString(), QStringLiteral("PERSONAL"));
        // The admission field is split in two: the first 10 characters give the date, and
        // everything after the character at index 10 gives the time.
        QCOMPARE(report.currentValue(7).toString(), w.txtDateAdmitted->text().left(10));
        QCOMPARE(report.currentValue(11).toString(), w.txtDateAdmitted->text().mid(11));
        QCOMPARE(report.currentValue(8).toString(), QString());
        QCOMPARE(report.currentValue(16).toString(), w.txtDoctor2->text());
    }
};

// Registers the test class with the test registry. The moc output is included because the Q_OBJECT
// class is defined in this .cpp file.
RR_REGISTER_TEST(FinalActionsTest);
#include "tst_final_actions.moc"
