// Module variables of user access: the results of the validation, approval
// and picker dialogs, which callers read after the dialog closes.
#pragma once

#include <QString>

struct UserAccessVariables
{
};
