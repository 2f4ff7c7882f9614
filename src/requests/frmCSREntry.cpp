/*
 * Sets up the supply request window on the shared request entry with revenue "CS" and location
 * "21". It locks the Dosage column and puts enterCode on the Code column. enterCode turns the
 * typed text into a supply, either by numeric code or through the supply pick list. It then runs
 * the inactive, duplicate, pending and stock checks and fills the line's cells. checkLines runs
 * the shared quantity check over every grid row before a save.
 */
#include "requests/frmCSREntry.h"

#include "components/Drug.h"
#include "components/ItemPickList.h"
#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLineEdit>

using namespace requests;
using ui::CellEntry;
using ui::EnterResult;

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kSupply = QStringLiteral("CS");
// The same location is given to the pick list and to the item search.
const QString kLocation = QStringLiteral("21");

RequestEntryLayout supplyLayout()
{
    RequestEntryLayout l;
    l.revenue = kSupply;
    l.location = kLocation;
    l.caption = QStringLiteral("Central Supply Request Entry");
    l.formCaption = QStringLiteral("CSSR REQUEST FORM");
    l.note = QStringLiteral(
        "Upon hitting the SAVE button, all entered requests will be shown in the list of pending requests "
        "(Nursing Activity) and Central Supplies department will be notified. Once processed, requests will "
        "be "
        "transferred to list of processed requests.");
    l.format = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks ");
    l.columns = 9;
    // The # column gets width 0, and so does Dosage, which stays hidden.
    l.widths = { 0, 800, 4900, 0, 1000, 800, 2200 };
    l.priceColumn = frmCSREntry::colUnitPrice;
    l.statColumn = frmCSREntry::colStat;
    l.statMaxLength = 0;
    l.endLimit = 6;
    l.prompts = {
        { colCode, QStringLiteral("Type Item Code or first four letters of Item Name then Press <Enter>.") },
        { colQuantity, QStringLiteral("Type Quantity to request then Press <Enter>.") },
        { colRemarks, QStringLiteral("Type Addition Remarks and then Press <Enter>.") },
        { frmCSREntry::colStat,
            QStringLiteral("Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then Press "
                           "<Enter>.") }
    };
    l.quantityZero = QStringLiteral("Quantity should be greater than zero(0).");
    l.statInvalid = QStringLiteral("Invalid entry. Please Enter <Y> STAT and <N> Non STAT.");
    l.noLines = QStringLiteral("Please enter supplies to request.");
    l.validationQuestion
        = QStringLiteral("You entered invalid user information. Entered request(s) will not be saved. ")
        + QStringLiteral("\r\n") + QStringLiteral("Do you want to save the request(s)?");
    return l;
}

} // namespace

frmCSREntry::frmCSREntry()
    : frmRequestEntry(supplyLayout())
{
    setObjectName(QStringLiteral("frmCSREntry"));
}

void frmCSREntry::configureColumns()
{
    // With Dosage locked, a supply line never carries a dosage.
    entry->column(colDosage).locked = true;
    entry->column(colCode).validate = step(&frmCSREntry::enterCode);
}

EnterResult frmCSREntry::enterCode(CellEntry& c)
{
    const int row = c.row;
    const QString idNum = workspacePatient().idNum;
    // The raw typed text is kept in an empty Code cell before the lookup replaces it.
    if (cell(row, colCode).isEmpty())
        setCell(row, colCode, c.text);
    // Text with a positive numeric value counts as a code. For example, "1023" and "0012" are
    // searched directly, while "gauz" (Val 0) opens the pick list.
    const bool byCode = vb::Val(c.text) > 0;
    if (!byCode) {
        // A missing pick list throws instead of showing a box.
        if (!g().SupplyList)
            throw data::Error(QStringLiteral("The supply list is not available."));
        c.text = g().SupplyList->ShowList(c.text, false, kLocation);
        // Closing the pick list without a choice keeps the cell in editing.
        if (c.text.isEmpty())
            return EnterResult::Stay;
    }
    if (!searchItem(c.text, kLocation, idNum)) {
        ui::MsgBox(QStringLiteral("Code does not exist."), ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    const components::DrugItem item = drugLookup().Item();
    if (item.Status) {
        ui::MsgBox(byCode ? QStringLiteral("Record is inactive. Please check build of items.")
                          : QStringLiteral("Record is inactive. Please check build file of items."),
            ui::vbExclamation, kNotification);
        // For an inactive item the message wording depends on the search path, but the row is
        // always deleted.
        return DeleteRow(c);
    }
    c.text = item.DrugCode;
    // The resolved code, not the typed text, is compared with the grid's other rows.
    if (Check_Code(c.text, row)) {
        ui::MsgBox(byCode ? QStringLiteral("Can't request the same supply.")
                          : QStringLiteral("Can't Request the Same Supply."),
            ui::vbInformation, kNotification);
        return DeleteRow(c);
    }
    // A pending exam or a request processed today deletes the row; no box is shown here.
    if (modGlobals::IsExamPending(idNum, c.text, kSupply)
        || modGlobals::IsRequestProcessedToday(idNum, c.text, kSupply))
        return DeleteRow(c);
    // Amount and unit price get the same value because the quantity starts at 1.
    const QString price = vb::CStr(linePrice(item, true));
    setCell(row, colCode, c.text);
    setCell(row, colDescription,
        g().AppendDrugDescCharge ? item.DrugName + QStringLiteral(" ") + item.Description : item.DrugName);
    setCell(row, colAmount, price);
    setCell(row, colUnitPrice, price);
    setCell(row, colQuantity, QStringLiteral("1"));
    setCell(row, colStat, statDefault());
    // The stock check runs after the cells are filled, so DeleteRow removes a full line. Zero and
    // negative stock are both refused.
    if (g().AllowZeroOnHand && item.Invent.StockOnHand <= 0) {
        ui::MsgBox(QStringLiteral("There is no stock left for ") + item.DrugName
                + QStringLiteral(". The system can't process the specified item."),
            ui::vbCritical, kNotification);
        return DeleteRow(c);
    }
    return EnterResult::MoveOn;
}

bool frmCSREntry::checkLines()
{
    // Rows start at 1, and the first row whose quantity fails stops the save.
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        if (quantityMissing(row))
            return false;
    }
    return true;
}
