// Sending the orders cart: the "&Save" button of the workspace's "Send
// Requests" page (the workspace's cmdSave_Click, through its SendOrders
// hook), also run by the workspace's exit when the user chooses to send
// the orders still in the cart.
//
// The send runs its checks in a fixed order, each able to stop it with its
// own message while the cart stays: the account closed, a final discharge
// order already sent (when NoRequestingAfterFinalNotice is on), an empty
// cart, a missing admitting diagnosis (client "VELD" only). When the patient
// has been moved to another room since the workspace was loaded, the cart is
// discarded. Then the user validates again (cancelling asks whether to send
// after all; No discards the cart), names the requesting doctor, and the
// orders save writes the whole cart in one transaction (OrdersSave.h).
//
// After a committed send the request status lists are reloaded, the five
// pick-list windows the send closes are closed and the workspace's
// initialisation empties the cart. A send whose transaction failed has shown
// the error box and written nothing: the cart, the ticks of the catalogue
// lists and the pick-list windows stay as they were, and "&Save" is enabled
// again, so the user can send it again.
#pragma once

#include <QStringList>
#include <functional>

class QPushButton;

namespace services {
class Workspace;
}

namespace ui {
class FlexGrid;
}

namespace submission {

// What the send works on besides the workspace's patient and actions.
struct CartToSend
{
    ui::FlexGrid& orders; // the orders cart
    QPushButton& save; // "&Save": disabled while the send runs
    // Unloads the named windows (the pick lists the send closes).
    std::function<void(const QStringList& windows)> unloadWindows;
};

// frmPTFile, frmCTfile, frmRTfile, frmAudio, frmNuclear: the pick-list
// windows a send closes (the heart-station and neurology windows stay).
const QStringList& PickListsClosedBySend();

// The room check: true (the patient moved) when the server finds the
// admission in another room than the workspace header's room, after "Patient is
// transfered to room <room>  -<station>" (OK, no icon, the application's
// title); false while the patient is still there.
bool CheckPatientRoom(const services::Workspace& workspace);

// The send (cmdSave_Click). Errors of the checks go to the caller.
void SendOrders(services::Workspace& workspace, const CartToSend& cart);

} // namespace submission
