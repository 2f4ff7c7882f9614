// "Notification for Hemodialysis": tells the hemodialysis unit that a
// Recovery Room patient needs dialysis. The window shows the patient, takes
// the date, time and duration, the access, the dialyzer, the consultant and
// resident, the diagnosis, the dialysate, heparin, protamine sulfate, other
// orders and the transaction type, and sends them in one call of
// HEMODIALYSIS..sp_Save_Hemodialysis_Request. Its enlarged state shows the
// station's notifications; a double-click revokes one.
//
// Opening: Open(idNum, hospNum) loads the window afresh (every field at its
// default), sets IDNum and HospNum, loads the patient labels and shows it
// modal. It closes after a successful save, on "Exit" and on its close box.
// A patient with a pending notification (from any station) gets no second
// one: the save is refused with a message and the window stays open. A save
// or revoke that fails shows the error box and leaves the window as it was.
//
// The defaults: the date and time pickers start one hour after the server's
// clock (so late in the evening the date is tomorrow's); no day before the
// server's date can be picked.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

class frmNotificationforHemodialysis : public ui::Dialog
{
    Q_OBJECT

public:
    frmNotificationforHemodialysis();
    ~frmNotificationforHemodialysis() override;

    // Loads the window afresh for one admission and shows it modal.
    static void Open(const QString& idNum, const QString& hospNum);

    // ---- public properties ----
    QString IDNum; // admission number
    QString HospNum; // hospital number

    // ---- window events and handlers ----
    void Form_Load() override;
    void cmdOption_Click(int index); // 0 save, 1 exit
    void cmdList_Click(); // small and enlarged state
    void cmdDialyzer_Click(); // the dialyzer drop-down
    void mshflexDialyzer_Click(); // takes the current row
    void cmdConsultant_Click();
    void cmdResident_Click();
    void mshflexLsitHemodialysis_DblClick(); // revoke

    // The patient labels for the window's IDNum; the classification by
    // `idNum` (the workspace's admission number).
    void LoadHemoPatientHeader(const QString& idNum);
    // The station's notifications in the station list.
    void LoadHemoRequests();
    // The enlarged state shows the station list.
    bool IsEnlarged() const { return m_enlarged; }
    // The dialyzer drop-down is open.
    bool IsDialyzerListShown() const;

    // ---- controls ----
    // 0 "Lastname", 1 "Firstname", 2 "Middlename", 3 "BirthDate", 4 "Age",
    // 5 "Sex", 6 "Ward No.", 7 "Room No.", 8 "Classification"
    std::array<QLabel*, 9> lblData {};
    std::array<QDateTimeEdit*, 2> dtpHemo {}; // 0 date, 1 time
    QLineEdit* txtDuration = nullptr;
    std::array<QRadioButton*, 6> optAccessType {}; // AVF, AVS, FC, GRAFT, JC, SC
    std::array<QLineEdit*, 2> txtDialyzer {}; // 0 description, 1 code (hidden)
    QToolButton* cmdDialyzer = nullptr;
    QFrame* Picture6 = nullptr; // the dialyzer drop-down panel
    ui::FlexGrid* mshflexDialyzer = nullptr;
    enum DialyzerColumn : int
    {
        ColDialyzerCode = 1,
        ColDialyzerDescription = 2,
    };
    std::array<QLineEdit*, 2> txtConsultant {}; // 0 name, 1 doctor code (hidden)
    QToolButton* cmdConsultant = nullptr;
    std::array<QLineEdit*, 2> txtResident {};
    QToolButton* cmdResident = nullptr;
    QPlainTextEdit* txtDiagnosis = nullptr;
    std::array<QRadioButton*, 5> optDialysate {}; // Na, K, Glucose, Ca, KCL
    QLineEdit* txtHeparin = nullptr;
    QLineEdit* txtPS = nullptr; // protamine sulfate
    QPlainTextEdit* txtOthers = nullptr;
    std::array<QRadioButton*, 2> optTransaction {}; // Cash, Charge
    std::array<QPushButton*, 2> cmdOption {}; // 0 "Save && Send Notification to Hemo", 1 "Exit"
    QPushButton* cmdList = nullptr; // "List of Request Entered"
    QGroupBox* fraList = nullptr; // "List of Notification for Hemodialysis"
    ui::FlexGrid* mshflexLsitHemodialysis = nullptr;

private:
    void LoadDialyzers();
    bool IsHemoNotificationPending(const QString& idNum);
    void saveNotification();
    void lookUpDoctor(std::array<QLineEdit*, 2>& pair);
    void setEnlarged(bool on);
    void focusChanged(QWidget* from, QWidget* to);

    bool m_enlarged = false;
};
