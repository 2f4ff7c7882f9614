// The sign-in dialog shared by the user validation and the supervisor
// approval: a heading, a sub-heading, the user ID and the masked access code.
// Enter in the user ID moves on to the access code, Enter in the access code
// submits; Esc closes the dialog and no apostrophe is typed anywhere in it.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace userAccess {

class SignInDialog : public ui::Dialog
{
    Q_OBJECT

public:
    std::array<QLabel*, 4> lblHeading {}; // heading, sub-heading, user ID label, access code label
    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtAccessCode = nullptr; // shown as "*"

    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

    // Checks the user ID and access code and closes the dialog.
    virtual void Submit() = 0;

protected:
    // The box with the four label texts in order, as the dialog's layout.
    explicit SignInDialog(const std::array<QString, 4>& texts);

    // The dialog's layout: further rows go below the box.
    QVBoxLayout* signInLayout() const { return m_layout; }

private:
    QVBoxLayout* m_layout = nullptr;
};

} // namespace userAccess
