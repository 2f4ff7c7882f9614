// The sign-in box shared by the user validation and the supervisor approval
// dialogs: a heading, a sub-heading, the user ID and the masked access code.
#pragma once

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace userAccess {

struct ValidationBox
{
    std::array<QLabel*, 4> lblHeading {}; // heading, sub-heading, user ID label, access code label
    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtAccessCode = nullptr; // shown as "*"
    QVBoxLayout* layout = nullptr; // the dialog's layout: add further rows below
};

// Builds the box as the dialog's layout, with the four label texts in order.
ValidationBox buildValidationBox(QWidget* dialog, const std::array<QString, 4>& texts);

} // namespace userAccess
