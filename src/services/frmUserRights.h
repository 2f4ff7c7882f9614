// The rights editor: search a nurse user of the station, tick the user's
// rights from the catalogue and save them. Modal; takes no input and returns
// nothing.
#pragma once

#include "platform/ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class CheckList;
class FlexGrid;
} // namespace ui

class frmUserRights : public ui::Dialog
{
    Q_OBJECT

public:
    frmUserRights();

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtEmployeeID = nullptr;
    QToolButton* cmdSearch = nullptr;
    QLineEdit* txtEmployee = nullptr;
    QGroupBox* fmeUsers = nullptr;
    ui::FlexGrid* grdUsers = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* chkSelectAll = nullptr;
    ui::CheckList* lstRights = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

    void cmdSearch_Click();
    void grdUsers_DblClick();
    void chkSelectAll_Click();
    void cmdSave_Click();
    void cmdClose_Click();

    // The right code of a line of lstRights: its last two characters, trimmed.
    static QString RightCodeOf(const QString& line);

private:
    void loadCatalogue();
    bool tickRightsOf(const QString& employeeCode);
    QString rightsText() const;
};
