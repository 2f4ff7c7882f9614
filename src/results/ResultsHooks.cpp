#include "results/ResultsHooks.h"

#include "results/Results.h"
#include "results/frmXray.h"
#include "shell/ShellHooks.h"
#include "workspace/WorkspaceHooks.h"

namespace results {

void installHooks(workspace::WorkspaceHooks& hooks)
{
    hooks.LoadResults = [](frmFinal& w, int tab) { LoadResults(w, tab); };
}

void installHooks(shell::ShellHooks& hooks)
{
    hooks.ShowExamInquiry
        = [](const QString& department, const QString& caption) { frmXray::Open(department, caption); };
}

} // namespace results
