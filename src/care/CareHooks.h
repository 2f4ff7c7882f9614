// Where the program opens the clinical documentation windows of this folder:
// the workspace's action bar (height and weight, diet change, administered
// medicines) and the main window's "Patient Stay Entry".
#pragma once

namespace workspace {
struct WorkspaceHooks;
}

namespace shell {
struct ShellHooks;
}

namespace care {

void installHooks(workspace::WorkspaceHooks& hooks);
void installHooks(shell::ShellHooks& hooks);

} // namespace care
