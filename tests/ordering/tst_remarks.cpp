// The exam remarks dialog: Enter with its answers and the write-back of the
// patient's flags, Esc (a cancel that carries nothing of an earlier exam),
// the specimen of a laboratory exam, the reason of procedure, the STAT
// cash-basis bypass and the AM pick-up.
#include "OrderBench.h"

#include "ordering/frmRemarks.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace gui = testing::gui;

namespace {

const QString kPatient = QStringLiteral("24000101");

// What a showing looked like before the user answered.
struct Seen
{
    bool portableShown = false;
    bool amPickUpShown = false;
    bool statSelected = false;
    bool routineEnabled = false;
    bool statEnabled = false;
    QString remarks;
    QString specimen;
    bool specimenListShown = false;
    int specimenRows = 0;
};

Seen look(const frmRemarks& d)
{
    Seen s;
    s.portableShown = d.chkPortable->isVisible();
    s.amPickUpShown = d.chkAMPickUp->isVisible();
    s.statSelected = d.Option1[1]->isChecked();
    s.routineEnabled = d.Option1[0]->isEnabled();
    s.statEnabled = d.Option1[1]->isEnabled();
    s.remarks = d.txtRemarks->toPlainText();
    s.specimen = d.lblSpecimen[1]->text();
    s.specimenListShown = d.Picture1->isVisible();
    s.specimenRows = d.mshflexSpecimen->Rows() - 1;
    return s;
}

void addLabExam(OrderBench& bench, const QString& code, const QString& name)
{
    bench.fx.insert(QStringLiteral("BUILD_FILE..tbCoLabExam"),
        { { "LabexamID", code }, { "LabExam", name }, { "LabSectionID", "CHE" }, { "RateA", 100 } });
}

} // namespace

class RemarksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Enter hands back the answers, writes the flags back to the admission and
    // empties the department; the specimen of a non-laboratory exam is "0".
    void enterGivesTheAnswers()
    {
        OrderBench bench;
        bench.open();
        GlobalState& v = g();
        v.TransplantType = QStringLiteral("Transplant");
        v.DialysisType = QStringLiteral("Pre-Dialysis");
        Seen seen;
        testing::UiResponder r;
        r.onModal<frmRemarks>([&](frmRemarks& d) {
            seen = look(d);
            QCOMPARE(d.windowTitle(), QStringLiteral("Remarks Entry"));
            QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.Command1));
            gui::click(d.Option1[1]);
            QCOMPARE(d.txtRemarks->toPlainText(), QStringLiteral("STAT"));
            gui::pressKey(d.txtRemarks, Qt::Key_End, Qt::ControlModifier);
            gui::type(d.txtRemarks, QStringLiteral(" o'clock"));
            gui::type(d.txtReason, QStringLiteral("rule out pneumonia"));
            gui::click(d.chkPortable);
            gui::click(d.Command1);
        });
        QVERIFY(frmRemarks::AskFor(QStringLiteral("XR")));

        QVERIFY(seen.portableShown);
        QVERIFY(!seen.amPickUpShown);
        QVERIFY(!seen.statSelected);
        QVERIFY(seen.remarks.isEmpty());
        QCOMPARE(v.RemarksStat, QStringLiteral("Y"));
        QCOMPARE(v.RemarksText, QStringLiteral("STAT OCLOCK")); // capitals, no apostrophe
        QCOMPARE(v.RemarksReason, QStringLiteral("RULE OUT PNEUMONIA"));
        QVERIFY(v.RemarksPortable);
        QVERIFY(!v.RemarksAMPickUp);
        QCOMPARE(v.SpecimenCode, QStringLiteral("0"));
        QVERIFY(!v.RemarksCancelled);
        QVERIFY(frmRemarks::DeptID().isEmpty());
        QVERIFY(!ui::forms().isLoaded<frmRemarks>());

        const auto calls = bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"));
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].values, (QVariantList { kPatient, "1", "1", "I" }));
        QCOMPARE(v.TransplantID, QStringLiteral("1"));
        QCOMPARE(v.DialysisID, QStringLiteral("1"));
    }

    // Esc cancels: nothing is written, and an earlier exam's STAT, remarks
    // and reason do not come back for the next one.
    void escCarriesNothing()
    {
        OrderBench bench;
        bench.open();
        GlobalState& v = g();
        testing::UiResponder r;
        r.onModal<frmRemarks>([](frmRemarks& d) {
            gui::click(d.Option1[1]);
            gui::type(d.txtReason, QStringLiteral("TRAUMA"));
            gui::click(d.Command1);
        });
        QVERIFY(frmRemarks::AskFor(QStringLiteral("CT")));
        QCOMPARE(v.RemarksStat, QStringLiteral("Y"));
        bench.fx.clearLog();

        r.onModal<frmRemarks>([](frmRemarks& d) {
            gui::click(d.Option1[1]);
            gui::press(d.txtRemarks, ui::vbKeyEscape);
        });
        frmRemarks::setDeptID(QStringLiteral("HS"));
        ui::forms().get<frmRemarks>().ShowModal();
        QVERIFY(v.RemarksCancelled);
        QVERIFY(frmRemarks::DeptID().isEmpty());
        QCOMPARE(v.RemarksStat, QStringLiteral("N"));
        QVERIFY(v.RemarksText.isEmpty());
        QVERIFY(v.RemarksReason.isEmpty());
        QVERIFY(!v.RemarksPortable);
        QVERIFY(bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo")).empty());

        // AskFor clears the signal for its caller.
        r.onModal<frmRemarks>([](frmRemarks& d) { gui::press(d.Command1, ui::vbKeyEscape); });
        QVERIFY(!frmRemarks::AskFor(QStringLiteral("XR")));
        QVERIFY(!v.RemarksCancelled);
    }

    // The specimen of a laboratory exam: one is taken at once, none reads
    // "None", several open the list and Enter waits for a click in it. A
    // specimen without a description still counts by its code.
    void laboratorySpecimen_data()
    {
        QTest::addColumn<QString>("exam");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("listRows"); // 0: no list
        QTest::newRow("one") << "1001"
                             << "Blood"
                             << "01" << 0;
        QTest::newRow("none") << "1099"
                              << "None"
                              << "0" << 0;
        QTest::newRow("several") << "1007"
                                 << ""
                                 << "" << 2;
        QTest::newRow("one without a description") << "1098"
                                                   << ""
                                                   << "09" << 0;
    }
    void laboratorySpecimen()
    {
        QFETCH(QString, exam);
        QFETCH(QString, box);
        QFETCH(QString, code);
        QFETCH(int, listRows);
        OrderBench bench;
        bench.open();
        addLabExam(bench, QStringLiteral("1099"), QStringLiteral("Lipid profile"));
        addLabExam(bench, QStringLiteral("1098"), QStringLiteral("Stool exam"));
        bench.fx.insert(
            QStringLiteral("BUILD_FILE..tbCoSpecimen"), { { "SpecimenID", "09" }, { "Specimen", "" } });
        bench.fx.insert(QStringLiteral("BUILD_FILE..tbCoLabExamSpecimen"),
            { { "LabExamID", "1098" }, { "SpecimenID", "09" } });
        GlobalState& v = g();

        Seen seen;
        testing::UiResponder r;
        if (listRows > 0)
            r.expect(QStringLiteral("Please select specimen!")).title(QStringLiteral("Notification"));
        r.onModal<frmRemarks>([&](frmRemarks& d) {
            seen = look(d);
            if (listRows > 0) {
                gui::click(d.Command1); // refused: no specimen yet
                QVERIFY(d.isVisible());
                QVERIFY(d.Picture1->isVisible());
                gui::clickCell(d.mshflexSpecimen, 2, 2);
                QVERIFY(!d.Picture1->isVisible());
                QCOMPARE(d.lblSpecimen[1]->text(), QStringLiteral("Swab"));
            }
            gui::click(d.Command1);
        });
        QVERIFY(frmRemarks::AskFor(QStringLiteral("LB"), exam));

        QVERIFY(seen.amPickUpShown);
        QVERIFY(!seen.portableShown);
        QCOMPARE(seen.specimen, box);
        QCOMPARE(seen.specimenListShown, listRows > 0);
        if (listRows > 0) {
            QCOMPARE(seen.specimenRows, listRows);
            QCOMPARE(v.SpecimenCode, QStringLiteral("03"));
        } else {
            QCOMPARE(v.SpecimenCode, code);
        }
        QVERIFY(frmRemarks::ExamID().isEmpty());
    }

    // The reason of procedure is required for XR, US, CT, MI and MR when the
    // hospital asks for it (or for one client); blanks do not count.
    void reasonOfProcedure_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("refused");
        QTest::newRow("x-ray, switch on") << "XR" << true << "" << true;
        QTest::newRow("MRI, client KWO") << "MR" << false << "KWO" << true;
        QTest::newRow("x-ray, switch off") << "XR" << false << "" << false;
        QTest::newRow("heart station, switch on") << "HS" << true << "" << false;
    }
    void reasonOfProcedure()
    {
        QFETCH(QString, dept);
        QFETCH(bool, required);
        QFETCH(QString, client);
        QFETCH(bool, refused);
        OrderBench bench;
        bench.open();
        g().blnRequireRadioReason = required;
        g().ClientCode = client;
        testing::UiResponder r;
        if (refused)
            r.expect(QStringLiteral("Please enter reason of procedure!"))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbCritical);
        r.onModal<frmRemarks>([&](frmRemarks& d) {
            gui::type(d.txtReason, QStringLiteral("   "));
            gui::click(d.Command1);
            QCOMPARE(d.isVisible(), refused);
            if (refused) {
                QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.txtReason));
                gui::type(d.txtReason, QStringLiteral("fall"));
                gui::click(d.Command1);
            }
        });
        QVERIFY(frmRemarks::AskFor(dept));
        QCOMPARE(g().RemarksReason.trimmed(), refused ? QStringLiteral("FALL") : QString());
    }

    // Under the STAT cash-basis bypass the dialog opens on Stat, both options
    // disabled; the AM pick-up of a laboratory exam selects Routine, and its
    // untick applies the exam's own priority (FBS: always STAT).
    void priorityAndAMPickUp()
    {
        OrderBench bench;
        bench.open();
        GlobalState& v = g();
        v.StatCashBasisBypass = true;
        Seen seen;
        testing::UiResponder r;
        r.onModal<frmRemarks>([&](frmRemarks& d) {
            seen = look(d);
            gui::click(d.Command1);
        });
        QVERIFY(frmRemarks::AskFor(QStringLiteral("US")));
        QVERIFY(seen.statSelected);
        QVERIFY(!seen.routineEnabled && !seen.statEnabled);
        QCOMPARE(seen.remarks, QStringLiteral("STAT"));
        QCOMPARE(v.RemarksStat, QStringLiteral("Y"));
        QCOMPARE(v.RemarksText, QStringLiteral("STAT"));

        v.StatCashBasisBypass = false;
        r.onModal<frmRemarks>([&](frmRemarks& d) {
            // FBS opens on Stat, its own priority.
            QVERIFY(d.Option1[1]->isChecked());
            gui::click(d.chkAMPickUp);
            // Ticked over Stat: Routine is selected, which empties the remarks.
            QVERIFY(d.Option1[0]->isChecked());
            QCOMPARE(d.txtRemarks->toPlainText(), QString());
            QVERIFY(!d.Option1[1]->isEnabled());
            QVERIFY(v.RemarksAMPickUp);
            gui::click(d.chkAMPickUp);
            QVERIFY(d.Option1[1]->isChecked());
            QVERIFY(!d.Option1[0]->isEnabled());
            QCOMPARE(d.txtRemarks->toPlainText(), QStringLiteral("STAT"));
            QVERIFY(!v.RemarksAMPickUp);
            gui::click(d.chkAMPickUp);
            gui::click(d.Command1);
        });
        QVERIFY(frmRemarks::AskFor(QStringLiteral("LB"), QStringLiteral("1003")));
        QVERIFY(v.RemarksAMPickUp);
        QCOMPARE(v.RemarksStat, QStringLiteral("N"));
        QVERIFY(v.RemarksText.isEmpty());
    }

    // The reader's doctor search failing on the database, from its button
    // and from Enter in its box: the error box each time, the dialog stays
    // open and Enter still gives the answers.
    void failingDoctorSearchShowsTheErrorBox()
    {
        OrderBench bench;
        bench.open();
        GlobalState& v = g();
        v.ClientCode = QStringLiteral("DUV");
        v.RemarksReaderDept = QStringLiteral("HS");
        bench.fx.exec(QStringLiteral("DROP TABLE BUILD_FILE..tbCoDoctor"));

        testing::UiResponder r;
        for (int i = 0; i < 2; ++i)
            r.expectContaining(QStringLiteral("\r\n\r\nPlease notify your IT department."))
                .title(QStringLiteral("Notification"));
        r.onModal<frmRemarks>([](frmRemarks& d) {
            QVERIFY(d.cmdReqDoc->isEnabled());
            d.txtRequestingDoctor[2]->setText(QStringLiteral("D001"));
            gui::click(d.cmdReqDoc);
            gui::press(d.txtRequestingDoctor[2], ui::vbKeyReturn);
            QVERIFY(d.isVisible());
            gui::click(d.Command1);
        });
        QVERIFY(frmRemarks::AskFor(QStringLiteral("HS")));
        QVERIFY(r.verify());
        QVERIFY(!v.RemarksCancelled);
    }

    // The dialog opens on the exam's default priority: a laboratory exam's
    // STAT flag "Y" forces Stat, "N" forbids it, any other flag lets the
    // server's clock decide (Stat after 17:00:00 and on Saturdays); the STAT
    // cash-basis bypass forces Stat over every flag, and other departments
    // open on Routine. The rule is read once per showing.
    void priorityAtOpening_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("bypass");
        QTest::addColumn<bool>("stat"); // Stat selected
        QTest::addColumn<bool>("routineEnabled");
        QTest::addColumn<bool>("statEnabled");
        const QDateTime tuesdayMorning(QDate(2024, 5, 14), QTime(9, 30));
        const QDateTime tuesdayAtFive(QDate(2024, 5, 14), QTime(17, 0));
        const QDateTime tuesdayEvening(QDate(2024, 5, 14), QTime(17, 0, 1));
        const QDateTime saturdayMorning(QDate(2024, 5, 18), QTime(9, 30));
        QTest::newRow("Y forces Stat") << "LB"
                                       << "Y" << tuesdayMorning << false << true << false << true;
        QTest::newRow("N forbids Stat") << "LB"
                                        << "N" << tuesdayEvening << false << false << true << false;
        QTest::newRow("blank, a weekday morning") << "LB"
                                                  << "" << tuesdayMorning << false << false << true << true;
        QTest::newRow("blank, 17:00:00 is not after five")
            << "LB"
            << "" << tuesdayAtFive << false << false << true << true;
        QTest::newRow("blank, after five") << "LB"
                                           << "" << tuesdayEvening << false << true << true << true;
        QTest::newRow("other flag, Saturday") << "LB"
                                              << "X" << saturdayMorning << false << true << true << true;
        QTest::newRow("bypass over Y") << "LB"
                                       << "Y" << tuesdayMorning << true << true << false << false;
        QTest::newRow("bypass over N") << "LB"
                                       << "N" << tuesdayMorning << true << true << false << false;
        QTest::newRow("bypass over blank") << "LB"
                                           << "" << tuesdayMorning << true << true << false << false;
        QTest::newRow("x-ray after five") << "XR"
                                          << "" << tuesdayEvening << false << false << true << true;
    }
    void priorityAtOpening()
    {
        QFETCH(QString, dept);
        QFETCH(QString, flag);
        QFETCH(QDateTime, now);
        QFETCH(bool, bypass);
        QFETCH(bool, stat);
        QFETCH(bool, routineEnabled);
        QFETCH(bool, statEnabled);
        OrderBench bench;
        bench.open();
        bench.fx.insert(QStringLiteral("BUILD_FILE..tbCoLabExam"),
            { { "LabexamID", "9001" }, { "LabExam", "TEST EXAM" }, { "LabSectionID", "CHE" },
                { "RateA", 100 }, { "stat", flag } });
        bench.fx.setNow(now);
        g().StatCashBasisBypass = bypass;
        bench.fx.clearLog();
        Seen seen;
        testing::UiResponder r;
        r.onModal<frmRemarks>([&](frmRemarks& d) {
            seen = look(d);
            gui::click(d.Command1);
        });
        QVERIFY(frmRemarks::AskFor(dept, QStringLiteral("9001")));

        QCOMPARE(seen.statSelected, stat);
        QCOMPARE(seen.routineEnabled, routineEnabled);
        QCOMPARE(seen.statEnabled, statEnabled);
        QCOMPARE(seen.remarks, stat ? QStringLiteral("STAT") : QString());
        QCOMPARE(g().RemarksStat, stat ? QStringLiteral("Y") : QStringLiteral("N"));
        const bool ruleRead = dept == QLatin1String("LB") && !bypass;
        QCOMPARE(int(bench.fx.statements().filter(QStringLiteral("tbcoLabExam"), Qt::CaseInsensitive).size()),
            ruleRead ? 1 : 0);
    }
};

RR_REGISTER_TEST(RemarksTest);
#include "tst_remarks.moc"
