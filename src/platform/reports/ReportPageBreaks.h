// The page breaks of a rendered report's tables. A row is never cut by a
// break nor printed twice: a row that does not fit what is left of its page
// moves whole to the next one. Only a row of the query taller than a page of
// its own (a long nurse's note) continues below the break, its identifying
// cells (the date, the shift, the nurse) shown again and never a quantity or
// an amount. A group that goes on over a page repeats its heading there,
// marked as continued, and a group's heading never ends a page alone.
#pragma once

#include <QSizeF>
#include <vector>

class QTextDocument;

namespace reports {

// What a row of a rendered table is, for the pages.
struct RowMark
{
    enum Kind
    {
        Other, // the column headings (repeated by the table itself), totals, the empty text
        GroupHeader,
        Line, // a row of the query
        GroupFooter,
    };
    Kind kind = Other;
    // The groups the row belongs to, outermost first (a header's own group last).
    std::vector<int> groups;
};

// What the pages need of a rendered table: its rows, and which of its
// columns a long row continued below a break shows again.
struct TableMarks
{
    std::vector<RowMark> rows;
    std::vector<bool> repeated;
};

// Lays `document` out on pages of `pageSize` and mends the breaks of its
// tables; `tables` describes the tables of the document's top level, in
// order (a table without rows is left as it is). The cost grows in a
// straight line with the rows: the document is laid out once without pages
// to measure the rows, then once on its pages, and once more for each
// further table that needs mends (all of a table's mends at once).
void layOutPages(QTextDocument& document, const QSizeF& pageSize, const std::vector<TableMarks>& tables);

} // namespace reports
