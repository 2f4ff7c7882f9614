// The medicine request window with a free-text dosage ("Pharmacy Request
// Entry DOsage"), which the request menu opens when NurseShowDosage is on:
// the plain medicine window's grid with the dosage-code cell headed "Freq"
// and a new cell "Dosage" (column 4) for the dosage as the doctor wrote it,
// which the save writes into the request's Frequency field. Every column from
// Quantity on is one further right: 5 Quantity, 6 Amount, 7 Remarks, 8 the
// generic flag, 9 the unit price, 10 STAT.
#pragma once

#include "requests/frmPHEntry.h"

class frmPHEntrywithDosage : public frmPHEntry
{
    Q_OBJECT

public:
    frmPHEntrywithDosage();

    enum Column
    {
        colFreeDosage = 4,
        colQuantity = 5,
        colAmount = 6,
        colRemarks = 7,
        colGeneric = 8,
        colUnitPrice = 9,
        colStat = 10,
    };

    // The eleven columns of the entry with a free-text column 4 headed `heading`.
    static requests::RequestEntryLayout wideLayout(const QString& heading);

protected:
    explicit frmPHEntrywithDosage(requests::RequestEntryLayout layout);

    void configureColumns() override;
    requests::RequestLine lineAt(int row) const override;
};
