#include "platform/reports/ReportRenderer.h"

#include "platform/data/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportColumns.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportFormat.h"
#include "platform/reports/ReportTemplate.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <algorithm>
#include <optional>
#include <utility>

namespace reports {

namespace {

constexpr int kFontPoints = 9;
const char* const kRule = "1px solid #000000";
// Page margins in the document's units (96 per inch); the bottom one leaves
// room for the footer the printer adds.
constexpr double kSideMargin = 48;
constexpr double kBottomMargin = 68;
// Between a page's heading and what flows below it.
constexpr double kHeadingGap = 4;
// The object name of the heading document, a child of the body's.
const char* const kHeadingName = "pageHeading";
// Stands in the HTML for a table column's width until the page is known:
// kWidthMark, "<table>,<column>", kWidthMark.
const QChar kWidthMark(0xE000);

QFont reportFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSize(kFontPoints);
    return font;
}

QFont boldFont()
{
    QFont font = reportFont();
    font.setBold(true);
    return font;
}

// Whether a column's values are shown whole: formatted or right-aligned
// columns and values that are no text (numbers, dates, times).
bool keepsWhole(const Column& column, const QVariant& value)
{
    if (!column.format.isEmpty() || (column.align & Qt::AlignRight))
        return true;
    const int type = value.typeId();
    return type != QMetaType::QString && type != QMetaType::QByteArray && type != QMetaType::UnknownType;
}

QString escape(const QString& text)
{
    return text.toHtmlEscaped()
        .replace(QLatin1String("\r\n"), QLatin1String("<br/>"))
        .replace(QLatin1Char('\n'), QLatin1String("<br/>"));
}

QString alignName(Qt::Alignment align)
{
    if (align & Qt::AlignRight)
        return QStringLiteral("right");
    if (align & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QStringLiteral("left");
}

// One row of a query's result, looked up by field name without regard to case.
class Row
{
public:
    Row() = default;
    Row(const data::Recordset* rs, int row, QString reportName, QString queryName)
        : m_rs(rs)
        , m_row(row)
        , m_report(std::move(reportName))
        , m_query(std::move(queryName))
    {
    }

    bool isValid() const { return m_rs && m_row >= 0 && m_row < m_rs->RecordCount(); }

    QVariant value(const QString& field) const
    {
        // No row (an empty result, or no query at all): every field is empty.
        if (!m_rs || m_rs->RecordCount() == 0)
            return {};
        const int column = m_rs->fieldIndex(field);
        if (column < 0)
            throw Error(QStringLiteral("Report %1: query %2 has no field %3").arg(m_report, m_query, field));
        return isValid() ? m_rs->value(m_row, column) : QVariant();
    }

private:
    const data::Recordset* m_rs = nullptr;
    int m_row = -1;
    QString m_report;
    QString m_query;
};

// Running totals of one table over a range of rows.
class Totals
{
public:
    explicit Totals(const QList<Total>* totals = nullptr)
        : m_totals(totals)
        , m_sums(totals ? totals->size() : 0, 0.0)
    {
    }

    void add(const Row& row)
    {
        for (qsizetype i = 0; i < m_sums.size(); ++i) {
            const Total& t = m_totals->at(i);
            const QVariant v = row.value(t.field);
            if (t.function == TotalFunction::Count)
                m_sums[i] += (v.isValid() && !v.isNull()) ? 1 : 0;
            else
                m_sums[i] += toNumber(v).value_or(0.0);
        }
    }

    // The shown total of `field`, or nothing when the field has none.
    std::optional<QString> shown(const QString& field) const
    {
        for (qsizetype i = 0; i < m_sums.size(); ++i) {
            const Total& t = m_totals->at(i);
            if (t.field.compare(field, Qt::CaseInsensitive) == 0)
                return formatValue(m_sums.at(i), t.format);
        }
        return std::nullopt;
    }

private:
    const QList<Total>* m_totals;
    QList<double> m_sums;
};

// A line of text of its own: a title or a text section.
struct TextLine
{
    QString html;
    QString align;
    bool bold = false;
    int points = 0; // 0: the report's size
    int space = 0; // above it
};

// How many of a report's first sections belong to the heading every page
// repeats: the opening texts that read no query (a period, a copy's name),
// then the blocks of fields after them (the patient). The heading never takes
// the whole body: a report of texts and fields alone prints them once.
qsizetype headingSections(const QList<Section>& body)
{
    qsizetype n = 0;
    while (n < body.size() && body.at(n).kind == Section::Text && body.at(n).query.isEmpty())
        ++n;
    while (n < body.size() && body.at(n).kind == Section::Fields)
        ++n;
    return n < body.size() ? n : 0;
}

class Renderer
{
public:
    RenderedReport run(const Report& report)
    {
        RenderedReport out;
        out.title = TextTemplate::parse(report.definition().title).expand(resolver(report, Row()));
        if (out.title.isEmpty())
            out.title = report.name();
        const QList<Section>& body = report.definition().body;
        const qsizetype heading = headingSections(body);

        // The heading repeats at the top of every page, apart from the body.
        m_html += QStringLiteral("<html><body>");
        renderTitle(report, true);
        renderSections(report, body.first(heading));
        m_html += QStringLiteral("</body></html>");
        if (!QTextDocumentFragment::fromHtml(m_html).toPlainText().trimmed().isEmpty())
            out.heading = m_html;
        m_html = QStringLiteral("<html><body>");
        m_marks.clear();
        renderSections(report, body.sliced(heading));
        m_html += QStringLiteral("</body></html>");
        out.landscape = needsLandscape();
        out.html = withColumnWidths(RenderedReport::contentWidth(out.landscape));
        out.groups = std::move(m_groups);
        out.tables = std::move(m_marks);
        return out;
    }

private:
    // Turned pages when a table's columns do not fit an upright page unbroken.
    bool needsLandscape() const
    {
        for (const QList<ColumnFit>& table : m_tables)
            if (narrowestWidth(table) > RenderedReport::contentWidth(false))
                return true;
        return false;
    }

    // The HTML with each table's column widths, as percentages of `available`.
    QString withColumnWidths(double available) const
    {
        std::vector<QList<double>> widths;
        for (const QList<ColumnFit>& table : m_tables)
            widths.push_back(fitColumns(table, available));
        static const QRegularExpression mark(QStringLiteral("%1(\\d+),(\\d+)%1").arg(kWidthMark));
        QString html;
        qsizetype at = 0;
        for (auto it = mark.globalMatch(m_html); it.hasNext();) {
            const auto m = it.next();
            html += QStringView(m_html).mid(at, m.capturedStart() - at);
            const double width = widths.at(m.captured(1).toInt()).at(m.captured(2).toInt());
            html += QString::number(width * 100 / available, 'f', 2);
            at = m.capturedEnd();
        }
        html += QStringView(m_html).mid(at);
        return html;
    }

    // Measures what each column of a table shows: heading, values, totals.
    QList<ColumnFit> measure(const Report& report, const Section& s, const data::Recordset& rs) const
    {
        const QFontMetricsF plain(reportFont());
        const QFontMetricsF bold(boldFont());
        QList<ColumnFit> fits;
        for (const Column& c : s.columns) {
            fits.append(ColumnFit(c.width));
            // A heading breaks only where the values leave it no room.
            fits.back().addWhole(c.heading, bold);
        }
        Totals grand(&s.totals);
        for (int r = 0; r < rs.RecordCount(); ++r) {
            const Row row(&rs, r, report.name(), s.query);
            for (qsizetype i = 0; i < s.columns.size(); ++i) {
                const Column& c = s.columns.at(i);
                const QVariant value = row.value(c.field);
                QString text = formatValue(value, c.format);
                if (const QString flag = flagOf(row, c, text); !flag.isEmpty())
                    text += QLatin1Char(' ') + flag;
                if (keepsWhole(c, value))
                    fits[i].addWhole(text, plain);
                else
                    fits[i].addWords(text, plain);
            }
            grand.add(row);
        }
        if (!s.totals.isEmpty()) {
            // Totals show whole and bold (the grand total is the widest as a
            // rule); the label goes in the first column without one.
            const QString label = TextTemplate::parse(s.totalLabel).expand(resolver(report, Row()));
            bool labelled = false;
            for (qsizetype i = 0; i < s.columns.size(); ++i) {
                if (const auto total = grand.shown(s.columns.at(i).field)) {
                    fits[i].addWhole(*total, bold);
                } else if (!labelled) {
                    fits[i].addWords(label, bold);
                    labelled = true;
                }
            }
        }
        return fits;
    }

    // A value's flag against the normal range its column names.
    static QString flagOf(const Row& row, const Column& column, const QString& text)
    {
        if (column.range.isEmpty())
            return {};
        return rangeFlag(text, formatValue(row.value(column.range), QString()));
    }

    std::function<QString(const Placeholder&)> resolver(const Report& report, const Row& row) const
    {
        return [&report, row](const Placeholder& p) -> QString {
            switch (p.kind) {
            case Placeholder::Parameter:
                return formatValue(report.currentValue(p.name), p.format);
            case Placeholder::ReportText:
                return report.text(p.name);
            case Placeholder::Field:
                return formatValue(row.value(p.name), p.format);
            }
            return {};
        };
    }

    QString expand(const Report& report, const QString& text, const Row& row = Row()) const
    {
        return escape(TextTemplate::parse(text).expand(resolver(report, row)));
    }

    static QString textStyle(const TextLine& line)
    {
        return (line.bold ? QStringLiteral(" font-weight:bold;") : QString())
            + (line.points > 0 ? QStringLiteral(" font-size:%1pt;").arg(line.points) : QString());
    }

    static QString orBlank(const QString& html) { return html.isEmpty() ? QStringLiteral("&nbsp;") : html; }

    void paragraph(const TextLine& line)
    {
        m_html += QStringLiteral("<p align=\"%1\" style=\"margin-top:%2px; margin-bottom:0px;%3\">%4</p>")
                      .arg(line.align)
                      .arg(line.space)
                      .arg(textStyle(line), orBlank(line.html));
    }

    // A table's title as the first of its heading rows, so that it comes
    // back with the column headings on every page the table goes on to.
    static QString titleRow(const TextLine& line, int columns)
    {
        return QStringLiteral(
            "<tr><td colspan=\"%1\" align=\"%2\" style=\"padding-left:0px; padding-right:0px; "
            "padding-top:%3px; padding-bottom:6px;%4\">%5</td></tr>")
            .arg(columns)
            .arg(line.align)
            .arg(line.space)
            .arg(textStyle(line), orBlank(line.html));
    }

    // The page header's texts and the title (centred and larger for the main
    // report). A subreport's title right above its table heads the table.
    void renderTitle(const Report& report, bool mainReport)
    {
        const Definition& d = report.definition();
        for (int i = 0; i < d.pageHeader.size(); ++i)
            paragraph(
                { expand(report, d.pageHeader.at(i)), QStringLiteral("center"), i == 0, i == 0 ? 13 : 0 });
        const QString title = expand(report, d.title);
        const bool headsTable = !mainReport && !d.body.isEmpty() && d.body.first().kind == Section::Table;
        if (!title.isEmpty()) {
            const TextLine line { title, mainReport ? QStringLiteral("center") : QStringLiteral("left"), true,
                mainReport ? 12 : 10, mainReport ? 10 : 12 };
            if (headsTable)
                m_tableTitle = line;
            else
                paragraph(line);
        }
        if (!d.pageHeader.isEmpty() || (!title.isEmpty() && !headsTable))
            paragraph({ QString(), QStringLiteral("left"), false, 4 });
    }

    void renderSections(const Report& report, const QList<Section>& sections)
    {
        for (qsizetype i = 0; i < sections.size(); ++i) {
            const Section& s = sections.at(i);
            switch (s.kind) {
            case Section::Text: {
                const TextLine line { expand(report, s.text, firstRow(report, s)), alignName(s.align), s.bold,
                    s.size, 2 };
                // A text that reads no query right above a table is the table's title.
                if (s.query.isEmpty() && i + 1 < sections.size() && sections.at(i + 1).kind == Section::Table)
                    m_tableTitle = line;
                else
                    paragraph(line);
                break;
            }
            case Section::Fields:
                fields(report, s);
                break;
            case Section::Table:
                table(report, s);
                break;
            case Section::Subreport:
                if (const Report* sub = report.findSubreport(s.subreport)) {
                    renderTitle(*sub, false);
                    renderSections(*sub, sub->definition().body);
                }
                break;
            }
        }
    }

    // The first row of a section's query (kept alive for the section's rendering).
    Row firstRow(const Report& report, const Section& s)
    {
        if (s.query.isEmpty())
            return {};
        m_kept.push_back(
            std::make_unique<data::Recordset>(report.fetch(*report.definition().query(s.query))));
        return Row(m_kept.back().get(), 0, report.name(), s.query);
    }

    void fields(const Report& report, const Section& s)
    {
        const Row row = firstRow(report, s);
        // Labels take the same share of the page in every block, so that the
        // values of a one-pair block line up with those of a block above it.
        const int pairs = s.fieldColumns;
        const int labelWidth = 14;
        const int valueWidth = (100 - labelWidth * pairs) / pairs;
        m_marks.emplace_back();
        m_html += QStringLiteral(
            "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" style=\"margin-top:4px;\">");
        for (qsizetype i = 0; i < s.fields.size(); i += pairs) {
            m_html += QStringLiteral("<tr>");
            for (int k = 0; k < pairs; ++k) {
                if (i + k < s.fields.size()) {
                    const auto& [label, value] = s.fields.at(i + k);
                    // A label keeps to one line: its column widens instead.
                    m_html += QStringLiteral("<td width=\"%1%\" style=\"white-space:nowrap\"><b>%2</b></td>"
                                             "<td width=\"%3%\">%4</td>")
                                  .arg(labelWidth)
                                  .arg(expand(report, label, row))
                                  .arg(valueWidth)
                                  .arg(expand(report, value, row));
                } else {
                    m_html += QStringLiteral("<td></td><td></td>");
                }
            }
            m_html += QStringLiteral("</tr>");
        }
        m_html += QStringLiteral("</table>");
    }

    QString cell(const QString& html, const Column& column, const QString& style = QString()) const
    {
        return QStringLiteral("<td align=\"%1\"%2>%3</td>")
            .arg(alignName(column.align))
            .arg(style.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(style))
            .arg(html);
    }

    QString spanRow(const QString& html, int columns, const QString& style) const
    {
        return QStringLiteral("<tr><td colspan=\"%1\" style=\"%2\">%3</td></tr>")
            .arg(columns)
            .arg(style, html);
    }

    // A footer or totals row: the label in the first column that shows no total.
    QString totalsRow(
        const Section& s, const Totals& totals, const QString& label, const QString& style) const
    {
        QString html = QStringLiteral("<tr>");
        bool labelled = label.isEmpty();
        for (const Column& c : s.columns) {
            if (const auto total = totals.shown(c.field)) {
                html += cell(QStringLiteral("<b>%1</b>").arg(escape(*total)), c, style);
            } else if (!labelled) {
                html += QStringLiteral("<td align=\"left\" style=\"%1\"><b>%2</b></td>").arg(style, label);
                labelled = true;
            } else {
                html += cell(QString(), c, style);
            }
        }
        return html + QStringLiteral("</tr>");
    }

    // A table's marks before its rows: its heading rows (the title, the
    // column headings), and the columns a row continued over a page shows
    // again (not a quantity, an amount or any other total's column).
    static TableMarks tableMarks(const Section& s, bool titled)
    {
        TableMarks marks { std::vector<RowMark>(titled ? 2 : 1), {} };
        for (const Column& c : s.columns) {
            const bool total = std::any_of(s.totals.begin(), s.totals.end(),
                [&](const Total& t) { return t.field.compare(c.field, Qt::CaseInsensitive) == 0; });
            marks.repeated.push_back(!total && !(c.align & Qt::AlignRight));
        }
        return marks;
    }

    void table(const Report& report, const Section& s)
    {
        const data::Recordset rs = report.fetch(*report.definition().query(s.query));
        const int columns = int(s.columns.size());
        const int table = int(m_tables.size());
        m_tables.push_back(measure(report, s, rs));
        const std::optional<TextLine> title = std::exchange(m_tableTitle, std::nullopt);
        m_marks.push_back(tableMarks(s, title.has_value()));
        std::vector<RowMark>& marks = m_marks.back().rows;

        m_html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
                                 "style=\"margin-top:6px; border-collapse:collapse;\"><thead>");
        if (title)
            m_html += titleRow(*title, columns);
        m_html += QStringLiteral("<tr>");
        for (int i = 0; i < columns; ++i) {
            const Column& c = s.columns.at(i);
            m_html += QStringLiteral(
                "<th width=\"%1%\" align=\"%2\" style=\"border-bottom:%3; border-top:%3;\">%4</th>")
                          .arg(kWidthMark + QStringLiteral("%1,%2").arg(table).arg(i) + kWidthMark)
                          .arg(alignName(c.align), QLatin1String(kRule), escape(c.heading));
        }
        m_html += QStringLiteral("</tr></thead>");

        if (rs.isEmpty() && !s.emptyText.isEmpty()) {
            m_html += spanRow(expand(report, s.emptyText), columns, QStringLiteral("font-style:italic;"));
            marks.push_back({});
        }

        const int levels = int(s.groups.size());
        std::vector<QVariant> current(levels);
        std::vector<int> currentIds(levels);
        std::vector<Totals> groupTotals(levels, Totals(&s.totals));
        std::vector<std::vector<GroupNode>*> treeAt(levels + 1);
        treeAt[0] = &m_groups;
        Totals grand(&s.totals);
        Row last;

        auto closeGroups = [&](int from) {
            for (int level = levels - 1; level >= from; --level) {
                const Group& g = s.groups.at(level);
                // A group's totals say what they count: without a footer of
                // its own, the table's total label stands beside them.
                const QString& footer = g.footer.isEmpty() ? s.totalLabel : g.footer;
                if (!g.footer.isEmpty() || !s.totals.isEmpty()) {
                    m_html += totalsRow(s, groupTotals[level], expand(report, footer, last),
                        QStringLiteral("border-top:%1;").arg(QLatin1String(kRule)));
                    marks.push_back({ RowMark::GroupFooter,
                        std::vector<int>(currentIds.begin(), currentIds.begin() + level + 1) });
                }
            }
        };

        for (int r = 0; r < rs.RecordCount(); ++r) {
            const Row row(&rs, r, report.name(), s.query);
            int changed = levels;
            for (int level = 0; level < levels; ++level) {
                if (r == 0 || row.value(s.groups.at(level).field) != current[level]) {
                    changed = level;
                    break;
                }
            }
            if (r > 0)
                closeGroups(changed);
            for (int level = changed; level < levels; ++level) {
                const Group& g = s.groups.at(level);
                current[level] = row.value(g.field);
                groupTotals[level] = Totals(&s.totals);
                const QString header = g.header.isEmpty() ? escape(formatValue(current[level], QString()))
                                                          : expand(report, g.header, row);
                const QString anchor = QStringLiteral("group-%1").arg(++m_groupCount);
                m_html += spanRow(QStringLiteral("<a name=\"%1\"><b>%2</b></a>").arg(anchor, header), columns,
                    QStringLiteral("padding-top:6px; padding-left:%1px;").arg(level * 12));
                currentIds[level] = m_groupCount;
                marks.push_back({ RowMark::GroupHeader,
                    std::vector<int>(currentIds.begin(), currentIds.begin() + level + 1) });
                treeAt[level]->push_back(
                    { QTextDocumentFragment::fromHtml(header).toPlainText(), anchor, {} });
                treeAt[level + 1] = &treeAt[level]->back().children;
            }

            m_html += QStringLiteral("<tr>");
            for (const Column& c : s.columns) {
                const QString text = formatValue(row.value(c.field), c.format);
                const QString flag = flagOf(row, c, text);
                m_html += cell(
                    escape(text) + (flag.isEmpty() ? QString() : QStringLiteral(" <b>%1</b>").arg(flag)), c);
            }
            m_html += QStringLiteral("</tr>");
            marks.push_back({ RowMark::Line, currentIds });

            for (Totals& t : groupTotals)
                t.add(row);
            grand.add(row);
            last = row;
        }
        if (rs.RecordCount() > 0)
            closeGroups(0);
        if (!s.totals.isEmpty()) {
            m_html += totalsRow(s, grand,
                escape(TextTemplate::parse(s.totalLabel).expand(resolver(report, Row()))),
                QStringLiteral("border-top:%1; border-bottom:%1;").arg(QLatin1String(kRule)));
            marks.push_back({});
        }
        m_html += QStringLiteral("</table>");
    }

    QString m_html;
    // The title of the table rendered next.
    std::optional<TextLine> m_tableTitle;
    std::vector<QList<ColumnFit>> m_tables;
    std::vector<GroupNode> m_groups;
    std::vector<TableMarks> m_marks;
    int m_groupCount = 0;
    std::vector<std::unique_ptr<data::Recordset>> m_kept;
};

} // namespace

std::unique_ptr<QTextDocument> RenderedReport::document() const
{
    auto doc = std::make_unique<QTextDocument>();
    // The mends are no edits to undo.
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(reportFont());
    // Not laid out until the page breaks are mended: they are measured without pages first.
    doc->setPageSize(QSizeF(0, 0));
    doc->setHtml(html);
    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    frame.setMargin(kSideMargin);
    frame.setBottomMargin(kBottomMargin);
    if (!heading.isEmpty())
        frame.setTopMargin(headingDocument(*doc) + kHeadingGap);
    doc->rootFrame()->setFrameFormat(frame);
    layOutPages(*doc, pageSize(), tables);
    doc->setUndoRedoEnabled(true);
    doc->setMetaInformation(QTextDocument::DocumentTitle, title);
    return doc;
}

// Adds the heading to `body` as its child document, laid out across the
// page's width; returns its height.
double RenderedReport::headingDocument(QTextDocument& body) const
{
    auto* doc = new QTextDocument(&body);
    doc->setObjectName(QLatin1String(kHeadingName));
    doc->setDefaultFont(reportFont());
    doc->setHtml(heading);
    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    frame.setMargin(kSideMargin);
    frame.setBottomMargin(0);
    doc->rootFrame()->setFrameFormat(frame);
    doc->setTextWidth(pageSize().width());
    return doc->size().height();
}

QSizeF RenderedReport::pageSize() const
{
    // Letter (8.5 x 11 in) in the document's 96-per-inch units.
    const QSizeF upright(8.5 * 96, 11 * 96);
    return landscape ? upright.transposed() : upright;
}

double RenderedReport::contentWidth(bool landscape)
{
    return (landscape ? 11 * 96 : 8.5 * 96) - 2 * kSideMargin;
}

QString RenderedReport::plainText() const
{
    return documentText(*document());
}

const QTextDocument* pageHeading(const QTextDocument& document)
{
    return document.findChild<const QTextDocument*>(QLatin1String(kHeadingName), Qt::FindDirectChildrenOnly);
}

QString documentText(const QTextDocument& document)
{
    const QTextDocument* heading = pageHeading(document);
    return heading ? heading->toPlainText() + QLatin1Char('\n') + document.toPlainText()
                   : document.toPlainText();
}

RenderedReport renderReport(const Report& report)
{
    return Renderer().run(report);
}

} // namespace reports
