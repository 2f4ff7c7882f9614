#include "platform/data/SuiteStartLock.h"

#include "platform/data/Error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace suite {

namespace {

class FileHandle
{
public:
    explicit FileHandle(const QByteArray& path)
        : m_fd(::open(path.constData(), O_RDWR | O_CLOEXEC))
    {
    }
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The owner holds this lock (on its own descriptor) for as long as it lives.
bool nobodyHolds(int fd)
{
    int rc;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// The file at `path` is still the one open on `fd` (not a new lock file that
// another start created after this one was removed).
bool stillAtPath(int fd, const QByteArray& path, struct stat& opened)
{
    struct stat current;
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &current) == 0
        && opened.st_dev == current.st_dev && opened.st_ino == current.st_ino;
}

bool processIsGone(qint64 pid)
{
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// When the process `pid` started, in seconds since the epoch (to about a
// second: the boot time is kept in whole seconds); none where the process
// table cannot be read.
std::optional<double> processStart(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    QFile boot(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !boot.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The command name in parentheses may hold blanks; the fields after it
    // start with the third, the start time (in clock ticks after boot) is
    // the twenty-second.
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    constexpr int StartTimeField = 22 - 3;
    bool ok = false;
    const qint64 ticks = fields.size() > StartTimeField ? fields[StartTimeField].toLongLong(&ok) : 0;
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (!ok || perSecond <= 0)
        return std::nullopt;
    for (const QByteArray& bootLine : boot.readAll().split('\n')) {
        if (!bootLine.startsWith("btime "))
            continue;
        const qint64 bootTime = bootLine.mid(6).trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return double(bootTime) + double(ticks) / double(perSecond);
    }
    return std::nullopt;
}

// The process `pid` is not the one that wrote the lock file: it started after
// the file was written, so its number was handed out again after the owner
// ended. The margin covers the boot time's rounding and a clock adjusted
// since the boot.
bool startedAfter(qint64 pid, const struct stat& written)
{
    constexpr double MarginSeconds = 2;
    const std::optional<double> started = processStart(pid);
    const double writtenAt = double(written.st_mtim.tv_sec) + double(written.st_mtim.tv_nsec) / 1e9;
    return started && *started > writtenAt + MarginSeconds;
}

bool ownerIsGone(const QString& path, const struct stat& opened)
{
    qint64 pid = 0;
    QString hostName;
    QString program;
    if (QLockFile(path).getLockInfo(&pid, &hostName, &program)) {
        // A process of another computer cannot be looked at from here.
        const bool here = hostName.isEmpty() || hostName == QSysInfo::machineHostName();
        return here && (processIsGone(pid) || startedAfter(pid, opened));
    }
    // It names nobody: its owner was killed before it wrote its name, or is writing it now.
    const qint64 ageMs = (qint64(std::time(nullptr)) - qint64(opened.st_mtime)) * 1000;
    return ageMs > StartLock::kUnnamedGrace.count();
}

} // namespace

bool removeStaleLockFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const FileHandle file(native);
    if (file.fd() < 0)
        return false; // gone already (or not ours to open)
    struct stat opened;
    if (!nobodyHolds(file.fd()) || !stillAtPath(file.fd(), native, opened) || !ownerIsGone(path, opened))
        return false;
    return ::unlink(native.constData()) == 0;
}

QString StartLock::filePath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("suite.lock"));
}

StartLock::StartLock(const QString& folder, std::chrono::milliseconds wait)
    : m_file(filePath(folder))
{
    m_file.setStaleLockTime(0); // never stale by its age alone: a creation may take long
    const QDeadlineTimer deadline(wait);
    while (!m_file.tryLock(0)) {
        if (m_file.error() != QLockFile::LockFailedError)
            throw data::Error(QStringLiteral("Cannot create the lock file %1 of the suite database")
                                  .arg(QDir::toNativeSeparators(m_file.fileName())));
        if (removeStaleLockFile(m_file.fileName()))
            continue;
        if (deadline.hasExpired())
            throw data::Error(
                QStringLiteral("The suite database in %1 is being created by another program; try again")
                    .arg(folder));
        QThread::msleep(50);
    }
}

} // namespace suite
