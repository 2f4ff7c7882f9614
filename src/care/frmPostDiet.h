// "Post New Diet": posts a new diet (or the same diet with new remarks or an
// extra meal) for the workspace's admission. The save re-validates the user,
// then writes the diet through STATION..Nurse_AppendDiet and the change into
// the station log (STATION..sp_Save_Station_Logs) in one transaction. Until a
// diet is picked the admission's current diet code is the one posted.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frmPostDiet : public ui::Dialog
{
    Q_OBJECT

public:
    frmPostDiet();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void cmdSearchDiet_Click();
    void Command1_Click(int Index);

    QLineEdit* txtOldDiet = nullptr;
    QLineEdit* txtNewDiet = nullptr;
    QToolButton* cmdSearchDiet = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QCheckBox* chkExtraMeal = nullptr;
    QLineEdit* txtDietCode = nullptr; // hidden: the diet code to be posted
    std::array<QPushButton*, 2> Command1 {}; // 0 "Save New diet", 1 "Cancel"

    // The remarks as loaded, for the station log.
    QString OldDietRemarks;

private:
    void LoadCurrentDiet();
    void searchDiet(const QString& text);
    void save();
};
