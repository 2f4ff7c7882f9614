// "Discharge Notice": the discharge notices of the station, each marked not
// yet cleared or cleared by the Recovery Room; the nurse picks one to clear.
// The choice outlives the window: Valid and IDNum keep their values after it
// unloads, for the caller to read. Every close arms the main window's
// discharge-notice poll again.
#pragma once

#include "platform/ui/Form.h"

#include <QIcon>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

class frmDischargeNotice : public ui::Dialog
{
    Q_OBJECT

public:
    frmDischargeNotice();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void cmdSelect_Click();
    void cmdClose_Click();

    // A notice was chosen with "&Select" (false after any other close and
    // from every load), and its "Adm. #" as shown.
    static bool Valid() { return s_valid; }
    static QString IDNum() { return s_idNum; }

    // The list's columns.
    enum Column
    {
        ColPatient,
        ColRoom,
        ColAdmission,
        ColNurse,
        ColNoticeTime
    };

    QTreeWidget* lvwRequest = nullptr;
    QLabel* imgOpen = nullptr;
    QLabel* imgClear = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

    // The small icons of the list, keyed "open" and "clear" (each row holds
    // its key as the user data of its first column).
    static QIcon statusIcon(const QString& key);

private:
    static inline bool s_valid = false;
    static inline QString s_idNum;
};
