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

// What a window words and sends its own way in the revoke (the charge
// entry's by default).
struct RevokeRules
{
    QString alreadyZero = QStringLiteral("Can't cancel this charge. The Total Amount is already Zero!");
    QString alreadyZeroTitle = QStringLiteral("Notification");
    // The question; "%1", where it stands, is the line's description.
    QString question = QStringLiteral("Are you sure you want to revoke %1?");
    QString validateRetry; // "" : the charge entry's, naming the line
    QString supervisorRetry = QStringLiteral(
        "Selected charge(s) will not be revoked! \r\nAre you sure you want to revoke this charge?");
    QString retryTitle = QStringLiteral("Confirmation"); // of both retry questions
    QString noRight = QStringLiteral("Sorry, you don't have access right to revoke charges!");
    QString noRightTitle = QStringLiteral("Notification");
    QString arStation = QStringLiteral("NIC"); // the AR code of a service cancel
    QString arType = QStringLiteral("2");
    // A service cancel carries the charge's own date (list column 7) instead
    // of the server's time.
    bool chargeDate = false;
};

// What the revoke needs of the charge entry window.
struct RevokeWindow
{
    ui::FlexGrid* postedList = nullptr; // mshflexList: its current row is revoked
    ChargeHeader header;
    QWidget* reprintButton = nullptr; // cmdOption[0]: disabled by the revoke
    QWidget* revokeButton = nullptr; // cmdOption[1]: enabled by the revoke
    QString* patientType = nullptr; // the window's own patient type ("I" or "O"), set by the revoke
    std::function<void()> reloadPosted; // Get_Charges
    RevokeRules rules;
};

// mshflexList_DblClick. True when the line was revoked (the posted list then
// reloaded); false after a refusal, a "No", a dialog given up or an error (the
// error box shown, nothing written; it says "Nothing was saved." when the
// revoke's writes were undone).
bool revokePostedCharge(RevokeWindow& window);

} // namespace charges
