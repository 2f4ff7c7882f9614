// The discharge alerts: the discharge-notice poll and list, the
// ready-for-discharge poll with its blinking button, and the characters'
// double-clicks.
#include "platform/agent/CharacterHost.h"
#include "platform/agent/CharacterWindow.h"
#include "platform/data/Connection.h"
#include "platform/data/Procedures.h"
#include "platform/ui/Form.h"
#include "services/modGlobals.h"
#include "shell/ShellBench.h"
#include "shell/ShellHooks.h"
#include "shell/ShellVariables.h"
#include "shell/mdiOrMenu.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QPushButton>
#include <QTest>

namespace {

// Procedure names as the fixture records their calls; callsOf counts the calls made under these
// exact names.
const QString kNoticeCount = QStringLiteral("STATION..spRR_LoadDischargeNoticeCount");
const QString kReady = QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge");

// The demo's discharge notices and clearances give way to the ones a test sets.
void clearDemoNotices(ShellBench& bench)
{
    // Both tables are emptied so that only the notices and clearances a test inserts reach the
    // polls. startQuiet runs this before the shell starts.
    bench.fx.exec(QStringLiteral("DELETE FROM STATION.TBNURSEDISCHARGENOTICE"));
    bench.fx.exec(QStringLiteral("DELETE FROM STATION.tbNurseClearance"));
}

// `count` notices sent to billing of Recovery Room patients, none cleared.
void setNoticeCount(ShellBench& bench, int count)
{
    // Deleting first makes each call set the count rather than add to it, so a later call with 0
    // leaves no notice at all. Each notice takes the next of the two ids, so `count` must stay
    // between 0 and 2 or at() goes out of range.
    bench.fx.exec(QStringLiteral("DELETE FROM STATION.TBNURSEDISCHARGENOTICE"));
    const QStringList patients { QStringLiteral("24000101"), QStringLiteral("24000102") };
    for (int i = 0; i < count; ++i)
        bench.fx.insert(QStringLiteral("STATION.TBNURSEDISCHARGENOTICE"),
            { { "IDNUM", patients.at(i) }, { "RECORDSTATUS", "F" } });
}

// A patient in a Recovery Room bed whose notice billing has processed.
void addReadyPatient(
    ShellBench& bench, const QVariant& goodUpTo, const QString& idNum = QStringLiteral("24000101"))
{
    // Status "P" is what the ready-for-discharge poll picks up; setNoticeCount's "F" feeds the
    // notice count instead. The default id matches the first notice id, and a second id is what
    // makes a new patient in genieSentAwayUntilANewPatientIsReady.
    bench.fx.insert(QStringLiteral("STATION.TBNURSEDISCHARGENOTICE"),
        { { "IDNUM", idNum }, { "RECORDSTATUS", "P" }, { "GoodUpTo", goodUpTo } });
}

// The number of times the fixture saw `procedure` called since the bench started.
int callsOf(ShellBench& bench, const QString& procedure)
{
    return int(bench.fx.callsTo(procedure).size());
}

} // namespace

class DischargeAlertTest : public QObject
{
    Q_OBJECT

    mdiOrMenu* startQuiet(ShellBench& bench, const QString& user = QStringLiteral("HN01"))
    {
        // The demo's notices go before the shell starts. Timer1 is stopped and the default
        // character's speech and animation are cut to 10 ms, so a test only runs the timers it
        // fires itself and QTRY waits stay short.
        clearDemoNotices(bench);
        mdiOrMenu* main = bench.start(user, QStringLiteral("1234"));
        if (!main)
            return nullptr;
        main->Timer1.stop();
        main->Agent1->setSpeechDuration(10);
        main->Agent1->setAnimationDuration(10);
        return main;
    }

    static agent::Character& merlin(mdiOrMenu* main)
    {
        // The character is looked up by its exact lowercase name; merlinsDoubleClickOpensTheList
        // relies on that exactness.
        return main->Agent1->character(QStringLiteral("merlin"));
    }

private Q_SLOTS:
    // Two notices must bring Merlin up; none must leave him hidden.
    void noticePollAnnouncesAndRearms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        QTest::newRow("notices waiting") << 2 << true;
        QTest::newRow("none") << 0 << false;
    }
    // The notice timer starts idle, so the direct tick below is the only poll. The test expects
    // that tick to call the count procedure once and rearm the timer at 60000 ms whatever the
    // count.
    void noticePollAnnouncesAndRearms()
    {
        QFETCH(int, count);
        QFETCH(bool, shown);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        setNoticeCount(bench, count);
        QVERIFY(!main->tmrNotice.isActive());
        main->tmrNotice_Timer();
        QVERIFY(main->tmrNotice.isActive());
        QCOMPARE(main->tmrNotice.interval(), 60000);
        QCOMPARE(callsOf(bench, kNoticeCount), 1);
        QTRY_COMPARE(merlin(main).Visible(), shown);
    }

    // A failing poll shows the error box once, keeps polling, and announces
    // again once the database answers.
    void aFailingPollKeepsPollingAndReportsOnce()
    {
        // The count procedure is replaced by one that always throws, so each poll fails the same
        // way.
        ShellBench bench;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        bench.fx.addProcedure(QStringLiteral("STATION..spRR_LoadDischargeNoticeCount"), QString(),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The server is not available."));
            });
        {
            testing::UiResponder ui;
            ui.expectContaining(QStringLiteral("The server is not available."), ui::vbOK)
                .title(QStringLiteral("Notification"));
            // A 1 ms interval lets at least three failing polls run within the QTRY timeout. The
            // responder scope ends only after them, so one expected box covers the whole run.
            main->tmrNotice.setInterval(1);
            main->tmrNotice.start();
            QTRY_VERIFY(callsOf(bench, kNoticeCount) >= 3);
            QVERIFY(main->tmrNotice.isActive());
        }
        // Once the throwing procedure is removed, the poll reads the table again. The timer is
        // still running at 1 ms, so Merlin appears without a direct tick, and stopping it
        // afterwards keeps it from outliving the test.
        suite::procedures().unregister(QStringLiteral("STATION..spRR_LoadDischargeNoticeCount"));
        setNoticeCount(bench, 1);
        QTRY_VERIFY(merlin(main).Visible());
        main->tmrNotice.stop();
    }

    // A poll that finds a count of zero must hide a Merlin an earlier poll showed, not just leave
    // him as he was.
    void aCountOfZeroHidesMerlinAgain()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        setNoticeCount(bench, 1);
        main->tmrNotice_Timer();
        QTRY_VERIFY(merlin(main).Visible());
        setNoticeCount(bench, 0);
        main->tmrNotice_Timer();
        QTRY_VERIFY(!merlin(main).Visible());
    }

    // Whether or not a notice is chosen, the poll stays stopped while the list is open and runs
    // once after it closes.
    void listStopsThePollAndRunsItOnceWhenClosed_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("closed without a choice") << false;
        QTest::newRow("a notice chosen") << true;
    }
    // The hook stands in for the list window and checks from inside it that the poll is stopped
    // and Merlin is gone.
    void listStopsThePollAndRunsItOnceWhenClosed()
    {
        QFETCH(bool, valid);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        setNoticeCount(bench, 1);
        main->tmrNotice_Timer();
        QTRY_VERIFY(merlin(main).Visible());
        // Counted after the first poll, so the comparison below sees only the poll run when the
        // list closes.
        const int before = callsOf(bench, kNoticeCount);

        bool pollArmedWhileOpen = true;
        bool merlinShownWhileOpen = true;
        shell::hooks().ShowDischargeNoticeList = [&]() -> shell::DischargeNoticeChoice {
            (void)QTest::qWaitFor([&] { return !merlin(main).Visible(); }, 2000);
            pollArmedWhileOpen = main->tmrNotice.isActive();
            merlinShownWhileOpen = merlin(main).Visible();
            // Rearming here copies what the real list does on unload; the assertion on isActive
            // below depends on it.
            main->tmrNotice.start(); // the list's own unload arms the poll
            return shell::DischargeNoticeChoice { valid, QStringLiteral("2024000123") };
        };
        QStringList cleared;
        shell::hooks().ShowClearPatient = [&cleared](const QString& idNum) { cleared << idNum; };

        // ShowClearPatient must run only for a valid choice, and then with the chosen admission
        // number.
        main->mnuListDischargeNotice->trigger();
        QVERIFY(!pollArmedWhileOpen);
        QVERIFY(!merlinShownWhileOpen);
        QCOMPARE(cleared, valid ? QStringList { QStringLiteral("2024000123") } : QStringList());
        QCOMPARE(callsOf(bench, kNoticeCount), before + 1);
        QVERIFY(main->tmrNotice.isActive());
    }

    // Only the exact name "merlin" opens the list; different case and another character do
    // nothing.
    void merlinsDoubleClickOpensTheList()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        int lists = 0;
        shell::hooks().ShowDischargeNoticeList = [&lists] {
            ++lists;
            return shell::DischargeNoticeChoice {};
        };
        main->Agent1_DblClick(QStringLiteral("merlin"));
        QCOMPARE(lists, 1);
        main->Agent1_DblClick(QStringLiteral("Merlin")); // compared exactly
        main->Agent1_DblClick(QStringLiteral("robby"));
        QCOMPARE(lists, 1);
    }

    // An invalid QVariant means no patient row is inserted. The string "null" means a row whose
    // GoodUpTo is null, which an invalid QVariant cannot express because it already means no row.
    // Between 19 and 20 minutes past GoodUpTo the genie starts to announce; the button shows for
    // any ready patient.
    void readyForDischargePoll_data()
    {
        QTest::addColumn<QVariant>("goodUpTo"); // null: no patient waiting
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("announced");
        const QDateTime now = testing::SuiteFixture::defaultNow();
        QTest::newRow("nobody waiting") << QVariant() << false << false;
        QTest::newRow("19 minutes past") << QVariant(now.addSecs(-19 * 60)) << true << false;
        QTest::newRow("20 minutes past") << QVariant(now.addSecs(-20 * 60)) << true << true;
        QTest::newRow("no Good Up To") << QVariant(QStringLiteral("null")) << true << false;
    }
    void readyForDischargePoll()
    {
        QFETCH(QVariant, goodUpTo);
        QFETCH(bool, button);
        QFETCH(bool, announced);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        // The genie is loaded by the test and given the same short durations as the default
        // character.
        main->Agent1->load(QStringLiteral("genie"), QStringLiteral("genie.acs"));
        main->Agent1->character(QStringLiteral("genie")).setSpeechDuration(10);
        main->Agent1->character(QStringLiteral("genie")).setAnimationDuration(10);
        if (goodUpTo.isValid())
            addReadyPatient(bench, goodUpTo.toString() == QLatin1String("null") ? QVariant() : goodUpTo);

        // One direct tick: the blink timer, the button's visibility and its enabled state must
        // agree with `button`.
        main->tmrChkDischarge_Timer();
        QCOMPARE(!main->cmdDischarge->isHidden(), button);
        QCOMPARE(main->tmrDischarge.isActive(), button);
        QCOMPARE(main->cmdDischarge->isEnabled(), button); // a shown button acts
        agent::Character& genie = main->Agent1->character(QStringLiteral("genie"));
        if (announced) {
            QTRY_VERIFY(genie.Visible());
            QCOMPARE(genie.LanguageID(), 1033);
        } else {
            // Waiting 100 ms, well past the 10 ms durations, gives an announcement time to happen
            // before asserting it did not.
            QTest::qWait(100);
            QVERIFY(!genie.Visible());
        }
    }

    // A click sends the genie away; the polls leave it away while the same
    // patients wait, and call it back for a patient who was not ready then.
    void genieSentAwayUntilANewPatientIsReady()
    {
        // Thirty minutes past GoodUpTo is past the 20-minute threshold, so the first poll
        // announces.
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        main->Agent1->load(QStringLiteral("genie"), QStringLiteral("genie.acs"));
        agent::Character& genie = main->Agent1->character(QStringLiteral("genie"));
        genie.setSpeechDuration(10);
        genie.setAnimationDuration(10);
        const QDateTime overdue = testing::SuiteFixture::defaultNow().addSecs(-30 * 60);
        addReadyPatient(bench, overdue);
        main->tmrChkDischarge_Timer();
        QTRY_VERIFY(genie.Visible());

        QWidget* figure = genie.window();
        QTest::mouseClick(figure, Qt::LeftButton, Qt::NoModifier, figure->rect().center());
        QTRY_VERIFY(!genie.Visible());

        // Same patients, so the genie must stay away while the button keeps showing.
        main->tmrChkDischarge_Timer();
        QTest::qWait(100);
        QVERIFY(!genie.Visible());
        QVERIFY(!main->cmdDischarge->isHidden()); // the button still blinks

        // A second patient who was not ready at the click brings the genie back.
        addReadyPatient(bench, overdue, QStringLiteral("24000102"));
        main->tmrChkDischarge_Timer();
        QTRY_VERIFY(genie.Visible());
    }

    // The blink timer runs at 50 ms. Thirteen ticks are checked: the thirteenth colour equals the
    // first, so the cycle is twelve colours long, and BlinkStep is back at 1 afterwards.
    void blinkCyclesTwelveColours()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        QCOMPARE(main->tmrDischarge.interval(), 50);
        const QList<QColor> expected { { 255, 192, 192 }, { 255, 128, 128 }, { 255, 0, 0 }, { 192, 0, 0 },
            { 128, 0, 0 }, { 64, 0, 0 }, { 64, 0, 0 }, { 128, 0, 0 }, { 192, 0, 0 }, { 255, 0, 0 },
            { 255, 128, 128 }, { 255, 192, 192 }, { 255, 192, 192 } };
        for (int i = 0; i < expected.size(); ++i) {
            main->tmrDischarge_Timer();
            QCOMPARE(main->cmdDischarge->property("backColor").value<QColor>(), expected.at(i));
        }
        QCOMPARE(main->BlinkStep, 1);
    }

    // According to the row names, HN01 holds right 4 and SN01 does not.
    void genieDoubleClickNeedsRight4_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("with right 4") << "HN01" << true;
        QTest::newRow("without") << "SN01" << false;
    }
    // The spaces around IDNum test trimming: ValidateAdmission must receive "2024000123". The hook
    // also records whether the ready poll was stopped while the discharge window was open.
    void genieDoubleClickNeedsRight4()
    {
        QFETCH(QString, user);
        QFETCH(bool, allowed);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench, user);
        QVERIFY(main);
        g().IDNum = QStringLiteral(" 2024000123 ");
        bool pollArmedWhileOpen = true;
        int opened = 0;
        shell::hooks().ShowDischargeComm = [&] {
            ++opened;
            pollArmedWhileOpen = main->tmrChkDischarge.isActive();
        };
        QStringList validated;
        shell::hooks().ValidateAdmission = [&validated](const QString& idNum) {
            validated << idNum;
            return true;
        };
        int refreshed = 0;
        shell::hooks().RefreshAdmission = [&refreshed] { ++refreshed; };
        // Without the right, exactly this box is expected, and nothing else may open; ui.verify()
        // checks both.
        if (!allowed)
            ui.expect(QStringLiteral("You have no user rights to discharge patients."))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbInformation | ui::vbOKOnly);

        main->Agent1_DblClick(QStringLiteral("genie"));
        QVERIFY(ui.verify());
        QCOMPARE(opened, allowed ? 1 : 0);
        if (!allowed)
            return;
        QVERIFY(!pollArmedWhileOpen);
        QCOMPARE(validated, QStringList { QStringLiteral("2024000123") });
        QCOMPARE(refreshed, 1);
        // With an admission that validates the poll runs twice, and stays armed.
        QCOMPARE(callsOf(bench, kReady), 2);
        QVERIFY(main->tmrChkDischarge.isActive());
        QCOMPARE(main->tmrChkDischarge.interval(), 10000);
    }

    // A blank IDNum still opens the discharge window, but nothing is refreshed. This box's wording
    // differs in case from the genie's.
    void dischargeButtonNeedsRight4_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("with right 4 and a patient") << "HN01"
                                                    << "2024000123" << true << 1;
        QTest::newRow("with right 4, no patient") << "HN01"
                                                  << "  " << true << 0;
        QTest::newRow("without") << "SN01"
                                 << "2024000123" << false << 0;
    }
    void dischargeButtonNeedsRight4()
    {
        QFETCH(QString, user);
        QFETCH(QString, idNum);
        QFETCH(bool, opens);
        QFETCH(int, refreshes);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench, user);
        QVERIFY(main);
        g().IDNum = idNum;
        int opened = 0;
        shell::hooks().ShowDischargeComm = [&opened] { ++opened; };
        shell::hooks().ValidateAdmission = [](const QString&) { return true; };
        int refreshed = 0;
        shell::hooks().RefreshAdmission = [&refreshed] { ++refreshed; };
        if (!opens)
            ui.expect(QStringLiteral("You have no user rights to Discharge Patients."))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbInformation | ui::vbOKOnly);
        // The button never runs the ready poll, unlike the genie's double-click.
        main->cmdDischarge_Click();
        QVERIFY(ui.verify());
        QCOMPARE(opened, opens ? 1 : 0);
        QCOMPARE(refreshed, refreshes);
        QCOMPARE(callsOf(bench, kReady), 0);
    }

    // The count behind the poll, on the demo hospital: 24000090 went through
    // the Recovery Room and waits for its clearance; 24000104 was cleared.
    void noticeCountOfTheDemo_data()
    {
        // An empty `change` leaves the seeded demo untouched. Only a Recovery Room clearance
        // removes 24000090. A saved ("S") notice and a patient who never reached the Recovery Room
        // do not add to the count; a forwarded ("Y") notice and a Recovery Room visit do.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("count");
        QTest::newRow("as seeded") << "" << 1;
        QTest::newRow("cleared by the Recovery Room")
            << "INSERT INTO STATION.tbNurseClearance (IDNum, DepartmentID) VALUES ('24000090', 'RR')" << 0;
        QTest::newRow("cleared by the pharmacy only")
            << "INSERT INTO STATION.tbNurseClearance (IDNum, DepartmentID) VALUES ('24000090', 'PH')" << 1;
        QTest::newRow("stay reset, still in the room log")
            << "UPDATE STATION.TBRRSTAY SET CancelDateTime = GETDATE() WHERE IDnum = '24000090'" << 1;
        QTest::newRow("ward patient who never came")
            << "INSERT INTO STATION.TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS) VALUES ('23009901', 'F')"
            << 1;
        QTest::newRow("notice only saved")
            << "INSERT INTO STATION.TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS) VALUES ('24000101', 'S')"
            << 1;
        QTest::newRow("notice forwarded")
            << "INSERT INTO STATION.TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS) VALUES ('24000101', 'Y')"
            << 2;
        QTest::newRow("visit at the Recovery Room")
            << "INSERT INTO STATION.TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS) VALUES ('240501B', 'F')"
            << 2;
    }
    // This test needs no shell; it calls the count procedure straight on a demo fixture and
    // expects one row with the single column RecCount.
    void noticeCountOfTheDemo()
    {
        QFETCH(QString, change);
        QFETCH(int, count);
        testing::SuiteFixture fx { suite::Content::WithDemo };
        if (!change.isEmpty())
            fx.exec(change);
        const data::Recordset rs = fx.db().call(kNoticeCount + QLatin1Char(' '));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.fieldNames(), QStringList { QStringLiteral("RecCount") });
        QCOMPARE(rs.integer(QStringLiteral("RecCount")), count);
    }

    // Patients in the station's rooms whose notice billing processed or
    // forwarded, the most overdue first and those without "Good Up To" last.
    void readyPatientsOfTheStation()
    {
        // Setup: 24000104 overdue 30 minutes, 24000103 overdue 60, 24000102 forwarded with no
        // GoodUpTo, 24000105 still "F", and 24000090 processed but in a ward room.
        testing::SuiteFixture fx { suite::Content::WithDemo };
        const QDateTime now = fx.now();
        fx.exec(
            QStringLiteral("UPDATE STATION.TBNURSEDISCHARGENOTICE SET GoodUpTo = ? WHERE IDNUM = '24000104'"),
            { now.addSecs(-30 * 60) });
        fx.insert(QStringLiteral("STATION.TBNURSEDISCHARGENOTICE"),
            { { "IDNUM", "24000102" }, { "RECORDSTATUS", "Y" }, { "GoodUpTo", QVariant() } });
        fx.insert(QStringLiteral("STATION.TBNURSEDISCHARGENOTICE"),
            { { "IDNUM", "24000103" }, { "RECORDSTATUS", "P" }, { "GoodUpTo", now.addSecs(-3600) } });
        fx.insert(QStringLiteral("STATION.TBNURSEDISCHARGENOTICE"),
            { { "IDNUM", "24000105" }, { "RECORDSTATUS", "F" }, { "GoodUpTo", now } }); // not yet processed
        fx.exec(QStringLiteral("UPDATE STATION.TBNURSEDISCHARGENOTICE SET RECORDSTATUS = 'P', GoodUpTo = ? "
                               "WHERE IDNUM = '24000090'"),
            { now }); // in a ward room

        // The result must be ordered most overdue first and null GoodUpTo last, excluding the
        // unprocessed notice and the ward patient. The station code is passed here with a trailing
        // space and later without one; both calls must find the same station.
        data::Recordset rs = fx.db().call(kReady, { QStringLiteral("RR ") });
        QCOMPARE(rs.fieldNames(),
            (QStringList { "Adm. #", "Hosp. #", "Patient Name", "Notice Date", "Good Up To", "Admission Date",
                "Room", "Doctor" }));
        QStringList order;
        for (; !rs.EOF(); rs.MoveNext())
            order << rs.text(QStringLiteral("Adm. #"));
        QCOMPARE(order, (QStringList { "24000103", "24000104", "24000102" }));
        // Back to the second row, 24000104, to check the columns carried with it.
        rs.MoveFirst();
        rs.MoveNext();
        QCOMPARE(rs.text(QStringLiteral("Patient Name")), QStringLiteral("RAMIREZ, ANTONIO BELLO"));
        QCOMPARE(rs.date(QStringLiteral("Good Up To")), now.addSecs(-30 * 60));
        QCOMPARE(rs.text(QStringLiteral("Room")), QStringLiteral("RR-04"));
        QCOMPARE(rs.text(QStringLiteral("Doctor")), QStringLiteral("D003"));
        // A patient discharged meanwhile leaves the list.
        fx.exec(QStringLiteral(
            "UPDATE PATIENT_DATA.tbPatient SET DischargeDate = GETDATE() WHERE IDNum = '24000103'"));
        QCOMPARE(fx.db().call(kReady, { QStringLiteral("RR") }).RecordCount(), 2);
    }
};
// Registers the test class with the suite's registry so the runner can find it.
RR_REGISTER_TEST(DischargeAlertTest);

#include "tst_discharge.moc"
