// The discharge alerts: the discharge-notice poll and list, the
// ready-for-discharge poll with its blinking button, and the characters'
// double-clicks.
#include "platform/agent/CharacterHost.h"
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

const QString kNoticeCount = QStringLiteral("STATION..spRR_LoadDischargeNoticeCount");
const QString kReady = QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge");

// A table of the waiting notices' count and the patients ready for discharge
// that the test sets, behind the two procedures.
void addProcedures(ShellBench& bench)
{
    bench.fx.script(QStringLiteral("CREATE TABLE STATION.tstNoticeCount (RecCount INTEGER);"
                                   "INSERT INTO STATION.tstNoticeCount VALUES (0);"
                                   "CREATE TABLE STATION.tstReady (IDNum TEXT, GoodUpTo DATETIME);"));
    bench.fx.addSqlProcedure(
        kNoticeCount, QStringLiteral("-- params:\nSELECT RecCount FROM STATION.tstNoticeCount;"));
    bench.fx.addSqlProcedure(kReady,
        QStringLiteral("-- params: station\nSELECT IDNum AS \"Adm. #\", "
                       "GoodUpTo AS \"Good Up To\" FROM STATION.tstReady;"));
}

void setNoticeCount(ShellBench& bench, int count)
{
    bench.fx.exec(QStringLiteral("UPDATE STATION.tstNoticeCount SET RecCount = ?"), { count });
}

void addReadyPatient(ShellBench& bench, const QVariant& goodUpTo)
{
    bench.fx.insert(
        QStringLiteral("STATION.tstReady"), { { "IDNum", "2024000123" }, { "GoodUpTo", goodUpTo } });
}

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
        addProcedures(bench);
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
        return main->Agent1->character(QStringLiteral("merlin"));
    }

private Q_SLOTS:
    void noticePollAnnouncesAndRearms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        QTest::newRow("notices waiting") << 2 << true;
        QTest::newRow("none") << 0 << false;
    }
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

    void listStopsThePollAndRunsItOnceWhenClosed_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("closed without a choice") << false;
        QTest::newRow("a notice chosen") << true;
    }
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
        const int before = callsOf(bench, kNoticeCount);

        bool pollArmedWhileOpen = true;
        bool merlinShownWhileOpen = true;
        shell::hooks().ShowDischargeNoticeList = [&]() -> shell::DischargeNoticeChoice {
            (void)QTest::qWaitFor([&] { return !merlin(main).Visible(); }, 2000);
            pollArmedWhileOpen = main->tmrNotice.isActive();
            merlinShownWhileOpen = merlin(main).Visible();
            main->tmrNotice.start(); // the list's own unload arms the poll
            return shell::DischargeNoticeChoice { valid, QStringLiteral("2024000123") };
        };
        QStringList cleared;
        shell::hooks().ShowClearPatient = [&cleared](const QString& idNum) { cleared << idNum; };

        main->mnuListDischargeNotice->trigger();
        QVERIFY(!pollArmedWhileOpen);
        QVERIFY(!merlinShownWhileOpen);
        QCOMPARE(cleared, valid ? QStringList { QStringLiteral("2024000123") } : QStringList());
        QCOMPARE(callsOf(bench, kNoticeCount), before + 1);
        QVERIFY(main->tmrNotice.isActive());
    }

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
        main->Agent1->load(QStringLiteral("genie"), QStringLiteral("genie.acs"));
        main->Agent1->character(QStringLiteral("genie")).setSpeechDuration(10);
        main->Agent1->character(QStringLiteral("genie")).setAnimationDuration(10);
        if (goodUpTo.isValid())
            addReadyPatient(bench, goodUpTo.toString() == QLatin1String("null") ? QVariant() : goodUpTo);

        main->tmrChkDischarge_Timer();
        QCOMPARE(!main->cmdDischarge->isHidden(), button);
        QCOMPARE(main->tmrDischarge.isActive(), button);
        QCOMPARE(main->cmdDischarge->isEnabled(), false); // nothing enables it
        agent::Character& genie = main->Agent1->character(QStringLiteral("genie"));
        if (announced) {
            QTRY_VERIFY(genie.Visible());
            QCOMPARE(genie.LanguageID(), 1033);
        } else {
            QTest::qWait(100);
            QVERIFY(!genie.Visible());
        }
    }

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

    void genieDoubleClickNeedsRight4_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("with right 4") << "HN01" << true;
        QTest::newRow("without") << "SN01" << false;
    }
    void genieDoubleClickNeedsRight4()
    {
        QFETCH(QString, user);
        QFETCH(bool, allowed);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench, user);
        QVERIFY(main);
        shell::vars().IDNum = QStringLiteral(" 2024000123 ");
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
        shell::vars().IDNum = idNum;
        int opened = 0;
        shell::hooks().ShowDischargeComm = [&opened] { ++opened; };
        shell::hooks().ValidateAdmission = [](const QString&) { return true; };
        int refreshed = 0;
        shell::hooks().RefreshAdmission = [&refreshed] { ++refreshed; };
        if (!opens)
            ui.expect(QStringLiteral("You have no user rights to Discharge Patients."))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbInformation | ui::vbOKOnly);
        main->cmdDischarge_Click();
        QVERIFY(ui.verify());
        QCOMPARE(opened, opens ? 1 : 0);
        QCOMPARE(refreshed, refreshes);
        QCOMPARE(callsOf(bench, kReady), 0);
    }
};
RR_REGISTER_TEST(DischargeAlertTest);

#include "tst_discharge.moc"
