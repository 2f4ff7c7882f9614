/*
 * Installs a transaction-user validation hook that counts calls, sets the global user and answers
 * validUser, opens the patient workspace on the send-requests tab, and tears down on destruction.
 */
#include "CareBench.h"

#include "services/modGlobals.h"
#include "shell/ShellHooks.h"
#include "workspace/frmFinal.h"

CareBench::CareBench()
{
    shell::hooks().ValidateTransactionUser = [this] {
        ++validations;
        g().TransactionUserID = validUser;
        g().TransactionUserName = validUser.isEmpty() ? QString() : QStringLiteral("NURSE ") + validUser;
        return validUser;
    };
}

CareBench::~CareBench()
{
    tearDown();
}

frmFinal& CareBench::open(const QString& idNum, const QString& hospNum)
{
    m_workspace = &openPatient(hospNum, idNum, frmFinal::TabSendRequests);
    return *m_workspace;
}
