/*
 * Resets the submission part of g() to default-constructed values.
 */
#include "submission/SubmissionVariables.h"

namespace submission {

void resetVars()
{
    static_cast<SubmissionVariables&>(g()) = SubmissionVariables {};
}

} // namespace submission
