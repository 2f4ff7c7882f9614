// The supervisor approval: a supervisor signs in with user ID and access
// code; the supervisor must be valid for the department and must hold the
// supervisory right "29" himself. The approval comes back in SupervisorID
// (the supervisor's user ID, "" when not approved) and CancelReason
// ("Allowed "); TransactionUserName holds the supervisor's name after an
// accepted department check.
#pragma once

#include "services/SignInDialog.h"

#include <array>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class frmSupervisorAccessCode : public userAccess::SignInDialog
{
    Q_OBJECT

public:
    frmSupervisorAccessCode();

    // lblHeading: 0 "Supervisor Access", 1 "Please sign in to validate
    // user.", 2 "User ID/Code", 3 "User Password"
    std::array<QPushButton*, 2> cmdOption {}; // 0 "OK", 1 "Close"
    // The reason frame the dialog carries out of sight; nothing reads it.
    QGroupBox* fraRemarks = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QPushButton* Command1 = nullptr;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Submit() override;
    void cmdOption_Click(int Index);

private:
    bool m_approved = false;
};
