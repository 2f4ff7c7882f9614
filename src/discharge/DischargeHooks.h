// The discharge windows as the workspace and the main window open them.
#pragma once

namespace discharge {

// The discharge order of the workspace's patient, modal.
void showDischargeOrder();

} // namespace discharge
