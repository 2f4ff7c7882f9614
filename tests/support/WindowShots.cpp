/*
 * Test helpers that flush pending events, save window pictures into the folder RR_SCREENSHOTS
 * names, and pick report viewers out of the loaded forms. Saving does nothing when the variable is
 * unset, so tests can call it every time.
 */
#include "support/WindowShots.h"

#include "platform/reports/Report.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace testing {

void settle()
{
    // Several rounds let events posted while earlier ones were handled run as well.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

namespace {

// The file `name`.png in the folder RR_SCREENSHOTS names (made when
// missing); empty when it names none.
QString shotFile(const QString& name)
{
    const QString shots = qEnvironmentVariable("RR_SCREENSHOTS");
    if (shots.isEmpty())
        return {};
    QDir().mkpath(shots);
    return QDir(shots).filePath(name + QStringLiteral(".png"));
}

} // namespace

void shoot(QWidget* window, const QString& name)
{
    const QString file = shotFile(name);
    if (file.isEmpty())
        return;
    settle();
    // A failed save fails the test, with the path as the message.
    QVERIFY2(window->grab().save(file), qPrintable(file));
}

void shootOverMain(QWidget* main, QWidget* dialog, const QString& name)
{
    const QString file = shotFile(name);
    if (file.isEmpty())
        return;
    // Each picture gets the same main-window size. The dialog is centred on the grab: a 400x300
    // dialog on a 1366x768 grab lands at 483,234.
    main->resize(1366, 768);
    settle();
    QPixmap screen = main->grab();
    const QPixmap window = dialog->grab();
    QPainter paint(&screen);
    paint.drawPixmap((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2, window);
    paint.end();
    QVERIFY2(screen.save(file), qPrintable(file));
}

QList<frmReportViewer*> reportViewers()
{
    QList<frmReportViewer*> list;
    // Filters the loaded forms by type, keeping their order.
    for (ui::FormBase* form : ui::forms().loaded()) {
        if (auto* viewer = dynamic_cast<frmReportViewer*>(form))
            list.append(viewer);
    }
    return list;
}

frmReportViewer* lastReportViewer()
{
    const QList<frmReportViewer*> open = reportViewers();
    return open.isEmpty() ? nullptr : open.last();
}

QVariantList parameterValues(const reports::Report& report)
{
    QVariantList values;
    for (int i = 0; i < report.parameterCount(); ++i)
        values.append(report.currentValue(i));
    return values;
}

} // namespace testing
