/*
 * Reads and writes the orders cart grid through OrdersCart, a wrapper that holds only a pointer to
 * the grid, and builds the workspace page's cart actions on top of it. Row 0 is the heading and
 * column 0 carries no order text, so orders live in rows 1 and up and in columns 1 to 17, mapped
 * to CartOrder fields by columnsOf. An empty cart is kept as one blank row: Add reuses it and
 * RemoveRow blanks it instead of deleting it. RemoveOrder pairs a row's removal with unticking its
 * catalogue line and, for laboratory orders, dropping its profile rows. CartSnapshot copies whole
 * rows and the laboratory ticks so they can be written back later.
 */
#include "ordering/OrdersCart.h"

#include "ordering/ExamCatalogue.h"
#include "ordering/ExamProfiles.h"
#include "ordering/SendRequestsPage.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"

#include <QSignalBlocker>

namespace ordering {

namespace {

// The order's texts in column order, 1 to 17.
QString* columnsOf(CartOrder& order, int column)
{
    // Slot 0 is null because column 0 holds no order text; callers pass only 1 to kCartCols - 1,
    // so the null slot is never dereferenced.
    QString* columns[kCartCols]
        = { nullptr, &order.Dept, &order.Code, &order.Description, &order.Qty, &order.Amount, &order.Section,
              &order.Stat, &order.Remarks, &order.List, &order.String, &order.Index, &order.Specimen,
              &order.Transplant, &order.Dialysis, &order.AmPickUp, &order.Portable, &order.Reason };
    return columns[column];
}

} // namespace

OrdersCart::OrdersCart(ui::FlexGrid& grid)
    : m_grid(&grid)
{
}

bool OrdersCart::IsEmpty() const
{
    return services::CartIsEmpty(*m_grid);
}

int OrdersCart::OrderCount() const
{
    return m_grid->DataRows();
}

int OrdersCart::LastRow() const
{
    return m_grid->Rows() - 1;
}

int OrdersCart::Add(const CartOrder& order)
{
    ui::FlexGrid& grid = *m_grid;
    // Widens a grid that has too few columns, so every field has a cell to go into.
    if (grid.Cols() < kCartCols)
        grid.setCols(kCartCols);
    int row = 1;
    // A grid with no data row gets one and row 1 is written; a cart that counts as empty reuses
    // row 1. Example: a heading plus two orders is 3 rows, so Add makes 4 and writes row 3.
    if (grid.Rows() < 2) {
        grid.setRows(2);
    } else if (!IsEmpty()) {
        grid.setRows(grid.Rows() + 1);
        row = grid.Rows() - 1;
    }
    // The copy is needed because columnsOf takes a non-const order.
    CartOrder texts = order;
    for (int c = 1; c < kCartCols; ++c)
        grid.setTextMatrix(row, c, *columnsOf(texts, c));
    return row;
}

CartOrder OrdersCart::Order(int row) const
{
    CartOrder order;
    // Rows out of range, the heading row 0 included, give an all-empty order.
    if (row < 1 || row >= m_grid->Rows())
        return order;
    // Stops at the grid's column count, so a narrower grid leaves the later fields empty.
    for (int c = 1; c < kCartCols && c < m_grid->Cols(); ++c)
        *columnsOf(order, c) = m_grid->TextMatrix(row, c);
    return order;
}

int OrdersCart::Find(const QString& dept, const QString& code) const
{
    if (IsEmpty())
        return 0;
    // Both sides are trimmed, so "LB " in the grid matches "LB"; case still counts.
    const QString wantedDept = vb::Trim(dept);
    const QString wantedCode = vb::Trim(code);
    for (int row = 1; row < m_grid->Rows(); ++row) {
        if (vb::Trim(m_grid->TextMatrix(row, CartDept)) == wantedDept
            && vb::Trim(m_grid->TextMatrix(row, CartCode)) == wantedCode)
            return row;
    }
    return 0;
}

int OrdersCart::FindLine(const QString& line) const
{
    // An empty line is refused, so it never matches a blank STRING cell.
    if (line.isEmpty() || IsEmpty())
        return 0;
    for (int row = 1; row < m_grid->Rows(); ++row) {
        if (m_grid->TextMatrix(row, CartString) == line)
            return row;
    }
    return 0;
}

void OrdersCart::RemoveRow(int row)
{
    ui::FlexGrid& grid = *m_grid;
    if (row < 1 || row >= grid.Rows())
        return;
    // With more than one data row the row is deleted; the last data row is only blanked, so the
    // grid keeps its placeholder row.
    if (grid.Rows() > 2) {
        grid.RemoveItem(row);
        return;
    }
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setTextMatrix(row, c, QString());
}

void OrdersCart::Clear()
{
    // Deletes from the bottom up until only row 1 is left, then blanks that row through RemoveRow.
    while (m_grid->Rows() > 2)
        m_grid->RemoveItem(m_grid->Rows() - 1);
    RemoveRow(1);
}

// ---------------------------------------------------------------------------
// The workspace's cart handling
// ---------------------------------------------------------------------------

CartSnapshot CartSnapshot::Take(const SendRequestsPage& page)
{
    CartSnapshot snapshot;
    const ui::FlexGrid& cart = *page.mshflexOrders;
    // Copies every cell, column 0 included, so Restore can write them back unchanged.
    for (int row = 1; row < cart.Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < cart.Cols(); ++col)
            cells << cart.TextMatrix(row, col);
        snapshot.m_rows << cells;
    }
    const ui::CheckList& lab = *page.lstListLaboratory;
    for (int i = 0; i < lab.ListCount(); ++i) {
        if (lab.Selected(i))
            snapshot.m_tickedLabLines << lab.List(i);
    }
    return snapshot;
}

void CartSnapshot::Restore(SendRequestsPage& page) const
{
    if (m_rows.isEmpty())
        return;
    ui::FlexGrid& cart = *page.mshflexOrders;
    // Sets the row count to the saved rows plus the heading, which drops any rows added since;
    // cells missing from a saved row are written empty.
    cart.setRows(1 + int(m_rows.size()));
    for (int row = 1; row < cart.Rows(); ++row) {
        const QStringList& cells = m_rows.at(row - 1);
        for (int col = 0; col < cart.Cols(); ++col)
            cart.setTextMatrix(row, col, col < cells.size() ? cells.at(col) : QString());
    }
    ui::CheckList& lab = *page.lstListLaboratory;
    // Blocks the list's signals, so ticking lines again does not fire ItemCheck and run the pick
    // handler. Lines are only ticked here, never unticked.
    const QSignalBlocker quiet(&lab);
    for (int i = 0; i < lab.ListCount(); ++i) {
        if (!lab.Selected(i) && m_tickedLabLines.contains(lab.List(i)))
            lab.setSelected(i, true);
    }
}

void RemoveOrder(SendRequestsPage& page, int row)
{
    OrdersCart cart(*page.mshflexOrders);
    // LastRow is Rows() - 1, so row 1 of a blank single-row cart passes and is blanked again.
    if (row < 1 || row > cart.LastRow())
        return;
    const CartOrder order = cart.Order(row);
    if (!order.List.isEmpty()) {
        if (ui::CheckList* list = FindCatalogueList(page, order.List)) {
            // An empty INDEX is passed as -1; otherwise vb::Val reads the stored position.
            const int index = order.Index.isEmpty() ? -1 : int(vb::Val(order.Index));
            UntickLine(*list, index, order.String);
        }
    }
    // Only a laboratory order can be a profile: an exam of another department
    // with the same code leaves the profile rows alone.
    if (vb::Trim(order.Dept) == QLatin1String("LB"))
        modGlobals::RemoveCodeFromGrid(vb::Trim(order.Code), *page.mshflexProfileList);
    cart.RemoveRow(row);
}

void mshflexOrders_DblClick(SendRequestsPage& page)
{
    RemoveOrder(page, page.mshflexOrders->Row());
}

void cmdDelete_Click(SendRequestsPage& page)
{
    mshflexOrders_DblClick(page);
}

bool IsCodeInCart(SendRequestsPage& page, const QString& dept)
{
    GlobalState& v = g();
    // The result is also stored in the shared global, where the pick handlers read CodeInCart
    // afterwards.
    v.CodeInCart = OrdersCart(*page.mshflexOrders).Contains(dept, v.SelectedExamCode);
    return v.CodeInCart;
}

void RemoveCodeFromCart(SendRequestsPage& page, const QString& dept)
{
    OrdersCart cart(*page.mshflexOrders);
    if (const int row = cart.Find(dept, g().SelectedExamCode))
        cart.RemoveRow(row);
}

} // namespace ordering
