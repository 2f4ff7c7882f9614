// Module variables of the shared lookups and checks of orders, patient and
// account, charging and pricing.
#pragma once

#include <QString>

struct LookupVariables
{
};
