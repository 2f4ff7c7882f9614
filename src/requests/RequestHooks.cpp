#include "requests/RequestHooks.h"

#include "platform/ui/Form.h"
#include "requests/frmCSREntry.h"
#include "requests/frmPharmacyRequest.h"

namespace requests {

void showRequestMenu(const QString& revenue)
{
    frmPharmacyRequest::ShowFor(revenue);
}

void showMedicineEntry()
{
    frmPharmacyRequest::ShowMedicineWindow();
}

void showSupplyEntry()
{
    ui::forms().showModal<frmCSREntry>();
}

} // namespace requests
