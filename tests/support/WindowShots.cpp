#include "support/WindowShots.h"

#include "platform/reports/Report.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

namespace testing {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void shoot(QWidget* window, const QString& name)
{
    const QString shots = qEnvironmentVariable("RR_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    settle();
    QVERIFY(window->grab().save(QDir(shots).filePath(name + QStringLiteral(".png"))));
}

QList<frmReportViewer*> reportViewers()
{
    QList<frmReportViewer*> list;
    for (ui::FormBase* form : ui::forms().loaded()) {
        if (auto* viewer = dynamic_cast<frmReportViewer*>(form))
            list.append(viewer);
    }
    return list;
}

QVariantList parameterValues(const reports::Report& report)
{
    QVariantList values;
    for (int i = 0; i < report.parameterCount(); ++i)
        values.append(report.currentValue(i));
    return values;
}

} // namespace testing
