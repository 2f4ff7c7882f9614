#include "assessments/AssessmentHooks.h"

#include "assessments/frmCashAssessment.h"

namespace assessments {

void showCashAssessment(const workspace::PreparedWindow& prepared)
{
    frmCashAssessment::ShowPrepared(prepared);
}

} // namespace assessments
