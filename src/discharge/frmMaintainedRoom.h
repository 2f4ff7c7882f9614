// "Change Maintained Room": points the kept room of the patient search's
// current admission at another room. The room typed (or picked with the
// button beside the box) is looked up when the focus leaves the box, on Enter
// in it (which writes nothing) and again when the change is saved, so the
// station and rate sent always belong to the room shown.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace discharge {
class PatientHeaderFrame;
}

class frmMaintainedRoom : public ui::Dialog
{
    Q_OBJECT

public:
    frmMaintainedRoom();

    void Form_Load() override;

    // 0 "&Save", 1 "&Exit"
    void cmdOption_Click(int Index);
    void cmdRoom_Click();
    // Looks the box's room up; false (the focus back in the box) when unknown.
    bool txtRoom_Validate();

    discharge::PatientHeaderFrame* fraPatient = nullptr;
    QLineEdit* txtRoom = nullptr;
    QToolButton* cmdRoom = nullptr;
    std::array<QLabel*, 3> lblMaintainedRoom {}; // 2 the station's name
    std::array<QPushButton*, 2> cmdOption {};

    // The room kept before this change, and the station code and rate of the
    // last room looked up (the rate rounded to a whole number, halves to even).
    QString PreviousRoom() const { return m_previousRoom; }
    QString NewStation() const { return m_station; }
    qint32 NewRate() const { return m_rate; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeRoom();
    void save();

    QString m_previousRoom;
    QString m_station;
    qint32 m_rate = 0;
};
