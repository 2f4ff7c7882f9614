// The login component Halcyra_User.clsCurrentuser: the login, the user it
// gives the program, the access-code prompt, the connection profile and the
// class library.
#include "components/ComponentDialogs.h"
#include "components/ComponentRegistry.h"
#include "components/ConnectionProfile.h"
#include "components/CurrentUser.h"
#include "components/ProgIds.h"
#include "components/modEncryption.h"
#include "support/ComponentUiScript.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace components;

namespace {

// The exact refusal text. It is compared with the messages the script records for each refused
// entry.
const QString Refused = QStringLiteral("Invalid user ID or access code for this department.");

// Gives the stored form of an access code under the key in effect at the time of the call. Codes
// written to the fixture then match what the login sends, as long as the secrets have not changed
// since.
QString scrambled(const QString& code)
{
    return modEncryption::ScrambleAccessCode(QStringLiteral("E"), modEncryption::accessKey(), code);
}

// A registry whose login component opens the fixture's suite and shows its
// windows through a script.
struct LoginBench
{
    // The demo content by default. Schema-only benches start with no users, so addUser supplies
    // the only one.
    explicit LoginBench(suite::Content content = suite::Content::WithDemo)
        : fx(content)
    {
        ComponentContext& context = registry->context();
        context.ui = &ui;
        // The profile lives in the temporary dir, so remembered choices and secrets vanish with
        // the bench.
        context.profileFile = profileFile();
        // Each choice is recorded before the open succeeds or throws. Tests can then count opens
        // and compare the exact choice passed.
        context.openDatabase = [this](const DatabaseChoice& choice) {
            opened.push_back(choice);
            // When failOpen is set, every open throws, and the login reports a Failed outcome
            // instead of a refusal.
            if (failOpen)
                throw data::Error(QStringLiteral("server unreachable"));
            // The fixture owns its connection.
            return std::shared_ptr<data::Connection>(&fx.db(), [](data::Connection*) {});
        };
    }

    // Every login in these tests is for department PACU. A user must have that department, active,
    // to be accepted.
    std::unique_ptr<ICurrentUser> currentUser()
    {
        auto user = registry->createAs<ICurrentUser>(progid::CurrentUser);
        user->setPasswordDeptCode(QStringLiteral("PACU"));
        return user;
    }

    QString profileFile() const { return dir.filePath(QStringLiteral("login.ini")); }

    // Inserts one user with exactly one department row. The middle name and initial are null so
    // that the login's handling of missing name parts can be checked.
    void addUser(const QString& id, const QVariant& accessCode, const QString& status = QStringLiteral("A"),
        const QString& department = QStringLiteral("PACU"))
    {
        fx.insert(QStringLiteral("STATION..tbNurseUsers"),
            { { "EmployeeID", id }, { "Lastname", "CRUZ" }, { "FirstName", "JUAN" },
                { "MiddleName", QVariant() }, { "Initial", QVariant() }, { "StationID", "RR" },
                { "AccessCode", accessCode }, { "Status", status } });
        fx.insert(QStringLiteral("STATION..tbNurseUserDepartment"),
            { { "EmployeeID", id }, { "DepartmentCode", department } });
    }

    // Declared first, so the fixture is built before the registry and destroyed after it. The
    // opener hands out only a non-owning handle to its connection.
    testing::SuiteFixture fx;
    QTemporaryDir dir;
    std::unique_ptr<ComponentRegistry> registry = ComponentRegistry::withStandIns();
    ComponentUiScript ui;
    // One entry per openDatabase call, in call order.
    std::vector<DatabaseChoice> opened;
    bool failOpen = false;
};

} // namespace

// Every test creates its own bench or registry. The secrets are reset around each test by init and
// cleanup.
class LoginTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The access seed and key are process-wide. Resetting them before and after each test keeps
    // one test's secrets from changing the scrambled codes of the next.
    void init() { modEncryption::resetAccessSecrets(); }
    void cleanup() { modEncryption::resetAccessSecrets(); }

    void acceptedUser_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("accessCode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("station");
        QTest::newRow("head nurse") << "HN01"
                                    << "1234"
                                    << "HN01"
                                    << "DELA PAZ, HELEN RAMOS"
                                    << "HRD"
                                    << "RR";
        QTest::newRow("supervisor of all stations") << "SV01"
                                                    << "1234"
                                                    << "SV01"
                                                    << "GARCIA, VICTORIA SALAS"
                                                    << "VSG"
                                                    << "ALL";
        // The procedure receives the ID trimmed but in the typed case. The employee code reported
        // afterwards is the stored SN01.
        QTest::newRow("typed with blanks and in lower case") << " sn01 "
                                                             << " 1234 "
                                                             << "SN01"
                                                             << "AQUINO, SARAH NIEVES"
                                                             << "SNA"
                                                             << "RR";
    }
    void acceptedUser()
    {
        QFETCH(QString, userId);
        QFETCH(QString, accessCode);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, initial);
        QFETCH(QString, station);
        LoginBench bench;
        auto user = bench.currentUser();
        // Queues one answer for the login dialog. ShowMain then runs the dialog through the
        // script.
        bench.ui.enterLogin(userId, accessCode);
        user->ShowMain();

        QVERIFY(user->Connected());
        QCOMPARE(user->EmployeeCode(), code);
        QCOMPARE(user->EmployeeName(), name);
        QCOMPARE(user->Initial(), initial);
        QCOMPARE(user->Station(), station);
        // The embedded database gives server LOCAL, database STATION, and no database user or
        // password.
        QCOMPARE(user->ServerName(), QStringLiteral("LOCAL"));
        QCOMPARE(user->Database(), QStringLiteral("STATION"));
        QCOMPARE(user->UserID(), QString());
        QCOMPARE(user->ServerPassword(), QString());
        // The very object the opener returned, so the component keeps that handle rather than
        // opening its own.
        QCOMPARE(&user->sqlconnection(), &bench.fx.db());
        // The login also publishes the connection in the registry context for the components that
        // follow.
        QCOMPARE(bench.registry->context().connection.get(), &bench.fx.db());

        // The same check the validation dialogs make: trimmed ID, scrambled code, department.
        const auto checks = bench.fx.callsTo(QStringLiteral("STATION..sp_Check_User_Department_Access"));
        QCOMPARE(checks.size(), size_t(1));
        QCOMPARE(
            checks[0].values, (QVariantList { userId.trimmed(), scrambled("1234"), QStringLiteral("PACU") }));
        QCOMPARE(bench.ui.logins.size(), size_t(1));
        QCOMPARE(bench.ui.logins[0].serverName, QStringLiteral("LOCAL"));
    }

    // A refusal keeps the dialog open for another try on the same database.
    void refusedUserMayTryAgain()
    {
        LoginBench bench;
        auto user = bench.currentUser();
        // The three queued entries are answered in turn within the one dialog: a wrong code, then
        // a user without PACU, then a good entry.
        bench.ui.enterLogin("HN01", "9999").enterLogin("LB01", "1234").enterLogin("HN01", "1234");
        user->ShowMain();

        QCOMPARE(bench.ui.logins.size(), size_t(1));
        const auto& outcomes = bench.ui.logins[0].outcomes;
        QCOMPARE(outcomes.size(), size_t(3));
        QCOMPARE(outcomes[0].kind, LoginOutcome::Refused);
        QCOMPARE(outcomes[1].kind, LoginOutcome::Refused); // LB01 has no "PACU" department
        QCOMPARE(outcomes[2].kind, LoginOutcome::Accepted);
        QCOMPARE(bench.ui.messages, (QStringList { Refused, Refused }));
        // The database was opened once despite three submissions, so refusals retry on the
        // connection already open.
        QCOMPARE(bench.opened.size(), size_t(1));
        QVERIFY(user->Connected());
        QCOMPARE(user->EmployeeCode(), QStringLiteral("HN01"));
    }

    void cancelLeavesNoConnection()
    {
        LoginBench bench;
        auto user = bench.currentUser();
        // The script's only entry is refused, and the dialog ends cancelled.
        bench.ui.enterLogin("LB01", "1234");
        user->ShowMain();

        QVERIFY(bench.ui.logins[0].cancelled);
        QVERIFY(!user->Connected());
        QCOMPARE(user->EmployeeCode(), QString());
        QCOMPARE(user->EmployeeName(), QString());
        QVERIFY(!user->sharedConnection());
        // Without a connection, sqlconnection throws and sharedConnection is empty.
        QVERIFY_THROWS_EXCEPTION(data::Error, user->sqlconnection());
        // Nothing is published to the registry context either.
        QVERIFY(!bench.registry->context().connection);
    }

    void databaseCannotBeOpened()
    {
        LoginBench bench;
        bench.failOpen = true;
        auto user = bench.currentUser();
        bench.ui.enterLogin("HN01", "1234");
        // The failed open must log this warning. ignoreMessage fails the test if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be opened: server unreachable"));
        user->ShowMain();

        QCOMPARE(bench.ui.logins[0].outcomes.size(), size_t(1));
        // Failed is an outcome separate from Refused, with its own message.
        QCOMPARE(bench.ui.logins[0].outcomes[0].kind, LoginOutcome::Failed);
        QCOMPARE(bench.ui.messages, QStringList { QStringLiteral("Cannot connect to the database server.") });
        QVERIFY(!user->Connected());
    }

    // The procedure compares the scrambled code exactly (not with the suite's
    // case-insensitive collation) and needs an active user with the department.
    void departmentCheck_data()
    {
        QTest::addColumn<QString>("storedCode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("accepted");
        // Each row stores a variant of U1's scrambled code and the user types aaa. Only the exact
        // stored form, status A and department PACU succeed.
        const QString code = scrambled("aaa"); // "A75DEC B": letters and a blank
        QTest::newRow("exact") << code << "A"
                               << "PACU" << true;
        // This row and the next two differ from the stored form only in case or blanks. A
        // case-insensitive or trimming comparison would accept them.
        QTest::newRow("lower-case scrambled text") << code.toLower() << "A"
                                                   << "PACU" << false;
        QTest::newRow("trailing blank") << code + ' ' << "A"
                                        << "PACU" << false;
        QTest::newRow("blank as zero") << QString(code).replace(' ', '0') << "A"
                                       << "PACU" << false;
        QTest::newRow("inactive user") << code << "I"
                                       << "PACU" << false;
        QTest::newRow("other department") << code << "A"
                                          << "LAB" << false;
    }
    void departmentCheck()
    {
        QFETCH(QString, storedCode);
        QFETCH(QString, status);
        QFETCH(QString, department);
        QFETCH(bool, accepted);
        // Schema only, so U1 is the only user and the check cannot match anyone else.
        LoginBench bench(suite::Content::SchemaOnly);
        bench.addUser(QStringLiteral("U1"), storedCode, status, department);
        auto user = bench.currentUser();
        bench.ui.enterLogin("U1", "aaa");
        user->ShowMain();
        QCOMPARE(user->Connected(), accepted);
    }

    // No stored initial: the first letters of first, middle and last name; a
    // missing middle name counts as empty.
    void nameAndInitialWithMissingParts()
    {
        LoginBench bench(suite::Content::SchemaOnly);
        bench.addUser(QStringLiteral("U1"), scrambled("1234"));
        auto user = bench.currentUser();
        bench.ui.enterLogin("U1", "1234");
        user->ShowMain();
        QVERIFY(user->Connected());
        // The null middle name leaves a trailing blank after the first name: CRUZ, then JUAN, then
        // an empty middle name.
        QCOMPARE(user->EmployeeName(), QStringLiteral("CRUZ, JUAN "));
        // JUAN gives J, the null middle name gives nothing, and CRUZ gives C.
        QCOMPARE(user->Initial(), QStringLiteral("JC"));
    }

    void checkUserSettings_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<bool>("expected");
        QTest::newRow("own access code") << std::optional<QString>("1234") << true;
        QTest::newRow("wrong access code") << std::optional<QString>("4321") << false;
        QTest::newRow("cancel") << std::optional<QString>() << false;
    }
    void checkUserSettings()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, expected);
        LoginBench bench;
        auto user = bench.currentUser();
        // CL01 logs in first. The prompt is then checked against that user's own code, 1234.
        bench.ui.enterLogin("CL01", "1234");
        user->ShowMain();
        // Queued after the login has finished, so it answers the access-code prompt and not the
        // login dialog.
        bench.ui.answerAccessCode(answer);
        QCOMPARE(user->checkusersettings(), expected);
        // Exactly one prompt, titled User Settings, for each of the three answers, including
        // cancel.
        QCOMPARE(bench.ui.accessCodePrompts, QStringList { QStringLiteral("User Settings") });
    }

    void checkUserSettingsBeforeLogin()
    {
        LoginBench bench;
        auto user = bench.currentUser();
        // Before any login there is no user, so the check returns False without prompting.
        QVERIFY(!user->checkusersettings());
        QVERIFY(bench.ui.accessCodePrompts.isEmpty());
    }

    // A hospital enters its own seed and key in the profile: the login (and
    // the validation dialogs, through the same accessor) use them.
    void hospitalSeedAndKey_data()
    {
        QTest::addColumn<bool>("inProfile");
        QTest::newRow("in the profile") << true;
        QTest::newRow("built-in values") << false;
    }
    void hospitalSeedAndKey()
    {
        QFETCH(bool, inProfile);
        LoginBench bench(suite::Content::SchemaOnly);
        // U1's code is scrambled under the new secrets and the secrets are then reset. The stored
        // code matches only if the login brings the same seed and key back.
        QVERIFY(modEncryption::setAccessSecrets(0x3C, QStringLiteral("QWERTYUIOPASD")));
        bench.addUser(QStringLiteral("U1"), scrambled("1234"));
        modEncryption::resetAccessSecrets();
        if (inProfile) {
            QSettings profile(bench.profileFile(), QSettings::IniFormat);
            // The profile's seed 3C is read as hexadecimal, giving the 0x3C that accessSeed
            // returns below.
            profile.setValue("AccessCode/Seed", "3C");
            profile.setValue("AccessCode/Key", "QWERTYUIOPASD");
        }
        auto user = bench.currentUser();
        bench.ui.enterLogin("U1", "1234");
        user->ShowMain();
        // Without the profile the built-in secrets apply, the stored code no longer matches, and
        // the login is refused.
        QCOMPARE(user->Connected(), inProfile);
        // The login leaves the profile's secrets in effect afterwards, so later callers of the
        // accessors see them.
        QCOMPARE(modEncryption::accessKey(),
            inProfile ? QStringLiteral("QWERTYUIOPASD") : QString::fromLatin1(modEncryption::DefaultKey));
        QCOMPARE(modEncryption::accessSeed(), inProfile ? 0x3C : modEncryption::DefaultSeed);
    }

    void invalidProfileSecretsAreIgnored()
    {
        LoginBench bench;
        {
            QSettings profile(bench.profileFile(), QSettings::IniFormat);
            // This seed and key are rejected as a pair. A warning is logged and the built-in
            // secrets stay, so HN01's demo code still matches.
            profile.setValue("AccessCode/Seed", "7");
            profile.setValue("AccessCode/Key", "QWERTYUIOPASD");
        }
        auto user = bench.currentUser();
        bench.ui.enterLogin("HN01", "1234");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("seed or key is not valid"));
        user->ShowMain();
        QVERIFY(user->Connected());
        QCOMPARE(modEncryption::accessKey(), QString::fromLatin1(modEncryption::DefaultKey));
    }

    // An ODBC data source: its name is the server name, its log-on the
    // database user; the profile remembers the choice but never the password.
    void odbcChoiceIsRemembered()
    {
        LoginBench bench;
        // The fields are the kind, the data source name, the database user and the password.
        const DatabaseChoice odbc { DatabaseChoice::Odbc, "HOSPITAL", "rr_user", "s3cret" };
        auto user = bench.currentUser();
        bench.ui.enterLogin("HN01", "1234", odbc);
        user->ShowMain();

        QVERIFY(user->Connected());
        // The dialog's choice reaches the opener unchanged, password included.
        QCOMPARE(bench.opened, std::vector<DatabaseChoice> { odbc });
        QCOMPARE(user->ServerName(), QStringLiteral("HOSPITAL"));
        QCOMPARE(user->UserID(), QStringLiteral("rr_user"));
        QCOMPARE(user->ServerPassword(), QStringLiteral("s3cret"));

        // What the profile should hold: the same choice with the password cleared.
        DatabaseChoice remembered = odbc;
        remembered.password.clear();
        QCOMPARE(ConnectionProfile(bench.profileFile()).database(), remembered);
        QFile file(bench.profileFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reading the raw file shows the password is stored under no key at all.
        QVERIFY(!file.readAll().contains("s3cret"));

        // The next start offers the remembered choice.
        auto next = bench.currentUser();
        // No entry is queued for this dialog. Only what it was offered is checked.
        next->ShowMain();
        QCOMPARE(bench.ui.logins.back().database, remembered);
        QCOMPARE(bench.ui.logins.back().serverName, QStringLiteral("HOSPITAL"));
    }

    // The handle is shared: releasing the login component leaves it open for
    // the components it was handed to; it closes with its last owner.
    void connectionOutlivesTheComponent()
    {
        // This test uses its own registry, and an opener that returns an owning in-memory suite.
        // The connection's lifetime then follows its shared owners alone.
        auto registry = ComponentRegistry::withStandIns();
        ComponentUiScript ui;
        QTemporaryDir dir;
        registry->context().ui = &ui;
        registry->context().profileFile = dir.filePath("login.ini");
        // Observes the connection without owning it, so expired() tells when the last owner lets
        // go.
        std::weak_ptr<data::Connection> handle;
        registry->context().openDatabase = [&](const DatabaseChoice&) {
            std::shared_ptr<data::Connection> connection = suite::openInMemorySuite(suite::Content::WithDemo);
            handle = connection;
            return connection;
        };
        auto user = registry->createAs<ICurrentUser>(progid::CurrentUser);
        user->setPasswordDeptCode("PACU");
        ui.enterLogin("HN01", "1234");
        user->ShowMain();
        QVERIFY(user->Connected());
        // Hands the connection string to the Drug component through the registry context.
        QVERIFY(registry->context().handOver(progid::Drug, user->sqlconnection().ConnectionString()));

        // Releasing the login component leaves the connection open, because the context still
        // holds it.
        user.reset();
        QVERIFY(!handle.expired());
        // The handed-over connection still answers queries after the login component is gone.
        QCOMPARE(registry->context().handedOver(progid::Drug)->open("SELECT 1 AS One").integer("One"), 1);
        // The registry, with its context, was the last owner. Destroying it closes the connection.
        registry.reset();
        QVERIFY(handle.expired());
    }

    // Without an opener of its own the component opens the embedded suite in
    // the user's data folder, created with the demo hospital.
    void embeddedDemoDatabase()
    {
        // Test mode points AppDataLocation at a test folder, so the embedded suite is not created
        // among the user's real data.
        QStandardPaths::setTestModeEnabled(true);
        auto registry = ComponentRegistry::withStandIns();
        ComponentUiScript ui;
        QTemporaryDir dir;
        registry->context().ui = &ui;
        registry->context().profileFile = dir.filePath("login.ini");
        registry->context().freshDatabase = true;
        auto user = registry->createAs<ICurrentUser>(progid::CurrentUser);
        user->setPasswordDeptCode("PACU");
        ui.enterLogin("SV01", "1234");
        user->ShowMain();
        QVERIFY(user->Connected());
        QCOMPARE(user->EmployeeName(), QStringLiteral("GARCIA, VICTORIA SALAS"));
        QVERIFY(
            QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/suite"));
        // The component and registry are released first, so the suite is no longer in use when its
        // folder is removed.
        user.reset();
        registry.reset();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/suite")
            .removeRecursively();
        // Test mode is switched off again so that later tests see the normal paths.
        QStandardPaths::setTestModeEnabled(false);
    }

    // The CF4 entry of the class library is a placeholder that writes nothing.
    void classLibrary()
    {
        LoginBench bench;
        auto user = bench.currentUser();
        IClassLibrary& classes = user->HalcyraClasses();
        // UseClasses starts false until it is set.
        QVERIFY(!classes.UseClasses());
        classes.setUseClasses(true);
        classes.InitWithDB();
        QVERIFY(classes.UseClasses());
        QVERIFY(classes.initializedWithDB());

        auto entry = classes.clsCF4();
        // Each clsCF4 call gives a new entry object, so the settings made on one entry stay with
        // that entry.
        QVERIFY(entry.get() != classes.clsCF4().get());
        entry->setIDNum("A-1001");
        entry->setStationID("RR");
        entry->setTitle("CF4 Entries  - DELA CRUZ, JUAN ( A-1001 )");
        entry->setShowPrint(false);
        entry->setEmployeeCode("HN01");
        // ShowEntry records one request in the script, carrying the entry's title and ID number.
        entry->ShowEntry();
        QCOMPARE(bench.ui.cf4Shown.size(), size_t(1));
        QCOMPARE(bench.ui.cf4Shown[0].title, QStringLiteral("CF4 Entries  - DELA CRUZ, JUAN ( A-1001 )"));
        QCOMPARE(bench.ui.cf4Shown[0].idNum, QStringLiteral("A-1001"));
    }
};
// Registers the login tests with the suite's test runner.
RR_REGISTER_TEST(LoginTest);

// The Qt login dialog itself.
class LoginDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refusalKeepsTheDialogOpenWithTheCodeCleared()
    {
        // Every submitted entry is kept, so the test can inspect exactly what the dialog sent on
        // each try.
        std::vector<LoginEntry> entries;
        LoginRequest request;
        // The dialog asks this function for the server text of the current database choice.
        request.serverName = [](const DatabaseChoice& c) {
            return c.kind == DatabaseChoice::Embedded ? QStringLiteral("LOCAL") : c.dataSource;
        };
        // The first submission is refused and every later one accepted.
        request.submit = [&](const LoginEntry& entry) {
            entries.push_back(entry);
            return entries.size() == 1 ? LoginOutcome { LoginOutcome::Refused, Refused }
                                       : LoginOutcome { LoginOutcome::Accepted, {} };
        };
        LoginDialog dialog(request, nullptr);
        QStringList shown;
        // Replaces the message box, so the refusal text is collected without a modal window
        // blocking the test.
        dialog.showMessage = [&](const QString& text, bool) { shown << text; };
        dialog.show();
        QCOMPARE(dialog.txtServer->text(), QStringLiteral("LOCAL"));
        QCOMPARE(dialog.txtAccessCode->echoMode(), QLineEdit::Password);
        // The server box only shows the text derived from the choice and cannot be typed into.
        QVERIFY(dialog.txtServer->isReadOnly());

        QTest::keyClicks(dialog.txtUserID, "HN01");
        QTest::keyClicks(dialog.txtAccessCode, "9999");
        QTest::mouseClick(dialog.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(shown, QStringList { Refused });
        // After a refusal the code is cleared but the ID kept, and the database frame is disabled
        // so that retries stay on the same database.
        QCOMPARE(dialog.txtAccessCode->text(), QString());
        QCOMPARE(dialog.txtUserID->text(), QStringLiteral("HN01"));
        QVERIFY(!dialog.fraDatabase->isEnabled());

        QTest::keyClicks(dialog.txtAccessCode, "1234");
        // Return in the code box submits just as OK does.
        QTest::keyClick(dialog.txtAccessCode, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(entries.size(), size_t(2));
        QCOMPARE(entries[1].accessCode, QStringLiteral("1234"));
        // The request named no database, so the entry carries the default Embedded kind.
        QCOMPARE(entries[1].database.kind, DatabaseChoice::Embedded);
    }

    void odbcChoiceShowsItsServer()
    {
        LoginRequest request;
        // With an ODBC choice preset, the server box shows its data source.
        request.database = { DatabaseChoice::Odbc, "HOSPITAL", "rr_user", {} };
        request.serverName = [](const DatabaseChoice& c) {
            return c.kind == DatabaseChoice::Embedded ? QStringLiteral("LOCAL") : c.dataSource;
        };
        LoginDialog dialog(request, nullptr);
        QCOMPARE(dialog.txtServer->text(), QStringLiteral("HOSPITAL"));
        // Switching to embedded recomputes the server text and disables the data-source box.
        dialog.optEmbedded->setChecked(true);
        QCOMPARE(dialog.txtServer->text(), QStringLiteral("LOCAL"));
        QVERIFY(!dialog.txtDataSource->isEnabled());
        // The entry's database becomes the default-built choice, which the first dialog test shows
        // has kind Embedded.
        QCOMPARE(dialog.entry().database, DatabaseChoice {});
    }

    void escapeCancels()
    {
        int submits = 0;
        LoginRequest request;
        request.submit = [&](const LoginEntry&) {
            ++submits;
            return LoginOutcome { LoginOutcome::Accepted, {} };
        };
        LoginDialog dialog(request, nullptr);
        dialog.show();
        // Escape rejects the dialog without calling submit.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(submits, 0);
    }
};
// Registers the dialog tests with the suite's test runner.
RR_REGISTER_TEST(LoginDialogTest);

#include "tst_login.moc"
