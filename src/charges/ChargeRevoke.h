// The revoke of one posted charge line: the current row of the charge entry
// window's posted charges list (double-click, or "Revoke"). The line is
// verified against the database, confirmed, the user re-validated with a
// reason and checked for the revoke right (and, when the hospital asks for
// it, a supervisor's approval); then a stock line is returned through the
// stock card with a bill adjustment, a service line cancelled through
// STATION..Nurse_UpdateCharging, in one transaction.
#pragma once

#include "charges/ChargeSlipPrint.h"

#include <QString>
#include <functional>

class QWidget;

namespace ui {
class FlexGrid;
}

namespace charges {

// What the revoke needs of the charge entry window.
struct RevokeWindow
{
    ui::FlexGrid* postedList = nullptr; // mshflexList: its current row is revoked
    ChargeHeader header;
    QWidget* reprintButton = nullptr; // cmdOption[0]: disabled by the revoke
    QWidget* revokeButton = nullptr; // cmdOption[1]: enabled by the revoke
    QString* patientType = nullptr; // the window's own patient type ("I" or "O"), set by the revoke
    std::function<void()> reloadPosted; // Get_Charges
};

// mshflexList_DblClick. True when the line was revoked (the posted list then
// reloaded); false after a refusal, a "No", a dialog given up or an error (the
// error box shown, nothing written).
bool revokePostedCharge(RevokeWindow& window);

} // namespace charges
