// The user-access windows as the main window opens them.
#pragma once

#include <QString>

namespace userAccess {

// "User Settings" (once the login component's check passed): the rights
// editor frmUserRights, modal.
void ShowUserRights();

// The transaction user validation in post mode, modal: the validated user
// (TransactionUserID), "" when cancelled or refused.
QString ValidateTransactionUser();

// The post-mode validation, shown again for as long as no user was validated
// and the user answers Yes to `retryQuestion` (information icon, `title`):
// true once a user is validated, false when the user gives up.
bool ValidateTransactionUserOrGiveUp(const QString& retryQuestion, const QString& title);

// "User Logs": the user activity log report frmUserLogs, modeless.
void ShowUserLogs();

} // namespace userAccess
