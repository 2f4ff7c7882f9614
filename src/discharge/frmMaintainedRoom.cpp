/*
 * Runs the dialog that changes the kept room for the admission shown in the patient header frame.
 * Form_Load fills the header. When the admission already keeps a room, it also puts that room in
 * the box, remembers it as the previous room and shows its station. Every look-up goes through the
 * patient search component's ValidateRoom. On success, takeRoom copies that component's current
 * room into the box, the station label and the stored station code and rate. Enter, focus loss,
 * the "..." button and save all use this same path. save checks the room once more before the
 * stored procedure is called, then closes the dialog.
 */
#include "discharge/frmMaintainedRoom.h"

#include "discharge/DischargeHooks.h"
#include "discharge/MaintainedRoom.h"
#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmMaintainedRoom::frmMaintainedRoom()
{
    setCaption(QStringLiteral("Change Maintained Room"));
    auto* root = new QVBoxLayout(this);
    fraPatient = new discharge::PatientHeaderFrame(this);
    root->addWidget(fraPatient);

    auto* room = new QGridLayout;
    txtRoom = new QLineEdit(this);
    txtRoom->setObjectName(QStringLiteral("txtRoom"));
    txtRoom->setMaxLength(10);
    cmdRoom = new QToolButton(this);
    cmdRoom->setObjectName(QStringLiteral("cmdRoom"));
    cmdRoom->setText(QStringLiteral("..."));
    cmdRoom->setToolTip(QStringLiteral("Rooms"));
    lblMaintainedRoom[0] = new QLabel(QStringLiteral("Maintained Rm."), this);
    lblMaintainedRoom[1] = new QLabel(QStringLiteral("Station Name"), this);
    lblMaintainedRoom[2] = discharge::valuePanel(this, QStringLiteral("lblMaintainedRoom2"));
    lblMaintainedRoom[2]->setMinimumWidth(220);
    auto* roomBox = new QHBoxLayout;
    roomBox->setSpacing(2);
    roomBox->addWidget(txtRoom);
    roomBox->addWidget(cmdRoom);
    room->addWidget(lblMaintainedRoom[0], 0, 0);
    room->addLayout(roomBox, 1, 0);
    room->addWidget(lblMaintainedRoom[1], 0, 1);
    room->addWidget(lblMaintainedRoom[2], 1, 1);
    room->setColumnStretch(1, 1);
    root->addLayout(room);

    // The option buttons pass their index to cmdOption_Click: 0 saves and 1 closes without
    // writing.
    cmdOption = discharge::addOptionButtons(
        this, root, QStringLiteral("&Save"), [this](int Index) { cmdOption_Click(Index); });

    ui::connectGuarded(cmdRoom, &QToolButton::clicked, this, &frmMaintainedRoom::cmdRoom_Click);
    // Enter only looks the room up: the key stops here, so it never reaches
    // the dialog's default button; only "&Save" writes.
    ui::onKeyPress(txtRoom, [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn)
            return;
        KeyAscii = 0;
        txtRoom_Validate();
    });
    // This filter lets eventFilter see the box losing focus, so the room is checked as soon as the
    // nurse leaves the box.
    txtRoom->installEventFilter(this);
    setTabOrder(txtRoom, cmdRoom);
    setTabOrder(cmdRoom, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
    resize(640, sizeHint().height());
}

void frmMaintainedRoom::Form_Load()
{
    fraPatient->fill();
    // An empty result means the admission keeps no room. The box then stays blank and
    // m_previousRoom stays empty, and save sends that empty value as the previous room.
    if (const auto kept = discharge::checkMaintainedRoom(fraPatient->admissionNumber())) {
        txtRoom->setText(kept->OldRoomID);
        m_previousRoom = kept->OldRoomID;
        lblMaintainedRoom[2]->setText(kept->Station);
    }
    txtRoom->setFocus();
}

bool frmMaintainedRoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtRoom && event->type() == QEvent::FocusOut) {
        // Only the nurse moving on validates; a message box or another
        // window taking the focus does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible())
            ui::guard([this] { txtRoom_Validate(); });
    }
    // The event is always passed on, so focus leaves normally. A failed look-up puts the focus
    // back through txtRoom_Validate.
    return ui::Dialog::eventFilter(watched, event);
}

bool frmMaintainedRoom::txtRoom_Validate()
{
    // An empty box is no room; the button beside it lists the rooms.
    const bool found = !vb::Trim(txtRoom->text()).isEmpty() && g().PatientSearch
        && g().PatientSearch->ValidateRoom(txtRoom->text());
    if (!found) {
        txtRoom->setFocus();
        return false;
    }
    takeRoom();
    return true;
}

void frmMaintainedRoom::cmdRoom_Click()
{
    // ValidateRoom is called here with an empty text. A false result, or no component, leaves the
    // box and the stored station and rate unchanged.
    if (g().PatientSearch && g().PatientSearch->ValidateRoom(QString()))
        takeRoom();
}

void frmMaintainedRoom::takeRoom()
{
    // This reads the room left by the last successful ValidateRoom. Both callers reach this line
    // only after a true result, which also means PatientSearch is set.
    const components::RoomInfo& room = g().PatientSearch->Room();
    txtRoom->setText(room.RoomID);
    lblMaintainedRoom[2]->setText(room.Station.Description);
    m_station = room.Station.text();
    // CLng rounds to a whole number, with halves going to even: 1250.5 becomes 1250 and 1251.5
    // becomes 1252.
    m_rate = vb::CLng(room.RoomRate);
}

void frmMaintainedRoom::cmdOption_Click(int Index)
{
    // Index 1 closes the dialog and writes nothing.
    if (Index == 1) {
        Unload();
        return;
    }
    save();
}

void frmMaintainedRoom::save()
{
    // The room shown is looked up again here, so a station or rate from an
    // earlier look-up (or none at all) never goes out with it.
    if (!txtRoom_Validate()) {
        ui::MsgBox(
            QStringLiteral("Please enter a valid room."), ui::vbExclamation, QStringLiteral("Message"));
        txtRoom->setFocus();
        return;
    }
    // The arguments are, in order: admission number, trimmed room, trimmed station code,
    // whole-number rate, the current user's employee code (empty when no user is set) and the room
    // kept before this change.
    modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Change_Maintained_Room"),
        { fraPatient->admissionNumber(), vb::Trim(txtRoom->text()), vb::Trim(m_station), m_rate,
            g().CurrentUser ? g().CurrentUser->EmployeeCode() : QString(), m_previousRoom });
    ui::MsgBox(
        QStringLiteral("Maintained Room Successfully Updated!"), ui::vbOKOnly, QStringLiteral("Message"));
    // The dialog closes only after the write. A failed validation returns above and keeps it open.
    Unload();
}

namespace discharge {

void showChangeMaintainedRoom()
{
    // Opens the dialog modally. Its Form_Load then reads the admission from the header frame.
    ui::guard([] { ui::forms().showModal<frmMaintainedRoom>(); });
}

} // namespace discharge
