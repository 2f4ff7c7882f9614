#include "shell/ShellVariables.h"

namespace shell {

ShellVariables& vars()
{
    return g();
}

void resetVars()
{
    static_cast<ShellVariables&>(g()) = ShellVariables();
}

} // namespace shell
