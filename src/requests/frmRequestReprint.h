// The request form reprint ("REQUEST FORM REPRINTING"): lists the
// workspace patient's medicine ("PH") or supply ("CS") request transactions
// (the requests of one save), shows the items of the one picked and prints a
// duplicate of its request form after the user identifies again.
#pragma once

#include "platform/ui/Form.h"

class QPushButton;

namespace ui {
class FlexGrid;
}

class frmRequestReprint : public ui::Dialog
{
    Q_OBJECT

public:
    frmRequestReprint();

    // "PH" or "CS"; set before the window is shown.
    QString RevenueID;

    ui::FlexGrid* mshPerTransaction = nullptr; // "List of Requests (per transaction)"
    ui::FlexGrid* mshDetailed = nullptr; // "Detailed list"
    QPushButton* cmdPrint = nullptr; // "&Reprint"
    QPushButton* cmdClose = nullptr; // "&Close"

    // Shows the window modal for `revenue`.
    static void ShowFor(const QString& revenue);

    void LoadRequestTransactions();
    void LoadRequestDetails();
    void cmdPrint_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layoutGrids();
    void setTransactionWidths();
    void showTransactionsReadable();
    void setItemWidths();
    void PrintDuplicateRequestForm();
    QString transactionKey() const;
};
