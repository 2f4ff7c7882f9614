// A bench for the assessments: the line entry bench (testing::LineEntryBench)
// with the cash assessment window opened as the workspace opens it (departments of the charging codes,
// station "RR", the patient's header) for demo patient 24000103, whose Recovery Room charges are on a cash
// basis. Cleared when it ends.
#pragma once

#include "support/LineEntryBench.h"

#include <QString>

class frmAssessmentClinical;
class frmCashAssessment;
namespace testing {
class UiResponder;
}

class AssessmentBench : public testing::LineEntryBench
{
public:
    explicit AssessmentBench(const QString& user = QStringLiteral("HN01"));

    frmCashAssessment& openCash(const QString& idNum = QStringLiteral("24000103"),
        const QString& hospNum = QStringLiteral("100003"), const QString& room = QStringLiteral("RR-03"));
    frmCashAssessment& window() const { return *m_window; }
    // The clinical-department assessment, with the departments the workspace
    // gives it (every clinical department).
    frmAssessmentClinical& openClinical(const QString& idNum = QStringLiteral("24000103"),
        const QString& hospNum = QStringLiteral("100003"), const QString& room = QStringLiteral("RR-03"));

    // Answers the save's confirmation and validates `user` (code "1234").
    static void confirmAndValidate(testing::UiResponder& ui, const QString& user = QStringLiteral("HN01"));
    // Picks the list row whose assessment number (column 6) is `number`.
    void pickListed(const QString& number);

    QString counter(const QString& column);

private:
    services::PreparedWindow prepareAssessment(const QString& procedure, const QVariantList& args,
        const QString& idNum, const QString& hospNum, const QString& room);
    void show(frmCashAssessment* window);

    frmCashAssessment* m_window = nullptr;
};
