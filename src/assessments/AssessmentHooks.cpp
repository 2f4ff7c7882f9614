#include "assessments/AssessmentHooks.h"

#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"

namespace assessments {

void showCashAssessment(const workspace::PreparedWindow& prepared)
{
    frmCashAssessment::ShowPrepared(prepared);
}

void showClinicalAssessment(const workspace::PreparedWindow& prepared)
{
    frmAssessmentClinical::ShowPrepared(prepared);
}

} // namespace assessments
