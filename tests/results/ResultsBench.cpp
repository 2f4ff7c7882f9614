/*
 * Builds the state the results tests read and supplies the readers they compare against. The
 * constructor creates the nurse-results and lab-viewer components in the program globals and adds
 * one doctor. open() opens the patient's workspace and keeps it, and pages() reads the result
 * pages of that kept workspace, so open() must come before pages(). The add* helpers insert
 * department rows through fx, filled with fixed defaults. column(), titles() and shownReports()
 * turn grids and open report viewers into string lists.
 */
#include "ResultsBench.h"

#include "components/LabResultViewer.h"
#include "components/NurseActivity.h"
#include "components/ProgIds.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "results/ResultsPages.h"
#include "services/modGlobals.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QTabWidget>

#include <algorithm>

// The components are created through the registry and stored in g(), where the result pages look
// for them.
ResultsBench::ResultsBench()
{
    // The components behind the result pages, as the start-up creates them.
    g().NurseResults = registry->createAs<components::INurseResults>(components::progid::NurseResults);
    g().LabResultViewer
        = registry->createAs<components::ILabResultViewer>(components::progid::LabResultViewer);
    // The doctor is stored with a null middle name (an empty QVariant), not an empty string.
    addDoctor(QStringLiteral("D901"), QStringLiteral("REYES"), QStringLiteral("ANA"), QVariant());
}

// The workspace is kept so that pages() can reach it later. Calling open() again replaces the kept
// workspace.
frmFinal& ResultsBench::open(const QString& idNum, const QString& hospNum)
{
    m_workspace = &openPatient(hospNum, idNum, frmFinal::TabSendRequests);
    return *m_workspace;
}

results::ResultsPages& ResultsBench::pages()
{
    // m_workspace stays null until open() has run.
    return results::ResultsPages::of(*m_workspace);
}

// The outer tab is switched to the results view first. The inner page is then made visible and
// selected, as a user would do it.
void ResultsBench::showPage(frmFinal& w, int tab)
{
    w.tabSSTab1->setCurrentIndex(frmFinal::TabViewResults);
    w.tabSSTab2->setTabVisible(tab, true);
    w.tabSSTab2->setCurrentIndex(tab);
}

// The table name is appended to "RADIOLOGY..". TransDate is set one hour before resultDate, and
// the x-ray and control numbers are built from the request number; for request 500051 they are
// "F-500051" and "C-500051". HospNum is always the bench's own, even when another idNum is given.
void ResultsBench::addRadiology(const QString& table, const QString& requestNum, const QString& exam,
    const QDateTime& resultDate, const QString& doctor, const QString& interpretation, const QString& idNum)
{
    fx.insert(QStringLiteral("RADIOLOGY..") + table,
        { { "Requestnum", requestNum }, { "Interpretation", interpretation }, { "IDNum", idNum },
            { "HospNum", HospNum }, { "ItemID", "2001" }, { "ExamName", exam },
            { "TransDate", resultDate.addSecs(-3600) }, { "ResultDate", resultDate },
            { "XrayNum", "F-" + requestNum }, { "TelNum", "555-0199" }, { "ControlNum", "C-" + requestNum },
            { "Remarks", "Portable" }, { "RadCode", doctor }, { "Radiologist2", "R2" },
            { "Radiologist3", "R3" }, { "Radiologist4", "R4" } });
}

// Unit "u" and MedTech "LB01" are fixed for every lab row.
void ResultsBench::addLab(const QString& requestNum, const QString& examId, const QString& section,
    const QString& result, const QString& normalValue, const QDateTime& resultDate, const QString& chargeSlip,
    const QString& idNum)
{
    fx.insert(QStringLiteral("LABORATORY..tbLabResult"),
        { { "IDNum", idNum }, { "RequestNum", requestNum }, { "LabExamID", examId }, { "SectionID", section },
            { "Result", result }, { "NormalValue", normalValue }, { "Unit", "u" },
            { "ResultDate", resultDate }, { "ChargeSlip", chargeSlip }, { "MedTech", "LB01" } });
}

// The default row always uses the bench patient's IdNum and HospNum. Each entry of `more` is
// looked up by column name: a match replaces the default value, and a new name is appended. For
// example, {"DoctorID","NONE"} replaces "D005", while {"Interpretation", …} adds a column. If
// `more` names one column twice, the later value wins.
void ResultsBench::addExam(const QString& revenue, const QString& requestNum, const QString& exam,
    const QDateTime& resultDate, const std::vector<std::pair<QString, QVariant>>& more)
{
    testing::SuiteFixture::Row row { { "RequestNum", requestNum }, { "IDNum", IdNum }, { "HospNum", HospNum },
        { "RevenueID", revenue }, { "ItemID", "5999" }, { "ExamName", exam },
        { "TransDate", resultDate.addSecs(-3600) }, { "ResultDate", resultDate }, { "DoctorID", "D005" },
        { "AttendingDoctor", "D003" }, { "ChargeSlip", "CS-" + requestNum } };
    for (const auto& column : more) {
        const auto same = std::find_if(
            row.begin(), row.end(), [&](const auto& cell) { return cell.first == column.first; });
        if (same != row.end())
            same->second = column.second;
        else
            row.push_back(column);
    }
    fx.insert(QStringLiteral("STATION..tbNurseExamResult"), row);
}

void ResultsBench::addDoctor(
    const QString& id, const QString& last, const QString& first, const QVariant& middle)
{
    fx.insert(QStringLiteral("BUILD_FILE..tbCoDoctor"),
        { { "DoctorID", id }, { "Lastname", last }, { "FirstName", first }, { "MiddleName", middle } });
}

// Row 0 is the heading row and is skipped. An empty list kept as one blank row therefore yields
// one empty string.
QStringList ResultsBench::column(const ui::FlexGrid& grid, int col)
{
    QStringList cells;
    for (int row = 1; row < grid.Rows(); ++row)
        cells << grid.TextMatrix(row, col);
    return cells;
}

// Column 0 is skipped, so a grid with 9 columns gives 8 titles. The titles are trimmed.
QStringList ResultsBench::titles(const ui::FlexGrid& grid)
{
    QStringList cells;
    for (int col = 1; col < grid.Cols(); ++col)
        cells << grid.TextMatrix(0, col).trimmed();
    return cells;
}

// Gives one "caption|file" entry for each open viewer, in the order testing::reportViewers()
// returns them.
QStringList ResultsBench::shownReports()
{
    QStringList out;
    for (frmReportViewer* viewer : testing::reportViewers())
        out << viewer->windowTitle() + QLatin1Char('|') + viewer->CRViewer1->reportSource()->name();
    return out;
}
