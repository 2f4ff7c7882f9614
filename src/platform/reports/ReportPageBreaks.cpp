#include "platform/reports/ReportPageBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

namespace reports {

namespace {

// Room left free above a page's bottom margin for what a measured row may be
// off by (a cell's border).
constexpr double kSlack = 4;
// The fewest lines of a long row that stay above a break when the page
// already holds other rows (else the row starts on the next page).
constexpr int kFewestLines = 2;

// What becomes of a cell's text below a break, when none of it goes there.
constexpr int kRepeat = -1; // shown again (the date, the nurse)
constexpr int kBlank = -2; // left empty (a quantity, an amount, a cell cut before)

// ---------------------------------------------------------------------------
// the rows as laid out without pages
// ---------------------------------------------------------------------------

// A line of a cell: its top and bottom (below the row's top once measured)
// and where it starts in the cell's text.
struct Line
{
    double top;
    double bottom;
    int offset;
};

struct Cell
{
    int column;
    double bottomPadding;
    std::vector<Line> lines;

    double height() const { return lines.empty() ? 0 : lines.back().bottom - lines.front().top; }
};

struct Row
{
    double top = 0;
    double height = 0;
    double lead = 0; // from the row's top to its first line
    double trail = 0; // from its last line to its bottom
    std::vector<Cell> cells; // the cells that start in the row, by column
};

double padding(const QTextFormat& cell, int property, const QTextTable& table)
{
    return cell.hasProperty(property) ? cell.doubleProperty(property) : table.format().cellPadding();
}

// Row `r` of `table` where the document's layout puts it: the lines of its
// cells and its top, in the document's coordinates.
Row placedRow(const QTextDocument& document, const QTextTable& table, int r)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    Row row;
    row.top = std::numeric_limits<double>::max();
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(r, c);
        if (cell.row() != r || cell.column() != c)
            continue; // a merged cell, taken where it starts
        const QTextFormat format = cell.format();
        Cell placed { c, padding(format, QTextFormat::TableCellBottomPadding, table), {} };
        const int last = cell.lastPosition();
        for (QTextBlock block = document.findBlock(cell.firstPosition());
             block.isValid() && block.position() <= last; block = block.next()) {
            const double top = layout->blockBoundingRect(block).top();
            const QTextLayout* text = block.layout();
            for (int i = 0; i < text->lineCount(); ++i) {
                const QTextLine line = text->lineAt(i);
                placed.lines.push_back({ top + line.y(), top + line.y() + line.height(),
                    block.position() + line.textStart() - cell.firstPosition() });
            }
        }
        if (!placed.lines.empty())
            row.top = std::min(
                row.top, placed.lines.front().top - padding(format, QTextFormat::TableCellTopPadding, table));
        row.cells.push_back(std::move(placed));
    }
    return row;
}

// Every row of `table`, laid out without pages: lines below their row's top.
std::vector<Row> measuredRows(const QTextDocument& document, const QTextTable& table)
{
    std::vector<Row> rows;
    rows.reserve(table.rows());
    for (int r = 0; r < table.rows(); ++r)
        rows.push_back(placedRow(document, table, r));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Row& row = rows[r];
        double first = std::numeric_limits<double>::max();
        double last = 0; // below the row's top
        double bottom = row.top;
        for (Cell& cell : row.cells) {
            for (Line& line : cell.lines) {
                line.top -= row.top;
                line.bottom -= row.top;
            }
            if (cell.lines.empty())
                continue;
            first = std::min(first, cell.lines.front().top);
            last = std::max(last, cell.lines.back().bottom);
            bottom = std::max(bottom, row.top + cell.lines.back().bottom + cell.bottomPadding);
        }
        row.height = r + 1 < rows.size() ? rows[r + 1].top - row.top : bottom - row.top;
        row.lead = first == std::numeric_limits<double>::max() ? 0 : first;
        row.trail = std::max(0.0, row.height - last);
    }
    return rows;
}

// ---------------------------------------------------------------------------
// where the rows go
// ---------------------------------------------------------------------------

// The pages a table flows over, in the document's coordinates.
struct Pages
{
    double height = 0;
    double bodyTop = 0; // from a page's top to the top of the table's first row below its headings
    double reserve = 0; // from a page's end up to where a row must end
    double landing = 0; // from a page's end up to where a pushed row lands, in the margin
    double room = 0; // from bodyTop to the reserve

    int pageOf(double y) const { return int(std::floor(y / height)); }
    double top(int page) const { return page * height + bodyTop; }
    double limit(int page) const { return (page + 1) * height - reserve; }
    double land(int page) const { return (page + 1) * height - landing; }
};

// What a page break does to the table.
struct Break
{
    enum Kind
    {
        BeforeTable, // the whole table starts on the next page
        BeforeRow, // `row` moves whole to the next page
        InsideRow, // `row` goes on below the break
    };
    Kind kind = BeforeRow;
    int row = 0;
    // Added below the row (or the part of a row) that ends the page, so that
    // what follows starts on the next page.
    double gap = 0;
    // InsideRow, by column: where the cell's text goes on below the break, or kRepeat / kBlank.
    std::vector<int> cuts;
    // The group headings repeated at the top of the next page, outermost first.
    std::vector<int> headings;
};

// A row, or what is left of a long row below a break: by cell, the first
// line it shows, or kRepeat / kBlank. No cells: the whole row.
struct Piece
{
    int row = 0;
    std::vector<int> from;
};

class Planner
{
public:
    Planner(const std::vector<Row>& rows, const TableMarks& marks, const Pages& pages, int firstRow)
        : m_rows(rows)
        , m_marks(marks)
        , m_pages(pages)
        , m_first(firstRow)
    {
        for (int r = 0; r < int(marks.rows.size()); ++r)
            if (marks.rows[r].kind == RowMark::GroupHeader && !marks.rows[r].groups.empty())
                m_headers.emplace(marks.rows[r].groups.back(), r);
    }

    // The breaks for a table whose first row starts at `firstTop`, in the order of the rows.
    std::vector<Break> run(double firstTop)
    {
        std::vector<Break> breaks;
        int page = m_pages.pageOf(firstTop);
        double y = firstTop;
        // With something above the table on its first page, the table may move whole.
        bool pageHasRows = firstTop > m_pages.top(page) + 1;
        int pageStart = pageHasRows ? m_first - 1 : m_first; // the first row shown on the page
        Piece piece { m_first, {} };
        while (piece.row < int(m_rows.size())) {
            const int r = piece.row;
            const double h = height(piece);
            if (y + h <= m_pages.limit(page)) {
                y += h;
                pageHasRows = true;
                piece = { r + 1, {} };
                continue;
            }
            if (isLong(piece, h)) {
                if (std::optional<Cut> cut
                    = cutAt(piece, m_pages.limit(page) - y, pageHasRows ? kFewestLines : 1)) {
                    Break b { Break::InsideRow, r, m_pages.land(page) - (y + cut->height), cut->cuts,
                        headingsAbove(r) };
                    y = m_pages.top(++page) + headingsHeight(b.headings);
                    breaks.push_back(std::move(b));
                    pageHasRows = false;
                    pageStart = r;
                    piece = std::move(cut->rest);
                    continue;
                }
            }
            if (!pageHasRows) {
                // Taller than a page and not to be cut: it runs over as it is.
                y += h;
                pageHasRows = true;
                piece = { r + 1, {} };
                continue;
            }
            // The row moves whole, with the group headings just above it.
            int opening = r;
            while (opening - 1 > pageStart && m_marks.rows[opening - 1].kind == RowMark::GroupHeader)
                y -= m_rows[--opening].height;
            Break b { opening == m_first ? Break::BeforeTable : Break::BeforeRow, opening,
                m_pages.land(page) - y, {},
                opening == m_first ? std::vector<int>() : headingsAbove(opening) };
            y = m_pages.top(++page) + headingsHeight(b.headings);
            breaks.push_back(std::move(b));
            pageHasRows = false;
            pageStart = opening;
            piece = { opening, {} };
        }
        return breaks;
    }

private:
    struct Cut
    {
        std::vector<int> cuts; // by column
        double height = 0; // of the part above the break
        Piece rest;
    };

    double height(const Piece& piece) const
    {
        const Row& row = m_rows[piece.row];
        if (piece.from.empty())
            return row.height;
        double content = 0;
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            content = std::max(content, shownHeight(row.cells[c], piece.from[c]));
        return row.lead + content + row.trail;
    }

    static double shownHeight(const Cell& cell, int from)
    {
        if (from == kRepeat)
            return cell.height();
        if (from < 0 || cell.lines.empty())
            return 0;
        return cell.lines.back().bottom - cell.lines[from].top;
    }

    // A row of the query taller than a page of its own (below the headings
    // repeated above it), or already cut. Any other row moves whole.
    bool isLong(const Piece& piece, double h) const
    {
        return m_marks.rows[piece.row].kind == RowMark::Line
            && (!piece.from.empty() || h > m_pages.room - headingsHeight(headingsAbove(piece.row)));
    }

    // The piece cut so that its upper part takes at most `room`, keeping at
    // least `fewest` lines of every cell that goes on below; nothing when no
    // such cut exists.
    std::optional<Cut> cutAt(const Piece& piece, double room, int fewest) const
    {
        const Row& row = m_rows[piece.row];
        const double content = room - row.lead - row.trail;
        Cut cut;
        cut.cuts.assign(row.cells.empty() ? 0 : row.cells.back().column + 1, kBlank);
        cut.rest.row = piece.row;
        double kept = 0;
        bool goesOn = false;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const Cell& cell = row.cells[c];
            const int from = piece.from.empty() ? 0 : piece.from[c];
            int below = from;
            if (from >= 0) {
                int k = from;
                while (k < int(cell.lines.size()) && cell.lines[k].bottom - cell.lines[from].top <= content)
                    ++k;
                if (k < int(cell.lines.size())) {
                    if (k - from < fewest)
                        return std::nullopt;
                    goesOn = true;
                    kept = std::max(kept, k > from ? cell.lines[k - 1].bottom - cell.lines[from].top : 0.0);
                    cut.cuts[cell.column] = cell.lines[k].offset;
                    cut.rest.from.push_back(k);
                    continue;
                }
                below = from == 0 && isRepeated(cell.column) ? kRepeat : kBlank;
            }
            kept = std::max(kept, shownHeight(cell, from));
            cut.cuts[cell.column] = below;
            cut.rest.from.push_back(below);
        }
        if (!goesOn || kept > content)
            return std::nullopt;
        cut.height = row.lead + kept + row.trail;
        return cut;
    }

    bool isRepeated(int column) const
    {
        return column < int(m_marks.repeated.size()) && m_marks.repeated[column];
    }

    // The headings of the groups `row` goes on with when it opens a page.
    std::vector<int> headingsAbove(int row) const
    {
        const RowMark& mark = m_marks.rows[row];
        std::size_t levels = mark.groups.size();
        if (mark.kind == RowMark::GroupHeader && levels > 0)
            --levels; // its own heading is the row itself
        else if (mark.kind == RowMark::Other)
            levels = 0;
        std::vector<int> headings;
        for (std::size_t level = 0; level < levels; ++level) {
            const auto header = m_headers.find(mark.groups[level]);
            if (header != m_headers.end() && header->second < row)
                headings.push_back(header->second);
        }
        return headings;
    }

    double headingsHeight(const std::vector<int>& headings) const
    {
        double h = 0;
        for (int row : headings)
            h += m_rows[row].height;
        return h;
    }

    const std::vector<Row>& m_rows;
    const TableMarks& m_marks;
    const Pages& m_pages;
    const int m_first;
    std::unordered_map<int, int> m_headers; // group -> its heading's row
};

// ---------------------------------------------------------------------------
// the mends
// ---------------------------------------------------------------------------

class Mender
{
public:
    Mender(QTextDocument& document, QTextTable& table, const std::vector<Row>& rows)
        : m_doc(document)
        , m_table(table)
        , m_rows(rows)
    {
    }

    // Makes every break, the last first: the rows above a mend keep their
    // numbers and their text, as measured. The document is laid out again
    // once, when the last is made.
    void apply(const std::vector<Break>& breaks)
    {
        QTextCursor edit(&m_doc);
        edit.beginEditBlock();
        for (auto b = breaks.rbegin(); b != breaks.rend(); ++b) {
            switch (b->kind) {
            case Break::BeforeTable:
                startOnNewPage();
                break;
            case Break::BeforeRow:
                repeatHeadings(b->row, b->headings);
                insertSpacer(b->row, b->gap);
                break;
            case Break::InsideRow:
                split(b->row, b->cuts);
                repeatHeadings(b->row + 1, b->headings);
                insertSpacer(b->row + 1, b->gap);
                break;
            }
        }
        edit.endEditBlock();
    }

private:
    void startOnNewPage()
    {
        QTextTableFormat format = m_table.format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_table.setFormat(format);
    }

    // At row `at`, an empty row `gap` tall, so that the rows below it start on
    // the next page. Its height is the space below its one tiny line, which
    // the layout does not count when it checks that the line fits the page.
    void insertSpacer(int at, double gap)
    {
        m_table.insertRows(at, 1);
        m_table.mergeCells(at, 0, 1, m_table.columns());
        QTextTableCell cell = m_table.cellAt(at, 0);
        // The merged cell's own format keeps its span; no padding, rule or
        // shade of the row it copied, and a tiny font for its empty line
        // (the cell's format is the one its empty paragraph shows).
        QTextTableCellFormat plain = cell.format().toTableCellFormat();
        plain.setPadding(0);
        plain.setBorder(0);
        plain.clearBackground();
        plain.setFontPointSize(1);
        cell.setFormat(plain);
        QTextBlockFormat block;
        block.setLineHeight(std::max(0.0, gap), QTextBlockFormat::LineDistanceHeight);
        cell.firstCursorPosition().setBlockFormat(block);
    }

    // Above row `at`, a copy of each of the heading rows `headings`, marked as continued.
    void repeatHeadings(int at, const std::vector<int>& headings)
    {
        for (std::size_t i = 0; i < headings.size(); ++i) {
            const int row = at + int(i);
            m_table.insertRows(row, 1);
            m_table.mergeCells(row, 0, 1, m_table.columns());
            const QTextTableCell heading = m_table.cellAt(headings[i], 0);
            QTextTableCell copy = m_table.cellAt(row, 0);
            copy.setFormat(heading.format());
            QTextCursor cursor = copy.firstCursorPosition();
            cursor.setBlockFormat(m_doc.findBlock(heading.firstPosition()).blockFormat());
            QTextCursor text(&m_doc);
            text.setPosition(heading.firstPosition());
            text.setPosition(heading.lastPosition(), QTextCursor::KeepAnchor);
            // The heading's own look (bold), from its first character.
            QTextCursor first(&m_doc);
            first.setPosition(std::min(heading.firstPosition() + 1, heading.lastPosition()));
            QTextCharFormat look = first.charFormat();
            // Not an anchor: the group tree leads to the group's first heading.
            look.setAnchor(false);
            look.setAnchorNames({});
            cursor.insertText(text.selectedText() + QStringLiteral(" (continued)"), look);
        }
    }

    // Splits `row`: a new row below it takes each cell's text from its cut
    // on, shows again the cells to repeat and leaves the others empty.
    void split(int row, const std::vector<int>& cuts)
    {
        m_table.insertRows(row + 1, 1);
        for (const Cell& measured : m_rows[row].cells) {
            const QTextTableCell from = m_table.cellAt(row, measured.column);
            QTextTableCell to = m_table.cellAt(row + 1, measured.column);
            to.setFormat(from.format());
            const int cut = cuts[measured.column];
            const int start = cut >= 0 ? from.firstPosition() + cut : from.firstPosition();
            QTextCursor into = to.firstCursorPosition();
            into.setBlockFormat(m_doc.findBlock(start).blockFormat());
            if (cut == kBlank)
                continue;
            QTextCursor source(&m_doc);
            source.setPosition(start);
            source.setPosition(from.lastPosition(), QTextCursor::KeepAnchor);
            const QTextDocumentFragment part = source.selection();
            if (cut >= 0) {
                // A cut at a paragraph's or a typed line's start takes the
                // break before it along, so no empty line stays behind.
                source.setPosition(startsTypedLine(start, from.firstPosition()) ? start - 1 : start);
                source.setPosition(from.lastPosition(), QTextCursor::KeepAnchor);
                source.removeSelectedText();
            }
            into.insertFragment(part);
        }
    }

    // Whether `position`, inside a cell starting at `cellStart`, follows a
    // paragraph's end or a line break typed in the text.
    bool startsTypedLine(int position, int cellStart) const
    {
        return position > cellStart
            && (m_doc.findBlock(position).position() == position
                || m_doc.characterAt(position - 1) == QChar::LineSeparator);
    }

    QTextDocument& m_doc;
    QTextTable& m_table;
    const std::vector<Row>& m_rows;
};

std::vector<QTextTable*> topTables(const QTextDocument& document)
{
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.push_back(table);
    return tables;
}

// The pages `table` flows over, below its column headings (`headings` tall),
// which the layout repeats at the top of each page the table goes on to.
Pages pagesOf(const QTextDocument& document, double pageHeight, const QTextTable& table, double headings)
{
    const QTextFrameFormat root = document.rootFrame()->frameFormat();
    const QTextTableFormat format = table.format();
    Pages pages;
    pages.height = pageHeight;
    pages.bodyTop = root.topMargin() + root.border() + root.padding() + format.topMargin()
        + 2 * format.border() + format.padding() + format.cellSpacing() + headings;
    pages.reserve = root.bottomMargin() + root.border() + root.padding() + format.topMargin()
        + 2 * format.border() + format.padding() + format.cellSpacing() + kSlack;
    pages.landing = root.bottomMargin() / 2;
    pages.room = pages.limit(0) - pages.top(0);
    return pages;
}

// A table as measured without pages.
struct Measured
{
    std::vector<Row> rows;
    double headings = 0; // the column headings' height
};

} // namespace

void layOutPages(QTextDocument& document, const QSizeF& pageSize, const std::vector<TableMarks>& tables)
{
    const std::vector<QTextTable*> found = topTables(document);
    // The marks follow the tables of the HTML; a table the layout dropped
    // (a fields block without pairs) would put them out of step.
    std::vector<Measured> measured(found.size());
    if (found.size() == tables.size()) {
        if (document.pageSize() != QSizeF(pageSize.width(), -1))
            document.setTextWidth(pageSize.width());
        for (std::size_t t = 0; t < found.size(); ++t) {
            const QTextTable& table = *found[t];
            const int first = table.format().headerRowCount();
            if (tables[t].rows.size() != std::size_t(table.rows()) || first >= table.rows())
                continue;
            measured[t].rows = measuredRows(document, table);
            measured[t].headings = measured[t].rows[first].top - measured[t].rows.front().top;
        }
    }
    // What lies on the first page lies there with or without pages: a table
    // that starts there is mended without a layout on the pages before it.
    bool paged = false;
    for (std::size_t t = 0; t < measured.size(); ++t) {
        if (measured[t].rows.empty())
            continue;
        QTextTable& table = *found[t];
        const int first = table.format().headerRowCount();
        const Pages pages = pagesOf(document, pageSize.height(), table, measured[t].headings);
        const Row& firstRow = measured[t].rows[first];
        double firstTop = firstRow.top;
        if (paged || firstRow.top + firstRow.height > pages.limit(0)) {
            if (!paged)
                document.setPageSize(pageSize);
            paged = true;
            firstTop = placedRow(document, table, first).top;
        }
        const std::vector<Break> breaks = Planner(measured[t].rows, tables[t], pages, first).run(firstTop);
        if (breaks.empty())
            continue;
        if (!paged)
            document.setPageSize(QSizeF(0, 0)); // no layout for each mend
        Mender(document, table, measured[t].rows).apply(breaks);
        if (!paged)
            document.setPageSize(pageSize);
        paged = true;
    }
    if (!paged)
        document.setPageSize(pageSize);
}

} // namespace reports
