/*
 * Builds the eleven-column layout shared by the dosage and route windows, and the dosage window,
 * which sends the free-text column 4 as the request's frequency. wideLayout starts from the plain
 * medicine layout, moves Quantity, Amount, Remarks, unit price and STAT one column right, and
 * re-keys their prompts to the new positions. Both constructors hand such a layout to frmPHEntry
 * together with this class's generic column, 8.
 */
#include "requests/frmPHEntrywithDosage.h"

#include "platform/ui/FlexGrid.h"

using namespace requests;

RequestEntryLayout frmPHEntrywithDosage::wideLayout(const QString& heading)
{
    RequestEntryLayout l = frmPHEntry::medicineLayout();
    l.format = QStringLiteral("<# |<Code |<Item Description    |<Freq |<") + heading
        + QStringLiteral(" |<Quantity|<Amount |<Remarks    |");
    l.columns = 11;
    l.windowWidth = 14400;
    // resetGrid reads widths only for columns 0 through Remarks (7), so eight entries are needed;
    // the Amount entry is replaced by 800 or 0 there, and the hidden columns after Remarks get
    // width 1.
    l.widths = { 0, 800, 4900, 800, 800, 1000, 800, 2200 };
    l.quantityColumn = frmPHEntrywithDosage::colQuantity;
    l.amountColumn = frmPHEntrywithDosage::colAmount;
    l.remarksColumn = frmPHEntrywithDosage::colRemarks;
    l.priceColumn = frmPHEntrywithDosage::colUnitPrice;
    l.statColumn = frmPHEntrywithDosage::colStat;
    l.endLimit = 8;
    // The plain prompts are copied first because the new map is built from them: each prompt moves
    // from its plain column number to the shifted one, and column 4 gets none, so entering it
    // leaves the previous message on screen.
    const std::map<int, QString> plain = l.prompts;
    l.prompts = { { colCode, plain.at(colCode) }, { colDosage, plain.at(colDosage) },
        { frmPHEntrywithDosage::colQuantity, plain.at(requests::colQuantity) },
        { frmPHEntrywithDosage::colRemarks, plain.at(requests::colRemarks) },
        { frmPHEntrywithDosage::colStat, plain.at(frmPHEntry::colStat) } };
    return l;
}

namespace {

RequestEntryLayout dosageLayout()
{
    RequestEntryLayout l = frmPHEntrywithDosage::wideLayout(QStringLiteral("Dosage"));
    l.caption = QStringLiteral("Pharmacy Request Entry DOsage");
    return l;
}

} // namespace

frmPHEntrywithDosage::frmPHEntrywithDosage()
    : frmPHEntrywithDosage(dosageLayout())
{
    setObjectName(QStringLiteral("frmPHEntrywithDosage"));
}

frmPHEntrywithDosage::frmPHEntrywithDosage(RequestEntryLayout layout)
    : frmPHEntry(std::move(layout), colGeneric)
{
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
