// The vital signs page: the keystroke filter and the range checks on Enter,
// the history from the request lists, and the save (its checks, the eleven
// values, the last recognised profile, one transaction) and print.
#include "ClinicalBench.h"

#include "clinical/ClinicalPages.h"
#include "clinical/VitalSigns.h"
#include "platform/data/Error.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/SaveAnswers.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;
using clinical::VitalSignsPage;

namespace {

// The vital signs tab of the demo admission, shown.
VitalSignsPage* vitalSigns(ClinicalBench& bench)
{
    // Returns whatever openPage gives for the vital signs tab; every caller checks it with QVERIFY
    // first, so a missing page fails that test instead of crashing on a null pointer.
    return bench.openPage<VitalSignsPage>(frmFinal::TabVitalSigns);
}

// Looks a box up by its object name among the page's children. The data rows use these names, so
// "txtBloodPressure0" and "txtBloodPressure1" tell the two blood pressure boxes apart; a name with
// no match gives nullptr.
QLineEdit* box(VitalSignsPage* page, const QString& name)
{
    return page->findChild<QLineEdit*>(name);
}

// Answers the boxes as UiResponder does and notes, for each, the text box
// that had the focus and its selected text ("txtTemperature: 45").
class FocusAtEachBox : public testing::UiResponder
{
public:
    // One entry per message box, in the order the boxes were asked; messageSelectsItsBox compares
    // the whole list, so both order and count matter.
    QStringList seen;
    // Notes the focus before answering, so each entry shows what the nurse sees while the message
    // is open, not what the page does after the answer.
    int msgBox(const QString& prompt, int buttons, const QString& title) override
    {
        // qobject_cast yields null when no widget has the focus or the focused widget is not a
        // QLineEdit; that case is noted as "no box".
        const auto* focused = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
        seen.append(focused ? focused->objectName() + QStringLiteral(": ") + focused->selectedText()
                            : QStringLiteral("no box"));
        // Handing on to UiResponder keeps its expectations matched in order and returns the answer
        // it was told to give.
        return UiResponder::msgBox(prompt, buttons, title);
    }
};

} // namespace

// Each slot builds its own ClinicalBench and opens the page afresh. The counts of 3 and the grid's
// 4 rows rely on each slot starting from the demo admission's three stored sets.
class VitalSignsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Letters, blanks, "-" and "+" never reach the boxes (the oxygen
    // saturation's neither); ".", "/" and digits do.
    void keyFilter_data()
    {
        // Every row types the same keys, "a -+1./2", and "shown" is the text the box must hold
        // afterwards.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // Four typed keys pass the filter ("1", ".", "/", "2"), but for this box and the other
        // rows showing "1./" the expected text ends after three characters; only temperature and
        // oxygen expect all four.
        QTest::newRow("systolic") << "txtBloodPressure0"
                                  << "1./";
        QTest::newRow("diastolic") << "txtBloodPressure1"
                                   << "1./";
        QTest::newRow("temperature") << "txtTemperature"
                                     << "1./2";
        QTest::newRow("respiratory") << "txtRespiratoryrate"
                                     << "1./";
        QTest::newRow("pulse") << "txtPulserate"
                               << "1./";
        QTest::newRow("oxygen") << "txtO2Sat"
                                << "1./2";
    }
    // The keys go through gui::type as keystrokes so the page's key handling sees each one;
    // setText would put the text in without any key events and test nothing.
    void keyFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        QLineEdit* target = box(page, name);
        // The box gets the focus first, so the typed keys and Ctrl+A reach this box and no other.
        gui::focus(target);
        gui::type(target, QStringLiteral("a -+1./2"));
        QCOMPARE(target->text(), shown);
        // Ctrl+A is no typed character: it selects the box's text.
        gui::pressKey(target, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(target->selectedText(), shown);
    }

    // Enter checks the value against its range: bounds pass, a value outside
    // asks, No keeps the nurse at the box (the systolic box for the
    // diastolic), Yes or a value in range moves on.
    void enterChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("question"); // "" none
        // The value the responder gives when the question comes: ui::vbNo or ui::vbYes; 0 on rows
        // where nothing is asked.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("focus");
        // The temperature box asks a different string, "Is this Entry Correct ?" with a blank
        // before the mark; enterChecks uses that blank to tell which title to expect.
        const QString ask = QStringLiteral("Is this Entry Correct?");
        // 70 and 200 pass with no question; the next row shows 201 asks, so 200 is the last
        // systolic value taken silently.
        QTest::newRow("systolic 70") << "txtBloodPressure0"
                                     << "70"
                                     << "" << 0 << "txtBloodPressure1";
        QTest::newRow("systolic 200") << "txtBloodPressure0"
                                      << "200"
                                      << "" << 0 << "txtBloodPressure1";
        // After No on 201 the focus stays in the systolic box and the text is left as typed.
        QTest::newRow("systolic 201 no") << "txtBloodPressure0"
                                         << "201" << ask << int(ui::vbNo) << "txtBloodPressure0";
        // An empty systolic box is questioned too; Yes lets the nurse move on to the diastolic box
        // with it still empty.
        QTest::newRow("systolic empty yes") << "txtBloodPressure0"
                                            << "" << ask << int(ui::vbYes) << "txtBloodPressure1";
        // No on a diastolic value sends the focus back to the systolic box, not to the diastolic
        // one.
        QTest::newRow("diastolic 49 no") << "txtBloodPressure1"
                                         << "49" << ask << int(ui::vbNo) << "txtBloodPressure0";
        // 150 passes because the systolic box holds 999, so the diastolic value is not above it.
        QTest::newRow("diastolic 150") << "txtBloodPressure1"
                                       << "150"
                                       << "" << 0 << "txtTemperature";
        QTest::newRow("temperature 37.5") << "txtTemperature"
                                          << "37.5"
                                          << "" << 0 << "txtRespiratoryrate";
        // 36.9 is questioned where 37.5 is not; this row expects the temperature's own spaced
        // question.
        QTest::newRow("temperature 36.9 no")
            << "txtTemperature"
            << "36.9"
            << "Is this Entry Correct ?" << int(ui::vbNo) << "txtTemperature";
        QTest::newRow("respiratory 8") << "txtRespiratoryrate"
                                       << "8"
                                       << "" << 0 << "txtPulserate";
        // An empty respiratory rate is questioned, and No keeps the focus there.
        QTest::newRow("respiratory empty no") << "txtRespiratoryrate"
                                              << "" << ask << int(ui::vbNo) << "txtRespiratoryrate";
        // 101 is questioned, and Yes moves on to the pulse box.
        QTest::newRow("respiratory 101 yes") << "txtRespiratoryrate"
                                             << "101" << ask << int(ui::vbYes) << "txtPulserate";
        // A pulse in range moves on to the oxygen saturation box, the last one in the chain.
        QTest::newRow("pulse 110") << "txtPulserate"
                                   << "110"
                                   << "" << 0 << "txtO2Sat";
        QTest::newRow("pulse empty no") << "txtPulserate"
                                        << "" << ask << int(ui::vbNo) << "txtPulserate";
    }
    void enterChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, question);
        QFETCH(int, answer);
        QFETCH(QString, focus);
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        // The diastolic rows: a systolic value far above, so only the range speaks.
        page->txtBloodPressure[0]->setText(QStringLiteral("999"));
        QLineEdit* target = box(page, name);
        // The value is set directly, past the key filter, so Return is the only key event the box
        // receives.
        target->setText(value);
        gui::focus(target);
        testing::UiResponder r;
        // No expectation is set on rows with an empty question.
        if (!question.isEmpty())
            r.expect(question, answer)
                .title(question.endsWith(QLatin1String(" ?")) ? QStringLiteral("Message")
                                                              : QStringLiteral("Confirmation"))
                .buttons(ui::vbYesNo | ui::vbQuestion);
        gui::press(target, ui::vbKeyReturn);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // The check never rewrites the value: after No on "201" the box still reads "201".
        QCOMPARE(target->text(), value);
    }

    // A value no living patient can have is refused on Enter, whatever the
    // nurse would answer, with the box's name and limits; just inside the
    // limits the box's own question still asks; an oxygen saturation below
    // 85 asks the common question, an empty one is no reading and passes.
    void enterLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // "" none; "Is this..." asked and answered Yes
        QTest::addColumn<QString>("focus");
        const QString ask = QStringLiteral("Is this Entry Correct?");
        // The temperature's question, with a blank before the mark; enterLimits picks the
        // "Message" title by that blank.
        const QString askTemperature = QStringLiteral("Is this Entry Correct ?");
        const QString systolic
            = QStringLiteral("Blood Pressure (systolic) must be a number from 20 to 350 mmHg.");
        const QString temperature = QString::fromUtf8("Temperature must be a number from 20 to 46 \u00B0C.");
        const QString pulse = QStringLiteral("Pulse Rate must be a number from 10 to 350 a minute.");
        const QString oxygen = QStringLiteral("Oxygen Saturation must be a number from 20 to 100 %.");
        // Both 900 and 351 are refused; 350 is only questioned, so 350 is the highest systolic
        // value a nurse can confirm.
        QTest::newRow("systolic 900") << "txtBloodPressure0"
                                      << "900" << systolic << "txtBloodPressure0";
        QTest::newRow("systolic 351") << "txtBloodPressure0"
                                      << "351" << systolic << "txtBloodPressure0";
        QTest::newRow("systolic 350 asks") << "txtBloodPressure0"
                                           << "350" << ask << "txtBloodPressure1";
        // 19 is refused and 20 only asks, so the systolic limits are inclusive: 20 through 350.
        QTest::newRow("systolic 19") << "txtBloodPressure0"
                                     << "19" << systolic << "txtBloodPressure0";
        QTest::newRow("systolic 20 asks") << "txtBloodPressure0"
                                          << "20" << ask << "txtBloodPressure1";
        // A refused diastolic value sends the focus to the systolic box, as a No does in
        // enterChecks.
        QTest::newRow("diastolic 301") << "txtBloodPressure1"
                                       << "301"
                                       << "Blood Pressure (diastolic) must be a number from 0 to 300 mmHg."
                                       << "txtBloodPressure0";
        // 0 is within the diastolic limits but still questioned; Yes moves on to the temperature
        // box.
        QTest::newRow("diastolic 0 asks") << "txtBloodPressure1"
                                          << "0" << ask << "txtTemperature";
        QTest::newRow("temperature 60") << "txtTemperature"
                                        << "60" << temperature << "txtTemperature";
        // 46.1 is refused and 46 is questioned, so the upper temperature limit is inclusive, the
        // same as 20 at the lower end.
        QTest::newRow("temperature 46.1") << "txtTemperature"
                                          << "46.1" << temperature << "txtTemperature";
        QTest::newRow("temperature 46 asks") << "txtTemperature"
                                             << "46" << askTemperature << "txtRespiratoryrate";
        QTest::newRow("temperature 19.9") << "txtTemperature"
                                          << "19.9" << temperature << "txtTemperature";
        QTest::newRow("temperature 20 asks") << "txtTemperature"
                                             << "20" << askTemperature << "txtRespiratoryrate";
        // 151 is refused and 150 only asks: the respiratory limits end at 150.
        QTest::newRow("respiratory 151") << "txtRespiratoryrate"
                                         << "151"
                                         << "Respiratory Rate must be a number from 0 to 150 a minute."
                                         << "txtRespiratoryrate";
        QTest::newRow("respiratory 150 asks") << "txtRespiratoryrate"
                                              << "150" << ask << "txtPulserate";
        // Pulse limits are 10 through 350: 351 and 9 are refused, and 300 is questioned.
        QTest::newRow("pulse 351") << "txtPulserate"
                                   << "351" << pulse << "txtPulserate";
        QTest::newRow("pulse 9") << "txtPulserate"
                                 << "9" << pulse << "txtPulserate";
        QTest::newRow("pulse 300 asks") << "txtPulserate"
                                        << "300" << ask << "txtO2Sat";
        // Every oxygen row expects the focus to stay in txtO2Sat, whether the value is refused,
        // questioned or passed.
        QTest::newRow("oxygen 12") << "txtO2Sat"
                                   << "12" << oxygen << "txtO2Sat";
        QTest::newRow("oxygen 101") << "txtO2Sat"
                                    << "101" << oxygen << "txtO2Sat";
        QTest::newRow("oxygen 20 asks") << "txtO2Sat"
                                        << "20" << ask << "txtO2Sat";
        QTest::newRow("oxygen 84 asks") << "txtO2Sat"
                                        << "84" << ask << "txtO2Sat";
        // 85 is the lowest oxygen saturation that passes with no message at all; 84 is questioned.
        QTest::newRow("oxygen 85") << "txtO2Sat"
                                   << "85"
                                   << ""
                                   << "txtO2Sat";
        QTest::newRow("oxygen empty") << "txtO2Sat"
                                      << ""
                                      << ""
                                      << "txtO2Sat";
    }
    void enterLimits()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        // With the systolic value so high, a diastolic row can meet only its range, never the
        // above-systolic check.
        page->txtBloodPressure[0]->setText(QStringLiteral("999"));
        QLineEdit* target = box(page, name);
        target->setText(value);
        gui::focus(target);
        {
            testing::UiResponder r;
            // The blank-before-"?" test has to come first: the temperature question also starts
            // with "Is this" and would otherwise be expected under the "Confirmation" title.
            if (message.endsWith(QLatin1String(" ?")))
                r.expect(message, ui::vbYes)
                    .title(QStringLiteral("Message"))
                    .buttons(ui::vbYesNo | ui::vbQuestion);
            else if (message.startsWith(QLatin1String("Is this")))
                r.expect(message, ui::vbYes)
                    .title(QStringLiteral("Confirmation"))
                    .buttons(ui::vbYesNo | ui::vbQuestion);
            else if (!message.isEmpty())
                r.expect(message).title(QStringLiteral("Notification")).buttons(ui::vbInformation);
            gui::press(target, ui::vbKeyReturn);
            // Fails unless each expected message was shown; on rows with an empty message nothing
            // is expected.
            QVERIFY(r.verify());
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // A refused value stays in its box unchanged, so the nurse mends it rather than retyping
        // it.
        QCOMPARE(target->text(), value);
    }

    // A diastolic value above the systolic one cannot be passed with Enter,
    // and is refused before an out-of-range diastolic value is questioned;
    // equal passes.
    void diastolicAboveSystolic()
    {
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        // Diastolic 160 against systolic 120: the only message expected is the refusal, titled
        // with the application name and with OK only.
        page->txtBloodPressure[0]->setText(QStringLiteral("120"));
        page->txtBloodPressure[1]->setText(QStringLiteral("160"));
        gui::focus(page->txtBloodPressure[1]);
        {
            testing::UiResponder r;
            r.expect(QStringLiteral("INVALID ENTRY!"))
                .title(QApplication::applicationName())
                .buttons(ui::vbOKOnly);
            gui::press(page->txtBloodPressure[1], ui::vbKeyReturn);
        }
        // The refusal returns the nurse to the systolic box, where the wrong value may lie.
        QCOMPARE(QApplication::focusWidget(), page->txtBloodPressure[0]);
        // Equal values, 120 and 120, pass, and the focus goes on to the temperature box.
        page->txtBloodPressure[1]->setText(QStringLiteral("120"));
        gui::focus(page->txtBloodPressure[1]);
        gui::press(page->txtBloodPressure[1], ui::vbKeyReturn);
        QCOMPARE(QApplication::focusWidget(), page->txtTemperature);
    }

    // The history lists the admission's sets with the encoder's name; a visit
    // without sets shows the headings and one empty row, print disabled.
    void history()
    {
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        ui::FlexGrid* grid = page->history;
        // A heading row plus the admission's three stored sets, one row each.
        QCOMPARE(grid->Rows(), 4);
        QCOMPARE(grid->Cols(), 13);
        // The heading keeps its trailing blanks; QCOMPARE needs the text exactly.
        QCOMPARE(grid->TextMatrix(0, 1), QStringLiteral("Date / Time         "));
        // Blood pressure is shown as systolic and diastolic joined by "/".
        QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("100/60"));
        QCOMPARE(grid->TextMatrix(3, 7), QStringLiteral("DELA PAZ, HELEN"));
        QVERIFY(page->cmdPrintVitalSigns->isEnabled());
        // Expects gui::cutColumns to report nothing for the filled grid.
        QVERIFY(gui::cutColumns(*grid).isEmpty());

        // Empties the table behind the page's back; the grid changes only after the click below
        // reloads it.
        bench.fx.exec(QStringLiteral("DELETE FROM STATION..tbNurseVitalSigns"));
        gui::click(page->cmdVitalExit[1]);
        // With no sets the grid keeps its heading row and a single blank row rather than none.
        QCOMPARE(grid->Rows(), 2);
        QVERIFY(grid->TextMatrix(1, 1).isEmpty());
        QVERIFY(!page->cmdPrintVitalSigns->isEnabled());
    }

    // Without a systolic value or a temperature nothing is asked or saved.
    void incomplete_data()
    {
        QTest::addColumn<QString>("systolic");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("no temperature") << "120"
                                        << "";
        QTest::newRow("no systolic") << ""
                                     << "37";
    }
    void incomplete()
    {
        QFETCH(QString, systolic);
        QFETCH(QString, temperature);
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        page->txtBloodPressure[0]->setText(systolic);
        page->txtTemperature->setText(temperature);
        // The one expected message; no validation is answered, so the save must stop before asking
        // for one.
        testing::UiResponder r;
        r.expect(QStringLiteral("Can't save incomplete Vital Signs."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation);
        gui::click(page->cmdSaveVitalSign);
        // No call to the save procedure is recorded for either row.
        QVERIFY(bench.fx.callsTo(QStringLiteral("STATION..Nurse_UpdateVitalSigns")).empty());
    }

    // The save sends the eleven values (pulse before respiratory rate, values
    // as typed) in a transaction, empties the boxes and lists the new set; a
    // later save without a profile chosen sends the last profile without code.
    void save()
    {
        ClinicalBench bench;
        // A fixed clock makes the date value exact. It is sent month first with a 12-hour clock,
        // so hour 15 appears as 03 with PM.
        bench.fx.setNow(QDateTime(QDate(2024, 5, 14), QTime(15, 4, 5)));
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        bool inTransaction = false;
        // Replaces the save procedure with a stub of eleven parameters, a to k. The stub records
        // whether the connection was inside a transaction at the moment of the call and returns an
        // empty recordset.
        bench.fx.addProcedure(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
            QStringLiteral("a, b, c, d, e, f, g, h, i, j, k"),
            [&](data::SqliteBackend&, const QVariantList&) {
                inTransaction = modGlobals::db().inTransaction();
                return data::Recordset();
            });
        // The diastolic box is left empty, so the blood pressure is sent as "120/"; the
        // temperature keeps its trailing blank, "37 ".
        page->txtBloodPressure[0]->setText(QStringLiteral("120"));
        page->txtTemperature->setText(QStringLiteral("37 "));
        page->txtPulserate->setText(QStringLiteral("80"));
        page->txtRespiratoryrate->setText(QStringLiteral("18"));
        page->txtO2Sat->setText(QStringLiteral("98"));
        page->cmbProfile->setCurrentText(QStringLiteral("Every Hour"));
        {
            testing::UiResponder r;
            // Answers the validation with "SN01", which comes back as the seventh value sent.
            ClinicalBench::validate(r, QStringLiteral("SN01"));
            gui::click(page->cmdSaveVitalSign);
        }
        // Checked on the stub's own reading, taken during the call, not after the save has
        // finished.
        QVERIFY(inTransaction);
        auto calls = bench.fx.callsTo(QStringLiteral("STATION..Nurse_UpdateVitalSigns"));
        QCOMPARE(calls.size(), size_t(1));
        // Sent in this order: the first two values, then blood pressure, temperature, pulse,
        // respiratory rate, the validating code, oxygen saturation, the profile, and the last two
        // values.
        const QVariantList expected { "24000101", "05/14/2024 03:04:05 PM", "120/", "37 ", "80", "18", "SN01",
            "98", "Every Hour", "2", "DONE" };
        QCOMPARE(calls[0].values, expected);
        // After a successful save the boxes are emptied, oxygen saturation included.
        QVERIFY(page->txtO2Sat->text().isEmpty());
        QVERIFY(page->txtBloodPressure[0]->text().isEmpty());

        // Clears the profile choice; the blood pressure and temperature are filled again because
        // the first save emptied them.
        page->cmbProfile->setCurrentIndex(-1);
        page->txtBloodPressure[0]->setText(QStringLiteral("110"));
        page->txtTemperature->setText(QStringLiteral("37"));
        {
            testing::UiResponder r;
            ClinicalBench::validate(r, QStringLiteral("SN01"));
            gui::click(page->cmdSaveVitalSign);
        }
        calls = bench.fx.callsTo(QStringLiteral("STATION..Nurse_UpdateVitalSigns"));
        QCOMPARE(calls.size(), size_t(2));
        // The ninth value still carries the profile chosen before, and the tenth is sent empty.
        QCOMPARE(calls[1].values[8], QVariant("Every Hour"));
        QCOMPARE(calls[1].values[9], QVariant(""));
    }

    // A suite that takes no writes (read-only, or full): the nurse reads that
    // nothing was saved, no set was written and the values stay in their
    // boxes for another save.
    void saveTheSuiteRefusesSaysNothingWasSaved_data() { testing::addRefusalRows(); }
    void saveTheSuiteRefusesSaysNothingWasSaved()
    {
        // Each row from addRefusalRows names one way the suite refuses writes, cast back to
        // SuiteFixture::Refusal below.
        QFETCH(int, refusal);
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        const QString table = QStringLiteral("STATION..tbNurseVitalSigns");
        // The row count is taken before the refusal is switched on, so the comparison below sees
        // only this save's effect.
        const int before = bench.fx.count(table);
        page->txtBloodPressure[0]->setText(QStringLiteral("120"));
        page->txtBloodPressure[1]->setText(QStringLiteral("80"));
        page->txtTemperature->setText(QStringLiteral("37"));
        // Refusal is switched on after the boxes are filled and before the click, so only the save
        // meets it.
        bench.fx.refuseWrites(testing::SuiteFixture::Refusal(refusal));
        {
            testing::UiResponder r;
            ClinicalBench::validate(r, QStringLiteral("SN01"));
            // Registers the expected "nothing was saved" message on this responder before the
            // click that should bring it.
            testing::expectNothingSaved(r);
            gui::click(page->cmdSaveVitalSign);
            QVERIFY(r.verify());
            // Separate from verify: fails unless the nurse was actually told that nothing was
            // saved.
            QVERIFY(testing::toldNothingSaved(r));
        }
        QCOMPARE(bench.fx.count(table), before);
        // The values survive the refusal so that another save can send them again.
        QCOMPARE(page->txtBloodPressure[0]->text(), QStringLiteral("120"));
        QCOMPARE(page->txtTemperature->text(), QStringLiteral("37"));
    }

    // The save checks every filled box as Enter does, whether or not Enter
    // was pressed: a value the nurse does not confirm, one that is not a
    // number, a value no living patient can have or a systolic value below
    // the diastolic one saves nothing and puts the focus where to mend it.
    // A value that cannot stand is refused before any other box is
    // questioned ("others ask"): the nurse never confirms values only to have
    // the save refused.
    void saveChecksEveryBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // False: the other boxes hold usual values. True: they hold values that would each be
        // questioned, so the row's message must come before any question.
        QTest::addColumn<bool>("othersAsk");
        const QString ask = QStringLiteral("Is this Entry Correct?");
        QTest::newRow("systolic 210") << "txtBloodPressure0"
                                      << "210" << ask << "txtBloodPressure0" << false;
        QTest::newRow("diastolic above systolic") << "txtBloodPressure1"
                                                  << "140"
                                                  << "INVALID ENTRY!"
                                                  << "txtBloodPressure0" << false;
        QTest::newRow("temperature 45") << "txtTemperature"
                                        << "45"
                                        << "Is this Entry Correct ?"
                                        << "txtTemperature" << false;
        // "3..7" passes the key filter, having only digits and dots, yet is not a number; the save
        // must still catch it.
        QTest::newRow("temperature 3..7") << "txtTemperature"
                                          << "3..7"
                                          << "Temperature must be a number."
                                          << "txtTemperature" << false;
        QTest::newRow("respiratory 4") << "txtRespiratoryrate"
                                       << "4" << ask << "txtRespiratoryrate" << false;
        QTest::newRow("pulse 300") << "txtPulserate"
                                   << "300" << ask << "txtPulserate" << false;
        // "8/0" shows that "/" passing the key filter does not make a pulse value a number.
        QTest::newRow("pulse 8/0") << "txtPulserate"
                                   << "8/0"
                                   << "Pulse Rate must be a number."
                                   << "txtPulserate" << false;
        QTest::newRow("oxygen abc") << "txtO2Sat"
                                    << "abc"
                                    << "Oxygen Saturation must be a number."
                                    << "txtO2Sat" << false;
        QTest::newRow("oxygen 101") << "txtO2Sat"
                                    << "101"
                                    << "Oxygen Saturation must be a number from 20 to 100 %."
                                    << "txtO2Sat" << false;
        QTest::newRow("oxygen 12") << "txtO2Sat"
                                   << "12"
                                   << "Oxygen Saturation must be a number from 20 to 100 %."
                                   << "txtO2Sat" << false;
        // 84 is questioned, as on Enter, and the question is answered No.
        QTest::newRow("oxygen 84") << "txtO2Sat"
                                   << "84" << ask << "txtO2Sat" << false;
        QTest::newRow("systolic 900") << "txtBloodPressure0"
                                      << "900"
                                      << "Blood Pressure (systolic) must be a number from 20 to 350 mmHg."
                                      << "txtBloodPressure0" << false;
        QTest::newRow("temperature 60")
            << "txtTemperature"
            << "60" << QString::fromUtf8("Temperature must be a number from 20 to 46 \u00B0C.")
            << "txtTemperature" << false;
        // With othersAsk the systolic 60, temperature 45 and respiratory 120 would each ask, yet
        // only the oxygen refusal is expected.
        QTest::newRow("oxygen 12, others ask") << "txtO2Sat"
                                               << "12"
                                               << "Oxygen Saturation must be a number from 20 to 100 %."
                                               << "txtO2Sat" << true;
        QTest::newRow("oxygen not a number, others ask") << "txtO2Sat"
                                                         << "9.8."
                                                         << "Oxygen Saturation must be a number."
                                                         << "txtO2Sat" << true;
        QTest::newRow("pulse 400, others ask") << "txtPulserate"
                                               << "400"
                                               << "Pulse Rate must be a number from 10 to 350 a minute."
                                               << "txtPulserate" << true;
        // 65 is above the others-ask systolic value of 60, so the refusal comes although the
        // diastolic box in that setup is otherwise empty.
        QTest::newRow("diastolic above systolic, others ask") << "txtBloodPressure1"
                                                              << "65"
                                                              << "INVALID ENTRY!"
                                                              << "txtBloodPressure0" << true;
    }

    void saveChecksEveryBox()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(bool, othersAsk);
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        // Usual values, or three that would each be questioned.
        page->txtBloodPressure[0]->setText(othersAsk ? QStringLiteral("60") : QStringLiteral("120"));
        page->txtBloodPressure[1]->setText(othersAsk ? QString() : QStringLiteral("80"));
        page->txtTemperature->setText(othersAsk ? QStringLiteral("45") : QStringLiteral("37.2"));
        page->txtRespiratoryrate->setText(othersAsk ? QStringLiteral("120") : QStringLiteral("16"));
        page->txtPulserate->setText(QStringLiteral("72"));
        page->txtO2Sat->setText(QStringLiteral("97"));
        // The row's box is set last, over the usual value; for example "diastolic above systolic"
        // puts 140 against a systolic 120.
        box(page, name)->setText(value);
        {
            testing::UiResponder r;
            // Questions are answered No with Yes/No question buttons expected; any other message
            // is expected with no answer given.
            if (message.startsWith(QLatin1String("Is this")))
                r.expect(message, ui::vbNo).buttons(ui::vbYesNo | ui::vbQuestion);
            else
                r.expect(message);
            gui::click(page->cmdSaveVitalSign);
            QVERIFY(r.verify());
        }
        QVERIFY(bench.fx.callsTo(QStringLiteral("STATION..Nurse_UpdateVitalSigns")).empty());
        // Three rows are still stored: the demo admission's sets, with nothing added.
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseVitalSigns")), 3);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(box(page, name)->text(), value);
    }

    // Before each message the box it speaks of has the focus with its whole
    // text selected, on Enter and on the save; after a No the nurse is back
    // in the box with its text selected to type over.
    void messageSelectsItsBox()
    {
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        // Three values that are each questioned, checked in box order: systolic, temperature,
        // pulse.
        page->txtBloodPressure[0]->setText(QStringLiteral("60"));
        page->txtTemperature->setText(QStringLiteral("45"));
        page->txtPulserate->setText(QStringLiteral("300"));
        {
            FocusAtEachBox r;
            r.expect(QStringLiteral("Is this Entry Correct?"), ui::vbYes);
            r.expect(QStringLiteral("Is this Entry Correct ?"), ui::vbYes);
            // The third question, on the pulse, is answered No, which stops the save there.
            r.expect(QStringLiteral("Is this Entry Correct?"), ui::vbNo);
            gui::click(page->cmdSaveVitalSign);
            QVERIFY(r.verify());
            QCOMPARE(
                r.seen, (QStringList { "txtBloodPressure0: 60", "txtTemperature: 45", "txtPulserate: 300" }));
        }
        QCOMPARE(QApplication::focusWidget(), page->txtPulserate);
        // After the No the whole "300" is selected again, ready to be typed over.
        QCOMPARE(page->txtPulserate->selectedText(), QStringLiteral("300"));

        page->txtRespiratoryrate->setText(QStringLiteral("4"));
        gui::focus(page->txtRespiratoryrate);
        // Moves the caret after the "4" so nothing is selected before Return; the entry seen then
        // shows the page selecting the text itself before it asks.
        page->txtRespiratoryrate->setCursorPosition(1);
        {
            FocusAtEachBox r;
            r.expect(QStringLiteral("Is this Entry Correct?"), ui::vbNo);
            gui::press(page->txtRespiratoryrate, ui::vbKeyReturn);
            QCOMPARE(r.seen, QStringList { "txtRespiratoryrate: 4" });
        }
    }

    // A value out of range that the nurse confirms is saved as typed.
    void confirmedValueIsSaved()
    {
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        page->txtBloodPressure[0]->setText(QStringLiteral("120"));
        // 42.5 is within the temperature limits but outside the unquestioned range, so the spaced
        // question comes and is answered Yes.
        page->txtTemperature->setText(QStringLiteral("42.5"));
        {
            testing::UiResponder r;
            r.expect(QStringLiteral("Is this Entry Correct ?"), ui::vbYes).title(QStringLiteral("Message"));
            // Validates with no code given, since the code is not checked here.
            ClinicalBench::validate(r);
            gui::click(page->cmdSaveVitalSign);
        }
        const auto calls = bench.fx.callsTo(QStringLiteral("STATION..Nurse_UpdateVitalSigns"));
        QCOMPARE(calls.size(), size_t(1));
        // The fourth value sent is the temperature, sent as typed.
        QCOMPARE(calls[0].values[3], QVariant("42.5"));
    }

    // The demo suite's own procedure stores the set; the history shows it.
    void saveStoresTheSet()
    {
        // No stub is set up, so the suite's own save procedure writes the set into the table the
        // history reads.
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        page->txtBloodPressure[0]->setText(QStringLiteral("130"));
        page->txtBloodPressure[1]->setText(QStringLiteral("85"));
        page->txtTemperature->setText(QStringLiteral("37.2"));
        page->cmbProfile->setCurrentText(QStringLiteral("Every 15 minutes"));
        testing::UiResponder r;
        ClinicalBench::validate(r, QStringLiteral("HN01"));
        gui::click(page->cmdSaveVitalSign);
        // The heading, the three demo sets and the new set, which becomes the last row, row 4.
        QCOMPARE(page->history->Rows(), 5);
        QCOMPARE(page->history->TextMatrix(4, 2), QStringLiteral("130/85"));
        QCOMPARE(page->history->TextMatrix(4, 9), QStringLiteral("Every 15 minutes"));
        // Column 10 of the new row is expected to read "5".
        QCOMPARE(page->history->TextMatrix(4, 10), QStringLiteral("5"));
    }

    // A cancelled validation saves nothing and keeps the boxes; a refused
    // statement is rolled back and keeps them too.
    void cancelledOrFailed()
    {
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        page->txtBloodPressure[0]->setText(QStringLiteral("120"));
        page->txtTemperature->setText(QStringLiteral("37"));
        {
            testing::UiResponder r;
            // Cancelling the validation ends the save before anything is written.
            ClinicalBench::cancelValidation(r);
            gui::click(page->cmdSaveVitalSign);
        }
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseVitalSigns")), 3);
        // A procedure that first deletes every stored set, then throws; only a rollback can bring
        // the count back to 3.
        bench.fx.addProcedure(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
            QStringLiteral("a, b, c, d, e, f, g, h, i, j, k"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                modGlobals::db().execute(QStringLiteral("DELETE FROM STATION..tbNurseVitalSigns"));
                throw data::Error(QStringLiteral("refused"));
            });
        {
            testing::UiResponder r;
            ClinicalBench::validate(r);
            // The error shown to the nurse is expected to carry the thrown text.
            r.expectContaining(QStringLiteral("refused"));
            gui::click(page->cmdSaveVitalSign);
        }
        // The failed save must not leave the connection inside a transaction.
        QVERIFY(!modGlobals::db().inTransaction());
        // Three sets again means the delete made inside the procedure was undone with the rest of
        // the transaction.
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseVitalSigns")), 3);
        QCOMPARE(page->txtBloodPressure[0]->text(), QStringLiteral("120"));
    }

    // Printing the stored history opens exactly one report viewer titled "Vital Signs"; its text
    // must include "110/70", a blood pressure already stored before any save.
    void print()
    {
        ClinicalBench bench;
        VitalSignsPage* page = vitalSigns(bench);
        QVERIFY(page);
        gui::click(page->cmdPrintVitalSigns);
        const QList<frmReportViewer*> open = testing::reportViewers();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0]->Caption(), QStringLiteral("Vital Signs"));
        QVERIFY(open[0]->CRViewer1->plainText().contains(QLatin1String("110/70")));
    }
};

// Registers the class with the suite's test registry; the generated moc file included after it
// supplies the Q_OBJECT code for a class declared in a .cpp file.
RR_REGISTER_TEST(VitalSignsTest);
#include "tst_vitalsigns.moc"
