// Posting of the charge entry window's lines ("&Save"): one charge slip
// number per save, each complete line to the stock card (stock lines) or to
// the station's charging procedure (services, doctors' fees), oxygen and
// supervisor records, the slip's print buffer, the record of package items not
// charged; then the window is reset, the slip printed and the posted list
// reloaded.
//
// Every refusal is made before anything is written. The writes of a save run
// in one transaction: an error writes nothing, keeps every line in the grid
// for another try and enables Save again.
#pragma once

#include "charges/ChargeGrid.h"
#include "charges/ChargeSlipPrint.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace components {
class IDrug;
}
namespace data {
class Connection;
}
namespace ui {
class FlexGrid;
}

namespace charges {

// What a save needs of the charge entry window.
struct ChargeSaveWindow
{
    ui::FlexGrid* grid = nullptr; // mshflexEntry
    ChargeHeader header;
    QWidget* saveButton = nullptr; // Command1[0]: disabled while the save runs
    ui::FlexGrid* packageGrid = nullptr; // mshflexPackageItems (items of the packages picked)
    std::function<void()> focusGrid; // after a blank-grid refusal
    std::function<void()> hideEditor; // hide and empty the floating editor
    std::function<void()> resetWindow; // the load sequence: grid reset, settings, CDF
    std::function<void()> focusEditor; // after the reset
    std::function<void()> reloadPosted; // Get_Charges
    // Records the package items that were not charged, under the save's number
    // (runs inside the save's transaction).
    std::function<void(const QString& chargeSlip)> saveUnusedPackageItems;
};

// What the writes of a save use besides its lines (the module state at the
// moment of the save).
struct PostingContext
{
    ChargeHeader header;
    QString userId; // TransactionUserID
    QDateTime serverDate; // one date and time for every line
    QString patientType; // "I" or "O"
    QString stationCode; // StationCode (oxygen records)
    QString supervisorId; // the last supervisor approval
    bool allowEditAmount = false; // isAllowEditAmount: supervised lines get a record
    bool onlyShowPackageSlip = false; // OnlyShowPackageCSlip: package lines get no print line
    components::IDrug* drug = nullptr; // stock lines
    std::function<bool(const QString&)> referenceUsed; // RefNumExists
    std::function<QString(const QString&)> inventoryType; // GetInventoryType
    // Runs after each complete line's writes, inside the save's transaction.
    std::function<void()> afterEachLine;
};

// The stock-card revenue of a stock line from its location's inventory type:
// "CS" for a central-supply location ("C"), else "PH".
QString stockCardRevenue(const QString& inventoryType);

// The context of a save from the module state.
PostingContext currentPostingContext(const ChargeHeader& header);

// Writes the complete ones of `lines` under one new charge slip number, in one
// transaction on `db`: the number, each line (stock lines buffered for the
// slip under the number, at this workstation), then
// `afterLines`(number) when given. Returns the number; "" (and nothing taken)
// when no line is complete. Errors roll everything back and go to the caller.
QString postLines(data::Connection& db, const PostingContext& context, const std::vector<ChargeLine>& lines,
    const std::function<void(const QString&)>& afterLines = {});

// "Please verify that the item(s) entered are true and correct. ..." asked
// before a save of charges; true on Yes.
bool confirmChargesEntered();

// The save. Returns the charge slip number the lines were posted under; ""
// when the save was refused, cancelled or failed (the error box shown).
QString postCharges(ChargeSaveWindow& window);

} // namespace charges
