// The request status of the patient workspace ("Nurses Activity Request"):
// the processed, pending and results lists, the revoke of a pending request,
// the clinical-assessment list and the pending-request reports; and the
// opener of the hemodialysis notification.
//
// The lists are the elements 0 (processed and revoked requests), 1 (pending
// requests) and 2 (exams with results) of frmFinal::mshflexProcessed; element
// 3 belongs to the vital signs and is not touched. They are read through the
// request-list component (g().NurseRequest) with the login connection's
// connection string and the text of the header box txtId, untrimmed.
//
// Pending test, for the callers that refuse to go on while requests are
// pending: right after Get_CanPenProc, mshflexProcessed[1] holds rows (is not
// IsBlank()) exactly when the patient has a pending request.
#pragma once

#include <QString>

class QWidget;
class frmFinal;

namespace ui {
class FlexGrid;
}

namespace submission {

// The columns of the request lists (the processed and results lists; the
// pending list has the request number in a last, 13th column).
enum RequestColumn : int
{
    RequestDescription = 1,
    RequestQty = 2,
    RequestDept = 3,
    RequestDateTime = 4,
    RequestCode = 5,
    RequestedBy = 6,
    RequestProcessDateTime = 7,
    RequestProcessedBy = 8,
    RequestResultDateTime = 9,
    RequestResultBy = 10,
    RequestRemarks = 11,
};

// Get_CanPenProc: rebuilds the three request lists of the workspace for its
// txtId, and its clinical-assessment list mshflexList (with the box
// txtMessage beside it). The processed and results lists are filled record
// by record and move the workspace's progress bar; an empty list is
// disabled (the pending list with one blank row under its titles, the others
// with the six-column empty layout). No error handler: a component or
// database error goes to the caller, the lists keeping what was filled
// before it.
void Get_CanPenProc(frmFinal& workspace);

// The clinical-assessment list: STATION..sp_Nurse_Clinical_AssessmentStatus
// for the admission `idText` (as given) shown whole, with the widths by
// position (the amount column 5 only when IsShowAmount is on). `txtMessage`
// ("No Assessment Entered") is shown exactly while the list has no row.
void LoadAssessmentList(ui::FlexGrid& list, QWidget* txtMessage, const QString& idText);

// Connects the controls of the tab: the double-clicks of mshflexProcessed(0)
// to (2) to mshflexProcessed_DblClick, the buttons cmdView to cmdView_Click
// and the pictures imgPendingRequest to imgPendingRequest_Click. The
// workspace calls it when it is built; a further call on the same window
// does nothing.
void attachRequestStatus(frmFinal& workspace);

// The double-click on request list `index`. The processed (0) and results (2)
// lists only reload the lists. The pending list (1) revokes its current row:
// laboratory guard (setting DisableLBCancellation), right "2", the request's
// own state (IsRevokeBlocked), the confirmation, the user re-validation with
// a reason (repeated on request), then STATION..sp_Nurse_Revoke_Request in a
// transaction, and reloads the lists. The two first refusals leave the lists
// as they are. Any error shows the error box, rolls back what the revoke had
// begun and leaves the lists as they are.
void mshflexProcessed_DblClick(frmFinal& workspace, int index);

// The tab's buttons: 0 "Refresh" reloads the lists (an error shows the error
// box), 1 "&Exit" leaves the workspace as its back button does.
void cmdView_Click(frmFinal& workspace, int index);

// The pending-request report: 0 of the current station ("List of All Pending
// Requests By Station"), 1 of all stations (an empty station parameter, "List
// of All Pending Requests By All Station"); in the report viewer, modeless.
// An error shows the error box.
void imgPendingRequest_Click(int index);

// The hemodialysis notification (frmNotificationforHemodialysis) for an
// admission, modal.
void ShowHemodialysisNotification(const QString& idNum, const QString& hospNum);

} // namespace submission
