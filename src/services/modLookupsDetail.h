// Small rules shared by the lookups of modLookups.h (not for other callers).
#pragma once

#include "platform/data/Recordset.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "services/modGlobals.h"

#include <QString>
#include <QVariant>
#include <exception>

namespace modGlobals::lookups {

// The field of the current row; a Null raises "Invalid use of Null", as
// reading it into a text, number or truth variable does.
inline QVariant requireValue(const data::Recordset& rs, const QString& field)
{
    QVariant value = rs.field(field);
    if (!value.isValid() || value.isNull())
        throw vb::Error(vb::Error::InvalidUseOfNull);
    return value;
}

// An out-patient or emergency visit: the trimmed number ends in "B" (exactly).
inline bool isOutPatientNumber(const QString& number)
{
    return vb::Right(vb::Trim(number), 1) == QLatin1String("B");
}

} // namespace modGlobals::lookups
