// "Discharges /Room Transfer": the room transfer of the patient open in the
// workspace. The nurse types the new room (or gets the patient's maintained
// room, the only room allowed then), the transfer time and whether the bed is
// an additional one (half the room's rate); the admission moves to the room,
// a maintained room is marked as used and the workspace and the patient's
// entry windows close. Their typed work is asked about before anything is
// written; a No keeps the dialog open and writes nothing.
//
// A move to another station is refused while requests of the patient are
// pending. The tab "Discharge Patient" is switched off when the dialog
// loads: patients are discharged in the discharge panel.
//
// The rate of the room validated last is kept while the program runs.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;

namespace discharge {
class DischargeOutcome;
struct DischargeInformation;
} // namespace discharge

class frmDischargeMenu : public ui::Dialog
{
    Q_OBJECT

public:
    frmDischargeMenu();
    ~frmDischargeMenu() override;

    enum Tab : int
    {
        TabDischarge = 0,
        TabTransfer = 1,
    };

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

    void SSTab1_Click();
    // Room validation (leaving the new-room box, Enter in it): true when the
    // room is known and the move is allowed.
    bool txtNewRoom_Validate();
    // Leaving the transfer time picker: true when the time is accepted.
    bool dtpTimeTransfer_Validate();
    // 0 "Save New Room", 1 "Cancel"
    void cmdTransfer_Click(int Index);
    // 0 "Save Discharge", 1 "Cancel"
    void cmdOptions_Click(int Index);

    // The rate of the room validated last (0 before any).
    static double KeptRoomRate();
    static void setKeptRoomRate(double rate);

    QTabWidget* SSTab1 = nullptr;
    // "Room Transfer"
    QLineEdit* txtOldRoom = nullptr;
    QLineEdit* txtOldStation = nullptr;
    QLineEdit* txtNewRoom = nullptr;
    QLineEdit* txtNewStation = nullptr;
    QTimeEdit* dtpTimeTransfer = nullptr;
    QCheckBox* chkAdditionBeds = nullptr;
    std::array<QPushButton*, 2> cmdTransfer {};
    // "Discharge Patient"
    QLineEdit* txtADMDate = nullptr;
    QLineEdit* txtADMTime = nullptr;
    QDateTimeEdit* dtpDCR = nullptr;
    std::unique_ptr<discharge::DischargeInformation> information;
    discharge::DischargeOutcome* outcome = nullptr;
    std::array<QPushButton*, 2> cmdOptions {};

private:
    void buildControls();
    void saveTransfer();
    void saveDischarge();
    // The transfer date-time: the server's date with the picker's time.
    QDateTime transferTime() const;
    bool hasMaintainedRoom() const;
    bool keepsMaintainedRoom() const;
    void closeMaintainedRoom(const QString& status);
    QString idNum() const;
    QString workspaceRoom() const;

    // The room the new-room box holds as validated (or the maintained room).
    QString m_roomValidated;
    bool m_inValidation = false;
};
