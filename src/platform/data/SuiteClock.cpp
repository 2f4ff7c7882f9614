/*
 * Keeps one process-wide clock that either follows local time, truncated to whole seconds, or
 * holds a fixed value under its own mutex. It also keeps a workstation name that a mutex-guarded
 * override can replace. Reads take a lock only long enough to check the fixed time or the
 * override.
 */
#include "platform/data/SuiteClock.h"

#include <QSysInfo>

namespace suite {

namespace {

// Dropping milliseconds makes repeated reads within one second compare equal.
QDateTime wholeSeconds(const QDateTime& at)
{
    QTime t = at.time();
    return QDateTime(at.date(), QTime(t.hour(), t.minute(), t.second()));
}

std::mutex& nameMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString& nameOverride()
{
    static QString name;
    return name;
}

} // namespace

QDateTime Clock::now() const
{
    {
        std::lock_guard lock(m_mutex);
        if (m_fixed.isValid())
            return m_fixed;
    }
    return wholeSeconds(QDateTime::currentDateTime());
}

void Clock::fix(const QDateTime& at)
{
    std::lock_guard lock(m_mutex);
    m_fixed = wholeSeconds(at);
}

void Clock::advance(qint64 seconds)
{
    // now() is read before the lock is taken because now() locks m_mutex itself. A running clock
    // becomes fixed at its current second plus the offset.
    const QDateTime base = now();
    std::lock_guard lock(m_mutex);
    m_fixed = base.addSecs(seconds);
}

void Clock::release()
{
    std::lock_guard lock(m_mutex);
    m_fixed = QDateTime();
}

bool Clock::isFixed() const
{
    std::lock_guard lock(m_mutex);
    return m_fixed.isValid();
}

Clock& clock()
{
    static Clock theClock;
    return theClock;
}

QString workstationName()
{
    {
        std::lock_guard lock(nameMutex());
        if (!nameOverride().isEmpty())
            return nameOverride();
    }
    // The host name is looked up once, on the first call made without an override.
    static const QString machine = QSysInfo::machineHostName();
    return machine;
}

void setWorkstationName(const QString& name)
{
    std::lock_guard lock(nameMutex());
    nameOverride() = name;
}

} // namespace suite
