/*
 * Lists the workspace patient's request transactions for one revenue and reprints the form of a
 * picked one. ShowFor sets RevenueID before showing. Every show rebuilds both grids and reloads
 * the transaction list through STATION..GetRequestByRevenueID with flag 1. A click on a
 * transaction row asks the same procedure, with flag 0 and that row's key from hidden column 4,
 * for its items. Reprint needs a selected item line and a user who identifies again; it then
 * prints for the transaction row still current and reloads the list.
 */
#include "requests/frmRequestReprint.h"

#include "platform/data/Connection.h"
#include "platform/data/DateText.h"
#include "platform/data/Recordset.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Format.h"
#include "requests/RequestSave.h"
#include "services/UserAccess.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// The transaction grid has five columns: the four headed here plus the transaction key in column
// 4, which setTransactionWidths hides with width 0.
const QString kTransactionFormat
    = QStringLiteral("<# |<Date/Time Requested |<Requesting Nurse    |<No. of Items  ");
const QString kItemFormat = QStringLiteral("<# |<Code |<Description    |<Frequency   |<Quantity  |<Remarks");
// Column 4 holds the transaction key; its text after the last "|" is taken as the requesting
// user's ID.
constexpr int kKeyColumn = 4;
constexpr int kDateColumn = 1;
constexpr int kNurseColumn = 2;

// "Lastname, FirstName M." of a nurse user; "" when the user is not found.
QString nurseName(const QString& userId)
{
    // The ID is trimmed before the look-up, and the name is built from the current record only.
    const data::Recordset rs = modGlobals::db().open(
        QStringLiteral(
            "SELECT Lastname, FirstName, MiddleName FROM STATION..tbNurseUsers WHERE EmployeeID = ?"),
        { userId.trimmed() });
    if (rs.EOF())
        return {};
    // Example: Lastname "Cruz", FirstName "Ana", MiddleName "Reyes" gives "Cruz, Ana R."; a blank
    // middle name gives "Cruz, Ana" with no initial.
    const QString middle = rs.text(QStringLiteral("MiddleName")).trimmed();
    return rs.text(QStringLiteral("Lastname")).trimmed() + QStringLiteral(", ")
        + rs.text(QStringLiteral("FirstName")).trimmed()
        + (middle.isEmpty() ? QString() : QStringLiteral(" ") + middle.left(1) + QStringLiteral("."));
}

} // namespace

frmRequestReprint::frmRequestReprint()
{
    setObjectName(QStringLiteral("frmRequestReprint"));
    setCaption(QStringLiteral("REQUEST FORM REPRINTING"));
    setFixedSize(ui::twipsToPixels(11400, this), ui::twipsToPixels(7300, this));

    auto* fraTransactions = new QGroupBox(QStringLiteral("List of Requests (per transaction)"), this);
    ui::placeTwips(fraTransactions, 120, 60, 11160, 2700);
    mshPerTransaction = new ui::FlexGrid(fraTransactions);
    mshPerTransaction->setObjectName(QStringLiteral("mshPerTransaction"));
    mshPerTransaction->setSelectionMode(ui::flexSelectionByRow);
    ui::placeTwips(mshPerTransaction, 120, 300, 10920, 2280);

    auto* fraItems = new QGroupBox(QStringLiteral("Detailed list"), this);
    ui::placeTwips(fraItems, 120, 2820, 11160, 3660);
    mshDetailed = new ui::FlexGrid(fraItems);
    mshDetailed->setObjectName(QStringLiteral("mshDetailed"));
    ui::placeTwips(mshDetailed, 120, 300, 10920, 3240);

    cmdPrint = new QPushButton(QStringLiteral("&Reprint"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setAutoDefault(false);
    ui::placeTwips(cmdPrint, 8640, 6600, 1260, 480);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    ui::placeTwips(cmdClose, 10020, 6600, 1260, 480);
    setCancelButton(cmdClose);

    ui::connectGuarded(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    // A click on a transaction row reloads the detailed list for that row's key.
    ui::connectGuarded(mshPerTransaction, &ui::FlexGrid::Click, this, [this] { LoadRequestDetails(); });
}

// RevenueID is set before ShowModal because showing runs showEvent, and both the list load and the
// item widths read it.
void frmRequestReprint::ShowFor(const QString& revenue)
{
    frmRequestReprint& window = ui::forms().get<frmRequestReprint>();
    window.RevenueID = revenue;
    window.ShowModal();
}

void frmRequestReprint::showEvent(QShowEvent* event)
{
    // Every show starts from empty grids and a fresh list; an error here is caught by ui::guard
    // and the window still shows.
    ui::guard([this] {
        layoutGrids();
        LoadRequestTransactions();
    });
    ui::Dialog::showEvent(event);
}

void frmRequestReprint::layoutGrids()
{
    // Both grids go back to one heading row and one empty line before anything is read.
    mshPerTransaction->Clear();
    mshPerTransaction->setCols(5);
    mshPerTransaction->setRows(2);
    mshPerTransaction->setFormatString(kTransactionFormat);
    mshDetailed->Clear();
    mshDetailed->setCols(6);
    mshDetailed->setRows(2);
    mshDetailed->setFormatString(kItemFormat);
    setItemWidths();
}

void frmRequestReprint::LoadRequestTransactions()
{
    // Flag 1 with no key asks for the transaction list; LoadRequestDetails asks with 0 and a key.
    // When no rows come back, the grid keeps what layoutGrids or the last load left.
    const data::Recordset rs = modGlobals::db().call(QStringLiteral("STATION..GetRequestByRevenueID"),
        { RevenueID, requests::workspacePatient().idNum, 1 });
    if (!rs.EOF()) {
        mshPerTransaction->setFromRecordset(rs);
        // The headings are set again after the recordset fills the grid.
        mshPerTransaction->setFormatString(kTransactionFormat);
        showTransactionsReadable();
    }
    setTransactionWidths();
}

// The request time as "mm/dd/yyyy hh:mm:ss AM/PM" and the requesting nurse
// (the user in the transaction's key, after its "|") with the middle initial;
// the key itself stays as read.
void frmRequestReprint::showTransactionsReadable()
{
    for (int row = mshPerTransaction->FixedRows(); row < mshPerTransaction->Rows(); ++row) {
        // Date text that does not parse stays as read.
        const QDateTime requested = data::parseDateText(mshPerTransaction->TextMatrix(row, kDateColumn));
        if (requested.isValid())
            mshPerTransaction->setTextMatrix(
                row, kDateColumn, vb::Format(requested, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
        const QString key = mshPerTransaction->TextMatrix(row, kKeyColumn);
        // With no "|" in the key, lastIndexOf gives -1, so the whole key is looked up; e.g.
        // "T1|E123" looks up "E123". An unknown user leaves the nurse column as read.
        const QString name = nurseName(key.mid(key.lastIndexOf(u'|') + 1));
        if (!name.isEmpty())
            mshPerTransaction->setTextMatrix(row, kNurseColumn, name);
    }
}

void frmRequestReprint::setTransactionWidths()
{
    // Six widths serve five columns: the loop stops at the grid's column count. The date and nurse
    // columns show, while column 0 and the key in column 4 are hidden.
    const int widths[] = { 0, 4000, 4000, 1200, 0, 0 };
    for (int col = 0; col < mshPerTransaction->Cols() && col < 6; ++col)
        mshPerTransaction->setColWidth(col, widths[col]);
}

void frmRequestReprint::setItemWidths()
{
    // The Frequency column (3) is hidden for supplies ("CS").
    const int widths[] = { 0, 1000, 5000, RevenueID == QLatin1String("CS") ? 0 : 1300, 1500, 2000 };
    for (int col = 0; col < mshDetailed->Cols() && col < 6; ++col)
        mshDetailed->setColWidth(col, widths[col]);
}

// The list shows the items of the transaction picked only: it is emptied
// before they are read.
void frmRequestReprint::LoadRequestDetails()
{
    mshDetailed->Clear();
    mshDetailed->setCols(6);
    mshDetailed->setRows(2);
    mshDetailed->setFormatString(kItemFormat);
    // A failed read is not reported: the emptied list stays, and the widths are still set.
    try {
        const data::Recordset rs = modGlobals::db().call(QStringLiteral("STATION..GetRequestByRevenueID"),
            { RevenueID, requests::workspacePatient().idNum, 0, transactionKey() });
        if (!rs.EOF()) {
            mshDetailed->setFromRecordset(rs);
            mshDetailed->setFormatString(kItemFormat);
        }
    } catch (const std::exception&) {
        // The item list stays empty.
    }
    setItemWidths();
}

QString frmRequestReprint::transactionKey() const
{
    const int row = mshPerTransaction->Row();
    // No key is given when the current row is a heading row or the grid lacks the key column.
    if (row < mshPerTransaction->FixedRows() || mshPerTransaction->Cols() <= kKeyColumn)
        return {};
    return mshPerTransaction->TextMatrix(row, kKeyColumn);
}

void frmRequestReprint::cmdPrint_Click()
{
    const int row = mshDetailed->Row();
    // The test is on the detailed list: its current row must hold a code in column 1. A
    // transaction must therefore have been clicked and its items read.
    if (row < mshDetailed->FixedRows() || mshDetailed->TextMatrix(row, 1).isEmpty()) {
        ui::MsgBox(QStringLiteral("Please select request transaction to reprint."), ui::vbInformation,
            QStringLiteral("Notification"));
        return;
    }
    // An empty answer from ValidateTransactionUser means the user was not confirmed, and nothing
    // prints.
    if (userAccess::ValidateTransactionUser().isEmpty())
        return;
    PrintDuplicateRequestForm();
    LoadRequestTransactions();
}

void frmRequestReprint::PrintDuplicateRequestForm()
{
    // "PH" prints under the pharmacy title and any other revenue under the central supplies one.
    // The key is that of the transaction row still current in the upper list.
    requests::printRequestForm(requests::workspacePatient(), RevenueID,
        RevenueID == QLatin1String("PH") ? QStringLiteral("PHARMACY REQUEST FORM")
                                         : QStringLiteral("CENTRAL SUPPLIES REQUEST FORM"),
        true, transactionKey());
}
