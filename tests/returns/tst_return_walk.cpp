// The road of a return in the program: demo patient 24000102 open in the
// workspace, the request menu's "Post Returned Medicines", the ondansetron of
// C1000R chosen from the issued list, one unit returned, the posted items
// list, then the posting with its credit memo slip; then "Post Returned
// Supplies" with two of the gauze pads of C0997R, the supplies list with its
// printed list and drug profile, and the adjustment slip of 24000104. With
// RR_SCREENSHOTS naming a folder, each window is saved there as a PNG (the
// screen is 1366x768).
#include "components/Drug.h"
#include "components/IssuedMedicines.h"
#include "components/PatientRecord.h"
#include "components/ProgIds.h"
#include "platform/reports/frmReportMedicationsheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Keys.h"
#include "requests/frmPharmacyRequest.h"
#include "returns/frmListPosted.h"
#include "returns/frmReturn.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

namespace {

// Registers a handler for the next report viewer instead of opening one, so it must be called
// before the click that shows the viewer. The handler stores the viewer's title through caption
// when one is given, shoots the viewer at a fixed size under name, and unloads it so that the
// modal call that opened it returns.
void shootViewer(testing::UiResponder& ui, const QString& name, QString* caption = nullptr)
{
    ui.onModal<frmReportMedicationsheet>([name, caption](frmReportMedicationsheet& viewer) {
        if (caption != nullptr)
            *caption = viewer.windowTitle();
        viewer.resize(1366, 700);
        testing::shoot(&viewer, name);
        viewer.Unload();
    });
}

// The user validation of the posting, answered by the demo nurse.
void validate(testing::UiResponder& ui, const QString& reason)
{
    // Registered ahead of the click that posts. The handler fills in the user ID, access code and
    // remarks, then clicks OK; reason is the remark the posting takes.
    ui.onModal<frmTransaction_UserValidation>([reason](frmTransaction_UserValidation& d) {
        d.txtUserID->setText(QStringLiteral("SN01"));
        d.txtAccessCode->setText(QStringLiteral("1234"));
        d.txtRemarks->setPlainText(reason);
        gui::click(d.cmdOK);
    });
}

// Counts the stock card rows of 24000102 marked Returned under one revenue. The medicines walk
// expects one row under PC and the supplies walk one row under CC.
int returnsOf(testing::ProgramBench& bench, const QString& revenue)
{
    return bench.fx
        .value(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = '24000102' "
                              "AND TransType = 'Returned' AND RevenueID = '%1'")
                   .arg(revenue))
        .toInt();
}

} // namespace

class ReturnWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void returnMedicinesAndSuppliesUnderCreditMemos()
    {
        testing::ProgramBench bench;
        // The three components are created on the bench's registry and connected to the fixture's
        // database. This happens before the patient is opened and before the menu is shown.
        GlobalState& v = g();
        v.DrugLookup = bench.registry->createAs<components::IDrug>(components::progid::Drug);
        v.IssuedMedicines
            = bench.registry->createAs<components::IIssuedMedicines>(components::progid::IssuedMedicines);
        v.PatientRecord = bench.registry->createAs<components::IPatientRecord>(components::progid::Patient);
        v.DrugLookup->InitConnect(bench.fx.db().ConnectionString());
        v.IssuedMedicines->InitConnection(bench.fx.db().ConnectionString());
        v.PatientRecord->InitConnect(bench.fx.db().ConnectionString());
        // With this switch at 1, the menu's cmdRequest[3] is expected to be enabled just below.
        bench.setHospitalSwitch(QStringLiteral("IsAllowPostReturnMedicinesInRR"), 1);
        bench.openPatient(QStringLiteral("100002"), QStringLiteral("24000102"), 0);

        frmPharmacyRequest& menu = ui::forms().get<frmPharmacyRequest>();
        // PH opens the medicines side of the menu. CS, further down, turns the same button into
        // Post Returned Supplies.
        menu.setSetRevenue(QStringLiteral("PH"));
        gui::showAndActivate(&menu);
        QVERIFY(menu.cmdRequest[3]->isEnabled());

        testing::UiResponder ui;
        bool walked = false;
        // Runs once the click on cmdRequest[3] opens the return window modally. Every handler
        // inside it is registered before the click that raises its dialog, because each of those
        // dialogs is modal too.
        ui.onModal<frmReturn>([&](frmReturn& w) {
            w.resize(w.minimumSize());
            QCOMPARE(w.lblPatInfo[9]->text(), QStringLiteral(" 24000102"));
            bench.componentUi.answerPick(QStringLiteral("C1000R"));
            w.entry->editCell(1, frmReturn::colCode);
            gui::press(w.txtEntry, ui::vbKeyReturn);
            QCOMPARE(w.flexMSEntry->TextMatrix(1, frmReturn::colCode), QStringLiteral("10004"));
            w.txtEntry->setText(QStringLiteral("1"));
            gui::press(w.txtEntry, ui::vbKeyReturn);
            // One unit returned comes to 120.00.
            QCOMPARE(w.flexMSEntry->TextMatrix(1, frmReturn::colAmount), QStringLiteral("120.00"));
            testing::shoot(&w, QStringLiteral("return-entry"));
            ui.onModal<frmListPosted>([&](frmListPosted& list) {
                list.resize(list.minimumSize());
                QVERIFY(list.flexMSHList->Rows() > 1);
                testing::shoot(&list, QStringLiteral("posted-list"));
                list.Unload();
            });
            gui::click(w.cmdPosted);
            // The post click asks for validation first and then shows the slip, so both handlers
            // are set up before it, in that order.
            validate(ui, QStringLiteral("PATIENT TRANSFERRED"));
            shootViewer(ui, QStringLiteral("credit-memo-slip"));
            gui::click(w.cmdPrintSave);
            walked = true;
            w.Unload();
        });
        // Returns only after the return window's handler unloads it. walked then proves the
        // handler ran, and verify proves every registered dialog was answered.
        gui::click(menu.cmdRequest[3]);
        QVERIFY(ui.verify());
        QVERIFY(walked);
        QCOMPARE(returnsOf(bench, QStringLiteral("PC")), 1);

        // The supplies: two of the four gauze pads back under the next credit memo.
        menu.hide();
        menu.setSetRevenue(QStringLiteral("CS"));
        gui::showAndActivate(&menu);
        QCOMPARE(menu.cmdRequest[3]->text(), QStringLiteral("Post Returned Supplies"));
        walked = false;
        // Here the post comes before the posted list, the reverse of the medicines walk. Inside
        // the list, each viewer handler is set before the click that prints.
        ui.onModal<frmReturn>([&](frmReturn& w) {
            w.resize(w.minimumSize());
            QCOMPARE(w.windowTitle(), QStringLiteral("Post Returned Supplies"));
            bench.componentUi.answerPick(QStringLiteral("C0997R"));
            w.entry->editCell(1, frmReturn::colCode);
            gui::press(w.txtEntry, ui::vbKeyReturn);
            QCOMPARE(bench.componentUi.picks.back().caption, QStringLiteral("List of Issued Supplies"));
            QCOMPARE(w.flexMSEntry->TextMatrix(1, frmReturn::colCode), QStringLiteral("20003"));
            w.txtEntry->setText(QStringLiteral("2"));
            gui::press(w.txtEntry, ui::vbKeyReturn);
            // Two pads come to 6.00 in all.
            QCOMPARE(w.flexMSEntry->TextMatrix(1, frmReturn::colAmount), QStringLiteral("6.00"));
            testing::shoot(&w, QStringLiteral("return-entry-supplies"));
            validate(ui, QStringLiteral("NOT USED"));
            shootViewer(ui, QStringLiteral("credit-memo-slip-supplies"));
            gui::click(w.cmdPrintSave);
            ui.onModal<frmListPosted>([&](frmListPosted& list) {
                list.resize(list.minimumSize());
                QCOMPARE(list.windowTitle(), QStringLiteral("List of Posted Supplies"));
                QCOMPARE(list.lblTotalReturn->text(), QStringLiteral("6.00"));
                testing::shoot(&list, QStringLiteral("posted-list-supplies"));
                shootViewer(ui, QStringLiteral("posted-list-report"));
                list.cdmPrintPosted_Click();
                shootViewer(ui, QStringLiteral("drug-profile"));
                list.cmdDrugProfile_Click();
                list.Unload();
            });
            gui::click(w.cmdPosted);
            walked = true;
            w.Unload();
        });
        gui::click(menu.cmdRequest[3]);
        QVERIFY(ui.verify());
        QVERIFY(walked);
        QCOMPARE(returnsOf(bench, QStringLiteral("CC")), 1);

        // The adjustment slip of 24000104's syringes, printed again.
        frmListPosted& list = ui::forms().get<frmListPosted>();
        // The posted list is loaded directly in supplies mode for 24000104 rather than through the
        // menu. The reprint of adjustment slip AJ000001 must show the caption that shootViewer
        // captures.
        list.setIsCSRMode(true);
        list.setIDNum(QStringLiteral("24000104"));
        list.Form_Load();
        QString caption;
        shootViewer(ui, QStringLiteral("adjustment-slip"), &caption);
        list.ReprintCreditMemo(
            QStringLiteral("24000104"), QStringLiteral("AJ000001"), frmListPosted::AdjustmentSlip);
        QVERIFY(ui.verify());
        QCOMPARE(caption, QStringLiteral("Reprint Adjustment Slip"));
        list.Unload();
    }
};

RR_REGISTER_TEST(ReturnWalkTest);
#include "tst_return_walk.moc"
