// Module variables of examination ordering: the exam remarks dialog's results
// and the state the picks share. SpecimenCode, TransplantID and DialysisID
// live with the order lookups (LookupVariables.h).
#pragma once

#include <QString>

struct OrderingVariables
{
    // ---- results of the exam remarks dialog (frmRemarks) ----
    // They outlive the dialog; a pick reads them right after it closed.
    QString RemarksStat; // "Y" STAT, "N" otherwise
    QString RemarksText; // the remarks, untrimmed
    QString RemarksReason; // the reason of the procedure, untrimmed
    bool RemarksPortable = false; // a portable machine is to be used (x-ray, ultrasound)
    bool RemarksAMPickUp = false; // the specimen is picked up in the morning (laboratory)
    // True after the dialog was left with Esc, until the caller clears it.
    bool RemarksCancelled = false;
    // The department whose exams get the reader box in the remarks dialog;
    // nothing sets it, the dialog tests and empties it.
    QString RemarksReaderDept;
    // The dialog's properties DeptID and ExamID (frmRemarks::DeptID(),
    // ExamID()): they outlive each showing of the dialog.
    QString RemarksDeptID;
    QString RemarksExamID;
    // The STAT cash-basis bypass: on while the medicine and supply request
    // menu shows its request entry after a supervisor code lifted the
    // cash-basis block; orders then go out as STAT.
    bool StatCashBasisBypass = false;

    // ---- the price of the exam being added to the orders cart ----
    // The price lookup's Amount as number text (" 150", a leading blank for
    // a value that is not negative), or the international price ("165");
    // empty when the exam has no price.
    QString ExamAmount;

    // ---- the workspace's catalogue pick (laboratory, x-ray, ultrasound) ----
    // The exam code of the line just picked; emptied at the start of a pick.
    QString SelectedExamCode;
    // The whole line just picked, as it stood when read.
    QString SelectedExamLine;
    // Set by the workspace's in-cart test.
    bool CodeInCart = false;
};
