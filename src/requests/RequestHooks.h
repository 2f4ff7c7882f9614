// Where the workspace opens the request menu and the request windows.
#pragma once

#include <QString>

namespace requests {

// The request menu for "PH" (pharmacy) or "CS" (central supply), modal.
void showRequestMenu(const QString& revenue);
// The medicine request window the settings choose, modal.
void showMedicineEntry();
// The supply request window, modal.
void showSupplyEntry();

} // namespace requests
