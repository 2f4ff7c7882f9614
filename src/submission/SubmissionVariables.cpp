#include "submission/SubmissionVariables.h"

namespace submission {

SubmissionVariables& vars()
{
    return g();
}

void resetVars()
{
    vars() = SubmissionVariables {};
}

} // namespace submission
