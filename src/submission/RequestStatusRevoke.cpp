// The revoke of a pending request from the request status page's pending list.
#include "submission/RequestStatusPage.h"

#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Strings.h"
#include "services/CancelValidation.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "services/modRights.h"
#include "submission/RequestStatus.h"

#include <optional>

namespace submission {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// A refusal that ends the handling without reloading the lists.
bool refused(const QString& text)
{
    ui::MsgBox(text, ui::vbInformation, QStringLiteral("Notification"));
    return true;
}

// Revokes the request on `row` of the pending list, after its checks; true
// when the lists are to be reloaded.
bool revokePendingRow(ui::FlexGrid& pending, int row)
{
    const QString description = pending.TextMatrix(row, RequestDescription);
    const QString department = vb::Trim(pending.TextMatrix(row, RequestDept));
    const QString requestNumber = pending.TextMatrix(row, pending.Cols() - 1);

    if (Settings().DisableLBCancellation() && department == QLatin1String("LB")) {
        refused(
            QStringLiteral("Sorry, cancellation of laboratory requests was disabled by your administrator.")
            + CrLf + CrLf
            + QStringLiteral("Please notify the laboratory department to do the cancellation instead."));
        return false;
    }
    if (!modGlobals::HasRight(QStringLiteral("2"), QString())) {
        refused(QStringLiteral("Sorry, you don't have access right to Cancel Requested Exams!"));
        return false;
    }
    if (modGlobals::IsRevokeBlocked(requestNumber))
        return true;
    if (ui::MsgBox(QStringLiteral("Are you sure you want to cancel ") + description + QStringLiteral("?"),
            ui::vbQuestion | ui::vbYesNo, QStringLiteral("Confirmation"))
        != ui::vbYes)
        return true;
    if (!services::ValidateCancellingUser(QStringLiteral("Request was not revoked! ") + CrLf
            + QStringLiteral("Are you sure you want to revoke this request?")))
        return true;

    modGlobals::LoadServerDate();
    data::Connection& connection = modGlobals::db();
    data::Transaction transaction(connection);
    connection.call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"),
        { vb::Trim(requestNumber), g().TransactionUserID, g().CancelReason });
    transaction.commit();
    return true;
}

} // namespace

void RequestStatusPage::mshflexProcessed_DblClick(int index)
{
    try {
        // The transaction guard rolls back a revoke that did not commit
        // before the error reaches this handler.
        ui::FlexGrid& pending = *mshflexProcessed[PendingList];
        const bool reload = index != PendingList || revokePendingRow(pending, pending.Row());
        if (reload)
            Get_CanPenProc();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

} // namespace submission
