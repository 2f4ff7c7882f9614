// The charge's own steps of the line entry: the stock item look-up (with the
// formulary, the posted-today check and the dosage), the service price, the
// quantity (oxygen included) and the unit price (with the supervisor's
// approval). The department, doctor and service steps are the engine's.
#include "charges/ChargePricing.h"
#include "charges/LineEntrySteps.h"
#include "charges/frmCharge.h"
#include "components/CodeSearch.h"
#include "components/Drug.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/clsSettings.h"
#include "services/frmSupervisorAccessCode.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLineEdit>

using namespace charges;
using ui::CellEntry;
using ui::EnterResult;

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kNotPositive = QStringLiteral("Quantity should be greater than zero(0)!");

} // namespace

bool frmCharge::postedToday(const QString& itemCode, int row) const
{
    // The check runs only when rules() turns checkPostedToday on. The look-up uses the admission
    // number, the item code and the line's trimmed department.
    if (!rules().checkPostedToday)
        return false;
    return modGlobals::IsItemPostedToday(txtId->text(), itemCode, cell(row, colDept).trimmed());
}

// ---------------------------------------------------------------------------
// Item look-up and pricing
// ---------------------------------------------------------------------------

EnterResult frmCharge::enterStockItem(CellEntry& c)
{
    const int row = c.row;
    const QString location = g().RevenueLocation;
    // A positive numeric entry marks it as typed; typed only selects the wording and title of the
    // refusals below.
    const bool typed = vb::Val(c.text) > 0;
    // pickStockCode may replace c.text, and on false the editor stays on the cell.
    if (!pickStockCode(c, location))
        return EnterResult::Stay;
    const LineEntryRules texts = rules();
    if (!searchStockItem(c.text, location, txtId->text())) {
        ui::MsgBox(typed ? QStringLiteral("Code does not exist!") : texts.pickedItemMissing,
            ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    const components::DrugItem item = drugLookup().Item();
    // A non-zero Status refuses the item as inactive.
    if (item.Status) {
        ui::MsgBox(QStringLiteral("Record is inactive. Please check build file of items."), ui::vbExclamation,
            typed ? texts.inactiveTypedTitle : QStringLiteral("Message"));
        return EnterResult::Stay;
    }
    if (!stockLeft(item))
        return EnterResult::Stay;
    // From here the cell holds the item's own DrugCode rather than what was entered, and the later
    // checks use that code.
    c.text = item.DrugCode;
    if (!passesFormulary(c.text, location, patient()))
        return EnterResult::Stay;
    if (postedToday(c.text, row))
        return EnterResult::Stay;
    if (sameItemRefused(row, c.text,
            typed ? QStringLiteral("Can't charge the same Medicine/Supply!") : texts.samePickedItem))
        return EnterResult::Stay;
    const ChargePatient who = patient();
    // When the rules say visits pay the outside price and the patient is a visit, SellingPriceOut
    // is used; otherwise itemSellingPrice chooses.
    const double selling = texts.visitsPayOutPrice && who.isVisit() ? item.Invent.SellingPriceOut
                                                                    : itemSellingPrice(item, who);
    const QString price = numberText(selling);
    writeStockLine(row, item, price, location);
    // The master price is kept so that enterUnitPrice can refuse a lower typed price.
    setCell(row, colMasterPrice, price);

    // The dosage is asked for only on pharmacy departments and only when the setting is on.
    if (Settings().ShowDosagePostMedicines() && modGlobals::IsPharmacyRevenue(cell(row, colDept))) {
        components::ICodeSearch& search = codeSearch();
        // With a dosage picked, its frequency becomes the quantity. For example, a frequency of 3
        // at a unit price of 12.50 gives an amount of 37.50.
        if (search.SearchListing(QString(), components::DosageSearch)) {
            setCell(row, colDosageID, search.DosageRecord().ResultCode);
            setCell(row, colQuantity, search.DosageRecord().Frequency);
            // The amount follows the dosage's quantity before the line counts as complete.
            setCell(row, colAmount,
                numberText(vb::Val(cell(row, colQuantity)) * vb::Val(cell(row, colUnitPrice))));
            // Without stock for that quantity, the line is cleared from the item code onwards and
            // the editor reopens there.
            if (!hasStockForDosage(item, vb::Val(cell(row, colQuantity)))) {
                entry->clearRow(row, colItemCode);
                c.text.clear();
                entry->editCell(row, colItemCode);
                return EnterResult::Stay;
            }
        } else if (cell(row, colDosageID).isEmpty()) {
            ui::MsgBox(QStringLiteral("DOSAGE ID for ") + item.DrugName
                    + QStringLiteral(" is empty. The system can't process the specified item."),
                ui::vbCritical, kNotification);
            return EnterResult::Stay;
        }
    }
    // The zero-price check comes last, after the dosage may have changed the line.
    if (zeroPriceRefused(c))
        return EnterResult::Stay;
    return EnterResult::MoveOn;
}

void frmCharge::priceService(int row, const components::OtherRevenueItem& service, const QString& dept)
{
    const ChargePatient who = patient();
    // The patient's rate letter picks the price. Without a price, a message names the letter and
    // Unit Price is left as it was.
    const QString letter = serviceRateLetter(who);
    if (const std::optional<double> price = serviceUnitPrice(letter, service, who, dept, service.ResultCode))
        setCell(row, colUnitPrice, numberText(withInternationalRate(*price, who)));
    else
        ui::MsgBox(noRateMessage(letter), ui::vbInformation, kNotification);
}

// ---------------------------------------------------------------------------
// Quantity
// ---------------------------------------------------------------------------

EnterResult frmCharge::enterQuantity(CellEntry& c)
{
    // Department OX takes the oxygen path.
    if (cell(c.row, colDept).trimmed() == QLatin1String("OX"))
        return enterOxygenQuantity(c);
    const int row = c.row;
    if (const QString refusal = quantityRefusal(c.text, kNotPositive); !refusal.isEmpty())
        return refuseQuantity(c, refusal, false);
    // The stock of the line's own item at the line's own location.
    const QString location = cell(row, colInvLocation).trimmed();
    // Stock is checked only when AllowZeroOnHand is on and the line has an inventory location. If
    // the item search fails, the quantity passes.
    if (g().AllowZeroOnHand && !location.isEmpty()) {
        if (searchStockItem(cell(row, colItemCode), location, txtId->text())
            && !hasStockForQuantity(drugLookup().Item(), vb::Val(c.text)))
            return refuseQuantity(c, QString(), true);
    }
    // The amount is the quantity times the unit price already on the line, for example 4 × 25 =
    // 100.
    setCell(row, colAmount, numberText(vb::Val(c.text) * vb::Val(cell(row, colUnitPrice))));
    setCell(row, colQuantity, c.text);
    askStatHoliday(row, false);
    return EnterResult::MoveOn;
}

EnterResult frmCharge::enterOxygenQuantity(CellEntry& c)
{
    const double unitPrice = vb::Val(cell(c.row, colUnitPrice));
    // Yes reads the line by pressure without the positive-quantity check; No applies that check
    // before takeOxygenQuantity.
    if (askYesNo(QStringLiteral("Is this a PSI Oxygen?"), rules().oxygenTitle)) {
        readOxygenByPressure(c.row, unitPrice);
    } else {
        if (const QString refusal = quantityRefusal(c.text, kNotPositive); !refusal.isEmpty())
            return refuseQuantity(c, refusal, false);
        takeOxygenQuantity(c, unitPrice);
    }
    // A line read by pressure keeps its pressure-based amount (quantity times
    // price would charge every unit of pressure at the full price).
    askStatHoliday(c.row, true);
    return EnterResult::MoveOn;
}

// ---------------------------------------------------------------------------
// Unit price
// ---------------------------------------------------------------------------

EnterResult frmCharge::enterUnitPrice(CellEntry& c)
{
    const int row = c.row;
    const QString dept = cell(row, colDept).trimmed();
    // Commas are removed before Val, so "1,250.00" reads as 1250.
    const double typed = vb::Val(QString(c.text).remove(QLatin1Char(',')));
    const QString master = cell(row, colMasterPrice);
    const double quantity = vb::Val(cell(row, colQuantity));
    const bool oxygen = dept == QLatin1String("OX");
    const LineEntryRules texts = rules();
    // Oxygen lines skip the price floor and keep their amount; only the supervisor check below can
    // change them.
    if (!oxygen) {
        // A price below the master is refused and set back to the master: master 100 and typed 90
        // gives the message and 100 in the cell. An equal or higher price passes.
        if (vb::Val(master) > typed) {
            ui::MsgBox(QStringLiteral("Unit Price should be greater >= ") + master,
                ui::vbOKOnly | texts.priceFloorButtons, texts.priceFloorTitle);
            setCell(row, colUnitPrice, master);
            c.text = master;
            return EnterResult::Stay;
        }
        setCell(row, colUnitPrice, numberText(typed));
        setCell(row, colAmount, numberText(quantity * typed));
    }
    // The supervisor is asked only when all of these hold: the rules ask for it, the setting and
    // the edit permission are on, the department is not MD, the line has no PSI flag yet, and the
    // price differs from the master.
    if (texts.superviseTypedPrice && Settings().SupervisorEditAmountPostCharge() && g().isAllowEditAmount
        && dept != QLatin1String("MD") && cell(row, colPSIFlag).trimmed().isEmpty()
        && vb::Val(master) != typed) {
        ui::forms().showModal<frmSupervisorAccessCode>();
        // An empty SupervisorID after the dialog means no approval, so price and amount return to
        // the master.
        if (g().SupervisorID.isEmpty()) {
            setCell(row, colUnitPrice, master);
            setCell(row, colAmount, numberText(vb::Val(master) * quantity));
            c.text = master;
            return EnterResult::Stay;
        }
        // The approving supervisor's ID goes into the PSI flag column, and a filled flag keeps the
        // line from being asked about again.
        setCell(row, colPSIFlag, g().SupervisorID);
        setCell(row, colUnitPrice, numberText(typed));
        // For oxygen lines, this is the only place where a typed price reaches the line.
        setCell(row, colAmount, numberText(typed * quantity));
    }
    return EnterResult::MoveOn;
}
