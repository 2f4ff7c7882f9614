// The unsent-requests prompt ("IMPORTANT MESSAGE"): stops the user from
// leaving the patient workspace with orders still in the cart. "YES" turns
// SendRequestsAnswerYes on, "NO" off; either closes (unloads) the window, so
// the next showing starts from the design again. Closing it otherwise leaves
// the answer as it was.
//
// The medicine request entries reuse it as a one-button notice: SetNotice()
// before showing it.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QPushButton;

class frmMessage : public ui::Dialog
{
    Q_OBJECT

public:
    frmMessage();

    QLabel* Image1 = nullptr;
    QLabel* lblMessage = nullptr;
    std::array<QPushButton*, 2> cmdOption {}; // 0 "YES", 1 "NO"

    // The notice use: one button "OK" (index 1), no "YES", the text centred.
    void SetNotice(const QString& text);

    void cmdOption_Click(int Index);
};
