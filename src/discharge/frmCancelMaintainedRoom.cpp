/*
 * Builds the Revoke/Cancel dialog from the shared patient header, a three-column room grid and the
 * shared button row. Form_Load fills the header and, when the check returns a kept room, shows its
 * room, station and rate. Confirming the revoke calls the update procedure with the header's
 * admission number, the current user's employee code and the status "C", then closes the dialog.
 */
#include "discharge/frmCancelMaintainedRoom.h"

#include "discharge/DischargeHooks.h"
#include "discharge/MaintainedRoom.h"
#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmCancelMaintainedRoom::frmCancelMaintainedRoom()
{
    setCaption(QStringLiteral("Revoke/Cancel Maintained Room"));
    auto* root = new QVBoxLayout(this);
    fraPatient = new discharge::PatientHeaderFrame(this);
    root->addWidget(fraPatient);

    auto* room = new QGridLayout;
    const QStringList headings { QStringLiteral("Maintained Rm."), QStringLiteral("Station Name"),
        QStringLiteral("Rm. Rate") };
    // Column i holds heading lblMaintainedRoom[i] in row 0 and its value panel
    // lblMaintainedRoom[i+3] in row 1, so the "Rm. Rate" heading (2) sits over panel 5.
    for (int i = 0; i < 3; ++i) {
        lblMaintainedRoom[i] = new QLabel(headings[i], this);
        lblMaintainedRoom[i + 3]
            = discharge::valuePanel(this, QStringLiteral("lblMaintainedRoom%1").arg(i + 3));
        room->addWidget(lblMaintainedRoom[i], 0, i);
        room->addWidget(lblMaintainedRoom[i + 3], 1, i);
        room->setColumnStretch(i, 1);
    }
    lblMaintainedRoom[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    root->addLayout(room);

    cmdOption = discharge::addOptionButtons(
        this, root, QStringLiteral("&Revoke/Cancel"), [this](int Index) { cmdOption_Click(Index); });
    resize(640, sizeHint().height());
}

void frmCancelMaintainedRoom::Form_Load()
{
    fraPatient->fill();
    // The header must be filled first, because the check is keyed on the admission number the
    // header holds.
    if (const auto kept = discharge::checkMaintainedRoom(fraPatient->admissionNumber())) {
        lblMaintainedRoom[3]->setText(kept->OldRoomID);
        lblMaintainedRoom[4]->setText(kept->Station);
        lblMaintainedRoom[5]->setText(vb::CStr(kept->RoomRate));
    }
}

void frmCancelMaintainedRoom::cmdOption_Click(int Index)
{
    if (Index == 1) {
        Unload();
        return;
    }
    // Any answer other than Yes leaves the room and the dialog as they are.
    if (ui::MsgBox(QStringLiteral("Are you sure you want to revoke this maintained Room?"),
            ui::vbQuestion | ui::vbYesNo, QStringLiteral("Message"))
        != ui::vbYes)
        return;
    // With no current user the employee code is sent as an empty string.
    modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Update_Maintained_Room"),
        { fraPatient->admissionNumber(), g().CurrentUser ? g().CurrentUser->EmployeeCode() : QString(),
            QStringLiteral("C") });
    ui::MsgBox(QStringLiteral("Maintained Room Successfully REVOKE/CANCEL!"), ui::vbExclamation,
        QStringLiteral("Message"));
    Unload();
}

namespace discharge {

void showCancelMaintainedRoom()
{
    ui::guard([] { ui::forms().showModal<frmCancelMaintainedRoom>(); });
}

} // namespace discharge
