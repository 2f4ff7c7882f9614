// The x-ray, ultrasound and CT result lists, their row clicks and their
// buttons (Refresh, Exit, View: the result printed through the radiology
// print buffer on RadioResult.Rpt).
#include "results/Results.h"

#include "components/CurrentUser.h"
#include "components/NurseActivity.h"
#include "components/RtfText.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"
#include "results/ResultGrid.h"
#include "results/ResultsPages.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modRights.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace results {
namespace {

// One radiology tab and what differs between the three.
struct RadiologyTab
{
    int tab; // ResultsTab
    // Result type passed to the results component: "1" x-ray, "2" ultrasound, "3" CT.
    const char* componentCode; // NurseResults.GetResults
    int printCode; // STATION..sp_Nurse_Get_RadiologyResults: 1 x-ray, 2 CT, 3 ultrasound
    // Query taking the trimmed request number; clickRadiology reads its Interpretation field.
    const char* interpretationQuery;
    const char* sectionTitle;
    const char* viewerCaption;
    // Indices into lblXrayInfo, which all three tabs share. They are used both to clear and to
    // fill the details; for example, ultrasound writes the trans. no to 17 and the doctor to 12.
    std::array<int, 5> clearedValues; // trans. no, trans. date, result date, exam name, doctor
};

const RadiologyTab XrayTab { ResultsXray, "1", 1,
    "Select Interpretation From Radiology..tbXRResult Where Requestnum = ?", "X-RAY SECTION", "Xray Result",
    { 6, 7, 8, 9, 11 } };
// The component code and the print code do not line up: ultrasound is "2" for the list but 3 for
// printing, and CT is the reverse.
const RadiologyTab UltrasoundTab { ResultsUltrasound, "2", 3,
    "Select U.Interpretation From Radiology..tbUlResult U  Where U.Requestnum = ?", "ULTRASOUND SECTION",
    "ULTRASOUND Result", { 17, 16, 15, 14, 12 } };
const RadiologyTab CTTab { ResultsCT, "3", 2,
    "Select Interpretation From Radiology..tbCTResult Where Requestnum = ?", "C.T. SCAN SECTION",
    "CTSCAN Result", { 29, 28, 27, 26, 24 } };

// Any tab other than x-ray or ultrasound maps to CT; boxOf and viewOf follow the same rule.
ui::FlexGrid& gridOf(ResultsPages& p, const RadiologyTab& t)
{
    return t.tab == ResultsXray      ? *p.mshflexXray
        : t.tab == ResultsUltrasound ? *p.mshflexUltra
                                     : *p.mshflexCT;
}

QTextEdit& boxOf(ResultsPages& p, const RadiologyTab& t)
{
    return t.tab == ResultsXray      ? *p.txtXrayInterp
        : t.tab == ResultsUltrasound ? *p.txtUltraInterp
                                     : *p.txtCTInterp;
}

QPushButton& viewOf(ResultsPages& p, const RadiologyTab& t)
{
    return t.tab == ResultsXray      ? *p.cmdResultX[2]
        : t.tab == ResultsUltrasound ? *p.cmdResultU[2]
                                     : *p.cmdCtexit[2];
}

void loadRadiology(services::Workspace& w, const RadiologyTab& t)
{
    ResultsPages& p = ResultsPages::of(w);
    ui::FlexGrid& grid = gridOf(p, t);
    resetList(grid, 9, ExamListFormat, { 1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500 });
    // Ultrasound and CT loads clear only their interpretation box; their labels are cleared on a
    // row click.
    if (t.tab == ResultsXray) {
        // The x-ray load blanks the value labels of all three tabs.
        for (int e = 6; e <= 17; ++e)
            p.lblXrayInfo[size_t(e)]->clear();
        for (int e = 24; e <= 29; ++e)
            p.lblXrayInfo[size_t(e)]->clear();
    }
    boxOf(p, t).clear();
    // The list comes from the results component with this tab's code and the untrimmed id number.
    data::Recordset rs = resultsComponent().GetResults(
        loginConnection().ConnectionString(), w.patient().idNum, QString::fromLatin1(t.componentCode));
    fillList(grid, rs, examFields(QStringLiteral("TRANS. NO")));
}

void clickRadiology(services::Workspace& w, const RadiologyTab& t)
{
    ResultsPages& p = ResultsPages::of(w);
    ui::FlexGrid& grid = gridOf(p, t);
    // The tab's five labels and its box are cleared first, so a blank row leaves nothing from the
    // previous selection.
    for (int e : t.clearedValues)
        p.lblXrayInfo[size_t(e)]->clear();
    QTextEdit& box = boxOf(p, t);
    box.clear();
    const int row = grid.Row();
    // An empty list is the single blank data row (Rows() == 2 with an empty column 1); View is
    // disabled and nothing is queried.
    if (grid.TextMatrix(row, 1).isEmpty() && grid.Rows() == 2) {
        viewOf(p, t).setEnabled(false);
        return;
    }
    const auto& v = t.clearedValues;
    p.lblXrayInfo[size_t(v[0])]->setText(grid.TextMatrix(row, 1));
    p.lblXrayInfo[size_t(v[1])]->setText(grid.TextMatrix(row, 3));
    p.lblXrayInfo[size_t(v[2])]->setText(grid.TextMatrix(row, 4));
    p.lblXrayInfo[size_t(v[3])]->setText(grid.TextMatrix(row, 2));
    p.lblXrayInfo[size_t(v[4])]->setText(doctorOfRow(grid, row));
    // The stored interpretation is RTF converted to HTML for display. When no result row is found,
    // the box stays empty but View is still enabled.
    const data::Recordset rs = loginConnection().open(
        QString::fromLatin1(t.interpretationQuery), { grid.TextMatrix(row, 1).trimmed() });
    if (!rs.EOF())
        box.setHtml(components::rtf::toHtml(vb::CStr(rs.field(QStringLiteral("Interpretation")))));
    viewOf(p, t).setEnabled(true);
}

// View: the result of the grid's current row into the print buffer, then
// RadioResult.Rpt for the user and admission. The interpretation goes to the
// buffer as plain text, as the report prints it.
void viewRadiology(services::Workspace& w, const RadiologyTab& t)
{
    ResultsPages& p = ResultsPages::of(w);
    ui::FlexGrid& grid = gridOf(p, t);
    const int row = grid.Row();
    const QString requestNum = grid.TextMatrix(row, 1).trimmed();
    data::Connection& connection = loginConnection();
    // Fetches the print fields for the request number under this tab's print code; with no row,
    // nothing is printed.
    const data::Recordset rs = connection.call(
        QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"), { requestNum, t.printCode });
    if (!rs.EOF()) {
        GlobalState& v = g();
        const QString employee = v.CurrentUser->EmployeeCode();
        const services::WorkspacePatient patient = w.patient();
        const QString field = QString();
        const auto f = [&rs](const char* name) { return vb::CStr(rs.field(QLatin1String(name))); };
        // The user's earlier buffer rows for this admission are deleted before the insert, because
        // the report is opened by the same user and admission.
        connection.execute(QStringLiteral("DELETE RADIOLOGY..tbRadioResult WHERE UserID = ? and AdmNum = ?;"),
            { employee, patient.idNum.trimmed() });
        // Arguments are positional and must follow the procedure's order. XrayNum is passed twice,
        // and the doctor slot joins columns 5, 6 and 7 as "col5, col6 col7".
        connection.call(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"),
            { patient.name, patient.hospNum, patient.doctor2, grid.TextMatrix(row, 2), patient.status,
                patient.age, patient.sex, patient.idNum, f("XrayNum"), patient.room, grid.TextMatrix(row, 3),
                components::rtf::toPlainText(f("Interpretation")),
                grid.TextMatrix(row, 5) + QStringLiteral(", ") + grid.TextMatrix(row, 6) + QStringLiteral(" ")
                    + grid.TextMatrix(row, 7),
                v.PatientAddress, f("TelNum"), f("XrayNum"), f("ControlNum"), employee, f("Radiologist2"),
                f("Remarks"), field, f("RadCode").trimmed(), f("Radiologist3"), f("Radiologist4") });
        // The report gets the section title, the hospital name and address, and the same user and
        // admission that keyed the buffer.
        reports::OpenReport(reportPath(QStringLiteral("RadioResult.Rpt")),
            { QString::fromLatin1(t.sectionTitle), v.HospitalName.trimmed(), v.HospitalAddress.trimmed(),
                employee.trimmed(), patient.idNum.trimmed() });
        reports::ShowReport(false, QString::fromLatin1(t.viewerCaption), false, false);
    }
    // View is disabled after every attempt, printed or not, until the next row click.
    viewOf(p, t).setEnabled(false);
}

void radiologyButton(services::Workspace& w, const RadiologyTab& t, int index)
{
    try {
        // The viewer print flag is refreshed from right "16" before every button, including
        // Refresh and Exit.
        g().ViewerPrintEnabled = modGlobals::HasRight(QStringLiteral("16"), QString());
        // Index 0 refreshes, 1 leaves the workspace and 2 views; other indices do nothing.
        switch (index) {
        case 0:
            loadRadiology(w, t);
            break;
        case 1:
            w.leave();
            break;
        case 2:
            viewRadiology(w, t);
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

} // namespace

void LoadXrayResults(services::Workspace& w)
{
    loadRadiology(w, XrayTab);
}

void LoadUltrasoundResults(services::Workspace& w)
{
    loadRadiology(w, UltrasoundTab);
}

void LoadCTResults(services::Workspace& w)
{
    loadRadiology(w, CTTab);
}

void mshflexXray_Click(services::Workspace& w)
{
    clickRadiology(w, XrayTab);
}

void mshflexUltra_Click(services::Workspace& w)
{
    clickRadiology(w, UltrasoundTab);
}

void mshflexCT_Click(services::Workspace& w)
{
    clickRadiology(w, CTTab);
}

void cmdResultX_Click(services::Workspace& w, int index)
{
    radiologyButton(w, XrayTab, index);
}

void cmdResultU_Click(services::Workspace& w, int index)
{
    radiologyButton(w, UltrasoundTab, index);
}

void cmdCtexit_Click(services::Workspace& w, int index)
{
    radiologyButton(w, CTTab, index);
}

} // namespace results
