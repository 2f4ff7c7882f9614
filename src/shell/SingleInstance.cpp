#include "shell/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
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
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QString name = QStringLiteral("halcyra-recovery-room.lock");
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
        name = QStringLiteral("halcyra-recovery-room-%1.lock").arg(qEnvironmentVariable("USER"));
    }
    return QDir(folder).filePath(name);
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
    auto lock = std::make_unique<QLockFile>(singleInstanceLockFile());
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
