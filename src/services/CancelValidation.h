// The user re-validation that every revoke runs before it writes: the
// transaction validation dialog in cancel mode (user, access code and the
// reason), shown again for as long as no user was validated and the user
// answers Yes to the question whether to go on revoking.
#pragma once

#include <QString>

namespace services {

// True once a user was validated (TransactionUserID and CancelReason then
// hold the user and the reason); false when the user answered No to
// `retryQuestion` after a validation that left no user.
// `retryTitle` is the question's title.
bool ValidateCancellingUser(
    const QString& retryQuestion, const QString& retryTitle = QStringLiteral("Confirmation"));

// The supervisor's approval that revokes and returns need where the hospital
// asks for it (IsAllowSupervisorCodeForCancellationOfCharges): the supervisor
// dialog, shown again for as long as no supervisor approved and the user
// answers Yes to `retryQuestion` (asked with `icon`). True with SupervisorID
// set, or at once with SupervisorID empty when no approval is asked for.
bool ApproveBySupervisor(
    const QString& retryQuestion, int icon, const QString& retryTitle = QStringLiteral("Confirmation"));

} // namespace services
