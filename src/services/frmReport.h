// The report date-range prompt: the user picks the first and last day of a
// station report. Callers set the caption (which loads the dialog), show it
// modal, and go on when ReportDateFrom or ReportDateTo is not empty.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

class frmReport : public ui::Dialog
{
    Q_OBJECT

public:
    frmReport();

    QGroupBox* fraFrom = nullptr;
    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;
    std::array<QPushButton*, 2> cmdOption {}; // 0 "&View", 1 "&Close"

    void Form_Load() override;
    void cmdOption_Click(int Index);
};
