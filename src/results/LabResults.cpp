// The laboratory page: the results list coloured by section, the table of
// results by day, the laboratory result window per exam or per charge slip
// and the graph report of an exam.
#include "results/Results.h"

#include "components/CurrentUser.h"
#include "components/LabResultViewer.h"
#include "components/NurseActivity.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "results/ResultGrid.h"
#include "results/ResultsPages.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QColor>
#include <QHash>
#include <QPushButton>

namespace results {
namespace {

// Maps a section name to a row colour. The lookup uses the trimmed text of list column 5 and must
// match exactly, including case; a section outside the table leaves its row uncoloured. The table
// is built on the first call.
const QHash<QString, QColor>& sectionColours()
{
    static const QHash<QString, QColor> colours = {
        { QStringLiteral("BLOOD CHEMISTRY"), QColor(255, 192, 192) },
        { QStringLiteral("HEMATOLOGY"), QColor(255, 128, 128) },
        { QStringLiteral("SEROLOGY"), QColor(255, 128, 0) },
        { QStringLiteral("HISTOPATHOLOGY"), QColor(255, 255, 128) },
        { QStringLiteral("MICBIOLOGY"), QColor(128, 255, 128) },
        { QStringLiteral("BLOOD BANK"), QColor(128, 255, 255) },
        { QStringLiteral("VIROLOGY"), QColor(128, 128, 255) },
        { QStringLiteral("CLINICAL MICROSCOPY"), QColor(255, 128, 255) },
    };
    return colours;
}

// Switches every button in cmdLabView on or off together.
void setViewButtons(ResultsPages& p, bool on)
{
    for (QPushButton* b : p.cmdLabView)
        b->setEnabled(on);
}

} // namespace

// Loads the results list and the tabular table for the workspace patient. The view buttons start
// disabled and are enabled again only by a row click.
void LoadLabResults(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    setViewButtons(p, false);
    // A load forgets the row clicked before it: no view sends the charge
    // slip of a list that is gone.
    p.SelectedLabChargeSlip.clear();
    p.labRowClicked = false;
    ui::FlexGrid& grid = *p.mshflexLab;
    resetList(grid, 7,
        QStringLiteral(" |<Request No.|<Result Date/Time  |<Exam. Code  |<Exam. Name               "
                       "|<Section Name             |<Reference"),
        { 1000, 2000, 1000, 4000, 2000, 1000 });
    // Redraw stays off while the list loads and is coloured. The catch turns it back on before
    // rethrowing, so a failed load does not leave the grid frozen.
    grid.setRedraw(false);
    try {
        loadList(grid,
            resultsComponent().GetResults(
                loginConnection().ConnectionString(), w.patient().idNum, QStringLiteral("4")),
            { QStringLiteral("REQUESTNUM"), QStringLiteral("Resultdate"), QStringLiteral("LabExamID"),
                QStringLiteral("LabExam"), QStringLiteral("SectionName"), QStringLiteral("Reference") });
    } catch (...) {
        grid.setRedraw(true);
        throw;
    }
    // Row 0 is the header, and colouring covers columns 1 to the last. For example, a row whose
    // column 5 reads "HEMATOLOGY " trims to a key in the table and gets (255,128,128) in columns 1
    // to 6.
    for (int row = 1; row < grid.Rows(); ++row) {
        const auto colour = sectionColours().constFind(grid.TextMatrix(row, 5).trimmed());
        if (colour == sectionColours().constEnd())
            continue;
        for (int col = 1; col < grid.Cols(); ++col)
            grid.setCellBackColor(row, col, *colour);
    }
    grid.setRedraw(true);

    // The tabular table is loaded for the same admission number after the list. The Tabular button
    // is enabled only when cell (2,0) of that table has text.
    p.LabTabularFormat.setAdmissionNumber(w.patient().idNum);
    p.LabTabularFormat.Load_Results(*p.mshflexLabTabular);
    p.cmdTabular->setEnabled(!p.mshflexLabTabular->TextMatrix(2, 0).isEmpty());
}

void mshflexLab_Click(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    // The clicked row's Reference column 6 becomes the charge slip that both view buttons send to
    // the viewer.
    p.SelectedLabChargeSlip = p.mshflexLab->TextMatrix(p.mshflexLab->Row(), 6).trimmed();
    p.labRowClicked = true;
    setViewButtons(p, true);
}

void cmdLabView_Click(services::Workspace& w, int index)
{
    // Only index 0 (per exam) and index 1 (per charge slip) have an action.
    if (index != 0 && index != 1)
        return;
    try {
        ResultsPages& p = ResultsPages::of(w);
        GlobalState& v = g();
        // Without a viewer in the global state, a data::Error is thrown before anything is set.
        if (!v.LabResultViewer)
            throw data::Error(QStringLiteral("The laboratory result window is not available."));
        components::ILabResultViewer& viewer = *v.LabResultViewer;
        // Index 0 sends the row's request number from column 1 and turns auto print on. Index 1
        // sends an empty request number with auto print off. Both send the charge slip kept from
        // the last row click.
        const bool perExam = index == 0;
        viewer.setCSnumber(p.SelectedLabChargeSlip);
        viewer.setREQUESTNUM(
            perExam ? p.mshflexLab->TextMatrix(p.mshflexLab->Row(), 1).trimmed() : QString());
        viewer.setAutoPrint(perExam);
        viewer.setViewMode(0);
        viewer.setSqlconnection(loginConnection());
        const services::WorkspacePatient patient = w.patient();
        viewer.setHospitalNumber(patient.hospNum.trimmed());
        viewer.setIDNumber(patient.idNum.trimmed());
        viewer.setRoomNumber(patient.room.trimmed());
        viewer.setPatientName(patient.name);
        viewer.setAge(patient.age);
        viewer.setSex(patient.sex);
        viewer.setStatus(QString());
        viewer.setUserID(v.CurrentUser->EmployeeCode());
        viewer.setStationID(QStringLiteral("ER"));
        // Show_Results is called only after every property, including the connection and the
        // patient, has been set.
        viewer.Show_Results();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void cmdTabular_Click(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    // Swaps which grid is visible; the button caption always names the other view.
    if (p.mshflexLabTabular->isHidden()) {
        p.mshflexLabTabular->show();
        p.mshflexLab->hide();
        p.cmdTabular->setText(QStringLiteral("View Complete List"));
        // The view buttons act on the list's row, so they are off while the table is shown.
        setViewButtons(p, false);
    } else {
        p.mshflexLabTabular->hide();
        p.mshflexLab->show();
        p.cmdTabular->setText(QStringLiteral("View Tabular Format"));
        // The viewer buttons come back only for a row really clicked.
        setViewButtons(p, p.labRowClicked);
    }
}

void mshflexLabTabular_Click(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    const ui::FlexGrid& table = *p.mshflexLabTabular;
    const int row = table.Row();
    // Clicking a row with an empty column 1 does nothing, and no prompt is shown.
    if (table.TextMatrix(row, 1).trimmed().isEmpty())
        return;
    if (ui::MsgBox(QStringLiteral("View Graph?"), ui::vbYesNo, QStringLiteral("Confirmation")) != ui::vbYes)
        return;
    try {
        // The graph gets the trimmed admission number and the text of the clicked row's last
        // column.
        reports::OpenReport(reportPath(QStringLiteral("LaboratoryResult_InTabularFormat_Graph.rpt")),
            { w.patient().idNum.trimmed(), table.TextMatrix(row, table.Cols() - 1).trimmed() });
        reports::ShowReport(false, QString(), false, false);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void cmdExitResultL_Click(services::Workspace& w, int index)
{
    // Index 0 leaves the workspace and index 1 reloads with its errors reported; any other index
    // does nothing.
    if (index == 0) {
        w.leave();
    } else if (index == 1) {
        try {
            LoadLabResults(w);
        } catch (const std::exception& error) {
            modGlobals::ReportError(error);
        }
    }
}

} // namespace results
