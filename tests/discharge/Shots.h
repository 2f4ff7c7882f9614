// Window pictures of the discharge tests, saved into the folder that
// RR_SCREENSHOTS names when it is set.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

namespace testing {

inline void shoot(QWidget* window, const QString& name)
{
    const QString shots = qEnvironmentVariable("RR_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QCoreApplication::processEvents();
    QVERIFY(window->grab().save(QDir(shots).filePath(name + QStringLiteral(".png"))));
}

} // namespace testing
