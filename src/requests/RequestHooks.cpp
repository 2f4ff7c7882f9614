#include "requests/RequestHooks.h"

#include "platform/ui/Form.h"
#include "requests/frmCSREntry.h"
#include "requests/frmPHEntry.h"
#include "requests/frmPharmacyRequest.h"

namespace requests {

void showRequestMenu(const QString& revenue)
{
    frmPharmacyRequest::ShowFor(revenue);
}

// The workspace's own pharmacy entry opens the plain window.
void showMedicineEntry()
{
    showEntryModal<frmPHEntry>();
}

void showSupplyEntry()
{
    showEntryModal<frmCSREntry>();
}

} // namespace requests
