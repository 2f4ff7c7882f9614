/*
 * Opens frmRecievable's window through its ShowWindow for the main window.
 */
#include "receivables/ReceivableHooks.h"

#include "receivables/frmRecievable.h"

namespace receivables {

void showReceivableUpdate()
{
    frmRecievable::ShowWindow();
}

} // namespace receivables
