/*
 * Hands the workspace's and the toolbar's requests to open charge entry straight to frmCharge's
 * two entry points.
 */
#include "charges/ChargeEntryHooks.h"

#include "charges/frmCharge.h"

namespace charges {

void showChargeEntry(const services::PreparedWindow& prepared)
{
    frmCharge::ShowPrepared(prepared);
}

void showChargeEntryFromToolbar(const services::DepartmentList& departments)
{
    frmCharge::ShowFromToolbar(departments);
}

} // namespace charges
