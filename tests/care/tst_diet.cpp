// Diet change and missing admission information: what is posted with and
// without a pick, the station log row, the one transaction of the save, and
// the missing-information save that keeps the stored diet.
#include "CareBench.h"

#include "care/frmCheckData.h"
#include "care/frmPostDiet.h"
#include "clinical/ClinicalPages.h"
#include "clinical/NursingProfile.h"
#include "platform/ui/Form.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

class DietTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window opens on the admission's diet; a pick replaces the remarks;
    // the save posts the picked diet with the extra-meal flag, writes the log
    // row and puts the new diet into the header.
    void pickedDietIsPostedAndLogged()
    {
        CareBench bench;
        frmFinal& w = bench.open();
        frmPostDiet& d = ui::forms().get<frmPostDiet>();
        QCOMPARE(d.txtOldDiet->text(), w.txtAdiet->text());
        QCOMPARE(d.txtDietCode->text(), QStringLiteral("SOFT"));
        QCOMPARE(d.txtRemarks->toPlainText(), QStringLiteral("Start with clear liquids"));

        bench.componentUi.answerPick(QStringLiteral("NPO"));
        gui::click(d.cmdSearchDiet);
        QCOMPARE(d.txtNewDiet->text(), QStringLiteral("Nothing by mouth"));
        QCOMPARE(d.txtRemarks->toPlainText(), QStringLiteral("No food or drink"));
        d.txtRemarks->setPlainText(QStringLiteral("Until the surgeon's round"));
        d.chkExtraMeal->setChecked(true);

        testing::UiResponder ui;
        ui.expect(QStringLiteral("Successfully updated patient's diet."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation);
        gui::click(d.Command1[0]);
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<frmPostDiet>());

        const auto row = bench.fx.select(
            QStringLiteral("SELECT DietID, Remarks, UserName, ExtraMeal, HospNum FROM "
                           "STATION..tbNurseDietLog WHERE IDNum = '24000101' AND UserName = 'NURSE SN01'"));
        QCOMPARE(row.RecordCount(), 1);
        QCOMPARE(row.text(QStringLiteral("DietID")), QStringLiteral("NPO"));
        QCOMPARE(row.text(QStringLiteral("Remarks")), QStringLiteral("Until the surgeon`s round"));
        QCOMPARE(row.text(QStringLiteral("UserName")), QStringLiteral("NURSE SN01"));
        QCOMPARE(row.text(QStringLiteral("ExtraMeal")), QStringLiteral("Y"));
        QCOMPARE(
            bench.fx
                .value(QStringLiteral("SELECT DietID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '24000101'"))
                .toString(),
            QStringLiteral("NPO"));
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbStationLogs"),
                     QStringLiteral("Idnum = '24000101' AND UserID = 'SN01'")),
            1);
        QCOMPARE(w.txtAdiet->text(), QStringLiteral("Nothing by mouth"));
    }

    // Without a pick the current diet code is posted again; the log's NEWDIET
    // part is empty and the extra-meal flag is an empty text.
    void saveWithoutPickPostsTheCurrentDiet()
    {
        CareBench bench;
        frmFinal& w = bench.open();
        const QString oldDiet = w.txtAdiet->text();
        frmPostDiet& d = ui::forms().get<frmPostDiet>();
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Successfully updated patient's diet."));
        gui::click(d.Command1[0]);
        QVERIFY(ui.verify());
        QCOMPARE(bench.fx
                     .value(QStringLiteral("SELECT DietID || '|' || ExtraMeal FROM STATION..tbNurseDietLog "
                                           "WHERE UserName = 'NURSE SN01'"))
                     .toString(),
            QStringLiteral("SOFT|"));
        QCOMPARE(
            bench.fx.value(QStringLiteral("SELECT Remarks FROM STATION..tbStationLogs WHERE UserID = 'SN01'"))
                .toString(),
            QStringLiteral("OLDDIET:") + oldDiet
                + QStringLiteral(" OLDREMARKS:Start with clear liquids NEWDIET: ")
                + QStringLiteral("NEWREMARKS:Start with clear liquids"));
    }

    // A cancelled validation writes nothing and keeps the window; an
    // admission without a diet opens the look-up first and writes nothing.
    void nothingIsWrittenUntilUserAndDiet()
    {
        CareBench bench;
        bench.open();
        frmPostDiet& d = ui::forms().get<frmPostDiet>();
        bench.validUser.clear();
        gui::click(d.Command1[0]);
        QCOMPARE(bench.validations, 1);
        QVERIFY(ui::forms().isLoaded<frmPostDiet>());

        d.txtDietCode->clear();
        bench.componentUi.answerPick(std::nullopt);
        gui::click(d.Command1[0]);
        QCOMPARE(bench.componentUi.picks.size(), size_t(1));
        QCOMPARE(bench.validations, 1);
        QCOMPARE(bench.fx.count(
                     QStringLiteral("STATION..tbNurseDietLog"), QStringLiteral("UserName = 'NURSE SN01'")),
            0);
        QCOMPARE(
            bench.fx.count(QStringLiteral("STATION..tbStationLogs"), QStringLiteral("UserID = 'SN01'")), 0);
    }

    // When the log row cannot be written the diet row is rolled back too and
    // the window stays open with the error box.
    void failedLogRollsTheDietBack()
    {
        CareBench bench;
        bench.open();
        frmPostDiet& d = ui::forms().get<frmPostDiet>();
        bench.fx.exec(QStringLiteral("DROP TABLE STATION.tbStationLogs"));
        testing::UiResponder ui;
        ui.expectContaining(QStringLiteral("Please notify your IT department."));
        gui::click(d.Command1[0]);
        QVERIFY(ui.verify());
        QCOMPARE(bench.fx.count(
                     QStringLiteral("STATION..tbNurseDietLog"), QStringLiteral("UserName = 'NURSE SN01'")),
            0);
        QCOMPARE(
            bench.fx
                .value(QStringLiteral("SELECT DietID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '24000101'"))
                .toString(),
            QStringLiteral("SOFT"));
        QVERIFY(ui::forms().isLoaded<frmPostDiet>());
    }

    // Missing information: a blank diet is refused; a save without a pick
    // keeps the stored diet code and copies the texts into the header.
    void missingInformationKeepsTheStoredDiet()
    {
        CareBench bench;
        frmFinal& w = bench.open();
        frmCheckData& d = ui::forms().get<frmCheckData>();
        QCOMPARE(d.txtEntry[0]->toPlainText(), QStringLiteral("ACUTE APPENDICITIS"));
        const QString diet = d.txtDiet[0]->text();
        QVERIFY(!diet.isEmpty());

        testing::UiResponder ui;
        d.txtDiet[0]->clear();
        ui.expect(QStringLiteral("Can't save a blank diet!"))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbExclamation);
        gui::click(d.cmdOption[0]);
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<frmCheckData>());

        d.txtDiet[0]->setText(diet);
        d.txtEntry[1]->setPlainText(QStringLiteral("PAIN AT THE WOUND"));
        gui::click(d.cmdOption[0]);
        QVERIFY(!ui::forms().isLoaded<frmCheckData>());
        QCOMPARE(
            bench.fx
                .value(QStringLiteral("SELECT DietID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '24000101'"))
                .toString(),
            QStringLiteral("SOFT"));
        QCOMPARE(
            bench.fx
                .value(QStringLiteral(
                    "SELECT ChiefComplaint FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '24000101'"))
                .toString(),
            QStringLiteral("PAIN AT THE WOUND"));
        QCOMPARE(clinical::profilePage(w)->txtChiefComplaints->text(), QStringLiteral("PAIN AT THE WOUND"));
        QCOMPARE(w.txtDiagnosis->text(), QStringLiteral("ACUTE APPENDICITIS"));
    }

    // A picked diet in the missing-information window is the one stored.
    void missingInformationStoresAPickedDiet()
    {
        CareBench bench;
        bench.open();
        frmCheckData& d = ui::forms().get<frmCheckData>();
        d.txtDiet[0]->setText(QStringLiteral("DM"));
        gui::press(d.txtDiet[0], 13);
        QCOMPARE(d.txtDiet[0]->text(), QStringLiteral("Diabetic"));
        gui::click(d.cmdOption[0]);
        QCOMPARE(
            bench.fx
                .value(QStringLiteral("SELECT DietID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '24000101'"))
                .toString(),
            QStringLiteral("DM"));
    }
};

RR_REGISTER_TEST(DietTest);
#include "tst_diet.moc"
