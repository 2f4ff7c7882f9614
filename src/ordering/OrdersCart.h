// The orders cart: the grid SendRequestsPage::mshflexOrders on the workspace's "Send
// Requests" tab that collects the examination orders not yet sent, one row
// per order, until the send writes them in one transaction.
//
// Layout: services/OrdersCartLayout.h (18 columns, CartColumn). A new
// order fills row 1 of an empty cart, otherwise a new last row. Taking an
// order out deletes its row, or empties every column of it when it is the
// only one.
//
// An order is known by its department AND its code: the same code in two
// departments is two different exams.
//
//     ordering::OrdersCart cart(*page.mshflexOrders);
//     ordering::CartOrder order;
//     order.Dept = "XR"; order.Code = "2001"; ...
//     cart.Add(order);
//     if (int row = cart.Find("XR", "2001")) cart.RemoveRow(row);
#pragma once

#include "services/OrdersCartLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ordering {

class SendRequestsPage;

// The cart's columns and its emptiness rule (services/OrdersCartLayout.h).
using services::CartColumn;
using enum services::CartColumn;
using services::kCartCols;
using services::kCartLastCol;

// One order: the texts of columns 1 to 17 (a column a writer does not fill
// stays empty).
struct CartOrder
{
    QString Dept;
    QString Code;
    QString Description;
    QString Qty;
    QString Amount;
    QString Section;
    QString Stat;
    QString Remarks;
    QString List;
    QString String;
    QString Index;
    QString Specimen;
    QString Transplant;
    QString Dialysis;
    QString AmPickUp;
    QString Portable;
    QString Reason;

    bool operator==(const CartOrder&) const = default;
};

// A view of one cart grid; it keeps no state of its own.
class OrdersCart
{
public:
    explicit OrdersCart(ui::FlexGrid& grid);

    ui::FlexGrid& grid() const { return *m_grid; }

    // No order row: services::CartIsEmpty of the grid.
    bool IsEmpty() const;
    // Order rows counted: 0 for an empty cart.
    int OrderCount() const;
    // The last row of the grid (1 when the cart has one row, filled or not).
    int LastRow() const;

    // Writes `order` into row 1 of an empty cart, else into a new last row;
    // returns the row written.
    int Add(const CartOrder& order);
    // The texts of a row.
    CartOrder Order(int row) const;

    // The first order row whose trimmed DEPT and CODE equal the trimmed
    // `dept` and `code` (exact, case included); 0 when none.
    int Find(const QString& dept, const QString& code) const;
    bool Contains(const QString& dept, const QString& code) const { return Find(dept, code) > 0; }
    // The first order row whose STRING equals `line` exactly; 0 when none.
    // An empty line matches nothing.
    int FindLine(const QString& line) const;

    // Takes a row out: deleted while the cart holds more than one order row,
    // else every column from 1 to 17 is emptied. Touches no list and no
    // profile row (see RemoveOrder for the whole removal).
    void RemoveRow(int row);
    // Empties the cart to its single empty row.
    void Clear();

private:
    ui::FlexGrid* m_grid;
};

// ---------------------------------------------------------------------------
// The workspace's cart handling
// ---------------------------------------------------------------------------

// The workspace's cart and the ticked lines of its laboratory list as they
// stood at one moment. A laboratory profile takes its members' orders out of
// the cart before it is itself ordered; when it is not ordered after all, the
// snapshot taken before gives those orders (and the ticks of their lines)
// back.
class CartSnapshot
{
public:
    static CartSnapshot Take(const SendRequestsPage& page);
    // Puts the cart rows back as they were and ticks again the laboratory
    // lines that were ticked, raising no pick. An empty snapshot does nothing.
    void Restore(SendRequestsPage& page) const;
    bool IsEmpty() const { return m_rows.isEmpty(); }

private:
    QList<QStringList> m_rows;
    QStringList m_tickedLabLines;
};

// Takes order row `row` out of the workspace's cart the whole way: clears the
// tick of its catalogue line in the list named by LIST (found by INDEX, or by
// STRING when INDEX no longer holds that line; a row without a list touches
// none), removes the exam-profile rows of its CODE from the profile grid and
// removes the row. No question, no message. A row outside the cart does
// nothing.
void RemoveOrder(SendRequestsPage& page, int row);
// The cart's double-click: RemoveOrder of the cart's current row.
void mshflexOrders_DblClick(SendRequestsPage& page);
// "&Delete" beside the cart: the same as the double-click.
void cmdDelete_Click(SendRequestsPage& page);

// The workspace's in-cart test: sets g().CodeInCart to whether an order of
// `dept` with the exam code g().SelectedExamCode stands in the cart, and
// returns it.
bool IsCodeInCart(SendRequestsPage& page, const QString& dept);
// Removes the first order of `dept` with the code g().SelectedExamCode from
// the cart (RemoveRow); nothing when none. Lists and profile rows are left
// to the caller.
void RemoveCodeFromCart(SendRequestsPage& page, const QString& dept);

} // namespace ordering
