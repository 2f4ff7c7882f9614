// The shell's module variables live in the program state; shell::vars() is
// the same object as g().
#pragma once

#include "services/modGlobals.h"

namespace shell {

// The shell's module variables (the program state, g()).
ShellVariables& vars();
// Tests: releases every component and starts from the start-up values.
void resetVars();

} // namespace shell
