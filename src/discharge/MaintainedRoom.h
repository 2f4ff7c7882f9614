// What the two kept-room dialogs share: the room record an admission keeps
// while in the Recovery Room, and the patient header both show over it.
#pragma once

#include <QGroupBox>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace discharge {

// The admission's active maintained room (STATION..sp_Nurse_Check_Maintained_Room).
struct MaintainedRoomRecord
{
    QString OldRoomID;
    QString Station; // the station code, as stored
    double RoomRate = 0;
};

// The first row the check returns for `idNum`; none when the admission keeps
// no room.
std::optional<MaintainedRoomRecord> checkMaintainedRoom(const QString& idNum);

// The header frame: "PATIENT NAME", "ADM DATE", "HOSP. #" and "ADM. #"
// (lblInfo 0 to 3) over their values (lblInfo 4 to 7), filled from the
// patient search's current admission and the current patient's name.
class PatientHeaderFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit PatientHeaderFrame(QWidget* parent);

    void fill();
    // The admission number every statement of the dialogs sends (trimmed).
    QString admissionNumber() const;

    std::array<QLabel*, 8> lblInfo {};
};

// A sunken value label, as the dialogs show what they read.
QLabel* valuePanel(QWidget* parent, const QString& name);

// The dialogs' button row, right-aligned at the end of `root`: cmdOption(0)
// with `caption` and cmdOption(1) "&Exit", which is also the Esc key. A click
// runs `click` with the button's index, inside the error box's guard.
std::array<QPushButton*, 2> addOptionButtons(
    QDialog* dialog, QBoxLayout* root, const QString& caption, const std::function<void(int)>& click);

} // namespace discharge
