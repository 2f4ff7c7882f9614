/*
 * Turns a report path into an existing file and reads it. resolveReportFile reads "\" as "/" and
 * strips a leading program folder. It tries the path as an absolute file, then a fixed list of
 * places under the program folder and the compiled-in resources. Every place is walked by
 * findIgnoringCase, which matches each folder and file name without regard to case. loadReportFile
 * opens the resolved file and passes its bytes and bare file name to parseDefinition, throwing
 * reports::Error on failure.
 */
#include "platform/reports/ReportFiles.h"

#include "platform/reports/ReportError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace reports {

namespace {

// Follows `components` down from `base`, matching each name without regard to
// case (an exact match wins). Empty when a step is missing or the end is no file.
QString findIgnoringCase(const QString& base, const QStringList& components)
{
    QString current = base;
    for (const QString& name : components) {
        const QDir dir(current);
        if (!dir.exists())
            return {};
        QString match;
        // The exact name is checked first so that it wins over an entry that differs only in case.
        if (QFileInfo::exists(dir.filePath(name))) {
            match = name;
        } else {
            // Hidden entries are listed so that dot-named files can match; the first
            // case-insensitive match in list order is taken.
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& entry : entries) {
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
            }
        }
        if (match.isEmpty())
            return {};
        current = dir.filePath(match);
    }
    // A path that ends at a folder gives an empty result, just as a missing step does.
    return QFileInfo(current).isFile() ? current : QString();
}

QStringList components(const QString& relative)
{
    // Empty parts are dropped, so a leading "/" adds no step: "/Reports/X.rpt" gives ["Reports",
    // "X.rpt"].
    return relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

QString resolveReportFile(const QString& path)
{
    const QString cleaned = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString appDir = QDir::cleanPath(QCoreApplication::applicationDirPath());

    QString relative;
    // The prefix is compared without regard to case: with appDir "C:/App", "C:\app\Reports\X.rpt"
    // becomes relative "Reports/X.rpt".
    if (cleaned.startsWith(appDir + QLatin1Char('/'), Qt::CaseInsensitive)) {
        relative = cleaned.mid(appDir.size() + 1);
    } else {
        if (QDir::isAbsolutePath(cleaned)) {
            const QString found = findIgnoringCase(QStringLiteral("/"), components(cleaned));
            if (!found.isEmpty())
                return found;
        }
        // "\Reports\X.rpt" without the folder in front: read it from the program folder.
        relative = cleaned;
    }

    const QStringList parts = components(relative);
    if (!parts.isEmpty()) {
        // Only a bare name such as "AdjustSlip_2.rpt" also gets a "Reports/<name>" try; otherwise
        // that candidate has no steps and is skipped at the continue below.
        const bool atRoot = parts.size() == 1;
        const QStringList reportsAndName { QStringLiteral("Reports"), parts.last() };
        const QList<std::pair<QString, QStringList>> candidates {
            { appDir, parts },
            { appDir, atRoot ? reportsAndName : QStringList() },
            { QStringLiteral(":/"), parts },
            { QStringLiteral(":/"), atRoot ? reportsAndName : QStringList() },
        };
        // The order is the program folder, its Reports folder, the resources, then the resources'
        // Reports folder; the first hit is returned.
        for (const auto& [base, steps] : candidates) {
            if (steps.isEmpty())
                continue;
            const QString found = findIgnoringCase(base, steps);
            if (!found.isEmpty())
                return found;
        }
    }
    throw Error(QStringLiteral("Report file not found: %1").arg(path));
}

Definition loadReportFile(const QString& path)
{
    const QString file = resolveReportFile(path);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Report file %1 cannot be opened: %2").arg(path, f.errorString()));
    // The whole file is read at once, and only the name without its folder goes to the parser.
    return parseDefinition(f.readAll(), QFileInfo(file).fileName());
}

} // namespace reports
