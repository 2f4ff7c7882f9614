#include "shell/SingleInstance.h"

#include "platform/data/SuiteDatabase.h"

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
    lock->setStaleLockTime(0); // only a lock whose process is gone is stale
    if (!lock->tryLock(0))
        return false;
    heldLock() = std::move(lock);
    return true;
}

void ReleaseSingleInstance()
{
    heldLock().reset();
}

} // namespace shell
