// Module variables of order submission: the laboratory request and reference
// numbers handed back to the last send of the orders cart that charged its
// laboratory exams directly. Both are empty at program start and emptied at
// the start of every send, so a laboratory request form never carries the
// number of an earlier send; they are set only when a send is committed.
#pragma once

#include <QString>

struct SubmissionVariables
{
    // The send's laboratory request number (STATION..
    // sp_Nurse_Get_RequestNum_ReferenceNum, first look-up).
    QString LabRequestNum;
    // The laboratory reference under which the send's laboratory exams were
    // charged (second look-up); the request forms find their lines with it.
    QString LabRequestReferenceNum;
};
