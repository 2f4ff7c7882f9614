// A fully materialised, forward-readable result: ordered fields with exact
// names, rows of values with NULL kept, a record count and a current position.
//
// Values: NULL is an invalid QVariant; text QString; integers qint64; amounts
// and floating numbers double; datetime columns QDateTime. The typed getters
// give "" / 0 / false / invalid date for NULL or when there is no current row,
// as the program's lookups expect.
#pragma once

// EOF() is the name the windows are written against. The C library defines EOF
// as a macro; include it first so that its include guard keeps it from coming
// back, then drop the macro (nothing in this program uses it).
#include <cstdio>
#undef EOF

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace data {

class Recordset
{
public:
    Recordset() = default;
    Recordset(QStringList fields, std::vector<QVariantList> rows);

    // ---- navigation (ADO names, as the windows are written) ----
    bool EOF() const { return m_pos >= static_cast<int>(m_rows.size()); }
    bool BOF() const { return m_pos < 0; }
    void MoveNext() { ++m_pos; }
    void MoveFirst() { m_pos = 0; }
    void MoveLast() { m_pos = static_cast<int>(m_rows.size()) - 1; }
    int RecordCount() const { return static_cast<int>(m_rows.size()); }
    // 1-based, as ADO; 0 when there is no current row.
    int AbsolutePosition() const { return EOF() || BOF() ? 0 : m_pos + 1; }
    void setAbsolutePosition(int position) { m_pos = position - 1; }
    bool isEmpty() const { return m_rows.empty(); }

    // ---- fields ----
    int fieldCount() const { return m_fields.size(); }
    const QStringList& fieldNames() const { return m_fields; }
    QString fieldName(int index) const { return m_fields.value(index); }
    // Index of a field by name, without regard to case; -1 when absent.
    int fieldIndex(const QString& name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    // ---- values of the current row ----
    // Raw value (NULL kept). An unknown field name throws data::Error naming it.
    QVariant field(const QString& name) const;
    QVariant field(int index) const;
    bool isNull(const QString& name) const;
    QString text(const QString& name) const; // "" for NULL; numbers as text; datetimes ISO
    double number(const QString& name) const; // 0 for NULL or non-numeric text
    qint64 integer(const QString& name) const;
    bool flag(const QString& name) const; // bit columns; "1"/"Y"/"true" texts count as true
    QDateTime date(const QString& name) const; // invalid for NULL; parses ISO text too

    // ---- whole-result access (grids, tests) ----
    const std::vector<QVariantList>& rows() const { return m_rows; }
    QVariant value(int row, int column) const;

private:
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
    int m_pos = 0;
};

} // namespace data
