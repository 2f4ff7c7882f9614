// The supply request window ("Central Supply Request Entry"): the nurse
// types the supplies the patient needs from the central supply room, one
// line each, and sends them at once as central supply requests.
//
// Its grid: the shared columns 0 to 6 (frmRequestEntry.h; the Dosage column
// hidden and never filled), 7 the unit price (hidden), 8 STAT. A supply is
// looked up by code, or by name through the supply pick list, at location
// "21".
#pragma once

#include "requests/frmRequestEntry.h"

class frmCSREntry : public requests::frmRequestEntry
{
    Q_OBJECT

public:
    frmCSREntry();

    enum Column
    {
        colUnitPrice = 7,
        colStat = 8,
    };

protected:
    void configureColumns() override;
    bool checkLines() override;

private:
    ui::EnterResult enterCode(ui::CellEntry& cell);
};
