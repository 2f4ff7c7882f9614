// "Please Enter the Missing Information": completes the admitting diagnosis,
// the chief complaints and the diet of the workspace's admission through
// STATION..Nurse_UpdatePatientHistory, in one transaction, and copies them
// into the workspace's header. The diet code starts as the admission's stored
// one, so a save without a new pick keeps the diet.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frmCheckData : public ui::Dialog
{
    Q_OBJECT

public:
    frmCheckData();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void cmdDiet_Click();
    void cmdOption_Click(int Index);

    std::array<QPlainTextEdit*, 2> txtEntry {}; // 0 admitting diagnosis, 1 chief complaints
    std::array<QLineEdit*, 2> txtDiet {}; // 0 diet name, 1 diet code (hidden)
    QToolButton* cmdDiet = nullptr;
    std::array<QPushButton*, 2> cmdOption {}; // 0 "&Save", 1 "&Close"
};
