// Where the program opens the windows of the results inquiry: the main
// window's exam inquiry commands (shell::hooks().ShowExamInquiry). The
// workspace's result pages are wired in workspace/WorkspaceHooks.cpp
// (ResultsPages::attach, LoadResults).
#pragma once

namespace shell {
struct ShellHooks;
}

namespace results {

void installHooks(shell::ShellHooks& hooks);

} // namespace results
