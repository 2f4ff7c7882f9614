// Two copies of the program as one user, in two processes with different
// runtime folders: the second sees the first's single-instance lock beside the
// embedded suite, and a second copy asked to start the suite afresh refuses
// without touching the suite the first copy has open.
//
// The first copy is this test executable started again with RR_OTHER_COPY set:
// it then runs only the class OtherCopy, which takes the lock and opens the
// suite as the program does, writes a row, says "holding" and keeps both until
// its standard input closes.
#include "platform/data/Error.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "shell/ShellBench.h"
#include "shell/SingleInstance.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <optional>

namespace {

const char* const kOtherCopy = "RR_OTHER_COPY";

// An environment variable set for the life of the object, then restored.
class EnvironmentValue
{
public:
    EnvironmentValue(const char* name, const QString& value)
        : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qEnvironmentVariable(name);
        qputenv(name, value.toLocal8Bit());
    }
    ~EnvironmentValue()
    {
        if (m_old)
            qputenv(m_name, m_old->toLocal8Bit());
        else
            qunsetenv(m_name);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* m_name;
    std::optional<QString> m_old;
};

QString runtimeFolder(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

// The first copy, in its own process.
class OtherCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void holdTheSuite()
    {
        QVERIFY(shell::AcquireSingleInstance());
        auto suite = suite::openEmbeddedSuite(suite::defaultSuiteFolder());
        suite::sqliteBackend(*suite)->executeScript("CREATE TABLE STATION.tstSent (Id INTEGER);", "test");
        suite->execute("INSERT INTO STATION..tstSent (Id) VALUES (?)", { 7 });
        QFile out;
        QVERIFY(out.open(stdout, QIODevice::WriteOnly));
        out.write("holding\n");
        out.flush();
        QFile in;
        QVERIFY(in.open(stdin, QIODevice::ReadOnly));
        in.readLine(); // returns when the test closes the channel
    }
};

// Registered only in the process started as the first copy.
static const bool otherCopyRegistered = std::getenv(kOtherCopy)
    && (testing::registeredTests().emplace_back(
            "OtherCopy", [] { return std::unique_ptr<QObject>(new OtherCopy); }),
        true);

class TwoCopiesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondCopyIsRefusedAndLeavesTheSuiteAlone()
    {
        QTemporaryDir dir;
        const EnvironmentValue data("XDG_DATA_HOME", dir.filePath("data"));
        const EnvironmentValue runtime("XDG_RUNTIME_DIR", runtimeFolder(dir, "run-second"));

        QProcess first;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder(dir, "run-first"));
        environment.insert(QString::fromLatin1(kOtherCopy), QStringLiteral("1"));
        first.setProcessEnvironment(environment);
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("-class"), QStringLiteral("OtherCopy") });
        QByteArray said;
        while (!said.contains("holding\n") && first.waitForReadyRead(30000))
            said += first.readAllStandardOutput();
        QVERIFY2(said.contains("holding\n"), said.constData());

        // The default lock of this process is the first copy's.
        shell::setSingleInstanceLockFile(QString());
        QVERIFY(!shell::AcquireSingleInstance());

        const QString folder = suite::defaultSuiteFolder();
        {
            // The program started with --fresh: the box, then it ends before the login.
            ShellBench bench;
            shell::setSingleInstanceLockFile(QString());
            bench.registry().context().freshDatabase = true;
            testing::UiResponder ui;
            ui.expect(QStringLiteral("The suite database is open in another running copy of the program; "
                                     "it was not started afresh."))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbExclamation | ui::vbOKOnly);
            QCOMPARE(bench.startWithoutLogin(), nullptr);
            QVERIFY(bench.loginUi.logins.empty());
        }
        // The suite itself refuses to start afresh under the first copy, and
        // keeps what that copy wrote.
        QVERIFY_THROWS_EXCEPTION(data::Error, suite::openEmbeddedSuite(folder, true));
        QCOMPARE(suite::openEmbeddedSuite(folder)->open("SELECT Id FROM STATION..tstSent").integer("Id"),
            qint64(7));

        // The first copy ends: its lock goes with it.
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(shell::AcquireSingleInstance());
        auto fresh = suite::openEmbeddedSuite(folder, true);
        QVERIFY_THROWS_EXCEPTION(data::Error, fresh->open("SELECT Id FROM STATION..tstSent"));
        shell::ReleaseSingleInstance();
    }

    // A lock left by a copy that ended, whose process number now belongs to
    // another running copy of this program (here this test, started after
    // the lock was written), is taken over at once.
    void lockOfAReusedProcessNumberIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("instance.lock");
        {
            QLockFile probe(path);
            QVERIFY(probe.tryLock(0));
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            const QByteArray contents = written.readAll();
            probe.unlock();
            QFile left(path);
            QVERIFY(left.open(QIODevice::WriteOnly));
            left.write(contents);
            QVERIFY(left.flush());
            QVERIFY(left.setFileTime(
                QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        shell::setSingleInstanceLockFile(path);
        QVERIFY(shell::AcquireSingleInstance());
        shell::ReleaseSingleInstance();
        shell::setSingleInstanceLockFile(QString());
    }
};
RR_REGISTER_TEST(TwoCopiesTest);

#include "tst_twocopies.moc"
