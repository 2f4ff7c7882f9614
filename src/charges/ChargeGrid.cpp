/*
 * Reads the charge entry grid row by row into ChargeLine values and answers questions about them:
 * whether a line is complete, stock, oxygen or package; which lines are complete; and whether an
 * item already stands on another line. Every row loop starts at row 1, which skips the heading
 * row.
 */
#include "charges/ChargeGrid.h"

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Vb.h"

#include <algorithm>

namespace charges {

bool ChargeLine::isComplete() const
{
    // Price and amount must both be above zero. The text fields are tested untrimmed, so a cell
    // holding only blanks counts as filled.
    return vb::Val(unitPrice) > 0 && vb::Val(amount) > 0 && !quantity.isEmpty() && !itemCode.isEmpty()
        && !deptCode.isEmpty();
}

bool ChargeLine::isStockLine() const
{
    return !invLocation.trimmed().isEmpty();
}

bool ChargeLine::isOxygenLine() const
{
    // Both the department and the flag are trimmed here, so " OX" with flag " 1" is an oxygen
    // line, while a flag of "0" is not.
    return deptCode.trimmed() == QLatin1String("OX") && vb::Val(psiFlag.trimmed()) > 0;
}

bool ChargeLine::isPackageLine() const
{
    return !packageId.trimmed().isEmpty();
}

ChargeLine readLine(const ui::FlexGrid& grid, int row)
{
    auto cell = [&](int col) { return grid.TextMatrix(row, col); };
    ChargeLine line;
    line.row = row;
    line.deptCode = cell(colDept);
    line.itemCode = cell(colItemCode);
    line.description = cell(colDescription);
    line.quantity = cell(colQuantity);
    line.unitPrice = cell(colUnitPrice);
    line.amount = cell(colAmount);
    line.invLocation = cell(colInvLocation);
    line.arCode = cell(colARCode);
    line.masterPrice = cell(colMasterPrice);
    line.packageUnitPrice = cell(colPackageUnitPrice);
    line.psiFlag = cell(colPSIFlag);
    line.initialReading = cell(colInitialReading);
    line.lastReading = cell(colLastReading);
    line.tankNum = cell(colTankNum);
    line.packageId = cell(colPackageID);
    line.dosageId = cell(colDosageID);
    return line;
}

std::vector<ChargeLine> completeLines(const ui::FlexGrid& grid)
{
    std::vector<ChargeLine> lines;
    for (int row = 1; row < grid.Rows(); ++row) {
        ChargeLine line = readLine(grid, row);
        if (line.isComplete())
            lines.push_back(std::move(line));
    }
    return lines;
}

bool lineHasEntries(const ui::FlexGrid& grid, int row)
{
    // The loop starts at colDept, so the line number in column 0 never counts as an entry.
    for (int col = colDept; col < grid.Cols(); ++col) {
        if (!grid.TextMatrix(row, col).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool itemOnOtherLine(const ui::FlexGrid& grid, int row, const QString& code)
{
    const QString dept = grid.TextMatrix(row, colDept).trimmed();
    for (int other = 1; other < grid.Rows(); ++other) {
        // The row being checked is skipped so that a line does not match itself. Department and
        // item code are compared after trimming.
        if (other != row && grid.TextMatrix(other, colDept).trimmed() == dept
            && grid.TextMatrix(other, colItemCode).trimmed() == code.trimmed())
            return true;
    }
    return false;
}

bool anyDescribed(const std::vector<ChargeLine>& lines)
{
    return std::any_of(lines.begin(), lines.end(),
        [](const ChargeLine& line) { return !vb::Trim(line.description).isEmpty(); });
}

} // namespace charges
