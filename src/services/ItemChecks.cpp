/*
 * Each check reads the settings and globals on every call. It returns true early whenever its
 * setting is off or the item is exempt, and shows a message box only on the path that refuses or
 * asks.
 */
#include "services/ItemChecks.h"

#include "components/Drug.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

namespace itemChecks {

bool isVisitNumber(const QString& idNum)
{
    return idNum.trimmed().endsWith(QLatin1Char('B'));
}

double sellingPrice(const components::DrugItem& item, const QString& idNum)
{
    if (Settings().SupplyRateBasePType() && isVisitNumber(idNum))
        return item.Invent.SellingPriceOut;
    return item.Invent.SellingPriceIn;
}

bool passesFormulary(const QString& itemCode, const QString& location, const QString& idNum)
{
    if (!Settings().CheckPNF() || itemCode.isEmpty()
        || modGlobals::GetInventoryType(location) == QLatin1String("C"))
        return true;
    if (modGlobals::IsPNF(itemCode) || !modGlobals::IsCF4Required(idNum))
        return true;
    // Only items off the list for a patient needing CF4 reach here: NoPNFByPass refuses outright,
    // otherwise the user's Yes lets the item through.
    if (Settings().NoPNFByPass()) {
        ui::MsgBox(
            QStringLiteral("Item is not under PNF list."), ui::vbInformation, QStringLiteral("Notification"));
        return false;
    }
    return ui::MsgBox(QStringLiteral("Item is not under PNF list. Would you like to continue?"),
               ui::vbYesNo | ui::vbQuestion, QStringLiteral("Confirmation"))
        == ui::vbYes;
}

bool hasStockForQuantity(const components::DrugItem& item, double quantity)
{
    // Stock is compared only with AllowZeroOnHand set; a quantity equal to the stock passes, so 5
    // against 5 is taken and 6 is refused.
    if (!g().AllowZeroOnHand || quantity <= item.Invent.StockOnHand)
        return true;
    ui::MsgBox(QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ")
            + vb::CStr(item.Invent.StockOnHand),
        ui::vbInformation, QStringLiteral("Notification"));
    return false;
}

} // namespace itemChecks
