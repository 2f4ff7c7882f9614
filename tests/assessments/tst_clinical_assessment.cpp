// The clinical-department assessment: an exam line with its remarks and
// specimen, a heart station exam from its catalogue, the laboratory's
// quantity limit, a doctor's line priced by hand, the save with the requesting doctor, remarks and specimen
// of each line under "RR" + AssessNum, and the clinical wording of revoke.
#include "AssessmentBench.h"

#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "charges/ChargeGrid.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/frmTransaction_UserValidation.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace charges;
using testing::UiResponder;
namespace gui = testing::gui;

namespace {

// The clinical departments and the doctors' fees department, which a
// hospital may offer here.
struct ClinicalBench : AssessmentBench
{
    ClinicalBench()
    {
        setHospitalSwitch(QStringLiteral("isstat"), 0);
        openClinical();
        new QTreeWidgetItem(
            window().lvwDepartments, { QStringLiteral("MD"), QStringLiteral("PROFESSIONAL FEE") });
    }
};

void remarks(UiResponder& ui, const QString& text)
{
    ui.onModal<frmClinicalAssessmentRemarks>([text](frmClinicalAssessmentRemarks& d) {
        d.txtRemarks->setPlainText(text);
        gui::click(d.cmdOption);
    });
}

} // namespace

class ClinicalAssessmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labExamTakesRemarksAndSpecimen()
    {
        ClinicalBench bench;
        QCOMPARE(bench.window().windowTitle(), QStringLiteral("Assessment Entry For Clinical Department"));
        UiResponder ui;
        remarks(ui, QStringLiteral("PATIENT'S\\nFASTING"));
        bench.enterAll({ "LB", "1001" });
        QCOMPARE(ui.failures(), QStringList());
        QCOMPARE(bench.cell(1, colDescription), QStringLiteral("CBC"));
        QVERIFY(vb::Val(bench.cell(1, colUnitPrice)) > 0);
        QCOMPARE(bench.cell(1, 15), QStringLiteral("01"));
        QCOMPARE(bench.cell(1, 16), QStringLiteral("PATIENT`S\\nFASTING"));
        // The laboratory's limit for this exam is one.
        ui.expect(QStringLiteral("Quantity should be > 0 and <=  1!"));
        bench.enter(QStringLiteral("2"));
        QCOMPARE(ui.failures(), QStringList());
        // The refused quantity hides the entry box; a click on the cell brings it back.
        QCOMPARE(bench.editorAt(), qMakePair(-1, -1));
        bench.editAt(1, colQuantity);
        bench.enter(QStringLiteral("1"));
        QCOMPARE(bench.lines(), 2);
    }

    // A heart station exam passed over in the department's service list is
    // found in its exam catalogue and priced at the room's class (D).
    void heartStationExamFromItsCatalogue()
    {
        ClinicalBench bench;
        UiResponder ui;
        bench.componentUi.answerPick(std::nullopt).answerPick(QStringLiteral("5302"));
        remarks(ui, QStringLiteral("RESTING"));
        bench.enterAll({ "HS", "echo" });
        QCOMPARE(ui.failures(), QStringList());
        const std::vector<components::PickRequest>& picks = bench.componentUi.picks;
        QCOMPARE(picks.size(), size_t(2));
        QCOMPARE(picks[0].caption, QStringLiteral("Other Revenue"));
        QCOMPARE(picks[1].caption, QStringLiteral("Heart Station Exams"));
        QCOMPARE(picks[1].rows, (QList<QStringList> { { "5302", "2D echo", "2500" } }));
        QCOMPARE(bench.cell(1, colItemCode), QStringLiteral("5302"));
        QCOMPARE(bench.cell(1, colDescription), QStringLiteral("2D echo"));
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("2800"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("2800"));
        QCOMPARE(bench.cell(1, 16), QStringLiteral("RESTING"));
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
    }

    // A doctor's line is priced by hand: the fee typed after the quantity
    // completes it; a fee of 0 is refused.
    void doctorLineTakesTheTypedFee()
    {
        ClinicalBench bench;
        UiResponder ui;
        bench.enterAll({ "MD", "D001" });
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("0"));
        QVERIFY(!bench.window().CompleteRow(1));
        bench.enter(QStringLiteral("1"));
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colUnitPrice)));
        ui.expect(QStringLiteral("Quantity should be greater than zero(0)."));
        bench.enter(QStringLiteral("0"));
        bench.enter(QStringLiteral("1500"));
        QCOMPARE(ui.failures(), QStringList());
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("1500"));
        QVERIFY(bench.window().CompleteRow(1));
        QCOMPARE(bench.editorAt(), qMakePair(2, int(colDept)));
    }

    void saveWritesClinicalLines()
    {
        ClinicalBench bench;
        bench.setNurseSetup("CSlipFormat", "0000000");
        bench.setNurseSetup("FifteenCSlipFormat", "1");
        UiResponder ui;
        remarks(ui, QStringLiteral("STAT"));
        bench.enterAll({ "LB", "1001", "1", "MD", "D001", "1", "1500" });
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("HN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            gui::click(d.cmdOK);
        });
        gui::click(bench.window().Command1[0]);
        QCOMPARE(ui.failures(), QStringList());
        // Always "RR" + AssessNum here, in the number format.
        QCOMPARE(
            bench.fx.count("STATION..tbRRAssessment", "AssessNum = 'RR0005001' AND AssessKind = 'C'"), 2);
        QCOMPARE(bench.fx
                     .value("SELECT Remarks || '/' || SpecimenID FROM STATION..tbRRAssessment "
                            "WHERE AssessNum = 'RR0005001' AND RevenueID = 'LB'")
                     .toString(),
            QStringLiteral("STAT/01"));
        QCOMPARE(bench.fx
                     .value("SELECT Amount FROM STATION..tbRRAssessment "
                            "WHERE AssessNum = 'RR0005001' AND RevenueID = 'MD'")
                     .toDouble(),
            1500.0);
        QCOMPARE(bench.counter(QStringLiteral("AssessNum")), QStringLiteral("5002"));
        QCOMPARE(bench.lines(), 1);
    }

    void revokeIsWordedForTheClinic()
    {
        ClinicalBench bench;
        UiResponder ui;
        bench.pickListed("RR5000");
        ui.expect(QStringLiteral("Are you sure you want to revoke CBC?"), ui::vbYes)
            .buttons(ui::vbInformation | ui::vbYesNo);
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("HN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            d.txtRemarks->setPlainText(QStringLiteral("WRONG PATIENT"));
            gui::click(d.cmdOK);
        });
        gui::click(bench.window().cmdOption[1]);
        ui.expect(QStringLiteral("Can't revoke this asssessment. It is already been REVOKED."));
        bench.pickListed("RR5000");
        gui::click(bench.window().cmdOption[1]);
        QCOMPARE(ui.failures(), QStringList());
        QCOMPARE(bench.fx.value("SELECT Status FROM STATION..tbRRAssessment WHERE AssessNum = 'RR5000'")
                     .toString(),
            QStringLiteral("REVOKED"));
    }

    // Refused quantities: the message, nothing taken, the entry box hidden.
    void refusedQuantityHidesTheEntryBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero") << "0"
                              << "Quantity should be greater than zero(0)!";
        QTest::newRow("not whole") << "1.5"
                                   << "You are only allowed to enter whole number for quantity.";
        QTest::newRow("above the limit") << "12000"
                                         << "Quantity should not be more than 9999.";
    }

    void refusedQuantityHidesTheEntryBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ClinicalBench bench;
        UiResponder ui;
        bench.enterAll({ "MD", "D001" });
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
        const QString before = bench.cell(1, colQuantity);
        ui.expect(message);
        bench.enter(typed);
        QVERIFY(ui.verify());
        QCOMPARE(bench.editorAt(), qMakePair(-1, -1));
        QCOMPARE(bench.cell(1, colQuantity), before);
    }

    // No to the revoke question reloads the list (a line revoked meanwhile
    // at another workstation then shows as revoked).
    void revokeNoReloadsTheList()
    {
        ClinicalBench bench;
        bench.pickListed("RR5000");
        bench.fx.exec(QStringLiteral("UPDATE STATION..tbRRAssessment SET Status = 'REVOKED' "
                                     "WHERE AssessNum = 'RR5000'"));
        UiResponder ui;
        ui.expect(QStringLiteral("Are you sure you want to revoke CBC?"), ui::vbNo)
            .buttons(ui::vbInformation | ui::vbYesNo);
        gui::click(bench.window().cmdOption[1]);
        QVERIFY(ui.verify());
        int row = -1;
        for (int r = 1; r < bench.window().mshflexList->Rows(); ++r) {
            if (bench.window().mshflexList->TextMatrix(r, 6).trimmed() == QLatin1String("RR5000"))
                row = r;
        }
        QVERIFY(row > 0);
        QCOMPARE(bench.window().mshflexList->TextMatrix(row, 11).trimmed(), QStringLiteral("REVOKED"));
    }

    // A revoke raced by another workstation's revoke of the same line: the
    // status is read again under the revoke's lock, the line is revoked once
    // and the user told why.
    void revokeRacedByAnotherWorkstation()
    {
        ClinicalBench bench;
        bench.pickListed("RR5000");
        UiResponder ui;
        ui.expect(QStringLiteral("Are you sure you want to revoke CBC?"), ui::vbYes);
        ui.onModal<frmTransaction_UserValidation>([&bench](frmTransaction_UserValidation& d) {
            bench.fx.exec(QStringLiteral("UPDATE STATION..tbRRAssessment SET Status = 'REVOKED', "
                                         "RevokeBy = 'CL01' WHERE AssessNum = 'RR5000'"));
            d.txtUserID->setText(QStringLiteral("HN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            d.txtRemarks->setPlainText(QStringLiteral("WRONG PATIENT"));
            gui::click(d.cmdOK);
        });
        ui.expect(QStringLiteral("Can't revoke this asssessment. It is already been REVOKED."));
        gui::click(bench.window().cmdOption[1]);
        QVERIFY(ui.verify());
        QCOMPARE(bench.fx.value("SELECT RevokeBy FROM STATION..tbRRAssessment WHERE AssessNum = 'RR5000'")
                     .toString(),
            QStringLiteral("CL01"));
    }
};

RR_REGISTER_TEST(ClinicalAssessmentTest);
#include "tst_clinical_assessment.moc"
