// Pictures of the room-keeping and notice windows for a person to look at.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

namespace discharge_tests {

// Saves `window` as `name`.png in the folder RR_SCREENSHOTS names, when set;
// false only when the picture could not be written.
inline bool saveShot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("RR_SCREENSHOTS");
    if (folder.isEmpty())
        return true;
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    return window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace discharge_tests
