// A fully materialised, forward-readable result: ordered fields with exact
// names, rows of values with NULL kept, a record count and a current position.
//
// Values: NULL is an invalid QVariant; text QString; integers qint64; amounts
// and floating numbers double; datetime columns QDateTime. The typed getters
// give "" / 0 / false / invalid date for NULL or when there is no current row,
// as the program's lookups expect.
//
// The cells are kept compact, row after row: NULL, a 64-bit integer and a
// double in the cell itself, a text fetched from the database as its UTF-8
// bytes in one buffer of the result, and any other value (a row handed over as
// a list) in a list of values beside them. A value becomes a QVariant (and a
// fetched text a QString) only when the program reads it. A backend may also
// say which columns hold date-time cells (ColumnKind): such a text becomes a
// QDateTime when it is read, so that a result pays the date conversion only
// for the cells the program looks at.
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
#include <string>
#include <vector>

namespace data {

// What a column of a backend's result holds, for the conversion on reading.
enum class ColumnKind : char
{
    Plain, // cells as they are
    DateTime, // a date-time column: a text cell that reads as a date is a QDateTime
    Untyped // an expression: a text cell of exactly 'YYYY-MM-DD HH:MM:SS' is a QDateTime
};

// The fields of a result: their names and what each holds. A backend keeps
// one for each statement and every result of it shares it.
struct Columns
{
    QStringList names;
    QList<ColumnKind> kinds; // one per name, or empty: all plain
};

// One cell of a result: NULL or a number in the cell itself, a fetched text
// as the place of its UTF-8 bytes among the result's texts, or any other
// value as its place in the result's list of values.
struct ResultCell
{
    enum Type : quint8
    {
        Null,
        Integer,
        Real,
        Text, // `length` bytes at `offset` among the texts
        Value // the value at `offset`
    };
    Type type = Null;
    quint32 length = 0;
    union {
        qint64 integer = 0;
        double real;
        quint64 offset;
    };
};

// The cells of a result as a backend fetches them, row after row. The texts
// are gathered in a buffer that the backend keeps from result to result; the
// result takes them in behind its cells, so that it is one block.
class ResultCells
{
public:
    // `texts` is cleared, and must outlive the building of the result.
    explicit ResultCells(std::string& texts)
        : m_texts(&texts)
    {
        texts.clear();
    }
    void reserve(size_t cells, size_t textBytes);
    void addNull() { m_cells.push_back(ResultCell {}); }
    void addInteger(qint64 value) { m_cells.push_back(ResultCell { ResultCell::Integer, 0, { value } }); }
    void addReal(double value)
    {
        ResultCell cell { ResultCell::Real, 0, {} };
        cell.real = value;
        m_cells.push_back(cell);
    }
    // A text as UTF-8 bytes (copied).
    void addText(const char* utf8, size_t bytes)
    {
        ResultCell cell { ResultCell::Text, quint32(bytes), {} };
        cell.offset = m_texts->size();
        m_texts->append(utf8, bytes);
        m_cells.push_back(cell);
    }
    // Any value: NULL, qint64 and double are kept in the cell, anything else beside it.
    void addValue(QVariant value);
    size_t size() const { return m_cells.size(); }
    size_t textBytes() const { return m_texts->size(); }

private:
    friend class Recordset;
    std::vector<ResultCell> m_cells;
    std::string* m_texts;
    std::vector<QVariant> m_values;
};

class Recordset
{
public:
    Recordset() = default;
    Recordset(QStringList fields, std::vector<QVariantList> rows);
    // Cells row after row, fields.size() to a row; `kinds` one per field (or
    // empty: all plain).
    Recordset(QStringList fields, QList<ColumnKind> kinds, std::vector<QVariant> cells);
    Recordset(std::shared_ptr<const Columns> columns, ResultCells&& cells); // as a backend fetched it

    // The rows as lists of values (dates converted), for loops over a whole result.
    class Rows
    {
    public:
        class iterator
        {
        public:
            using value_type = QVariantList;
            using difference_type = std::ptrdiff_t;
            iterator(const Recordset* rs, int row)
                : m_rs(rs)
                , m_row(row)
            {
            }
            QVariantList operator*() const { return m_rs->rowValues(m_row); }
            iterator& operator++()
            {
                ++m_row;
                return *this;
            }
            bool operator==(const iterator& other) const { return m_row == other.m_row; }
            bool operator!=(const iterator& other) const { return m_row != other.m_row; }

        private:
            const Recordset* m_rs;
            int m_row;
        };
        explicit Rows(const Recordset* rs)
            : m_rs(rs)
        {
        }
        iterator begin() const { return iterator(m_rs, 0); }
        iterator end() const { return iterator(m_rs, m_rs->RecordCount()); }
        int size() const { return m_rs->RecordCount(); }
        bool empty() const { return size() == 0; }
        QVariantList at(int row) const { return m_rs->rowValues(row); }

    private:
        const Recordset* m_rs;
    };

    // ---- navigation (ADO names, as the windows are written) ----
    bool EOF() const { return m_pos >= m_count; }
    bool BOF() const { return m_pos < 0; }
    void MoveNext() { ++m_pos; }
    void MoveFirst() { m_pos = 0; }
    void MoveLast() { m_pos = m_count - 1; }
    int RecordCount() const { return m_count; }
    // 1-based, as ADO; 0 when there is no current row.
    int AbsolutePosition() const { return EOF() || BOF() ? 0 : m_pos + 1; }
    void setAbsolutePosition(int position) { m_pos = position - 1; }
    bool isEmpty() const { return m_count == 0; }

    // ---- fields ----
    int fieldCount() const { return int(fields().size()); }
    const QStringList& fieldNames() const { return fields(); }
    QString fieldName(int index) const { return fields().value(index); }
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
    // (A view of this result: keep the result alive while using it.)
    Rows rows() const { return Rows(this); }
    QVariant value(int row, int column) const;
    QVariantList rowValues(int row) const; // empty for a row out of range

private:
    void take(ResultCells&& cells);
    QVariant cell(int row, int column) const;
    QVariant valueOf(const ResultCell& cell) const;
    const QStringList& fields() const;

    std::shared_ptr<const Columns> m_columns; // null: no fields
    std::vector<ResultCell> m_cells; // the cells, row after row, then the texts' bytes
    std::vector<QVariant> m_values;
    size_t m_textStart = 0; // the first cell that holds texts' bytes
    int m_width = 0; // cells to a row
    int m_count = 0; // rows
    int m_pos = 0;
};

} // namespace data
