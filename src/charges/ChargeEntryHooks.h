// Where the workspace and the main window open the charge entry window.
#pragma once

#include "services/Workspace.h"

namespace charges {

// The workspace's post-charges command: prepared and shown modeless.
void showChargeEntry(const services::PreparedWindow& prepared);
// The main window's toolbar: the departments, the workspace's patient; modal.
void showChargeEntryFromToolbar(const services::DepartmentList& departments);

} // namespace charges
