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

bool ownerIsGone(const QString& path, const struct stat& opened)
{
    qint64 pid = 0;
    QString hostName;
    QString program;
    if (QLockFile(path).getLockInfo(&pid, &hostName, &program)) {
        // A process of another computer cannot be looked at from here.
        const bool here = hostName.isEmpty() || hostName == QSysInfo::machineHostName();
        return here && processIsGone(pid);
    }
    // It names nobody: its owner was killed before it wrote its name, or is writing it now.
    const qint64 ageMs = (qint64(std::time(nullptr)) - qint64(opened.st_mtime)) * 1000;
    return ageMs > StartLock::kUnnamedGrace.count();
}

} // namespace

bool removeStaleStartLock(const QString& path)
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
        if (removeStaleStartLock(m_file.fileName()))
            continue;
        if (deadline.hasExpired())
            throw data::Error(
                QStringLiteral("The suite database in %1 is being created by another program; try again")
                    .arg(folder));
        QThread::msleep(50);
    }
}

} // namespace suite
