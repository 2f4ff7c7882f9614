/*
 * Builds Recordsets from rows of QVariants, from a flat list of cells or from a backend's
 * ResultCells, and turns cells back into QVariants and typed values on reading. Every constructor
 * ends in take(), which moves the cells in, counts rows as cells divided by the width and appends
 * the text bytes as extra cells after the last row. cell() decodes one cell and, for DateTime or
 * Untyped columns, turns a matching text into a QDateTime. The named getters read the current row
 * through field() and fold NULL, text, numbers and dates into their own type.
 */
#include "platform/data/Recordset.h"

#include "platform/data/DateText.h"
#include "platform/data/Error.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace data {

namespace {

// Exactly 'YYYY-MM-DD HH:MM:SS'.
bool looksLikeIsoDateTime(QStringView t)
{
    // Only the shape is checked, with no range check on month or hour; parseDateText decides
    // later.
    if (t.size() != 19 || t[4] != u'-' || t[7] != u'-' || t[10] != u' ' || t[13] != u':' || t[16] != u':')
        return false;
    for (int i : { 0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18 }) {
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    }
    return true;
}

} // namespace

namespace {

size_t blocksFor(size_t textBytes)
{
    // Rounds text bytes up to whole cells: with 16-byte cells, 33 bytes take 3.
    return (textBytes + sizeof(ResultCell) - 1) / sizeof(ResultCell);
}

std::shared_ptr<const Columns> columnsOf(QStringList names, QList<ColumnKind> kinds = {})
{
    return std::make_shared<const Columns>(Columns { std::move(names), std::move(kinds) });
}

} // namespace

void ResultCells::reserve(size_t cells, size_t textBytes)
{
    // Cells plus text blocks, so the resize in take() fits without growing the vector again when
    // the estimate holds.
    m_cells.reserve(cells + blocksFor(textBytes));
    m_texts->reserve(textBytes);
}

void ResultCells::addValue(QVariant value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        addNull();
        return;
    case QMetaType::LongLong:
        addInteger(*static_cast<const qint64*>(value.constData()));
        return;
    case QMetaType::Double:
        addReal(*static_cast<const double*>(value.constData()));
        return;
    // Any other type, int, bool, QString and QDateTime included, goes to m_values, and the cell
    // holds its index there.
    default: {
        ResultCell cell { ResultCell::Value, 0, {} };
        cell.offset = m_values.size();
        m_values.push_back(std::move(value));
        m_cells.push_back(cell);
        return;
    }
    }
}

Recordset::Recordset(QStringList fields, std::vector<QVariantList> rows)
    : m_columns(columnsOf(std::move(fields)))
    , m_width(int(m_columns->names.size()))
{
    // The width is the longest of the field list and every row: with 2 fields and rows of 3 and 1
    // values it is 3, and the second row gets 2 NULLs.
    for (const QVariantList& row : rows)
        m_width = std::max(m_width, int(row.size()));
    // Nothing here goes through addText, so an empty local buffer serves.
    std::string none;
    ResultCells cells(none);
    cells.reserve(size_t(m_width) * rows.size(), 0);
    for (QVariantList& row : rows) {
        for (QVariant& value : row)
            cells.addValue(std::move(value));
        for (qsizetype column = row.size(); column < m_width; ++column)
            cells.addNull();
    }
    take(std::move(cells));
}

Recordset::Recordset(QStringList fields, QList<ColumnKind> kinds, std::vector<QVariant> values)
    : m_columns(columnsOf(std::move(fields), std::move(kinds)))
    , m_width(int(m_columns->names.size()))
{
    // Rounded down to whole rows: width 3 and 7 values keep 6 cells, two rows, and drop the
    // seventh.
    const size_t count = m_width == 0 ? 0 : values.size() / size_t(m_width) * size_t(m_width);
    std::string none;
    ResultCells cells(none);
    cells.reserve(count, 0);
    for (size_t i = 0; i < count; ++i)
        cells.addValue(std::move(values[i]));
    take(std::move(cells));
}

Recordset::Recordset(std::shared_ptr<const Columns> columns, ResultCells&& cells)
    : m_columns(std::move(columns))
    , m_width(m_columns ? int(m_columns->names.size()) : 0)
{
    take(std::move(cells));
}

void Recordset::take(ResultCells&& cells)
{
    m_cells = std::move(cells.m_cells);
    m_values = std::move(cells.m_values);
    m_textStart = m_cells.size();
    m_count = m_width == 0 ? 0 : int(m_textStart / size_t(m_width));
    const std::string& texts = *cells.m_texts;
    if (!texts.empty()) {
        // The bytes are copied behind the last row, so the result owns them and the backend may
        // clear its buffer for the next result; Text offsets count from m_textStart.
        m_cells.resize(m_textStart + blocksFor(texts.size()));
        std::memcpy(static_cast<void*>(m_cells.data() + m_textStart), texts.data(), texts.size());
    }
}

const QStringList& Recordset::fields() const
{
    // A static empty list keeps the returned reference valid when there are no columns.
    static const QStringList none;
    return m_columns ? m_columns->names : none;
}

QVariant Recordset::valueOf(const ResultCell& cell) const
{
    switch (cell.type) {
    case ResultCell::Null:
        return {};
    case ResultCell::Integer:
        return QVariant(cell.integer);
    case ResultCell::Real:
        return QVariant(cell.real);
    case ResultCell::Text: {
        // Decoded again on each read; nothing keeps the QString.
        const char* texts = reinterpret_cast<const char*>(m_cells.data() + m_textStart);
        return QVariant(QString::fromUtf8(texts + cell.offset, qsizetype(cell.length)));
    }
    case ResultCell::Value:
        return m_values[cell.offset];
    }
    return {};
}

QVariant Recordset::cell(int row, int column) const
{
    // This check also covers null m_columns, whose width is 0; the row is not checked here, which
    // is left to callers.
    if (column < 0 || column >= m_width)
        return {};
    const QVariant v = valueOf(m_cells[size_t(row) * size_t(m_width) + size_t(column)]);
    const QList<ColumnKind>& kinds = m_columns->kinds;
    // Columns past the end of kinds are plain.
    const ColumnKind kind = column < kinds.size() ? kinds[column] : ColumnKind::Plain;
    if (kind == ColumnKind::Plain || v.typeId() != QMetaType::QString)
        return v;
    const QString* text = static_cast<const QString*>(v.constData());
    // An Untyped text converts only in the exact date-time shape, and a text parseDateText rejects
    // comes back unchanged.
    if (kind == ColumnKind::Untyped && !looksLikeIsoDateTime(*text))
        return v;
    const QDateTime when = parseDateText(*text);
    return when.isValid() ? QVariant(when) : v;
}

QVariantList Recordset::rowValues(int row) const
{
    QVariantList values;
    if (row < 0 || row >= m_count)
        return values;
    values.reserve(m_width);
    for (int column = 0; column < m_width; ++column)
        values.append(cell(row, column));
    return values;
}

int Recordset::fieldIndex(const QString& name) const
{
    const QStringList& names = fields();
    const qsizetype count = names.size();
    for (qsizetype i = 0; i < count; ++i) {
        // With duplicate names the first wins.
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant Recordset::field(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0) {
        throw Error(QStringLiteral("Field \"%1\" is not in the result (fields: %2)")
                        .arg(name, fields().join(QStringLiteral(", "))));
    }
    return field(index);
}

QVariant Recordset::field(int index) const
{
    // With no current row the result is invalid, which the typed getters treat as NULL.
    if (EOF() || BOF())
        return {};
    return cell(m_pos, index);
}

QVariant Recordset::value(int row, int column) const
{
    if (row < 0 || row >= RecordCount())
        return {};
    return cell(row, column);
}

bool Recordset::isNull(const QString& name) const
{
    const QVariant v = field(name);
    return !v.isValid() || v.isNull();
}

QString Recordset::text(const QString& name) const
{
    const QVariant v = field(name);
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        // A bool reads as "1" or "0", and a qint64 42 as "42".
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDateTime:
        return isoDateText(v.toDateTime());
    case QMetaType::QDate:
        return isoDateText(v.toDate().startOfDay());
    default:
        return v.isNull() ? QString() : v.toString();
    }
}

double Recordset::number(const QString& name) const
{
    const QVariant v = field(name);
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::QString: {
        bool ok = false;
        // " 12.5 " gives 12.5, and "abc" gives 0.
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return 0;
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? d : 0;
    }
    }
}

qint64 Recordset::integer(const QString& name) const
{
    const QVariant v = field(name);
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return v.toLongLong();
    // NULL gives 0; in the default rounding mode 2.5 gives 2, 3.5 gives 4 and the text "7.5" gives
    // 8.
    default:
        // Whole numbers from amounts round half to even, as the program's own conversions do.
        return qint64(std::nearbyint(number(name)));
    }
}

bool Recordset::flag(const QString& name) const
{
    const QVariant v = field(name);
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return false;
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        // "y" and "TRUE" count as true; "N" is false because it is no number, and "0" is false as
        // zero.
        if (s.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0
            || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok && d != 0;
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return false;
    default:
        // Other numbers are true when nonzero, a qint64 -3 included.
        return v.toDouble() != 0;
    }
}

QDateTime Recordset::date(const QString& name) const
{
    const QVariant v = field(name);
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return v.toDate().startOfDay();
    case QMetaType::QString:
        return parseDateText(v.toString());
    default:
        // Numbers and other values give no date.
        return {};
    }
}

} // namespace data
