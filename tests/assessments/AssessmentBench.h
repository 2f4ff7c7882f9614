// A bench for the assessments: the logged-in program over the demo suite
// (testing::ProgramBench) with the drug component and the supply list handed
// the connection, and the cash assessment window opened as the workspace
// opens it (departments of the charging codes, station "RR", the patient's
// header) for demo patient 24000103, whose Recovery Room charges are on a
// cash basis. Cleared when it ends.
#pragma once

#include "support/ProgramBench.h"
#include "workspace/WorkspaceHooks.h"

#include <QPair>
#include <QString>

class frmAssessmentClinical;
class frmCashAssessment;
class frmReportViewer;
namespace testing {
class UiResponder;
}

class AssessmentBench : public testing::ProgramBench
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

    // Types `text` over the editor and presses Enter.
    void enter(const QString& text);
    void enterAll(const QStringList& texts);
    void key(int keyCode);
    void editAt(int row, int col);
    QString cell(int row, int col) const;
    int lines() const; // data rows of the entry grid
    // Where the editor stands: (row, col), or (-1, -1) while it is hidden.
    QPair<int, int> editorAt() const;

    // Answers the save's confirmation and validates `user` (code "1234").
    static void confirmAndValidate(testing::UiResponder& ui, const QString& user = QStringLiteral("HN01"));
    // Picks the list row whose assessment number (column 6) is `number`.
    void pickListed(const QString& number);

    QString counter(const QString& column);

    // The report viewer opened last, or null.
    static frmReportViewer* lastViewer();
    // Answers the pressure-reading picker: tank 102 (last reading 1500), now at 1250.
    static void readTank102(testing::UiResponder& ui);

private:
    workspace::PreparedWindow prepare(const QString& procedure, const QVariantList& args,
        const QString& idNum, const QString& hospNum, const QString& room);
    void show(frmCashAssessment* window);

    frmCashAssessment* m_window = nullptr;
};
