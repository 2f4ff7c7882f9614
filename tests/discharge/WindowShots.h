// Pictures of the room-keeping and notice windows for a person to look at.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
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

// The main window at 1366x768 with `dialog` over its middle, as the nurse
// sees a modal window of the menus.
inline bool saveShotOverMain(QWidget* main, QWidget* dialog, const QString& name)
{
    const QString folder = qEnvironmentVariable("RR_SCREENSHOTS");
    if (folder.isEmpty())
        return true;
    QDir().mkpath(folder);
    main->resize(1366, 768);
    QCoreApplication::processEvents();
    QPixmap screen = main->grab();
    const QPixmap window = dialog->grab();
    QPainter paint(&screen);
    paint.drawPixmap((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2, window);
    paint.end();
    return screen.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace discharge_tests
