/*
 * Runs a two-tab dialog: one tab discharges the open patient and the other moves that patient to
 * another room. After load, only the transfer tab is enabled. Form_Load reads the server date and
 * fills the old room and station, and switching to the transfer tab asks the database for a
 * maintained room, locking the boxes to it when one exists. The room check, the time check and the
 * save share m_roomValidated, the kept room rate and the read-only state of the new-room box, so a
 * save repeats any room check whose result no longer matches the box. A successful save of either
 * kind unloads the dialog and then closes the patient through a services or discharge helper.
 */
#include "discharge/frmDischargeMenu.h"

#include "components/KeyFilter.h"
#include "discharge/DischargeHooks.h"
#include "discharge/DischargeRules.h"
#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/PatientWindows.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Shared by every instance of the dialog while the program runs. It is set by the maintained-room
// lookup and by each room check that gets past ValidateRoom, and read when a transfer is saved; it
// is 0 until one of them runs.
double keptRate = 0;

// Creates a named line edit. Only the new-room box starts editable, and its read-only flag later
// marks a maintained room.
QLineEdit* box(QWidget* parent, const QString& name, bool locked)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(locked);
    return edit;
}

// Admission date-time of the searched patient, or an invalid QDateTime when no patient search
// component is loaded.
QDateTime admittedAt()
{
    return g().PatientSearch ? g().PatientSearch->Admission().AdmissionDate() : QDateTime();
}

// Employee code sent with each write; empty when no current user is set.
QString employeeCode()
{
    return g().CurrentUser ? g().CurrentUser->EmployeeCode() : QString();
}

} // namespace

double frmDischargeMenu::KeptRoomRate()
{
    return keptRate;
}

void frmDischargeMenu::setKeptRoomRate(double rate)
{
    keptRate = rate;
}

frmDischargeMenu::~frmDischargeMenu() = default;

frmDischargeMenu::frmDischargeMenu()
{
    setCaption(QStringLiteral("Discharges /Room Transfer"));
    buildControls();
}

void frmDischargeMenu::buildControls()
{
    auto* root = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // ---- "Discharge Patient" ----
    auto* dischargePage = new QWidget(SSTab1);
    auto* dischargeLayout = new QVBoxLayout(dischargePage);
    // The information block is owned here, and its date, time and discharge-date widgets are
    // copied into the form's own fields so showDischargeMenu and saveDischarge reach them
    // directly.
    information = std::make_unique<discharge::DischargeInformation>(dischargePage);
    txtADMDate = information->txtADMDate;
    txtADMTime = information->txtADMTime;
    dtpDCR = information->dtpDCR;
    dischargeLayout->addWidget(information->fraInformation);
    auto* choices = new QHBoxLayout;
    outcome = new discharge::DischargeOutcome(dischargePage);
    choices->addWidget(outcome->fraResult);
    choices->addWidget(outcome->fraDisposition);
    dischargeLayout->addLayout(choices, 1);
    auto* dischargeButtons = new QHBoxLayout;
    cmdOptions[0] = new QPushButton(QStringLiteral("Save Discharge"), dischargePage);
    cmdOptions[1] = new QPushButton(QStringLiteral("Cancel"), dischargePage);
    dischargeButtons->addStretch();
    dischargeButtons->addWidget(cmdOptions[0]);
    dischargeButtons->addWidget(cmdOptions[1]);
    dischargeLayout->addLayout(dischargeButtons);
    SSTab1->addTab(dischargePage, QStringLiteral("Discharge Patient"));

    // ---- "Room Transfer" ----
    auto* transferPage = new QWidget(SSTab1);
    auto* transferLayout = new QVBoxLayout(transferPage);
    auto* rooms = new QGridLayout;
    txtOldRoom = box(transferPage, QStringLiteral("txtOldRoom"), true);
    txtOldStation = box(transferPage, QStringLiteral("txtOldStation"), true);
    txtNewRoom = box(transferPage, QStringLiteral("txtNewRoom"), false);
    txtNewStation = box(transferPage, QStringLiteral("txtNewStation"), true);
    dtpTimeTransfer = new QTimeEdit(transferPage);
    dtpTimeTransfer->setObjectName(QStringLiteral("dtpTimeTransfer"));
    dtpTimeTransfer->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    chkAdditionBeds = new QCheckBox(QStringLiteral("Addition Beds"), transferPage);
    rooms->addWidget(new QLabel(QStringLiteral("Old Room Number"), transferPage), 0, 0);
    rooms->addWidget(txtOldRoom, 0, 1);
    rooms->addWidget(new QLabel(QStringLiteral("Old Station"), transferPage), 0, 2);
    rooms->addWidget(txtOldStation, 0, 3);
    rooms->addWidget(new QLabel(QStringLiteral("New Room Number"), transferPage), 1, 0);
    rooms->addWidget(txtNewRoom, 1, 1);
    rooms->addWidget(new QLabel(QStringLiteral("New Station"), transferPage), 1, 2);
    rooms->addWidget(txtNewStation, 1, 3);
    rooms->addWidget(new QLabel(QStringLiteral("Time Transferrred"), transferPage), 2, 0);
    rooms->addWidget(dtpTimeTransfer, 2, 1);
    rooms->addWidget(chkAdditionBeds, 2, 3);
    rooms->setColumnStretch(1, 1);
    rooms->setColumnStretch(3, 2);
    transferLayout->addLayout(rooms);
    transferLayout->addStretch();
    auto* transferButtons = new QHBoxLayout;
    cmdTransfer[0] = new QPushButton(QStringLiteral("Save New Room"), transferPage);
    cmdTransfer[1] = new QPushButton(QStringLiteral("Cancel"), transferPage);
    transferButtons->addStretch();
    transferButtons->addWidget(cmdTransfer[0]);
    transferButtons->addWidget(cmdTransfer[1]);
    transferLayout->addLayout(transferButtons);
    SSTab1->addTab(transferPage, QStringLiteral("Room Transfer"));
    root->addWidget(SSTab1);

    // With auto-default off, focusing a button does not make it the default, so Enter in a box
    // does not press Save or Cancel.
    for (QPushButton* button : { cmdOptions[0], cmdOptions[1], cmdTransfer[0], cmdTransfer[1] })
        button->setAutoDefault(false);
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value, so button 0 saves and button 1 unloads through the
        // shared click handlers.
        ui::connectGuarded(cmdTransfer[i], &QPushButton::clicked, this, [this, i] { cmdTransfer_Click(i); });
        ui::connectGuarded(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    // Enter and leaving the box both end in editingFinished.
    ui::connectGuarded(txtNewRoom, &QLineEdit::editingFinished, this, [this] { txtNewRoom_Validate(); });
    ui::connectGuarded(
        dtpTimeTransfer, &QTimeEdit::editingFinished, this, [this] { dtpTimeTransfer_Validate(); });
    // Only a change to the transfer tab runs the maintained-room lookup.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == TabTransfer)
            ui::guard([this] { SSTab1_Click(); });
    });
    // The transfer tab's Cancel is registered as the dialog's cancel button.
    setCancelButton(cmdTransfer[1]);
    resize(640, 240);
}

// The patient open in the workspace comes first, and the global IDNum is used only without a
// workspace. Every stored procedure call here follows the patient chosen this way.
QString frmDischargeMenu::idNum() const
{
    const services::Workspace* workspace = services::openWorkspace();
    return workspace != nullptr ? workspace->patient().idNum : g().IDNum;
}

// Empty when no workspace is open, which leaves the old-room box blank and sends an empty room
// with a discharge.
QString frmDischargeMenu::workspaceRoom() const
{
    const services::Workspace* workspace = services::openWorkspace();
    return workspace != nullptr ? workspace->patient().room : QString();
}

void frmDischargeMenu::Form_Load()
{
    // The component holds the workspace's admission for the time checks.
    if (services::Workspace* workspace = services::openWorkspace())
        workspace->reloadPatient();
    // Refreshes g().ServerDate so the picker's time and the information block start from the
    // server's clock.
    modGlobals::LoadServerDate();
    dtpTimeTransfer->setTime(g().ServerDate.time());
    const QDateTime admitted = admittedAt();
    information->Show(admitted, g().ServerDate);
    txtOldRoom->setText(workspaceRoom());
    txtOldStation->setText(g().StationName);
    // The transfer tab is made current before the discharge tab is switched off, so the disabled
    // tab is never the current one. When the index actually changes, currentChanged runs
    // SSTab1_Click.
    SSTab1->setCurrentIndex(TabTransfer);
    SSTab1->setTabEnabled(TabDischarge, false);
    SSTab1->setTabEnabled(TabTransfer, true);
}

void frmDischargeMenu::Form_KeyPress(int& KeyAscii)
{
    // The apostrophe is removed first, and a key turned to 0 goes no further.
    ui::dropApostrophe(KeyAscii);
    if (KeyAscii == 0 || QApplication::focusWidget() != txtNewRoom)
        return;
    // Only the new-room box is uppercased, through the KeyFilter component when one is loaded and
    // the platform rule otherwise.
    if (const auto& filter = g().KeyFilter)
        KeyAscii = filter->AllUppers(KeyAscii);
    else
        ui::keyUpper(KeyAscii);
}

// The patient with a maintained room can only go back into it.
void frmDischargeMenu::SSTab1_Click()
{
    // Focus goes to the new-room box first, so without a maintained room the nurse can type one at
    // once.
    txtNewRoom->setFocus();
    const data::Recordset rs
        = modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Check_Maintained_Room"), { idNum() });
    // No row means no maintained room: the boxes stay editable and the room must pass
    // txtNewRoom_Validate.
    if (rs.EOF())
        return;
    const QString room = rs.text(QStringLiteral("OldRoomID"));
    txtNewRoom->setText(room);
    txtNewStation->setText(rs.text(QStringLiteral("Station")));
    // Locking the new-room box is what hasMaintainedRoom reads, so from here on validation is
    // skipped for this form.
    for (QLineEdit* edit : { txtOldRoom, txtOldStation, txtNewRoom, txtNewStation })
        edit->setReadOnly(true);
    // The rate sent is the maintained room's, not that of a room validated
    // for an earlier patient.
    setKeptRoomRate(rs.number(QStringLiteral("RoomRate")));
    // Recording the room as validated keeps saveTransfer from running the room check again.
    m_roomValidated = vb::Trim(room);
}

// Becomes true only after SSTab1_Click has found a maintained room, since the box is created
// editable and nothing else in this dialog locks it.
bool frmDischargeMenu::hasMaintainedRoom() const
{
    return txtNewRoom->isReadOnly();
}

bool frmDischargeMenu::txtNewRoom_Validate()
{
    // A maintained room is accepted as it stands, with no station or pending-request check.
    if (hasMaintainedRoom())
        return true;
    // Re-entry guard: the message box and the focus moves below can end editing again and call
    // back in. A nested call reports failure without touching the boxes.
    if (m_inValidation)
        return false;
    m_inValidation = true;
    // Clears the guard on every return path, including the early false returns.
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done { m_inValidation };

    // Cleared first, so any failed check leaves no room recorded as validated and a later save
    // checks again.
    m_roomValidated.clear();
    // A missing search component counts as an unknown room, and focus returns to the box for
    // correction.
    if (!g().PatientSearch || !g().PatientSearch->ValidateRoom(txtNewRoom->text())) {
        txtNewRoom->setFocus();
        return false;
    }
    const components::RoomInfo& room = g().PatientSearch->Room();
    // The box is rewritten with the room's own ID, which is what m_roomValidated records below.
    txtNewRoom->setText(room.RoomID);
    txtNewStation->setText(room.Station.Description);
    // The room's rate becomes the kept rate that saveTransfer sends.
    setKeptRoomRate(room.RoomRate);
    // The trimmed station codes are compared, so a room in the nurse's own station skips the
    // pending-request check. Without an open workspace, a move across stations is not checked for
    // requests.
    if (vb::Trim(room.Station.text()) != vb::Trim(g().StationCode)) {
        if (services::Workspace* workspace = services::openWorkspace()) {
            workspace->refreshRequestLists();
            if (workspace->pendingRequestsListed()) {
                ui::MsgBox(QStringLiteral("You can`t transfer this Patient to other stations at this time! "
                                          "There are still pending requests.")
                        + QStringLiteral("\n\r \n\r")
                        + QStringLiteral("Please verify to the department(s) concern to process your pending "
                                         "request(s) of this patient."),
                    ui::vbCritical, QStringLiteral("Message"));
                // Both boxes are emptied, so a later save stops at the blank-room check.
                txtNewRoom->clear();
                txtNewStation->clear();
                return false;
            }
        }
    }
    // Trimmed to match the trimmed, case-insensitive comparison in saveTransfer. For example, "301
    // " accepted as room "301" needs no new check when saved.
    m_roomValidated = vb::Trim(room.RoomID);
    return true;
}

QDateTime frmDischargeMenu::transferTime() const
{
    // Uses today's server date, so a time later than the server's clock becomes a time later on
    // the same day.
    return QDateTime(g().ServerDate.date(), dtpTimeTransfer->time());
}

bool frmDischargeMenu::dtpTimeTransfer_Validate()
{
    // Reloads the server date so both the date part of the transfer time and the "now" passed to
    // WithinStay are current.
    modGlobals::LoadServerDate();
    // WithinStay gets the transfer time, the admission date-time and the server's now. Without a
    // search component, the admission argument is an invalid QDateTime.
    if (discharge::WithinStay(transferTime(), admittedAt(), g().ServerDate))
        return true;
    ui::MsgBox(QStringLiteral("Invalid Transfer Time !"), ui::vbCritical, QStringLiteral("Message"));
    dtpTimeTransfer->setFocus();
    // Read again after the message, which may have stayed open, so the picker is reset to the
    // server's current time.
    modGlobals::LoadServerDate();
    dtpTimeTransfer->setTime(g().ServerDate.time());
    return false;
}

void frmDischargeMenu::cmdTransfer_Click(int Index)
{
    // Index 1 is Cancel; any other index saves.
    if (Index == 1) {
        Unload();
        return;
    }
    saveTransfer();
}

void frmDischargeMenu::cmdOptions_Click(int Index)
{
    // Index 1 is Cancel; any other index saves.
    if (Index == 1) {
        Unload();
        return;
    }
    saveDischarge();
}

void frmDischargeMenu::saveTransfer()
{
    // Checked first, so an empty box never reaches validation.
    if (txtNewRoom->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Can't Save a Blank New Room"), ui::vbOKOnly, QString());
        return;
    }
    // A room typed and not validated yet, or a time never checked, is
    // checked here before anything is written.
    if (vb::Trim(txtNewRoom->text()).compare(m_roomValidated, Qt::CaseInsensitive) != 0
        && !txtNewRoom_Validate())
        return;
    // Checked again because a validation that passes rewrites the box with the room's ID.
    if (txtNewRoom->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Can't Save a Blank New Room"), ui::vbOKOnly, QString());
        return;
    }
    // The time is always checked here, even if the picker was never left.
    if (!dtpTimeTransfer_Validate())
        return;
    const QString room = txtNewRoom->text();
    // Answering No unloads the dialog, unlike the workspace question below, where No keeps it
    // open.
    if (ui::MsgBox(QStringLiteral("Are you sure you want to Transfer this patient ")
                + QStringLiteral(" to Room ") + room,
            ui::vbQuestion | ui::vbYesNo, QString())
        != ui::vbYes) {
        Unload();
        return;
    }
    // The workspace closes after the transfer: the patient's typed work is
    // asked about before anything is written; a No keeps the dialog open.
    const QString moved = idNum();
    if (!services::confirmLeavingPatient(moved,
            QStringLiteral("Transfer %1 to Room %2 and lose it?")
                .arg(services::patientLabel(moved), vb::Trim(room))))
        return;
    // An additional bed is charged half the room's rate; the kept rate stays.
    double rate = KeptRoomRate();
    if (chkAdditionBeds->isChecked())
        rate /= 2;

    modGlobals::LoadServerDate();
    // The date part comes from the server and the time from the picker; the second format begins
    // with the space that separates them.
    const QString at = vb::Format(g().ServerDate, QStringLiteral("MM/DD/YYYY"))
        + vb::Format(dtpTimeTransfer->time(), QStringLiteral(" hh:mm:ss AM/PM"));
    {
        // The transfer and the closing of a maintained room are committed together, and commit is
        // reached only when both calls return.
        data::Transaction transaction(modGlobals::db());
        modGlobals::db().call(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"),
            { idNum(), room, at, employeeCode(), rate, QStringLiteral("1") });
        // The maintained room is looked up again at save time and marked with status "R".
        if (keepsMaintainedRoom())
            closeMaintainedRoom(QStringLiteral("R"));
        transaction.commit();
    }
    ui::MsgBox(QStringLiteral("Patient Successfully Transfered to ") + room, ui::vbOKOnly, QString());

    Unload();
    // The workspace shows the old room; the patient is opened again from the
    // patient list, which is read again and shows the patient in the new room.
    // The workspace and the patient's windows close without further questions.
    services::closePatient(moved);
    shell::hooks().ShowMovedPatient(moved);
}

// True when the maintained-room query returns any row; it is the same procedure SSTab1_Click uses
// to fill the boxes.
bool frmDischargeMenu::keepsMaintainedRoom() const
{
    return !modGlobals::db()
                .call(QStringLiteral("STATION..sp_Nurse_Check_Maintained_Room"), { idNum() })
                .EOF();
}

// Marks the patient's maintained room with a status and the current employee code: "R" after a
// transfer, "D" after a discharge.
void frmDischargeMenu::closeMaintainedRoom(const QString& status)
{
    modGlobals::db().call(
        QStringLiteral("STATION..sp_Nurse_Update_Maintained_Room"), { idNum(), employeeCode(), status });
}

// The checks run in a fixed order and the first one that fails stops the save: a discharge notice
// must exist, its RecordStatus must be "P", the discharge date must pass Check_Dcr, no request may
// be pending, and the outcome must report a choice.
void frmDischargeMenu::saveDischarge()
{
    const data::Recordset notice
        = modGlobals::db().call(QStringLiteral("STATION..Nurse_CheckDischargeNotice"), { idNum() });
    if (notice.EOF()) {
        ui::MsgBox(
            QStringLiteral("You are not allowed to discharge this patient. Please process/send first the "
                           "Discharge Order to Billing Dept."),
            ui::vbExclamation, QStringLiteral("Message"));
        return;
    }
    // Compared untrimmed, so only exactly "P" passes.
    if (notice.text(QStringLiteral("RecordStatus")) != QLatin1String("P")) {
        ui::MsgBox(
            QStringLiteral("You are not allowed to discharge this patient. Wait for the Billing to print "
                           "the Processing Sheet."),
            ui::vbExclamation, QStringLiteral("Message"));
        return;
    }
    if (!discharge::Check_Dcr(dtpDCR->dateTime())) {
        ui::MsgBox(QStringLiteral("Invalid Discharged Date."), ui::vbExclamation, QStringLiteral("Message"));
        return;
    }
    if (!modGlobals::db().call(QStringLiteral("STATION..List_PendingRequest"), { idNum() }).EOF()) {
        ui::MsgBox(QStringLiteral("Patient Has Pending Request(s)! Can't Discharge this Patient..."),
            ui::vbExclamation, QStringLiteral("Message"));
        return;
    }
    // When Chosen returns false the save stops here without a message from this function.
    if (!outcome->Chosen())
        return;
    const QString at = vb::Format(dtpDCR->dateTime(), discharge::kDateTimeText);
    if (ui::MsgBox(QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"),
            ui::vbCritical | ui::vbYesNo, QStringLiteral("WARNING"))
        != ui::vbYes)
        return;
    // A second question about the patient's typed work; a No leaves the dialog open with nothing
    // written.
    if (!discharge::confirmDischargeDropsWork(idNum()))
        return;
    // Without a search component the discharge counts as failed and nothing is written.
    const bool discharged = g().PatientSearch
        && g().PatientSearch->Admission().DischargePatient(idNum(), at, outcome->ResultCode(),
            outcome->DispositionCode(), employeeCode(), workspaceRoom(), g().AttendingDoctorCode);
    // Taken before Unload, so the ID still names the discharged patient when that patient is
    // closed.
    const QString dischargedIdNum = idNum();
    if (discharged) {
        ui::MsgBox(QStringLiteral("Patient Successfully Discharged !"), ui::vbOKOnly, QString());
        // The maintained room is closed with "D" only after a successful discharge, in its own
        // call outside any transaction.
        if (keepsMaintainedRoom())
            closeMaintainedRoom(QStringLiteral("D"));
    }
    // The dialog unloads whether or not the discharge succeeded; only a success closes the
    // patient.
    Unload();
    if (discharged)
        discharge::closeDischargedPatient(dischargedIdNum);
}

namespace discharge {

// Reuses the form instance held by the forms registry. A null string leaves the matching box
// unchanged, while an empty but non-null string clears it.
void showDischargeMenu(const QString& admDate, const QString& admTime)
{
    frmDischargeMenu& menu = ui::forms().get<frmDischargeMenu>();
    if (!admDate.isNull())
        menu.txtADMDate->setText(admDate);
    if (!admTime.isNull())
        menu.txtADMTime->setText(admTime);
    ui::forms().showModal(menu);
}

} // namespace discharge
