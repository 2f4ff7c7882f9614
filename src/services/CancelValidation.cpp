/*
 * Two confirmation loops run before a cancellation: user validation and, where the setting asks
 * for it, a supervisor access code. Each loop reads its result from the global the dialog fills
 * (TransactionUserID or SupervisorID). It shows the dialog again until that value is set or the
 * user declines to retry.
 */
#include "services/CancelValidation.h"

#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Strings.h"
#include "services/frmSupervisorAccessCode.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"

namespace services {

bool ValidateCancellingUser(const QString& retryQuestion, const QString& retryTitle)
{
    for (;;) {
        auto& validation = ui::forms().get<frmTransaction_UserValidation>();
        validation.PostOrCancel = 1;
        validation.ShowModal();
        if (!g().TransactionUserID.isEmpty())
            return true;
        const int answer = ui::MsgBox(retryQuestion, ui::vbInformation | ui::vbYesNo, retryTitle);
        if (answer != ui::vbYes)
            return false;
    }
}

bool ApproveBySupervisor(const QString& retryQuestion, int icon, const QString& retryTitle)
{
    if (!g().IsAllowSupervisorCodeForCancellationOfCharges) {
        // This clears any SupervisorID left from an earlier approval, so a stale ID does not go
        // out with this unapproved cancellation.
        g().SupervisorID.clear();
        return true;
    }
    for (;;) {
        ui::forms().showModal<frmSupervisorAccessCode>();
        if (!vb::Trim(g().SupervisorID).isEmpty())
            return true;
        if (ui::MsgBox(retryQuestion, icon | ui::vbYesNo, retryTitle) != ui::vbYes)
            return false;
    }
}

} // namespace services
