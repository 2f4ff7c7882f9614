// Where the workspace opens the assessment windows.
#pragma once

#include "workspace/WorkspaceHooks.h"

namespace assessments {

// The workspace's "CASH Assessment": prepared and shown modeless.
void showCashAssessment(const workspace::PreparedWindow& prepared);
// The workspace's "Clinical Assessment": prepared and shown modeless.
void showClinicalAssessment(const workspace::PreparedWindow& prepared);

} // namespace assessments
