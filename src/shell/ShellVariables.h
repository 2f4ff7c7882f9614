// The shell's module variables live in the program state, g().
#pragma once

#include "services/modGlobals.h"

namespace shell {

// Tests: releases every component and starts from the start-up values.
void resetVars();

} // namespace shell
