// Late charges in the running program: the receivable update opened from the
// main window's menu hook, its own patient search, the header of a discharged
// admission and of a discharged visit, line entry and the save under one
// charge slip number (with the late-charges reset), the refusals that write
// nothing, and the revoke of a posted line. The workspace's patient stays the
// one the nurse opened. With RR_SCREENSHOTS naming a folder, each window is
// saved there as a PNG.
#include "LateChargeBench.h"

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
#include "support/LineEntryBench.h"
#include "support/ProgramBench.h"
#include "support/SaveAnswers.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

// Saves the late charges, confirmed and validated: no form question (the
// save's slip is always the pre-printed form).
QString saveLateCharges(frmRecievable& w)
{
    UiResponder ui;
    ui.expectContaining(QStringLiteral("Do you want to proceed in saving this charge(s)?"), ui::vbYes);
    validate(ui);
    const QString slip = w.saveReceivables();
    ui.verify();
    return slip;
}

} // namespace

class ReceivablesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every kind of late-charge line through the real window: the late
    // charge's AR code (type "3"), no stat/holiday question, a medicine's
    // amount following its dosage's quantity before the line is complete,
    // the oxygen question titled "Message".
    void lateChargeLines_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("quantity"); // typed; "" where the dosage gives it
        QTest::addColumn<double>("expectedQuantity");
        QTest::addColumn<QString>("arCode");
        QTest::newRow("service") << "RR"
                                 << "R001"
                                 << "3" << 3.0 << "RR-NIC3";
        QTest::newRow("supply") << "CS"
                                << "20002"
                                << "2" << 2.0 << "CS-NIC3";
        QTest::newRow("medicine by its dosage (TID, 3 a day)") << "PH"
                                                               << "10001"
                                                               << "" << 3.0 << "PH-NIC3";
        QTest::newRow("oxygen by typed quantity") << "OX"
                                                  << "O001"
                                                  << "4" << 4.0 << "OX-NIC3";
    }

    void lateChargeLines()
    {
        QFETCH(QString, dept);
        QFETCH(QString, item);
        QFETCH(QString, quantity);
        QFETCH(double, expectedQuantity);
        QFETCH(QString, arCode);
        LateChargeBench bench;
        UiResponder ui;
        if (dept == QLatin1String("PH"))
            bench.componentUi.answerPick(QStringLiteral("TID"));
        if (dept == QLatin1String("OX"))
            ui.expect(QStringLiteral("Is this a PSI Oxygen?"), ui::vbNo).title(QStringLiteral("Message"));
        bench.enter(dept);
        bench.enter(item);
        const double unitPrice = vb::Val(bench.cell(1, colUnitPrice));
        QVERIFY(unitPrice > 0);
        // The line is complete with its dosage's amount before any quantity is typed.
        if (quantity.isEmpty())
            QVERIFY(bench.w->CompleteRow(1));
        else
            bench.enter(quantity);
        QVERIFY(ui.verify());
        QCOMPARE(vb::Val(bench.cell(1, colQuantity)), expectedQuantity);
        QCOMPARE(vb::Val(bench.cell(1, colAmount)), expectedQuantity * unitPrice);
        QCOMPARE(bench.cell(1, colARCode), arCode);
        QVERIFY(bench.w->CompleteRow(1));
        QCOMPARE(bench.w->unsavedWork(), QStringLiteral("1 unsaved late charge line"));
    }

    // The save: charging rows under "NIC" with the late charge's AR code, the
    // oxygen monitoring row under the station's own code, the slip on the
    // pre-printed form without a question even where the hospital has no
    // pre-printed forms (that setting is the reprint's), listing the save's
    // own lines. An item charged earlier the same day is charged again.
    void lateChargeSaveAndSlip()
    {
        LateChargeBench bench;
        g().RRNoPreprinted = true;
        g().IsPrintChargeSlip = true;
        const QString station = g().StationCode;
        QVERIFY(!station.isEmpty() && station != QLatin1String("NIC"));
        UiResponder ui;
        ui.expect(QStringLiteral("Is this a PSI Oxygen?"), ui::vbYes).title(QStringLiteral("Message"));
        testing::LineEntryBench::readTank102(ui);
        bench.enterAll({ QStringLiteral("CS"), QStringLiteral("20002"), QStringLiteral("2") });
        bench.enterAll({ QStringLiteral("OX"), QStringLiteral("O001"), QStringLiteral("1") });
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("1") });
        QVERIFY(ui.verify());
        QCOMPARE(bench.w->unsavedWork(), QStringLiteral("3 unsaved late charge lines"));

        const QString slip = saveLateCharges(*bench.w);
        QVERIFY(!slip.isEmpty());
        QCOMPARE(bench.w->unsavedWork(), QString());
        QCOMPARE(bench.fx.count("BILLING..tbBillDailyBill",
                     "Refnum = '" + slip + "' AND StationID = 'NIC' AND ARCode = 'RR-NIC3'"),
            1);
        QCOMPARE(bench.fx.count("BILLING..tbBillDailyBill",
                     "Refnum = '" + slip + "' AND ItemID = 'O001' AND ARCode = 'OX-NIC3'"),
            1);
        QCOMPARE(bench.fx.count(
                     "INVENTORY..tbCSROxygen", "RefNum = '" + slip + "' AND StationID = '" + station + "'"),
            1);
        QCOMPARE(bench.fx.count("PATIENT_DATA..tbPatient", "IDNum = '23009901' AND LateCharges = 0"), 1);

        QVERIFY(g().ReportObject);
        QVERIFY(g().ReportObject->name().contains(QLatin1String("Charge_Slip_New"), Qt::CaseInsensitive));
        QCOMPARE(g().ReportObject->currentValue(0).toString(), slip);
        QCOMPARE(g().ReportObject->currentValue(15).toString(), QStringLiteral("ORIGINAL COPY"));
        QCOMPARE(
            bench.fx.count("STATION..tbRRChargePrint", "ChargeSlip = '" + slip + "' AND ItemID = '20002'"),
            1);
        closeViewers();

        // The same service again the same day: late charges are not checked
        // against the day's postings.
        bench.w->PutTextBox(colDept, 1);
        bench.enterAll({ QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("1") });
        QVERIFY(bench.w->CompleteRow(1));
        QVERIFY(!saveLateCharges(*bench.w).isEmpty());
        closeViewers();
    }

    // Cancelling a posted late charge: its own texts and titles, the
    // charge's own date and the late charge's AR code on the credit; a
    // second cancel of the same charge is refused.
    void cancelPostedLateCharge()
    {
        LateChargeBench bench;
        const int row = bench.postedRow(QStringLiteral("C0990R"), QStringLiteral("R001"));
        QVERIFY(row > 0);
        const QDateTime charged = bench
                                      .value(QStringLiteral("SELECT TransDate FROM BILLING..tbBillDailyBill "
                                                            "WHERE Refnum = 'C0990R' AND DrCr = 'D'"))
                                      .toDateTime();
        QVERIFY(charged.isValid());
        bench.w->mshflexList->setRow(row);
        QStringList posted;
        for (int col = 0; col < bench.w->mshflexList->Cols(); ++col)
            posted << bench.w->mshflexList->TextMatrix(row, col);
        {
            // The question has no placeholder and none is filled.
            QTest::failOnWarning(QRegularExpression(QStringLiteral("QString::arg")));
            UiResponder ui;
            ui.expect(QStringLiteral("Are you sure you want to Cancel this Charge?"), ui::vbYes)
                .buttons(ui::vbQuestion | ui::vbYesNo);
            validate(ui, QStringLiteral("Charged twice"));
            bench.w->cmdOption_Click(1);
            QVERIFY(ui.verify());
        }
        QCOMPARE(bench.fx.count("BILLING..tbBillDailyBill",
                     "Refnum = 'C0990R' AND DrCr = 'C' AND ARCode = 'RR-NIC3' AND Amount = 1200"),
            1);
        QCOMPARE(bench
                     .value(QStringLiteral("SELECT SourceDate FROM BILLING..tbBillDailyBill "
                                           "WHERE Refnum = 'C0990R' AND DrCr = 'C'"))
                     .toDateTime(),
            charged);

        // A list not yet reloaded (the cancel made at another workstation)
        // still shows the charge: its cancel is refused.
        ui::FlexGrid* list = bench.w->mshflexList;
        list->setCols(std::max(list->Cols(), int(posted.size())));
        list->setRows(std::max(list->Rows(), 2));
        for (int col = 0; col < posted.size(); ++col)
            list->setTextMatrix(1, col, posted[col]);
        list->setRow(1);
        UiResponder ui;
        ui.expect(QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero!"))
            .title(QStringLiteral("Message"))
            .buttons(ui::vbCritical);
        bench.w->cmdOption_Click(1);
        QVERIFY(ui.verify());
        QCOMPARE(bench.fx.count("BILLING..tbBillDailyBill", "Refnum = 'C0990R' AND DrCr = 'C'"), 1);
    }

    // A user without the cancel right gets the receivable's own refusal.
    void cancelWithoutTheRight()
    {
        LateChargeBench bench;
        bench.w->mshflexList->setRow(bench.postedRow(QStringLiteral("C0990R"), QStringLiteral("R001")));
        UiResponder ui;
        ui.expect(QStringLiteral("Are you sure you want to Cancel this Charge?"), ui::vbYes);
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("CL01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            d.txtRemarks->setPlainText(QStringLiteral("Wrong account"));
            gui::click(d.cmdOK);
        });
        ui.expect(QStringLiteral("Sorry you don't have access right to Cancel Charge(s)!"))
            .title(QStringLiteral("Message"));
        bench.w->cmdOption_Click(1);
        QVERIFY(ui.verify());
        QCOMPARE(bench.fx.count("BILLING..tbBillDailyBill", "Refnum = 'C0990R' AND DrCr = 'C'"), 0);
    }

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
        QStringList captions;
        for (frmReportViewer* viewer : testing::reportViewers())
            captions << viewer->windowTitle();
        QVERIFY2(captions.contains(QStringLiteral("RE-Print ChargeSlip")), qPrintable(captions.join(u'|')));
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
        ui.expect(QStringLiteral("Are you sure you want to Cancel this Charge?"), ui::vbYes);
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
    // Picking another patient while late charges are typed for the one in
    // the header never leaves them under the new header: No keeps the lines
    // with their patient, Yes drops them and loads the other patient.
    void anotherPatientPickedWithLinesTyped_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No keeps the lines and their patient") << int(ui::vbNo);
        QTest::newRow("Yes loads the other patient") << int(ui::vbYes);
    }
    void anotherPatientPickedWithLinesTyped()
    {
        QFETCH(int, answer);
        Program p;
        frmRecievable& w = p.open();
        searchAndPick(w, 0, QStringLiteral("23009901"));
        w.PutTextBox(colDept, 1);
        gui::enterEach(w.txtEntry, { QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("1") });
        QCOMPARE(w.unsavedWork(), QStringLiteral("1 unsaved late charge line"));

        UiResponder ui;
        ui.onModal<frmSearchRecievable>([](frmSearchRecievable& search) {
            search.optPatientType[1]->click();
            search.LoadReceivablePatients();
            search.mshflexList->setRow(rowOf(search, QStringLiteral("231120B")));
            QVERIFY(search.mshflexList_DblClick());
        });
        ui.expect(
              QStringLiteral("These windows hold unsaved work:\n\n- Recievable Update: 1 unsaved late charge "
                             "line\n\nThe late charges are of 23009901. Load patient 231120B and lose them?"),
              answer)
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
        gui::click(w.Command1[3]);
        QVERIFY(ui.verify());

        const bool moved = answer == ui::vbYes;
        QCOMPARE(w.txtId->text().trimmed(), moved ? QStringLiteral("231120B") : QStringLiteral("23009901"));
        QCOMPARE(receivables::receivablePatient().IDNum.trimmed(), w.txtId->text().trimmed());
        QCOMPARE(w.mshflexEntry->TextMatrix(1, colItemCode), moved ? QString() : QStringLiteral("R001"));
        QCOMPARE(w.unsavedWork().isEmpty(), moved);
    }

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
        // Only the empty row.
        ui.expect(QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first....."), ui::vbOK)
            .buttons(ui::vbExclamation)
            .title(QCoreApplication::applicationName());
        QCOMPARE(w.saveReceivables(), QString());

        // Lines, but none complete: a line without a price is never posted.
        grid->setRows(3);
        const QStringList unpriced = { " 1", "RR", "R001", "RECOVERY ROOM FEE", "1", "0", "0" };
        for (int col = 0; col < unpriced.size(); ++col)
            grid->setTextMatrix(1, col, unpriced[col]);
        ui.expect(QStringLiteral("Can't save a blank data! Please enter charges first."), ui::vbOK)
            .buttons(ui::vbExclamation)
            .title(QStringLiteral("Notification"));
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

    // A suite that takes no writes (read-only, or full): the nurse reads the
    // database's error and that nothing was saved, and nothing was; the
    // line stays for another save.
    void saveTheSuiteRefusesSaysNothingWasSaved_data() { testing::addRefusalRows(); }
    void saveTheSuiteRefusesSaysNothingWasSaved()
    {
        QFETCH(int, refusal);
        Program p;
        frmRecievable& w = p.open();
        searchAndPick(w, 0, QStringLiteral("23009901"));
        const QString counter = testing::chargeSlipCounter(p.bench.fx, QStringLiteral("Chargeslip"));
        const int bills = p.count("BILLING..tbBillDailyBill", "1 = 1");
        w.mshflexEntry->setRows(3);
        const QStringList service = { " 1", "RR", "R001", "RECOVERY ROOM FEE", "1", "500", "500" };
        for (int col = 0; col < service.size(); ++col)
            w.mshflexEntry->setTextMatrix(1, col, service[col]);
        p.bench.fx.refuseWrites(testing::SuiteFixture::Refusal(refusal));
        {
            UiResponder ui;
            ui.expectContaining(
                QStringLiteral("Do you want to proceed in saving this charge(s)?"), ui::vbYes);
            validate(ui);
            testing::expectNothingSaved(ui);
            QCOMPARE(w.saveReceivables(), QString());
            QVERIFY(ui.verify());
            QVERIFY(testing::toldNothingSaved(ui));
        }
        QCOMPARE(testing::chargeSlipCounter(p.bench.fx, QStringLiteral("Chargeslip")), counter);
        QCOMPARE(p.count("BILLING..tbBillDailyBill", "1 = 1"), bills);
        QCOMPARE(w.mshflexEntry->TextMatrix(1, colItemCode), QStringLiteral("R001"));
        QVERIFY(w.Command1[0]->isEnabled());
    }
};
RR_REGISTER_TEST(ReceivablesTest);

#include "tst_receivables.moc"
