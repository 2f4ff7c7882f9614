// The contents of one report file: its parameter fields in order, its data
// queries, its layout and its subreports. Report files are small JSON texts
// kept under Reports/ (see Reports/README.md for the format).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

namespace reports {

enum class ParameterType
{
    Text,
    Number,
    Date,
    Boolean
};

struct ParameterField
{
    QString name;
    ParameterType type = ParameterType::Text;
};

// How a query hands a parameter field's value to its statement.
enum class BindAs
{
    Value, // the value itself
    // A date field's following day (at its start): the exclusive end of a
    // period whose last day is the field, "TransDate < ?" with "DateTo|dayAfter".
    DayAfter
};

// One '?' (or procedure argument) of a query: the parameter field feeding it,
// written "Name" or "Name|modifier" in the file.
struct Binding
{
    QString parameter;
    BindAs as = BindAs::Value;
};

// One data source of the report: a statement with '?' placeholders or a
// stored procedure; `bind` feeds each placeholder (or procedure argument), in
// order.
struct Query
{
    QString name;
    QString sql;
    QString procedure;
    QList<Binding> bind;
};

struct Column
{
    QString heading;
    QString field;
    int width = 1; // relative to the other columns of the table
    Qt::Alignment align = Qt::AlignLeft;
    QString format;
    // A field of the same row holding the value's normal range ("3.5 - 5.1",
    // "< 200", "> 60"): a value outside it is flagged "H" or "L".
    QString range;
};

enum class TotalFunction
{
    Sum,
    Count
};

struct Total
{
    QString field; // the column whose values are totalled (and under which the total is shown)
    TotalFunction function = TotalFunction::Sum;
    QString format;
};

// Rows with equal values of `field` (consecutive, as the query orders them)
// form a group. Header and footer are text templates; the footer row also
// shows the table's totals over the group's rows.
struct Group
{
    QString field;
    QString header;
    QString footer;
};

struct Section
{
    enum Kind
    {
        Text,
        Fields,
        Table,
        Subreport
    };
    Kind kind = Text;
    QString query; // Text/Fields: its first row feeds {Field}; Table: its rows

    // Text
    QString text;
    Qt::Alignment align = Qt::AlignLeft;
    bool bold = false;
    int size = 0; // points; 0 keeps the document's size

    // Fields: label and value template pairs, laid out `fieldColumns` pairs a row
    QList<std::pair<QString, QString>> fields;
    int fieldColumns = 2;

    // Table
    QList<Column> columns;
    QList<Group> groups;
    QList<Total> totals;
    QString totalLabel;
    QString emptyText;

    // Subreport
    QString subreport;
};

struct Definition
{
    QString name; // the file name (main report) or the subreport's name
    QString title;
    QStringList pageHeader; // text templates; the main report's default shows the two hospital texts
    QList<ParameterField> parameters;
    QList<Query> queries;
    QList<Section> body;
    std::vector<Definition> subreports;

    // Lookups without regard to case; nullptr / -1 when absent.
    const Definition* subreport(const QString& name) const;
    const Query* query(const QString& name) const;
    int parameterIndex(const QString& name) const;
};

// Reads a report file's text. Throws reports::Error naming the file and the fault.
Definition parseDefinition(const QByteArray& json, const QString& name);

} // namespace reports
