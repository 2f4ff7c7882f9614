// The embedded suite database's clock and workstation name: what GETDATE()
// and HOST_NAME() give. The clock runs on the local real time unless a test
// fixes it; a fixed clock stands still until it is advanced or released.
#pragma once

#include <QDateTime>
#include <QString>
#include <mutex>

namespace suite {

class Clock
{
public:
    // The suite's current time (whole seconds, local wall-clock time).
    QDateTime now() const;
    // Stops the clock at `at` (seconds precision).
    void fix(const QDateTime& at);
    // Moves the clock forward (or back, for a negative count). A running clock
    // becomes fixed at its current time plus the seconds.
    void advance(qint64 seconds);
    // Back to the real time.
    void release();
    bool isFixed() const;

private:
    mutable std::mutex m_mutex;
    QDateTime m_fixed; // invalid: running
};

// The one clock of the embedded suite database (shared by every connection).
Clock& clock();

// HOST_NAME(): the workstation's name (the machine's host name unless set).
QString workstationName();
// Overrides the workstation name; an empty name restores the machine's.
void setWorkstationName(const QString& name);

} // namespace suite
