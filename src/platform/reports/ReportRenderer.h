// Renders a report (its texts, parameter values and the rows of its queries)
// to HTML for a QTextDocument, and collects the group tree the viewer shows.
#pragma once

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
    QString html;
    std::vector<GroupNode> groups;
    // Turned when a table does not fit the width of an upright page.
    bool landscape = false;

    // A new document holding the rendered report, in the report font, laid
    // out on pages of pageSize() (a Letter page, upright or turned; printing
    // scales it to the paper and adds each page's footer).
    std::unique_ptr<QTextDocument> document() const;
    QSizeF pageSize() const;
    // The width a table may take on the page (the page less its side margins).
    static double contentWidth(bool landscape);
    // The rendered text without markup (what tests read).
    QString plainText() const;
};

// Runs the report's queries and lays it out. Throws data::Error from the
// database and reports::Error for a fault of the report file (an unknown field).
RenderedReport renderReport(const Report& report);

} // namespace reports
