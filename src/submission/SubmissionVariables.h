// The submission variables live in the program state; submission::vars() is
// the same object as g().
#pragma once

#include "services/modGlobals.h"

namespace submission {

// The submission variables of the program (the program state, g()).
SubmissionVariables& vars();
// Back to the start-up values (tests).
void resetVars();

} // namespace submission
