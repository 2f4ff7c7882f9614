// Module variables of examination ordering: the exam remarks dialog's results
// and the state the picks share.
#pragma once

#include <QString>

struct OrderingVariables
{
};
