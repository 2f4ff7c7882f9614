/*
 * Registers the shell's stay-entry hook so that it opens frmRRStay with the patient ID and
 * heading.
 */
#include "care/CareHooks.h"

#include "care/frmRRStay.h"
#include "shell/ShellHooks.h"

namespace care {

void installHooks(shell::ShellHooks& hooks)
{
    hooks.ShowStayEntry
        = [](const QString& idNum, const QString& heading) { frmRRStay::Open(idNum, heading); };
}

} // namespace care
