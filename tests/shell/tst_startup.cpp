// The start-up of the main window: second copy, login, station identity,
// caption, status bar, the outside components and their hand-over chain, the
// start-up timer, the activation and the shutdown.
#include "components/ProgIds.h"
#include "platform/agent/CharacterHost.h"
#include "platform/data/Connection.h"
#include "platform/ui/Form.h"
#include "platform/vb/Format.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "shell/ProgramInfo.h"
#include "shell/ShellBench.h"
#include "shell/ShellHooks.h"
#include "shell/ShellVariables.h"
#include "shell/SingleInstance.h"
#include "shell/StatusBar.h"
#include "shell/frmSplash.h"
#include "shell/mdiOrMenu.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmSearch.h"

#include <QAction>
#include <QLabel>
#include <QLockFile>
#include <QTest>

using namespace components;

namespace {

// The sixteen components after the login, in the order they are created.
QStringList componentsAfterLogin(bool byGeneric)
{
    namespace id = progid;
    // Entry 0 depends on the flag: for byGeneric false it is ListDrugs, so ListDrugs then appears
    // twice, at 0 and 3. KeyPress also appears twice, at 5 and 7, so indexOf on this list finds
    // the first copy.
    return { byGeneric ? id::ListGeneric : id::ListDrugs, id::PatientSearch, id::Drug, id::ListDrugs,
        id::LabResultViewer, id::KeyPress, id::CodeSearch, id::KeyPress, id::IcdCodeSearch, id::NurseRequest,
        id::NurseResults, id::NurseConfinementResults, id::NurseConfinement, id::ChargeSlip,
        id::IssuedMedicines, id::Patient };
}

} // namespace

// Each slot builds its own ShellBench and UiResponder. Every slot ending in _data feeds the
// same-named slot through QFETCH, one run per row.
class StartUpTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A second start while another copy holds the single-instance lock must stop at once: before
    // the login, before any component is created, and without an exit code.
    void secondCopyIsRefused()
    {
        ShellBench bench;
        // The test holds the lock file itself and so plays the copy already running. tryLock(0)
        // returns at once rather than waiting.
        QLockFile firstCopy(shell::singleInstanceLockFile());
        QVERIFY(firstCopy.tryLock(0));

        // The responder is told the one message box to expect, with its text, title and button
        // flags.
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Program is already loaded."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation | ui::vbOKOnly);
        // startWithoutLogin returns null when the start is refused.
        QCOMPARE(bench.startWithoutLogin(), nullptr);
        QVERIFY(bench.loginUi.logins.empty());
        QVERIFY(bench.created.isEmpty());
        QVERIFY(!bench.endedWith);
        // The first copy keeps its lock.
        QVERIFY(QFileInfo::exists(shell::singleInstanceLockFile()));
    }

    // Cancelling the login dialog shows "Connection Failed" and then runs the shutdown.
    void failedLoginEndsWithConnectionFailed()
    {
        ShellBench bench;
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Connection Failed"))
            .title(QCoreApplication::applicationName())
            .buttons(ui::vbOKOnly);
        QCOMPARE(bench.startWithoutLogin(), nullptr); // the user cancels the login dialog
        QCOMPARE(bench.loginUi.logins.size(), size_t(1));
        QVERIFY(bench.loginUi.logins.front().cancelled);
        // Only the login component was created before the cancel ended the start.
        QCOMPARE(bench.created, QStringList { progid::CurrentUser });
        // The shutdown ran and released the login component.
        QVERIFY(!g().CurrentUser);
        QVERIFY(!g().ComponentsCreated);
    }

    // bench.start() goes through the login, unlike startWithoutLogin.
    void loginAsksForTheRecoveryRoom()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        QVERIFY(main);
        // The login dialog opened as a child of the main window.
        QCOMPARE(bench.loginUi.logins.front().parent, static_cast<QWidget*>(main));
        // The department check of the login ran for "PACU".
        const auto checks = bench.fx.callsTo(QStringLiteral("Station..sp_Check_User_Department_Access"));
        QVERIFY(!checks.empty());
        // The station argument is the third value recorded for the call. QList::value gives an
        // empty variant if the call recorded fewer values, so the compare then fails rather than
        // reading out of range.
        QCOMPARE(checks.front().values.value(2).toString(), QStringLiteral("PACU"));
    }

    // One successful start fixes the station code and name, the connection settings, the loaded
    // agent characters and which timers run.
    void startUpSetsStationAndConnection()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        QVERIFY(main);
        const ShellVariables& v = g();
        QVERIFY(v.ComponentsCreated);
        QVERIFY(!v.GenieLoaded);
        QCOMPARE(g().StationCode, QStringLiteral("RR"));
        QCOMPARE(g().StationName, QStringLiteral("RECOVERY ROOM"));
        QVERIFY(g().ViewerPrintEnabled);
        // The shared connection is the fixture's own database object, with a 120 second command
        // timeout and a client-side cursor.
        QCOMPARE(g().connection, &bench.fx.db());
        QCOMPARE(bench.fx.db().CommandTimeout, 120);
        QCOMPARE(bench.fx.db().cursorLocation, data::CursorLocation::Client);
        QCOMPARE(g().ServerDate, testing::SuiteFixture::defaultNow());
        QCOMPARE(g().HospitalName.isEmpty(), false);
        QVERIFY(main->Agent1->isLoaded(QStringLiteral("merlin")));
        QVERIFY(!main->Agent1->isLoaded(QStringLiteral("genie")));
        // Only the one-second start-up timer runs after the start. The discharge timers start
        // later, when its handler has run (see startUpTimerShowsSplashThenPatientSearch).
        QVERIFY(main->Timer1.isActive());
        QCOMPARE(main->Timer1.interval(), 1000);
        for (QTimer* timer : { &main->tmrNotice, &main->tmrChkDischarge, &main->tmrDischarge })
            QVERIFY(!timer->isActive());
        QVERIFY(!bench.endedWith);
    }

    void statusBarPanels()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        QVERIFY(main);
        // Panels are numbered from 1 and can also be looked up by key, as the "servername" check
        // shows. Panel 6 is not checked.
        shell::StatusBar* bar = main->StbEr;
        QCOMPARE(bar->Panels(1)->text(), QStringLiteral("USER'S INITIAL "));
        QCOMPARE(bar->Panels(1)->toolTip(), QStringLiteral("USER'S INITIAL "));
        QCOMPARE(bar->Panels(2)->text(), QStringLiteral("HRD"));
        QCOMPARE(bar->Panels(3)->text(), QStringLiteral("DELA PAZ, HELEN RAMOS"));
        // Offscreen the Caps Lock state cannot be read: the panel says so.
        QCOMPARE(bar->Panels(4)->text(), QStringLiteral("CAPS ?"));
        QCOMPARE(bar->Panels(5)->text(), QStringLiteral("NUM"));
        QCOMPARE(bar->Panels(8)->text(), QStringLiteral("Server Name : LOCAL"));
        QCOMPARE(bar->Panels(8)->toolTip(), QStringLiteral("Server Name"));
        QCOMPARE(bar->Panels(QStringLiteral("servername")), bar->Panels(8));
        // The clock panels show the desktop's date; the tool tip the server's.
        QCOMPARE(bar->Panels(7)->text(), vb::Format(QDate::currentDate(), QStringLiteral("Short Date")));
        // The tool tip is built from the server date the fixture supplies (compare ServerDate
        // above), not from the desktop clock.
        QCOMPARE(bar->Panels(7)->toolTip(), QStringLiteral("Tuesday, May 14, 2024"));
    }

    // Caps Lock stays Unknown whatever is typed, while Num Lock is inferred from keypad keys.
    void lockIndicatorsFollowTheKeys()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        QVERIFY(main);
        // The start-up timer is stopped so its handler cannot open the splash during the key
        // events.
        main->Timer1.stop();
        QLineEdit box;
        box.show();
        // Offscreen nothing tells the Caps Lock state: neither a capital
        // typed without Shift (an upper-case box makes those) nor the key
        // itself makes the panel claim it is on.
        using Lock = shell::StatusBar::Lock;
        QLabel* caps = main->StbEr->Panels(4);
        // Three key clicks in turn: a capital "A" typed without Shift, Caps Lock itself, then a
        // lower-case "a". After each one the panel must still be disabled and read "CAPS ?".
        for (const auto& [key, text] : { std::pair { Qt::Key_A, QStringLiteral("A") },
                 std::pair { Qt::Key_CapsLock, QString() }, std::pair { Qt::Key_A, QStringLiteral("a") } }) {
            QTest::sendKeyEvent(QTest::Click, &box, key, text, Qt::NoModifier);
            QVERIFY(main->StbEr->capsLock() == Lock::Unknown);
            QVERIFY(!caps->isEnabled());
            QCOMPARE(caps->text(), QStringLiteral("CAPS ?"));
            QVERIFY(!caps->toolTip().isEmpty());
        }
        // A keypad digit must turn the Num Lock state on, and a keypad Home must turn it off
        // again.
        QTest::keyClick(&box, Qt::Key_5, Qt::KeypadModifier);
        QVERIFY(main->StbEr->numLock());
        QTest::keyClick(&box, Qt::Key_Home, Qt::KeypadModifier);
        QVERIFY(!main->StbEr->numLock());
    }

    void caption_data()
    {
        QTest::addColumn<QString>("changeNamePACU");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("stayLogbook");
        // The setting is stored as the text "0" or "1". Each caption ends in a space so the
        // version can be appended directly.
        QTest::newRow("Recovery Room") << "0"
                                       << "Halcyra - Recovery Room "
                                       << "RR Stay Logbook";
        QTest::newRow("PACU") << "1"
                              << "Halcyra - PACU "
                              << "PACU Stay Logbook";
    }
    void caption()
    {
        QFETCH(QString, changeNamePACU);
        QFETCH(QString, caption);
        QFETCH(QString, stayLogbook);
        ShellBench bench;
        bench.setNurseSetup(QStringLiteral("RRChangeNamePACU"), changeNamePACU);
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        QVERIFY(main);
        const QString version = QStringLiteral("%1.%2.%3")
                                    .arg(shell::VersionMajor)
                                    .arg(shell::VersionMinor)
                                    .arg(shell::VersionRevision);
        // The version is three numbers joined by dots, so with 3, 0 and 12 the title ends in
        // "3.0.12".
        QCOMPARE(main->windowTitle(), caption + version);
        QCOMPARE(main->mnuStayLogbook->text(), stayLogbook);
        // Built from the base text each time, never appended to.
        main->Form_Activate();
        QCOMPARE(main->windowTitle(), caption + version);
    }

    void menusFollowTheSettings_data()
    {
        QTest::addColumn<QString>("on");
        QTest::newRow("off") << "0";
        QTest::newRow("on") << "1";
    }
    // One setting value drives both menu items, so each row checks that they appear or hide
    // together.
    void menusFollowTheSettings()
    {
        QFETCH(QString, on);
        ShellBench bench;
        bench.setNurseSetup(QStringLiteral("RRShowCF4"), on);
        bench.setNurseSetup(QStringLiteral("RRShowUserLogs"), on);
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        QVERIFY(main);
        QCOMPARE(main->mnuCF4->isVisible(), on == QLatin1String("1"));
        QCOMPARE(main->mnuLogs->isVisible(), on == QLatin1String("1"));
    }

    void componentsAreCreatedInOrder_data()
    {
        QTest::addColumn<bool>("byGeneric");
        QTest::newRow("drugs by brand") << false;
        QTest::newRow("drugs by generic name") << true;
    }
    void componentsAreCreatedInOrder()
    {
        QFETCH(bool, byGeneric);
        ShellBench bench;
        // The Bygeneric flag is written before the start, because it chooses which drug list
        // component is created first.
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET Bygeneric = ?"), { byGeneric ? 1 : 0 });
        testing::UiResponder ui;
        QVERIFY(bench.start());
        // The login component comes first, then the sixteen in their fixed order.
        QCOMPARE(bench.created, QStringList { progid::CurrentUser } + componentsAfterLogin(byGeneric));
        const ShellVariables& v = g();
        // Each list and key filter kept in the globals must be its own object, even though both
        // members of a pair come from the same component id.
        QVERIFY(v.DrugList && v.SupplyList && v.DrugList.get() != v.SupplyList.get());
        QVERIFY(v.KeyFilter && v.KeyFilter2 && v.KeyFilter.get() != v.KeyFilter2.get());
        QVERIFY(v.PatientRecord && v.IssuedMedicines && v.ChargeSlipList && v.ICDSearch);
    }

    void missingComponentEndsTheProgram_data()
    {
        QTest::addColumn<QString>("progId");
        QTest::newRow("login") << progid::CurrentUser;
        QTest::newRow("code search") << progid::CodeSearch;
        QTest::newRow("patient record, the last") << progid::Patient;
    }
    // A component that cannot be created shows the register message and ends the program with code
    // 1 where it stands, without running the shutdown.
    void missingComponentEndsTheProgram()
    {
        QFETCH(QString, progId);
        ShellBench bench;
        // Creation of this one id is made to fail; every other component is created as usual.
        bench.registry().markMissing(progId);
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Cannot create object ") + progId + QStringLiteral(". Register this DLL."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation | ui::vbOKOnly);
        // The login is entered ahead of time so the start gets past the login dialog to the
        // failing component.
        bench.loginUi.enterLogin(QStringLiteral("HN01"), QStringLiteral("1234"));
        mdiOrMenu* main = bench.startWithoutLogin();
        QCOMPARE(bench.endedWith, std::optional<int>(1));
        // Ended where it was: no shutdown, the components made before it stay.
        QVERIFY(main);
        QVERIFY(!main->Timer1.isActive());
        const QStringList all = QStringList { progid::CurrentUser } + componentsAfterLogin(false);
        // Everything before the first occurrence of the failing id was created. For the login row
        // that is nothing; for CodeSearch it is the login and the first six after it; for Patient
        // it is all but the last.
        QCOMPARE(bench.created, all.mid(0, all.indexOf(progId)));
        // Only when the failure came after the login does the login component exist to check.
        if (progId != progid::CurrentUser)
            QVERIFY(g().CurrentUser);
    }

    void handOverChainStopsAtTheFirstFalse_data()
    {
        QTest::addColumn<bool>("byGeneric");
        QTest::addColumn<QString>("failing"); // empty: every hand-over answers True
        QTest::addColumn<QStringList>("handedOver");
        namespace id = progid;
        // The order in which the brand-name chain hands over. It stops at the first component that
        // answers False.
        const QStringList brand { id::PatientSearch, id::Drug, id::ListDrugs, id::Patient,
            id::IssuedMedicines, id::ChargeSlip };
        QTest::newRow("all answer True") << false << QString() << brand;
        // When component i answers False, the components before it and that one are asked, but
        // only those before it count as handed over. For example, ListDrugs at index 2 leaves
        // PatientSearch and Drug.
        for (int i = 0; i < brand.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 answers False").arg(brand.at(i))))
                << false << brand.at(i) << brand.mid(0, i);
        const QStringList generic { id::PatientSearch, id::Drug, id::ListGeneric, id::Patient,
            id::IssuedMedicines, id::ChargeSlip, id::ListDrugs };
        QTest::newRow("generic: all answer True") << true << QString() << generic;
        // In the generic chain the supply list is last at index 6, so the first six got through.
        // The drug list at index 2 leaves only the first two.
        QTest::newRow("generic: the supply list answers False")
            << true << QString(id::ListDrugs) << generic.mid(0, 6);
        QTest::newRow("generic: the drug list answers False")
            << true << QString(id::ListGeneric) << generic.mid(0, 2);
    }
    void handOverChainStopsAtTheFirstFalse()
    {
        QFETCH(bool, byGeneric);
        QFETCH(QString, failing);
        QFETCH(QStringList, handedOver);
        ShellBench bench;
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET Bygeneric = ?"), { byGeneric ? 1 : 0 });
        // An empty name means no failure is injected and the whole chain answers True.
        if (!failing.isEmpty())
            bench.registry().failHandOver(failing);
        testing::UiResponder ui; // no message at all
        QVERIFY(bench.start());
        const ComponentContext& context = bench.registry().context();
        namespace id = progid;
        // Each of the seven ids is checked whether or not its row expects it. An id that is absent
        // from the chain, such as ListGeneric in the brand rows, must not be handed over.
        for (const QString& progId : { id::PatientSearch, id::Drug, id::ListDrugs, id::ListGeneric,
                 id::Patient, id::IssuedMedicines, id::ChargeSlip })
            QVERIFY2(
                (context.handedOver(progId) != nullptr) == handedOver.contains(progId), qPrintable(progId));
        // The supply list is set to supplies only when the whole chain got through.
        QCOMPARE(!g().SupplyList->DrugsORCSR(), failing.isEmpty());
        // The connections handed directly, and the class library, whatever the chain did.
        QVERIFY(context.handedOver(id::IcdCodeSearch));
        // These two receive their connection outside the chain, so a False answer earlier in it
        // does not stop them.
        QVERIFY(context.handedOver(id::CodeSearch));
        // The class library reached through the login component is switched on and set up with the
        // database in every row.
        const IClassLibrary& classes = g().CurrentUser->HalcyraClasses();
        QVERIFY(classes.UseClasses());
        QVERIFY(classes.initializedWithDB());
    }

    void codeSearchIsPrepared()
    {
        ShellBench bench;
        testing::UiResponder ui;
        QVERIFY(bench.start());
        // The code search is dereferenced without a check, because codeSearchIsPrepared relies on
        // start() having created it.
        const ICodeSearch& search = *g().CodeSearch;
        QVERIFY(search.SearchMode());
        QCOMPARE(search.MTS_Server(), g().MTSServerName);
        QCOMPARE(search.CompanyName(), g().HospitalName);
    }

    void startUpTimerShowsSplashThenPatientSearch_data()
    {
        QTest::addColumn<QString>("changeNamePACU");
        QTest::newRow("Recovery Room") << "0";
        QTest::newRow("PACU") << "1";
    }
    // The first tick of the start-up timer shows the splash modally, then the patient list, then
    // stops itself. It also starts the discharge poll and loads the second agent character.
    void startUpTimerShowsSplashThenPatientSearch()
    {
        QFETCH(QString, changeNamePACU);
        ShellBench bench;
        bench.setNurseSetup(QStringLiteral("RRChangeNamePACU"), changeNamePACU);
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        QVERIFY(main);
        QStringList order;
        // The hook is replaced so the test can record when the patient search is asked for, while
        // still showing the real form.
        shell::hooks().ShowPatientSearch = [&order] {
            order << QStringLiteral("search");
            ui::forms().show<frmSearch>();
        };
        bool pacuShown = false;
        // This runs while the splash is modal. It waits up to two seconds for the splash to close
        // itself, and the handler goes on only after that.
        ui.onModal<frmSplash>([&](frmSplash& splash) {
            order << QStringLiteral("splash");
            pacuShown = splash.cmdPACU->isVisible();
            // It closes itself after half a second.
            QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 2000);
        });
        // The handler is called directly rather than waiting a second for the timer.
        main->Timer1_Timer();
        QCOMPARE(order, (QStringList { QStringLiteral("splash"), QStringLiteral("search") }));
        QCOMPARE(pacuShown, changeNamePACU == QLatin1String("1"));
        // The start-up timer runs only once: its handler stops it.
        QVERIFY(!main->Timer1.isActive());
        QVERIFY(ui::forms().isLoaded<frmSearch>());
        QCOMPARE(ui::forms().find<frmSearch>()->Caption(), QStringLiteral("Patient List"));
        // The ready-for-discharge poll runs from here on, with "genie" loaded
        // to announce waiting patients.
        QVERIFY(main->tmrChkDischarge.isActive());
        QVERIFY(g().GenieLoaded);
        QVERIFY(main->Agent1->isLoaded(QStringLiteral("genie")));
    }

    // Each activation reads the next charge slip number again and shows it in the second label.
    // When there is no row, the last number shown is kept.
    void activationShowsTheNextChargeSlip()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        QVERIFY(main);
        // The start-up timer is stopped so the splash cannot open while the activations run.
        main->Timer1.stop();
        main->Form_Activate();
        QCOMPARE(main->lblCS[1]->text(), QStringLiteral("1001"));
        // Another station took a number: the next activation shows it.
        bench.setChargeSlip(1007);
        main->Form_Activate();
        QCOMPARE(main->lblCS[1]->text(), QStringLiteral("1007"));
        // No row: the label keeps its text.
        bench.fx.exec(QStringLiteral("DELETE FROM STATION..tbRRChargeSlip"));
        main->Form_Activate();
        QCOMPARE(main->lblCS[1]->text(), QStringLiteral("1007"));
    }

    void shutdownReleasesAndUnloads()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = bench.start();
        QVERIFY(main);
        main->Timer1.stop();
        ui::forms().show<frmSearch>();
        QVERIFY(ui::forms().isLoaded<frmSearch>());

        // Exit unloads every loaded form, the main window included, and releases fourteen
        // components. The charge slip list, the issued medicines and the patient record are kept.
        main->mnuExitApps->trigger();
        QVERIFY(!ui::forms().isLoaded<mdiOrMenu>());
        QVERIFY(!ui::forms().isLoaded<frmSearch>());
        const ShellVariables& v = g();
        for (bool released :
            { !v.NurseResults, !v.NurseRequest, !v.NurseConfinement, !v.NurseConfinementResults,
                !v.PatientSearch, !v.DrugLookup, !v.DrugList, !v.SupplyList, !v.KeyFilter2, !v.KeyFilter,
                !v.CurrentUser, !v.CodeSearch, !v.LabResultViewer, !v.ICDSearch })
            QVERIFY(released);
        // Left to the end of the program.
        QVERIFY(v.ChargeSlipList && v.IssuedMedicines && v.PatientRecord);
        QVERIFY(!v.GenieLoaded);
        QVERIFY(!bench.endedWith);
    }
};
RR_REGISTER_TEST(StartUpTest);

#include "tst_startup.moc"
