// The price rules of a charge line and the checks that decide whether an item
// may be charged: the rate letter and unit price of a service, the
// international factor, the selling price of a medicine or supply, a
// doctor's rate, the stat/holiday surcharge, the oxygen amount by pressure
// readings, the formulary and stock checks. The patient is the charge entry
// window's (its admission or visit number and room).
//
// Cells read as numbers are read by their leading number: an empty cell is 0.
#pragma once

#include <QString>
#include <optional>

namespace components {
struct ExamRates;
struct DrugItem;
} // namespace components

namespace charges {

// A computed price or amount as a cell holds it: up to 15 significant
// digits, no thousands separators ("150", "2.5").
QString numberText(double value);

// The patient the line is charged to.
struct ChargePatient
{
    QString idNum; // txtId: admission or visit number
    QString room; // txtRoom
    bool isVisit() const; // an out-patient visit: the trimmed number ends in "B"
};

// The rate letter of a service: "A" for a visit, else the room's class; "H"
// for an HMO patient of class "P" with EnableRRHMORate; for client code
// "VORLA" a visit gets "H" or "A" by its out-patient classification.
QString serviceRateLetter(const ChargePatient& patient);

// The unit price of a service by its rate letter ("A" to "H"); none for any
// other letter (the caller says "No rate set for room class ..."). With
// RRHMORateByRoomClass, "H" is the HMO rate of the department and item.
std::optional<double> serviceUnitPrice(const QString& letter, const components::ExamRates& rates,
    const ChargePatient& patient, const QString& deptCode, const QString& itemCode);
QString noRateMessage(const QString& letter);

// The price times 1.1 for an international patient with AllowInternationalRate.
double withInternationalRate(double price, const ChargePatient& patient);

// The selling price of a medicine or supply: the in-patient price, the
// out-patient one for a visit with SupplyRateBasePType.
double itemSellingPrice(const components::DrugItem& item, const ChargePatient& patient);

// A doctor's rate from the rate table for the patient's class (the visit's
// out-patient classification, else the room's class); 0 when none.
double doctorTableRate(const QString& doctorCode, const ChargePatient& patient);

// The amount of a line: quantity times unit price, plus 0.3 of the unit
// price per unit when the stat/holiday question was answered Yes.
double statHolidayAmount(double quantity, double unitPrice, bool statOrHoliday);

// The amount of an oxygen line by its consumed pressure.
struct OxygenAmount
{
    double amount = 0;
    bool pressureLine = true; // false: the readings are dropped (nothing consumed)
};
// Type 1: unit price times the quantity cell; otherwise by tiers of the
// consumed pressure: P >= 100 price x P / 100, 1 <= P < 100 one unit price,
// P <= 0 the unit price times the quantity cell.
OxygenAmount oxygenAmount(int computationType, double unitPrice, double quantity, int consumedPsi);

// The formulary check of a found stock item (CheckPNF): passes silently for
// items on the list, supply locations and patients without a required CF4;
// otherwise refuses (NoPNFByPass) or asks. True when the item may be taken.
bool passesFormulary(const QString& itemCode, const QString& location, const ChargePatient& patient);

// The stock checks; each runs only with AllowZeroOnHand on, shows its message
// and answers false when the item is refused.
bool hasStockLeft(const components::DrugItem& item);
bool hasStockForDosage(const components::DrugItem& item, double quantity);
bool hasStockForQuantity(const components::DrugItem& item, double quantity);

} // namespace charges
