/*
 * Opens a report definition into a tree of Report objects, one per report and subreport, each with
 * a parent pointer to the Report that owns it. Each Report keeps the converted current values of
 * its parameter fields, the two report texts and a lower-cased table-to-connection map. fetch
 * resolves a query's connection, from the report's own log-on or else an ancestor's. It then binds
 * the current values in the query's bind order and runs either the stored procedure or the SQL
 * statement. Values and log-ons must therefore be set before fetch.
 */
#include "platform/reports/Report.h"

#include "platform/data/Connection.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportFiles.h"
#include "platform/reports/ReportFormat.h"

namespace reports {

namespace {

// Gives the lower-case word used in the "does not fit" error; the trailing empty return covers a
// value outside the four enumerators.
QString typeName(ParameterType type)
{
    switch (type) {
    case ParameterType::Text:
        return QStringLiteral("text");
    case ParameterType::Number:
        return QStringLiteral("number");
    case ParameterType::Date:
        return QStringLiteral("date");
    case ParameterType::Boolean:
        return QStringLiteral("boolean");
    }
    return {};
}

// Accepts a real bool, or the words true/false in any case with surrounding blanks trimmed.
// Otherwise it defers to toNumber, where any non-zero number counts as true. Anything else gives
// nullopt, which convert reports as not fitting.
std::optional<bool> toBoolean(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    if (const auto n = toNumber(value))
        return *n != 0;
    return std::nullopt;
}

// The value in the field's type, or an invalid QVariant when it does not fit.
QVariant convert(const QVariant& value, ParameterType type)
{
    switch (type) {
    case ParameterType::Text:
        // Text never fails: a non-string is turned into its displayText.
        return value.typeId() == QMetaType::QString ? value : QVariant(displayText(value));
    case ParameterType::Number:
        if (const auto n = toNumber(value))
            return *n;
        return {};
    case ParameterType::Date:
        if (value.typeId() == QMetaType::QDate)
            return value;
        // A date-time keeps only its date, so a Date field never carries a time of day.
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().date();
        if (value.typeId() == QMetaType::QString) {
            const QDateTime dt = parseDateTime(value.toString());
            if (dt.isValid())
                return dt.date();
        }
        return {};
    case ParameterType::Boolean:
        if (const auto b = toBoolean(value))
            return *b;
        return {};
    }
    return {};
}

// The value a query binds for one of its placeholders.
QVariant boundValue(const Report& report, const Binding& binding)
{
    // An unset field binds an invalid QVariant as is; DayAfter shifts only a set value, so the
    // last day of a month binds as the first of the next.
    const QVariant value = report.currentValue(binding.parameter);
    if (binding.as == BindAs::DayAfter && value.isValid())
        return value.toDate().addDays(1);
    return value;
}

} // namespace

// m_definition is declared before m_values, so the vector is sized from the moved definition: one
// invalid slot per parameter field. Each subreport gets a copy of its definition and this Report
// as parent; copying is deleted so those parent pointers keep naming the owner.
Report::Report(Definition definition, const Report* parent)
    : m_definition(std::move(definition))
    , m_parent(parent)
    , m_values(m_definition.parameters.size())
{
    for (const Definition& sub : m_definition.subreports)
        m_subreports.push_back(std::make_unique<Report>(sub, this));
}

Report::~Report() = default;

// The loaded definition becomes a root report with no parent.
std::unique_ptr<Report> Report::open(const QString& path)
{
    return std::make_unique<Report>(loadReportFile(path));
}

void Report::setText(int index, const QString& text)
{
    // An index outside 0..TextCount-1 is ignored silently.
    if (index >= 0 && index < TextCount)
        m_texts[index] = text;
}

QString Report::text(int index) const
{
    return index >= 0 && index < TextCount ? m_texts[index] : QString();
}

QString Report::text(const QString& name) const
{
    // Names compare without case; any other name gives an empty string.
    if (name.compare(QLatin1String("HospitalName"), Qt::CaseInsensitive) == 0)
        return m_texts[0];
    if (name.compare(QLatin1String("HospitalAddress"), Qt::CaseInsensitive) == 0)
        return m_texts[1];
    return {};
}

void Report::addCurrentValue(int index, const QVariant& value)
{
    // parameterField uses at(), so a bad index throws before the value is touched.
    const ParameterField& field = parameterField(index);
    // An invalid or null value clears the field instead of being converted.
    if (!value.isValid() || value.isNull()) {
        m_values.at(index) = QVariant();
        return;
    }
    const QVariant converted = convert(value, field.type);
    // On a failed conversion the field's previous value stays in place.
    if (!converted.isValid())
        throw Error(QStringLiteral("The value \"%1\" does not fit parameter field %2 (%3) of report %4")
                        .arg(displayText(value), field.name, typeName(field.type), name()));
    m_values.at(index) = converted;
}

bool Report::hasCurrentValue(int index) const
{
    // The bounds check lets currentValue(name) pass the -1 of an unknown name and get an invalid
    // QVariant.
    return index >= 0 && index < int(m_values.size()) && m_values.at(index).isValid();
}

QVariant Report::currentValue(int index) const
{
    return hasCurrentValue(index) ? m_values.at(index) : QVariant();
}

QVariant Report::currentValue(const QString& parameterName) const
{
    return currentValue(m_definition.parameterIndex(parameterName));
}

QStringList Report::tables() const
{
    QStringList names;
    for (const Query& q : m_definition.queries)
        names.append(q.name);
    return names;
}

void Report::logOnTable(const QString& table, data::Connection& connection)
{
    // The key is lower-cased so lookups ignore case; logging the same table on again replaces its
    // connection. Only the pointer is kept, so the connection must outlive every fetch through it.
    m_logOn[table.toLower()] = &connection;
}

data::Connection* Report::connection(const QString& table) const
{
    const auto it = m_logOn.find(table.toLower());
    if (it != m_logOn.end())
        return it->second;
    // A subreport nobody logged on reads through its parent's connection.
    for (const Report* r = m_parent; r; r = r->m_parent)
        if (!r->m_logOn.empty())
            return r->m_logOn.begin()->second;
    return nullptr;
}

data::Recordset Report::fetch(const Query& query) const
{
    data::Connection* conn = connection(query.name);
    if (!conn)
        throw Error(QStringLiteral("Report %1: table %2 is not logged on").arg(name(), query.name));
    // One value per binding, in order, matching the statement's '?' placeholders or the
    // procedure's arguments.
    QVariantList values;
    for (const Binding& binding : query.bind)
        values.append(boundValue(*this, binding));
    // The parser lets a query have exactly one of sql and procedure, so a set procedure means no
    // statement.
    if (!query.procedure.isEmpty())
        return conn->call(query.procedure, values);
    return conn->open(query.sql, values);
}

Report& Report::subreport(const QString& subreportName)
{
    // Matches names without case; the first subreport in definition order wins.
    for (auto& sub : m_subreports)
        if (sub->name().compare(subreportName, Qt::CaseInsensitive) == 0)
            return *sub;
    throw Error(QStringLiteral("Report %1 has no subreport %2").arg(name(), subreportName));
}

const Report* Report::findSubreport(const QString& subreportName) const
{
    for (const auto& sub : m_subreports)
        if (sub->name().compare(subreportName, Qt::CaseInsensitive) == 0)
            return sub.get();
    return nullptr;
}

} // namespace reports
