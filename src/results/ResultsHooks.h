// Where the program opens the windows of the results inquiry: the
// workspace's result pages (workspace::hooks().LoadResults) and the main
// window's exam inquiry commands (shell::hooks().ShowExamInquiry).
#pragma once

namespace workspace {
struct WorkspaceHooks;
}

namespace shell {
struct ShellHooks;
}

namespace results {

void installHooks(workspace::WorkspaceHooks& hooks);
void installHooks(shell::ShellHooks& hooks);

} // namespace results
