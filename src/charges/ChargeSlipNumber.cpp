/*
 * Builds and takes charge slip numbers. schemeFor turns the settings and the patient number into
 * one of four schemes. chargeSlipCounterColumn picks that scheme's counter column and
 * formatChargeSlip builds the text from a counter value; both read the same settings, so a value
 * taken from a column is formatted by that column's scheme. takeChargeSlipNumber raises the
 * counter through data::takeCounter and repeats until the formatted number is non-blank and not
 * reported as used.
 */
#include "charges/ChargeSlipNumber.h"

#include "platform/data/Connection.h"
#include "platform/vb/Vb.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

namespace charges {
namespace {

const QString CounterTable = QStringLiteral("STATION..tbRRChargeSlip");

enum class Scheme
{
    Plain,
    Masked,
    Admission,
    Visit
};

// Example: with a mask and FifteenCSlipFormat on, "00123B" is Visit and "00123" is Admission; with
// an empty mask every number is Plain.
Scheme schemeFor(const QString& idNum)
{
    const clsSettings& settings = Settings();
    if (settings.NewCSlipFormat().isEmpty())
        return Scheme::Plain;
    if (!settings.FifteenCSlipFormat())
        return Scheme::Masked;
    // A visit number ends in an upper-case "B"; anything else is an admission.
    return vb::Trim(idNum).endsWith(u'B') ? Scheme::Visit : Scheme::Admission;
}

} // namespace

QString chargeSlipCounterColumn(const QString& idNum)
{
    switch (schemeFor(idNum)) {
    case Scheme::Admission:
        return QStringLiteral("IChargeSlip");
    case Scheme::Visit:
        return QStringLiteral("OChargeSlip");
    // Plain and Masked share the one Chargeslip column; only the RR schemes keep separate counters
    // for admissions and visits.
    default:
        return QStringLiteral("Chargeslip");
    }
}

QString formatChargeSlip(qint64 value, const QString& idNum)
{
    const QString digits = QString::number(value);
    const QString mask = Settings().NewCSlipFormat();
    switch (schemeFor(idNum)) {
    case Scheme::Plain:
        // Counter value 42 under the plain scheme gives "C42R"; the other schemes pass the digits
        // through vb::Format with their mask.
        return QStringLiteral("C") + digits + QStringLiteral("R");
    case Scheme::Masked:
        return QStringLiteral("C") + vb::Format(digits, mask) + QStringLiteral("R");
    case Scheme::Admission:
        return QStringLiteral("RR2") + vb::Format(digits, Settings().BirCSlipFormat());
    case Scheme::Visit:
        return QStringLiteral("RR1") + vb::Format(digits, Settings().BirCSlipFormat());
    }
    // An empty result here makes takeChargeSlipNumber move on to the next counter value.
    return {};
}

bool hasChargeSlipCounter()
{
    return !modGlobals::db().open(QStringLiteral("Select * from ") + CounterTable).EOF();
}

QString takeChargeSlipNumber(const QString& idNum)
{
    return takeChargeSlipNumber(modGlobals::db(), idNum, modGlobals::RefNumExists);
}

QString takeChargeSlipNumber(
    data::Connection& connection, const QString& idNum, const std::function<bool(const QString&)>& used)
{
    const QString column = chargeSlipCounterColumn(idNum);
    // Each pass consumes a counter value even when its number is refused, so a skipped number is
    // not offered again by the counter.
    for (;;) {
        const qint64 value = data::takeCounter(connection, CounterTable, column);
        const QString number = formatChargeSlip(value, idNum);
        if (!vb::Trim(number).isEmpty() && !used(number))
            return number;
    }
}

} // namespace charges
