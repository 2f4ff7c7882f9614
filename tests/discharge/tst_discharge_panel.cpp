// The discharge panel: the list of patients ready for discharge, the pick,
// the checks of the save (discharge date, final diagnosis, result and
// disposition, the user validation) and a discharge from pick to the list
// without the patient.
#include "discharge/DischargeRules.h"
#include "discharge/frmDischargeComm.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using testing::UiResponder;
namespace gui = testing::gui;
using Outcome = discharge::DischargeOutcome;

namespace {

// The patient whose notice fills the list; the pick and the discharge tests all run on this row.
const QString kReady = QStringLiteral("24000104"); // notice processed by billing ("P")
// The final diagnosis that kReady's history holds; a pick copies it into the diagnosis box.
const QString kDiagnosis = QStringLiteral("INGUINAL HERNIA, RIGHT, STATUS POST HERNIORRHAPHY");

// The same as a validation answer but without a mode check; it fills the user and code and clicks
// OK.
void validate(UiResponder& ui, const QString& user)
{
    ui.onModal<frmTransaction_UserValidation>([user](frmTransaction_UserValidation& d) {
        d.txtUserID->setText(user);
        d.txtAccessCode->setText(QStringLiteral("1234"));
        gui::click(d.cmdOK);
    });
}

void cancelValidation(UiResponder& ui)
{
    ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) { d.Unload(); });
}

// Row 0 is the header, so the scan starts at 1. Cells are trimmed before comparing, and -1 means
// the admission is not listed. The one blank row of an empty grid never matches a non-empty
// number.
int rowOf(const ui::FlexGrid& list, const QString& idNum)
{
    for (int row = 1; row < list.Rows(); ++row)
        if (list.TextMatrix(row, frmDischargeComm::ColAdmission).trimmed() == idNum)
            return row;
    return -1;
}

// Where the workspace stands when the panel discharges.
enum WorkspaceState
{
    // No frmFinal is opened.
    NoWorkspace,
    StaysOpen, // open on another patient
    ClosedBefore, // opened on the discharged patient and closed before the discharge
    ClosesWithIt // open on the discharged patient: it closes with the discharge
};

} // namespace

// cleanup unloads both the panel and the patient list, because dischargeReadsThePatientListAgain
// opens frmSearch as well.
class TestDischargePanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::ProgramBench> bench;

    frmDischargeComm& open()
    {
        frmDischargeComm& w = ui::forms().get<frmDischargeComm>();
        // A fixed size before Show gives every screenshot from shoot the same dimensions.
        w.resize(1100, 640);
        w.Show();
        return w;
    }

    frmDischargeComm& openAndPick(const QString& idNum = kReady)
    {
        frmDischargeComm& w = open();
        const int row = rowOf(*w.mshFlexDcrList, idNum);
        // An admission that is not listed is left unpicked, so the caller still sees the list tab.
        if (row < 0)
            return w;
        w.mshFlexDcrList->setRow(row);
        // Selecting the row and then double-clicking is the pick; the panel reads the selected
        // row.
        w.mshFlexDcrList_DblClick();
        return w;
    }

    // Uses click rather than setChecked so the outcome handlers run, for example Autopsied forcing
    // Died.
    void choose(frmDischargeComm& w, int result, int disposition)
    {
        w.outcome->optResults[result]->click();
        w.outcome->optDisposition[disposition]->click();
    }

    // A null date means the patient was not discharged; the refusal tests use it as the check that
    // nothing was written.
    QVariant dischargeDate(const QString& idNum)
    {
        return bench->fx.value(
            QStringLiteral("SELECT DischargeDate FROM PATIENT_DATA.tbPatient WHERE IDNum = ?"), { idNum });
    }

private slots:
    void init() { bench = std::make_unique<testing::ProgramBench>(); }
    void cleanup()
    {
        ui::forms().unload<frmDischargeComm>();
        ui::forms().unload<frmSearch>();
        bench.reset();
    }

    void listShowsThePatientsReadyForDischarge()
    {
        frmDischargeComm& w = open();
        ui::FlexGrid& list = *w.mshFlexDcrList;
        QVERIFY(list.isEnabled());
        const int row = rowOf(list, kReady);
        QVERIFY(row > 0);
        // The grid has 9 columns; columns 4 to 6 hold dates in the 12-hour MM/dd/yyyy form.
        QCOMPARE(list.Cols(), 9);
        QCOMPARE(list.TextMatrix(row, frmDischargeComm::ColPatient).trimmed(),
            QStringLiteral("RAMIREZ, ANTONIO BELLO"));
        const QRegularExpression form(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d [AP]M$"));
        for (int col : { 4, 5, 6 })
            QVERIFY2(form.match(list.TextMatrix(row, col)).hasMatch(), qPrintable(list.TextMatrix(row, col)));
        // The notice of another station's patient is not listed.
        QCOMPARE(rowOf(list, QStringLiteral("24000090")), -1);
        // The discharge tab stays shut until a pick.
        QVERIFY(!w.tabDcr->isTabEnabled(1));
        testing::shoot(&w, QStringLiteral("discharge-panel-list"));
    }

    void emptyListKeepsTheDischargeTabShut()
    {
        bench->fx.exec(QStringLiteral("DELETE FROM STATION.TBNURSEDISCHARGENOTICE"));
        frmDischargeComm& w = open();
        // With no notices the grid still has 2 rows (header and one blank row) and is disabled, so
        // nothing can be picked.
        QCOMPARE(w.mshFlexDcrList->Rows(), 2);
        QVERIFY(!w.mshFlexDcrList->isEnabled());
        QVERIFY(!w.tabDcr->isTabEnabled(1));
        QCOMPARE(w.tabDcr->currentIndex(), 0);
    }

    void pickFillsTheDischargeTab()
    {
        frmDischargeComm& w = openAndPick();
        QCOMPARE(w.tabDcr->currentIndex(), 1);
        QVERIFY(w.lblPatient->isVisible());
        QCOMPARE(w.lblPatient->text(), QStringLiteral("RAMIREZ, ANTONIO BELLO"));
        QCOMPARE(w.txtFinalDiagnosis->toPlainText(), kDiagnosis);
        // The admission date sets both the text shown and the earliest discharge time allowed. The
        // discharge time defaults to g().ServerDate.
        const QDateTime admitted = g().PatientSearch->Admission().AdmissionDate();
        QCOMPARE(w.txtADMDate->text(), admitted.toString(QStringLiteral("MM/dd/yyyy")));
        QCOMPARE(w.dtpDCR->minimumDateTime(), admitted);
        QCOMPARE(w.dtpDCR->dateTime(), g().ServerDate);
        testing::shoot(&w, QStringLiteral("discharge-panel-discharge"));

        // Back to the list: the pick is forgotten.
        w.tabDcr->setCurrentIndex(0);
        QVERIFY(!w.tabDcr->isTabEnabled(1));
        QVERIFY(w.PickedAdmission().isEmpty());
        QVERIFY(w.txtADMDate->text().isEmpty());
    }

    void pickWhoseAdmissionDoesNotLoadIsRefused()
    {
        // Replaces the list procedure so that it returns one row whose admission does not exist.
        bench->fx.addSqlProcedure(QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge"),
            QStringLiteral("-- params: station\n"
                           "SELECT '24999999' AS \"Adm. #\", '199999' AS \"Hosp. #\", 'NOBODY, KNOWN' AS "
                           "\"Patient Name\", GETDATE() AS \"Notice Date\", GETDATE() AS \"Good Up To\", "
                           "GETDATE() AS \"Admission Date\", 'RR-01' AS \"Room\", 'D001' AS \"Doctor\";"));
        // The responder exists before the pick because the refusal appears during the double-click
        // itself.
        UiResponder ui;
        ui.expectContaining(QStringLiteral("cannot be loaded")).title(QStringLiteral("Message"));
        frmDischargeComm& w = openAndPick(QStringLiteral("24999999"));
        QVERIFY(ui.verify());
        QCOMPARE(w.tabDcr->currentIndex(), 0);
        QVERIFY(!w.tabDcr->isTabEnabled(1));
        QVERIFY(w.PickedAdmission().isEmpty());
    }

    void dischargeDateEnds_data()
    {
        // Any value below -1000 switches the base to the server date; the rows use -9999 for this.
        QTest::addColumn<int>("fromAdmission"); // seconds after the admission, or
        QTest::addColumn<int>("fromNow"); // seconds after the server date (when fromAdmission < -1000)
        QTest::addColumn<int>("millis");
        QTest::addColumn<bool>("accepted");
        // The allowed range is the admission up to the server date, with fractions of a second
        // ignored at both ends. For example, admission + 999 ms and server date + 500 ms are
        // accepted, while admission - 1 s and server date + 1 s are refused.
        QTest::newRow("second before admission") << -1 << 0 << 0 << false;
        QTest::newRow("admission itself") << 0 << 0 << 0 << true;
        QTest::newRow("admission with a fraction") << 0 << 0 << 999 << true;
        QTest::newRow("server date itself") << -9999 << 0 << 0 << true;
        QTest::newRow("server date with a fraction") << -9999 << 0 << 500 << true;
        QTest::newRow("second after server date") << -9999 << 1 << 0 << false;
    }
    void dischargeDateEnds()
    {
        QFETCH(int, fromAdmission);
        QFETCH(int, fromNow);
        QFETCH(int, millis);
        QFETCH(bool, accepted);
        // Refreshes g().ServerDate, then loads kReady's admission into g().PatientSearch.
        // Check_Dcr receives only the date.
        modGlobals::LoadServerDate();
        QVERIFY(g().PatientSearch->ValidateAdmission(kReady));
        const QDateTime admitted = g().PatientSearch->Admission().AdmissionDate();
        const QDateTime at
            = (fromAdmission < -1000 ? g().ServerDate.addSecs(fromNow) : admitted.addSecs(fromAdmission))
                  .addMSecs(millis);
        QCOMPARE(discharge::Check_Dcr(at), accepted);
    }

    void blankFinalDiagnosisIsRefused_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("restored");
        // A blank entry is refused and the box is refilled. When the history holds a diagnosis it
        // comes back as stored; when the history is blank the box shows " \n \n ".
        QTest::newRow("history has one") << kDiagnosis << kDiagnosis;
        QTest::newRow("history has none") << QStringLiteral("  ") << QStringLiteral(" \n \n ");
    }
    void blankFinalDiagnosisIsRefused()
    {
        QFETCH(QString, history);
        QFETCH(QString, restored);
        bench->fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA.tbPatientHistory SET FinalDiagnosis = ? WHERE IDNum = ?"),
            { history, kReady });
        frmDischargeComm& w = openAndPick();
        choose(w, Outcome::Recovered, Outcome::Discharged);
        // Spaces, CR LF and LF only; the save must treat this as blank.
        w.txtFinalDiagnosis->setPlainText(QStringLiteral(" \r\n \n "));
        {
            UiResponder ui;
            ui.expect(QStringLiteral("Please Enter Final Diagnosis!"))
                .title(QStringLiteral("Message"))
                .buttons(ui::vbCritical);
            // lblExit[1] is the save. The refusal is a critical box, and the panel stays on the
            // discharge tab with nothing written.
            gui::click(w.lblExit[1]);
            QVERIFY(ui.verify());
        }
        QCOMPARE(w.txtFinalDiagnosis->toPlainText(), restored);
        QCOMPARE(w.tabDcr->currentIndex(), 1);
        QVERIFY(dischargeDate(kReady).isNull());
    }

    void autopsiedAndDiedGoTogether()
    {
        frmDischargeComm& w = openAndPick();
        auto& o = *w.outcome;
        // Autopsied checks Died and holds it: clicking Recovered afterwards leaves Died checked.
        o.optDisposition[Outcome::Autopsied]->click();
        QVERIFY(o.optResults[Outcome::Died]->isChecked());
        o.optResults[Outcome::Recovered]->click();
        QVERIFY(o.optResults[Outcome::Died]->isChecked());
        QVERIFY(!o.optResults[Outcome::Recovered]->isChecked());
        // Moving to Discharged releases Died. After that no result code is set and the disposition
        // code is "1".
        o.optDisposition[Outcome::Discharged]->click();
        QVERIFY(!o.optResults[Outcome::Died]->isChecked());
        QCOMPARE(o.ResultCode(), QString());
        QCOMPARE(o.DispositionCode(), QStringLiteral("1"));
        // Died alone does not stay.
        o.optResults[Outcome::Died]->click();
        QCOMPARE(o.ResultCode(), QString());
        o.optResults[Outcome::DiagnosisOnly]->click();
        QCOMPARE(o.ResultCode(), QStringLiteral("5"));
    }

    void choicesOfAnEarlierPickAreNotSent()
    {
        frmDischargeComm& w = openAndPick();
        // These choices are made and then dropped: going back to the list and picking again clears
        // them.
        choose(w, Outcome::Improved, Outcome::Transferred);
        w.tabDcr->setCurrentIndex(0);
        w.mshFlexDcrList->setRow(rowOf(*w.mshFlexDcrList, kReady));
        w.mshFlexDcrList_DblClick();
        QCOMPARE(w.outcome->ResultCode(), QString());
        UiResponder ui;
        ui.expect(QStringLiteral("Please choose the Result and the Disposition of this patient."))
            .title(QStringLiteral("Message"));
        gui::click(w.lblExit[1]);
        QVERIFY(ui.verify());
        // A result without a disposition is refused with the same message, and nothing is written
        // either time.
        w.outcome->optResults[Outcome::Improved]->click();
        ui.expect(QStringLiteral("Please choose the Result and the Disposition of this patient."));
        gui::click(w.lblExit[1]);
        QVERIFY(ui.verify());
        QVERIFY(dischargeDate(kReady).isNull());
    }

    void cancelledValidationAsksAgainAndKeepsTheEntries()
    {
        frmDischargeComm& w = openAndPick();
        choose(w, Outcome::Recovered, Outcome::Discharged);
        w.txtFinalDiagnosis->setPlainText(QStringLiteral("HERNIA, REPAIRED"));
        // Shown after each cancelled validation. Yes asks for validation again; No ends the save.
        const QString again = QStringLiteral("Selected patient will not be discharged! \r\n"
                                             "Are you sure you want to discharge this patient?");
        {
            UiResponder ui;
            // The answers run in the order the boxes appear: proceed, cancel, ask again, cancel,
            // then No.
            ui.expect(
                  QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"), ui::vbYes)
                .title(QStringLiteral("WARNING"));
            cancelValidation(ui);
            ui.expect(again, ui::vbYes).title(QStringLiteral("Message"));
            cancelValidation(ui);
            ui.expect(again, ui::vbNo);
            gui::click(w.lblExit[1]);
            QVERIFY(ui.verify());
        }
        // A declined save keeps the pick, the diagnosis and the outcome choices, so the user can
        // retry.
        QCOMPARE(w.tabDcr->currentIndex(), 1);
        QCOMPARE(w.PickedAdmission(), kReady);
        QCOMPARE(w.txtFinalDiagnosis->toPlainText(), QStringLiteral("HERNIA, REPAIRED"));
        QVERIFY(w.outcome->optResults[Outcome::Recovered]->isChecked());
        QVERIFY(dischargeDate(kReady).isNull());
    }

    void noToTheQuestionResetsThePanel()
    {
        frmDischargeComm& w = openAndPick();
        choose(w, Outcome::Recovered, Outcome::Discharged);
        UiResponder ui;
        // Answering No at the first question, unlike cancelling validation, drops the pick and
        // shuts the tab.
        ui.expect(QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"), ui::vbNo);
        gui::click(w.lblExit[1]);
        QVERIFY(ui.verify());
        QCOMPARE(w.tabDcr->currentIndex(), 0);
        QVERIFY(!w.tabDcr->isTabEnabled(1));
        QVERIFY(dischargeDate(kReady).isNull());
    }

    void dischargeTakesThePatientOffTheList()
    {
        frmDischargeComm& w = openAndPick();
        choose(w, Outcome::Improved, Outcome::Hpr);
        // A pasted apostrophe is stored as typed.
        const QString diagnosis = QStringLiteral("INGUINAL HERNIA, RIGHT\nS/P LICHTENSTEIN'S REPAIR");
        w.txtFinalDiagnosis->setPlainText(QStringLiteral("  ") + diagnosis + QStringLiteral("\n"));
        {
            UiResponder ui;
            ui.expect(
                QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"), ui::vbYes);
            validate(ui, QStringLiteral("SN01"));
            ui.expect(QStringLiteral("Patient Successfully Discharged !"));
            gui::click(w.lblExit[1]);
            QVERIFY(ui.verify());
        }
        const data::Recordset row = bench->fx.select(
            QStringLiteral("SELECT DischargeDate, DischargeResult, Disposition, DischargedBy FROM "
                           "PATIENT_DATA.tbPatient WHERE IDNum = ?"),
            { kReady });
        QVERIFY(!row.isNull(QStringLiteral("DischargeDate")));
        // Improved and Hpr are stored as "2" and "6"; DischargedBy is the user who validated.
        QCOMPARE(row.text(QStringLiteral("DischargeResult")), QStringLiteral("2"));
        QCOMPARE(row.text(QStringLiteral("Disposition")), QStringLiteral("6"));
        QCOMPARE(row.text(QStringLiteral("DischargedBy")), QStringLiteral("SN01"));
        QCOMPARE(bench->fx
                     .value(QStringLiteral("SELECT FinalDiagnosis FROM PATIENT_DATA.tbPatientHistory "
                                           "WHERE IDNum = ?"),
                         { kReady })
                     .toString(),
            diagnosis);
        QCOMPARE(w.tabDcr->currentIndex(), 0);
        // After the discharge the panel is back on the list and the patient is no longer in it.
        QCOMPARE(rowOf(*w.mshFlexDcrList, kReady), -1);
    }

    // The patient list behind the panel is read again after the discharge:
    // the discharged patient leaves it without a Refresh; the patient picked
    // there stays picked unless it is the discharged one. A workspace open on
    // the discharged patient closes with the discharge (the patient's typed
    // work was asked about before it), one open on another patient stays.
    void dischargeReadsThePatientListAgain_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<int>("workspace");
        QTest::newRow("another patient picked") << "24000102" << int(NoWorkspace);
        QTest::newRow("discharged patient picked") << kReady << int(NoWorkspace);
        QTest::newRow("workspace of another patient") << "24000102" << int(StaysOpen);
        QTest::newRow("workspace of the patient, closed before") << kReady << int(ClosedBefore);
        QTest::newRow("workspace of the patient, open") << kReady << int(ClosesWithIt);
    }
    void dischargeReadsThePatientListAgain()
    {
        QFETCH(QString, picked);
        QFETCH(int, workspace);
        // The patient list is shown first and its row count recorded before any pick.
        frmSearch& search = ui::forms().get<frmSearch>();
        search.Show();
        QVERIFY(search.RowOf(kReady) > 0);
        const int rows = search.mshflexList->Rows();
        // A single click picks the patient into g().IDNum; the double-click below opens the
        // frmFinal workspace.
        gui::clickCell(search.mshflexList, search.RowOf(picked), frmSearch::ColPatientName);
        QCOMPARE(g().IDNum.trimmed(), picked);
        if (workspace != NoWorkspace) {
            gui::doubleClickCell(search.mshflexList, search.RowOf(picked), frmSearch::ColPatientName);
            frmFinal* final = ui::forms().find<frmFinal>();
            QVERIFY(final);
            // QTRY_COMPARE is used because the workspace fills in its id after an event-loop turn.
            QTRY_COMPARE(final->txtId->text().trimmed(), picked);
            if (workspace == ClosedBefore) {
                UiResponder ui;
                // Closing the workspace asks this question first; Yes lets it close before the
                // discharge starts.
                ui.expect(QStringLiteral("Do you want to close the current window?"), ui::vbYes);
                final->cmdExit_Click();
                QVERIFY(ui.verify());
            }
        }

        frmDischargeComm& w = openAndPick();
        choose(w, Outcome::Improved, Outcome::Hpr);
        w.txtFinalDiagnosis->setPlainText(kDiagnosis);
        {
            UiResponder ui;
            ui.expect(
                QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"), ui::vbYes);
            validate(ui, QStringLiteral("SN01"));
            ui.expect(QStringLiteral("Patient Successfully Discharged !"));
            gui::click(w.lblExit[1]);
            QVERIFY(ui.verify());
        }
        // At once, without waiting for a window to go.
        QCOMPARE(search.RowOf(kReady), 0);
        QCOMPARE(search.mshflexList->Rows(), rows - 1);
        // Only a workspace open on another patient is still loaded.
        QCOMPARE(ui::forms().isLoaded<frmFinal>(), workspace == StaysOpen);
        if (picked == kReady) {
            // When the discharged patient was the one picked, the pick is cleared and every
            // procedure link is disabled.
            QVERIFY(g().IDNum.isEmpty());
            for (QLabel* link : search.lblProcedures)
                QVERIFY(!link->isEnabled());
        } else {
            QCOMPARE(g().IDNum.trimmed(), picked);
            // Otherwise the pick stays on the same patient, and the highlighted row follows it to
            // its new index.
            QCOMPARE(search.mshflexList->Row(), search.RowOf(picked));
        }
        if (workspace == StaysOpen)
            QCOMPARE(ui::forms().get<frmFinal>().txtId->text().trimmed(), picked);
        // Once the closed window is gone the list stays as it is.
        QTest::qWait(20);
        QCOMPARE(search.mshflexList->Rows(), rows - 1);
    }

    void finalDiagnosisNotSavedIsTold()
    {
        // With no history row the diagnosis has nowhere to go, but the discharge itself still goes
        // through.
        bench->fx.exec(
            QStringLiteral("DELETE FROM PATIENT_DATA.tbPatientHistory WHERE IDNum = ?"), { kReady });
        frmDischargeComm& w = openAndPick();
        choose(w, Outcome::Recovered, Outcome::Discharged);
        w.txtFinalDiagnosis->setPlainText(kDiagnosis);
        UiResponder ui;
        ui.expect(
            QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"), ui::vbYes);
        validate(ui, QStringLiteral("HN01"));
        ui.expect(QStringLiteral("Patient Successfully Discharged !"));
        // After the success message, a separate box reports the unsaved diagnosis. The discharge
        // date is still written.
        ui.expectContaining(QStringLiteral("the final diagnosis was not saved"))
            .title(QStringLiteral("Message"));
        gui::click(w.lblExit[1]);
        QVERIFY(ui.verify());
        QVERIFY(!dischargeDate(kReady).isNull());
    }

    void mainWindowOpensThePanel()
    {
        UiResponder ui;
        // The shell hook shows the panel modally, and lblExit[0] closes it so that the hook
        // returns.
        ui.onModal<frmDischargeComm>([](frmDischargeComm& d) { gui::click(d.lblExit[0]); });
        shell::hooks().ShowDischargeComm();
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<frmDischargeComm>());
    }
};
RR_REGISTER_TEST(TestDischargePanel);

#include "tst_discharge_panel.moc"
