// Late charges in the running program: the receivable update opened from the
// main window's menu hook, its own patient search, the header of a discharged
// admission and of a discharged visit, line entry and the save under one
// charge slip number (with the late-charges reset), the refusals that write
// nothing, and the revoke of a posted line. The workspace's patient stays the
// one the nurse opened. With RR_SCREENSHOTS naming a folder, each window is
// saved there as a PNG.
#include "charges/ChargeGrid.h"
#include "platform/reports/Report.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Vb.h"
#include "receivables/ReceivablePatient.h"
#include "receivables/frmRecievable.h"
#include "receivables/frmSearchRecievable.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace charges;
using testing::UiResponder;
namespace gui = testing::gui;

namespace {

// The list row of `idNum` in the search window; -1 when absent.
int rowOf(const frmSearchRecievable& search, const QString& idNum)
{
    for (int row = 1; row < search.mshflexList->Rows(); ++row) {
        if (search.mshflexList->TextMatrix(row, 2).trimmed() == idNum)
            return row;
    }
    return -1;
}

// Runs the receivable search under `option` (0 in-patient, 1 out-patient)
// and picks `idNum`.
void searchAndPick(frmRecievable& w, int option, const QString& idNum, const QString& shot = QString())
{
    UiResponder ui;
    ui.onModal<frmSearchRecievable>([&](frmSearchRecievable& search) {
        search.optPatientType[option]->click();
        search.LoadReceivablePatients();
        const int row = rowOf(search, idNum);
        QVERIFY2(row > 0, qPrintable(idNum));
        search.mshflexList->setRow(row);
        if (!shot.isEmpty())
            testing::shoot(&search, shot);
        QVERIFY(search.mshflexList_DblClick());
    });
    gui::click(w.Command1[3]);
    QCOMPARE(ui.takeFailures().join(QStringLiteral("; ")), QString());
}

void validate(UiResponder& ui, const QString& remarks = QString())
{
    ui.onModal<frmTransaction_UserValidation>([remarks](frmTransaction_UserValidation& d) {
        d.txtUserID->setText(QStringLiteral("SN01"));
        d.txtAccessCode->setText(QStringLiteral("1234"));
        if (!remarks.isEmpty())
            d.txtRemarks->setPlainText(remarks);
        gui::click(d.cmdOK);
    });
}

// Saves the window's lines, confirming and validating; the slip number.
QString saveConfirmed(UiResponder& ui, frmRecievable& w)
{
    ui.expectContaining(QStringLiteral("Do you want to proceed in saving this charge(s)?"), ui::vbYes);
    validate(ui);
    if (!g().RRNoPreprinted)
        ui.expectContaining(QStringLiteral("pre-printed"), ui::vbNo);
    return w.saveReceivables();
}

void closeViewers()
{
    for (frmReportViewer* viewer : testing::reportViewers())
        viewer->Unload();
}

struct Program
{
    testing::StartUpBench bench;
    mdiOrMenu* main = nullptr;

    Program()
    {
        bench.setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
        main = &bench.showMainWindow();
    }

    frmRecievable& open()
    {
        shell::hooks().ShowReceivableUpdate();
        frmRecievable* w = ui::forms().find<frmRecievable>();
        gui::showAndActivate(w);
        return *w;
    }

    int count(const QString& table, const QString& where) { return bench.fx.count(table, where); }
};

} // namespace

class ReceivablesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The clerk's road for a discharged admission while the nurse has another
    // patient open in the workspace.
    void postAndRevokeForDischargedAdmission()
    {
        Program p;
        p.bench.openWorkspace(QStringLiteral("100002"), QStringLiteral("24000102"));
        const QString before = g().IDNum + g().HospNum + g().PatientName + g().RoomID + g().PatientType
            + g().CompanyName + g().AccountNumber;

        frmRecievable& w = p.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Recievable Update"));
        QVERIFY(!w.Command1[0]->isEnabled());
        QVERIFY(w.lvwDepartments->topLevelItemCount() > 0);
        testing::shoot(&w, QStringLiteral("r01-receivable-opened"));

        // The invoiced account is refused and leaves both numbers empty.
        {
            UiResponder ui;
            ui.expectContaining(QStringLiteral("already been invoiced"), ui::vbOK)
                .title(QStringLiteral("Notification"));
            ui.onModal<frmSearchRecievable>([](frmSearchRecievable& search) {
                search.optPatientType[0]->click();
                search.LoadReceivablePatients();
                QVERIFY(search.mshflexList->isEnabled());
                // Billed accounts are shown in blue.
                const int invoiced = rowOf(search, QStringLiteral("23009902"));
                QVERIFY(invoiced > 0);
                QCOMPARE(search.mshflexList->cellForeColor(invoiced, 1), QColor(0, 0, 255));
                QCOMPARE(gui::cutColumns(*search.mshflexList), QStringList());
                search.mshflexList->setRow(invoiced);
                QVERIFY(!search.mshflexList_DblClick());
                QVERIFY(!receivables::receivablePatient().picked());
                search.Hide();
            });
            gui::click(w.Command1[3]);
            QCOMPARE(ui.takeFailures().join(QStringLiteral("; ")), QString());
            QCOMPARE(ui.unmet(), QStringList());
            QVERIFY(w.txtId->text().isEmpty());
            QVERIFY(!w.Command1[0]->isEnabled());
        }

        searchAndPick(w, 0, QStringLiteral("23009901"), QStringLiteral("r02-receivable-search"));
        QCOMPARE(w.txtId->text().trimmed(), QStringLiteral("23009901"));
        QCOMPARE(w.txtPno->text().trimmed(), QStringLiteral("100007"));
        QVERIFY(!w.txtPatient->text().isEmpty());
        QVERIFY(!w.txtDateDischarged->text().isEmpty());
        QVERIFY(w.Command1[0]->isEnabled());
        QCOMPARE(receivables::receivablePatient().CompanyName, QStringLiteral("PERSONAL"));
        // The patient's posted late charges are listed with the header.
        QVERIFY(w.mshflexList->isEnabled());
        QCOMPARE(w.mshflexList->TextMatrix(1, 6), QStringLiteral("C0990R"));

        // A supply and a service.
        UiResponder ui;
        ui.setAnyOrder(true);
        ui.expect(QStringLiteral("Is it Stat/Holiday?"), ui::vbNo);
        ui.expect(QStringLiteral("Is it Stat/Holiday?"), ui::vbNo);
        w.PutTextBox(colDept, 1);
        gui::enterEach(w.txtEntry, { QStringLiteral("CS"), QStringLiteral("20002"), QStringLiteral("2") });
        gui::enterEach(w.txtEntry, { QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("1") });
        QCOMPARE(w.mshflexEntry->TextMatrix(1, colDescription), QStringLiteral("SYRINGE"));
        QVERIFY(vb::Val(w.mshflexEntry->TextMatrix(2, colAmount)) > 0);
        testing::shoot(&w, QStringLiteral("r03-receivable-two-lines"));

        const QString slip = saveConfirmed(ui, w);
        ui.setAnyOrder(false);
        QCOMPARE(ui.takeFailures().join(QStringLiteral("; ")), QString());
        QVERIFY(!slip.isEmpty());
        closeViewers();

        QCOMPARE(p.count("INVENTORY..tbInvStockcard", "RefNum = '" + slip + "' AND IDNum = '23009901'"), 1);
        QCOMPARE(p.count("BILLING..tbBillDailyBill",
                     "RefNum = '" + slip + "' AND IDNum = '23009901' AND StationID = 'NIC'"),
            1);
        QCOMPARE(p.count("PATIENT_DATA..tbPatient", "IDNum = '23009901' AND LateCharges = 0"), 1);
        QCOMPARE(w.mshflexEntry->Rows(), 2);
        QCOMPARE(w.txtId->text().trimmed(), QStringLiteral("23009901"));
        QVERIFY(w.mshflexList->isEnabled());
        QVERIFY(w.mshflexList->Rows() >= 3);
        testing::shoot(&w, QStringLiteral("r04-receivable-saved"));

        // The reprint carries the receivable patient's account; the
        // workspace's own values are back afterwards.
        QCOMPARE(w.lblMessage->text(),
            QStringLiteral("Type the Charging Code..(See Department Codes for the list)"));
        int stock = -1;
        for (int row = 1; row < w.mshflexList->Rows(); ++row) {
            if (w.mshflexList->TextMatrix(row, 6) == slip && w.mshflexList->TextMatrix(row, 2) == "20002")
                stock = row;
        }
        QVERIFY(stock > 0);
        gui::clickCell(w.mshflexList, stock, 2);
        QVERIFY(w.cmdOption[0]->isEnabled());
        if (!g().RRNoPreprinted)
            ui.expectContaining(QStringLiteral("pre-printed"), ui::vbNo);
        gui::click(w.cmdOption[0]);
        QCOMPARE(ui.takeFailures().join(QStringLiteral("; ")), QString());
        QVERIFY(g().ReportObject);
        QCOMPARE(g().ReportObject->currentValue(0).toString(), slip);
        QCOMPARE(g().ReportObject->currentValue(5).toString(), QStringLiteral("PERSONAL"));
        closeViewers();

        // Revoke of the service line.
        int service = -1;
        for (int row = 1; row < w.mshflexList->Rows(); ++row) {
            if (w.mshflexList->TextMatrix(row, 6) == slip && w.mshflexList->TextMatrix(row, 2) == "R001")
                service = row;
        }
        QVERIFY(service > 0);
        w.mshflexList->setRow(service);
        ui.setAnyOrder(true);
        ui.expectContaining(QStringLiteral("Are you sure you want to revoke"), ui::vbYes);
        validate(ui, QStringLiteral("Posted to the wrong account"));
        w.cmdOption_Click(1);
        ui.setAnyOrder(false);
        QCOMPARE(ui.takeFailures().join(QStringLiteral("; ")), QString());
        QCOMPARE(
            p.count("BILLING..tbBillDailyBill", "RefNum = '" + slip + "' AND ItemID = 'R001' AND DrCr = 'C'"),
            1);

        // The workspace's patient is the one the nurse opened.
        w.Unload();
        QCOMPARE(g().IDNum + g().HospNum + g().PatientName + g().RoomID + g().PatientType + g().CompanyName
                + g().AccountNumber,
            before);
        QVERIFY(!ui::forms().isLoaded<frmSearchRecievable>());
    }

    // A discharged visit: header from the visit, the charge goes out as an
    // out-patient's and the visit's late-charges mark is reset.
    void postForDischargedVisit()
    {
        Program p;
        frmRecievable& w = p.open();
        searchAndPick(w, 1, QStringLiteral("231120B"));
        QCOMPARE(w.txtRoom->text(), QStringLiteral("ER/OPD"));
        QCOMPARE(w.txtPno->text().trimmed(), QStringLiteral("100010"));
        QVERIFY(w.Command1[0]->isEnabled());

        UiResponder ui;
        ui.setAnyOrder(true);
        ui.expect(QStringLiteral("Is it Stat/Holiday?"), ui::vbNo);
        w.PutTextBox(colDept, 1);
        gui::enterEach(w.txtEntry, { QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("1") });
        const QString slip = saveConfirmed(ui, w);
        ui.setAnyOrder(false);
        QCOMPARE(ui.takeFailures().join(QStringLiteral("; ")), QString());
        closeViewers();
        QVERIFY(!slip.isEmpty());
        QCOMPARE(p.count("BILLING..tbBillOPDailyOut", "RefNum = '" + slip + "' AND IDNum = '231120B'"), 1);
        QCOMPARE(p.count("PATIENT_DATA..tbOutPatient", "IDNum = '231120B' AND LateCharges = 0"), 1);
    }

    // The search boxes: a last name takes no digits and is typed in capitals;
    // entering another box empties the others; switching the patient type
    // empties and disables the list without searching.
    void searchBoxesAndPatientType()
    {
        Program p;
        frmSearchRecievable& search = ui::forms().get<frmSearchRecievable>();
        gui::showAndActivate(&search);
        gui::focus(search.txtSearch[0]);
        gui::type(search.txtSearch[0], QStringLiteral("cas7tillo"));
        QCOMPARE(search.txtSearch[0]->text(), QStringLiteral("CASTILLO"));
        QVERIFY(search.Command1->isEnabled());
        gui::focus(search.txtSearch[1]);
        QCOMPARE(search.txtSearch[0]->text(), QString());
        QVERIFY(!search.Command1->isEnabled());
        gui::focus(search.txtSearch[0]);
        gui::type(search.txtSearch[0], QStringLiteral("CAS"));
        gui::press(search.txtSearch[0], ui::vbKeyReturn);
        QCOMPARE(rowOf(search, QStringLiteral("23009901")), 1);
        QCOMPARE(search.mshflexList->Rows(), 2);
        search.optPatientType[1]->click();
        QVERIFY(!search.mshflexList->isEnabled());
        QCOMPARE(search.mshflexList->TextMatrix(1, 2), QString());
        search.Hide();
    }

    // Saves that are refused write nothing and take no number.
    void refusedSavesWriteNothing()
    {
        Program p;
        frmRecievable& w = p.open();
        searchAndPick(w, 0, QStringLiteral("23009901"));
        const QVariant counter
            = p.bench.fx.value(QStringLiteral("SELECT Chargeslip FROM STATION..tbRRChargeSlip"));
        const int bills = p.count("BILLING..tbBillDailyBill", "IDNum = '23009901'");
        auto* grid = w.mshflexEntry;

        UiResponder ui;
        // No complete line.
        ui.expect(QStringLiteral("Can't save a blank data! Please enter charges first."), ui::vbOK);
        QCOMPARE(w.saveReceivables(), QString());

        // A medicine without its dosage after a complete service line: the
        // service is not written either.
        grid->setRows(4);
        const QStringList service = { " 1", "RR", "R001", "RECOVERY ROOM FEE", "1", "500", "500" };
        const QStringList medicine = { " 2", "PH", "10001", "PARACETAMOL", "1", "10", "10", "20" };
        for (int col = 0; col < service.size(); ++col)
            grid->setTextMatrix(1, col, service[col]);
        for (int col = 0; col < medicine.size(); ++col)
            grid->setTextMatrix(2, col, medicine[col]);
        ui.expectContaining(QStringLiteral("DOSAGE ID for PARACETAMOL is empty."), ui::vbOK);
        QCOMPARE(w.saveReceivables(), QString());

        // The line without its quantity.
        grid->setTextMatrix(2, colQuantity, QString());
        ui.expect(QStringLiteral("Please enter quantity to request for PARACETAMOL."), ui::vbOK);
        QCOMPARE(w.saveReceivables(), QString());

        QCOMPARE(ui.takeFailures().join(QStringLiteral("; ")), QString());
        QCOMPARE(ui.unmet(), QStringList());
        QCOMPARE(p.bench.fx.value(QStringLiteral("SELECT Chargeslip FROM STATION..tbRRChargeSlip")), counter);
        QCOMPARE(p.count("BILLING..tbBillDailyBill", "IDNum = '23009901'"), bills);
        QCOMPARE(grid->TextMatrix(1, colItemCode), QStringLiteral("R001"));
    }
};
RR_REGISTER_TEST(ReceivablesTest);

#include "tst_receivables.moc"
