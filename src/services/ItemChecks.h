// Checks and prices of a medicine or supply that both the charge entry and
// the request entries apply to an item the drug component found: the
// out-patient selling price, the formulary (PNF) check and the stock test of
// a quantity. Each check runs only under its setting and shows its own
// message when it refuses.
#pragma once

#include <QString>

namespace components {
struct DrugItem;
}

namespace itemChecks {

// An out-patient or emergency visit: the trimmed number ends in "B".
bool isVisitNumber(const QString& idNum);

// The in-patient selling price; the out-patient one for a visit with
// SupplyRateBasePType.
double sellingPrice(const components::DrugItem& item, const QString& idNum);

// The formulary check (CheckPNF): passes silently for items on the list,
// supply locations and patients without a required CF4; otherwise refuses
// (NoPNFByPass) or asks. True when the item may be taken.
bool passesFormulary(const QString& itemCode, const QString& location, const QString& idNum);

// With AllowZeroOnHand: "Stock is not enough for the quantity entered. ..."
// and false when the quantity exceeds the stock on hand.
bool hasStockForQuantity(const components::DrugItem& item, double quantity);

} // namespace itemChecks
