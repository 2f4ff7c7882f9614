// Examination ordering on the workspace's "Send Requests" tab: the picks of
// the laboratory, x-ray and ultrasound lists, the other-departments list, the
// More buttons and the cart's removal, attached to frmFinal from outside.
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

class frmFinal;

namespace ordering {

// Connects the workspace's controls: the ItemCheck of lstListLaboratory,
// lstListXray, lstListUltra and lstListOthers, the cart's double-click, the
// "&Delete" button and the three More buttons. Call after the window's
// controls exist; a further call on the same window does nothing.
void attachOrdering(frmFinal& workspace);

// The picks, for line `index` of the list, after its tick changed.
void lstListLaboratory_ItemCheck(frmFinal& workspace, int index);
void lstListXray_ItemCheck(frmFinal& workspace, int index);
void lstListUltra_ItemCheck(frmFinal& workspace, int index);
void lstListOthers_ItemCheck(frmFinal& workspace, int index);

// The More buttons: their gate, then the exam request dialog of their
// department ("Laboratory Request Entry", "Ultrasound Request Entry", "Xray
// Request Entry"), modal.
void cmdLabMore_Click(frmFinal& workspace);
void cmdUltraMore_Click(frmFinal& workspace);
void cmdXrayMore_Click(frmFinal& workspace);

} // namespace ordering
