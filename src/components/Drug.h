// Omberlin.clsDrug (the program's `DrugLookup`): medicines and supplies,
// stock, prices and stock-card postings.
//
// The component is stateful: after a successful SearchDrug it answers for that
// item (Item()) until the next successful search; a False search keeps the
// item held before. Before the hand-over (InitConnect) every look-up answers
// False, "" or 0 and nothing is written. A database error is raised to the
// caller as data::Error.
#pragma once

#include "components/Component.h"
#include "platform/data/Recordset.h"

#include <QString>
#include <optional>

namespace components {

// Stock and prices of the item held, at the location it was searched at.
struct DrugInvent
{
    double StockOnHand = 0;
    double SellingPriceIn = 0; // in-patient unit price
    double SellingPriceOut = 0; // out-patient unit price
};

struct DrugClassification
{
    QString ClassificationCode; // "I" injectables, "O" oral, "S" supplies
    QString Classification;
};

// The item a successful SearchDrug loaded.
struct DrugItem
{
    QString DrugCode; // item code as stored
    QString DrugName; // item (brand) name
    QString Description; // strength and form
    QString GenericName; // "" when none
    bool Status = false; // True = inactive
    DrugInvent Invent;
    DrugClassification Classification;
};

struct GenericInfo
{
    QString GenericName;
    QString ClassificationName;
};

// One stock-card movement: the 26 (or 28) positional arguments of
// AppendStockCard by name. Positions the caller omits stay empty.
struct StockCardEntry
{
    QString hospNum; // 1
    QString idNum; // 2 (stored trimmed)
    QString itemCode; // 3 (stored trimmed)
    QString transDate; // 4 "mm/dd/yyyy hh:mm:ss AM/PM" or the 24-hour form
    QString refNum; // 5 charge slip (stored trimmed)
    double quantity = 0; // 6
    double qtyIssued = 0; // 7
    double amount = 0; // 8
    QString userId; // 9
    QString dosageId; // 10
    QString doctorId; // 11
    QString locationId; // 12
    QString roomId; // 14
    QString revenueId; // 16 ("PH", "CS"; returns "PC", "CC")
    QString transType; // 19: "" issue, "D" reversal, "C" return
    QString patientType; // 22
    QString creditMemo; // 25 (returns only)
    QString returnUser; // 28 (returns only)

    // An entry from the positional list, position 1 first (omitted positions
    // as invalid QVariants), as the program's calls spell it out.
    static StockCardEntry fromArguments(const QVariantList& arguments);
};

class IDrug : public IComponent
{
public:
    // Start-up hand-over: True when the string names the program's open database.
    virtual bool InitConnect(const QString& connectionString) = 0;

    // Loads an item: True when it is in the item master and, with a location,
    // stocked there ("20" pharmacy, "21" central supply, or a department's
    // location). Without a location stock and prices are those of "20". With
    // an admission or visit number (setting InventoryRoomClassRate) both
    // selling prices are the room-class rate of the patient's room when the
    // location has one. False for an empty code. Inactive items answer True
    // with Status True.
    virtual bool SearchDrug(const QString& code, const std::optional<QString>& location = {},
        const std::optional<QString>& idNum = {})
        = 0;
    // The item held (the last successful search).
    virtual const DrugItem& Item() const = 0;

    // Generic.Search: True when the code is a generic; the item held is not touched.
    virtual bool GenericSearch(const QString& code) = 0;
    virtual const GenericInfo& Generic() const = 0;

    // Writes one stock-card row and moves the location's stock: an issue
    // lowers it, a reversal (negative quantity) and a return raise it.
    virtual void AppendStockCard(const StockCardEntry& entry) = 0;

    // Net quantity of the item issued to the admission or visit; 0 for an empty code.
    virtual double QuantityIssued(const QString& patient, const QString& itemCode) = 0;

    // The admission's posted medicines (revenues PH/PC) or supplies (CS/CC),
    // newest first, 14 fields: "Trans. Date", "Ref. #", "Issued by",
    // "Drug Name"/"Supply Name", "Drug Code"/"Item Code", "Transaction",
    // "Quantity", "Amount", "Encoder", "Charge Slip", "Location", "Revenue",
    // "Sequence", "Remarks". The mode (2) is accepted and ignored.
    virtual data::Recordset ListPostedDrugs(const QString& patient, int mode) = 0;
    virtual data::Recordset ListPostedCSR(const QString& patient, int mode) = 0;

    // Chargeslip.CurrentCreditMemo / CurrentAdjustmentSlip: the next numbers
    // ("CM" and "AJ" with six digits); "" before the hand-over.
    virtual QString CurrentCreditMemo() = 0;
    virtual QString CurrentAdjustmentSlip() = 0;
    // Chargeslip.UpdateCreditMemo: raises the credit memo counter at once.
    virtual void UpdateCreditMemo() = 0;
};

} // namespace components
