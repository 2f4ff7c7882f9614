/*
 * Registers the shell's exam inquiry hook so that it opens frmXray with the department and caption
 * it is given.
 */
#include "results/ResultsHooks.h"

#include "results/frmXray.h"
#include "shell/ShellHooks.h"

namespace results {

void installHooks(shell::ShellHooks& hooks)
{
    hooks.ShowExamInquiry
        = [](const QString& department, const QString& caption) { frmXray::Open(department, caption); };
}

} // namespace results
