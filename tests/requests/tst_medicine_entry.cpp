// The medicine request window: a line through its look-up, dosage, quantity,
// remarks and STAT cells; the refusals of the look-up and the quantity; the
// prices (company, out-patient, the fallback to the item's own price); the
// save in one transaction, its checks, a failing save, and the request form.
#include "RequestBench.h"

#include "platform/reports/frmReportMedicationsheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "requests/frmPHEntry.h"
#include "services/frmMessage.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/SaveAnswers.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace requests;
namespace gui = testing::gui;

namespace {

using Cell = QPair<int, int>;

// A complete paracetamol line (3 a day, quantity 4) with remarks and STAT.
void paracetamolLine(RequestBench& bench, const QString& stat = QStringLiteral("N"))
{
    // Five Enters fill Code, Dosage, Quantity, Remarks and STAT in that order. The STAT answer
    // completes the line and puts the editor on the next line's Code cell.
    bench.enter(QStringLiteral("10001"));
    bench.enter(QStringLiteral("TID"));
    bench.enter(QStringLiteral("4"));
    bench.enter(QStringLiteral("AFTER MEALS"));
    bench.enter(stat);
}

// Ketorolac once a day, quantity 1, no remarks, STAT Y; at 85 a unit its amount is 85.
void ketorolacLine(RequestBench& bench)
{
    bench.enter(QStringLiteral("10002"));
    bench.enter(QStringLiteral("OD"));
    bench.enter(QStringLiteral("1"));
    bench.enter(QString());
    bench.enter(QStringLiteral("Y"));
}

} // namespace

// Each slot opens its own bench on the default admission, unless its data rows pass another one.
class MedicineEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void lineIsFilledPricedAndCompleted()
    {
        RequestBench bench;
        frmPHEntry& w = bench.open<frmPHEntry>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Pharmacy Request Entry"));
        // The caption is "&Save" because the bench turns PrintPHCSRequest off; with that setting
        // on, the caption becomes "Save/&Print".
        QCOMPARE(w.cmdMedOption[0]->text(), QStringLiteral("&Save"));
        testing::UiResponder ui;

        bench.enter(QStringLiteral("10001"));
        // The look-up fills the line at once: description, unit price 5, an amount of 5 before any
        // quantity is typed, generic flag 0 and STAT defaulting to N.
        QCOMPARE(bench.cell(1, colDescription), QStringLiteral("PARACETAMOL"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("5"));
        QCOMPARE(bench.cell(1, frmPHEntry::colUnitPrice), QStringLiteral("5"));
        QCOMPARE(bench.cell(1, frmPHEntry::colGeneric), QStringLiteral("0"));
        QCOMPARE(bench.cell(1, frmPHEntry::colStat), QStringLiteral("N"));
        // After a good code, the editor moves on to Dosage.
        QCOMPARE(bench.editorAt(), Cell(1, colDosage));

        // The frequency becomes the quantity, and the amount follows it.
        bench.enter(QStringLiteral("TID"));
        QCOMPARE(bench.cell(1, colDosage), QStringLiteral("TID"));
        QCOMPARE(bench.cell(1, colQuantity), QStringLiteral("3"));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("15"));
        QCOMPARE(bench.editorAt(), Cell(1, colQuantity));

        bench.enter(QStringLiteral("4"));
        // Typing over the derived quantity reprices the line: 4 × 5 = 20.
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("20"));
        QCOMPARE(bench.editorAt(), Cell(1, colRemarks));
        // End in the Remarks cell stays there.
        bench.key(ui::vbKeyEnd);
        QCOMPARE(bench.editorAt(), Cell(1, colRemarks));
        bench.enter(QStringLiteral("AFTER MEALS"));
        QCOMPARE(bench.editorAt(), Cell(1, frmPHEntry::colStat));
        bench.enter(QStringLiteral("Y"));
        QCOMPARE(bench.lines(), 2);
        QCOMPARE(bench.editorAt(), Cell(2, colCode));
        QCOMPARE(bench.cell(1, frmPHEntry::colStat), QStringLiteral("Y"));
        QVERIFY(ui.verify());
    }

    void lookUpRefusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("zeroOnHand");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("description"); // of line 2 afterwards

        QTest::newRow("unknown code") << "99999" << false << "Code does not exist!"
                                      << "";
        QTest::newRow("same medicine")
            << "10001" << false << "Can't request the same medicine! Please check previous requests."
            << "";
        // The no-stock row is the only one that sets AllowZeroOnHand to 1.
        QTest::newRow("no stock") << "10005" << true
                                  << "There is no stock left for CEFAZOLIN. The system can't process the "
                                     "specified item."
                                  << "";
    }
    void lookUpRefusals()
    {
        QFETCH(QString, code);
        QFETCH(bool, zeroOnHand);
        QFETCH(QString, message);
        QFETCH(QString, description);
        RequestBench bench;
        bench.setHospitalSwitch(QStringLiteral("AllowZeroOnHand"), zeroOnHand ? 1 : 0);
        bench.open<frmPHEntry>();
        testing::UiResponder ui;
        paracetamolLine(bench);
        ui.expect(message).title(QStringLiteral("Notification"));
        bench.enter(code);
        QVERIFY(ui.verify());
        QCOMPARE(bench.lines(), 2);
        QCOMPARE(bench.cell(2, colDescription), description);
        QCOMPARE(bench.editorAt(), Cell(2, colCode));
        QCOMPARE(bench.cell(1, colCode), QStringLiteral("10001"));
    }

    void quantityRefusals_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept"); // the Quantity cell afterwards

        // Zero and a fraction put the Quantity cell back to 1; a quantity above stock leaves it
        // empty.
        QTest::newRow("zero") << "0"
                              << "Quantity should be greater than zero(0)!"
                              << "1";
        QTest::newRow("fraction") << "1.5"
                                  << "You are only allowed to enter whole number for quantity."
                                  << "1";
        QTest::newRow("above stock") << "11"
                                     << "Stock is not enough for the quantity entered. Remaining stock is: 10"
                                     << "";
    }
    void quantityRefusals()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        RequestBench bench;
        bench.setHospitalSwitch(QStringLiteral("AllowZeroOnHand"), 1);
        bench.open<frmPHEntry>();
        testing::UiResponder ui;
        bench.enter(QStringLiteral("10003")); // insulin, 10 on hand
        // OD sets quantity 1, so the amount is 1 × 450 = 450 before the refused quantity is typed.
        bench.enter(QStringLiteral("OD"));
        ui.expect(message).title(QStringLiteral("Notification"));
        bench.enter(quantity);
        QCOMPARE(bench.cell(1, colQuantity), kept);
        QCOMPARE(bench.editorAt(), Cell(1, colQuantity));
        // The amount is still 450 after each refusal, because none of the refused quantities is
        // priced.
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("450"));
    }

    void prices_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<bool>("companyPrice");
        QTest::addColumn<bool>("outPatientRate");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("amount");

        // The in-patient row turns the out-patient rate setting on and still gets 85.
        QTest::newRow("in-patient") << "24000101"
                                    << "100001" << false << true << "10002"
                                    << "85";
        QTest::newRow("company account") << "24000102"
                                         << "100002" << true << false << "10002"
                                         << "80";
        // For the company patient, 10003 has no company price, so the item's own price of 450 is
        // used.
        QTest::newRow("company price missing: own price") << "24000102"
                                                          << "100002" << true << false << "10003"
                                                          << "450";
        // The company-price switch is on, but for admission 24000101 the plain price of 85 stays.
        QTest::newRow("no company account") << "24000101"
                                            << "100001" << true << false << "10002"
                                            << "85";
    }
    void prices()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, hospNum);
        QFETCH(bool, companyPrice);
        QFETCH(bool, outPatientRate);
        QFETCH(QString, code);
        QFETCH(QString, amount);
        RequestBench bench(idNum, hospNum);
        // Both settings are changed before the window opens and before any look-up.
        bench.setHospitalSwitch(QStringLiteral("isCompanyPrice"), companyPrice ? 1 : 0);
        bench.setNurseSetup(QStringLiteral("RRSupplyRateBasePType"),
            outPatientRate ? QStringLiteral("1") : QStringLiteral("0"));
        bench.open<frmPHEntry>();
        testing::UiResponder ui;
        // In the company-price rows a paracetamol line is completed first: 4.5 for the company
        // patient, 5 otherwise.
        if (companyPrice) {
            // An earlier line's company price is never taken for the next one.
            bench.enter(QStringLiteral("10001"));
            QCOMPARE(bench.cell(1, colAmount),
                idNum == QLatin1String("24000102") ? QStringLiteral("4.5") : QStringLiteral("5"));
            bench.enter(QStringLiteral("OD"));
            bench.enter(QStringLiteral("1"));
            bench.enter(QString());
            bench.enter(QStringLiteral("N"));
        }
        bench.enter(code);
        // lines() is 1 without the earlier line and 2 with it, so in both cases it names the line
        // just looked up.
        QCOMPARE(bench.cell(bench.lines(), colAmount), amount);
        QVERIFY(ui.verify());
    }

    void highAlertNotice()
    {
        RequestBench bench;
        bench.setHospitalSwitch(QStringLiteral("HighAlert"), 1);
        bench.open<frmPHEntry>();
        testing::UiResponder ui;
        QString notice;
        // The notice is read and dismissed with its second button. The look-up then goes on and
        // the editor reaches Dosage.
        ui.onModal<frmMessage>([&notice](frmMessage& m) {
            notice = m.lblMessage->text();
            gui::click(m.cmdOption[1]);
        });
        bench.enter(QStringLiteral("10003"));
        QVERIFY(ui.verify());
        QCOMPARE(notice, QStringLiteral("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED!"));
        QCOMPARE(bench.editorAt(), Cell(1, colDosage));
    }

    // Argument 17 of each request row is "Y", whatever the line's STAT mark.
    void saveWritesOneRequestPerCompleteLine()
    {
        RequestBench bench;
        frmPHEntry& w = bench.open<frmPHEntry>();
        // This is counted before any line is entered, so the check after the save sees only this
        // save's rows.
        const int before = bench.count(QStringLiteral("STATION..tbNurseCommunicationFile"));
        testing::UiResponder ui;
        paracetamolLine(bench);
        ketorolacLine(bench);
        // A leftover approval does not make this a bypass save.
        g().SupervisorID = QStringLiteral("SN02");
        RequestBench::doctorAndUser(ui);
        gui::click(w.cmdMedOption[0]);
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<frmPHEntry>());
        QCOMPARE(bench.count(QStringLiteral("STATION..tbNurseCommunicationFile")), before + 2);
        // RequestBy is SN01, the user given to the validation, not the leftover SN02.
        const QString mine = QStringLiteral("IDNum = '24000101' AND RevenueID = 'PH' AND RecordStatus = '' "
                                            "AND RequestBy = 'SN01' AND StationID = 'RR'");
        QCOMPARE(bench.count(QStringLiteral("STATION..tbNurseCommunicationFile"),
                     mine
                         + QStringLiteral(
                             " AND ItemID = '10001' AND Dosage = 'TID' AND Quantity = 4 AND Amount = 20 "
                             "AND Stat = 'Y' AND IsGeneric = '0' AND Remarks = 'AFTER MEALS'")),
            1);
        // Ketorolac's line was entered with STAT Y, and its amount is 1 × 85.
        QCOMPARE(bench.count(QStringLiteral("STATION..tbNurseCommunicationFile"),
                     mine + QStringLiteral(" AND ItemID = '10002' AND Stat = 'Y' AND Amount = 85")),
            1);
        // The log book gets one row per complete line, two here.
        QCOMPARE(bench.count(QStringLiteral("STATION..tbNurseLogBook"), mine), 2);
        // This save writes no bill adjustment for the admission.
        QCOMPARE(
            bench.count(QStringLiteral("BILLING..tbBillAdjustInfo"), QStringLiteral("IDNum = '24000101'")),
            0);
    }

    void saveChecks_data()
    {
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<QString>("message");
        QTest::newRow("no lines") << false << "Please enter medicines to request.";
        // A line with only its code fails the dosage check, which names the medicine.
        QTest::newRow("no dosage") << true << "Please provide dosage for PARACETAMOL.";
    }
    void saveChecks()
    {
        QFETCH(bool, withLine);
        QFETCH(QString, message);
        RequestBench bench;
        frmPHEntry& w = bench.open<frmPHEntry>();
        testing::UiResponder ui;
        if (withLine)
            bench.enter(QStringLiteral("10001"));
        ui.expect(message).title(QStringLiteral("Notification"));
        gui::click(w.cmdMedOption[0]);
        QVERIFY(ui.verify());
        // A refused save leaves the window loaded with what was entered.
        QVERIFY(ui::forms().isLoaded<frmPHEntry>());
    }

    // A failing statement in the middle of the save writes nothing and keeps
    // the window with its lines for another try.
    void failingSaveWritesNothing()
    {
        RequestBench bench;
        frmPHEntry& w = bench.open<frmPHEntry>();
        const int before = bench.count(QStringLiteral("STATION..tbNurseCommunicationFile"));
        testing::UiResponder ui;
        paracetamolLine(bench);
        ketorolacLine(bench);
        // The trigger fails only the log-book insert for ketorolac, so paracetamol's rows can be
        // written before the failure.
        bench.fx.exec(
            QStringLiteral("CREATE TRIGGER STATION.tstKetorolacLocked BEFORE INSERT ON tbNurseLogBook "
                           "WHEN NEW.ItemID = '10002' BEGIN SELECT RAISE(ABORT, 'log book locked'); END"));
        RequestBench::doctorAndUser(ui);
        // This is matched by substring: the message must contain the trigger's text.
        ui.expectContaining(QStringLiteral("log book locked"));
        gui::click(w.cmdMedOption[0]);
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<frmPHEntry>());
        // The count equals the starting count, so paracetamol's rows did not stay either: the
        // whole transaction was undone.
        QCOMPARE(bench.count(QStringLiteral("STATION..tbNurseCommunicationFile")), before);
        QCOMPARE(bench.cell(2, colCode), QStringLiteral("10002"));
    }

    // A suite that takes no writes (read-only, or full): the nurse reads the
    // database's error and that nothing was saved; no request was written and
    // the window keeps its lines.
    void saveTheSuiteRefusesSaysNothingWasSaved_data() { testing::addRefusalRows(); }
    void saveTheSuiteRefusesSaysNothingWasSaved()
    {
        // The refusal kind comes from the rows that addRefusalRows adds.
        QFETCH(int, refusal);
        RequestBench bench;
        frmPHEntry& w = bench.open<frmPHEntry>();
        const int before = bench.count(QStringLiteral("STATION..tbNurseCommunicationFile"));
        const int logged = bench.count(QStringLiteral("STATION..tbNurseLogBook"));
        testing::UiResponder ui;
        paracetamolLine(bench);
        ketorolacLine(bench);
        RequestBench::doctorAndUser(ui);
        // Writes are refused only after the lines and dialog answers are set up, so only the save
        // meets the refusal.
        bench.fx.refuseWrites(testing::SuiteFixture::Refusal(refusal));
        // The expectation for the nothing-saved message is registered before the click.
        testing::expectNothingSaved(ui);
        gui::click(w.cmdMedOption[0]);
        QVERIFY(ui.verify());
        QVERIFY(testing::toldNothingSaved(ui));
        QVERIFY(ui::forms().isLoaded<frmPHEntry>());
        QCOMPARE(bench.count(QStringLiteral("STATION..tbNurseCommunicationFile")), before);
        // The log book is checked too, so neither of the save's two tables gained a row.
        QCOMPARE(bench.count(QStringLiteral("STATION..tbNurseLogBook")), logged);
        QCOMPARE(bench.cell(2, colCode), QStringLiteral("10002"));
    }

    void requestFormIsPrintedWhenTheSettingSaysSo()
    {
        RequestBench bench;
        // With this switch on, the save caption becomes "Save/&Print" and the save shows the
        // request form.
        bench.setNursingSwitch(QStringLiteral("PrintPHCSRequest"), 1);
        frmPHEntry& w = bench.open<frmPHEntry>();
        QCOMPARE(w.cmdMedOption[0]->text(), QStringLiteral("Save/&Print"));
        testing::UiResponder ui;
        paracetamolLine(bench);
        RequestBench::doctorAndUser(ui);
        QString caption;
        // The viewer is unloaded from its modal handler, so the save can finish and close the
        // entry window.
        ui.onModal<frmReportMedicationsheet>([&caption](frmReportMedicationsheet& viewer) {
            caption = viewer.windowTitle();
            viewer.Unload();
        });
        gui::click(w.cmdMedOption[0]);
        QVERIFY(ui.verify());
        QCOMPARE(caption, QStringLiteral("PHARMACY REQUEST FORM"));
        QVERIFY(!ui::forms().isLoaded<frmPHEntry>());
    }

    void deleteAndClose()
    {
        RequestBench bench;
        frmPHEntry& w = bench.open<frmPHEntry>();
        testing::UiResponder ui;
        // Delete with no line entered is refused with this message.
        ui.expect(QStringLiteral("Row cannot be deleted because there are no entries yet."));
        gui::click(w.cmdMedOption[2]);
        bench.enter(QStringLiteral("10001"));
        ui.expect(QStringLiteral("Are you sure to delete PARACETAMOL?"), ui::vbYes);
        gui::click(w.cmdMedOption[2]);
        QCOMPARE(bench.lines(), 1);
        QVERIFY(bench.cell(1, colCode).isEmpty());
        QCOMPARE(bench.editorAt(), Cell(-1, -1));
        // The editor has to be put back on Code by hand before typing again.
        w.PutTextBox(colCode, 1);
        bench.enter(QStringLiteral("10001"));
        // A looked-up code alone already counts as an unsaved line.
        QCOMPARE(w.unsavedWork(), QStringLiteral("1 unsaved medicine request line"));
        // Enter on the question keeps the lines: No is its default button.
        ui.expect(
              QStringLiteral("You will lose entered requests. Do you want to close the window?"), ui::vbNo)
            .buttons(ui::vbExclamation | ui::vbYesNo | ui::vbDefaultButton2);
        // The close button asks before dropping lines, and answering No keeps the window loaded.
        gui::click(w.cmdMedOption[1]);
        QVERIFY(ui::forms().isLoaded<frmPHEntry>());
        QVERIFY(ui.verify());
    }
};

// Registers the class with the suite's test registry.
RR_REGISTER_TEST(MedicineEntryTest);
#include "tst_medicine_entry.moc"
