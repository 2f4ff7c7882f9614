// Where the workspace opens the assessment windows.
#pragma once

#include "services/Workspace.h"

namespace assessments {

// The workspace's "CASH Assessment": prepared and shown modeless.
void showCashAssessment(const services::PreparedWindow& prepared);
// The workspace's "Clinical Assessment": prepared and shown modeless.
void showClinicalAssessment(const services::PreparedWindow& prepared);

} // namespace assessments
