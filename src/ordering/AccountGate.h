// The account gate: the checks that run before a request for the workspace's
// patient is taken. Each refusing check shows its own message box (one OK
// button) and ends the caller's action; the next check runs only when the one
// before passed. The checks are the same everywhere; which of them an entry
// point runs, in which order and in which words, differs:
//
//   More buttons      right "1"; closed account (shared form, IsAccountClosed);
//                     clearance; final notice (when NoRequestingAfterFinalNotice
//                     is on); cash basis, in-patients only
//   laboratory list   right "1"; refresh; clearance "LB"; closed account
//                     (direct form); cash basis "LB" whatever the patient type
//   x-ray, ultrasound right "1"; refresh; clearance; closed account (direct);
//   lists             cash basis whatever the patient type
//   other departments right "1"; refresh; clearance of the line's tag; closed
//                     account (direct); then PassesOtherDepartmentCheck
//
// Every gate judges the workspace's own admission or visit, by the
// workspace's kind (PatientType "I" or "O" while it runs), whatever patient
// the patient list validated since; the rate letter g().RoomClassID that
// prices the order becomes the workspace patient's again. The admission is
// read once: "Refresh" (PatientSearch.Admission.Refresh) of the lists, and
// the shared closed-account check of the More buttons, re-read the workspace
// patient (loading it into the patient-search component first only when the
// component holds another one); the direct closed-account form and the
// cash-basis flags read that admission afterwards. The patient's number is
// the workspace header's admission number, his name its patient name.
#pragma once

#include <QString>

namespace services {
class Workspace;
}

namespace ordering {

enum class GateEntry
{
    MoreButton, // cmdLabMore, cmdUltraMore, cmdXrayMore ("LB", "US", "XR")
    LaboratoryList, // lstListLaboratory ("LB")
    ExamList, // lstListUltra ("US"), lstListXray ("XR")
    OtherDepartments, // lstListOthers (the line's tag)
};

// Runs the checks of `entry` for department `tag`. For OtherDepartments,
// `otherLine` is the lstListOthers line (its item name names a department the
// clearance message does not know). True when every check passed; a refusal
// has shown its message. Database errors pass to the caller.
bool PassesGate(
    services::Workspace& workspace, GateEntry entry, const QString& tag, const QString& otherLine = {});

// The other-department list's check after its gate, by the line's tag: the
// cash basis of PT, CT, PA, AU, NU and HS; the direct closed-account check
// once more (title "Notification") for MI, WC and every other tag; nothing
// for NE. Reads the admission as the gate's refresh left it.
bool PassesOtherDepartmentCheck(services::Workspace& workspace, const QString& tag);

// The department name of the other-department list's clearance message:
// "Physical Therapy", "CT-Scan " (trailing blank), ..., for an unknown tag the
// line's item name (OtherLineName: without the blanks before the tag).
QString OtherDepartmentName(const QString& tag, const QString& otherLine);

} // namespace ordering
