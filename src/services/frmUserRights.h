// The rights editor: search a nurse user of the station, tick the user's
// rights from the catalogue and save them. Modal; takes no input and returns
// nothing.
#pragma once

#include "services/UserSearchDialog.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace ui {
class CheckList;
}

class frmUserRights : public userAccess::UserSearchDialog
{
    Q_OBJECT

public:
    frmUserRights();

    QGroupBox* Frame1 = nullptr; // "1. Search User": the search row
    QGroupBox* Frame2 = nullptr;
    QCheckBox* chkSelectAll = nullptr;
    ui::CheckList* lstRights = nullptr;
    QPushButton* cmdSave = nullptr;

    void Form_Load() override;

    void cmdSearch_Click() override;
    void grdUsers_DblClick() override;
    void chkSelectAll_Click();
    void cmdSave_Click();

    // The right code of a line of lstRights: its last two characters, trimmed.
    static QString RightCodeOf(const QString& line);

private:
    void loadCatalogue();
    bool tickRightsOf(const QString& employeeCode);
    QString rightsText() const;
};
