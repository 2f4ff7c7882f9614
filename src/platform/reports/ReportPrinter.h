// Printing a rendered report: on the default printer when there is one; on a
// machine without a printer the report is written as a PDF file instead (a
// folder of their own under the user's documents) and the caller is told where.
#pragma once

#include <QString>

class QPrinter;
class QTextDocument;

namespace reports {

struct PrintOutcome
{
    QString printer; // the printer's name, empty when a PDF was written
    QString pdfFile; // the PDF written in place of printing
    // "Printed on <printer>" / "No printer is installed: saved as <file>".
    QString message() const;
};

// The folder PDFs go to when no printer is installed. Default: the user's
// documents folder + "/Recovery Room Reports" (created when first used).
QString pdfFolder();
void setPdfFolder(const QString& folder);

// A Letter sheet, turned as the document's pages are (landscape when they are
// wider than tall), the document's page filling the whole sheet.
void setUpPage(QPrinter& printer, const QTextDocument& document);

// True when the desktop has a printer to print on.
bool printerAvailable();

// Prints on `printer` as it is set up (a chosen printer or a PDF file), page
// by page, each page with the report's heading at its top (pageHeading(), see
// ReportRenderer.h) and its footer: the print date and time on the left,
// "Page n of m" on the right.
void printDocument(const QTextDocument& document, QPrinter& printer);

// Prints at once on the default printer, without a dialog; without a printer,
// writes a new PDF named after `reportName` under pdfFolder().
// Throws reports::Error when the PDF cannot be written.
PrintOutcome printToDefault(const QTextDocument& document, const QString& reportName);

// Writes the document to `fileName` as PDF. Throws reports::Error on failure.
void exportPdf(const QTextDocument& document, const QString& fileName);

} // namespace reports
