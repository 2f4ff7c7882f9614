#include "charges/ChargeEntryHooks.h"

#include "charges/frmCharge.h"

namespace charges {

void showChargeEntry(const workspace::PreparedWindow& prepared)
{
    frmCharge::ShowPrepared(prepared);
}

void showChargeEntryFromToolbar(const workspace::DepartmentList& departments)
{
    frmCharge::ShowFromToolbar(departments);
}

} // namespace charges
