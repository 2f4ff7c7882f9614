#include "ordering/ExamAmount.h"

#include "platform/data/Connection.h"
#include "platform/vb/Vb.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

namespace ordering {

namespace {

// The price as plain number text with a leading blank for a value that is
// not negative (" 150", "-20").
QString signedNumberText(double amount)
{
    const QString text = vb::CStr(amount);
    return amount < 0 ? text : QLatin1Char(' ') + text;
}

} // namespace

QString GetExamAmount(const QString& tag, const QString& examCode, const QString& idText)
{
    GlobalState& v = g();
    v.ExamAmount.clear();
    const data::Recordset rs = modGlobals::db().call(
        QStringLiteral("STATION..Nurse_GetExamAmount"), { vb::Trim(tag), v.RoomClassID, vb::Trim(examCode) });
    if (!rs.EOF() && !rs.isNull(QStringLiteral("Amount")))
        v.ExamAmount = signedNumberText(rs.number(QStringLiteral("Amount")));

    // No price has no surcharge: the amount stays empty rather than 0.
    if (!v.ExamAmount.isEmpty() && Settings().AllowInternationalRate() && modGlobals::IsInternational(idText))
        v.ExamAmount = vb::CStr(vb::Val(v.ExamAmount) * 1.1);
    return v.ExamAmount;
}

} // namespace ordering
