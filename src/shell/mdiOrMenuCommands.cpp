// The main window's menus, toolbar and status bar, and the commands of the
// menus and the toolbar.
#include "shell/mdiOrMenu.h"

#include "platform/data/Connection.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "shell/MdiClient.h"
#include "shell/ShellHooks.h"
#include "shell/ShellVariables.h"
#include "shell/StatusBar.h"
#include "shell/ToolbarIcons.h"
#include "shell/frmInfo.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

// Caption of every message box in this file, through inform() and accountClosedForToolbar().
const QString kNotification = QStringLiteral("Notification");

// Shows an OK-only box with the given icon (information by default) and the shared caption;
// callers pass vbCritical to change only the icon.
void inform(const QString& text, int icon = ui::vbInformation)
{
    ui::MsgBox(text, icon | ui::vbOKOnly, kNotification);
}

// The object name lets the item be found by name later, apart from its caption.
QAction* addItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

// Returns the menu's own action, not the QMenu: callers reach the drop-down through ->menu(), and
// disabling the returned action greys the whole menu. Both the menu and its action carry the name.
QAction* addMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    QAction* action = menu->menuAction();
    action->setObjectName(name);
    return action;
}

// An item of the menu bar itself, with a command of its own.
QAction* addBarItem(QMenuBar* bar, const QString& name, const QString& caption)
{
    QAction* item = bar->addAction(caption);
    item->setObjectName(name);
    return item;
}

// A toolbar caption padded with blanks, as the design has it.
QString padded(const QString& caption, int width)
{
    // Pads on the right and never cuts a longer caption; "Patient List" (12 characters) at width
    // 21 gets 9 trailing blanks.
    return caption.leftJustified(width, QLatin1Char(' '));
}

} // namespace

// ---------------------------------------------------------------------------
// Building
// ---------------------------------------------------------------------------

void mdiOrMenu::bind(QAction* action, void (mdiOrMenu::*handler)())
{
    // Every menu command runs inside command(), as the toolbar buttons and cmdDischarge do, so all
    // commands take the same path; the member-function pointer is copied into the lambda, so bind
    // needs no per-command code.
    connect(action, &QAction::triggered, this,
        [this, handler] { command([this, handler] { (this->*handler)(); }); });
}

// The order of the addMenu/addBarItem calls is the order on the menu bar, and all fields must be
// assigned before the bind() calls at the end.
void mdiOrMenu::buildMenus()
{
    // QMainWindow::menuBar() creates the bar on first use, so no bar has to exist beforehand.
    QMenuBar* bar = menuBar();

    mnuFile = addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuOpen = addItem(mnuFile->menu(), QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    mnuChargeSlip
        = addItem(mnuFile->menu(), QStringLiteral("mnuChargeSlip"), QStringLiteral("Charge Slip Setting"));
    mnuUser = addItem(mnuFile->menu(), QStringLiteral("mnuUser"), QStringLiteral("User Settings"));
    mnuLogs = addItem(mnuFile->menu(), QStringLiteral("mnuLogs"), QStringLiteral("User Logs"));

    mnuReports = addMenu(bar, QStringLiteral("mnuReports"), QStringLiteral("R&eports"));
    QMenu* reports = mnuReports->menu();
    mnuAudit = addItem(reports, QStringLiteral("mnuAudit"), QStringLiteral("Audit Report"));
    mnuMonthly = addItem(reports, QStringLiteral("mnuMonthly"), QStringLiteral("Monthly Report"));
    mnuDiet = addItem(reports, QStringLiteral("mnuDiet"), QStringLiteral("Diet List"));
    mnuCensus = addItem(reports, QStringLiteral("mnuCensus"), QStringLiteral("Census Report"));
    mnuDischarge = addItem(reports, QStringLiteral("mnuDischarge"), QStringLiteral("Discharges for the Day"));
    mnuDetailed = addItem(reports, QStringLiteral("mnuDetailed"), QStringLiteral("Income Report (Detailed)"));
    mnuSummary = addItem(reports, QStringLiteral("mnuSummary"), QStringLiteral("Income Report (Summary)"));
    mnuLedger = addItem(reports, QStringLiteral("mnuLedger"), QStringLiteral("Patient's Ledger"));
    mnuStayLogbook = addItem(reports, QStringLiteral("mnuStayLogbook"), QStringLiteral(" Stay Logbook"));
    // Reached through the toolbar's "View Reports" drop-down only.
    for (QAction* item : { mnuAudit, mnuMonthly, mnuDiet, mnuCensus, mnuDischarge }) {
        // Hidden and disabled items are still bound below, and Toolbar1_ButtonMenuClick calls
        // their handlers directly, so the toolbar drop-down works whatever state these actions are
        // in.
        item->setVisible(false);
        item->setEnabled(false);
    }
    // The ledger starts greyed; mnuRecvbles_Click greys it again, together with mnuInfo and mnuRS.
    mnuLedger->setEnabled(false);

    mnuInquiry = addMenu(bar, QStringLiteral("mnuInquiry"), QStringLiteral("&Inquiry"));
    QMenu* inquiry = mnuInquiry->menu();
    mnuDischargeNoticeStatus = addItem(inquiry, QStringLiteral("mnuDischargeNoticeStatus"),
        QStringLiteral("Patient Discharge Notice Status"));
    mnuStayEntry = addItem(inquiry, QStringLiteral("mnuStayEntry"), QStringLiteral("Patient Stay Entry"));
    mnuInfo = addItem(inquiry, QStringLiteral("mnuInfo"), QStringLiteral("Personal Info"));
    mnuCF4 = addItem(inquiry, QStringLiteral("mnuCF4"), QStringLiteral("PhilHealth CF4 Entry"));
    mnuRS = addItem(inquiry, QStringLiteral("mnuRS"), QStringLiteral("Request Status"));
    // Like mnuLedger, these two start greyed and are greyed again by mnuRecvbles_Click.
    mnuInfo->setEnabled(false);
    mnuRS->setEnabled(false);

    // A bar item has no drop-down, so a click on the bar itself runs mnuRecvbles_Click.
    mnuRecvbles = addBarItem(bar, QStringLiteral("mnuRecvbles"), QStringLiteral("&Receivable Update"));

    mnuMaintained = addMenu(bar, QStringLiteral("mnuMaintained"), QStringLiteral("&Maintained Room"));
    mnuChange = addItem(
        mnuMaintained->menu(), QStringLiteral("mnuChange"), QStringLiteral("Change Maintained Room"));
    mnuCancel = addItem(
        mnuMaintained->menu(), QStringLiteral("mnuCancel"), QStringLiteral("Cancel Maintained Room"));
    // Greying the menu's action makes Change and Cancel unreachable while it stays disabled.
    mnuMaintained->setEnabled(false);

    mnuWindow = addMenu(bar, QStringLiteral("mnuWindow"), QStringLiteral("&Window"));
    // The separator is the one lasting item; showWindowList deletes every other item and rebuilds
    // the list under it.
    mnuWindowBar0 = mnuWindow->menu()->addSeparator();
    mnuWindowBar0->setObjectName(QStringLiteral("mnuWindowBar0"));
    // The list is rebuilt each time the menu opens, so it always matches the windows open at that
    // moment.
    connect(mnuWindow->menu(), &QMenu::aboutToShow, this, &mdiOrMenu::showWindowList);

    mnuExit = addMenu(bar, QStringLiteral("mnuExit"), QStringLiteral("&Exit"));
    mnuExitApps = addItem(mnuExit->menu(), QStringLiteral("mnuExitApps"), QStringLiteral("Exit Application"));

    mnuListDischargeNotice = addBarItem(
        bar, QStringLiteral("mnuListDischargeNotice"), QStringLiteral("&List Discharge Notices"));

    // The bindings come after all fields are assigned, because bind connects the actions those
    // fields hold.
    bind(mnuOpen, &mdiOrMenu::mnuOpen_Click);
    bind(mnuChargeSlip, &mdiOrMenu::mnuChargeSlip_Click);
    bind(mnuUser, &mdiOrMenu::mnuUser_Click);
    bind(mnuAudit, &mdiOrMenu::mnuAudit_Click);
    bind(mnuMonthly, &mdiOrMenu::mnuMonthly_Click);
    bind(mnuDiet, &mdiOrMenu::mnuDiet_Click);
    bind(mnuCensus, &mdiOrMenu::mnuCensus_Click);
    bind(mnuDischarge, &mdiOrMenu::mnuDischarge_Click);
    bind(mnuDetailed, &mdiOrMenu::mnuDetailed_Click);
    bind(mnuSummary, &mdiOrMenu::mnuSummary_Click);
    bind(mnuLedger, &mdiOrMenu::mnuLedger_Click);
    bind(mnuStayLogbook, &mdiOrMenu::mnuStayLogbook_Click);
    bind(mnuDischargeNoticeStatus, &mdiOrMenu::mnuDischargeNoticeStatus_Click);
    bind(mnuStayEntry, &mdiOrMenu::mnuStayEntry_Click);
    bind(mnuInfo, &mdiOrMenu::mnuInfo_Click);
    bind(mnuCF4, &mdiOrMenu::mnuCF4_Click);
    bind(mnuRS, &mdiOrMenu::mnuRS_Click);
    bind(mnuRecvbles, &mdiOrMenu::mnuRecvbles_Click);
    bind(mnuChange, &mdiOrMenu::mnuChange_Click);
    bind(mnuCancel, &mdiOrMenu::mnuCancel_Click);
    bind(mnuExitApps, &mdiOrMenu::mnuExitApps_Click);
    bind(mnuListDischargeNotice, &mdiOrMenu::mnuListDischargeNotice_Click);
}

// The entry windows and viewers the main window owns (top-level windows of
// the program), as they are shown now.
QList<QWidget*> mdiOrMenu::ownedWindows() const
{
    // A window qualifies only if it is not this window, is top-level, has this window as parent,
    // is visible and is not a dialog; modal prompts are therefore never listed.
    QList<QWidget*> windows;
    for (ui::FormBase* form : ui::forms().loaded()) {
        QWidget* w = form->widget();
        if (w != this && w->isWindow() && w->parentWidget() == this && w->isVisible()
            && !qobject_cast<QDialog*>(w))
            windows.append(w);
    }
    return windows;
}

// The Window menu lists the open child windows under its (empty) first item:
// the sub-windows of the child area, then the entry windows above it.
void mdiOrMenu::showWindowList()
{
    QMenu* menu = mnuWindow->menu();
    const QList<QAction*> items = menu->actions();
    // Removal is by identity against the saved separator, so items from the previous opening never
    // pile up.
    for (QAction* item : items) {
        if (item == mnuWindowBar0)
            continue;
        menu->removeAction(item);
        // deleteLater defers destruction until control returns to the event loop, so the actions
        // are not destroyed while the menu is still handling aboutToShow.
        item->deleteLater();
    }
    const QList<QMdiSubWindow*> windows = mdiArea->subWindowList();
    // One counter runs through both lists: with two visible sub-windows and one entry window, the
    // items read "&1 …", "&2 …" and "&3 …".
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        // Hidden sub-windows take no number.
        if (!window->isVisible())
            continue;
        ++number;
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(window->windowTitle()));
        item->setCheckable(true);
        // The check mark goes only on the active sub-window.
        item->setChecked(window == mdiArea->activeSubWindow());
        // A QPointer turns null if the window closes between listing and click, and the lambda
        // then does nothing; using mdiArea as context ends the connection along with the area.
        const QPointer<QMdiSubWindow> target(window);
        connect(item, &QAction::triggered, mdiArea, [this, target] {
            if (target)
                mdiArea->setActiveSubWindow(target);
        });
    }
    for (QWidget* window : ownedWindows()) {
        ++number;
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(window->windowTitle()));
        item->setCheckable(true);
        // For a top-level window, "active" means it holds the keyboard focus at the system level.
        item->setChecked(window->isActiveWindow());
        const QPointer<QWidget> target(window);
        connect(item, &QAction::triggered, this, [target] {
            if (!target)
                return;
            // raise() brings the window to the front and activateWindow() gives it the focus; the
            // main window's child area is not involved.
            target->raise();
            target->activateWindow();
        });
    }
}

// Builds the buttons, the discharge button and progress bar, a spacer, and the charge slip panel,
// in that order from left to right.
void mdiOrMenu::buildToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // Not movable, not floatable and with no context menu, so the user can neither move nor hide
    // the toolbar.
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(32, 32));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);

    // A design with an empty menu gives a plain button; otherwise the button only opens its
    // drop-down.
    struct Design
    {
        QString caption;
        QString key;
        QString toolTip;
        QIcon icon;
        QList<QPair<QString, QString>> menu; // caption, key
    };
    // The index in this array is both the toolbar position and the slot in m_buttons.
    const Design designs[] = {
        { padded(QStringLiteral("Patient List"), 21), QStringLiteral("Open"), QStringLiteral("Patient List"),
            shell::icons::patientList(), {} },
        { QStringLiteral("View Reports"), QStringLiteral("Report"), QStringLiteral("Reports"),
            shell::icons::reports(),
            { { QStringLiteral("Audit Report"), QStringLiteral("Audit") },
                { QStringLiteral("Monthly Report"), QStringLiteral("Month") },
                { QStringLiteral("Diet List"), QStringLiteral("Diet") },
                { QStringLiteral("Census Report"), QStringLiteral("Census") },
                { QStringLiteral("Discharges For the Day"), QStringLiteral("Discharge") } } },
        { padded(QStringLiteral("Exit Application"), 22), QStringLiteral("Exit"),
            QStringLiteral("Exit Application"), shell::icons::exitApp(),
            { { QStringLiteral("Exit Application"), QStringLiteral("Exit") } } },
        { QStringLiteral("Build Nursery Packages"), QStringLiteral("Build"),
            QStringLiteral("Build Nursery Package"), shell::icons::buildPackage(), {} },
    };
    // The loop runs over m_buttons' size and reads designs by the same index, so m_buttons must
    // not hold more slots than designs has entries (four here).
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        const Design& design = designs[i];
        auto* button = new QToolButton(Toolbar1);
        // For example "Toolbar1_Open" for the patient list button.
        button->setObjectName(QStringLiteral("Toolbar1_") + design.key);
        button->setText(design.caption);
        button->setToolTip(design.toolTip);
        button->setIcon(design.icon);
        button->setIconSize(Toolbar1->iconSize());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        // toolbarButton() finds buttons by this property.
        button->setProperty("key", design.key);
        // The key is copied so the lambda does not hold a reference into the local designs array,
        // which ends with this function.
        const QString key = design.key;
        connect(button, &QToolButton::clicked, this,
            [this, key] { command([this, key] { Toolbar1_ButtonClick(key); }); });
        if (!design.menu.isEmpty()) {
            auto* menu = new QMenu(button);
            // Each item sends its own key, for example "Month", which Toolbar1_ButtonMenuClick
            // maps to mnuMonthly_Click.
            for (const auto& [caption, itemKey] : design.menu) {
                QAction* item = menu->addAction(caption);
                item->setObjectName(QStringLiteral("ButtonMenu_") + itemKey);
                item->setProperty("key", itemKey);
                connect(item, &QAction::triggered, this,
                    [this, itemKey] { command([this, itemKey] { Toolbar1_ButtonMenuClick(itemKey); }); });
            }
            // A click anywhere on the button opens its menu: the button
            // itself has no command of its own.
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
        }
        Toolbar1->addWidget(button);
        // Stored so that toolbarButton() can search the buttons by key later.
        m_buttons[i] = button;
    }

    // The discharge alert button and the patient lists' progress bar show and
    // hide on their own inside one holder.
    auto* holder = new QWidget(Toolbar1);
    holder->setObjectName(QStringLiteral("Toolbar1_Holder"));
    auto* row = new QHBoxLayout(holder);
    // Together with the spacing, the margins keep the two widgets apart from the buttons and from
    // each other when both are shown.
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(10);

    cmdDischarge = new QPushButton(holder);
    cmdDischarge->setObjectName(QStringLiteral("cmdDischarge"));
    cmdDischarge->setToolTip(QStringLiteral("There are available Patient(s) ready to be Discharge!"));
    // A fixed size keeps the toolbar from reflowing as the button's colour changes.
    cmdDischarge->setFixedSize(45, 39);
    cmdDischarge->setIcon(shell::icons::patientList());
    cmdDischarge->setIconSize(QSize(28, 28));
    // A toolbar button: a click leaves the focus in the window being worked
    // in (the button hides once no patient waits, and a focus it held would
    // pass on to whatever window comes next in the chain).
    cmdDischarge->setFocusPolicy(Qt::NoFocus);
    // Starts in the dark red that is also blink steps 5 and 6 of tmrDischarge_Timer.
    setDischargeColour(QColor(64, 0, 0));
    connect(cmdDischarge, &QPushButton::clicked, this, [this] { command([this] { cmdDischarge_Click(); }); });
    // Hidden and disabled until tmrChkDischarge_Timer finds a patient ready for discharge.
    cmdDischarge->setEnabled(false);
    cmdDischarge->setVisible(false);
    row->addWidget(cmdDischarge);

    ProgressBar1 = new QProgressBar(holder);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFixedWidth(225);
    // A bare bar with no percentage text, hidden until it is needed.
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setVisible(false);
    row->addWidget(ProgressBar1);
    Toolbar1->addWidget(holder);

    auto* spacer = new QWidget(Toolbar1);
    // The expanding spacer pushes the charge slip panel to the right edge.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar1->addWidget(spacer);

    Picture2 = new QWidget(Toolbar1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // A fixed caption; the number sits in lblCS[1].
    lblCS[0] = new QLabel(QStringLiteral("Next Charge Slip #"), Picture2);
    lblCS[0]->setObjectName(QStringLiteral("lblCS_0"));
    QFont caption(QStringLiteral("Tahoma"));
    caption.setPointSize(12);
    lblCS[0]->setFont(caption);
    lblCS[1] = new QLabel(Picture2);
    lblCS[1]->setObjectName(QStringLiteral("lblCS_1"));
    QFont number(QStringLiteral("Tahoma"));
    // The number is larger and bold; with the red colour below, it stands out from its caption.
    number.setPointSizeF(15.75);
    number.setBold(true);
    lblCS[1]->setFont(number);
    lblCS[1]->setStyleSheet(QStringLiteral("color: #ff0000;"));
    lblCS[1]->setMinimumWidth(90);
    // Nothing in this file sets this label's text; it is handed to modGlobals, which holds it from
    // here on.
    modGlobals::SetNextChargeSlipLabel(lblCS[1]);
    auto* panel = new QHBoxLayout(Picture2);
    panel->setContentsMargins(8, 0, 12, 0);
    panel->addWidget(lblCS[0]);
    panel->addWidget(lblCS[1]);
    Toolbar1->addWidget(Picture2);
}

// A linear search by the "key" property that skips empty slots. A key that no design has, such as
// "Charges", returns nullptr, so callers must check the result.
QToolButton* mdiOrMenu::toolbarButton(const QString& key) const
{
    for (QToolButton* button : m_buttons) {
        if (button && button->property("key").toString() == key)
            return button;
    }
    return nullptr;
}

void mdiOrMenu::buildStatusBar()
{
    // The status bar is parented to the main window, which takes it over through setStatusBar.
    StbEr = new shell::StatusBar(this);
    setStatusBar(StbEr);
}

// ---------------------------------------------------------------------------
// Menu commands
// ---------------------------------------------------------------------------

void mdiOrMenu::mnuOpen_Click()
{
    // The same command as the toolbar's "Open" button.
    shell::hooks().ShowPatientSearch();
}

void mdiOrMenu::mnuChargeSlip_Click()
{
    // The user who validates, not the one logged in, must hold right 20.
    const QString validatedUser = shell::hooks().ValidateTransactionUser();
    // Here the right is checked for the validated user, while the other commands pass an empty
    // user.
    if (shell::hooks().HasRight(QStringLiteral("20"), validatedUser))
        shell::hooks().ShowChargeSlipSetting();
    else
        inform(QStringLiteral("Sorry, you don't have access right for Charge Slip Setting."));
}

void mdiOrMenu::mnuUser_Click()
{
    // The password is asked once: after a refusal the rights editor stays closed.
    if (g().CurrentUser->checkusersettings())
        shell::hooks().ShowUserRights();
    else
        inform(QStringLiteral("Invalid Password"), ui::vbCritical);
}

// Needs a current patient: an IDNum of only blanks counts as none.
void mdiOrMenu::mnuStayEntry_Click()
{
    const ShellVariables& v = g();
    if (v.IDNum.trimmed().isEmpty()) {
        inform(QStringLiteral("Please select a patient."));
        return;
    }
    // The window title is "Stay Time - " followed by the patient name.
    shell::hooks().ShowStayEntry(v.IDNum, QStringLiteral("Stay Time - ") + v.PatientName);
}

void mdiOrMenu::mnuInfo_Click()
{
    // Modal: the main window waits until the form closes.
    ui::forms().showModal<frmInfo>();
}

void mdiOrMenu::mnuCF4_Click()
{
    try {
        const ShellVariables& v = g();
        // The unique_ptr owns the entry object, which is destroyed when this block ends, after
        // ShowEntry returns.
        std::unique_ptr<components::ICf4Entry> entry = v.CurrentUser->HalcyraClasses().clsCF4();
        entry->setIDNum(v.IDNum);
        entry->setStationID(g().StationCode);
        // The title reads "PhilHealth CF4 Entries  - " (two blanks, from the joined pieces), then
        // the patient name and the untrimmed IDNum in parentheses.
        entry->setTitle(QStringLiteral("PhilHealth CF4 Entries ") + QStringLiteral(" - ") + v.PatientName
            + QStringLiteral(" ( ") + v.IDNum + QStringLiteral(" )"));
        entry->setShowPrint(false);
        entry->setHospitalName(g().HospitalName);
        entry->setHospitalAddress(g().HospitalAddress);
        // The path is joined with a backslash onto the program folder.
        entry->setReportPath(modGlobals::AppPath() + QStringLiteral("\\Reports"));
        entry->setEmployeeCode(v.CurrentUser->EmployeeCode());
        entry->setShowCF3(true);
        entry->ShowEntry();
    } catch (const std::exception& error) {
        // Only std::exception is caught here; any other exception passes on to the caller.
        modGlobals::ReportError(error);
    }
}

void mdiOrMenu::mnuRecvbles_Click()
{
    // Set before the right test, so a refused user still leaves print enabled.
    g().ViewerPrintEnabled = true;
    // Right "13", checked for the logged-in user (empty user argument).
    if (!shell::hooks().HasRight(QStringLiteral("13"), QString())) {
        inform(QStringLiteral("Sorry, you don't have access right for Receivable Entry."));
        return;
    }
    // These three items are greyed before the receivable window opens.
    mnuInfo->setEnabled(false);
    mnuLedger->setEnabled(false);
    mnuRS->setEnabled(false);
    shell::hooks().ShowReceivableUpdate();
}

void mdiOrMenu::mnuChange_Click()
{
    shell::hooks().ShowChangeMaintainedRoom();
}

void mdiOrMenu::mnuCancel_Click()
{
    shell::hooks().ShowCancelMaintainedRoom();
}

void mdiOrMenu::mnuExitApps_Click()
{
    // Exit goes through Unload.
    Unload();
}

// ---------------------------------------------------------------------------
// Toolbar
// ---------------------------------------------------------------------------

void mdiOrMenu::Toolbar1_ButtonClick(const QString& key)
{
    // "Report", "Exit" and "Build" do nothing: their commands are in the
    // drop-down items. No button carries "Charges" or "Request".
    if (key == QLatin1String("Open"))
        shell::hooks().ShowPatientSearch();
    else if (key == QLatin1String("Charges"))
        chargesFromToolbar();
    else if (key == QLatin1String("Request"))
        accountClosedForToolbar();
}

void mdiOrMenu::Toolbar1_ButtonMenuClick(const QString& key)
{
    // Keys map one to one onto the menu handlers, called directly; unknown keys are ignored.
    if (key == QLatin1String("Audit"))
        mnuAudit_Click();
    else if (key == QLatin1String("Month"))
        mnuMonthly_Click();
    else if (key == QLatin1String("Diet"))
        mnuDiet_Click();
    else if (key == QLatin1String("Census"))
        mnuCensus_Click();
    else if (key == QLatin1String("Discharge"))
        mnuDischarge_Click();
    else if (key == QLatin1String("Exit"))
        mnuExitApps_Click();
}

// Returns true only after showing the account-closed message, so callers just stop; false means
// the account is open or the test does not apply.
bool mdiOrMenu::accountClosedForToolbar()
{
    // Out-patients skip the test.
    if (!shell::hooks().PatientListShowsInPatients())
        return false;
    // The admission is refreshed first, so the billing date tested is the current one.
    shell::hooks().RefreshAdmission();
    // An invalid billing date means the account is still open.
    if (!shell::hooks().AdmissionBillingDate().isValid())
        return false;
    ui::MsgBox(QStringLiteral("The patient's account has already been closed . ")
            + QStringLiteral("If you have charges to make, notify the Billing staff")
            + QStringLiteral(" immediately for further instructions."),
        ui::vbExclamation | ui::vbOKOnly, kNotification);
    return true;
}

void mdiOrMenu::chargesFromToolbar()
{
    // The closed-account test runs before the database call, so a closed account costs no query.
    if (accountClosedForToolbar())
        return;
    // The charging codes are read again on each click.
    data::Recordset rs = modGlobals::db().call(QStringLiteral("sp_RR_ChargingCodes"));
    QList<QPair<QString, QString>> departments;
    // Each row gives a (RevenueID, ItemName) pair; with no rows, an empty list is still passed on.
    for (; !rs.EOF(); rs.MoveNext())
        departments.append({ rs.text(QStringLiteral("RevenueID")), rs.text(QStringLiteral("ItemName")) });
    shell::hooks().ShowChargeEntryFromToolbar(departments);
}
