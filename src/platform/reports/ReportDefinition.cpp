/*
 * Turns a report file's JSON into a Definition tree, checking it as it goes. parseDefinition
 * checks the JSON and hands the top object to a Parser. The Parser reads parameters, then queries,
 * whose bindings look parameters up. It then reads subreports recursively and body sections, which
 * refer to queries and subreports, and finally checks every text template. Each fault throws
 * reports::Error prefixed with the name given to parseDefinition. The Definition lookups at the
 * end find subreports, queries and parameters without regard to case.
 */
#include "platform/reports/ReportDefinition.h"

#include "platform/reports/ReportError.h"
#include "platform/reports/ReportTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace reports {

namespace {

// Reads one definition (the main report or a subreport). `where` names it in
// error messages.
class Parser
{
public:
    explicit Parser(QString where)
        : m_where(std::move(where))
    {
    }

    // The order of steps is required: binding needs the parameters, and section needs the queries
    // and subreports already in d. Only the main report gets the default page header; a subreport
    // without one keeps an empty list.
    Definition definition(const QJsonObject& o, const QString& name, bool mainReport)
    {
        Definition d;
        d.name = name;
        d.title = o.value(QLatin1String("title")).toString();
        d.parameters = parameters(o.value(QLatin1String("parameters")));
        d.queries = queries(d, o.value(QLatin1String("queries")));
        if (o.contains(QLatin1String("pageHeader")))
            d.pageHeader = strings(o.value(QLatin1String("pageHeader")), QStringLiteral("pageHeader"));
        else if (mainReport)
            d.pageHeader = { QStringLiteral("{@HospitalName}"), QStringLiteral("{@HospitalAddress}") };

        const QJsonObject subs = o.value(QLatin1String("subreports")).toObject();
        // Subreports use this same Parser, so their errors carry the main report's name;
        // QJsonObject iterates in key order, which becomes the subreports' order.
        for (auto it = subs.begin(); it != subs.end(); ++it) {
            if (!it.value().isObject())
                fail(QStringLiteral("subreport %1 is not an object").arg(it.key()));
            d.subreports.push_back(definition(it.value().toObject(), it.key(), false));
        }

        // A body entry that is not an object reads as an empty object, whose empty type fails as
        // an unknown section type.
        for (const QJsonValue& v : o.value(QLatin1String("body")).toArray())
            d.body.append(section(d, v.toObject()));

        checkTemplates(d);
        return d;
    }

private:
    // Marked noreturn so parameterType and alignment may end on it without a return.
    [[noreturn]] void fail(const QString& what) const
    {
        throw Error(QStringLiteral("Report %1: %2").arg(m_where, what));
    }

    QStringList strings(const QJsonValue& v, const QString& key) const
    {
        if (!v.isArray())
            fail(QStringLiteral("%1 must be a list of texts").arg(key));
        QStringList out;
        // Entries that are not strings become empty strings.
        for (const QJsonValue& s : v.toArray())
            out.append(s.toString());
        return out;
    }

    // A parameter is a bare name (type text) or an object whose type defaults to "text". A missing
    // list gives no parameters. Duplicate names are kept, and parameterIndex finds the first.
    QList<ParameterField> parameters(const QJsonValue& v) const
    {
        QList<ParameterField> out;
        for (const QJsonValue& p : v.toArray()) {
            ParameterField f;
            if (p.isString()) {
                f.name = p.toString();
            } else {
                const QJsonObject o = p.toObject();
                f.name = o.value(QLatin1String("name")).toString();
                f.type = parameterType(o.value(QLatin1String("type")).toString(QStringLiteral("text")));
            }
            if (f.name.isEmpty())
                fail(QStringLiteral("a parameter field has no name"));
            out.append(f);
        }
        return out;
    }

    ParameterType parameterType(const QString& t) const
    {
        // Matching ignores case; the error quotes the text as written.
        const QString type = t.toLower();
        if (type == QLatin1String("text"))
            return ParameterType::Text;
        if (type == QLatin1String("number"))
            return ParameterType::Number;
        if (type == QLatin1String("date"))
            return ParameterType::Date;
        if (type == QLatin1String("boolean"))
            return ParameterType::Boolean;
        fail(QStringLiteral("unknown parameter type \"%1\"").arg(t));
    }

    QList<Query> queries(const Definition& d, const QJsonValue& v) const
    {
        QList<Query> out;
        const QJsonObject all = v.toObject();
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QJsonObject o = it.value().toObject();
            Query q;
            q.name = it.key();
            q.sql = o.value(QLatin1String("sql")).toString();
            q.procedure = o.value(QLatin1String("procedure")).toString();
            // Equal emptiness means both or neither are set, and either fails.
            if (q.sql.isEmpty() == q.procedure.isEmpty())
                fail(QStringLiteral("query %1 needs either sql or procedure").arg(q.name));
            if (o.contains(QLatin1String("bind")))
                for (const QString& text : strings(o.value(QLatin1String("bind")), QStringLiteral("bind")))
                    q.bind.append(binding(d, q.name, text));
            // Every '?' character in the statement text counts: "TransDate >= ? AND TransDate < ?"
            // needs exactly two bindings. Procedures are not counted.
            if (!q.sql.isEmpty() && q.sql.count(QLatin1Char('?')) != q.bind.size())
                fail(QStringLiteral("query %1 has %2 placeholders but binds %3 values")
                         .arg(q.name)
                         .arg(q.sql.count(QLatin1Char('?')))
                         .arg(q.bind.size()));
            out.append(q);
        }
        return out;
    }

    // "Name" or "Name|modifier"; the modifier "dayAfter" needs a date field.
    Binding binding(const Definition& d, const QString& query, const QString& text) const
    {
        Binding b;
        // Text before the first '|' is trimmed, so "DateTo | dayAfter" binds DateTo.
        b.parameter = text.section(QLatin1Char('|'), 0, 0).trimmed();
        const int index = d.parameterIndex(b.parameter);
        if (index < 0)
            fail(QStringLiteral("query %1 binds unknown parameter %2").arg(query, b.parameter));
        if (!text.contains(QLatin1Char('|')))
            return b;
        // Everything after the first '|' is the modifier, so a second '|' leaves text that matches
        // no modifier.
        const QString modifier = text.section(QLatin1Char('|'), 1).trimmed();
        if (modifier.compare(QLatin1String("dayAfter"), Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("query %1 binds %2 with unknown modifier \"%3\"")
                     .arg(query, b.parameter, modifier));
        if (d.parameters.at(index).type != ParameterType::Date)
            fail(QStringLiteral("query %1 binds %2 as the day after, but it is no date field")
                     .arg(query, b.parameter));
        b.as = BindAs::DayAfter;
        return b;
    }

    Qt::Alignment alignment(const QJsonObject& o) const
    {
        // Defaults to left and ignores case; the error shows the lower-cased word.
        const QString a = o.value(QLatin1String("align")).toString(QStringLiteral("left")).toLower();
        if (a == QLatin1String("left"))
            return Qt::AlignLeft;
        if (a == QLatin1String("right"))
            return Qt::AlignRight;
        if (a == QLatin1String("center"))
            return Qt::AlignHCenter;
        fail(QStringLiteral("unknown alignment \"%1\"").arg(a));
    }

    void checkQuery(const Definition& d, const QString& name) const
    {
        // An empty name is allowed, for Text and Fields sections that read no query.
        if (!name.isEmpty() && !d.query(name))
            fail(QStringLiteral("unknown query %1").arg(name));
    }

    Section section(const Definition& d, const QJsonObject& o) const
    {
        Section s;
        const QString type = o.value(QLatin1String("type")).toString().toLower();
        s.query = o.value(QLatin1String("query")).toString();
        // Checked for every kind, before the type is known.
        checkQuery(d, s.query);
        if (type == QLatin1String("text")) {
            s.kind = Section::Text;
            s.text = o.value(QLatin1String("text")).toString();
            s.align = alignment(o);
            s.bold = o.value(QLatin1String("bold")).toBool();
            s.size = o.value(QLatin1String("size")).toInt();
        } else if (type == QLatin1String("fields")) {
            s.kind = Section::Fields;
            // A missing count gives 2; zero or negative counts become 1.
            s.fieldColumns = qMax(1, o.value(QLatin1String("columns")).toInt(2));
            for (const QJsonValue& f : o.value(QLatin1String("items")).toArray()) {
                const QJsonArray pair = f.toArray();
                // An item that is not an array reads as empty and fails here too.
                if (pair.size() != 2)
                    fail(QStringLiteral("fields items are [label, value] pairs"));
                s.fields.append({ pair.at(0).toString(), pair.at(1).toString() });
            }
        } else if (type == QLatin1String("table")) {
            s.kind = Section::Table;
            if (s.query.isEmpty())
                fail(QStringLiteral("a table needs a query"));
            table(s, o);
        } else if (type == QLatin1String("subreport")) {
            s.kind = Section::Subreport;
            s.subreport = o.value(QLatin1String("name")).toString();
            if (!d.subreport(s.subreport))
                fail(QStringLiteral("unknown subreport %1").arg(s.subreport));
        } else {
            fail(QStringLiteral("unknown section type \"%1\"").arg(type));
        }
        return s;
    }

    void table(Section& s, const QJsonObject& o) const
    {
        for (const QJsonValue& v : o.value(QLatin1String("columns")).toArray()) {
            const QJsonObject c = v.toObject();
            Column col;
            col.heading = c.value(QLatin1String("heading")).toString();
            col.field = c.value(QLatin1String("field")).toString();
            // The width defaults to 1 and never drops below it, keeping shares positive.
            col.width = qMax(1, c.value(QLatin1String("width")).toInt(1));
            col.align = alignment(c);
            col.format = c.value(QLatin1String("format")).toString();
            col.range = c.value(QLatin1String("range")).toString();
            if (col.field.isEmpty())
                fail(QStringLiteral("column \"%1\" has no field").arg(col.heading));
            s.columns.append(col);
        }
        if (s.columns.isEmpty())
            fail(QStringLiteral("a table needs columns"));
        for (const QJsonValue& v : o.value(QLatin1String("groups")).toArray()) {
            const QJsonObject g = v.toObject();
            Group group { g.value(QLatin1String("field")).toString(),
                g.value(QLatin1String("header")).toString(), g.value(QLatin1String("footer")).toString() };
            if (group.field.isEmpty())
                fail(QStringLiteral("a group has no field"));
            s.groups.append(group);
        }
        for (const QJsonValue& v : o.value(QLatin1String("totals")).toArray()) {
            const QJsonObject t = v.toObject();
            Total total;
            total.field = t.value(QLatin1String("field")).toString();
            total.format = t.value(QLatin1String("format")).toString();
            // A missing function means sum; only "count" and "sum" are accepted, in any case.
            const QString fn = t.value(QLatin1String("function")).toString(QStringLiteral("sum")).toLower();
            if (fn == QLatin1String("count"))
                total.function = TotalFunction::Count;
            else if (fn != QLatin1String("sum"))
                fail(QStringLiteral("unknown total function \"%1\"").arg(fn));
            // A total needs a column of the same field, compared without case, since it is shown
            // under that column.
            const bool shown = std::any_of(s.columns.begin(), s.columns.end(),
                [&](const Column& c) { return c.field.compare(total.field, Qt::CaseInsensitive) == 0; });
            if (!shown)
                fail(QStringLiteral("total of %1, which is no column").arg(total.field));
            s.totals.append(total);
        }
        // Without a label the totals row reads "TOTAL".
        s.totalLabel = o.value(QLatin1String("totalLabel")).toString(QStringLiteral("TOTAL"));
        s.emptyText = o.value(QLatin1String("emptyText")).toString();
    }

    // Every template of the definition parses and names only known parameters.
    void checkTemplates(const Definition& d) const
    {
        // Collected are page header, title and, per section, text, empty text, field labels and
        // values and group headers and footers. Column headings and formats are not collected;
        // subreports are checked in their own definition() call.
        QStringList templates = d.pageHeader;
        templates << d.title;
        for (const Section& s : d.body) {
            templates << s.text << s.emptyText;
            for (const auto& [label, value] : s.fields)
                templates << label << value;
            for (const Group& g : s.groups)
                templates << g.header << g.footer;
        }
        for (const QString& text : templates) {
            try {
                for (const auto& piece : TextTemplate::parse(text).pieces) {
                    if (!piece.isPlaceholder)
                        continue;
                    const Placeholder& p = piece.placeholder;
                    if (p.kind == Placeholder::Parameter && d.parameterIndex(p.name) < 0)
                        fail(QStringLiteral("unknown parameter {?%1}").arg(p.name));
                    if (p.kind == Placeholder::ReportText
                        && p.name.compare(QLatin1String("HospitalName"), Qt::CaseInsensitive) != 0
                        && p.name.compare(QLatin1String("HospitalAddress"), Qt::CaseInsensitive) != 0)
                        fail(QStringLiteral("unknown report text {@%1}").arg(p.name));
                }
            } catch (const Error& e) {
                // An error from fail inside the loop already carries the prefix and is rethrown
                // unchanged; any other, such as one from TextTemplate::parse, is rethrown with the
                // report name added.
                if (e.description().startsWith(QLatin1String("Report ")))
                    throw;
                fail(e.description());
            }
        }
    }

    QString m_where;
};

// Returns a pointer to the first element whose key matches without case, or nullptr. The pointer
// stays valid only while the list is left unchanged.
template <class T, class Key>
auto findByName(const T& list, const QString& name, Key key) -> decltype(&*list.begin())
{
    for (const auto& item : list)
        if (key(item).compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

} // namespace

const Definition* Definition::subreport(const QString& name) const
{
    return findByName(subreports, name, [](const Definition& d) { return d.name; });
}

const Query* Definition::query(const QString& name) const
{
    return findByName(queries, name, [](const Query& q) { return q.name; });
}

int Definition::parameterIndex(const QString& name) const
{
    for (int i = 0; i < parameters.size(); ++i)
        if (parameters.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Definition parseDefinition(const QByteArray& json, const QString& name)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // The error names the parser's message and the byte offset where reading stopped.
    if (error.error != QJsonParseError::NoError)
        throw Error(QStringLiteral("Report %1 cannot be read: %2 at offset %3")
                        .arg(name, error.errorString())
                        .arg(error.offset));
    if (!doc.isObject())
        throw Error(QStringLiteral("Report %1 cannot be read: not a report file").arg(name));
    // The name serves both as the error prefix and as the main definition's name.
    return Parser(name).definition(doc.object(), name, true);
}

} // namespace reports
