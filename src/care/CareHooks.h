// Where the main window opens the clinical documentation windows of this
// folder: "Patient Stay Entry". The workspace's action bar (height and
// weight, diet change, administered medicines) and its "Schedule Operation"
// page reach this folder through the workspace's wiring file.
#pragma once

namespace shell {
struct ShellHooks;
}

namespace care {

void installHooks(shell::ShellHooks& hooks);

} // namespace care
