// Where the workspace and the main window open the charge entry window.
#pragma once

#include "workspace/WorkspaceHooks.h"

namespace charges {

// The workspace's post-charges command: prepared and shown modeless.
void showChargeEntry(const workspace::PreparedWindow& prepared);
// The main window's toolbar: the departments, the workspace's patient; modal.
void showChargeEntryFromToolbar(const workspace::DepartmentList& departments);

} // namespace charges
