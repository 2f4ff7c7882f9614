// The discharge windows as the workspace and the main window open them.
#pragma once

#include <QString>

namespace discharge {

// The discharge order of the workspace's patient, modal.
void showDischargeOrder();

// The discharge panel, modal.
void showDischargeComm();

// The discharge and room transfer dialog of the workspace's patient, modal.
// Texts that are not null go into its admission date and time boxes.
void showDischargeMenu(const QString& admDate, const QString& admTime);

} // namespace discharge
