/*
 * Prints a rendered report's document on a QPrinter, or writes it to a new PDF file when the
 * desktop has no default printer. setUpPage picks a Letter sheet turned like the document's page.
 * printDocument then scales that page onto the whole sheet and, for each page, draws that page's
 * slice of the body, then the heading child document, then a footer with the print time and "Page
 * n of m". PDFs go to the folder set by setPdfFolder, or else to a folder under the user's
 * documents (or home) folder.
 */
#include "platform/reports/ReportPrinter.h"

#include "platform/reports/ReportError.h"
#include "platform/reports/ReportRenderer.h"
#include "platform/vb/Format.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>

namespace reports {

namespace {

// The footer's place and size, in the document's units (96 per inch).
constexpr int kFooterPixels = 11;
constexpr qreal kFooterInset = 48;
constexpr qreal kFooterFromBottom = 44;

// Empty until setPdfFolder stores a folder; while it is empty, pdfFolder() uses its default.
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
    // Every character other than letters, digits, space, underscore, dot and hyphen becomes "_",
    // so "Diet:List" gives "Diet_List"; a name left empty falls back to "Report".
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 _.-]")), QStringLiteral("_"));
    if (base.isEmpty())
        base = QStringLiteral("Report");
    const QDir dir(pdfFolder());
    const QString stem = base + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    QString path = dir.filePath(stem + QStringLiteral(".pdf"));
    // Counts up from 2 until the name is free: "X 2024-05-01 14.03.22.pdf" taken, then "X
    // 2024-05-01 14.03.22 (2).pdf" is tried next.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    return path;
}

// The footer line, in the bottom margin of the page.
void drawFooter(QPainter& painter, const QSizeF& page, const QString& left, const QString& right)
{
    QFont font = painter.font();
    font.setPixelSize(kFooterPixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The box starts 44 units above the page's bottom and is 11 × 1.6 = 17.6 units tall, so it
    // sits inside the body's 68-unit bottom margin.
    const QRectF line(kFooterInset, page.height() - kFooterFromBottom, page.width() - 2 * kFooterInset,
        kFooterPixels * 1.6);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, left);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, right);
}

// The heading every page repeats, above the page's top margin.
void drawHeading(QPainter& painter, const QTextDocument& heading)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    heading.documentLayout()->draw(&painter, context);
}

// The footer texts: when the report was printed, which page of how many.
QString printedText(const QDateTime& printedAt)
{
    return QStringLiteral("Printed %1").arg(vb::Format(printedAt, QStringLiteral("mm/dd/yyyy hh:nn AM/PM")));
}

QString pageText(int page, int pages)
{
    return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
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

void setUpPage(QPrinter& printer, const QTextDocument& document)
{
    const QSizeF page = document.pageSize();
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // Only the width-to-height comparison decides; a square page gives portrait.
    printer.setPageOrientation(page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool printerAvailable()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

void printDocument(const QTextDocument& document, QPrinter& printer)
{
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    QPainter painter(&printer);
    // When the painter cannot start, nothing is drawn; exportPdf then finds no file or an error
    // state and throws.
    if (!painter.isActive())
        return; // the printer reports its own state
    // The document's page (in its own units) fills the sheet.
    const QSizeF page = document.pageSize();
    // Maps document units to device pixels on each axis, so the whole document page, margins
    // included, fills the full sheet set by setFullPage.
    painter.scale(printer.width() / page.width(), printer.height() / page.height());
    const int pages = document.pageCount();
    const QString printed = printedText(QDateTime::currentDateTime());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer.newPage();
        painter.save();
        // The body is laid out as one tall strip; page i is the slice starting at i × page height.
        // The translate lifts that slice to the sheet's top, and the clip keeps the neighbouring
        // pages' rows off it.
        const QRectF view(0, i * page.height(), page.width(), page.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        // Restored first so that the heading and footer are drawn in plain page coordinates, not
        // shifted by the slice's offset.
        painter.restore();
        if (const QTextDocument* heading = pageHeading(document))
            drawHeading(painter, *heading);
        drawFooter(painter, page, printed, pageText(i + 1, pages));
    }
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
    setUpPage(printer, document);
    if (!oldFileStays)
        printDocument(document, printer);
    // The file is checked afterwards because printDocument returns silently when its painter
    // fails.
    if (oldFileStays || printer.printerState() == QPrinter::Error || !QFileInfo(fileName).isFile())
        throw Error(QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(fileName)));
}

PrintOutcome printToDefault(const QTextDocument& document, const QString& reportName)
{
    PrintOutcome outcome;
    // Without a printer the PDF path is returned in pdfFile; an exception from exportPdf reaches
    // the caller instead of an outcome.
    if (!printerAvailable()) {
        outcome.pdfFile = newPdfPath(reportName);
        exportPdf(document, outcome.pdfFile);
        return outcome;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    setUpPage(printer, document);
    printDocument(document, printer);
    // pdfFile stays empty here, so message() reports the printer's name.
    outcome.printer = printer.printerName();
    return outcome;
}

} // namespace reports
