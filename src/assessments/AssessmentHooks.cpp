/*
 * Passes the workspace's two assessment entries on to the ShowPrepared of the cash and the
 * clinical assessment windows, handing the prepared window on unchanged.
 */
#include "assessments/AssessmentHooks.h"

#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"

namespace assessments {

void showCashAssessment(const services::PreparedWindow& prepared)
{
    frmCashAssessment::ShowPrepared(prepared);
}

void showClinicalAssessment(const services::PreparedWindow& prepared)
{
    frmAssessmentClinical::ShowPrepared(prepared);
}

} // namespace assessments
