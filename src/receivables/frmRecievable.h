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
    void Form_Unload(int& Cancel) override;

protected:
    // Late charges: the receivable's AR code, no stat/holiday question and no
    // same-day check on their lines.
    charges::LineEntryRules rules() const override;
    charges::RevokeRules revokeRules() const override;
    QString reprintCaption() const override;
};
