/*
 * Holds the pricing and stock rules used while a charge line is filled in: the rate letter for a
 * patient, the unit price for that letter, the international and stat/holiday markups, the oxygen
 * amount, and the formulary and stock checks. Most functions hand off to modGlobals or itemChecks.
 * The stock checks show their own refusal message.
 */
#include "charges/ChargePricing.h"

#include "components/CodeSearch.h"
#include "components/Drug.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/ItemChecks.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

namespace charges {

namespace {
constexpr double kInternationalFactor = 1.1;
constexpr double kStatHolidaySurcharge = 0.3;
constexpr double kOxygenDivisor = 100;
} // namespace

QString numberText(double value)
{
    return vb::CStr(value);
}

bool ChargePatient::isVisit() const
{
    return itemChecks::isVisitNumber(idNum);
}

QString serviceRateLetter(const ChargePatient& patient)
{
    // A visit starts from letter "A" and an admission from its room's classification. The two
    // overrides below can then replace it, with the client-specific one applied last.
    QString letter
        = patient.isVisit() ? QStringLiteral("A") : modGlobals::GetRoomClassification(patient.room);
    if (Settings().EnableRRHMORate() && modGlobals::IsHMOClassP(patient.idNum))
        letter = QStringLiteral("H");
    if (g().ClientCode == QLatin1String("VORLA") && patient.isVisit())
        letter = modGlobals::IsOPDClassH(patient.idNum) ? QStringLiteral("H") : QStringLiteral("A");
    return letter;
}

std::optional<double> serviceUnitPrice(const QString& letter, const components::ExamRates& rates,
    const ChargePatient& patient, const QString& deptCode, const QString& itemCode)
{
    // With room-class HMO rates on, an "H" letter skips the exam rates entirely. Otherwise a
    // missing rate gives nullopt, which is kept apart from a rate of 0.
    if (letter == QLatin1String("H") && Settings().RRHMORateByRoomClass())
        return modGlobals::GetHMORateByClass(patient.idNum, patient.room, deptCode, itemCode);
    double price = 0;
    if (!rates.Rate(letter, price))
        return std::nullopt;
    return price;
}

QString noRateMessage(const QString& letter)
{
    return QStringLiteral("No rate set for room class ") + letter + QStringLiteral(".");
}

double withInternationalRate(double price, const ChargePatient& patient)
{
    // Example: a price of 200 for an international patient, with the setting on, becomes 220.
    if (Settings().AllowInternationalRate() && modGlobals::IsInternational(patient.idNum))
        return price * kInternationalFactor;
    return price;
}

double itemSellingPrice(const components::DrugItem& item, const ChargePatient& patient)
{
    return itemChecks::sellingPrice(item, patient.idNum);
}

double doctorTableRate(const QString& doctorCode, const ChargePatient& patient)
{
    // Doctors' rates use the OPD classification for a visit rather than a fixed "A".
    const QString rateClass = patient.isVisit() ? modGlobals::GetOPDClassification(patient.idNum)
                                                : modGlobals::GetRoomClassification(patient.room);
    return modGlobals::GetDoctorRate(doctorCode, rateClass);
}

double statHolidayAmount(double quantity, double unitPrice, bool statOrHoliday)
{
    // Example: quantity 2 at 100 on a stat or holiday gives (100 + 30) × 2 = 260; otherwise it
    // gives 200.
    if (statOrHoliday)
        return (unitPrice + kStatHolidaySurcharge * unitPrice) * quantity;
    return quantity * unitPrice;
}

OxygenAmount oxygenAmount(int computationType, double unitPrice, double quantity, int consumedPsi)
{
    // Type 1 charges by quantity. Otherwise the consumed PSI decides: 250 PSI at 40 gives 40 × 250
    // / 100 = 100, 50 PSI charges a single 40, and 0 PSI falls back to price × quantity with the
    // second field false.
    if (computationType == 1)
        return { unitPrice * quantity, true };
    if (consumedPsi >= kOxygenDivisor)
        return { unitPrice * consumedPsi / kOxygenDivisor, true };
    if (consumedPsi >= 1)
        return { unitPrice, true };
    return { unitPrice * quantity, false };
}

bool passesFormulary(const QString& itemCode, const QString& location, const ChargePatient& patient)
{
    return itemChecks::passesFormulary(itemCode, location, patient.idNum);
}

bool hasStockLeft(const components::DrugItem& item)
{
    // Stock is refused only when AllowZeroOnHand is set. With that setting off, the check passes
    // whatever is on hand.
    if (!g().AllowZeroOnHand || item.Invent.StockOnHand > 0)
        return true;
    ui::MsgBox(
        item.DrugName + QStringLiteral(" has no stocks left. The system can't process the specified item."),
        ui::vbCritical, QStringLiteral("Notification"));
    return false;
}

bool hasStockForDosage(const components::DrugItem& item, double quantity)
{
    // This uses the same gate as hasStockLeft but compares against the quantity asked for, so 3 on
    // hand for a quantity of 5 is refused.
    if (!g().AllowZeroOnHand || item.Invent.StockOnHand >= quantity)
        return true;
    ui::MsgBox(QStringLiteral("There is no stock left for ") + item.DrugName
            + QStringLiteral(". The system can't process the specified item."),
        ui::vbCritical, QStringLiteral("Notification"));
    return false;
}

bool hasStockForQuantity(const components::DrugItem& item, double quantity)
{
    return itemChecks::hasStockForQuantity(item, quantity);
}

} // namespace charges
