// The nurse user picker: look up a nurse user of the station by a search
// text and pick one with a double-click. Modal; the pick comes back in
// PickedEmployeeCode and PickedEmployeeName (both "" when nothing was picked).
#pragma once

#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

class frmUser : public ui::Dialog
{
    Q_OBJECT

public:
    frmUser();

    QLabel* Label1 = nullptr;
    QLineEdit* txtEmployeeID = nullptr;
    QToolButton* cmdSearch = nullptr;
    QLineEdit* txtEmployee = nullptr;
    QGroupBox* fmeUsers = nullptr;
    ui::FlexGrid* grdUsers = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

    void cmdSearch_Click();
    void grdUsers_DblClick();
    void cmdClose_Click();
};
