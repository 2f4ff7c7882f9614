// The patient workspace as the other windows see it: the patient in its
// header as a value, and the few things they may ask of the workspace.
//
// The workspace window (src/workspace/frmFinal) implements `Workspace` and is
// the only file that knows its controls. The pages of the other areas
// (ordering, request status, results, the clinical record, ...) and the
// windows they open read `patient()` and call the actions below; none of
// them includes the workspace window's header. Reach the open workspace with
// `services::openWorkspace()` (null while no workspace is loaded).
#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace services {

// The header of the workspace, texts as the boxes show them (not trimmed:
// the pages trim where they always did).
struct WorkspacePatient
{
    QString idNum; // txtId, "Admission#" (a visit's number ends in "B")
    QString hospNum; // txtPno, "Hospital#"
    QString name; // txtPatient, "Patient Name"
    QString dob; // txtDob, "Birthdate"
    QString age; // txtAge
    QString sex; // txtSex
    QString account; // txtPxAccount, "Patient Account:"
    QString room; // txtRoom, "Room #"
    QString status; // txtStatus
    QString bloodType; // txtBloodType, "B.T."
    QString height; // txtHt, cm
    QString weight; // txtWt, kg
    QString diagnosis; // txtDiagnosis, "Admitting Diagnosis"
    QString diet; // txtAdiet, "Diet"
    QString dateAdmitted; // txtDateAdmitted, "ADM. Date"
    QString dateDischarged; // txtDateDischarged, "DCR. Date"
    QString doctor1; // txtDoctor1, admitting doctor
    QString doctor2; // txtDoctor2, "Attending Dr.:"
    QString doctor3; // txtDoctor3
    // From the "Patient Pro&File" page: the admitting diagnosis and chief
    // complaints as the profile shows them.
    QString admDiagnosis; // txtADMDiagnosis
    QString chiefComplaints; // txtChiefComplaints

    // A patient is in the header: the first character of the name is not a blank.
    bool hasPatient() const;
    // The admission or visit is a visit: the trimmed number's last character
    // is "B" (`foldCase` also takes "b", as the patient load does).
    bool isVisit(bool foldCase = false) const;
    bool operator==(const WorkspacePatient&) const = default;
};

// One department row of a charge or assessment window's list lvwDepartments:
// item text RevenueID, sub-item 1 ItemName.
using DepartmentList = QList<QPair<QString, QString>>;

// The sixteen header boxes that the charge entry, the cash assessment and the
// clinical-department assessment receive by name, texts as the workspace
// shows them.
struct HeaderCopy
{
    QString txtPatient;
    QString txtDoctor1;
    QString txtDoctor2;
    QString txtDoctor3;
    QString txtId;
    QString txtPno;
    QString txtDateAdmitted;
    QString txtDateDischarged;
    QString txtDob;
    QString txtRoom;
    QString txtAge;
    QString txtSex;
    QString txtBloodType;
    QString txtStatus;
    QString txtAdiet;
    QString txtDiagnosis;
    bool operator==(const HeaderCopy&) const = default;

    // The copy of a workspace patient's header.
    static HeaderCopy of(const WorkspacePatient& patient);
};

// A window prepared with a department list and the header copy. The target
// empties its department list before it adds these rows, sets lblDeptCode to
// `stationCode`, copies the sixteen boxes and shows itself modeless.
struct PreparedWindow
{
    DepartmentList departments;
    QString stationCode;
    QString caption; // "" keeps the window's own caption
    HeaderCopy header;
};

// The pages of the workspace's results strip, in the strip's order: the
// workspace shows them, the results area fills them.
enum ResultsTab : int
{
    ResultsXray = 0,
    ResultsUltrasound = 1,
    ResultsCT = 2,
    ResultsLaboratory = 3,
    ResultsHeart = 4,
    ResultsRehabilitation = 5,
    ResultsNuclear = 6,
    ResultsPulmonary = 7,
    ResultsNeurology = 8,
    ResultsTabCount = 9
};

// Work typed on one of the workspace's pages and not saved yet.
struct PageWork
{
    QString page; // the page as the nurse knows it, "Vital Signs"
    QString work; // what would be lost, "2 unsaved vital signs"
    bool operator==(const PageWork&) const = default;
};

// What the pages and windows of the other areas may ask of the open
// workspace.
class Workspace
{
public:
    virtual ~Workspace() = default;

    // The patient in the header now.
    virtual WorkspacePatient patient() const = 0;
    // The workspace window: the parent of the pages, the owner of dialogs.
    virtual QWidget* window() = 0;

    // ---- the patient ----
    // Loads the workspace's admission or visit into the patient-search
    // component again (ReloadCurrentPatient); false when it cannot be loaded.
    virtual bool reloadPatient() = 0;
    // Reads the patient's record again and fills the header (LoadPatientRecord).
    virtual void reloadRecord() = 0;
    // A dialog changed what the header shows: the diet, the height and weight.
    virtual void setDiet(const QString& diet) = 0;
    virtual void setHeightWeight(const QString& height, const QString& weight) = 0;

    // ---- the workspace ----
    // "&Back to Patient list" and the exit buttons of the pages (cmdExit_Click).
    virtual void leave() = 0;
    // The questions of leaving; true when the user chose to leave (ConfirmLeave).
    virtual bool confirmLeave() = 0;
    // The orders cart holds orders not yet sent.
    virtual bool hasUnsentOrders() const = 0;
    // After orders were sent: the cart, the profile grid and the catalogues
    // are set up afresh (Form_Initialize).
    virtual void resetOrdering() = 0;
    // Reads the request status lists again (Get_CanPenProc).
    virtual void refreshRequestLists() = 0;
    // The supply request entry behind its account checks (CSR).
    virtual void openSupplyEntry() = 0;
    // The "Loading Patient Records" bar: a value from 0 to 100.
    virtual void setProgress(int percent) = 0;
    // The pending list of the request status lists holds a request; read it
    // right after refreshRequestLists().
    virtual bool pendingRequestsListed() = 0;
    // The record's edits in progress on the pages, as a phrase (unsavedWork()
    // without the orders cart); empty when none.
    virtual QString unsavedRecordWork() const = 0;
    // The same edits page by page, in the order of the tabs (none where the
    // workspace has no such pages).
    virtual QList<PageWork> unsavedPages() const { return {}; }
    // The admission's data were checked: the header's diagnosis and the
    // profile's admitting diagnosis show `diagnosis`, its chief complaints
    // `chiefComplaints`.
    virtual void setAdmittingTexts(const QString& diagnosis, const QString& chiefComplaints) = 0;
};

// The admission boxes of the "Patient Pro&File" page, as the workspace's
// patient load fills them.
struct AdmissionTexts
{
    QString admDiagnosis; // txtADMDiagnosis
    QString chiefComplaints; // txtChiefComplaints
    QString impression; // txtImpression
    QString mannerOfAdmission; // txtMannerOfAdmission
    bool operator==(const AdmissionTexts&) const = default;
};

// The loaded workspace, or null.
Workspace* openWorkspace();
// The workspace window registers itself while it exists.
void setOpenWorkspace(Workspace* workspace);

} // namespace services
