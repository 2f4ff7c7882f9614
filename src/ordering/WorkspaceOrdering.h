// Examination ordering on the workspace's "Send Requests" tab: the picks of
// the laboratory, x-ray and ultrasound lists, the other-departments list, the
// More buttons and the cart's removal, connected by SendRequestsPage.
//
// The lists react to a line's check state changing (ItemCheck), never to the
// current line moving: the arrow keys order and remove nothing. Ticking a
// line runs the account gate (AccountGate.h), the pending, processed-today
// and in-cart checks, the laboratory profile checks, the exam remarks dialog
// and the price lookup, and adds the order; every refusal takes the tick off
// again, so a line is ticked exactly while its order stands in the cart. A
// laboratory profile that took its members' orders out of the cart and is
// then not ordered (remarks cancelled, an error) gives them back, ticks
// included.
// Clearing a tick takes the order (and a profile's member rows) out of the
// cart; that asks no account check, since it requests nothing.
#pragma once

#include <QString>

namespace ordering {

class SendRequestsPage;

// The picks, for line `index` of the list, after its tick changed.
void lstListLaboratory_ItemCheck(SendRequestsPage& page, int index);
void lstListXray_ItemCheck(SendRequestsPage& page, int index);
void lstListUltra_ItemCheck(SendRequestsPage& page, int index);
void lstListOthers_ItemCheck(SendRequestsPage& page, int index);

// The More buttons: their gate, then the exam request dialog of their
// department ("Laboratory Request Entry", "Ultrasound Request Entry", "Xray
// Request Entry"), modal.
void cmdLabMore_Click(SendRequestsPage& page);
void cmdUltraMore_Click(SendRequestsPage& page);
void cmdXrayMore_Click(SendRequestsPage& page);

} // namespace ordering
