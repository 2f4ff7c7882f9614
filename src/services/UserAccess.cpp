/*
 * The main window's entry points into the user-access forms, each opened through ui::forms(). The
 * validation reads its answer from g().TransactionUserID once the modal form returns.
 */
#include "services/UserAccess.h"

#include "platform/ui/MsgBox.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/frmUserLogs.h"
#include "services/frmUserRights.h"
#include "services/modGlobals.h"

namespace userAccess {

void ShowUserRights()
{
    ui::forms().showModal<frmUserRights>();
}

QString ValidateTransactionUser()
{
    ui::forms().showModal<frmTransaction_UserValidation>();
    return g().TransactionUserID;
}

bool ValidateTransactionUserOrGiveUp(const QString& retryQuestion, const QString& title)
{
    // Repeats until a non-empty user ID comes back; any answer other than Yes ends the loop with
    // false.
    while (ValidateTransactionUser().isEmpty()) {
        if (ui::MsgBox(retryQuestion, ui::vbInformation | ui::vbYesNo, title) != ui::vbYes)
            return false;
    }
    return true;
}

void ShowUserLogs()
{
    ui::forms().show<frmUserLogs>();
}

} // namespace userAccess
