// The medicine request window ("Pharmacy Request Entry"): the nurse types
// the medicines the patient needs from the pharmacy, one line each, and
// sends them at once as pharmacy requests.
//
// Its grid: the shared columns 0 to 6 (frmRequestEntry.h), 7 the generic
// flag ("1" generic, "0" brand; hidden), 8 the unit price (hidden), 9 STAT.
// A medicine is looked up by code, or by name through the drug pick list;
// with Bygeneric a code is tried as a generic first. The dosage pick list
// fills the Dosage cell and its frequency the Quantity.
#pragma once

#include "requests/frmRequestEntry.h"

class frmPHEntry : public requests::frmRequestEntry
{
    Q_OBJECT

public:
    frmPHEntry();

    // The plain window's columns, prompts and texts.
    static requests::RequestEntryLayout medicineLayout();

    enum Column
    {
        colGeneric = 7,
        colUnitPrice = 8,
        colStat = 9,
    };

protected:
    // A variant's columns: `layout` and the column of the generic flag.
    frmPHEntry(requests::RequestEntryLayout layout, int genericColumn);

    void configureColumns() override;
    bool lockedColumn(int row, int col) const override;
    bool checkLines() override;
    requests::RequestLine lineAt(int row) const override;
    bool isGenericLine(int row) const override;

    const int m_genericColumn;

private:
    ui::EnterResult enterCode(ui::CellEntry& cell);
    ui::EnterResult enterDosage(ui::CellEntry& cell);
    bool CheckUnusedMedicines(const QString& code);
    void ShowHighAlertTag(const QString& code);
};
