// "Height and Weight Entry": the height and weight of the workspace's patient
// (typed as digits, "." and "/", six characters at most). Save takes a number within the
// range a patient can have (a message and nothing saved otherwise; a box
// left blank keeps the value the header shows), writes them through
// STATION..sp_Nurse_Save_Patient_HTWT and copies them into the workspace's
// header; the window stays open until "Exit".
#pragma once

#include "platform/ui/Form.h"

#include <QString>

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

class frmHtWt : public ui::Dialog
{
    Q_OBJECT

public:
    frmHtWt();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void cmdOption_Click(int Index);

    std::array<QLineEdit*, 2> txtHeight {}; // 0 height (cm.), 1 weight (kg.)
    std::array<QPushButton*, 2> cmdOption {}; // 0 "Save", 1 "Exit"

    // What a box takes: a number from `low` to `high` in `unit`.
    struct Measure
    {
        QString name;
        QString unit;
        double low;
        double high;
    };
    static const Measure& measure(int Index); // 0 height (20-250 cm), 1 weight (0.3-400 kg)

private:
    // The text box `Index` as it is to be saved: `stored` when it is blank,
    // the trimmed number when it is one within its range; else the message,
    // the focus in the box and nullopt.
    std::optional<QString> valueToSave(int Index, const QString& stored) const;
};
