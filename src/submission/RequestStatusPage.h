// The request status page of the patient workspace ("Nurses Activity
// Request"): the processed, pending and results lists, the clinical
// assessments, and the pending-request reports.
//
// The workspace lends the page two places of its tab: the left column, where
// the processed and results lists and the assessments stand above the
// workspace's loading meter, and the top of the right column, where the
// pending list and its two reports stand above the workspace's station
// reports and its Refresh and Exit buttons (which the page answers). The
// page owns its controls in both places; it is a child of the workspace
// window, found again by its class (`of`).
//
// Pending test, for the callers that refuse to go on while requests are
// pending: right after Get_CanPenProc, the pending list holds rows
// (pendingRequestsListed) exactly when the patient has a pending request.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace services {
class Workspace;
}

namespace ui {
class FlexGrid;
}

namespace submission {

// What the workspace lends the page: the two places and its look.
struct RequestStatusHosts
{
    QWidget* lists = nullptr; // the left column, above the loading meter
    QWidget* pending = nullptr; // the right column, above the station reports
    // The workspace's heading bar for a list's title.
    std::function<QLabel*(const QString& text, QWidget* parent)> headingBar;
    // The pictures of the pending-request reports: 0 this station, 1 all stations.
    std::array<QIcon, 2> pendingPictures;
    // The workspace's buttons under the station reports, which the page
    // answers (cmdView_Click): 0 "Refresh", 1 "&Exit".
    std::array<QPushButton*, 2> buttons {};
};

class RequestStatusPage : public QObject
{
    Q_OBJECT

public:
    // Builds the page into the workspace's hosts, once per window: a further
    // call returns the page built before.
    static RequestStatusPage& attach(services::Workspace& workspace, const RequestStatusHosts& hosts);
    // The page of a workspace (null before attach).
    static RequestStatusPage* of(services::Workspace& workspace);

    // Rebuilds the three request lists for the workspace's admission number
    // (untrimmed), and the clinical-assessment list with the box txtMessage
    // beside it. The processed and results lists are filled record by record
    // and move the workspace's progress bar; an empty list is disabled (the
    // pending list with one blank row under its titles, the others with the
    // six-column empty layout). No error handler: a component or database
    // error goes to the caller, the lists keeping what was filled before it.
    void Get_CanPenProc();

    // The double-click on request list `index`. The processed (0) and
    // results (2) lists only reload the lists. The pending list (1) revokes
    // its current row: laboratory guard (setting DisableLBCancellation),
    // right "2", the request's own state (IsRevokeBlocked), the
    // confirmation, the user re-validation with a reason (repeated on
    // request), then STATION..sp_Nurse_Revoke_Request in a transaction, and
    // reloads the lists. The two first refusals leave the lists as they are.
    // Any error shows the error box, rolls back what the revoke had begun
    // and leaves the lists as they are.
    void mshflexProcessed_DblClick(int index);

    // The workspace's buttons under the station reports: 0 "Refresh" reloads
    // the lists (an error shows the error box), 1 "&Exit" leaves the
    // workspace as its back button does.
    void cmdView_Click(int index);

    // The pending-request report: 0 of the current station ("List of All
    // Pending Requests By Station"), 1 of all stations (an empty station
    // parameter, "List of All Pending Requests By All Station"); in the
    // report viewer, modeless. An error shows the error box.
    void imgPendingRequest_Click(int index);

    // The pending list holds a request (read it right after Get_CanPenProc).
    bool pendingRequestsListed() const;

    // The titles of an empty processed or results list: six columns.
    static const QString& emptyListLayout();

    // The request lists in mshflexProcessed.
    enum RequestList : int
    {
        ProcessedList = 0, // processed (and revoked) requests
        PendingList = 1, // pending requests
        ResultsList = 2, // exams with results
    };
    std::array<ui::FlexGrid*, 3> mshflexProcessed {};
    // The headings above them: "List of Processed Requests", "List of
    // Pending Requests", "List of Exams with Results".
    std::array<QLabel*, 3> lblListHeading {};
    QGroupBox* fraAssessment = nullptr; // "List of Assessment Entered"
    ui::FlexGrid* mshflexList = nullptr; // the clinical assessments
    QLineEdit* txtMessage = nullptr; // "No Assessment Entered", while mshflexList has no row
    // The pending-request report: 0 of the current station, 1 of all stations.
    std::array<QToolButton*, 2> imgPendingRequest {};
    std::array<QLabel*, 2> lblPendingRequest {};

private:
    RequestStatusPage(services::Workspace& workspace, const RequestStatusHosts& hosts);
    void buildLists(QWidget* host);
    void buildPending(const RequestStatusHosts& hosts);
    QGroupBox* buildAssessments(QWidget* parent);

    services::Workspace& m_workspace;
};

} // namespace submission
