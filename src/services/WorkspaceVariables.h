// Module variables of the patient search and the patient workspace (reload
// flags of the lazily loaded pages and the like).
#pragma once

#include <QString>

struct WorkspaceVariables
{
};
