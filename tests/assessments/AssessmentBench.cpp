/*
 * Drives the assessment windows in tests on top of LineEntryBench. prepareAssessment builds the
 * prepared data through the base prepare and fixes the patient's name, age and sex. openCash or
 * openClinical hands that data to the form's ShowPrepared, takes the loaded form from ui::forms()
 * and registers it through show. show must run before window(), pickListed or the base bench's
 * line helpers, since they use the window it sets. pickListed selects a list row and then fires
 * the list's click handler, as a user's click would.
 */
#include "AssessmentBench.h"

#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "support/SaveAnswers.h"
#include "support/UiResponder.h"

#include <QLineEdit>
#include <QTest>

AssessmentBench::AssessmentBench(const QString& user)
    : testing::LineEntryBench(user)
{
}

services::PreparedWindow AssessmentBench::prepareAssessment(const QString& procedure,
    const QVariantList& args, const QString& idNum, const QString& hospNum, const QString& room)
{
    // The base prepare fills everything else; only the name, age and sex are overwritten, so every
    // opened window shows the same patient.
    services::PreparedWindow prepared = prepare(procedure, args, idNum, hospNum, room);
    prepared.header.txtPatient = QStringLiteral("SALAZAR, ROSARIO LUNA");
    prepared.header.txtAge = QStringLiteral("67");
    prepared.header.txtSex = QStringLiteral("F");
    return prepared;
}

void AssessmentBench::show(frmCashAssessment* window)
{
    m_window = window;
    // The typed pointer serves window() and pickListed, and the base bench keeps its own pointer;
    // both must point at the same form.
    setWindow(window);
}

frmCashAssessment& AssessmentBench::openCash(
    const QString& idNum, const QString& hospNum, const QString& room)
{
    services::PreparedWindow prepared
        = prepareAssessment(QStringLiteral("sp_RR_ChargingCodes"), {}, idNum, hospNum, room);
    prepared.caption = QStringLiteral("Cash Assessment Entry");
    frmCashAssessment::ShowPrepared(prepared);
    show(&ui::forms().get<frmCashAssessment>());
    return *m_window;
}

frmAssessmentClinical& AssessmentBench::openClinical(
    const QString& idNum, const QString& hospNum, const QString& room)
{
    frmAssessmentClinical::ShowPrepared(prepareAssessment(
        QStringLiteral("sp_Nurse_Get_Assess_ClinicalDeparment"), { idNum, 1 }, idNum, hospNum, room));
    frmAssessmentClinical& window = ui::forms().get<frmAssessmentClinical>();
    show(&window);
    return window;
}

void AssessmentBench::confirmAndValidate(testing::UiResponder& ui, const QString& user)
{
    testing::confirmSaveAndValidate(ui, user);
}

void AssessmentBench::pickListed(const QString& number)
{
    ui::FlexGrid* list = m_window->mshflexList;
    // Row 0 is skipped as the grid's header. Column 6 is compared after trimming, and the first
    // matching row wins.
    for (int row = 1; row < list->Rows(); ++row) {
        if (list->TextMatrix(row, 6).trimmed() == number) {
            list->setRow(row);
            m_window->mshflexList_Click();
            return;
        }
    }
    // QFAIL only returns from this helper: the calling test records the failure and keeps running.
    QFAIL(qPrintable(QStringLiteral("No listed assessment ") + number));
}

QString AssessmentBench::counter(const QString& column)
{
    return testing::chargeSlipCounter(fx, column);
}
