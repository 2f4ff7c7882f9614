// The patient search ("Patient List"): the first working screen. It lists the
// station's in-patients or out-patients (STATION..sp_Get_OR_PatientList),
// narrows the list by one of last name, hospital number or admission number,
// marks billed patients in blue and cash-basis patients in red, validates the
// patient the user picks through the patient-search component, fills the
// current-patient variables every window reads, and opens the patient
// workspace (frmFinal) on one of three tabs.
//
// An MDI child of the main window, shown modeless; it stays open beside the
// workspace. The main window's patient menu items follow the pick: off after
// a search, after a pick that cannot be validated and when the window
// closes; on after a validated pick.
//
// Other windows read optPatientType[0] (in-patients listed), the list
// mshflexList at row SearchRow, and, when the workspace is left, disable the
// three links lblProcedures and give mshflexList the focus.
#pragma once

#include "platform/ui/Form.h"

#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class FlexGrid;
}

class frmSearch : public ui::Form
{
    Q_OBJECT

public:
    // Columns of mshflexList (column 0 is the fixed, unused column).
    enum ListColumn : int
    {
        ColHospNum = 1,
        ColIDNum = 2,
        ColPatientName = 3,
        ColAdmissionDate = 4,
        ColDischargeDate = 5,
        ColBillingDate = 6,
        ColCashBasis = 7, // "1": the account is on cash basis (hidden)
        ColCashBasisNote = 8, // departments on cash basis, each followed by "," (hidden)
        ListColumns = 9,
    };
    // The three links, by the workspace tab each opens.
    enum Link : int
    {
        LinkSendRequests = 0, // "Send Requests / Post charges"
        LinkResults = 1, // "View Clinical Results"
        LinkClinicalSummary = 2, // "Clinical Summary"
    };

    // Row colours (the window system's colour values: lowest byte red).
    static constexpr quint32 OddRowBack = 0xFFFFFF; // white
    static constexpr quint32 EvenRowBack = 0xFEE2C5; // light blue
    static constexpr quint32 RowText = 0x80000008; // window text
    static constexpr quint32 BilledText = 0xFF0000; // blue
    static constexpr quint32 CashBasisText = 0x0000FF; // red

    frmSearch();

    // ---- controls ----
    QFrame* fraHeading = nullptr; // "Patient Searching"
    QGroupBox* fraSearchType = nullptr; // "Search Type"
    std::array<QRadioButton*, 2> optPatientType {}; // 0 "In Patient", 1 "Out Patient"
    QFrame* picPanel = nullptr; // the search fields, buttons, legend, counter and links
    std::array<QLabel*, 3> lblSearch {}; // captions of the three search fields
    // 0 last name, 1 hospital number, 2 admission number
    std::array<QLineEdit*, 3> txtSearch {};
    QPushButton* Command1 = nullptr; // "&Search"
    QPushButton* Command2 = nullptr; // "&Refresh"
    // 0 "LEGEND:", 1 the cash-basis note of the current row (hidden when none)
    std::array<QLabel*, 2> lblLegend {};
    QLabel* lbl1 = nullptr; // "Rec. No."
    QLabel* lblRecNum = nullptr; // "3  out of  12"
    std::array<QLabel*, 3> lblProcedures {}; // the links (Link)
    ui::FlexGrid* mshflexList = nullptr;

    // ---- window events ----
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    // ---- control events ----
    void Command1_Click(); // search
    void Command2_Click(); // the same search
    void optPatientType_Click(int index);
    void txtSearch_Change(int index);
    void txtSearch_GotFocus(int index);
    void txtSearch_KeyPress(int index, int& KeyAscii);
    void mshflexList_EnterCell();
    void mshflexList_Click();
    void mshflexList_DblClick();
    void mshflexList_MouseDown(int Button, int Shift, const QPoint& pos);
    void lblProcedures_Click(int index);
    void lblProcedures_MouseMove(int index);

    // The patient-type switch without the click: clears the pick and the
    // counter, loads the window's list afresh and puts the focus in the
    // last-name field.
    void ResetSearch();

    // After a room transfer: the list is read again with the same criteria
    // (a patient moved to another station leaves it) and the moved patient,
    // still listed, is picked again, so the current-patient variables and
    // the patient information box carry the new room. A patient no longer
    // listed leaves nothing picked.
    void ShowMovedPatient(const QString& idNum);

    // After the discharge of `idNum`: the list is read again as after a
    // room transfer, so the discharged patient leaves it. A workspace open on
    // that patient keeps working with the current-patient values until it
    // closes, however it closes; the list is read again then.
    void ShowDischargedPatient(const QString& idNum);

    // The list holds patients: more than 2 rows, or 2 rows with the hospital
    // number of row 1 filled.
    bool HasPatients() const;

    // The list row of an admission or visit number; 0 when it is not listed.
    int RowOf(const QString& idNum) const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QWidget* buildSearchFields();
    QWidget* buildLegend();
    QWidget* buildLinks();

    // The window load's own steps (also run by the patient-type switch).
    void loadWindow();
    // Empties the grid and gives it its 9 columns, headings and widths.
    void layOutList();
    // The patient name takes the width the other columns leave in the list.
    void widenNameColumn();
    // Search: clears the pick, refills the list, switches the search menus off.
    void search();
    void LoadPatientList();
    // Colours every data row; `advance` hears each row done.
    void ColourPatientRows(const std::function<void(int row)>& advance = {});
    // Validates the patient of the current row and fills the current-patient
    // variables; false when the component cannot load the admission or visit.
    bool selectPatient();
    void openWorkspace(int row, int tab);
    // The last pick (click or Enter in the list) validated its patient.
    bool m_picked = false;
    // Reads the list again when the workspace of a discharged patient goes.
    QMetaObject::Connection m_rereadWhenWorkspaceCloses;
    void setLinksEnabled(bool on);
    // The main window's items that need a patient (when it is loaded).
    enum PatientMenu : int
    {
        MenuInquiry = 1, // "&Inquiry"
        MenuRS = 2, // "Request Status"
        MenuInfo = 4, // "Personal Info"
        MenuLedger = 8, // "Patient's Ledger"
        MenuMaintained = 16, // "&Maintained Room"
        AllPatientMenus = 31,
    };
    static void setPatientMenus(int items, bool on);

    bool m_loading = false; // the window load is running (no option clicks)
    bool m_placed = false; // the sub-window was fitted into the main window
};
