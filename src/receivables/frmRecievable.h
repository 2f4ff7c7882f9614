// The receivable update window "Recievable Update": late charges to the
// account of a discharged patient or an out-patient visit, until Accounts
// Receivable has invoiced it. It is the charge entry window (the same entry
// grid, line entry, pricing, posted list, reprint and revoke) over a patient
// picked in its own search (frmSearchRecievable) instead of the workspace's
// patient. Its save posts under the station code "NIC" and resets the
// account's late-charges mark in the same transaction.
//
// Opened modeless from the main window's "&Receivable Update". The
// workspace's patient and its variables are never changed by this window.
#pragma once

#include "charges/frmCharge.h"

#include <array>

class frmRecievable : public frmCharge
{
    Q_OBJECT

public:
    frmRecievable();

    // The main window's opening: loaded once, brought forward when open.
    static void ShowWindow();

    // Fills the header from receivablePatient() (and its membership and
    // admission type); an unknown patient leaves it empty and Save disabled.
    void LoadReceivablePatient();
    void LoadChargingCodes();
    void searchPatient();
    // The save; the charge slip number posted under, "" when nothing was.
    QString saveReceivables();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    // The columns the editor is not shown on, set whole by each department
    // taken (whatever line the editor is on afterwards): column 0 and the
    // description always; "MD" leaves the unit price open, and with
    // isAllowEditAmount every department leaves the amount open instead.
    // Entries 0 to 5 are compared.
    std::array<int, 8> LockedCols {};
    bool ExcemptCol(int row, int col) const override;

protected:
    // Late charges: the receivable's AR code, no stat/holiday question and no
    // same-day check on their lines.
    charges::LineEntryRules rules() const override;
    charges::RevokeRules revokeRules() const override;
    QString reprintCaption() const override;
    int lineEndColumn() const override;
    void departmentTaken(int row, const QString& dept) override;
    // The typed total of the line, not below quantity times unit price.
    ui::EnterResult enterAmount(ui::CellEntry& cell) override;

private:
    // Before late charges typed but not saved are dropped: asks; true to leave.
    bool leaveConfirmed();
    // The search picked `idNum`: another patient than the header's drops the
    // lines typed (asked first when they are unsaved); false when the nurse
    // keeps them, with the header's patient.
    bool takesPatient(const QString& idNum);
};
