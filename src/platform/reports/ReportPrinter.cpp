#include "platform/reports/ReportPrinter.h"

#include "platform/reports/ReportError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>

namespace reports {

namespace {

QString& pdfFolderOverride()
{
    static QString folder;
    return folder;
}

// "Nurse_Station_Income_Detailed.RPT" -> "Nurse_Station_Income_Detailed 2024-05-01 14.03.22.pdf",
// with " (2)", " (3)"... when that name is taken.
QString newPdfPath(const QString& reportName)
{
    QString base = QFileInfo(reportName).completeBaseName();
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 _.-]")), QStringLiteral("_"));
    if (base.isEmpty())
        base = QStringLiteral("Report");
    const QDir dir(pdfFolder());
    const QString stem = base + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    QString path = dir.filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    return path;
}

} // namespace

QString PrintOutcome::message() const
{
    if (!pdfFile.isEmpty())
        return QStringLiteral("No printer is installed: saved as %1").arg(QDir::toNativeSeparators(pdfFile));
    return QStringLiteral("Printed on %1").arg(printer);
}

QString pdfFolder()
{
    if (!pdfFolderOverride().isEmpty())
        return pdfFolderOverride();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Recovery Room Reports"));
}

void setPdfFolder(const QString& folder)
{
    pdfFolderOverride() = folder;
}

void setUpPage(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
}

bool printerAvailable()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

void printDocument(const QTextDocument& document, QPrinter& printer)
{
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    document.print(&printer);
}

void exportPdf(const QTextDocument& document, const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath()))
        throw Error(
            QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(info.absolutePath())));
    // An older file of that name goes first, so that only a file written now counts as written.
    const bool oldFileStays = info.exists() && (!info.isFile() || !QFile::remove(fileName));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    setUpPage(printer);
    if (!oldFileStays)
        printDocument(document, printer);
    if (oldFileStays || printer.printerState() == QPrinter::Error || !QFileInfo(fileName).isFile())
        throw Error(QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(fileName)));
}

PrintOutcome printToDefault(const QTextDocument& document, const QString& reportName)
{
    PrintOutcome outcome;
    if (!printerAvailable()) {
        outcome.pdfFile = newPdfPath(reportName);
        exportPdf(document, outcome.pdfFile);
        return outcome;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    setUpPage(printer);
    printDocument(document, printer);
    outcome.printer = printer.printerName();
    return outcome;
}

} // namespace reports
