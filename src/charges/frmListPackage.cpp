/*
 * Drives the package picker. Form_Load lists the packages. A click on a package fills the item
 * grid and turns that package's row red. Clicks on items toggle their state column between taken
 * "1" and left out "2". Accept checks the choice against the caller's charge grid, then copies the
 * taken items into it as package lines. The picker works on the two grids that ShowFor hands it:
 * SourceGrid receives the lines and PackageGrid receives the left-out items. m_packageRow ties
 * Accept, copyItem and keepUnusedItems to the package clicked last, whose code is in column 1 of
 * mshflexPackage.
 */
#include "charges/frmListPackage.h"

#include "charges/TwipsLayout.h"

#include "charges/ChargeGrid.h"
#include "charges/ChargePricing.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

using namespace charges;

namespace {

const QString kNotification = QStringLiteral("Notification");
// These values are held in the itState column. showState turns them into the check and cross
// marks.
const QString kTaken = QStringLiteral("1");
const QString kLeftOut = QStringLiteral("2");
const QColor kRed = ui::oleColor(0xFF);

// vb::Str output is trimmed, so unit prices are stored without the leading space Str gives
// positive numbers.
QString trimmedNumber(double value)
{
    return vb::Str(value).trimmed();
}

} // namespace

frmListPackage::frmListPackage()
{
    setCaption(QStringLiteral("Packages"));
    setFixedSize(ui::twipsToPixels(10200, this), ui::twipsToPixels(6000, this));
    lblInfo[0] = new QLabel(QStringLiteral("LIST OF PACKAGES"), this);
    QFont bold = lblInfo[0]->font();
    bold.setBold(true);
    lblInfo[0]->setFont(bold);
    place(lblInfo[0], 120, 90, 3300, 300);
    mshflexPackage = new ui::FlexGrid(this);
    mshflexPackage->setObjectName(QStringLiteral("mshflexPackage"));
    mshflexPackage->setSelectionMode(ui::flexSelectionByRow);
    place(mshflexPackage, 120, 420, 3300, 4260);
    lblInfo[1] = new QLabel(this);
    lblInfo[1]->setFont(bold);
    place(lblInfo[1], 3540, 90, 4200, 300);
    lblInfo[2] = new QLabel(this);
    place(lblInfo[2], 7800, 90, 2280, 300);
    mshflexPackageItems = new ui::FlexGrid(this);
    mshflexPackageItems->setObjectName(QStringLiteral("mshflexPackageItems"));
    place(mshflexPackageItems, 3540, 420, 6540, 4260);

    auto* guide
        = new QLabel(QStringLiteral("Guideline:  Click on the List of Packages to view the details."), this);
    place(guide, 120, 4800, 6000, 285);
    auto* legend = new QLabel(QStringLiteral("LEGEND:   \u2714 Selected Item     \u2718 Un-used Item"), this);
    place(legend, 120, 5120, 6000, 285);

    // Index 0 is Close and index 1 is Accept; Close is placed to the right of Accept.
    const char* captions[] = { "Close", "Accept " };
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QLatin1String(captions[i]), this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        cmdOption[i]->setAutoDefault(false);
        place(cmdOption[i], i == 0 ? 8880 : 7620, 5340, 1200, 420);
    }
    imgLegend = new QToolButton(this);
    imgLegend->setText(QStringLiteral("X"));
    imgLegend->setToolTip(QStringLiteral("Exit"));
    place(imgLegend, 6900, 5340, 420, 420);

    // Close and the X only hide the window. Nothing is copied, and ShowFor's Unload follows.
    ui::connectGuarded(cmdOption[0], &QPushButton::clicked, this, [this] { Hide(); });
    ui::connectGuarded(imgLegend, &QToolButton::clicked, this, [this] { Hide(); });
    ui::connectGuarded(cmdOption[1], &QPushButton::clicked, this, [this] { Accept(); });
    ui::connectGuarded(mshflexPackage, &ui::FlexGrid::Click, this, [this] { mshflexPackage_Click(); });
    ui::connectGuarded(
        mshflexPackageItems, &ui::FlexGrid::Click, this, [this] { mshflexPackageItems_Click(); });
}

void frmListPackage::ShowFor(ui::FlexGrid& sourceGrid, ui::FlexGrid& packageGrid)
{
    frmListPackage& picker = ui::forms().get<frmListPackage>();
    picker.SourceGrid = &sourceGrid;
    picker.PackageGrid = &packageGrid;
    picker.ShowModal();
    picker.Unload();
}

void frmListPackage::Form_Load()
{
    LoadPackages();
}

void frmListPackage::LoadPackages()
{
    lblInfo[1]->clear();
    lblInfo[2]->clear();
    // Accept stays disabled until a package with items is clicked.
    cmdOption[1]->setEnabled(false);
    ui::FlexGrid* list = mshflexPackage;
    list->Clear();
    list->setCols(4);
    list->setRows(2);
    data::Recordset rs = modGlobals::db().call(QStringLiteral("STATION..sp_Get_AdmPackages"), { 13 });
    const bool hasRows = !rs.EOF();
    if (hasRows)
        list->setFromRecordset(rs);
    // Column 1 holds the code that the click handler reads, column 2 the description and column 3
    // the gross shown in lblInfo[2].
    list->setTextMatrix(0, 1, QStringLiteral("Code"));
    list->setTextMatrix(0, 2, QStringLiteral("Description"));
    // Only code and description show. The gross column is hidden and appears in the label once a
    // package is clicked.
    const int widths[] = { 0, 500, 2500, 0 };
    for (int col = 0; col < 4; ++col)
        list->setColWidth(col, widths[col]);
    list->setEnabled(hasRows);
    layOutItemGrid();
    // The item grid stays disabled until a package's items load.
    mshflexPackageItems->setEnabled(false);
}

void frmListPackage::layOutItemGrid()
{
    ui::FlexGrid* grid = mshflexPackageItems;
    grid->Clear();
    grid->setCols(9);
    grid->setRows(2);
    // Column 1 (the mark) and column 8 (the state) have no heading.
    const char* headers[] = { "", "", "Code", "Revenue", "Description", "Qty", "Amt", "Location", "" };
    for (int col = 0; col < 9; ++col)
        grid->setTextMatrix(0, col, QLatin1String(headers[col]));
}

void frmListPackage::mshflexPackage_Click()
{
    const int row = mshflexPackage->Row();
    // Clicks on the header or on a row with no code do nothing, so m_packageRow keeps pointing at
    // a row that has a code.
    if (row < 1 || mshflexPackage->TextMatrix(row, 1).trimmed().isEmpty())
        return;
    lblInfo[1]->clear();
    lblInfo[2]->clear();
    cmdOption[1]->setEnabled(true);
    LoadPackageItems(mshflexPackage->TextMatrix(row, 1));
    // Accept, copyItem and keepUnusedItems read the package code from this row.
    m_packageRow = row;
    lblInfo[1]->setText(mshflexPackage->TextMatrix(row, 2));
    lblInfo[2]->setText(QStringLiteral("Gross: ") + mshflexPackage->TextMatrix(row, 3).trimmed());
    // Only the clicked row gets red text; every other row, the header included, is given QColor().
    for (int r = 0; r < mshflexPackage->Rows(); ++r) {
        for (int col = 1; col < mshflexPackage->Cols(); ++col)
            mshflexPackage->setCellForeColor(r, col, r == row ? kRed : QColor());
    }
}

void frmListPackage::LoadPackageItems(const QString& packageCode)
{
    ui::FlexGrid* grid = mshflexPackageItems;
    layOutItemGrid();
    data::Recordset rs = modGlobals::db().call(
        QStringLiteral("STATION..sp_Get_ADMPackage_Items"), { packageCode.trimmed(), 13 });
    // Field f of record r goes to column f + 1 of row r + 1, so the procedure's field order is
    // read as ItemColumn. Its eighth field lands in itState.
    const int count = rs.RecordCount();
    const bool hasRows = count > 0;
    if (hasRows) {
        const int fields = int(rs.fieldNames().size());
        // The grid has at least 9 columns; extra fields widen it.
        grid->setCols(std::max(9, fields + 1));
        grid->setRows(count + 1);
        for (int r = 0; r < count; ++r) {
            for (int f = 0; f < fields; ++f)
                grid->setTextMatrix(r + 1, f + 1, vb::CStr(rs.value(r, f)));
        }
    }
    // The description gives up what the grid's frame and scroll bar take, so
    // that the amount shows whole.
    const int widths[] = { 0, Settings().NoPackageItemExclude() ? 0 : 350, 600, 800, 3100, 400,
        Settings().HidePackageItemPrice() ? 0 : 800, 0, 0, 0, 0 };
    // widths has 11 entries, so columns from 11 on are set to 0 without indexing past it. The mark
    // column hides under NoPackageItemExclude and the amount under HidePackageItemPrice.
    for (int col = 0; col < grid->Cols(); ++col)
        grid->setColWidth(col, col < 11 ? widths[col] : 0);
    grid->setEnabled(hasRows);
    // Accept is enabled only when the package has items.
    cmdOption[1]->setEnabled(hasRows);
    if (!hasRows)
        return;
    for (int row = 1; row < grid->Rows(); ++row) {
        // A short item is forced to left out before its mark is drawn.
        if (shortOfStock(row))
            grid->setTextMatrix(row, itState, kLeftOut);
        showState(row);
    }
}

// With AllowZeroOnHand: the item's quantity is more than its department's
// location holds (the message names it).
bool frmListPackage::shortOfStock(int row) const
{
    // No check is made when AllowZeroOnHand is off or the revenue code has no location. Once
    // GetRevenueLocation succeeds, g().RevenueLocation is used.
    if (!g().AllowZeroOnHand || !modGlobals::GetRevenueLocation(item(row, itRevenue).trimmed()))
        return false;
    // Example: quantity 3 with 2 on hand shows the message and returns true; quantity 2 with 2 on
    // hand passes.
    if (vb::Val(item(row, itQty)) <= modGlobals::GetDrugOnHand(g().RevenueLocation, item(row, itCode)))
        return false;
    ui::MsgBox(QStringLiteral("There is no stock left for ") + item(row, itDescription)
            + QStringLiteral(". The item will not be included in the request."),
        ui::vbCritical, kNotification);
    return true;
}

void frmListPackage::showState(int row)
{
    // Any state other than "1" or "2", blank included, clears the mark.
    const QString state = item(row, itState).trimmed();
    QString mark;
    if (state == kTaken)
        mark = QStringLiteral("\u2714");
    else if (state == kLeftOut)
        mark = QStringLiteral("\u2718");
    mshflexPackageItems->setTextMatrix(row, itMark, mark);
}

void frmListPackage::mshflexPackageItems_Click()
{
    // With NoPackageItemExclude, items cannot be toggled, which matches the hidden mark column.
    if (Settings().NoPackageItemExclude())
        return;
    ui::FlexGrid* grid = mshflexPackageItems;
    const int row = grid->Row();
    if (row < 1)
        return;
    // A short item is set to taken here, so the toggle below turns it back to left out; a short
    // item therefore cannot be taken. Errors from the stock check are ignored.
    ui::ignoreErrors([&] {
        if (shortOfStock(row))
            grid->setTextMatrix(row, itState, kTaken);
    });
    // The empty row left when a package has no items cannot be toggled.
    if (item(row, itCode).trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("No Items To Select."), ui::vbInformation, kNotification);
        return;
    }
    // A state of "2" or blank becomes "1" with default text. "1" becomes "2" with red text.
    const bool taken = item(row, itState) != kTaken;
    grid->setTextMatrix(row, itState, taken ? kTaken : kLeftOut);
    showState(row);
    for (int col = 1; col < grid->Cols(); ++col)
        grid->setCellForeColor(row, col, taken ? QColor() : kRed);
}

// Shows the message only when the condition holds, and returns it. Chained with ||, the first
// failing check stops Accept.
bool frmListPackage::refused(bool condition, const QString& message, int icon)
{
    if (condition)
        ui::MsgBox(message, icon, kNotification);
    return condition;
}

bool frmListPackage::Accept()
{
    ui::FlexGrid& source = *SourceGrid;
    ui::FlexGrid* items = mshflexPackageItems;
    int leftOut = 0;
    // Counts the rows marked left out; blank states are not counted.
    for (int row = 1; row < items->Rows(); ++row)
        leftOut += item(row, itState).trimmed() == kLeftOut ? 1 : 0;
    const QString packageCode = mshflexPackage->TextMatrix(m_packageRow, 1).trimmed();
    // Row 1 of the caller's grid tells whether it has lines yet and whether its first line is a
    // package line.
    const bool row1HasDept = !source.TextMatrix(1, colDept).trimmed().isEmpty();
    const bool row1IsPackage = !source.TextMatrix(1, colPackageID).trimmed().isEmpty();
    bool alreadyAdded = false;
    for (int row = 1; row < source.Rows(); ++row)
        alreadyAdded = alreadyAdded || source.TextMatrix(row, colPackageID).trimmed() == packageCode;
    const bool dontMix = Settings().DontMixPackages();
    // The first check counts rows not marked left out: 4 items with 4 left out gives 0 and
    // refuses. DontMixPackages refuses any earlier line, whether a package or not. The same
    // package is refused twice either way.
    if (refused(
            items->Rows() - 1 - leftOut < 1, QStringLiteral("Please select package items."), ui::vbCritical)
        || refused(dontMix && row1HasDept && !row1IsPackage,
            QStringLiteral("Please don't mix non-package and package items."), ui::vbInformation)
        || refused(alreadyAdded, QStringLiteral("Package was previously added to the list of charges."),
            ui::vbInformation)
        || refused(dontMix && row1IsPackage,
            QStringLiteral("Please don't mix two or more packages in a single chargeslip."),
            ui::vbInformation))
        return false;
    // Row 1 of the caller's grid is filled first while its department is blank; after that each
    // taken item appends a row.
    for (int row = 1; row < items->Rows(); ++row) {
        if (item(row, itState).trimmed() != kTaken)
            continue;
        int target = 1;
        if (!source.TextMatrix(1, colDept).trimmed().isEmpty()) {
            source.setRows(source.Rows() + 1);
            target = source.Rows() - 1;
        }
        copyItem(row, target);
    }
    // The left-out items are recorded before the picker hides.
    keepUnusedItems();
    Hide();
    return true;
}

// One package line; a quantity of 0 or none gives the amount as the unit price.
void frmListPackage::copyItem(int itemRow, int targetRow)
{
    ui::FlexGrid& source = *SourceGrid;
    const double quantity = vb::Val(item(itemRow, itQty));
    const double amount = vb::Val(item(itemRow, itAmount));
    // Example: amount 300 with quantity 3 gives a unit price of 100; quantity 0 gives 300.
    const QString unitPrice = trimmedNumber(quantity > 0 ? amount / quantity : amount);
    auto set = [&](int col, const QString& text) { source.setTextMatrix(targetRow, col, text); };
    set(colLineNo, vb::Str(source.Rows() - 1));
    set(colDept, item(itemRow, itRevenue).trimmed());
    set(colItemCode, item(itemRow, itCode).trimmed());
    set(colDescription, item(itemRow, itDescription).trimmed());
    set(colQuantity, item(itemRow, itQty).trimmed());
    set(colUnitPrice, unitPrice);
    set(colAmount, item(itemRow, itAmount).trimmed());
    set(colInvLocation, item(itemRow, itLocation).trimmed());
    set(colARCode, QString());
    set(colMasterPrice, QString());
    set(colPackageUnitPrice, unitPrice);
    // These columns are cleared so that a reused row 1 keeps nothing from before.
    for (int col = colPSIFlag; col <= colTankNum; ++col)
        set(col, QString());
    set(colPackageID, mshflexPackage->TextMatrix(m_packageRow, 1).trimmed());
    set(colDosageID, item(itemRow, itDosage).trimmed());
}

// The items left out go into the caller's package working grid (appended),
// in the item grid's layout, for the record of items not charged.
void frmListPackage::keepUnusedItems()
{
    // Without a package grid, the left-out items are not kept.
    if (!PackageGrid)
        return;
    ui::FlexGrid& kept = *PackageGrid;
    // Widened to ItemColumnCount so that column 10 (dosage) fits.
    if (kept.Cols() < ItemColumnCount)
        kept.setCols(ItemColumnCount);
    for (int row = 1; row < mshflexPackageItems->Rows(); ++row) {
        if (item(row, itState).trimmed() != kLeftOut)
            continue;
        int target = 1;
        // Row 1 is reused while its code is blank, which is the same rule Accept applies to the
        // charge grid.
        if (!kept.TextMatrix(1, itCode).trimmed().isEmpty()) {
            kept.setRows(kept.Rows() + 1);
            target = kept.Rows() - 1;
        }
        // Copies from itCode onward. itMark is then set to the package code instead of the cross,
        // so each kept row names its package.
        for (int col = itCode; col < ItemColumnCount; ++col)
            kept.setTextMatrix(target, col, item(row, col));
        kept.setTextMatrix(target, itMark, mshflexPackage->TextMatrix(m_packageRow, 1).trimmed());
    }
}

QString frmListPackage::item(int row, int col) const
{
    // The text is returned untrimmed; callers trim it where they compare or copy.
    return mshflexPackageItems->TextMatrix(row, col);
}
