#include "services/UserAccess.h"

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

void ShowUserLogs()
{
    ui::forms().show<frmUserLogs>();
}

} // namespace userAccess
