// "Revoke/Cancel Maintained Room": shows the room the patient search's
// current admission keeps and revokes it (status "C").
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QPushButton;

namespace discharge {
class PatientHeaderFrame;
}

class frmCancelMaintainedRoom : public ui::Dialog
{
    Q_OBJECT

public:
    frmCancelMaintainedRoom();

    void Form_Load() override;

    // 0 "&Revoke/Cancel", 1 "&Exit"
    void cmdOption_Click(int Index);

    discharge::PatientHeaderFrame* fraPatient = nullptr;
    // 0 to 2 the headings; 3 the room, 4 the station, 5 the rate
    std::array<QLabel*, 6> lblMaintainedRoom {};
    std::array<QPushButton*, 2> cmdOption {};
};
