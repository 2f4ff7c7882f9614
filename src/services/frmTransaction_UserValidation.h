// The transaction user validation: before a save, posting, cancellation or
// reprint the user at the keyboard identifies again with user ID and access
// code; in cancel mode (PostOrCancel = 1) also with the reason.
//
// Callers set PostOrCancel (1 for a cancellation), show the dialog modal and
// read TransactionUserID (and TransactionUserName, CancelReason) when it
// returns: a non-empty TransactionUserID is a user validated for the
// department. Only a completed submit leaves a user behind: every other way
// out (Esc, the close box, a refusal) leaves TransactionUserID and
// TransactionUserName empty, also after a missing-reason message.
#pragma once

#include "services/SignInDialog.h"

#include <QtGlobal>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class frmTransaction_UserValidation : public userAccess::SignInDialog
{
    Q_OBJECT

public:
    frmTransaction_UserValidation();

    // 0 = post mode (validation only); 1 = cancel mode (validation with a
    // reason). Back to 0 whenever the dialog closes.
    qint16 PostOrCancel = 0;

    // lblHeading: 0 "Access Code Entry", 1 "Please sign in to validate
    // user...", 2 "User Code / ID", 3 "User Password"
    QGroupBox* fraRemarks = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QPushButton* Command1 = nullptr; // "Search CM Remarks"
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr; // closes without a user, as Esc does

    void Form_Unload(int& Cancel) override;

    void Submit() override;
    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_submitted = false; // a submit validated the user and closed the dialog
};
