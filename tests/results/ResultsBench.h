// A bench for the result pages of the workspace: the logged-in program over
// the demo suite (testing::ProgramBench), a patient without results of his
// own (24000104, hospital number 100004) and helpers that add the results
// of each department as the departments release them.
#pragma once

#include "support/ProgramBench.h"

#include <QDateTime>
#include <QStringList>

class frmFinal;

namespace results {
class ResultsPages;
}

namespace ui {
class FlexGrid;
}

class ResultsBench : public testing::ProgramBench
{
public:
    static inline const QString IdNum = QStringLiteral("24000104");
    static inline const QString HospNum = QStringLiteral("100004");

    ResultsBench();

    // Opens the workspace on "&Send Requests" (no result list loaded yet)
    // and returns it; pages() then gives its result pages.
    frmFinal& open(const QString& idNum = IdNum, const QString& hospNum = HospNum);
    results::ResultsPages& pages();
    // Shows results page `tab` of the workspace (made visible when hidden),
    // as a user selects it; its lazy load runs as the workspace says.
    static void showPage(frmFinal& w, int tab);

    // ---- results as the departments release them ----
    // An x-ray ("tbXRResult"), ultrasound ("tbUlResult") or CT ("tbCTResult") result.
    void addRadiology(const QString& table, const QString& requestNum, const QString& exam,
        const QDateTime& resultDate, const QString& doctor, const QString& interpretation,
        const QString& idNum = IdNum);
    // A laboratory result.
    void addLab(const QString& requestNum, const QString& examId, const QString& section,
        const QString& result, const QString& normalValue, const QDateTime& resultDate,
        const QString& chargeSlip = QStringLiteral("LB9001"), const QString& idNum = IdNum);
    // A result of the heart station, rehabilitation, nuclear, pulmonary or
    // neurology department (tbNurseExamResult); columns in `more` replace or add to the defaults.
    void addExam(const QString& revenue, const QString& requestNum, const QString& exam,
        const QDateTime& resultDate, const std::vector<std::pair<QString, QVariant>>& more = {});
    // A doctor of the doctor master.
    void addDoctor(const QString& id, const QString& last, const QString& first, const QVariant& middle);

    // ---- reading ----
    static QStringList column(const ui::FlexGrid& grid, int col);
    static QStringList titles(const ui::FlexGrid& grid);
    // Title and report file name of each open viewer: "caption|file".
    static QStringList shownReports();

private:
    frmFinal* m_workspace = nullptr;
};
