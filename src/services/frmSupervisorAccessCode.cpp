/*
 * Signs in a second user as supervisor to approve an action, returning SupervisorID and
 * CancelReason through globals. The base dialog, built from the four captions, provides the user
 * ID and password boxes used below. This class adds OK and Close and a reason group that starts
 * hidden. Form_Load clears the outputs and m_approved. Submit sets the outputs only when both the
 * sign-in and the supervisory right pass, and Form_Unload relies on m_approved to decide whether
 * they survive.
 */
#include "services/frmSupervisorAccessCode.h"

#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Strings.h"
#include "services/modGlobals.h"
#include "services/modRights.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSupervisorAccessCode::frmSupervisorAccessCode()
    : SignInDialog({ QStringLiteral("Supervisor Access"), QStringLiteral("Please sign in to validate user."),
        QStringLiteral("User ID/Code"), QStringLiteral("User Password") })
{

    const QString captions[] = { QStringLiteral("OK"), QStringLiteral("Close") };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(captions[i], this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        cmdOption[i]->setAutoDefault(false);
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        buttons->addWidget(cmdOption[i]);
    }
    signInLayout()->addLayout(buttons);

    fraRemarks = new QGroupBox(QStringLiteral("Reason"), this);
    txtRemarks = new QPlainTextEdit(fraRemarks);
    Command1 = new QPushButton(QStringLiteral("Search CM Remarks"), fraRemarks);
    Command1->setAutoDefault(false);
    auto* remarksLayout = new QVBoxLayout(fraRemarks);
    remarksLayout->addWidget(txtRemarks);
    remarksLayout->addWidget(Command1);
    fraRemarks->setVisible(false);

    // Tab moves from the password box to OK, then to Close.
    setTabOrder(txtAccessCode, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
}

void frmSupervisorAccessCode::Form_Load()
{
    g().SupervisorID.clear();
    g().CancelReason.clear();
    // Reset at each load, so only a Submit during this showing can keep the outputs.
    m_approved = false;
}

// Every way out but an approval leaves no supervisor and no reason.
void frmSupervisorAccessCode::Form_Unload(int&)
{
    if (!m_approved) {
        g().SupervisorID.clear();
        g().CancelReason.clear();
    }
}

void frmSupervisorAccessCode::cmdOption_Click(int Index)
{
    if (Index == 0)
        Submit();
    else
        Unload();
}

void frmSupervisorAccessCode::Submit()
{
    const QString supervisor = vb::Trim(txtUserID->text());
    std::optional<QString> name;
    bool supervisory = false;
    try {
        // An empty result means the ID and password were not accepted. The right "29" is asked for
        // only when the sign-in passed.
        name = modRights::CheckDepartmentAccess(supervisor, txtAccessCode->text());
        // The one who signs in as supervisor must hold the supervisory right,
        // not the user logged in at this desktop.
        supervisory = name && modRights::UserHoldsRight(supervisor, QStringLiteral("29"));
    } catch (const std::exception& error) {
        // A lookup error is reported, and the dialog stays open for another try.
        modGlobals::ReportError(error);
        return;
    }
    // A failed sign-in also clears TransactionUserName and closes the dialog, so a retry needs a
    // new showing.
    if (!name) {
        g().TransactionUserName.clear();
        ui::MsgBox(modRights::UnauthorizedMessage(), ui::vbInformation, QStringLiteral("Notification"));
        Unload();
        return;
    }
    // A valid sign-in records the signer's name even when the supervisory right then turns out to
    // be missing.
    g().TransactionUserName = *name;
    if (!supervisory) {
        ui::MsgBox(QStringLiteral("Sorry, you don't have supervisory rights."), ui::vbInformation,
            QStringLiteral("Notification"));
        Unload();
        return;
    }
    g().SupervisorID = supervisor;
    g().CancelReason = QStringLiteral("Allowed ");
    // m_approved is set before Unload, so Form_Unload keeps SupervisorID and CancelReason.
    m_approved = true;
    Unload();
}
