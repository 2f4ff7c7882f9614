/*
 * Assigns a default-built ShellVariables over the ShellVariables base of g(), leaving any other
 * part of g() as it is.
 */
#include "shell/ShellVariables.h"

namespace shell {

void resetVars()
{
    static_cast<ShellVariables&>(g()) = ShellVariables();
}

} // namespace shell
