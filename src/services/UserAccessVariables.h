// Module variables of user access: the results of the validation, approval
// and picker dialogs, which callers read after the dialog closes. An empty
// text means cancelled, refused or nothing picked.
#pragma once

#include <QString>

struct UserAccessVariables
{
    // ---- frmTransaction_UserValidation (and frmSupervisorAccessCode) ----
    // The validated user's ID as typed, trimmed; "" when cancelled or refused.
    QString TransactionUserID;
    // "Lastname, FirstName MiddleName" of the validated user (the supervisor
    // after an accepted supervisor check).
    QString TransactionUserName;
    // Cancel mode: the reason on one line; "Allowed " after a supervisor's
    // approval. Kept until the next writer.
    QString CancelReason;

    // ---- frmSupervisorAccessCode ----
    // The approving supervisor's user ID, trimmed; "" when not approved.
    QString SupervisorID;

    // ---- frmRequestingDoctor ----
    // The doctor code ("0" for a doctor outside the master) and the name
    // ("Last, First"); both "" until OK.
    QString RequestingDoctorCode;
    QString RequestingDoctorName;
    // The attending doctor of the current admission or visit, set by the
    // workspace's patient load: the picker's proposal.
    QString AttendingDoctorCode;

    // ---- frmUser (nurse user picker) ----
    QString PickedEmployeeCode;
    QString PickedEmployeeName;

    // ---- frmMessage (unsent-requests prompt) ----
    // On after "YES", off after "NO" (or "OK" of a notice).
    bool SendRequestsAnswerYes = false;
};
