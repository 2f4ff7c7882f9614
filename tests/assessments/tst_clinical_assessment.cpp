// The clinical-department assessment: an exam line with its remarks and
// specimen, a heart station exam from its catalogue, the laboratory's
// quantity limit, a doctor's line priced by hand, the save with the requesting doctor, remarks and specimen
// of each line under "RR" + AssessNum, and the clinical wording of revoke.
// The pharmacy and central supply without an inventory location; the stat
// question's default button.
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
#include <memory>

using namespace charges;
using testing::UiResponder;
namespace gui = testing::gui;

namespace {

// The clinical departments and the doctors' fees department, which a
// hospital may offer here.
struct ClinicalBench : AssessmentBench
{
    // Settings read once by the constructor. A default Options gives patient 24000103 / 100003,
    // with the stat question off and the pharmacy and central supply rows left as they are.
    struct Options
    {
        QString idNum = QStringLiteral("24000103");
        QString hospNum = QStringLiteral("100003");
        bool stat = false; // isstat: the stat/holiday question is asked
        // The pharmacy and central supply listed among the clinical
        // departments without an inventory location; one medicine inactive.
        bool stockWithoutLocation = false;
        // When set, the nurse setup RRSupplyRateBasePType is "1". The visit rows of
        // stockDepartmentWithoutLocation rely on it: the same code is priced 85 against 95, and 8
        // against 10, depending on the patient.
        bool supplyRateByPatientType = false; // RRSupplyRateBasePType
    };

    // Delegates to the Options constructor, so both ways of building a bench share one setup
    // order.
    ClinicalBench()
        : ClinicalBench(Options {})
    {
    }

    // Order as written: the hospital switch, the build-file and inventory edits and the nurse
    // setup are all in place before openClinical opens the window.
    explicit ClinicalBench(const Options& options)
    {
        // The switch is always written, either 1 or 0, so the stat question stays off unless a
        // test asks for it.
        setHospitalSwitch(QStringLiteral("isstat"), options.stat ? 1 : 0);
        if (options.stockWithoutLocation) {
            // Clears LocationID on PH and CS and flags both as clinical. This is why the stock
            // test expects an empty colInvLocation on accepted lines.
            fx.exec(
                QStringLiteral("UPDATE BUILD_FILE..tbCoRevenueCode SET LocationID = '', IsClinicalDept = 1 "
                               "WHERE RevenueID IN ('PH', 'CS')"));
            fx.exec(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET Status = 1 WHERE ItemID = '10004'"));
        }
        if (options.supplyRateByPatientType)
            setNurseSetup(QStringLiteral("RRSupplyRateBasePType"), QStringLiteral("1"));
        openClinical(options.idNum, options.hospNum);
        // The doctors' fees department is added by hand to the opened window's department list.
        // The tree widget takes ownership of the new item, so nothing here deletes it.
        new QTreeWidgetItem(
            window().lvwDepartments, { QStringLiteral("MD"), QStringLiteral("PROFESSIONAL FEE") });
    }
};

// Registers an answer for the remarks dialog: when it opens modally, its text box gets `text` and
// the option button closes it. Tests that do not care about the wording still answer it, with
// empty text.
void remarks(UiResponder& ui, const QString& text)
{
    ui.onModal<frmClinicalAssessmentRemarks>([text](frmClinicalAssessmentRemarks& d) {
        d.txtRemarks->setPlainText(text);
        gui::click(d.cmdOption);
    });
}

} // namespace

// Each slot builds its own bench and responder, so no grid, counter or database change carries
// from one test to the next.
class ClinicalAssessmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labExamTakesRemarksAndSpecimen()
    {
        ClinicalBench bench;
        QCOMPARE(bench.window().windowTitle(), QStringLiteral("Assessment Entry For Clinical Department"));
        UiResponder ui;
        // The typed apostrophe comes back as a backtick in column 16 (PATIENT'S becomes
        // PATIENT`S), which is why the check below compares a changed text.
        remarks(ui, QStringLiteral("PATIENT'S\\nFASTING"));
        bench.enterAll({ "LB", "1001" });
        QCOMPARE(ui.failures(), QStringList());
        QCOMPARE(bench.cell(1, colDescription), QStringLiteral("CBC"));
        QVERIFY(vb::Val(bench.cell(1, colUnitPrice)) > 0);
        // Column 15 holds the specimen and column 16 the remarks. The save test reads the same
        // pair back as Remarks/SpecimenID, "STAT/01".
        QCOMPARE(bench.cell(1, 15), QStringLiteral("01"));
        QCOMPARE(bench.cell(1, 16), QStringLiteral("PATIENT`S\\nFASTING"));
        // The laboratory's limit for this exam is one.
        ui.expect(QStringLiteral("Quantity should be > 0 and <=  1!"));
        // A quantity of 2 is one above the exam's limit of 1, so it is refused and nothing is
        // taken.
        bench.enter(QStringLiteral("2"));
        QCOMPARE(ui.failures(), QStringList());
        // The refused quantity hides the entry box; a click on the cell brings it back.
        QCOMPARE(bench.editorAt(), qMakePair(-1, -1));
        // editAt reopens the entry box on the quantity cell, so that 1 can be typed.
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
        // Answers are used in order: the first list (Other Revenue) is dismissed with nullopt, and
        // the second (Heart Station Exams) is answered with 5302.
        bench.componentUi.answerPick(std::nullopt).answerPick(QStringLiteral("5302"));
        remarks(ui, QStringLiteral("RESTING"));
        // "echo" is text and not a code; that is what sends the entry through the two pick lists.
        bench.enterAll({ "HS", "echo" });
        QCOMPARE(ui.failures(), QStringList());
        const std::vector<components::PickRequest>& picks = bench.componentUi.picks;
        QCOMPARE(picks.size(), size_t(2));
        QCOMPARE(picks[0].caption, QStringLiteral("Other Revenue"));
        QCOMPARE(picks[1].caption, QStringLiteral("Heart Station Exams"));
        // The catalogue row shows 2500 while the line below carries 2800, so the line's price is
        // set after the pick and is not copied from this row.
        QCOMPARE(picks[1].rows, (QList<QStringList> { { "5302", "2D echo", "2500" } }));
        QCOMPARE(bench.cell(1, colItemCode), QStringLiteral("5302"));
        QCOMPARE(bench.cell(1, colDescription), QStringLiteral("2D echo"));
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("2800"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("2800"));
        QCOMPARE(bench.cell(1, 16), QStringLiteral("RESTING"));
        // No quantity has been typed, yet the amount already equals the unit price, 2800, with the
        // box waiting on quantity.
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colQuantity)));
    }

    // The pharmacy ("PH") and central supply ("CS") without an inventory
    // location: a medicine by its code alone, a supply from central supply's
    // list, at the selling price, with the remarks dialog; their own texts
    // for an unknown, an inactive and a repeated item. `first` is an item
    // entered on line 1 before; a CS code is chosen from the list.
    void stockDepartmentWithoutLocation_data()
    {
        // An empty message means the entry is accepted; buttons and title are then unused.
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("visit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("price");

        // Shorthands for the button flag and the title shared by most refusal rows.
        const int info = ui::vbInformation;
        const QString n = QStringLiteral("Notification");
        QTest::newRow("medicine") << "PH"
                                  << ""
                                  << "10002" << false << "" << 0 << ""
                                  << "KETOROLAC"
                                  << "85";
        // Same code as "medicine"; only the patient changes, and the price goes from 85 to 95.
        QTest::newRow("medicine, visit") << "PH"
                                         << ""
                                         << "10002" << true << "" << 0 << ""
                                         << "KETOROLAC"
                                         << "95";
        QTest::newRow("supply") << "CS"
                                << ""
                                << "20002" << false << "" << 0 << ""
                                << "SYRINGE"
                                << "8";
        QTest::newRow("supply, visit") << "CS"
                                       << ""
                                       << "20002" << true << "" << 0 << ""
                                       << "SYRINGE"
                                       << "10";
        QTest::newRow("medicine unknown") << "PH"
                                          << ""
                                          << "99999" << false << "Code does not exist." << info << n << ""
                                          << "";
        // A medicine is looked up by its code only: a name finds nothing.
        QTest::newRow("medicine by name") << "PH"
                                          << ""
                                          << "KETO" << false << "Code does not exist." << info << n << ""
                                          << "";
        // vb::Val("ZZZ") is 0, so the test queues no pick answer and the list goes unanswered,
        // which gives the unknown-code text.
        QTest::newRow("supply not chosen") << "CS"
                                           << ""
                                           << "ZZZ" << false << "Code does not exist." << info << n << ""
                                           << "";
        // The only row with vbExclamation and the title "Message"; 10004 is the item set to Status
        // 1 by the bench.
        QTest::newRow("medicine inactive")
            << "PH"
            << ""
            << "10004" << false << "Record is inactive. Please check build file of items."
            << int(ui::vbExclamation) << "Message"
            << ""
            << "";
        QTest::newRow("medicine twice")
            << "PH"
            << "10002"
            << "10002" << false << "Can't charge the same item!" << info << n << ""
            << "";
        QTest::newRow("supply twice") << "CS"
                                      << "20002"
                                      << "20002" << false << "Can't charge the same item." << info << n << ""
                                      << "";
    }

    void stockDepartmentWithoutLocation()
    {
        QFETCH(QString, dept);
        QFETCH(QString, first);
        QFETCH(QString, typed);
        QFETCH(bool, visit);
        QFETCH(QString, message);
        QFETCH(int, buttons);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, price);
        // Both options are on for every row: PH and CS have no location, and supply rates follow
        // the patient type.
        ClinicalBench::Options options;
        options.stockWithoutLocation = true;
        options.supplyRateByPatientType = true;
        // The visit rows switch to patient 240501B / 100009; that is the only difference from
        // their plain rows.
        if (visit) {
            options.idNum = QStringLiteral("240501B");
            options.hospNum = QStringLiteral("100009");
        }
        ClinicalBench bench(options);
        UiResponder ui;
        int row = 1;
        if (!first.isEmpty()) {
            // A CS code is chosen from central supply's list, so its pick answer must be queued
            // before the code is typed. PH takes the code directly.
            if (dept == QLatin1String("CS"))
                bench.componentUi.answerPick(first);
            remarks(ui, QString());
            bench.enterAll({ dept, first, QStringLiteral("1") });
            QCOMPARE(ui.failures(), QStringList());
            QCOMPARE(bench.lines(), 2);
            row = 2;
        }
        // The department is entered alone, so the pick answer and the expectation can be set
        // before the code goes in.
        bench.enter(dept);
        // vb::Val reads the leading digits: "20002" gives 20002 and queues a pick, while "ZZZ"
        // gives 0 and queues none.
        if (dept == QLatin1String("CS") && vb::Val(typed) > 0)
            bench.componentUi.answerPick(typed);
        // Either the remarks dialog is answered (accepted item) or the refusal box is expected
        // with its text, buttons and title; never both.
        if (message.isEmpty())
            remarks(ui, QStringLiteral("AS NEEDED"));
        else
            ui.expect(message).buttons(buttons).title(title);
        bench.enter(typed);
        QVERIFY(ui.verify());
        // The department stays on the line in both outcomes. On a refusal, description and price
        // are compared with empty strings.
        QCOMPARE(bench.cell(row, colDept), dept);
        QCOMPARE(bench.cell(row, colDescription), description);
        QCOMPARE(bench.cell(row, colUnitPrice), price);
        if (message.isEmpty()) {
            // A line of its own: quantity 1, no location, the remarks taken.
            QCOMPARE(bench.cell(row, colItemCode), typed);
            QCOMPARE(bench.cell(row, colQuantity), QStringLiteral("1"));
            QCOMPARE(bench.cell(row, colAmount), price);
            QCOMPARE(bench.cell(row, colInvLocation), QString());
            QCOMPARE(bench.cell(row, 16), QStringLiteral("AS NEEDED"));
            QCOMPARE(bench.editorAt(), qMakePair(row, int(colQuantity)));
        } else {
            // A refused code leaves colItemCode empty and keeps the box on that column for another
            // try.
            QCOMPARE(bench.cell(row, colItemCode), QString());
            QCOMPARE(bench.editorAt(), qMakePair(row, int(colItemCode)));
        }
    }

    // "Is it Stat/Holiday?" has No as its default button, in this window as
    // in the cash assessment: Enter on the question adds no surcharge.
    void statQuestionDefaultsToNo_data()
    {
        QTest::addColumn<bool>("clinical");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("amount");
        QTest::newRow("clinical, No") << true << int(ui::vbNo) << "5600";
        // Yes raises the amount by 30% in both windows: 2 × 2800 = 5600 becomes 7280, and 16
        // becomes 20.8.
        QTest::newRow("clinical, Yes") << true << int(ui::vbYes) << "7280";
        QTest::newRow("cash, No") << false << int(ui::vbNo) << "16";
        QTest::newRow("cash, Yes") << false << int(ui::vbYes) << "20.8";
    }

    void statQuestionDefaultsToNo()
    {
        QFETCH(bool, clinical);
        QFETCH(int, answer);
        QFETCH(QString, amount);
        UiResponder ui;
        // A base-class pointer, so either bench is driven the same way after the branch.
        std::unique_ptr<AssessmentBench> bench;
        if (clinical) {
            ClinicalBench::Options options;
            options.stat = true;
            bench = std::make_unique<ClinicalBench>(options);
            // HS 5302 opens the remarks dialog, answered here with empty text; the cash path
            // registers none.
            remarks(ui, QString());
            bench->enterAll({ "HS", "5302" });
        } else {
            bench = std::make_unique<AssessmentBench>();
            // The switch is set before openCash, the same order ClinicalBench uses before
            // openClinical.
            bench->setHospitalSwitch(QStringLiteral("isstat"), 1);
            bench->openCash();
            bench->enterAll({ "CS", "20002" });
        }
        // vbDefaultButton2 makes No, the second of Yes/No, the default, so Enter answers No.
        ui.expect(QStringLiteral("Is it Stat/Holiday?"), answer)
            .title(QStringLiteral("Confirmation"))
            .buttons(ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
        // Typing quantity 2 brings up the question, and the chosen answer decides the amount
        // checked below.
        bench->enter(QStringLiteral("2"));
        QVERIFY(ui.verify());
        QCOMPARE(bench->cell(1, colAmount), amount);
    }

    // A doctor's line is priced by hand: the fee typed after the quantity
    // completes it; a fee of 0 is refused.
    void doctorLineTakesTheTypedFee()
    {
        ClinicalBench bench;
        UiResponder ui;
        bench.enterAll({ "MD", "D001" });
        // The code alone leaves a unit price of 0, so CompleteRow(1) is false until a fee is
        // typed.
        QCOMPARE(bench.cell(1, colUnitPrice), QStringLiteral("0"));
        QVERIFY(!bench.window().CompleteRow(1));
        // On an MD line, quantity 1 moves the box to the unit-price column instead of finishing
        // the line.
        bench.enter(QStringLiteral("1"));
        QCOMPARE(bench.editorAt(), qMakePair(1, int(colUnitPrice)));
        // A 0 typed in the fee column is refused with this text, and the box stays for the next
        // entry.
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
        // Two lines in one sequence: LB 1001 with quantity 1, then MD D001 with quantity 1 and fee
        // 1500.
        bench.enterAll({ "LB", "1001", "1", "MD", "D001", "1", "1500" });
        // The save asks for the transaction user; this answers it as HN01 with access code 1234.
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("HN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            gui::click(d.cmdOK);
        });
        // Command1[0] is the save button.
        gui::click(bench.window().Command1[0]);
        QCOMPARE(ui.failures(), QStringList());
        // Always "RR" + AssessNum here, in the number format.
        QCOMPARE(
            bench.fx.count("STATION..tbRRAssessment", "AssessNum = 'RR0005001' AND AssessKind = 'C'"), 2);
        // The lab line's remarks and specimen are joined with '/' in one query, so a single
        // compare checks both.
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
        // The counter ends at 5002, one past the number written above. lines() == 1 shows the grid
        // reset to a single empty line.
        QCOMPARE(bench.counter(QStringLiteral("AssessNum")), QStringLiteral("5002"));
        QCOMPARE(bench.lines(), 1);
    }

    void revokeIsWordedForTheClinic()
    {
        ClinicalBench bench;
        UiResponder ui;
        // pickListed selects the listed assessment RR5000, and the revoke acts on that selection.
        bench.pickListed("RR5000");
        ui.expect(QStringLiteral("Are you sure you want to revoke CBC?"), ui::vbYes)
            .buttons(ui::vbInformation | ui::vbYesNo);
        // The validation dialog takes the user, the access code and the revoke reason.
        ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) {
            d.txtUserID->setText(QStringLiteral("HN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            d.txtRemarks->setPlainText(QStringLiteral("WRONG PATIENT"));
            gui::click(d.cmdOK);
        });
        // cmdOption[1] is the revoke button.
        gui::click(bench.window().cmdOption[1]);
        // A second revoke of the now-revoked line is refused with this text and writes nothing.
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
        // 12000 is above the ceiling of 9999.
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
        // A snapshot of the quantity cell, used to show that the refusal wrote nothing.
        const QString before = bench.cell(1, colQuantity);
        ui.expect(message);
        bench.enter(typed);
        QVERIFY(ui.verify());
        // (-1, -1) means no entry box is shown.
        QCOMPARE(bench.editorAt(), qMakePair(-1, -1));
        QCOMPARE(bench.cell(1, colQuantity), before);
    }

    // No to the revoke question reloads the list (a line revoked meanwhile
    // at another workstation then shows as revoked).
    void revokeNoReloadsTheList()
    {
        ClinicalBench bench;
        bench.pickListed("RR5000");
        // The status changes in the database after the pick and before the question, as another
        // workstation would change it.
        bench.fx.exec(QStringLiteral("UPDATE STATION..tbRRAssessment SET Status = 'REVOKED' "
                                     "WHERE AssessNum = 'RR5000'"));
        UiResponder ui;
        ui.expect(QStringLiteral("Are you sure you want to revoke CBC?"), ui::vbNo)
            .buttons(ui::vbInformation | ui::vbYesNo);
        // No declines the revoke, so only a reload of the list can show the new status.
        gui::click(bench.window().cmdOption[1]);
        QVERIFY(ui.verify());
        int row = -1;
        // Row 0 is skipped as the header. Column 6 holds the assessment number and column 11 the
        // status, both trimmed; the last match wins.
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
        // The other workstation's revoke lands inside the validation dialog, after Yes and before
        // OK. The status seen before the question is therefore stale when the revoke runs.
        ui.onModal<frmTransaction_UserValidation>([&bench](frmTransaction_UserValidation& d) {
            bench.fx.exec(QStringLiteral("UPDATE STATION..tbRRAssessment SET Status = 'REVOKED', "
                                         "RevokeBy = 'CL01' WHERE AssessNum = 'RR5000'"));
            d.txtUserID->setText(QStringLiteral("HN01"));
            d.txtAccessCode->setText(QStringLiteral("1234"));
            d.txtRemarks->setPlainText(QStringLiteral("WRONG PATIENT"));
            gui::click(d.cmdOK);
        });
        // Set before the click, because the box appears during it.
        ui.expect(QStringLiteral("Can't revoke this asssessment. It is already been REVOKED."));
        gui::click(bench.window().cmdOption[1]);
        QVERIFY(ui.verify());
        // RevokeBy keeps CL01, the other workstation's value, so this revoke wrote nothing over
        // it.
        QCOMPARE(bench.fx.value("SELECT RevokeBy FROM STATION..tbRRAssessment WHERE AssessNum = 'RR5000'")
                     .toString(),
            QStringLiteral("CL01"));
    }
};

// Registers the class with the suite's test registry; the moc include below supplies the Q_OBJECT
// code.
RR_REGISTER_TEST(ClinicalAssessmentTest);
#include "tst_clinical_assessment.moc"
