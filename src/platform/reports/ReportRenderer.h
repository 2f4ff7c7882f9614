// Renders a report (its texts, parameter values and the rows of its queries)
// to HTML for a QTextDocument, and collects the group tree the viewer shows.
#pragma once

#include "platform/reports/ReportPageBreaks.h"

#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QTextDocument;

namespace reports {

class Report;

struct GroupNode
{
    QString text;
    QString anchor; // the named anchor of the group's header in the document
    std::vector<GroupNode> children;
};

struct RenderedReport
{
    QString title; // the report's title as shown (its file name when it has none)
    // What every page repeats at its top: the page header's texts, the title
    // and the report's opening texts and fields (the period, the patient).
    // Empty when the report shows none of these.
    QString heading;
    QString html; // the rest, flowing over the pages below the heading
    std::vector<GroupNode> groups;
    // What the pages need of each table of `html`, in the order of the
    // tables (the tables of `fields` blocks have no rows).
    std::vector<TableMarks> tables;
    // Turned when a table does not fit the width of an upright page.
    bool landscape = false;

    // A new document holding the rendered report, in the report font, laid
    // out on pages of pageSize() (a Letter page, upright or turned; printing
    // scales it to the paper and adds each page's heading and footer), its
    // tables' page breaks mended. The heading is a document of its own,
    // pageHeading() of this one; every page's top margin leaves room for it.
    std::unique_ptr<QTextDocument> document() const;
    QSizeF pageSize() const;
    // The width a table may take on the page (the page less its side margins).
    static double contentWidth(bool landscape);
    // The rendered text without markup, the heading first (what tests read).
    QString plainText() const;

private:
    double headingDocument(QTextDocument& body) const;
};

// The heading a rendered report's document repeats on every page, or nullptr.
const QTextDocument* pageHeading(const QTextDocument& document);
// A rendered report's text: its heading once, then the flowing body.
QString documentText(const QTextDocument& document);

// Runs the report's queries and lays it out. Throws data::Error from the
// database and reports::Error for a fault of the report file (an unknown field).
RenderedReport renderReport(const Report& report);

} // namespace reports
