// The layout of the orders cart, the grid on the workspace's "Send Requests"
// page that collects the examination orders not yet sent. Ordering fills it
// (ordering::OrdersCart); the send reads it (submission::CartLines), so its
// columns are known here, below both.
//
// Row 0 is the header, column 0 the hidden fixed column; every cell holds
// text. The cart always keeps at least one order row and is empty exactly
// when that row is the grid's blank row.
#pragma once

#include "platform/ui/FlexGrid.h"

namespace services {

// The cart's columns. 9 to 16 are hidden working columns; 15 to 17 have no
// title.
enum CartColumn : int
{
    CartDept = 1, // department tag, two letters
    CartCode = 2, // exam code
    CartDescription = 3,
    CartQty = 4, // quantity as text
    CartAmount = 5, // the patient's price as text
    CartSection = 6, // laboratory section; empty for other departments
    CartStat = 7, // "Y" or "N"
    CartRemarks = 8,
    CartList = 9, // name of the catalogue list the order was picked from
    CartString = 10, // the whole catalogue line picked
    CartIndex = 11, // the line's position in its list (0-based) as text
    CartSpecimen = 12, // specimen code
    CartTransplant = 13, // "0" non-transplant, "1" transplant
    CartDialysis = 14, // "0" none, "1" pre-dialysis, "2" post-dialysis
    CartAmPickUp = 15, // "1" specimen picked up in the morning, else "0"
    CartPortable = 16, // "1" portable machine, else "0"
    CartReason = 17, // reason of the procedure
};
inline constexpr int kCartCols = 18;
inline constexpr int kCartLastCol = kCartCols - 1;

// No order in the cart: its grid's blank row alone (one row, no text in
// columns 1 to 17). The one answer to "is the cart empty".
inline bool CartIsEmpty(const ui::FlexGrid& cart)
{
    return cart.IsBlank();
}

} // namespace services
