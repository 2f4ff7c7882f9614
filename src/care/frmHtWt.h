// "Height and Weight Entry": the height and weight of the workspace's patient,
// kept as typed (digits, "." and "/", six characters at most). Save writes
// them through STATION..sp_Nurse_Save_Patient_HTWT and copies them into the
// workspace's header; the window stays open until "Exit".
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLineEdit;
class QPushButton;

class frmHtWt : public ui::Dialog
{
    Q_OBJECT

public:
    frmHtWt();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void cmdOption_Click(int Index);

    std::array<QLineEdit*, 2> txtHeight {}; // 0 height (cm.), 1 weight (kg.)
    std::array<QPushButton*, 2> cmdOption {}; // 0 "Save", 1 "Exit"
};
