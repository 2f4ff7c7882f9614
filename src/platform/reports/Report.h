// One opened report: its definition, the two report texts, the current
// values of its parameter fields, the connection its tables are logged on to,
// and its subreports (each a Report of its own).
#pragma once

#include "platform/reports/ReportDefinition.h"

#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

namespace data {
class Connection;
class Recordset;
} // namespace data

namespace reports {

class Report
{
public:
    explicit Report(Definition definition, const Report* parent = nullptr);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Reads a report file (see ReportFiles.h); throws reports::Error.
    static std::unique_ptr<Report> open(const QString& path);

    const Definition& definition() const { return m_definition; }
    QString name() const { return m_definition.name; }

    // ---- the two report texts: 0 shows the hospital name, 1 its address ----
    static constexpr int TextCount = 2;
    void setText(int index, const QString& text);
    QString text(int index) const;
    // By the name a report file uses: "HospitalName" or "HospitalAddress".
    QString text(const QString& name) const;

    // ---- parameter fields, in the file's order ----
    int parameterCount() const { return int(m_definition.parameters.size()); }
    const ParameterField& parameterField(int index) const { return m_definition.parameters.at(index); }
    // Gives field `index` its current value, converted to the field's type.
    // Throws reports::Error when the value does not fit the type.
    void addCurrentValue(int index, const QVariant& value);
    bool hasCurrentValue(int index) const;
    // The current value (invalid when the field has none).
    QVariant currentValue(int index) const;
    QVariant currentValue(const QString& parameterName) const;

    // Switch the program turns off before printing straight to the printer.
    // Our engine never asks the user for parameter values either way.
    bool EnableParameterPrompting = true;

    // ---- tables (the report's queries) and their log-on ----
    QStringList tables() const;
    void logOnTable(const QString& table, data::Connection& connection);
    // The connection a table reads through: its own log-on, else the parent report's.
    data::Connection* connection(const QString& table) const;
    // Runs one query with its bound parameter values. Throws data::Error from
    // the database, reports::Error when the table was never logged on.
    data::Recordset fetch(const Query& query) const;

    // ---- subreports ----
    // The named subreport; throws reports::Error when the report has none of that name.
    Report& subreport(const QString& name);
    const Report* findSubreport(const QString& name) const;

private:
    Definition m_definition;
    const Report* m_parent;
    QString m_texts[TextCount];
    std::vector<QVariant> m_values;
    std::map<QString, data::Connection*> m_logOn; // by lower-case table name
    std::vector<std::unique_ptr<Report>> m_subreports;
};

} // namespace reports
