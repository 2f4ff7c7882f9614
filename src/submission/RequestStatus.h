// The request status of the patient workspace ("Nurses Activity Request"):
// the columns of the request lists, the clinical-assessment list, and the
// opener of the hemodialysis notification. The page with the lists is
// RequestStatusPage (RequestStatusPage.h).
//
// The lists are read through the request-list component (g().NurseRequest)
// with the login connection's connection string and the workspace's
// admission number, untrimmed.
#pragma once

#include <QString>

class QWidget;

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

// The clinical-assessment list: STATION..sp_Nurse_Clinical_AssessmentStatus
// for the admission `idText` (as given) shown whole, with the widths by
// position (the amount column 5 only when IsShowAmount is on). `txtMessage`
// ("No Assessment Entered") is shown exactly while the list has no row.
void LoadAssessmentList(ui::FlexGrid& list, QWidget* txtMessage, const QString& idText);

// The hemodialysis notification (frmNotificationforHemodialysis) for an
// admission, modal.
void ShowHemodialysisNotification(const QString& idNum, const QString& hospNum);

} // namespace submission
