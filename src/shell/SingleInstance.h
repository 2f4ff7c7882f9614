// One copy of the program per suite: the first copy holds a lock file beside
// the embedded suite's folder (in the user's data folder, so it does not
// depend on the session's runtime folder) until it ends; a second copy finds
// the lock held and is refused.
#pragma once

#include <QString>

namespace shell {

// Takes the lock; false when another running copy holds it (or the lock file
// cannot be written). Once taken, the lock is kept until
// ReleaseSingleInstance() or the end of the process (a lock left behind by a
// copy that crashed is taken over).
bool AcquireSingleInstance();
void ReleaseSingleInstance();

// The lock file (default: "instance.lock" beside the embedded suite's folder,
// suite::defaultSuiteFolder()). Tests point it to a folder of their own; an
// empty path goes back to the default.
QString singleInstanceLockFile();
void setSingleInstanceLockFile(const QString& path);

} // namespace shell
