// The exam remarks dialog "Remarks Entry": every exam pick passes through it
// before its order row is written. It asks for the priority (Routine or Stat),
// free remarks, the reason of the procedure, the specimen of a laboratory
// exam, a portable machine (x-ray, ultrasound) and an AM pick-up (laboratory),
// and hands the answers back in module variables (g().RemarksStat,
// RemarksText, RemarksReason, RemarksPortable, RemarksAMPickUp, SpecimenCode,
// TransplantID, DialysisID). Accepting also writes the patient's transplant
// and dialysis flags back through STATION..sp_Nurse_Update_OtherInfo and
// refreshes the workspace's banner.
//
// Showing it, the callers' side:
//   frmRemarks::setDeptID(tag);                 // and, for "LB", setExamID(code)
//   frmRemarks& d = ui::forms().get<frmRemarks>();   // the first touch loads it
//   d.lblSpecimen[1]->setEnabled(false);        // every department but "LB"
//   d.cmdSpecimen->setEnabled(false);
//   d.ShowModal();
//   if (g().RemarksCancelled) { g().RemarksCancelled = false; drop the pick; }
// AskFor() does exactly that. The load step reads DeptID and ExamID as they
// stand when the dialog is first touched in a showing.
//
// Every showing loads the dialog afresh: Enter (when its checks pass) and Esc
// unload it. DeptID and ExamID outlive it (they are module state). Esc sets
// RemarksCancelled and puts the results back to a neutral answer (routine, no
// remarks, no reason, no portable machine, no AM pick-up), so that nothing of
// an earlier exam is carried into a new one.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QToolButton;

namespace ui {
class FlexGrid;
}

class frmRemarks : public ui::Dialog
{
    Q_OBJECT

public:
    frmRemarks();
    ~frmRemarks() override;

    // ---- public properties (kept between showings) ----
    // The department tag of the exam; emptied by Enter and by Esc.
    static QString DeptID();
    static void setDeptID(const QString& tag);
    // The laboratory exam code (set for "LB" only); emptied by Enter.
    static QString ExamID();
    static void setExamID(const QString& code);

    // Shows the dialog for one exam as the picks do: DeptID, ExamID for "LB",
    // the specimen box and button disabled for any other department, modal.
    // True when accepted; after Esc it clears RemarksCancelled and answers
    // false.
    static bool AskFor(const QString& deptId, const QString& examId = QString());

    // ---- window events ----
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // ---- handlers ----
    void Command1_Click(); // "Enter"
    void Cancel(); // Esc
    void Option1_Click(int Index);
    void chkAMPickUp_Click();
    void cmdSpecimen_Click();
    void mshflexSpecimen_Click();
    void cmdReqDoc_Click();
    void cmdPhysiatrist_Click();

    // ---- controls ----
    QLabel* lblExam = nullptr; // "Examination Type"
    std::array<QRadioButton*, 3> Option1 {}; // 0 "Routine", 1 "Stat", 2 "Schedule" (never shown)
    QCheckBox* chkAMPickUp = nullptr; // "In AM Pick UP", laboratory only
    QGroupBox* fraSpecimen = nullptr;
    std::array<QLabel*, 2> lblSpecimen {}; // 0 "Specimen", 1 the chosen specimen
    QPushButton* cmdSpecimen = nullptr; // "..."
    QCheckBox* chkPortable = nullptr; // "Use Portable Machine", x-ray and ultrasound
    std::array<QLabel*, 3> lblRemarks {}; // "Remarks", reason, on-call
    QPlainTextEdit* txtRemarks = nullptr;
    QPlainTextEdit* txtReason = nullptr;
    QPushButton* Command1 = nullptr; // "Enter"
    // The reader box (taller layout only): 2 the code, 3 the name.
    QGroupBox* fraReader = nullptr;
    std::array<QLineEdit*, 4> txtRequestingDoctor {}; // only 2 and 3 exist
    QToolButton* cmdReqDoc = nullptr;
    QPlainTextEdit* txtOnCall = nullptr;
    // The specimen list panel.
    QFrame* Picture1 = nullptr;
    ui::FlexGrid* mshflexSpecimen = nullptr;
    enum SpecimenColumn : int
    {
        ColSpecimenCode = 1,
        ColSpecimenDescription = 2,
    };
    // Never shown: the patient's flags, the schedule and the physiatrist panel.
    QComboBox* cboTransplant = nullptr;
    QComboBox* cboDialysis = nullptr;
    QGroupBox* fraSchedule = nullptr;
    QDateEdit* DTPicker1 = nullptr; // "Schedule Date"
    QTimeEdit* DTPicker2 = nullptr; // "ScheduleTime"
    QGroupBox* fraPT = nullptr;
    QLineEdit* txtPhysiatrist = nullptr;
    QToolButton* cmdPhysiatrist = nullptr;
    QDateTimeEdit* dtpReffered = nullptr;
    QDateTimeEdit* dtpOrdered = nullptr;
    std::array<QRadioButton*, 2> optHanded {}; // "Left", "Right"
    QLabel* lblDept = nullptr;
    QLabel* lblLBExamID = nullptr;

    // The physiatrist chosen in the panel (nothing reads it).
    QString strPhysiatristCode;

    // Heights of the window: the usual one and the one with the reader box.
    static constexpr int kShortHeightTwips = 4200;
    static constexpr int kTallHeightTwips = 5730;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Activate_Step();
    void ResetSpecimenGrid();
    void SpecimenList();
    void setWindowHeight(int twips);
    void scheduleChanged();
    bool validateReader(bool leaving);
    bool validatePhysiatrist(bool leaving);
    bool searchDoctor(const QString& code, QString& resultCode, QString& name);

    bool m_activated = false;
    bool m_closing = false;
};
