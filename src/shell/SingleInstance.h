// One copy of the program per user: the first copy holds a lock file until it
// ends; a second copy finds the lock held and is refused.
#pragma once

#include <QString>

namespace shell {

// Takes the lock; false when another running copy holds it. Once taken, the
// lock is kept until ReleaseSingleInstance() or the end of the process (a lock
// left behind by a copy that crashed is taken over).
bool AcquireSingleInstance();
void ReleaseSingleInstance();

// The lock file (default: in the user's runtime or temporary folder). Tests
// point it to a folder of their own.
QString singleInstanceLockFile();
void setSingleInstanceLockFile(const QString& path);

} // namespace shell
