// "Charge Slip Sequence Number": shows the station's charge slip counter
// (Chargeslip of STATION..tbRRChargeSlip), lets an authorised user type
// another value and moves the counter past every number whose reference
// "C" + number + "R" is already used in billing or on the stock card,
// reporting the first free number.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmChargeSlipVerification : public ui::Dialog
{
    Q_OBJECT

public:
    frmChargeSlipVerification();

    QLineEdit* txtChargeSlip = nullptr; // "Charge Slip #", at most 8 characters
    std::array<QLabel*, 2> lblStation {}; // 0 station code, 1 station name
    QToolButton* imgSearch = nullptr; // the station search (users of all stations)
    std::array<QPushButton*, 2> lblExit {}; // 0 "Close", 1 "Save"
    QToolButton* imgLegend = nullptr; // "Exit"

    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;

    // Moves the counter to the first free number from the box's value and
    // reports it; false when the box or the counters row was refused.
    bool FindNextFreeSlip();
    void imgSearch_Click();
    void lblExit_Click(int index);

private:
    void buildControls();
    void showCounter();
};

namespace charges {
// The "Charge Slip Setting" menu item's window, modal.
void ShowChargeSlipSetting();
} // namespace charges
