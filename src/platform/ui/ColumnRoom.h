// Lists whose columns fit the list: one long text column takes the width the
// other columns leave, so that no column is cut at the right edge.
#pragma once

namespace ui {

class FlexGrid;

// Column `col` of `grid` takes the width its other shown columns (at the
// widths they show) leave inside the grid, room for a vertical scroll bar
// kept, and `leastTwips` when that is more. The column still widens to its
// own heading and texts, so a value longer than the room scrolls rather than
// being cut. From then on the column follows: whenever the grid is resized
// or a column's width changes (a load, the window setting its widths) it
// takes its room again.
void giveRestOfWidth(FlexGrid& grid, int col, int leastTwips);

} // namespace ui
