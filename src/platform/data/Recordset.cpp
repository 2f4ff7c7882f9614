#include "platform/data/Recordset.h"

#include "platform/data/DateText.h"
#include "platform/data/Error.h"

#include <cmath>

namespace data {

Recordset::Recordset(QStringList fields, std::vector<QVariantList> rows)
    : m_fields(std::move(fields))
    , m_rows(std::move(rows))
{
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
    return m_rows[size_t(m_pos)].value(index);
}

QVariant Recordset::value(int row, int column) const
{
    if (row < 0 || row >= RecordCount())
        return {};
    return m_rows[size_t(row)].value(column);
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
