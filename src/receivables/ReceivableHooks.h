// Where the main window opens the receivable update.
#pragma once

namespace receivables {

// "&Receivable Update": frmRecievable, modeless.
void showReceivableUpdate();

} // namespace receivables
