// The charge entry grid of the charge entry window: its columns and a charge
// line as read from one grid row. The grid has one heading row; charge lines
// start at row 1. Columns 7 to 18 are working columns the user does not see
// (18, the dosage ID, is shown when the setting ShowDosagePostMedicines is on).
#pragma once

#include <QString>
#include <vector>

namespace ui {
class FlexGrid;
}

namespace charges {

enum ChargeColumn : int
{
    colLineNo = 0, // " 1", " 2", ...
    colDept = 1, // department (revenue) code; "MD" a doctor's fee, "OX" oxygen
    colItemCode = 2, // item, medicine, supply, service or doctor code
    colDescription = 3,
    colQuantity = 4,
    colUnitPrice = 5,
    colAmount = 6,
    colInvLocation = 7, // inventory location of a stock item; blank for services
    colARCode = 8,
    colMasterPrice = 9, // the looked-up unit price: the floor of a typed price
    colPackageUnitPrice = 10,
    colPSIFlag = 11, // "1"/"0" on an oxygen line, or the approving supervisor's ID
    colInitialReading = 12,
    colLastReading = 13,
    colTankNum = 14,
    colPackageID = 15, // package code of a package line
    colSpare16 = 16,
    colSpare17 = 17,
    colDosageID = 18,
    ChargeColumnCount = 19
};

// One line of the grid, its cells as they stand (untrimmed).
struct ChargeLine
{
    int row = 0; // grid row the line was read from
    QString deptCode;
    QString itemCode;
    QString description;
    QString quantity;
    QString unitPrice;
    QString amount;
    QString invLocation;
    QString arCode;
    QString masterPrice;
    QString packageUnitPrice;
    QString psiFlag;
    QString initialReading;
    QString lastReading;
    QString tankNum;
    QString packageId;
    QString dosageId;

    // Val(unit price) > 0, Val(amount) > 0, quantity, item code and
    // department code not empty (untrimmed).
    bool isComplete() const;
    // Column 7 not blank after trimming: posted through the stock card.
    bool isStockLine() const;
    // Department "OX" (trimmed) with Val(trimmed PSI flag) > 0.
    bool isOxygenLine() const;
    // Column 15 not blank after trimming.
    bool isPackageLine() const;
};

// The line in `row` of the charge entry grid.
ChargeLine readLine(const ui::FlexGrid& grid, int row);
// Every complete line of the grid, from row 1 down, in grid order.
std::vector<ChargeLine> completeLines(const ui::FlexGrid& grid);
// Any cell of `row` right of the line number holds more than blanks.
bool lineHasEntries(const ui::FlexGrid& grid, int row);
// A line other than `row` holds `row`'s department with item `code`
// (trimmed), wherever it stands.
bool itemOnOtherLine(const ui::FlexGrid& grid, int row, const QString& code);

// Whether any of `lines` has a description (blanks aside).
bool anyDescribed(const std::vector<ChargeLine>& lines);

} // namespace charges
