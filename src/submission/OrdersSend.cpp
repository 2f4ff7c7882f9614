/*
 * Runs the checks that come before sending the orders cart, the user validation and the save, then
 * clears the cart. SendOrders makes each check in turn and returns with a message when one fails.
 * Next, validateUser loops until a user validates or the user gives up, the requesting-doctor
 * window is shown modally, and SaveOrders writes the cart. discardCart then refreshes the status
 * lists, closes the pick lists and resets ordering. An EnableOnExit guard turns "&Save" back on
 * whichever way the send ends after it was disabled.
 */
#include "submission/OrdersSend.h"

#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "services/OrdersCartLayout.h"
#include "services/UserAccess.h"
#include "services/Workspace.h"
#include "services/frmRequestingDoctor.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "submission/OrdersSave.h"

#include <QPointer>
#include <QPushButton>

namespace submission {

namespace {

// Carriage return plus line feed, used to split the lines of the message boxes.
const QString kLineBreak = QStringLiteral("\r\n");

// Enables a button again when the send leaves, whichever way it leaves.
class EnableOnExit
{
public:
    explicit EnableOnExit(QPushButton* button)
        : m_button(button)
    {
    }
    ~EnableOnExit()
    {
        if (m_button)
            m_button->setEnabled(true);
    }
    EnableOnExit(const EnableOnExit&) = delete;
    EnableOnExit& operator=(const EnableOnExit&) = delete;

private:
    // A QPointer becomes null when the button is destroyed, so the destructor never touches a
    // deleted button.
    QPointer<QPushButton> m_button;
};

QString admittingDiagnosis(const services::Workspace& workspace)
{
    const data::Recordset history = modGlobals::db().open(
        QStringLiteral("Select isnull(ADMDiagnosis,'') as ADMDiagnosis From Patient_data..tbPatientHistory "
                       " Where Idnum = ?"),
        { workspace.patient().idNum });
    // No history row counts the same as an empty diagnosis.
    return history.EOF() ? QString() : history.text(QStringLiteral("ADMDiagnosis"));
}

void closePickLists(const CartToSend& cart)
{
    // The fixed window list goes to the cart's own unload callback.
    cart.unloadWindows(PickListsClosedBySend());
}

// The cart is done with (sent, or given up): the status lists show the
// patient's requests afresh, the pick lists close, the cart starts empty.
void discardCart(services::Workspace& workspace, const CartToSend& cart)
{
    // Each step's error is shown and the next step runs, so a sent cart is
    // always emptied and can never be sent twice.
    ui::guard([&workspace] { workspace.refreshRequestLists(); });
    ui::guard([&cart] { closePickLists(cart); });
    // Unlike the two steps above, this runs outside ui::guard, so its errors reach the caller.
    workspace.resetOrdering();
}

// The validation loop: true once a user is validated; false when the user
// gave up sending.
bool validateUser()
{
    // An empty result means no user was validated. Answering Yes asks for validation again, and
    // any other answer gives up.
    while (userAccess::ValidateTransactionUser().isEmpty()) {
        const int answer = ui::MsgBox(QStringLiteral("Entered request(s) will not be save! ") + kLineBreak
                + QStringLiteral("Do you want to save and send the request(s)?"),
            ui::vbInformation | ui::vbYesNo, QStringLiteral("Message"));
        if (answer != ui::vbYes)
            return false;
    }
    return true;
}

} // namespace

const QStringList& PickListsClosedBySend()
{
    // Built once, on first use, and returned by reference.
    static const QStringList windows = { QStringLiteral("frmPTFile"), QStringLiteral("frmCTfile"),
        QStringLiteral("frmRTfile"), QStringLiteral("frmAudio"), QStringLiteral("frmNuclear") };
    return windows;
}

bool CheckPatientRoom(const services::Workspace& workspace)
{
    const services::WorkspacePatient patient = workspace.patient();
    const data::Recordset moved = modGlobals::db().call(
        QStringLiteral("STATION..Nurse_CheckPatientRoom"), { patient.idNum, patient.hospNum, patient.room });
    // No row back means the patient is still in the workspace's room.
    if (moved.EOF())
        return false;
    ui::MsgBox(QStringLiteral("Patient is transfered to room ") + moved.text(QStringLiteral("RoomID"))
            + QStringLiteral("  -") + moved.text(QStringLiteral("StationID")),
        ui::vbOKOnly, QString());
    return true;
}

void SendOrders(services::Workspace& workspace, const CartToSend& cart)
{
    const GlobalState& v = g();
    const services::WorkspacePatient patient = workspace.patient();

    if (modGlobals::IsAccountClosed())
        return;

    if (v.NoRequestingAfterFinalNotice && modGlobals::HasDischargeNotice(patient.idNum)) {
        ui::MsgBox(QStringLiteral("Final discharge order was already sent for ") + patient.name
                + QStringLiteral(".") + kLineBreak + kLineBreak
                + QStringLiteral("You have to revoke the discharge order to send additional requests."),
            ui::vbCritical, QStringLiteral("Notification"));
        return;
    }

    if (services::CartIsEmpty(cart.orders)) {
        ui::MsgBox(QStringLiteral("No data to save."), ui::vbInformation, QStringLiteral("Notification"));
        return;
    }

    // This check applies to client code "VELD" only, and a diagnosis of blanks counts as missing.
    if (v.ClientCode == QLatin1String("VELD") && admittingDiagnosis(workspace).trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please provide admitting diagnosis before sending any requests."),
            ui::vbCritical, QStringLiteral("Information"));
        return;
    }

    if (CheckPatientRoom(workspace)) {
        // A moved patient's cart is dropped without a send, and the status lists are not
        // refreshed.
        closePickLists(cart);
        workspace.resetOrdering();
        return;
    }

    if (!validateUser()) {
        // Giving up discards the cart. "&Save" is enabled directly here because no EnableOnExit
        // guard exists yet.
        discardCart(workspace, cart);
        cart.save.setEnabled(true);
        return;
    }

    const PatientHeader header = HeaderOf(workspace);
    // The header and lines are taken before the requesting-doctor window, so the save uses the
    // cart as it was when the send began.
    const QList<OrderLine> lines = CartLines(cart.orders);
    cart.save.setEnabled(false);
    // Its destructor enables "&Save" again on every exit from here, including the early return and
    // any exception.
    const EnableOnExit enableSave(&cart.save);
    ui::forms().showModal<frmRequestingDoctor>();
    if (!SaveOrders(header, lines))
        return; // nothing was written: the cart stays to be sent again
    // The cart is cleared only after a committed send, so a sent cart cannot be sent twice.
    discardCart(workspace, cart);
}

} // namespace submission
