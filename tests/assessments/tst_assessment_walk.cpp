// The road of a cash assessment in the running program: log in, open the
// cash-basis demo patient 24000103 in the workspace of a main window of
// 1366x768, press "CASH Assessment", enter a service, a stock item and an
// oxygen line, save and print the slip, reprint it and revoke a line. With
// the environment variable RR_SCREENSHOTS naming a folder, each window is
// saved there as a PNG to look at.
#include "AssessmentBench.h"

#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "charges/frmPSIReading.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Vb.h"
#include "services/frmCdfViewing.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace charges;
using testing::UiResponder;
namespace gui = testing::gui;

namespace {

// Each text replaces the editor's whole content (select all, then Backspace) before it is typed,
// so nothing is left over from the previous cell; Enter then commits it.
void enterAll(frmCashAssessment& w, const QStringList& texts)
{
    for (const QString& text : texts) {
        w.txtEntry->selectAll();
        gui::press(w.txtEntry, ui::vbKeyBack);
        gui::type(w.txtEntry, text);
        gui::press(w.txtEntry, ui::vbKeyReturn);
    }
}

// Queues the answer for the next user-validation dialog, signing as HN01 with code 1234. A revoke
// also needs remarks, so cancelling fills them in before OK.
void validate(UiResponder& ui, bool cancelling)
{
    ui.onModal<frmTransaction_UserValidation>([cancelling](frmTransaction_UserValidation& d) {
        d.txtUserID->setText(QStringLiteral("HN01"));
        d.txtAccessCode->setText(QStringLiteral("1234"));
        if (cancelling)
            d.txtRemarks->setPlainText(QStringLiteral("PATIENT DECLINED"));
        gui::click(d.cmdOK);
    });
}

// Logs in, shows the main window at 1366x768 and opens the cash-basis demo
// patient 24000103 in the workspace, as the patient search does (the
// current patient set first).
frmFinal& openWorkspace(testing::StartUpBench& bench)
{
    // The globals are set before openWorkspace, so the workspace reads this patient.
    bench.showMainWindow();
    g().IDNum = QStringLiteral("24000103");
    g().HospNum = QStringLiteral("100003");
    return bench.openWorkspace(QStringLiteral("100003"), QStringLiteral("24000103"));
}

} // namespace

class AssessmentWalkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prepareSavePrintReprintRevoke()
    {
        testing::StartUpBench bench;
        bench.setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
        UiResponder ui;
        frmFinal& workspace = openWorkspace(bench);
        // The workspace's CASH Assessment button loads the window. The test then fetches it from
        // the form registry rather than keeping anything from the click.
        gui::click(workspace.cmdNextPatient[frmFinal::ActCashAssessment]);
        QVERIFY(ui::forms().isLoaded<frmCashAssessment>());
        frmCashAssessment& w = ui::forms().get<frmCashAssessment>();
        gui::showAndActivate(&w);
        w.resize(1366, 704);
        QCOMPARE(w.windowTitle(), QStringLiteral("Cash Assessment Entry"));
        QCOMPARE(w.txtId->text().trimmed(), QStringLiteral("24000103"));
        QVERIFY(w.mshflexList->isEnabled());
        testing::shoot(&w, QStringLiteral("01-cash-assessment-opened"));
        // The patient has a dialysis fund: its summary.
        QVERIFY(w.cmdCDF->isEnabled());
        // The viewer is modal, so its answer is registered before the click and runs while the
        // click is still in progress.
        ui.onModal<frmCdfViewing>([](frmCdfViewing& viewer) {
            QVERIFY(!viewer.txtHospBill->text().isEmpty());
            testing::shoot(&viewer, QStringLiteral("01b-cdf-summary"));
            gui::click(viewer.cmdClose);
        });
        gui::click(w.cmdCDF);

        w.PutTextBox(colDept, 1);
        // Each of the three lines asks the stat/holiday question at its own point among the other
        // prompts, so all three answers are queued up front and may be taken in any order.
        ui.setAnyOrder(true);
        for (int line = 0; line < 3; ++line)
            ui.expect(QStringLiteral("Is it Stat/Holiday?"), ui::vbNo);
        enterAll(w, { QStringLiteral("RR"), QStringLiteral("R001"), QStringLiteral("1") });
        enterAll(w, { QStringLiteral("CS"), QStringLiteral("20002"), QStringLiteral("4") });
        enterAll(w, { QStringLiteral("OX"), QStringLiteral("O001") });
        // Yes opens the reading dialog, which looks up tank 102, takes a last reading of 1250 and
        // saves.
        ui.expect(QStringLiteral("Is this a PSI Oxygen?"), ui::vbYes);
        ui.onModal<frmPSIReading>([](frmPSIReading& dialog) {
            dialog.txtTank->setText(QStringLiteral("102"));
            dialog.LookUpTank();
            dialog.txtLastReading->setText(QStringLiteral("1250"));
            testing::shoot(&dialog, QStringLiteral("02-oxygen-reading-picker"));
            dialog.Save();
        });
        // An empty Enter completes the oxygen line and leaves its quantity to the reading.
        enterAll(w, { QString() });
        ui.setAnyOrder(false);
        QCOMPARE(ui.takeFailures(), QStringList());
        // Rows() counts the header row as well: that leaves four line rows, the three entered plus
        // the empty line that a complete line adds.
        QCOMPARE(w.mshflexEntry->Rows(), 5);
        testing::shoot(&w, QStringLiteral("03-cash-assessment-three-lines"));

        const int listedBefore = w.mshflexList->Rows();
        // The save first asks whether to proceed and then asks for validation; both answers are
        // queued before Command1[0] is clicked.
        ui.expectContaining(QStringLiteral("Do you want to proceed in saving this charge(s)?"), ui::vbYes);
        validate(ui, false);
        gui::click(w.Command1[0]);
        QCOMPARE(ui.takeFailures(), QStringList());
        frmReportViewer* slip = testing::lastReportViewer();
        QVERIFY(slip);
        QCOMPARE(slip->windowTitle(), QStringLiteral("Print Assessment Slip"));
        slip->resize(1366, 704);
        testing::shoot(slip, QStringLiteral("04-assessment-slip"));
        slip->Unload();
        // The list gains one row for each saved line.
        QCOMPARE(w.mshflexList->Rows(), listedBefore + 3);
        testing::shoot(&w, QStringLiteral("05-cash-assessment-saved"));

        // Reprint and revoke the new oxygen line.
        gui::clickCell(w.mshflexList, 1, 2);
        // Reprint asks for validation only, with no confirmation question first.
        validate(ui, false);
        gui::click(w.cmdOption[0]);
        QCOMPARE(ui.takeFailures(), QStringList());
        slip = testing::lastReportViewer();
        QVERIFY(slip);
        QCOMPARE(slip->windowTitle(), QStringLiteral("Reprint Assessment Slip"));
        slip->Unload();
        gui::clickCell(w.mshflexList, 1, 2);
        // Revoke asks for confirmation and then for validation with remarks; afterwards column 11
        // of the list reads REVOKED.
        ui.expectContaining(QStringLiteral("Are you sure you want to revoke"), ui::vbYes);
        validate(ui, true);
        gui::click(w.cmdOption[1]);
        QCOMPARE(ui.takeFailures(), QStringList());
        QCOMPARE(vb::Trim(w.mshflexList->TextMatrix(1, 11)), QStringLiteral("REVOKED"));
        testing::shoot(&w, QStringLiteral("06-cash-assessment-revoked"));
    }

    void clinicalAssessmentWithRemarks()
    {
        testing::StartUpBench bench;
        UiResponder ui;
        frmFinal& workspace = openWorkspace(bench);
        // The clinical button must be enabled for this patient before it is clicked.
        QVERIFY(workspace.cmdNextPatient[frmFinal::ActClinicalAssessment]->isEnabled());
        gui::click(workspace.cmdNextPatient[frmFinal::ActClinicalAssessment]);
        QVERIFY(ui::forms().isLoaded<frmAssessmentClinical>());
        frmAssessmentClinical& w = ui::forms().get<frmAssessmentClinical>();
        gui::showAndActivate(&w);
        w.resize(1366, 704);
        QVERIFY(w.lvwDepartments->topLevelItemCount() > 0);
        QVERIFY(w.mshflexList->isEnabled());
        w.PutTextBox(colDept, 1);
        // The remarks dialog shows up while the department is being entered. Its remarks are typed
        // in and its option button closes it.
        ui.onModal<frmClinicalAssessmentRemarks>([](frmClinicalAssessmentRemarks& d) {
            d.txtRemarks->setPlainText(QStringLiteral("PRE-OPERATIVE, FASTING SINCE MIDNIGHT"));
            testing::shoot(&d, QStringLiteral("07-remarks-and-specimen"));
            gui::click(d.cmdOption);
        });
        // There is one line, so only one stat/holiday question is asked.
        ui.expect(QStringLiteral("Is it Stat/Holiday?"), ui::vbNo);
        enterAll(w, { QStringLiteral("LB"), QStringLiteral("1003"), QStringLiteral("1") });
        // The failures are joined into one string so that a mismatch prints them readably.
        QCOMPARE(ui.takeFailures().join(QStringLiteral("; ")), QString());
        testing::shoot(&w, QStringLiteral("08-clinical-assessment-one-line"));
        validate(ui, false);
        gui::click(w.Command1[0]);
        QCOMPARE(ui.takeFailures(), QStringList());
        frmReportViewer* slip = testing::lastReportViewer();
        QVERIFY(slip);
        slip->resize(1366, 704);
        testing::shoot(slip, QStringLiteral("09-clinical-assessment-slip"));
        slip->Unload();
        testing::shoot(&w, QStringLiteral("10-clinical-assessment-saved"));
    }
};

RR_REGISTER_TEST(AssessmentWalkTest);
#include "tst_assessment_walk.moc"
