// The lock that lets one start at a time create (or start afresh) the
// embedded suite in a folder: the file "suite.lock" beside the databases,
// naming its owner (process, program, computer) while it is held.
//
// A start that was killed while it held the lock leaves the file behind. Such
// a lock is stale and the next start takes it over: one that names a process
// of this computer that is gone, or whose number now belongs to a process
// that started after the file was written (the number was handed out again,
// perhaps to another copy of this program); and one that names nobody (killed
// before it wrote its owner) once it is a few seconds old. The owner holds an
// operating system lock on the file for as long as it lives, so a file of a
// living owner is never taken over, whatever it says.
#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>

namespace suite {

class StartLock
{
public:
    // Waits up to `wait` for the folder's lock; data::Error when another start
    // still holds it then.
    explicit StartLock(const QString& folder, std::chrono::milliseconds wait = std::chrono::seconds(60));
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

    // The lock file of `folder`.
    static QString filePath(const QString& folder);
    // How old a lock file that names nobody must be before it counts as stale:
    // younger, its owner may still be writing its name.
    static constexpr std::chrono::milliseconds kUnnamedGrace { 2000 };

private:
    QLockFile m_file;
};

// Removes the QLockFile at `path` when it is stale (see above); true when it
// did. Safe against other starts doing the same at once: only the file that
// was found stale is removed, never one another start has created since.
// Other locks a copy of the program holds for its lifetime use it too.
bool removeStaleLockFile(const QString& path);

} // namespace suite
