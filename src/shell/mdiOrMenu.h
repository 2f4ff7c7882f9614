// The main window: the program's start-up object and the frame that holds
// every child window.
//
// Loading it (ui::forms().get<mdiOrMenu>()) runs the start-up: single
// instance, login, station identity, settings, the outside components and
// their connection hand-over, then the one-shot start-up timer that shows the
// splash and the patient search. Closing it runs the shutdown. Its menus and
// toolbar open the program's windows and the station reports; its timers keep
// the discharge alerts.
#pragma once

#include "platform/ui/Form.h"

#include <QMainWindow>
#include <QSet>
#include <QTimer>
#include <array>

class QAction;
class QColor;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace agent {
class CharacterHost;
}

namespace data {
class Recordset;
}

namespace shell {
class MdiClient;
class StatusBar;
} // namespace shell

class mdiOrMenu : public QMainWindow, public ui::FormBase
{
    Q_OBJECT

public:
    mdiOrMenu();
    ~mdiOrMenu() override;

    // ---- controls ----
    shell::MdiClient* mdiArea = nullptr; // the child windows' area, with the background picture
    QToolBar* Toolbar1 = nullptr;
    QWidget* Picture2 = nullptr; // the next charge slip number, at the toolbar's right end
    std::array<QLabel*, 2> lblCS {}; // 0 "Next Charge Slip #", 1 the number
    QPushButton* cmdDischarge = nullptr; // its background colour is also its property "backColor"
    QProgressBar* ProgressBar1 = nullptr;
    shell::StatusBar* StbEr = nullptr;
    agent::CharacterHost* Agent1 = nullptr;

    // The toolbar button with a key ("Open", "Report", "Exit", "Build"), or null.
    QToolButton* toolbarButton(const QString& key) const;

    // ---- menus: each menu and each item is an action (a menu's action
    // carries its drop-down: mnuFile->menu()) ----
    QAction* mnuFile = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuChargeSlip = nullptr;
    QAction* mnuUser = nullptr;
    QAction* mnuLogs = nullptr;
    QAction* mnuReports = nullptr;
    QAction* mnuAudit = nullptr;
    QAction* mnuMonthly = nullptr;
    QAction* mnuDiet = nullptr;
    QAction* mnuCensus = nullptr;
    QAction* mnuDischarge = nullptr;
    QAction* mnuDetailed = nullptr;
    QAction* mnuSummary = nullptr;
    QAction* mnuLedger = nullptr;
    QAction* mnuStayLogbook = nullptr;
    QAction* mnuInquiry = nullptr;
    QAction* mnuDischargeNoticeStatus = nullptr;
    QAction* mnuStayEntry = nullptr;
    QAction* mnuInfo = nullptr;
    QAction* mnuCF4 = nullptr;
    QAction* mnuRS = nullptr;
    QAction* mnuRecvbles = nullptr;
    QAction* mnuMaintained = nullptr;
    QAction* mnuChange = nullptr;
    QAction* mnuCancel = nullptr;
    QAction* mnuWindow = nullptr;
    QAction* mnuWindowBar0 = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuExitApps = nullptr;
    QAction* mnuListDischargeNotice = nullptr;

    // ---- timers (all disarmed until code arms them) ----
    QTimer Timer1; // 1000 ms, one-shot start-up timer
    QTimer tmrNotice; // 60000 ms, discharge-notice poll
    // The last discharge-notice poll failed (its error box was shown).
    bool m_noticePollFailed = false;
    QTimer tmrChkDischarge; // 10000 ms, ready-for-discharge poll
    QTimer tmrDischarge; // 50 ms, blink of cmdDischarge
    int BlinkStep = 0; // 0 to 11
    // The admissions ready for discharge at the last poll, and whether the
    // nurse sent the genie away while they were.
    QSet<QString> m_readyPatients;
    bool m_genieSentAway = false;

    // ---- window events ----
    void Form_Load() override; // the start-up
    void Form_Activate() override; // the next charge slip number
    // Asks before the program ends (shell::hooks().ConfirmProgramExit).
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override; // the shutdown
    // The desktop's work area changed: fits the active window into it.
    void SysInfo1_DisplayChanged();

    // ---- start-up timer ----
    void Timer1_Timer();

    // ---- menu commands ----
    void mnuOpen_Click();
    void mnuChargeSlip_Click();
    void mnuUser_Click();
    void mnuStayEntry_Click();
    void mnuInfo_Click();
    void mnuCF4_Click();
    void mnuRecvbles_Click();
    void mnuChange_Click();
    void mnuCancel_Click();
    void mnuExitApps_Click();

    // ---- toolbar ----
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& key);

    // ---- report commands ----
    void mnuAudit_Click();
    void mnuMonthly_Click();
    void mnuDiet_Click();
    void mnuCensus_Click();
    void mnuDischarge_Click();
    void mnuDetailed_Click();
    void mnuSummary_Click();
    void mnuLedger_Click();
    void mnuStayLogbook_Click();
    void mnuDischargeNoticeStatus_Click();
    void mnuRS_Click();
    // The exam inquiry of one department (nothing in the program calls them).
    void OpenExamInquiryCT();
    void OpenExamInquiryUS();
    void OpenExamInquiryXR();

    // ---- discharge alerts ----
    void tmrNotice_Timer();
    void tmrChkDischarge_Timer();
    void tmrDischarge_Timer();
    void AnnounceDischargeNotice();
    void mnuListDischargeNotice_Click();
    void Agent1_DblClick(const QString& CharacterID);
    // A click or Esc sent a character away: the genie stays away until a
    // patient who was not ready then is ready.
    void Agent1_Dismissed(const QString& CharacterID);
    void cmdDischarge_Click();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Start-up steps (Form_Load).
    void startUp();
    void fillStatusBar();
    void applySettingsToWindow();
    void createComponents();
    void prepareCodeSearch();
    void handOverConnection();
    void updateCaption();
    // The shutdown's release of the components.
    void releaseComponents();

    // Building the window.
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void showWindowList();
    QList<QWidget*> ownedWindows() const;
    // Runs a command with the program's catch-all: an error shows the error box.
    void command(const std::function<void()>& handler);
    void bind(QAction* action, void (mdiOrMenu::*handler)());

    static QSet<QString> readyAdmissions(data::Recordset rs);
    // The background colour of cmdDischarge.
    void setDischargeColour(const QColor& colour);

    // The toolbar's closed-account test (keys "Charges" and "Request"); true
    // when the account is closed and the message was shown.
    bool accountClosedForToolbar();
    void chargesFromToolbar();

    std::array<QToolButton*, 4> m_buttons {};
};
