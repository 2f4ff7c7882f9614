// Medication administration: the medicine list and the grids of a chosen
// medicine, the quantity rules of a save, the re-validation, the update of
// the quantity from the patient and the order date, and an admission without
// dispensed medicines.
#include "CareBench.h"

#include "care/frmAdministeredMeds.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportMedicationsheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace gui = testing::gui;

namespace {

// Chooses row `row` of the medicine list as a click does.
void choose(frmAdministeredMeds& d, int row = 1)
{
    d.mshflexList->setRow(row);
    d.mshflexList_Click();
}

} // namespace

class MedsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The dispensed ketorolac is listed with its administered dose; choosing
    // it fills the labels, the per-item list, its stock-card movement and the
    // recorded administration.
    void listsAndChoosesAMedicine()
    {
        CareBench bench;
        bench.open();
        frmAdministeredMeds& d = ui::forms().get<frmAdministeredMeds>();
        QCOMPARE(d.mshflexList->Rows(), 2);
        QCOMPARE(d.mshflexList->TextMatrix(1, 1), QStringLiteral("10002"));
        QCOMPARE(d.mshflexList->TextMatrix(1, 4), QStringLiteral("2"));
        QCOMPARE(d.mshflexList->TextMatrix(1, 5), QStringLiteral("1"));
        QCOMPARE(d.mshflexList->TextMatrix(0, 2), QStringLiteral("Description"));
        QVERIFY(d.cmdOption[0]->isEnabled());
        QVERIFY(!d.cmdUpdate->isEnabled());

        choose(d);
        QCOMPARE(d.SelectedRequestNum, QStringLiteral("100003"));
        QCOMPARE(d.lblMed[5]->text(), QStringLiteral(" KETOROLAC 30 MG AMPOULE"));
        QCOMPARE(d.lblMed[6]->text(), QStringLiteral(" 2"));
        QCOMPARE(d.lblMed[7]->text(), QStringLiteral(" 1"));
        QCOMPARE(d.mshflexMeds->Rows(), 2);
        QCOMPARE(d.mshFlexTrans->Rows(), 2);
        QCOMPARE(d.mshFlexTrans->TextMatrix(1, 6), QStringLiteral("ISSUED"));
        QCOMPARE(d.mshFlexTrans->TextMatrix(1, 7), QStringLiteral("2"));
        QCOMPARE(d.mshflexDetails->Rows(), 2);
        QCOMPARE(d.mshflexDetails->TextMatrix(1, 3), QStringLiteral("SN01"));
        QVERIFY(!d.chkOrder->isChecked());
        QVERIFY(!d.dtpOrder->isEnabled());
    }

    // One dose remains (2 posted, 1 given). The quantity recorded is the
    // number typed: a decimal or a simple fraction, under the same checks
    // (more than remains, zero); any other text is refused, never read as
    // its leading digits, and a mixed number is refused too.
    void quantityRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("saved"); // 0: refused
        QTest::newRow("the rest") << "1" << 1.0;
        QTest::newRow("decimal half") << "0.5" << 0.5;
        QTest::newRow("decimal without its zero") << ".5" << 0.5;
        QTest::newRow("fraction half") << "1/2" << 0.5;
        QTest::newRow("fraction three quarters") << "3/4" << 0.75;
        QTest::newRow("fraction of the whole rest") << "4/4" << 1.0;
        QTest::newRow("decimal more than remains") << "1.5" << 0.0;
        QTest::newRow("fraction more than remains") << "3/2" << 0.0;
        QTest::newRow("over zero") << "1/0" << 0.0;
        QTest::newRow("no denominator") << "2/" << 0.0;
        QTest::newRow("no numerator") << "/2" << 0.0;
        QTest::newRow("mixed number") << "1 1/2" << 0.0;
        QTest::newRow("two points") << "0..5" << 0.0;
        QTest::newRow("two slashes") << "1/2/2" << 0.0;
        QTest::newRow("zero fraction") << "0/2" << 0.0;
        QTest::newRow("more than remains") << "2" << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void quantityRules()
    {
        QFETCH(QString, typed);
        QFETCH(double, saved);
        CareBench bench;
        bench.open();
        bench.validUser = QStringLiteral("HN01");
        frmAdministeredMeds& d = ui::forms().get<frmAdministeredMeds>();
        choose(d);
        const QString mine = QStringLiteral("IDNum = '24000101' AND AdministeredBy = 'HN01'");
        const int before = bench.fx.count(QStringLiteral("STATION..tbNurseAdministeredMeds"), mine);
        d.txtQuantity->setText(typed);
        testing::UiResponder ui;
        if (saved > 0)
            ui.expect(QStringLiteral("Data successfully saved!")).buttons(ui::vbInformation);
        else
            ui.expect(QStringLiteral("Invalid Quantity!")).title(QStringLiteral("Message"));
        gui::click(d.cmdOption[0]);
        QVERIFY(ui.verify());
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseAdministeredMeds"), mine),
            before + (saved > 0 ? 1 : 0));
        if (saved > 0) {
            QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseAdministeredMeds"),
                         mine + QStringLiteral(" AND EnteredBy = 'HN01' AND Quantity = ?"), { saved }),
                1);
            // the window reloaded: nothing is chosen any more
            QVERIFY(d.SelectedItemCode.isEmpty() || d.lblMed[5]->text().isEmpty());
        } else {
            QCOMPARE(d.txtQuantity->text(), typed); // kept for the nurse to correct
        }
    }

    // Before a medicine is chosen every quantity is refused; a cancelled
    // validation asks again and No writes nothing.
    void saveNeedsAMedicineAndAUser()
    {
        CareBench bench;
        bench.open();
        frmAdministeredMeds& d = ui::forms().get<frmAdministeredMeds>();
        d.txtQuantity->setText(QStringLiteral("1"));
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Invalid Quantity!"));
        gui::click(d.cmdOption[0]);

        choose(d);
        d.txtQuantity->setText(QStringLiteral("1"));
        bench.validUser.clear();
        ui.expect(QStringLiteral(
                      "Administer medicine Data will not be saved! \nAre you sure you want to save this "
                      "transaction?"),
              ui::vbNo)
            .buttons(ui::vbYesNo | ui::vbInformation);
        gui::click(d.cmdOption[0]);
        QVERIFY(ui.verify());
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseAdministeredMeds")), 1);
    }

    // "Update" is refused until a medicine is chosen; then the quantity from
    // the patient goes with a Null order date, and an order date only after
    // the question was answered Yes.
    void updateRecordsQuantityAndOrderDate()
    {
        CareBench bench;
        bench.open();
        frmAdministeredMeds& d = ui::forms().get<frmAdministeredMeds>();
        testing::UiResponder ui;
        d.chkFromPx->setChecked(true);
        QVERIFY(d.cmdUpdate->isEnabled());
        ui.expect(QStringLiteral("Please choose a medicine from the list."));
        gui::click(d.cmdUpdate);
        QCOMPARE(bench.validations, 0);

        choose(d);
        d.chkFromPx->setChecked(true);
        d.txtRecievedFromPx->setText(QStringLiteral("1"));
        ui.expect(QStringLiteral("Medicine : KETOROLAC 30 MG AMPOULE Successfully Updated!"));
        gui::click(d.cmdUpdate);
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNursePatientMedicines"),
                     QStringLiteral("RequestNum = '100003' AND QtyFromPatient = 1 AND OrderedDate IS NULL "
                                    "AND UpdatedBy = 'SN01'")),
            1);
        QVERIFY(!d.cmdUpdate->isEnabled());

        choose(d);
        d.chkOrder->setChecked(true);
        const QString question
            = QStringLiteral("Are you sure you entered the correct Order Date of the Doctor?");
        ui.expect(question, ui::vbNo).buttons(ui::vbYesNo | ui::vbCritical);
        gui::click(d.cmdUpdate);
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNursePatientMedicines"),
                     QStringLiteral("OrderedDate IS NOT NULL")),
            0);
        ui.expect(question, ui::vbYes);
        ui.expectContaining(QStringLiteral("Successfully Updated!"));
        gui::click(d.cmdUpdate);
        QVERIFY(ui.verify());
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNursePatientMedicines"),
                     QStringLiteral("OrderedDate IS NOT NULL")),
            1);

        // The row now carries its order date: choosing it ticks the box.
        choose(d);
        QVERIFY(d.chkOrder->isChecked());
        QVERIFY(d.dtpOrder->isEnabled());
        QCOMPARE(d.lblMed[6]->text(), QStringLiteral(" 1"));
    }

    // The medication sheet lists what was given, in its own modal viewer.
    void medicationSheetShowsTheDosesGiven()
    {
        CareBench bench;
        bench.open();
        frmAdministeredMeds& d = ui::forms().get<frmAdministeredMeds>();
        testing::UiResponder ui;
        QString title, text;
        ui.onModal<frmReportMedicationsheet>([&](frmReportMedicationsheet& w) {
            title = w.windowTitle();
            text = w.CRViewer1->plainText();
            gui::closeBox(&w);
        });
        gui::click(d.cmdPrintMedsSheet);
        QVERIFY(ui.verify());
        QCOMPARE(title, QStringLiteral("Medication Sheet"));
        QVERIFY2(text.contains(QStringLiteral("KETOROLAC 30 MG AMPOULE")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("SN01")));
    }

    // An admission without dispensed medicines leaves the list and its
    // controls disabled.
    void noMedicinesDisablesTheList()
    {
        CareBench bench;
        bench.open(QStringLiteral("24000103"), QStringLiteral("100003"));
        frmAdministeredMeds& d = ui::forms().get<frmAdministeredMeds>();
        QVERIFY(d.mshflexList->TextMatrix(1, 1).isEmpty());
        for (QWidget* control :
            std::initializer_list<QWidget*> { d.mshflexList, d.cmdOption[0], d.mshflexDetails, d.mshflexMeds,
                d.mshFlexTrans, d.chkFromPx, d.chkOrder, d.cmdPrintMedsSheet })
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }

    // A medicine posted by the station itself is listed under its stock-card
    // number, net of what was returned.
    void stationPostingsAreListed()
    {
        CareBench bench;
        bench.open(QStringLiteral("24000104"), QStringLiteral("100004"));
        frmAdministeredMeds& d = ui::forms().get<frmAdministeredMeds>();
        QCOMPARE(d.mshflexList->Rows(), 2);
        QCOMPARE(d.mshflexList->TextMatrix(1, 1), QStringLiteral("10001"));
        QCOMPARE(d.mshflexList->TextMatrix(1, 4), QStringLiteral("6"));
        choose(d);
        QCOMPARE(d.mshFlexTrans->Rows(), 3);
    }
};

RR_REGISTER_TEST(MedsTest);
#include "tst_meds.moc"
