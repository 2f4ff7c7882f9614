// The main window's menus and toolbar: captions and states, the rights
// checks and what each command opens.
#include "platform/ui/Form.h"
#include "services/modGlobals.h"
#include "shell/ShellBench.h"
#include "shell/ShellHooks.h"
#include "shell/ShellVariables.h"
#include "shell/mdiOrMenu.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmSearch.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Collects each action's text in menu order so a whole menu can be compared as one list. Separator
// actions are included as entries too, which the Window menu test relies on when it counts two
// items.
QStringList captions(const QList<QAction*>& actions)
{
    QStringList list;
    for (QAction* action : actions)
        list << action->text();
    return list;
}

} // namespace

// Registers std::optional<QString> with the meta-type system so a QTest data column can carry it.
// The user settings test uses an empty optional to stand for a cancelled password prompt.
Q_DECLARE_METATYPE(std::optional<QString>)

class MenuTest : public QObject
{
    Q_OBJECT

    mdiOrMenu* startQuiet(ShellBench& bench, const QString& user = QStringLiteral("HN01"))
    {
        mdiOrMenu* main = bench.start(user, QStringLiteral("1234"));
        if (main)
            main->Timer1.stop();
        return main;
    }

private Q_SLOTS:
    // Compares the top-level captions and every drop-down in order. The & marks are part of each
    // caption, so a moved keyboard accelerator fails the comparison just as a renamed or reordered
    // item does.
    void menuBarAsDesigned()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        QCOMPARE(captions(main->menuBar()->actions()),
            (QStringList { "&File", "R&eports", "&Inquiry", "&Receivable Update", "&Maintained Room",
                "&Window", "&Exit", "&List Discharge Notices" }));
        QCOMPARE(captions(main->mnuFile->menu()->actions()),
            (QStringList { "&Open", "Charge Slip Setting", "User Settings", "User Logs" }));
        QCOMPARE(captions(main->mnuReports->menu()->actions()),
            (QStringList { "Audit Report", "Monthly Report", "Diet List", "Census Report",
                "Discharges for the Day", "Income Report (Detailed)", "Income Report (Summary)",
                "Patient's Ledger", "RR Stay Logbook" }));
        QCOMPARE(captions(main->mnuInquiry->menu()->actions()),
            (QStringList { "Patient Discharge Notice Status", "Patient Stay Entry", "Personal Info",
                "PhilHealth CF4 Entry", "Request Status" }));
        QCOMPARE(captions(main->mnuMaintained->menu()->actions()),
            (QStringList { "Change Maintained Room", "Cancel Maintained Room" }));
        QCOMPARE(captions(main->mnuExit->menu()->actions()), QStringList { "Exit Application" });
    }

    // Right after start no patient is chosen. The report items are both hidden and disabled, the
    // patient-bound items are disabled, and the general items stay enabled.
    void statesBeforeAPatientIsPicked()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        // Reached through the toolbar only.
        for (QAction* item :
            { main->mnuAudit, main->mnuMonthly, main->mnuDiet, main->mnuCensus, main->mnuDischarge }) {
            // The item's text is passed as the failure message, so a failing loop names the item
            // instead of only the line.
            QVERIFY2(!item->isVisible() && !item->isEnabled(), qPrintable(item->text()));
        }
        // mnuMaintained is the top-level Maintained Room entry, so its being disabled covers both
        // of its items at once.
        for (QAction* item : { main->mnuLedger, main->mnuInfo, main->mnuRS, main->mnuMaintained })
            QVERIFY2(!item->isEnabled(), qPrintable(item->text()));
        for (QAction* item :
            { main->mnuInquiry, main->mnuDischargeNoticeStatus, main->mnuStayEntry, main->mnuDetailed,
                main->mnuSummary, main->mnuStayLogbook, main->mnuOpen, main->mnuRecvbles })
            QVERIFY2(item->isEnabled(), qPrintable(item->text()));

        // The expected message must be registered before the trigger, because the command shows it
        // synchronously while trigger() runs.
        ui.expect(QStringLiteral("Please select a patient."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation | ui::vbOKOnly);
        bool stayShown = false;
        // The hook is replaced so the test can record whether the window would have opened,
        // without opening it.
        shell::hooks().ShowStayEntry = [&](const QString&, const QString&) { stayShown = true; };
        // An ID of three spaces counts as no patient: the command shows the prompt and never calls
        // ShowStayEntry.
        g().IDNum = QStringLiteral("   ");
        main->mnuStayEntry->trigger();
        QVERIFY(ui.verify());
        QVERIFY(!stayShown);
    }

    // The ID reaches the hook untouched, trailing space included, while the heading is "Stay Time
    // - " followed by the patient name. For SANTOS, MARIA that gives "Stay Time - SANTOS, MARIA".
    void stayEntryGetsThePatient()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        g().IDNum = QStringLiteral("2024000123 ");
        g().PatientName = QStringLiteral("SANTOS, MARIA");
        QString idNum, heading;
        shell::hooks().ShowStayEntry = [&](const QString& id, const QString& text) {
            idNum = id;
            heading = text;
        };
        main->mnuStayEntry->trigger();
        QCOMPARE(idNum, QStringLiteral("2024000123 "));
        QCOMPARE(heading, QStringLiteral("Stay Time - SANTOS, MARIA"));
    }

    // Each toolbar button is looked up by key and checked for caption, tooltip, a non-null icon
    // and its drop-down items. The comparisons are exact, so the trailing spaces padding the
    // captions must stay.
    void toolbarAsDesigned()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        struct Button
        {
            QString key, caption, toolTip;
            QStringList items;
        };
        // Open and Build carry no menu, so their expected item list is empty, matching the empty
        // list compared at the end of the loop. The Report menu's "Discharges For the Day" differs
        // in case from the menu bar item.
        const Button buttons[] = {
            { "Open", "Patient List         ", "Patient List", {} },
            { "Report", "View Reports", "Reports",
                { "Audit Report", "Monthly Report", "Diet List", "Census Report",
                    "Discharges For the Day" } },
            { "Exit", "Exit Application      ", "Exit Application", { "Exit Application" } },
            { "Build", "Build Nursery Packages", "Build Nursery Package", {} },
        };
        for (const Button& expected : buttons) {
            QToolButton* button = main->toolbarButton(expected.key);
            QVERIFY2(button, qPrintable(expected.key));
            QCOMPARE(button->text(), expected.caption);
            QCOMPARE(button->toolTip(), expected.toolTip);
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->menu() ? captions(button->menu()->actions()) : QStringList(), expected.items);
        }
        // The discharge button starts hidden and disabled, but its tooltip is already set.
        QVERIFY(!main->cmdDischarge->isVisible() && !main->cmdDischarge->isEnabled());
        QCOMPARE(main->cmdDischarge->toolTip(),
            QStringLiteral("There are available Patient(s) ready to be Discharge!"));
        QCOMPARE(main->lblCS[0]->text(), QStringLiteral("Next Charge Slip #"));
    }

    // The Open button and File > Open reach the same patient search hook, so the counter goes from
    // 1 to 2. Build and an unknown menu key must leave the main window loaded.
    void toolbarButtonsAndExit()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        int searches = 0;
        shell::hooks().ShowPatientSearch = [&searches] { ++searches; };
        main->toolbarButton(QStringLiteral("Open"))->click();
        QCOMPARE(searches, 1);
        main->mnuOpen->trigger();
        QCOMPARE(searches, 2);
        // "Build" does nothing; the buttons with a menu open it (see below).
        main->toolbarButton(QStringLiteral("Build"))->click();
        QVERIFY(ui::forms().isLoaded<mdiOrMenu>());
        // A key that matches no menu item is ignored, and the program keeps running.
        main->Toolbar1_ButtonMenuClick(QStringLiteral("Unknown"));
        QVERIFY(ui::forms().isLoaded<mdiOrMenu>());
        // The drop-down item closes the program.
        main->toolbarButton(QStringLiteral("Exit"))->menu()->actions().first()->trigger();
        QVERIFY(!ui::forms().isLoaded<mdiOrMenu>());
    }

    // A click anywhere on a toolbar button that carries a menu opens the
    // menu, on its main part as on its arrow; choosing nothing runs nothing.
    void toolbarButtonsWithAMenuOpenItOnAnyClick_data()
    {
        QTest::addColumn<QString>("key");
        // Horizontal click position as a fraction of the button's width: 0.25 lands on the main
        // part and 0.95 on the arrow.
        QTest::addColumn<double>("where"); // across the button, 0 to 1
        QTest::newRow("reports, main part") << "Report" << 0.25;
        QTest::newRow("reports, arrow") << "Report" << 0.95;
        QTest::newRow("exit, main part") << "Exit" << 0.25;
        QTest::newRow("exit, arrow") << "Exit" << 0.95;
    }
    void toolbarButtonsWithAMenuOpenItOnAnyClick()
    {
        QFETCH(QString, key);
        QFETCH(double, where);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        QToolButton* button = main->toolbarButton(key);
        QVERIFY(button && button->menu());
        // InstantPopup is the mode that makes a click anywhere on the button open the menu, rather
        // than only a click on the arrow.
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);

        QWidget* opened = nullptr;
        // A popped-up menu runs its own event loop, so this zero-delay timer, queued before the
        // click, fires while the menu is open. It records the active popup and closes it so that
        // mouseClick can return.
        QTimer::singleShot(0, button, [&opened] {
            opened = QApplication::activePopupWidget();
            if (opened)
                opened->close();
        });
        // The point is width × where across and mid-height down. For example, a 100 px wide button
        // with 0.95 is clicked at x = 95.
        const QPoint at(int(button->width() * where), button->height() / 2);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(opened, static_cast<QWidget*>(button->menu()));
        // Closing the menu without choosing an item runs no command, so the program is still
        // loaded.
        QVERIFY(ui::forms().isLoaded<mdiOrMenu>());
    }

    // Right 20 is checked for the user named at validation, not the one logged in. HN01 logged in
    // but validated as SN01 is refused, SN01 logged in but validated as HN01 is let through, and
    // an empty answer (a cancelled validation) is refused.
    void chargeSlipSettingNeedsTheValidatedUsersRight_data()
    {
        QTest::addColumn<QString>("loggedIn");
        QTest::addColumn<QString>("validated");
        QTest::addColumn<bool>("opens");
        QTest::newRow("validation cancelled") << "HN01"
                                              << "" << false;
        QTest::newRow("validated user without right 20") << "HN01"
                                                         << "SN01" << false;
        QTest::newRow("validated user with right 20") << "SN01"
                                                      << "HN01" << true;
    }
    void chargeSlipSettingNeedsTheValidatedUsersRight()
    {
        QFETCH(QString, loggedIn);
        QFETCH(QString, validated);
        QFETCH(bool, opens);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench, loggedIn);
        QVERIFY(main);
        // The lambda captures validated by value so it keeps the row's answer after the fetched
        // variable goes out of scope.
        shell::hooks().ValidateTransactionUser = [validated] { return validated; };
        bool opened = false;
        shell::hooks().ShowChargeSlipSetting = [&opened] { opened = true; };
        // The refusal message is expected only in the refused rows. When the window opens, no
        // message may appear.
        if (!opens)
            ui.expect(QStringLiteral("Sorry, you don't have access right for Charge Slip Setting."))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbInformation | ui::vbOKOnly);
        main->mnuChargeSlip->trigger();
        QVERIFY(ui.verify());
        QCOMPARE(opened, opens);
    }

    // Only "1234", the same code used to log in, opens User Rights. A wrong code and a cancelled
    // prompt both end in "Invalid Password".
    void userSettingsAsksForThePasswordOnce_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right code") << std::optional<QString>(QStringLiteral("1234")) << true;
        QTest::newRow("wrong code") << std::optional<QString>(QStringLiteral("9999")) << false;
        QTest::newRow("cancelled") << std::optional<QString>() << false;
    }
    void userSettingsAsksForThePasswordOnce()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, opens);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        bench.loginUi.answerAccessCode(answer);
        bool opened = false;
        shell::hooks().ShowUserRights = [&opened] { opened = true; };
        if (!opens)
            ui.expect(QStringLiteral("Invalid Password"))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbCritical | ui::vbOKOnly);
        main->mnuUser->trigger();
        QVERIFY(ui.verify());
        QCOMPARE(opened, opens);
        // Exactly one prompt in every row, so a wrong or cancelled answer is not asked for again.
        QCOMPARE(bench.loginUi.accessCodePrompts.size(), 1);
    }

    // HN01 holds right 13 and SN01 does not.
    void receivableUpdateNeedsRight13_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("opens");
        QTest::newRow("with right 13") << "HN01" << true;
        QTest::newRow("without") << "SN01" << false;
    }
    void receivableUpdateNeedsRight13()
    {
        QFETCH(QString, user);
        QFETCH(bool, opens);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench, user);
        QVERIFY(main);
        // The patient items are enabled as after a pick in the patient list, so the test can see
        // whether opening Receivable Update turns them off.
        for (QAction* item : { main->mnuInfo, main->mnuLedger, main->mnuRS })
            item->setEnabled(true); // as after a pick in the patient list
        // The flag is cleared first so the check below shows the command sets it again, whether or
        // not the window opens.
        g().ViewerPrintEnabled = false;
        bool opened = false;
        shell::hooks().ShowReceivableUpdate = [&opened] { opened = true; };
        if (!opens)
            ui.expect(QStringLiteral("Sorry, you don't have access right for Receivable Entry."))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbInformation | ui::vbOKOnly);
        main->mnuRecvbles->trigger();
        QVERIFY(ui.verify());
        QCOMPARE(opened, opens);
        QVERIFY(g().ViewerPrintEnabled);
        // The three items are disabled only when the window opened. A refusal leaves them as they
        // were.
        for (QAction* item : { main->mnuInfo, main->mnuLedger, main->mnuRS })
            QCOMPARE(item->isEnabled(), !opens);
    }

    // The nurse setup flag is set before start. The CF4 window is recorded by loginUi, not by a
    // shell hook, with the title "PhilHealth CF4 Entries  - <name> ( <id> )"; the double space
    // after "Entries" is part of it.
    void cf4EntryGetsThePatient()
    {
        ShellBench bench;
        bench.setNurseSetup(QStringLiteral("RRShowCF4"), QStringLiteral("1"));
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        g().IDNum = QStringLiteral("2024000123");
        g().PatientName = QStringLiteral("SANTOS, MARIA");
        main->mnuCF4->trigger();
        QCOMPARE(bench.loginUi.cf4Shown.size(), size_t(1));
        QCOMPARE(bench.loginUi.cf4Shown.front().title,
            QStringLiteral("PhilHealth CF4 Entries  - SANTOS, MARIA ( 2024000123 )"));
        QCOMPARE(bench.loginUi.cf4Shown.front().idNum, QStringLiteral("2024000123"));
    }

    // The two handlers are called directly, and the list records which windows opened and in what
    // order.
    void maintainedRoomItemsOpenTheirWindows()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        QStringList opened;
        shell::hooks().ShowChangeMaintainedRoom = [&opened] { opened << QStringLiteral("change"); };
        shell::hooks().ShowCancelMaintainedRoom = [&opened] { opened << QStringLiteral("cancel"); };
        main->mnuChange_Click();
        main->mnuCancel_Click();
        QCOMPARE(opened, (QStringList { "change", "cancel" }));
        // "User Logs" has no command.
        main->mnuLogs->trigger();
        // No message is expected here, so ui.verify() serves to confirm that triggering User Logs
        // raised none.
        QVERIFY(ui.verify());
    }

    // For in-patients the admission is refreshed and a non-null billing date means the account is
    // closed. Out-patients skip the refresh and the billing test entirely, so a billing date makes
    // no difference to them.
    void toolbarChargesChecksTheAccount_data()
    {
        QTest::addColumn<bool>("inPatients");
        QTest::addColumn<bool>("billed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("in-patient, open account") << true << false << true;
        QTest::newRow("in-patient, closed account") << true << true << false;
        QTest::newRow("out-patients skip the test") << false << true << true;
    }
    void toolbarChargesChecksTheAccount()
    {
        QFETCH(bool, inPatients);
        QFETCH(bool, billed);
        QFETCH(bool, opens);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        // Radio button 0 of the patient search selects in-patients and button 1 selects
        // out-patients, which sets the patient type the Charges command reads.
        ui::forms().get<frmSearch>().optPatientType[inPatients ? 0 : 1]->setChecked(true);
        int refreshed = 0;
        shell::hooks().RefreshAdmission = [&refreshed] { ++refreshed; };
        // A null QDateTime stands for no billing date, that is, an account still open.
        shell::hooks().AdmissionBillingDate
            = [billed] { return billed ? QDateTime(QDate(2024, 5, 10), QTime(8, 0)) : QDateTime(); };
        QList<QPair<QString, QString>> departments;
        bool opened = false;
        shell::hooks().ShowChargeEntryFromToolbar = [&](const QList<QPair<QString, QString>>& list) {
            opened = true;
            departments = list;
        };
        if (!opens)
            ui.expect(QStringLiteral(
                          "The patient's account has already been closed . If you have charges to make, "
                          "notify the Billing staff immediately for further instructions."))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbExclamation | ui::vbOKOnly);
        main->Toolbar1_ButtonClick(QStringLiteral("Charges"));
        QVERIFY(ui.verify());
        QCOMPARE(opened, opens);
        // The refresh happens once for in-patients, whether the account is open or closed, and
        // never for out-patients.
        QCOMPARE(refreshed, inPatients ? 1 : 0);
        if (opens) {
            // The demo's departments flagged for Recovery Room charging, in their order.
            QCOMPARE(departments.size(), 5);
            QCOMPARE(departments.at(1), qMakePair(QStringLiteral("PH"), QStringLiteral("PHARMACY")));
            QCOMPARE(departments.at(4), qMakePair(QStringLiteral("MD"), QStringLiteral("PROFESSIONAL FEE")));
            QCOMPARE(bench.fx.callsTo(QStringLiteral("sp_RR_ChargingCodes")).front().text,
                QStringLiteral("sp_RR_ChargingCodes"));
        }
    }

    // Unloading the patient search switches the patient-bound items off. They are enabled first so
    // the change can be seen.
    void patientSearchUnloadSwitchesThePatientItemsOff()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        ui::forms().show<frmSearch>();
        for (QAction* item :
            { main->mnuInquiry, main->mnuRS, main->mnuMaintained, main->mnuInfo, main->mnuLedger })
            item->setEnabled(true);
        // unload returns true when the form actually went away.
        QVERIFY(ui::forms().unload<frmSearch>());
        for (QAction* item :
            { main->mnuInquiry, main->mnuRS, main->mnuMaintained, main->mnuInfo, main->mnuLedger })
            QVERIFY2(!item->isEnabled(), qPrintable(item->text()));
    }

    // The main window is shown so the patient search opens as its child. aboutToShow is emitted
    // through the meta-object to fill the Window menu without popping it up. The result is a
    // separator followed by "&1 Patient List".
    void windowMenuListsTheChildWindows()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startQuiet(bench);
        QVERIFY(main);
        main->show();
        ui::forms().show<frmSearch>();
        QMenu* menu = main->mnuWindow->menu();
        QMetaObject::invokeMethod(menu, "aboutToShow");
        const QStringList items = captions(menu->actions());
        QCOMPARE(items.size(), 2);
        QVERIFY(menu->actions().first()->isSeparator());
        QCOMPARE(items.at(1), QStringLiteral("&1 Patient List"));
    }

    // Rights are stored as codes, each preceded by a bar. A code counts only when it equals a
    // whole piece after trimming spaces, with case respected, and the text before the first bar is
    // ignored. So "|13|14" does not grant "1", and "4" alone grants nothing.
    void rightsAreReadWhole_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("granted");
        QTest::newRow("a listed code") << "|1|4|13"
                                       << "4" << true;
        QTest::newRow("trimmed pieces") << "| 4 |13"
                                        << "4" << true;
        QTest::newRow("not a part of a longer code") << "|13|14"
                                                     << "1" << false;
        QTest::newRow("the piece before the first bar never counts") << "4|13"
                                                                     << "4" << false;
        QTest::newRow("case counts") << "|a"
                                     << "A" << false;
        QTest::newRow("too short") << "4"
                                   << "4" << false;
    }
    void rightsAreReadWhole()
    {
        QFETCH(QString, rights);
        QFETCH(QString, code);
        QFETCH(bool, granted);
        ShellBench bench;
        testing::UiResponder ui;
        QVERIFY(startQuiet(bench));
        bench.fx.exec(
            QStringLiteral(
                "UPDATE STATION.tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'HN01'"),
            { rights });
        // With an empty user, HasRight reads the rights of HN01, the user logged in here, for
        // ordinary codes.
        QCOMPARE(shell::hooks().HasRight(code, QString()), granted);
        // Right 20 is read under the user given, even an empty one.
        bench.fx.exec(QStringLiteral(
            "UPDATE STATION.tbNurseUserRights SET EmployeeRights = '|20' WHERE EmployeeID = 'HN01'"));
        // After the update HN01 holds right 20, yet an empty user is refused. Right 20 is looked
        // up under exactly the user given, so an empty one finds no row.
        QVERIFY(shell::hooks().HasRight(QStringLiteral("20"), QStringLiteral("HN01")));
        QVERIFY(!shell::hooks().HasRight(QStringLiteral("20"), QString()));
    }
};
RR_REGISTER_TEST(MenuTest);

#include "tst_menus.moc"
