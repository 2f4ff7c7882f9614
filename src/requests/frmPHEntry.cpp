/*
 * Sets up the medicine request window on the shared request entry with revenue "PH" and location
 * "20". It locks the generic column, and it locks the quantity column when PHQtyBaseFrequency is
 * set. It puts enterCode on the Code column and enterDosage on the Dosage column. The default
 * constructor passes medicineLayout() and colGeneric to the constructor that takes any layout and
 * generic column. enterCode resolves the medicine, runs the pending, unused-medicine and formulary
 * checks and fills the line; enterDosage then sets the quantity and amount from the dosage's
 * frequency. checkLines requires a dosage and a quantity on every described row.
 */
#include "requests/frmPHEntry.h"

#include "components/CodeSearch.h"
#include "components/Drug.h"
#include "components/ItemPickList.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/ItemChecks.h"
#include "services/clsSettings.h"
#include "services/frmMessage.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLineEdit>

using namespace requests;
using ui::CellEntry;
using ui::EnterResult;

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kPharmacy = QStringLiteral("PH");

} // namespace

RequestEntryLayout frmPHEntry::medicineLayout()
{
    RequestEntryLayout l;
    l.revenue = kPharmacy;
    l.location = QStringLiteral("20");
    l.caption = QStringLiteral("Pharmacy Request Entry");
    l.formCaption = QStringLiteral("PHARMACY REQUEST FORM");
    l.note = QStringLiteral(
        "Upon hitting the SAVE button, all entered requests will be shown in the list of pending requests "
        "(Nursing Activity) and Pharmacy department will be notified. Once processed, requests will be "
        "transferred to list of processed requests.");
    l.format = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |");
    l.columns = 10;
    l.priceColumn = frmPHEntry::colUnitPrice;
    l.statColumn = frmPHEntry::colStat;
    l.statMaxLength = 1;
    l.endLimit = 7;
    l.prompts = { { colCode,
                      QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>.") },
        { colDosage, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>.") },
        { colQuantity, QStringLiteral("Type Quantity to request then Press <Enter>.") },
        { colRemarks, QStringLiteral("Type additional remarks and then press <Enter>.") },
        { frmPHEntry::colStat,
            QStringLiteral(
                "Type Y if the medicine is STAT and N if it is Routine and then press <Enter>.") } };
    l.quantityZero = QStringLiteral("Quantity should be greater than zero(0)!");
    l.statInvalid = QStringLiteral("Invalid entry! Please enter <Y> STAT and <N> Non STAT.");
    l.noLines = QStringLiteral("Please enter medicines to request.");
    l.validationQuestion = QStringLiteral("Entered request(s) will not be saved! ") + QStringLiteral("\r\n")
        + QStringLiteral("Do you want to save and send the request(s)?");
    return l;
}

namespace {

components::ICodeSearch& codeSearch()
{
    // A missing code search throws, which stops the dosage step.
    if (!g().CodeSearch)
        throw data::Error(QStringLiteral("The code search is not available."));
    return *g().CodeSearch;
}

} // namespace

frmPHEntry::frmPHEntry()
    : frmPHEntry(medicineLayout(), colGeneric)
{
    setObjectName(QStringLiteral("frmPHEntry"));
}

frmPHEntry::frmPHEntry(RequestEntryLayout layout, int genericColumn)
    : frmRequestEntry(std::move(layout))
    , m_genericColumn(genericColumn)
{
}

void frmPHEntry::configureColumns()
{
    entry->column(m_genericColumn).locked = true;
    // With PHQtyBaseFrequency on, the quantity can only come from the dosage frequency that
    // enterDosage writes.
    entry->column(m_layout.quantityColumn).locked = g().PHQtyBaseFrequency;
    entry->column(colCode).validate = step(&frmPHEntry::enterCode);
    entry->column(colDosage).validate = step(&frmPHEntry::enterDosage);
}

// Answers false for every row and column.
bool frmPHEntry::lockedColumn(int, int) const
{
    return false;
}

bool frmPHEntry::isGenericLine(int row) const
{
    // Only a trimmed "1" marks a generic line; "0" and an empty cell do not.
    return cell(row, m_genericColumn).trimmed() == QLatin1String("1");
}

RequestLine frmPHEntry::lineAt(int row) const
{
    RequestLine line = frmRequestEntry::lineAt(row);
    // The hidden generic cell is added to the shared line, and writeRequests sends it trimmed.
    line.generic = cell(row, m_genericColumn);
    return line;
}

// ---------------------------------------------------------------------------
// Code
// ---------------------------------------------------------------------------

EnterResult frmPHEntry::enterCode(CellEntry& c)
{
    const int row = c.row;
    // Typing "00" just clears the cell. It is checked before the numeric test because Val("00") is
    // 0 and would otherwise open the medicine list.
    if (c.text.trimmed() == QLatin1String("00")) {
        c.text.clear();
        return EnterResult::Stay;
    }
    const QString idNum = workspacePatient().idNum;
    const bool byCode = vb::Val(c.text) > 0;
    if (!byCode) {
        if (!g().DrugList)
            throw data::Error(QStringLiteral("The medicine list is not available."));
        c.text = g().DrugList->ShowList(c.text, false);
        if (c.text.isEmpty())
            return EnterResult::Stay;
    }
    const bool byGeneric = g().Bygeneric;
    components::IDrug& drug = drugLookup();
    // A generic match skips the item lookup and the inactive and duplicate checks, so item stays
    // null and the line is priced at zero.
    const bool generic = byGeneric && drug.GenericSearch(c.text);
    const components::DrugItem* item = nullptr;
    if (!generic) {
        if (!searchItem(c.text, QStringLiteral("20"), idNum)) {
            ui::MsgBox(!byCode && !byGeneric ? QStringLiteral("Code does not exist.")
                                             : QStringLiteral("Code does not exist!"),
                ui::vbInformation, kNotification);
            return EnterResult::Stay;
        }
        item = &drug.Item();
        if (item->Status) {
            ui::MsgBox(QStringLiteral("Item is inactive. Please check build file of items."),
                ui::vbExclamation, kNotification);
            // An inactive item picked by name without Bygeneric keeps the cell open; otherwise the
            // row is deleted.
            if (!byCode && !byGeneric)
                return EnterResult::Stay;
            return DeleteRow(c);
        }
        c.text = item->DrugCode;
        if (Check_Code(c.text, row)) {
            ui::MsgBox(QStringLiteral("Can't request the same medicine! Please check previous requests."),
                ui::vbInformation, kNotification);
            return DeleteRow(c);
        }
    }
    const QString code = c.text;
    // The checks run in order and stop at the first one that answers true, so CheckUnusedMedicines
    // runs only when the first two pass.
    if (modGlobals::IsExamPending(idNum, code, kPharmacy)
        || modGlobals::IsRequestProcessedToday(idNum, code, kPharmacy) || CheckUnusedMedicines(code))
        return DeleteRow(c);
    // A formulary refusal keeps the cell open without deleting the row.
    if (!itemChecks::passesFormulary(code, QStringLiteral("20"), idNum))
        return EnterResult::Stay;

    // The item held by the component may have changed in the checks above.
    const components::DrugItem found = item ? drug.Item() : components::DrugItem();
    setCell(row, colCode, code);
    if (generic) {
        const components::GenericInfo& info = drug.Generic();
        // For example, generic name "Paracetamol" with classification "Analgesic" gives
        // "Paracetamol(Analgesic)".
        setCell(row, colDescription,
            info.GenericName + QStringLiteral("(") + info.ClassificationName + QStringLiteral(")"));
        setCell(row, m_layout.amountColumn, QStringLiteral("0"));
        setCell(row, m_layout.priceColumn, QStringLiteral("0"));
        setCell(row, m_genericColumn, QStringLiteral("1"));
    } else {
        setCell(row, colDescription,
            g().AppendDrugDescCharge ? found.DrugName + QStringLiteral(" ") + found.Description
                                     : found.DrugName);
        // With Bygeneric on, a non-generic item gets quantity 1 and, unless NoDefaultDosage is
        // set, the dosage "PRN". Its generic cell is left unset.
        if (byGeneric) {
            if (!Settings().NoDefaultDosage())
                setCell(row, colDosage, QStringLiteral("PRN"));
            setCell(row, m_layout.quantityColumn, QStringLiteral("1"));
        } else {
            setCell(row, m_genericColumn, QStringLiteral("0"));
        }
        // The same price goes to amount and unit price, matching the starting quantity of 1.
        const QString price = vb::CStr(linePrice(found, byCode));
        setCell(row, m_layout.amountColumn, price);
        setCell(row, m_layout.priceColumn, price);
    }
    setCell(row, m_layout.statColumn, statDefault());

    // By name with Bygeneric the stock and the notice are left to later steps.
    if (byCode || !byGeneric) {
        // A generic line skips the stock check because found is an empty item.
        if (!generic && g().AllowZeroOnHand && found.Invent.StockOnHand <= 0) {
            ui::MsgBox(QStringLiteral("There is no stock left for ") + found.DrugName
                    + QStringLiteral(". The system can't process the specified item."),
                ui::vbCritical, kNotification);
            return DeleteRow(c);
        }
        // The high-alert notice comes only after the stock check has passed.
        ShowHighAlertTag(code);
    }
    return EnterResult::MoveOn;
}

bool frmPHEntry::CheckUnusedMedicines(const QString& code)
{
    // With the setting off, no medicine counts as unadministered.
    if (!g().ValidateUnusedMedClearance)
        return false;
    const QString idNum = workspacePatient().idNum.trimmed();
    // The patient's medicine list is refreshed before it is checked.
    modGlobals::db().call(
        QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), { idNum });
    if (!modGlobals::HasUnadministeredMeds(idNum, code, 2))
        return false;
    ui::MsgBox(QStringLiteral("Please administer previously requested medicines before requesting again. ")
            + QStringLiteral("\r\n") + QStringLiteral("Please check list of medicines for this patient."),
        ui::vbInformation, kNotification);
    // True makes enterCode delete the row.
    return true;
}

void frmPHEntry::ShowHighAlertTag(const QString& code)
{
    if (!g().HighAlert)
        return;
    const data::Recordset rs
        = modGlobals::db().call(QStringLiteral("Inventory..CheckHAlertRefrigerated"), { code });
    // An item with no row returned gets no notice.
    if (rs.EOF())
        return;
    const bool highAlert = rs.number(QStringLiteral("HighAlert")) != 0;
    const bool refrigerated = rs.number(QStringLiteral("Refrigerated")) != 0;
    QString text;
    // When both flags are set, one combined message is shown instead of two.
    if (highAlert && refrigerated)
        text = QStringLiteral("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED!");
    else if (highAlert)
        text = QStringLiteral("ITEM IS TAGGED AS HIGH ALERT!");
    else if (refrigerated)
        text = QStringLiteral("ITEM IS TAGGED AS REFRIGERATED!");
    if (text.isEmpty())
        return;
    // The shared notice window is filled and shown modal.
    frmMessage& notice = ui::forms().get<frmMessage>();
    notice.SetNotice(text);
    notice.ShowModal();
}

// ---------------------------------------------------------------------------
// Dosage
// ---------------------------------------------------------------------------

EnterResult frmPHEntry::enterDosage(CellEntry& c)
{
    const int row = c.row;
    components::ICodeSearch& search = codeSearch();
    // An unknown dosage code keeps the cell open.
    if (!search.SearchListing(c.text, components::DosageSearch)) {
        ui::MsgBox(QStringLiteral("Dosage code does not exist!"), ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    const components::Dosage dosage = search.DosageRecord();
    // The stock is compared only when AllowZeroOnHand is on, the line is not generic and lineItem
    // finds an item.
    if (g().AllowZeroOnHand && !isGenericLine(row)) {
        if (const components::DrugItem* item = lineItem(row);
            item && vb::Val(dosage.Frequency) > item->Invent.StockOnHand) {
            ui::MsgBox(QStringLiteral("There is no enough stock left for ") + item->DrugName
                    + QStringLiteral(". Remaining stock is ") + vb::CStr(item->Invent.StockOnHand)
                    + QStringLiteral(". The system can't process the specified item."),
                ui::vbCritical, kNotification);
            setCell(row, colDosage, QString());
            setCell(row, m_layout.quantityColumn, QString());
            c.text.clear();
            entry->editCell(row, colDosage);
            return EnterResult::Stay;
        }
    }
    c.text = dosage.ResultCode;
    setCell(row, colDosage, dosage.ResultCode);
    // The frequency becomes the quantity. For example, frequency "3" with unit price "12.5" gives
    // amount "37.5".
    setCell(row, m_layout.quantityColumn, dosage.Frequency);
    // The amount follows the quantity the frequency set.
    setCell(row, m_layout.amountColumn,
        vb::CStr(vb::Val(dosage.Frequency) * vb::Val(cell(row, m_layout.priceColumn))));
    return EnterResult::MoveOn;
}

// ---------------------------------------------------------------------------
// Save
// ---------------------------------------------------------------------------

bool frmPHEntry::checkLines()
{
    // Rows are checked from 1. A described row with no dosage fails before its quantity is
    // checked, while a row with no description passes the dosage test.
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        const QString description = cell(row, colDescription);
        if (cell(row, colDosage).trimmed().isEmpty() && !description.trimmed().isEmpty()) {
            ui::MsgBox(QStringLiteral("Please provide dosage for ") + description + QStringLiteral("."),
                ui::vbInformation, kNotification);
            return false;
        }
        if (quantityMissing(row))
            return false;
    }
    return true;
}
