// The nurse user picker: look up a nurse user of the station by a search
// text and pick one with a double-click. Modal; the pick comes back in
// PickedEmployeeCode and PickedEmployeeName (both "" when nothing was picked).
#pragma once

#include "services/UserSearchDialog.h"

class frmUser : public userAccess::UserSearchDialog
{
    Q_OBJECT

public:
    frmUser();

    void Form_Load() override;

    void cmdSearch_Click() override;
    void grdUsers_DblClick() override;
};
