// The first start of a suite folder: the lock a killed start leaves behind is
// taken over, a living start's lock is respected, and the creation tells how
// far it has come.
#include "platform/data/Error.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "platform/data/SuiteStartLock.h"
#include "support/TestRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The id of a process that has ended.
qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// What a QLockFile of this program writes, with another process and computer.
QByteArray lockContents(qint64 pid, const QString& hostName = {})
{
    QTemporaryDir dir;
    QLockFile probe(dir.filePath("probe.lock"));
    if (!probe.tryLock(0))
        return {};
    QFile file(dir.filePath("probe.lock"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines[0] = QByteArray::number(pid);
    if (!hostName.isEmpty()) {
        // The computer's name, then its machine and boot ids.
        for (qsizetype i = 2; i < lines.size() && i <= 4; ++i)
            lines[i] = i == 2 ? hostName.toUtf8() : QByteArray("0123456789abcdef0123456789abcdef");
    }
    return lines.join('\n');
}

void writeLock(const QString& folder, const QByteArray& contents, qint64 ageSeconds)
{
    QDir().mkpath(folder);
    QFile file(suite::StartLock::filePath(folder));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(
        QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

// Holds the operating system lock on a lock file, as a living owner does.
class HeldFile
{
public:
    explicit HeldFile(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC))
    {
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool held() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

QString refusal(const QString& folder, std::chrono::milliseconds wait)
{
    try {
        suite::StartLock lock(folder, wait);
    } catch (const data::Error& e) {
        return e.description();
    }
    return {};
}

} // namespace

class SuiteStartTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A start killed while it held the lock: the next start takes the lock
    // over at once instead of waiting and being refused.
    void staleLocksAreTakenOver_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("ageSeconds");
        QTest::newRow("left empty") << QByteArray() << 60;
        QTest::newRow("left empty long ago") << QByteArray() << 86400;
        QTest::newRow("naming no process") << QByteArray("\n\n\n") << 60;
        QTest::newRow("naming a process that ended") << lockContents(endedProcess()) << 0;
        // The number was handed out again, here to a copy of this program
        // that started after the lock was written and does not hold it.
        QTest::newRow("naming a process number used again")
            << lockContents(QCoreApplication::applicationPid()) << 3600;
    }
    void staleLocksAreTakenOver()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, ageSeconds);
        QTemporaryDir dir;
        writeLock(dir.path(), contents, ageSeconds);
        QElapsedTimer timer;
        timer.start();
        {
            suite::StartLock lock(dir.path(), 10s);
            QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
            QLockFile mine(suite::StartLock::filePath(dir.path()));
            qint64 pid = 0;
            QString host, program;
            QVERIFY(mine.getLockInfo(&pid, &host, &program));
            QCOMPARE(pid, QCoreApplication::applicationPid());
        }
        QVERIFY(!QFile::exists(suite::StartLock::filePath(dir.path())));
    }

    // The whole first start over a lock a killed start left empty.
    void firstStartOverAnEmptyLockCreatesTheSuite()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("suite");
        writeLock(folder, {}, 60);
        QElapsedTimer timer;
        timer.start();
        auto connection = suite::openEmbeddedSuite(folder);
        QVERIFY(timer.elapsed() < 30000);
        QVERIFY(!connection->open("SELECT Chargeslip FROM STATION..tbRRChargeSlip").EOF());
        QVERIFY(!QFile::exists(suite::StartLock::filePath(folder)));
    }

    // The lock of a start that still runs is never taken: the next start
    // waits and is refused, and the lock stays as its owner left it.
    void livingOwnersLockIsRespected_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("a start of this program") << "running";
        QTest::newRow("a start still writing its name") << "writing";
        QTest::newRow("a start on another computer") << "elsewhere";
        QTest::newRow("a start that has just created it") << "just created";
        // Its own lock failed (another start looked at the file at that
        // moment), but it runs and started before it wrote the file.
        QTest::newRow("a start without its operating system lock") << "named";
    }
    void livingOwnersLockIsRespected()
    {
        QFETCH(QString, owner);
        QTemporaryDir dir;
        const QString path = suite::StartLock::filePath(dir.path());
        QLockFile running(path);
        std::unique_ptr<HeldFile> writing;
        if (owner == "running") {
            QVERIFY(running.tryLock(0));
        } else if (owner == "writing") {
            writeLock(dir.path(), {}, 60);
            writing = std::make_unique<HeldFile>(path);
            QVERIFY(writing->held());
        } else if (owner == "elsewhere") {
            writeLock(dir.path(), lockContents(endedProcess(), "another-workstation"), 600);
        } else if (owner == "named") {
            writeLock(dir.path(), lockContents(QCoreApplication::applicationPid()), 0);
        } else {
            writeLock(dir.path(), {}, 0);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();

        const QString error = refusal(dir.path(), 300ms);
        QVERIFY2(error.contains("is being created by another program; try again"), qPrintable(error));
        QVERIFY(file.seek(0));
        QCOMPARE(file.readAll(), before);
        QVERIFY(QFile::exists(path));
    }

    // An unnamed lock counts as stale only once its owner had time to write
    // its name; a start that finds a younger one waits for that.
    void anUnnamedLockIsTakenOnceItsOwnerHadTimeToNameItself()
    {
        QTemporaryDir dir;
        writeLock(dir.path(), {}, 0);
        QElapsedTimer timer;
        timer.start();
        suite::StartLock lock(dir.path(), 10s);
        QVERIFY(timer.elapsed() >= suite::StartLock::kUnnamedGrace.count() - 1000);
        QVERIFY(timer.elapsed() < 8000);
    }

    // Several starts finding one stale lock: one at a time holds the lock.
    void startsTakingOverOneStaleLockHoldItOneAtATime()
    {
        QTemporaryDir dir;
        writeLock(dir.path(), {}, 60);
        std::atomic<int> holding { 0 };
        std::atomic<int> mostAtOnce { 0 };
        std::atomic<int> failures { 0 };
        std::vector<std::thread> starts;
        for (int i = 0; i < 6; ++i) {
            starts.emplace_back([&] {
                try {
                    suite::StartLock lock(dir.path(), 20s);
                    const int now = ++holding;
                    int most = mostAtOnce.load();
                    while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) { }
                    QThread::msleep(30);
                    --holding;
                } catch (const data::Error&) {
                    ++failures;
                }
            });
        }
        for (std::thread& start : starts)
            start.join();
        QCOMPARE(failures.load(), 0);
        QCOMPARE(mostAtOnce.load(), 1);
    }

    // The creation writes without waiting for the disk at each step; the
    // connection it hands on makes its commits durable as any other does.
    void createdSuiteCommitsDurably()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("suite");
        auto created = suite::openEmbeddedSuite(folder);
        data::SqliteBackend plain(folder);
        for (const QString& name : QStringList { "main" } + data::SqliteBackend::databaseNames()) {
            const QString pragma = "PRAGMA " + name + ".synchronous";
            QCOMPARE(suite::sqliteBackend(*created)->query(pragma, {}).value(0, 0),
                plain.query(pragma, {}).value(0, 0));
        }
    }

    // The creation reports each step, from (0, total) to (total, total); a
    // suite that exists already opens without reports.
    void creationReportsItsProgress()
    {
        QList<QPair<int, int>> reports;
        suite::setCreationProgress([&](int done, int total) { reports.append({ done, total }); });
        QTemporaryDir dir;
        const QString folder = dir.filePath("suite");
        suite::openEmbeddedSuite(folder);
        const int total = int(suite::schemaFiles().size() + suite::demoFiles().size()) + 1;
        QCOMPARE(reports.size(), total + 1);
        for (int done = 0; done <= total; ++done)
            QCOMPARE(reports.at(done), qMakePair(done, total));

        reports.clear();
        suite::openEmbeddedSuite(folder);
        QVERIFY(reports.isEmpty());
        // Afresh: created again, reported again.
        suite::openEmbeddedSuite(folder, true);
        QCOMPARE(reports.size(), total + 1);
        suite::setCreationProgress({});
    }
};
RR_REGISTER_TEST(SuiteStartTest);

#include "tst_suite_start.moc"
