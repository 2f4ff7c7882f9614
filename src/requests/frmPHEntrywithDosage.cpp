#include "requests/frmPHEntrywithDosage.h"

#include "platform/ui/FlexGrid.h"

using namespace requests;

namespace {

RequestEntryLayout dosageLayout()
{
    RequestEntryLayout l = frmPHEntry::medicineLayout();
    l.caption = QStringLiteral("Pharmacy Request Entry DOsage");
    l.format
        = QStringLiteral("<# |<Code |<Item Description    |<Freq |<Dosage |<Quantity|<Amount |<Remarks    |");
    l.columns = 11;
    l.windowWidth = 14400;
    l.widths = { 0, 800, 4900, 800, 800, 1000, 800, 2200 };
    l.quantityColumn = frmPHEntrywithDosage::colQuantity;
    l.amountColumn = frmPHEntrywithDosage::colAmount;
    l.remarksColumn = frmPHEntrywithDosage::colRemarks;
    l.priceColumn = frmPHEntrywithDosage::colUnitPrice;
    l.statColumn = frmPHEntrywithDosage::colStat;
    l.endLimit = 8;
    const std::map<int, QString> plain = l.prompts;
    l.prompts = { { colCode, plain.at(colCode) }, { colDosage, plain.at(colDosage) },
        { frmPHEntrywithDosage::colQuantity, plain.at(requests::colQuantity) },
        { frmPHEntrywithDosage::colRemarks, plain.at(requests::colRemarks) },
        { frmPHEntrywithDosage::colStat, plain.at(frmPHEntry::colStat) } };
    return l;
}

} // namespace

frmPHEntrywithDosage::frmPHEntrywithDosage()
    : frmPHEntry(dosageLayout(), colGeneric)
{
    setObjectName(QStringLiteral("frmPHEntrywithDosage"));
}

void frmPHEntrywithDosage::configureColumns()
{
    frmPHEntry::configureColumns();
    // The dosage as written: stored as typed, no look-up, no limit.
    entry->column(colFreeDosage).maxLength = 0;
}

RequestLine frmPHEntrywithDosage::lineAt(int row) const
{
    RequestLine line = frmPHEntry::lineAt(row);
    line.frequency = cell(row, colFreeDosage);
    return line;
}
