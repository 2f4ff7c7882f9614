// The road of a charge in the running program: log in, open demo patient
// 24000101 in the workspace maximised on a 1366x768 screen, open the charge
// entry with the workspace's command, enter a stock item, a service, a
// doctor's fee (through the fee picker) and oxygen (through the
// pressure-reading picker), save, print the slip, reprint it and revoke a
// line; the package picker and the charge slip counter setting on the way.
// Every window of the road shows its rows, and nothing in the charge entry
// overlaps or is cut off. With the environment variable RR_SCREENSHOTS
// naming a folder, each window is saved there as a PNG to look at.
#include "ChargeBench.h"

#include "charges/frmCharge.h"
#include "charges/frmChargeSlipVerification.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmListPackage.h"
#include "charges/frmPSIReading.h"
#include "platform/reports/Report.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Vb.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace charges;
using testing::UiResponder;
namespace gui = testing::gui;

namespace {

// Controls of `window` that stick out of it or overlap a control that is not
// their ancestor or child; `floating` (an editor over a grid) may overlap.
QStringList misplaced(QWidget* window, QWidget* floating = nullptr)
{
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->size().isEmpty())
            continue;
        bool inView = false;
        for (QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
            inView = inView || qobject_cast<QAbstractItemView*>(p) != nullptr;
        if (!inView
            && (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractButton*>(w)
                || qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w)))
            controls << w;
    }
    auto rectOf = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    auto name = [](QWidget* w) {
        if (!w->objectName().isEmpty())
            return w->objectName();
        if (const auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        if (const auto* label = qobject_cast<QLabel*>(w))
            return QStringLiteral("\"") + label->text() + QStringLiteral("\"");
        return QString::fromLatin1(w->metaObject()->className());
    };
    QStringList found;
    for (int i = 0; i < controls.size(); ++i) {
        if (!window->rect().contains(rectOf(controls[i])))
            found << name(controls[i]) + QStringLiteral(" is cut off");
        for (int j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])
                || controls[i] == floating || controls[j] == floating)
                continue;
            if (rectOf(controls[i]).intersects(rectOf(controls[j])))
                found << name(controls[i]) + QStringLiteral(" overlaps ") + name(controls[j]);
        }
    }
    return found;
}

// Saves the picture of `window` and fails on anything misplaced in it.
void look(QWidget* window, const QString& name, QWidget* floating = nullptr)
{
    testing::shoot(window, name);
    QCOMPARE(misplaced(window, floating).join(QStringLiteral("; ")), QString());
}

} // namespace

class ChargeWalkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void postPrintReprintRevoke()
    {
        testing::StartUpBench bench;
        bench.setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
        UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow();
        frmFinal& workspace = bench.openWorkspace(QStringLiteral("100002"), QStringLiteral("24000102"));
        workspace.OpenPostCharges();
        QVERIFY(ui::forms().isLoaded<frmCharge>());
        frmCharge& w = ui::forms().get<frmCharge>();
        gui::showAndActivate(&w);
        QCOMPARE(w.windowTitle(), QStringLiteral("POST CHARGES"));
        QCOMPARE(w.txtId->text().trimmed(), QStringLiteral("24000102"));
        QVERIFY(w.lvwDepartments->topLevelItemCount() > 0);
        const int postedBefore = w.mshflexList->Rows();
        QVERIFY2(w.mshflexList->isEnabled(), "the demo patient has posted charges to show");
        look(&w, QStringLiteral("01-charge-entry-opened"), w.txtEntry);

        w.PutTextBox(colDept, 1);
        // The nurse answers the line entry's questions: no line is a stat or
        // holiday charge, and the service posted earlier today is repeated.
        ui.setAnyOrder(true);
        for (int line = 0; line < 4; ++line)
            ui.expect(QStringLiteral("Is it Stat/Holiday?"), ui::vbNo);
        ui.expectContaining(QStringLiteral("POSTED TODAY"), ui::vbYes);
        // A stock item.
        gui::enterEach(w.txtEntry, { QStringLiteral("CS"), QStringLiteral("20002"), QStringLiteral("2") });
        QCOMPARE(w.mshflexEntry->TextMatrix(1, colDescription), QStringLiteral("SYRINGE"));
        // A service, priced by the room's rate.
        gui::enterEach(w.txtEntry, { QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("1") });
        QVERIFY(vb::Val(w.mshflexEntry->TextMatrix(2, colUnitPrice)) > 0);
        // A doctor's fee, through the fee picker.
        ui.onModal<frmDoctorsFee>([](frmDoctorsFee& picker) {
            QVERIFY(picker.mshFlexDoctorsFee->Rows() > 2);
            look(&picker, QStringLiteral("02-doctors-fee-picker"));
            picker.mshFlexDoctorsFee->setRow(2);
            picker.PickCurrent();
        });
        gui::enterEach(w.txtEntry, { QStringLiteral("MD"), QStringLiteral("D001") });
        QCOMPARE(w.mshflexEntry->TextMatrix(3, colUnitPrice), QStringLiteral("1500"));
        gui::enterEach(w.txtEntry, { QStringLiteral("1") });
        // Oxygen, through the pressure-reading picker.
        gui::enterEach(w.txtEntry, { QStringLiteral("OX"), QStringLiteral("O001") });
        ui.expect(QStringLiteral("Is this a PSI Oxygen?"), ui::vbYes);
        ui.onModal<frmPSIReading>([](frmPSIReading& dialog) {
            dialog.txtTank->setText(QStringLiteral("102"));
            dialog.LookUpTank();
            dialog.txtLastReading->setText(QStringLiteral("1250"));
            look(&dialog, QStringLiteral("03-oxygen-reading-picker"));
            dialog.Save();
        });
        gui::enterEach(w.txtEntry, { QString() });
        QCOMPARE(w.mshflexEntry->TextMatrix(4, colTankNum), QStringLiteral("102"));
        QCOMPARE(w.mshflexEntry->Rows(), 6);
        ui.setAnyOrder(false);
        QCOMPARE(ui.takeFailures(), QStringList());
        QCOMPARE(ui.unmet(), QStringList());
        look(&w, QStringLiteral("04-charge-entry-four-lines"), w.txtEntry);

        // The package picker shows the packages and their items; closed
        // without a pick it adds nothing.
        ui.onModal<frmListPackage>([](frmListPackage& picker) {
            QVERIFY(picker.mshflexPackage->Rows() > 1);
            gui::clickCell(picker.mshflexPackage, 1, 1);
            QVERIFY(picker.mshflexPackageItems->Rows() > 1);
            look(&picker, QStringLiteral("05-package-picker"));
            picker.Unload();
        });
        gui::click(w.Command1[1]);
        QCOMPARE(w.mshflexEntry->Rows(), 6);

        // Save: one number for the four lines, the slip in the viewer.
        ui.expectContaining(QStringLiteral("Do you want to proceed in saving this charge(s)?"), ui::vbYes);
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("SN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            gui::click(d.cmdOK);
        });
        ui.setAnyOrder(true);
        if (!g().RRNoPreprinted)
            ui.expectContaining(QStringLiteral("pre-printed"), ui::vbNo);
        gui::click(w.Command1[0]);
        ui.setAnyOrder(false);
        QCOMPARE(ui.takeFailures(), QStringList());
        const QString number
            = bench.fx
                  .value(QStringLiteral("SELECT Refnum FROM BILLING..tbBillDailyBill "
                                        "WHERE IDNum = '24000102' ORDER BY BillID DESC LIMIT 1"))
                  .toString();
        QVERIFY(!number.isEmpty());
        QCOMPARE(bench.fx.count("BILLING..tbBillDailyBill", "RefNum = '" + number + "'")
                + bench.fx.count("INVENTORY..tbInvStockcard", "RefNum = '" + number + "'"),
            4);
        frmReportViewer* slip = testing::lastReportViewer();
        QVERIFY(slip);
        QCOMPARE(slip->windowTitle(), QStringLiteral("Print ChargeSlip"));
        slip->resize(main.size());
        testing::shoot(slip, QStringLiteral("06-charge-slip"));
        slip->Unload();

        w.Get_Charges();
        QCOMPARE(w.mshflexList->Rows(), postedBefore + 4);
        QCOMPARE(w.mshflexEntry->Rows(), 2);
        look(&w, QStringLiteral("07-charge-entry-after-save"), w.txtEntry);

        // Reprint of the last posted row, picked before the window comes back
        // to the front (its activation reloads the list): the pick holds.
        const int last = w.mshflexList->Rows() - 1;
        gui::clickCell(w.mshflexList, last, 2);
        w.Form_Activate();
        QCOMPARE(w.mshflexList->Row(), last);
        QVERIFY(w.cmdOption[0]->isEnabled());
        QVERIFY(w.cmdOption[1]->isEnabled());
        ui.setAnyOrder(true);
        if (!g().RRNoPreprinted)
            ui.expectContaining(QStringLiteral("pre-printed"), ui::vbNo);
        gui::click(w.cmdOption[0]);
        ui.setAnyOrder(false);
        frmReportViewer* reprint = testing::lastReportViewer();
        QVERIFY(reprint);
        QCOMPARE(reprint->windowTitle(), QStringLiteral("Reprint ChargeSlip"));
        QCOMPARE(g().ReportObject->currentValue(0).toString(), number);
        reprint->resize(main.size());
        testing::shoot(reprint, QStringLiteral("08-charge-slip-reprint"));
        reprint->Unload();

        // Revoke of the service line.
        int service = -1;
        for (int row = 1; row < w.mshflexList->Rows(); ++row) {
            if (w.mshflexList->TextMatrix(row, 6) == number && w.mshflexList->TextMatrix(row, 2) == "R001")
                service = row;
        }
        QVERIFY(service > 0);
        w.mshflexList->setRow(service);
        ui.expectContaining(QStringLiteral("Are you sure you want to revoke"), ui::vbYes);
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("SN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            d.txtRemarks->setPlainText(QStringLiteral("Charged twice"));
            testing::shoot(&d, QStringLiteral("09-revoke-validation"));
            gui::click(d.cmdOK);
        });
        ui.setAnyOrder(true);
        w.cmdOption_Click(1);
        ui.setAnyOrder(false);
        QCOMPARE(ui.takeFailures(), QStringList());
        // The revoked line is gone from the list: neither button acts on another.
        QVERIFY(!w.cmdOption[0]->isEnabled());
        QVERIFY(!w.cmdOption[1]->isEnabled());
        QCOMPARE(bench.fx.count("BILLING..tbBillDailyBill",
                     "RefNum = '" + number + "' AND ItemID = 'R001' AND DrCr = 'C'"),
            1);
        look(&w, QStringLiteral("10-charge-entry-after-revoke"), w.txtEntry);

        // The charge slip counter setting.
        auto& setting = ui::forms().get<frmChargeSlipVerification>();
        setting.Form_Activate();
        setting.show();
        QVERIFY(!setting.txtChargeSlip->text().isEmpty());
        look(&setting, QStringLiteral("11-charge-slip-setting"));
        setting.Unload();
    }
};
RR_REGISTER_TEST(ChargeWalkTest);

#include "tst_charge_walk.moc"
