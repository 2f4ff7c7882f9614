// The cash assessment's own steps of the line entry: the stock item look-up
// and price, the service price by the room's rate letter, the quantity
// (oxygen included, a line without a price refused) and the unit price. The
// department, doctor and service steps are the engine's.
#include "assessments/frmCashAssessment.h"
#include "charges/ChargePricing.h"
#include "charges/LineEntrySteps.h"
#include "components/Drug.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLineEdit>

using namespace charges;
using ui::CellEntry;
using ui::EnterResult;

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kNotPositive = QStringLiteral("Quantity should be greater than Zero(0).");

} // namespace

// ---------------------------------------------------------------------------
// Item look-up and pricing
// ---------------------------------------------------------------------------

EnterResult frmCashAssessment::enterStockItem(CellEntry& c)
{
    const int row = c.row;
    const QString location = g().RevenueLocation;
    const bool typed = vb::Val(c.text) > 0;
    if (!pickStockCode(c, location) || !searchStockItem(c.text, location, txtId->text())) {
        ui::MsgBox(QStringLiteral("Code does not exist."), ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    const components::DrugItem item = drugLookup().Item();
    if (item.Status) {
        if (typed)
            ui::MsgBox(QStringLiteral("Record is inactive. Please check build file of items."),
                ui::vbExclamation, QStringLiteral("Message"));
        else
            ui::MsgBox(QStringLiteral("Record is inactive. Please enter an active item."), ui::vbExclamation,
                kNotification);
        return EnterResult::Stay;
    }
    if (!stockLeft(item))
        return EnterResult::Stay;
    c.text = item.DrugCode;
    if (sameItemRefused(row, c.text, QStringLiteral("Can't charge the same Medicine/Supply.")))
        return EnterResult::Stay;
    const QString price = stockItemPrice(item, row, g().PatientType != QLatin1String("I"));
    writeStockLine(row, item, price, location);
    if (zeroPriceRefused(c))
        return EnterResult::Stay;
    return EnterResult::MoveOn;
}

QString frmCashAssessment::stockItemPrice(const components::DrugItem& item, int row, bool outPrice) const
{
    // Pharmacy lines of this client are priced at the out-patient price.
    if (cell(row, colDept) == QLatin1String("PH") && g().ClientCode == QLatin1String("VORLA"))
        return numberText(item.Invent.SellingPriceOut);
    if (vb::Trim(item.DrugCode).endsWith(QLatin1Char('P')))
        return modGlobals::GetPackageRate(item.DrugCode, g().RoomClassID);
    return numberText(outPrice ? item.Invent.SellingPriceOut : item.Invent.SellingPriceIn);
}

void frmCashAssessment::priceService(
    int row, const components::OtherRevenueItem& service, const QString& /*dept*/)
{
    const QString room = txtRoom->text();
    const QString letter
        = room == QLatin1String("ER/OPD") ? QStringLiteral("A") : modGlobals::GetRoomClassification(room);
    double rate = 0;
    if (service.Rate(letter, rate))
        setCell(row, colUnitPrice, numberText(rate));
}

// ---------------------------------------------------------------------------
// Quantity
// ---------------------------------------------------------------------------

// A line whose item has no rate for the patient cannot be priced: the
// quantity is refused until a unit price stands in the line.
bool frmCashAssessment::priceMissing(int row)
{
    if (vb::IsNumeric(vb::Trim(cell(row, colUnitPrice))))
        return false;
    ui::MsgBox(QStringLiteral("There is no unit price for ") + vb::Trim(cell(row, colDescription))
            + QStringLiteral(" at the patient's rate. Enter a unit price or choose another item."),
        ui::vbInformation, kNotification);
    return true;
}

EnterResult frmCashAssessment::enterQuantity(CellEntry& c)
{
    if (cell(c.row, colDept).trimmed() == QLatin1String("OX"))
        return enterOxygenQuantity(c);
    const int row = c.row;
    if (vb::Val(c.text) <= 0)
        return refuseQuantity(c, kNotPositive, false);
    if (const QString refusal = quantityRefusal(c.text, kNotPositive); !refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    // The stock of the line's own item at the line's own location.
    if (g().AllowZeroOnHand && modGlobals::GetRevenueLocation(cell(row, colDept).trimmed())) {
        const QString location = cell(row, colInvLocation).trimmed();
        if (searchStockItem(
                cell(row, colItemCode), location.isEmpty() ? g().RevenueLocation : location, txtId->text())
            && !hasStockForQuantity(drugLookup().Item(), vb::Val(c.text)))
            return refuseQuantity(c, QString(), true);
    }
    if (priceMissing(row))
        return EnterResult::Stay;
    setCell(row, colAmount, numberText(vb::Val(c.text) * vb::Val(cell(row, colUnitPrice))));
    setCell(row, colQuantity, c.text);
    askStatHoliday(row, true);
    return EnterResult::MoveOn;
}

EnterResult frmCashAssessment::enterOxygenQuantity(CellEntry& c)
{
    const int row = c.row;
    if (priceMissing(row))
        return EnterResult::Stay;
    const double unitPrice = vb::Val(cell(row, colUnitPrice));
    if (askYesNo(QStringLiteral("Is this a PSI Oxygen?"))) {
        readOxygenByPressure(row, unitPrice);
    } else {
        if (const QString refusal = quantityRefusal(c.text, kNotPositive); !refusal.isEmpty())
            return refuseQuantity(c, refusal, false);
        takeOxygenQuantity(c, unitPrice);
    }
    // With isstat on, Yes adds 30 % to the line's amount. A line read by
    // pressure keeps its pressure-based amount (No), or that amount with the
    // surcharge (Yes).
    askStatHoliday(row, true);
    return EnterResult::MoveOn;
}

// ---------------------------------------------------------------------------
// Unit price
// ---------------------------------------------------------------------------

// Oxygen lines are priced by their readings: the typed price is not taken.
EnterResult frmCashAssessment::enterUnitPrice(CellEntry& c)
{
    const int row = c.row;
    if (cell(row, colDept).trimmed() == QLatin1String("OX"))
        return EnterResult::MoveOn;
    if (vb::Val(c.text) <= 0) {
        ui::MsgBox(
            QStringLiteral("Quantity should be greater than zero(0)."), ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    setCell(row, colAmount, numberText(vb::Val(c.text) * vb::Val(cell(row, colQuantity))));
    setCell(row, colUnitPrice, c.text);
    return EnterResult::MoveOn;
}
