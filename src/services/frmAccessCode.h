// The access-code prompt that guards the rights editor with the hospital's
// shared password (PATIENT_DATA..tbHospitalInfo, OPDPAssword): a matching
// entry opens frmUserRights, and the prompt closes when the editor does.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QLineEdit;

class frmAccessCode : public ui::Dialog
{
    Q_OBJECT

public:
    frmAccessCode();

    // 0 "Access Code Entry", 1 "Please sign in to access the system"
    std::array<QLabel*, 2> lblHeading {};
    QLineEdit* txtAccessCode = nullptr; // shown as "*"

    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

    void txtAccessCode_Enter();
};
