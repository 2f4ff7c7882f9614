#include "shell/SingleInstance.h"

#include "platform/data/SuiteDatabase.h"
#include "platform/data/SuiteStartLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <memory>

namespace shell {

namespace {

QString& lockPath()
{
    static QString path;
    return path;
}

std::unique_ptr<QLockFile>& heldLock()
{
    // Never destroyed before the process ends, so the lock is held throughout.
    static auto* lock = new std::unique_ptr<QLockFile>;
    return *lock;
}

QString defaultLockPath()
{
    return QFileInfo(suite::defaultSuiteFolder()).dir().filePath(QStringLiteral("instance.lock"));
}

} // namespace

QString singleInstanceLockFile()
{
    return lockPath().isEmpty() ? defaultLockPath() : lockPath();
}

void setSingleInstanceLockFile(const QString& path)
{
    lockPath() = path;
}

bool AcquireSingleInstance()
{
    if (heldLock())
        return true;
    const QString path = singleInstanceLockFile();
    QDir().mkpath(QFileInfo(path).path());
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0); // only a lock whose owner has ended is stale
    // A lock naming a process number that was handed out again (even to
    // another copy of this program) is stale too; the lock's own check
    // trusts a living process of the same name.
    while (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError || !suite::removeStaleLockFile(path))
            return false;
    }
    heldLock() = std::move(lock);
    return true;
}

void ReleaseSingleInstance()
{
    heldLock().reset();
}

} // namespace shell
