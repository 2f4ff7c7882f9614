// The patient workspace: the window in which the user works on one patient.
//
// Across its top the patient header (frame3); below it the main tab strip
// with the pages of ordering, request status and station reports, results,
// clinical documentation and the operation schedule, and at its right edge the
// action bar (cmdNextPatient) with the exit button. The window is an MDI child of the main
// window, shown modeless, and previews the keyboard (F5 to F11).
//
// Opening a patient: the patient search calls frmFinal::OpenPatient. The
// workspace loads when needed (Form_Load arms the one-shot Timer1), takes the
// hospital and admission numbers, selects the tab asked for and shows itself;
// the Timer1 tick then runs LoadPatientRecord, which fills the header. A
// workspace that is open with another patient is left first (the unsent
// orders prompt) and opened afresh, so a header never shows one patient
// beside another patient's number and no order picked for one patient can
// be sent under another.
//
// The window owns its header, action bar, tab strips, station reports list
// and loading meter. The pages of the areas (ordering::SendRequestsPage,
// submission::RequestStatusPage, results::ResultsPages, the clinical pages,
// care::ScheduleTab) own their controls and are built into hosts that this
// window leaves for them (workspace::hooks().AttachToWorkspace); the window
// reaches them, and the windows of the areas, through workspace::hooks()
// (WorkspaceHooks.h). The areas see the window only as a services::Workspace:
// the patient in the header as a value and a few actions.
//
// The window's code is split by area: frmFinal.cpp (construction and
// layout), frmFinalFrame.cpp (load, activation, timer, tabs, opening),
// frmFinalLoad.cpp (patient load and header), frmFinalActions.cpp (action
// bar), frmFinalKeys.cpp (function keys and leaving), frmFinalReports.cpp
// (station reports list).
#pragma once

#include "platform/ui/Form.h"
#include "services/Workspace.h"

#include <QString>
#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

namespace ui {
class FlexGrid;
} // namespace ui

class frmFinal : public ui::Form, public services::Workspace
{
    Q_OBJECT
public:
    // Pages of the main tab strip tabSSTab1.
    enum MainTab : int
    {
        TabSendRequests = 0, // "&Send Requests"
        TabNursesActivity = 1, // "Nurses Activity Request"
        TabViewResults = 2, // "&View Results"
        TabVitalSigns = 3, // "Vita&L Signs"
        TabNursesNotes = 4, // "&Nurses Notes"
        TabPatientProfile = 5, // "Patient Pro&File"
        TabClinicalSummary = 6, // "&Clinical Summary"
        TabScheduleOperation = 7, // "Schedule Operation"
    };
    // Pages of the results strip tabSSTab2 (services/Workspace.h).
    using ResultsTab = services::ResultsTab;
    using enum services::ResultsTab;
    // Indexes of the action bar cmdNextPatient (index 8 has no button).
    enum ActionButton : int
    {
        ActHeightWeight = 0,
        ActPharmacy = 1,
        ActCentralSupply = 2,
        ActChangeDiet = 3,
        ActDischargeTransfer = 4,
        ActPostCharges = 5,
        ActSendClearance = 6,
        ActCashAssessment = 7,
        ActHemodialysis = 8,
        ActAdministeredMeds = 9,
        ActClinicalAssessment = 10,
    };

    frmFinal();
    ~frmFinal() override;

    // ---- opening a patient (the patient search) ----

    // Opens the workspace for one patient on main tab `tab`: sets the reload
    // flags, loads the workspace when it is not loaded, writes `hospNum` into
    // txtPno and `idNum` into txtId, selects the tab (its tab switch runs at
    // once, rights and lazy loading included) and shows the window modeless.
    // When the workspace is open with another patient it is left first: the
    // question about that patient's typed work (the pages', the entry
    // windows'; No keeps it all), the unsent-orders prompt (YES sends the
    // cart, NO drops it), then the window is unloaded and loaded afresh.
    // When the send is refused or fails (the cart still holds orders) the
    // workspace stays as it is, with its patient and orders, and is returned.
    // Opening the patient already shown keeps the window, its header and its
    // cart, and only selects the tab. The header is filled by the Timer1
    // tick; call Timer1_Timer() on the answer to load it at once (tests,
    // benchmarks).
    static frmFinal& OpenPatient(const QString& hospNum, const QString& idNum, int tab = TabSendRequests);

    // A patient is in the header: the first character of txtPatient is not a blank.
    bool HasPatient() const;
    // The orders cart holds orders: more than 2 rows, or 2 rows with the
    // department of the first order filled.
    bool HasUnsentOrders() const;
    // The orders still in the cart ("2 unsent exam orders"), empty when none.
    QString unsavedWork() const override;
    // The clinical record's edits in progress only (without the orders cart).
    QString unsavedRecordWork() const override;
    // The same page by page ("Vital Signs": "1 unsaved vital sign").
    QList<services::PageWork> unsavedPages() const override;
    // The admission or visit in txtId is a visit: its trimmed last character
    // is "B" (`foldCase`: the patient load also takes "b").
    bool IsVisit(bool foldCase = false) const;
    // The load timer is armed (a patient load is pending).
    bool IsLoadPending() const;

    // ---- the frame ----

    // Lays out the cart and the profile grid, resets the ordering defaults,
    // re-reads the settings, empties the catalogue lists and fills the
    // station reports list. Runs at every load of the window.
    void Form_Initialize();
    // The one-shot patient load: disarms Timer1, runs LoadPatientRecord,
    // selects results sub-tab 0.
    void Timer1_Timer();
    // Arms the one-shot patient load (the window load, F5).
    void ArmPatientLoad();
    // Runs the main tab switch for the tab now selected (rights, lazy loads).
    void tabSSTab1_Click(int previousTab);
    // Runs the results tab switch for the sub-tab now selected.
    void tabSSTab2_Click(int previousTab);

    // ---- patient load and header ----

    // Fills the header from the patient-search component and the diet and
    // membership lookups, refreshes the request status lists, the banner
    // caption and the clearance-driven controls. An admission or visit that
    // cannot be loaded clears the header, disables the request controls and
    // the action bar and says so.
    void LoadPatientRecord();
    // Enables the request lists, their More buttons, Pharmacy, Central
    // Supply and Clinical Assessment by the account's cash-basis flags.
    void EnableRequestsByClearance();
    // Loads the workspace's admission or visit (txtId, txtPno) into the
    // patient-search component again, by its kind: ValidateAdmission for an
    // admission, OpenOutPatient for a visit (after which the component's
    // Admission answers for the visit). Every check of the workspace reads
    // the component after this call, so none reads another patient. False
    // when it cannot be loaded.
    bool ReloadCurrentPatient();
    // The sixteen header boxes that the charge and assessment windows copy.
    services::HeaderCopy HeaderTexts() const;

    // ---- services::Workspace: what the other areas see of the workspace ----
    services::WorkspacePatient patient() const override;
    QWidget* window() override { return this; }
    bool reloadPatient() override { return ReloadCurrentPatient(); }
    void reloadRecord() override { LoadPatientRecord(); }
    void setDiet(const QString& diet) override;
    void setHeightWeight(const QString& height, const QString& weight) override;
    void leave() override { cmdExit_Click(); }
    bool confirmLeave() override { return ConfirmLeave(); }
    bool hasUnsentOrders() const override { return HasUnsentOrders(); }
    void resetOrdering() override { Form_Initialize(); }
    void refreshRequestLists() override { Get_CanPenProc(); }
    void openSupplyEntry() override { CSR(); }
    void setProgress(int percent) override;
    bool pendingRequestsListed() override;
    void setAdmittingTexts(const QString& diagnosis, const QString& chiefComplaints) override;

    // ---- leaving ----

    // "&Back to Patient list" and the exit buttons of the pages: the question
    // about the patient's typed work, then ConfirmLeave().
    void cmdExit_Click();
    // The questions of leaving (the exit buttons, the end of the program):
    // when the cart holds orders the unsent-orders prompt (YES sends the
    // cart), then "Do you want to close the current window?". True when the
    // user chose to leave; the window is not unloaded here.
    bool ConfirmLeave();
    // Close-all routines (no caller in the program).
    void CloseWorkspaceAll();
    void CloseWorkspaceStopTimer();

    // ---- action bar ----

    void cmdNextPatient_Click(int index);
    // The supply request entry behind its account checks (F7 and the supply
    // request menu).
    void CSR();
    // The medicine request entry behind its account checks (F6).
    void OpenPharmacyEntry();
    // The charge entry behind its account checks ("Post Charges").
    void OpenPostCharges();
    // The cash assessment behind the Recovery Room cash-basis check.
    void OpenRRCashAssessment();

    // ---- station reports list ----

    // Lays out and fills mshflexReports from STATION..tbNurse_ReportList.
    void LoadReportsList();
    void mshflexReports_DblClick();

    // ---- procedures of other subsystems (workspace::hooks()) ----

    void cmdSave_Click(); // sends the orders cart (the ordering page's "&Save")
    void Get_CanPenProc(); // request status lists
    void Get_VitalSigns();
    void Get_HeartResults();
    void Get_PTResults();
    void Get_NuclearResults();

    // ---- window events ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

    QSize sizeHint() const override;

    // ---- the header (frame3) ----
    QGroupBox* frame3 = nullptr;
    QLineEdit* txtPatient = nullptr; // "Patient Name"
    QLineEdit* txtId = nullptr; // "Admission#"
    QLineEdit* txtDob = nullptr; // "Birthdate"
    QLineEdit* txtAge = nullptr; // "Age"
    QLineEdit* txtSex = nullptr; // "Sex"
    QLineEdit* txtPxAccount = nullptr; // "Patient Account:"
    QLineEdit* txtDoctor2 = nullptr; // "Attending Dr.:"
    QLineEdit* txtPno = nullptr; // "Hospital#"
    QLineEdit* txtStatus = nullptr; // "Status"
    QLineEdit* txtHt = nullptr; // "Ht.           cm."
    QLineEdit* txtBloodType = nullptr; // "B.T."
    QLineEdit* txtDiagnosis = nullptr; // "Admitting Diagnosis"
    QLineEdit* txtDateAdmitted = nullptr; // "ADM. Date"
    QLineEdit* txtRoom = nullptr; // "Room #"
    QLineEdit* txtAdiet = nullptr; // "Diet"
    QLineEdit* txtWt = nullptr; // "Wt           kg."
    std::array<QLabel*, 2> lblPhilhealth {}; // 0 "PHIC TYPE ", 1 the membership
    // Never shown; carried for the windows that copy or read them.
    QLineEdit* txtDoctor1 = nullptr; // "Admitting Dr.:"
    QLineEdit* txtDoctor3 = nullptr; // "Attending Dr.:"
    QLineEdit* txtDateDischarged = nullptr; // "DCR. Date"

    // ---- tabs ----
    QTabWidget* tabSSTab1 = nullptr;
    QTabWidget* tabSSTab2 = nullptr;

    // ---- "&Send Requests": the ordering page (ordering::SendRequestsPage) ----

    // ---- "Nurses Activity Request" ----
    // Where the request status page (submission) builds its lists of
    // processed, pending and resulted requests and the assessments: the left
    // column above the meter, the right column above the reports.
    QWidget* requestListsHost = nullptr;
    QWidget* pendingListHost = nullptr;
    QLabel* lblReportsHeading = nullptr; // "Reports"
    ui::FlexGrid* mshflexReports = nullptr; // station reports list
    std::array<QPushButton*, 2> cmdView {}; // 0 "Refresh", 1 "&Exit"
    QFrame* pctMeter = nullptr; // "Loading Patient Records" panel
    QLabel* lblMeter = nullptr;
    QProgressBar* ProgressBarMeter = nullptr;

    // ---- action bar ----
    std::array<QPushButton*, 11> cmdNextPatient {}; // index 8 stays null
    QPushButton* cmdExit = nullptr; // "&Back to Patient list"

    // ---- timer ----
    QTimer* Timer1 = nullptr; // one-shot patient load, 1 ms

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildHeader();
    void showHeaderStarts();
    QWidget* buildSendRequestsPage();
    QWidget* buildNursesActivityPage();
    QWidget* buildResultsPage();
    QWidget* buildActionBar();
    void setHeaderDesignValues();
    void blankAdmissionOnlyBoxes();
    bool loadAdmissionHeader();
    bool loadVisitHeader();
    void setHeaderDesignValuesKeepingNumbers();
    void readDiet();
    // The admission boxes of the profile page: `change` edits what they show.
    void changeAdmissionTexts(const std::function<void(services::AdmissionTexts&)>& change);
    void applyClearance();
    bool accountClosed();
    void setRequestControlsEnabled(bool on);
    void refuseUnloadedPatient();
    void openDischargeMenu(bool withAdmissionDate);
    void openDischargeOrder();
    void showStatementOfAccount();
    void runReport(const QString& reportType);

    int m_mainTab = 0; // the main tab before the last switch
    int m_resultsTab = 0;
    bool m_placed = false; // the sub-window was fitted into the main window
};
