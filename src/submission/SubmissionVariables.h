// The submission variables live in the program state, g().
#pragma once

#include "services/modGlobals.h"

namespace submission {

// Back to the start-up values (tests).
void resetVars();

} // namespace submission
