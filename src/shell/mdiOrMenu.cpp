// The main window: its layout, the start-up, the activation, the display
// change and the shutdown. Menus and toolbar: mdiOrMenuCommands.cpp; report
// menu: mdiOrMenuReports.cpp; discharge alerts: mdiOrMenuDischarge.cpp.
#include "shell/mdiOrMenu.h"

#include "components/ComponentRegistry.h"
#include "components/ProgIds.h"
#include "platform/agent/CharacterHost.h"
#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Format.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "shell/CreateComponent.h"
#include "shell/MdiClient.h"
#include "shell/ProgramInfo.h"
#include "shell/ShellHooks.h"
#include "shell/ShellVariables.h"
#include "shell/SingleInstance.h"
#include "shell/StatusBar.h"
#include "shell/ToolbarIcons.h"
#include "shell/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>

using components::progid::CurrentUser;

namespace {

constexpr int kStartUpInterval = 1000;
constexpr int kNoticeInterval = 60000;
constexpr int kReadyForDischargeInterval = 10000;
constexpr int kBlinkInterval = 50;

QString programFile(const QString& name)
{
    return modGlobals::AppPath() + QLatin1Char('\\') + name;
}

} // namespace

mdiOrMenu::mdiOrMenu()
    : QMainWindow(nullptr)
    , FormBase(this)
{
    setObjectName(QStringLiteral("mdiOrMenu"));
    setWindowIcon(shell::icons::program());
    QMainWindow::setWindowTitle(shell::ApplicationName());

    mdiArea = new shell::MdiClient(this);
    setCentralWidget(mdiArea);
    ui::forms().setMdiArea(mdiArea);

    buildMenus();
    buildToolbar();
    buildStatusBar();

    Agent1 = new agent::CharacterHost(this);
    connect(Agent1, &agent::CharacterHost::DblClick, this,
        [this](const QString& id) { command([this, id] { Agent1_DblClick(id); }); });
    connect(
        Agent1, &agent::CharacterHost::Dismissed, this, [this](const QString& id) { Agent1_Dismissed(id); });

    Timer1.setInterval(kStartUpInterval);
    tmrNotice.setInterval(kNoticeInterval);
    tmrChkDischarge.setInterval(kReadyForDischargeInterval);
    tmrDischarge.setInterval(kBlinkInterval);
    connect(&Timer1, &QTimer::timeout, this, [this] { command([this] { Timer1_Timer(); }); });
    connect(&tmrNotice, &QTimer::timeout, this, [this] { command([this] { tmrNotice_Timer(); }); });
    connect(
        &tmrChkDischarge, &QTimer::timeout, this, [this] { command([this] { tmrChkDischarge_Timer(); }); });
    connect(&tmrDischarge, &QTimer::timeout, this, [this] { tmrDischarge_Timer(); });

    for (QScreen* screen : QGuiApplication::screens())
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { SysInfo1_DisplayChanged(); });

    // The frame fills the desktop's work area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

mdiOrMenu::~mdiOrMenu()
{
    if (ui::forms().mdiArea() == mdiArea)
        ui::forms().setMdiArea(nullptr);
}

bool mdiOrMenu::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // A click into the child area (the workspace) leaves the entry
        // windows in front, also under a window manager that does not keep
        // owned windows above their owner.
        for (QWidget* window : ownedWindows())
            window->raise();
        windowActivated();
    }
    return QMainWindow::event(event);
}

void mdiOrMenu::closeEvent(QCloseEvent* event)
{
    if (closeRequested())
        event->accept();
    else
        event->ignore();
}

void mdiOrMenu::command(const std::function<void()>& handler)
{
    ui::guard([&handler] {
        try {
            handler();
        } catch (const shell::ProgramEnded&) {
            // The program is ending (only a test's end handler comes back here).
        }
    });
}

// ---------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------

void mdiOrMenu::Form_Load()
{
    try {
        startUp();
    } catch (const shell::ProgramEnded&) {
        // A component could not be created: the program ends where it was.
    } catch (const std::exception& error) {
        // A failure of the database during the start-up: nothing of the
        // program can work without it.
        modGlobals::ReportError(error);
        shell::EndProgram(1);
    }
}

void mdiOrMenu::startUp()
{
    ShellVariables& v = g();

    // 1. One copy only. A copy asked to start the suite afresh says that it
    // did not: the suite stays as the running copy has it.
    if (!shell::AcquireSingleInstance()) {
        if (components::defaultRegistry().context().freshDatabase)
            ui::MsgBox(QStringLiteral("The suite database is open in another running copy of the program; "
                                      "it was not started afresh."),
                ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Notification"));
        else
            ui::MsgBox(QStringLiteral("Program is already loaded."), ui::vbInformation | ui::vbOKOnly,
                QStringLiteral("Notification"));
        Unload();
        return;
    }

    // 2. The companion, hidden until it has something to say.
    Agent1->load(QStringLiteral("merlin"), programFile(QStringLiteral("merlin.acs")));

    // 3. The login, through the login component's own dialog.
    v.ComponentsCreated = false;
    v.CurrentUser = shell::CreateComponent<components::ICurrentUser>(CurrentUser);
    v.CurrentUser->setPasswordDeptCode(QStringLiteral("PACU"));
    v.CurrentUser->setHwndParentForm(this);
    v.CurrentUser->ShowMain();

    // 4.
    if (!v.CurrentUser->Connected()) {
        ui::MsgBox(QStringLiteral("Connection Failed"), ui::vbOKOnly, QString());
        Unload();
        return;
    }
    g().connection = &v.CurrentUser->sqlconnection();

    // 5. Station identity.
    g().ViewerPrintEnabled = true;
    v.ComponentsCreated = true;
    g().StationCode = QStringLiteral("RR");
    g().StationName = QStringLiteral("RECOVERY ROOM");

    // 6.
    mdiArea->setPicture(shell::loadBackgroundPicture(programFile(QStringLiteral("Main Menu1.jpg"))));

    // 7.
    fillStatusBar();

    // 8.
    data::Connection& db = v.CurrentUser->sqlconnection();
    db.CommandTimeout = 120;
    db.cursorLocation = data::CursorLocation::Client;

    // 9. The server's date; the date panel's tool tip shows it.
    modGlobals::LoadServerDate();
    StbEr->Panels(7)->setToolTip(vb::Format(g().ServerDate, QStringLiteral("Long Date")));

    // 10.
    modGlobals::LoadStationSettings();

    // 11., 12.
    updateCaption();
    applySettingsToWindow();

    // 13., 14.
    createComponents();
    v.ICDSearch->setActiveConnection(db);

    // 15.
    mnuLogs->setVisible(Settings().showUserLogs());

    // 16., 17., 18.
    prepareCodeSearch();
    handOverConnection();
    components::IClassLibrary& classes = v.CurrentUser->HalcyraClasses();
    classes.setUseClasses(true);
    classes.InitWithDB();

    // 19.
    v.GenieLoaded = false;
    Timer1.start();
}

void mdiOrMenu::fillStatusBar()
{
    const components::ICurrentUser& user = *g().CurrentUser;
    StbEr->Panels(2)->setText(user.Initial());
    StbEr->Panels(3)->setText(user.EmployeeName());
    StbEr->Panels(8)->setText(
        shell::StatusBar::serverNameCaption() + QStringLiteral(" : ") + user.ServerName());
}

void mdiOrMenu::updateCaption()
{
    QMainWindow::setWindowTitle(shell::MainCaption(Settings().ChangeNamePACU()));
}

void mdiOrMenu::applySettingsToWindow()
{
    mnuStayLogbook->setText(g().StationLabel + QStringLiteral(" Stay Logbook"));
    mnuCF4->setVisible(Settings().ShowCF4());
}

void mdiOrMenu::createComponents()
{
    namespace id = components::progid;
    using shell::CreateComponent;
    ShellVariables& v = g();
    v.DrugList = CreateComponent<components::IItemPickList>(g().Bygeneric ? id::ListGeneric : id::ListDrugs);
    v.PatientSearch = CreateComponent<components::IPatientSearch>(id::PatientSearch);
    v.DrugLookup = CreateComponent<components::IDrug>(id::Drug);
    v.SupplyList = CreateComponent<components::IItemPickList>(id::ListDrugs);
    v.LabResultViewer = CreateComponent<components::ILabResultViewer>(id::LabResultViewer);
    v.KeyFilter = CreateComponent<components::IKeyFilter>(id::KeyPress);
    v.CodeSearch = CreateComponent<components::ICodeSearch>(id::CodeSearch);
    v.KeyFilter2 = CreateComponent<components::IKeyFilter>(id::KeyPress);
    v.ICDSearch = CreateComponent<components::IIcdSearch>(id::IcdCodeSearch);
    v.NurseRequest = CreateComponent<components::INurseRequest>(id::NurseRequest);
    v.NurseResults = CreateComponent<components::INurseResults>(id::NurseResults);
    v.NurseConfinementResults
        = CreateComponent<components::INurseConfinementResults>(id::NurseConfinementResults);
    v.NurseConfinement = CreateComponent<components::INurseConfinement>(id::NurseConfinement);
    v.ChargeSlipList = CreateComponent<components::IChargeSlipList>(id::ChargeSlip);
    v.IssuedMedicines = CreateComponent<components::IIssuedMedicines>(id::IssuedMedicines);
    v.PatientRecord = CreateComponent<components::IPatientRecord>(id::Patient);
}

void mdiOrMenu::prepareCodeSearch()
{
    ShellVariables& v = g();
    v.CodeSearch->setMTS_Server(g().MTSServerName);
    v.CodeSearch->setSearchMode(true);
    v.CodeSearch->Initialize_Classes();
    v.CodeSearch->setConnection(v.CurrentUser->sqlconnection());
    v.CodeSearch->setCompanyName(g().HospitalName);
}

// Each hand-over runs only when the one before it answered True; the first
// False ends the chain without a message. The connection string is read
// afresh for every call.
void mdiOrMenu::handOverConnection()
{
    ShellVariables& v = g();
    data::Connection& db = v.CurrentUser->sqlconnection();
    if (!v.PatientSearch->InitConnection(db, g().MTSServerName))
        return;
    if (!v.DrugLookup->InitConnect(db.ConnectionString()))
        return;
    if (!v.DrugList->InitConnection(db.ConnectionString()))
        return;
    if (!v.PatientRecord->InitConnect(db.ConnectionString()))
        return;
    if (!v.IssuedMedicines->InitConnection(db.ConnectionString()))
        return;
    if (!v.ChargeSlipList->InitConnection(db.ConnectionString()))
        return;
    if (g().Bygeneric && !v.SupplyList->InitConnection(db.ConnectionString()))
        return;
    v.SupplyList->setDrugsORCSR(false);
}

void mdiOrMenu::Timer1_Timer()
{
    Timer1.stop();
    ui::forms().showModal<frmSplash>();
    shell::hooks().ShowPatientSearch();
    // The ready-for-discharge poll is the only road to the discharge panel
    // (its button and "genie"), so it runs from the first start-up tick on.
    tmrChkDischarge.start();
    ShellVariables& v = g();
    if (tmrChkDischarge.isActive() && !v.GenieLoaded) {
        Agent1->load(QStringLiteral("genie"), programFile(QStringLiteral("genie.acs")));
        v.GenieLoaded = true;
    }
}

// ---------------------------------------------------------------------------
// Activation and display change
// ---------------------------------------------------------------------------

void mdiOrMenu::Form_Activate()
{
    // Before the login (and after the shutdown) there is no connection.
    if (!g().CurrentUser || !g().CurrentUser->Connected())
        return;
    command([this] {
        const data::Recordset rs
            = modGlobals::db().open(QStringLiteral("Select ChargeSlip from STATION..tbRRChargeSlip"));
        if (!rs.EOF()) {
            lblCS[1]->clear();
            lblCS[1]->setText(rs.text(QStringLiteral("Chargeslip")).trimmed());
        }
    });
    // The panel stays at the toolbar's right end by the toolbar's layout.
}

void mdiOrMenu::SysInfo1_DisplayChanged()
{
    QWidget* active = QApplication::activeWindow();
    if (!active)
        return;
    const QScreen* screen = active->screen();
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    QRect frame = active->frameGeometry();
    const QRect inner = active->geometry();
    const int extraWidth = frame.width() - inner.width();
    const int extraHeight = frame.height() - inner.height();
    if (work.width() < frame.width()) {
        active->move(work.left(), active->frameGeometry().top());
        active->resize(work.width() - extraWidth, active->height());
    }
    frame = active->frameGeometry();
    if (work.height() < frame.height()) {
        active->move(active->frameGeometry().left(), work.top());
        active->resize(active->width(), work.height() - extraHeight);
    }
}

// ---------------------------------------------------------------------------
// Shutdown
// ---------------------------------------------------------------------------

void mdiOrMenu::Form_QueryUnload(int& Cancel, int /*UnloadMode*/)
{
    // An error while asking keeps the program (its box was shown).
    Cancel = 1;
    command([&Cancel] {
        if (shell::hooks().ConfirmProgramExit())
            Cancel = 0;
    });
}

void mdiOrMenu::Form_Unload(int& /*Cancel*/)
{
    Timer1.stop();
    tmrNotice.stop();
    tmrChkDischarge.stop();
    tmrDischarge.stop();

    releaseComponents();
    modGlobals::UnloadAllForms();
    ShellVariables& v = g();
    if (v.GenieLoaded)
        Agent1->unload(QStringLiteral("Genie"));
    v.GenieLoaded = false;
}

void mdiOrMenu::releaseComponents()
{
    ShellVariables& v = g();
    if (v.ComponentsCreated) {
        auto terminate = [](auto& component) {
            if (component)
                component->Class_Terminate();
            component.reset();
        };
        terminate(v.NurseResults);
        terminate(v.NurseRequest);
        terminate(v.NurseConfinement);
        terminate(v.NurseConfinementResults);
    }
    v.PatientSearch.reset();
    v.DrugLookup.reset();
    v.DrugList.reset();
    v.SupplyList.reset();
    v.KeyFilter2.reset();
    v.KeyFilter.reset();
    v.CurrentUser.reset();
    v.CodeSearch.reset();
    v.LabResultViewer.reset();
    v.ICDSearch.reset();
    // ChargeSlipList, IssuedMedicines and PatientRecord stay to the end of
    // the program.
}
