// The discharge panel "Discharge Menu": lists the station's patients whom
// billing has cleared for discharge (their discharge notice processed) and
// discharges the one the nurse picks. The nurse checks the final diagnosis,
// chooses the result and the disposition, sets the discharge date and time
// and identifies again; the patient-search component records the discharge
// and the panel stores the final diagnosis in the admission's history. The
// discharged patient's workspace and entry windows close; their typed work is
// asked about before anything is written (a No keeps the panel as it is).
//
// Tab 0 lists the patients; tab 1, reached only by a double-click on a
// patient whose admission loads, holds the discharge entries. Every reset
// (load, back to tab 0, a No to the discharge question, after a discharge)
// forgets the pick and reloads the list.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <memory>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class FlexGrid;
}

namespace discharge {
class DischargeOutcome;
struct DischargeInformation;
} // namespace discharge

class frmDischargeComm : public ui::Dialog
{
    Q_OBJECT

public:
    frmDischargeComm();
    ~frmDischargeComm() override;

    // Columns of the list: 0 fixed, then the station procedure's columns.
    enum ListColumn : int
    {
        ColAdmission = 1,
        ColKey = 2,
        ColPatient = 3,
        ColNoticeDate = 4,
        ColGoodUpTo = 5,
        ColAdmitted = 6,
        ColRoom = 7,
        ColDoctor = 8,
    };

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

    void LoadPatientsForDischarge();
    void mshFlexDcrList_DblClick();
    void tabDcr_Click(int PreviousTab);
    // 0 "Exit", 1 "Save Discharge"
    void lblExit_Click(int Index);

    // The admission number of the patient picked, "" before a pick.
    QString PickedAdmission() const { return m_idNum; }

    QLabel* lblInfo = nullptr;
    QTabWidget* tabDcr = nullptr;
    ui::FlexGrid* mshFlexDcrList = nullptr;
    QLabel* lblPatient = nullptr;
    QLabel* imgPatient = nullptr;
    QLineEdit* txtADMDate = nullptr;
    QLineEdit* txtADMTime = nullptr;
    QDateTimeEdit* dtpDCR = nullptr;
    QPlainTextEdit* txtFinalDiagnosis = nullptr;
    std::unique_ptr<discharge::DischargeInformation> information;
    discharge::DischargeOutcome* outcome = nullptr;
    std::array<QPushButton*, 2> lblExit {};

private:
    void buildControls();
    void reset();
    void forgetPick();
    void saveDischarge();
    void saveFinalDiagnosis(const QString& diagnosis);

    QString m_idNum;
    QString m_key;
    QString m_room;
    QString m_doctor;
    QString m_finalDiagnosis;
    bool m_resetting = false;
};
