#include "platform/data/Recordset.h"

#include "platform/data/DateText.h"
#include "platform/data/Error.h"

#include <algorithm>
#include <cmath>

namespace data {

namespace {

// Exactly 'YYYY-MM-DD HH:MM:SS'.
bool looksLikeIsoDateTime(QStringView t)
{
    if (t.size() != 19 || t[4] != u'-' || t[7] != u'-' || t[10] != u' ' || t[13] != u':' || t[16] != u':')
        return false;
    for (int i : { 0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18 }) {
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    }
    return true;
}

} // namespace

Recordset::Recordset(QStringList fields, std::vector<QVariantList> rows)
    : m_fields(std::move(fields))
    , m_width(int(m_fields.size()))
    , m_count(int(rows.size()))
{
    for (const QVariantList& row : rows)
        m_width = std::max(m_width, int(row.size()));
    m_cells.resize(size_t(m_width) * size_t(m_count));
    auto cell = m_cells.begin();
    for (QVariantList& row : rows) {
        std::move(row.begin(), row.end(), cell);
        cell += m_width;
    }
}

Recordset::Recordset(QStringList fields, QList<ColumnKind> kinds, std::vector<QVariant> cells)
    : m_fields(std::move(fields))
    , m_kinds(std::move(kinds))
    , m_cells(std::move(cells))
    , m_width(int(m_fields.size()))
    , m_count(m_width == 0 ? 0 : int(m_cells.size() / size_t(m_width)))
{
}

QVariant Recordset::cell(int row, int column) const
{
    if (column < 0 || column >= m_width)
        return {};
    const QVariant& v = m_cells[size_t(row) * size_t(m_width) + size_t(column)];
    const ColumnKind kind = column < m_kinds.size() ? m_kinds[column] : ColumnKind::Plain;
    if (kind == ColumnKind::Plain || v.typeId() != QMetaType::QString)
        return v;
    const QString* text = static_cast<const QString*>(v.constData());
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
    const qsizetype count = m_fields.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant Recordset::field(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0) {
        throw Error(QStringLiteral("Field \"%1\" is not in the result (fields: %2)")
                        .arg(name, m_fields.join(QStringLiteral(", "))));
    }
    return field(index);
}

QVariant Recordset::field(int index) const
{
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
        return {};
    }
}

} // namespace data
