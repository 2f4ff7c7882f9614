/*
 * Builds and runs the request menu: a label and five buttons placed in twips, each click passed to
 * cmdRequest_Click with the button's index. Every showing reloads the station settings and
 * relabels the menu for the mode that ShowFor set just before. The pharmacy path goes from the
 * account gate through the admission's pharmacy check to an optional supervisor STAT bypass, and
 * only then to the medicine window. The bypass is carried by shared globals (StatCashBasisBypass,
 * SupervisorID, TransactionUserID, CancelReason) that the entry window reads while it is open.
 */
#include "requests/frmPharmacyRequest.h"

#include "components/PatientSearch.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "requests/RequestSave.h"
#include "requests/frmCSREntry.h"
#include "requests/frmPHEntry.h"
#include "requests/frmPHEntrywithDosage.h"
#include "requests/frmPHEntrywithRouting.h"
#include "requests/frmRequestReprint.h"
#include "services/Workspace.h"
#include "services/clsSettings.h"
#include "services/frmSupervisorAccessCode.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "shell/ShellHooks.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");

} // namespace

frmPharmacyRequest::frmPharmacyRequest()
{
    setObjectName(QStringLiteral("frmPharmacyRequest"));
    setCaption(QStringLiteral("Requests"));
    lblPharmacy = new QLabel(this);
    lblPharmacy->setObjectName(QStringLiteral("lblPharmacy"));
    lblPharmacy->setAlignment(Qt::AlignCenter);
    QFont font = lblPharmacy->font();
    font.setBold(true);
    lblPharmacy->setFont(font);
    ui::placeTwips(lblPharmacy, 120, 100, 2475, 330);
    const char* captions[] = { "Transcription Request Entry", "Request Entry", "Close",
        "Post Returned Medicines", "Reprint Request Forms" };
    // These are the starting places; loadMode swaps Close (1560) and Reprint (2100) when request
    // forms are printed.
    const int tops[] = { 480, 480, 1560, 1020, 2100 };
    for (int i = 0; i < 5; ++i) {
        cmdRequest[i] = new QPushButton(QLatin1String(captions[i]), this);
        cmdRequest[i]->setObjectName(QStringLiteral("cmdRequest_%1").arg(i));
        cmdRequest[i]->setAutoDefault(false);
        ui::placeTwips(cmdRequest[i], 120, tops[i], 2475, 435);
        // The index is captured by value, so each button reports its own position in cmdRequest.
        ui::connectGuarded(cmdRequest[i], &QPushButton::clicked, this, [this, i] { cmdRequest_Click(i); });
    }
    // The transcription is not opened from here.
    cmdRequest[0]->hide();
    cmdRequest[0]->setEnabled(false);
    setCancelButton(cmdRequest[2]);
}

void frmPharmacyRequest::ShowFor(const QString& revenue)
{
    // The menu is the registry's single instance; the revenue must be set before ShowModal because
    // showEvent's loadMode reads pharmacyMode.
    frmPharmacyRequest& menu = ui::forms().get<frmPharmacyRequest>();
    menu.setSetRevenue(revenue);
    menu.ShowModal();
}

void frmPharmacyRequest::showEvent(QShowEvent* event)
{
    // Runs on every showing, so the mode texts and station settings are current before the window
    // appears.
    loadMode();
    ui::Dialog::showEvent(event);
}

void frmPharmacyRequest::changeEvent(QEvent* event)
{
    // Re-read each time the menu becomes the active window again, not only when it is first shown.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        cmdRequest[3]->setEnabled(g().IsAllowPostReturnMedicinesInRR);
    ui::Dialog::changeEvent(event);
}

void frmPharmacyRequest::loadMode()
{
    modGlobals::LoadStationSettings();
    const bool pharmacy = pharmacyMode();
    lblPharmacy->setText(pharmacy ? QStringLiteral("Pharmacy Menu") : QStringLiteral("Supplies Menu"));
    cmdRequest[3]->setText(
        pharmacy ? QStringLiteral("Post Returned Medicines") : QStringLiteral("Post Returned Supplies"));
    cmdRequest[3]->setEnabled(g().IsAllowPostReturnMedicinesInRR);
    const bool reprint = g().PrintPHCSRequest;
    // With printed forms Reprint sits at 1560 and Close at 2100, giving a height of 2100 + 435 +
    // 120 = 2655 twips; without them Close moves up to 1560 and the height becomes 2115.
    ui::placeTwips(cmdRequest[2], 120, reprint ? 2100 : 1560, 2475, 435);
    ui::placeTwips(cmdRequest[4], 120, reprint ? 1560 : 2100, 2475, 435);
    // Without printed request forms there is nothing to reprint.
    cmdRequest[4]->setVisible(reprint);
    // The lowest button (Close, or Reprint without printed forms, which is
    // hidden then) ends the window.
    setFixedSize(ui::twipsToPixels(2715, this), ui::twipsToPixels((reprint ? 2100 : 1560) + 435 + 120, this));
}

void frmPharmacyRequest::ShowMedicineWindow()
{
    // NurseShowDosage wins when both settings are on; the route window opens only when dosage is
    // off.
    if (Settings().NurseShowDosage())
        requests::showEntryModal<frmPHEntrywithDosage>();
    else if (Settings().NurseShowRoute())
        requests::showEntryModal<frmPHEntrywithRouting>();
    else
        requests::showEntryModal<frmPHEntry>();
}

void frmPharmacyRequest::cmdRequest_Click(int Index)
{
    switch (Index) {
    // Button 0 is hidden and disabled, so nothing is done for it.
    case 0:
        break;
    case 1:
        if (pharmacyMode())
            requestMedicines();
        else if (services::Workspace* workspace = services::openWorkspace())
            workspace->openSupplyEntry();
        break;
    case 2:
        Unload();
        break;
    case 3:
        // The first argument is true in supply mode; with no workspace the returns window gets an
        // empty patient ID.
        if (const services::Workspace* workspace = services::openWorkspace())
            shell::hooks().ShowReturns(!pharmacyMode(), workspace->patient().idNum);
        else
            shell::hooks().ShowReturns(!pharmacyMode(), QString());
        break;
    case 4:
        frmRequestReprint::ShowFor(pharmacyMode() ? QStringLiteral("PH") : QStringLiteral("CS"));
        break;
    default:
        break;
    }
}

void frmPharmacyRequest::requestMedicines()
{
    const requests::RequestPatient patient = requests::workspacePatient();
    if (!requests::passesAccountGate(patient, QStringLiteral("PH")))
        return;
    components::IPatientSearch* search = g().PatientSearch.get();
    // A missing patient search component counts as not cleared, so the cash-basis message follows.
    if (search != nullptr && search->Admission().OkeyPH()) {
        ShowMedicineWindow();
        return;
    }
    ui::MsgBox(QStringLiteral("The patient's account has been placed under cash basis ")
            + QStringLiteral("for ( Pharmacy Charges ) by the Billing Officer. ")
            + QStringLiteral(
                "Please advise the patient/watcher to see the Billing staff immediately for further "
                "instructions."),
        ui::vbExclamation, kNotification);
    // Cleared before asking, so a refused or abandoned bypass leaves the medicine window unopened
    // and the flag off.
    g().StatCashBasisBypass = false;
    if (!g().IsAllowByPassClinicalDepartmentCashBasis)
        return;
    if (ui::MsgBox(QStringLiteral(
                       "Note: You can by pass the cash basis condition if the request is really a 'STAT'.")
                + QStringLiteral("\n\r")
                + QStringLiteral(
                    "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.")
                + QStringLiteral("\n\r\n\r") + QStringLiteral("Do you want to proceed?"),
            ui::vbYesNo | ui::vbInformation, kConfirmation)
        != ui::vbYes)
        return;
    // The supervisor dialog repeats until it leaves a non-blank SupervisorID; answering No to the
    // retry question ends without opening the window, and Yes shows the dialog again.
    for (;;) {
        ui::forms().showModal<frmSupervisorAccessCode>();
        if (!g().SupervisorID.trimmed().isEmpty())
            break;
        if (ui::MsgBox(QStringLiteral("Selected transaction will not continue! ") + QStringLiteral("\r\n")
                    + QStringLiteral(
                        "Are you sure you want to by pass the cash basis condition if the request is "
                        "really a 'STAT'?"),
                ui::vbYesNo | ui::vbInformation, kConfirmation)
            != ui::vbYes)
            return;
    }
    // The approving supervisor becomes the user recorded for this transaction.
    g().TransactionUserID = g().SupervisorID;
    g().StatCashBasisBypass = true;
    // The destructor runs when requestMedicines leaves this scope, whether ShowMedicineWindow
    // returns or throws, so the flag and supervisor data never outlive the window.
    struct ClearBypass
    {
        ~ClearBypass()
        {
            // The approval belongs to this opening only.
            g().StatCashBasisBypass = false;
            g().SupervisorID.clear();
            g().CancelReason.clear();
        }
    } clear;
    ShowMedicineWindow();
}
