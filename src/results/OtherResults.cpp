// The rehabilitation-medicine, nuclear, pulmonary and neurology pages: their
// lists, row clicks and buttons (the ABG, EEG and EMG-NCV reports).
#include "results/Results.h"

#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "results/ResultGrid.h"
#include "results/ResultsPages.h"
#include "services/Workspace.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace results {
namespace {

// Calls a station procedure whose only parameter is the workspace patient's id number, as given
// (untrimmed).
data::Recordset stationList(const char* procedure, services::Workspace& w)
{
    return loginConnection().call(QString::fromLatin1(procedure), { w.patient().idNum });
}

// The detail values of an exam row: trans. no, trans. date, result date,
// exam name, doctor into the value labels `labels` (in that order).
void showExamRow(const ui::FlexGrid& grid, int row, const std::array<QLabel*, 5>& labels)
{
    // Fills the five labels from columns 1, 3, 4 and 2; the doctor comes from doctorOfRow.
    labels[0]->setText(grid.TextMatrix(row, 1));
    labels[1]->setText(grid.TextMatrix(row, 3));
    labels[2]->setText(grid.TextMatrix(row, 4));
    labels[3]->setText(grid.TextMatrix(row, 2));
    labels[4]->setText(doctorOfRow(grid, row));
}

// Clears labels from..to inclusive; both bounds must lie below N.
template <size_t N> void clearLabels(std::array<QLabel*, N>& labels, int from, int to)
{
    for (int e = from; e <= to; ++e)
        labels[size_t(e)]->clear();
}

// The one viewer call shared by the ABG, EEG and EMG-NCV buttons, always with the same three false
// flags.
void showReport(const QString& caption)
{
    reports::ShowReport(false, caption, false, false);
}

} // namespace

// ---- rehabilitation and nuclear ----

void Get_PTResults(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    // Eight columns with seven widths, which set columns 1 to 7; the row click reads columns 5 to
    // 7 into the text boxes.
    resetList(*p.mshflexPT, 8,
        QStringLiteral(
            " |<REF. NO |<REQ. NO |<EXAM. NAME |<RESULT DATE |<RESULT |<INITIALEVALUATION |<ENDORSEMENT "),
        { 1000, 1000, 2500, 1200, 2000, 2000, 2000 });
    // The boxes are emptied so a previous row's text does not outlive the reload.
    for (QTextEdit* box : p.txtPT)
        box->clear();
    loadList(*p.mshflexPT, stationList("STATION..Nurse_GetPT", w),
        { QStringLiteral("REF. NO"), QStringLiteral("REQ. NO"), QStringLiteral("EXAM. NAME"),
            QStringLiteral("RESULT DATE"), QStringLiteral("result"), QStringLiteral("INITIALEVALUATION"),
            QStringLiteral("Endorsement") });
}

void Get_NuclearResults(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    // Nine columns; the row click reads the interpretation from column 8.
    resetList(*p.mshflexNuclear, 9, ExamListFormat, { 1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500 });
    clearLabels(p.lblNuclearInfo, 5, 9);
    p.txtNucInterp->clear();
    loadList(*p.mshflexNuclear, stationList("STATION..Nurse_GetNuclear", w),
        examFields(QStringLiteral("TRANS. NO.")));
}

void mshflexPT_Click(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    const int row = p.mshflexPT->Row();
    // Columns 5, 6 and 7 (result, initial evaluation, endorsement) go into txtPT[0], [1] and [2]
    // in that order.
    for (int i = 0; i < 3; ++i)
        p.txtPT[size_t(i)]->setPlainText(p.mshflexPT->TextMatrix(row, 5 + i));
}

void mshflexNuclear_Click(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    // Clearing comes before the row check, so a header-only grid leaves the details blank.
    clearLabels(p.lblNuclearInfo, 5, 9);
    p.txtNucInterp->clear();
    const ui::FlexGrid& grid = *p.mshflexNuclear;
    // One row means only the header is there; the pulmonary click uses <= 1 for the same check.
    if (grid.Rows() == 1)
        return;
    const int row = grid.Row();
    const auto& l = p.lblNuclearInfo;
    showExamRow(grid, row, { l[5], l[6], l[7], l[8], l[9] });
    p.txtNucInterp->setPlainText(grid.TextMatrix(row, 8));
}

void cmdNuclear_Click(services::Workspace& w, int index)
{
    try {
        // Index 0 refreshes and index 1 leaves; any other index does nothing.
        if (index == 0)
            Get_NuclearResults(w);
        else if (index == 1)
            w.leave();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

// ---- pulmonary and neurology ----

void LoadPulmonaryResults(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    ui::FlexGrid& grid = *p.mshflexPulmo;
    // A tenth, zero-width column receives FormType when the setting allows pulmonary printing.
    // Without it, column 9 stays empty and the ABG button returns without printing.
    resetList(grid, 10, ExamListFormat, { 1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500 });
    grid.setColWidth(9, 0);
    clearLabels(p.lblPulmoInfo, 5, 9);
    p.txtPulmoInterpretation->clear();
    QStringList fields = examFields(QStringLiteral("TRANS. NO."));
    if (Settings().EnablePulmoResultPrint())
        fields << QStringLiteral("FormType");
    loadList(grid, stationList("STATION..Nurse_GetPulmo", w), fields);
}

void LoadNeurologyResults(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    ui::FlexGrid& grid = *p.mshflexNeuro;
    resetList(grid, 8,
        QStringLiteral(
            " |<Exam. No  |<Exam. Name               |<Trans. Date        |<Charge Slip|<Request No."
            "|<Section|<File Number"),
        { 1000, 3000, 2000, 1000, 1000, 1000, 1000 });
    data::Recordset rs = stationList("STATION..Nurse_GetNeuro", w);
    // An empty result disables the print button, and a load with rows does not enable it again; a
    // row click does.
    if (rs.EOF())
        p.cmdNeuro[1]->setEnabled(false);
    loadList(grid, std::move(rs),
        { QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Request Date/Time"),
            QStringLiteral("Charge Slip"), QStringLiteral("Request No."), QStringLiteral("Section"),
            QStringLiteral("File Number") });
}

void mshflexPulmo_Click(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    clearLabels(p.lblPulmoInfo, 5, 9);
    p.txtPulmoInterpretation->clear();
    const ui::FlexGrid& grid = *p.mshflexPulmo;
    if (grid.Rows() <= 1)
        return;
    const int row = grid.Row();
    const auto& l = p.lblPulmoInfo;
    showExamRow(grid, row, { l[5], l[6], l[7], l[8], l[9] });
    p.txtPulmoInterpretation->setPlainText(grid.TextMatrix(row, 8));
}

void mshflexNeuro_Click(services::Workspace& w)
{
    // Any grid click enables the print button that an empty load disabled.
    ResultsPages::of(w).cmdNeuro[1]->setEnabled(true);
}

void cmdPulmo_Click(services::Workspace& w, int index)
{
    try {
        if (index == 0) {
            LoadPulmonaryResults(w);
        } else if (index == 1) {
            w.leave();
        } else if (index == 2) {
            const ui::FlexGrid& grid = *ResultsPages::of(w).mshflexPulmo;
            const int row = grid.Row();
            // Only rows whose hidden column 9 is exactly "A" print an ABG report.
            if (grid.TextMatrix(row, 9) != QLatin1String("A"))
                return;
            const GlobalState& v = g();
            // The report gets the row's column 1 text untrimmed, plus the hospital number and
            // address from the global state rather than the workspace patient.
            reports::OpenReport(reportPath(QStringLiteral("ABGResult.Rpt")),
                { grid.TextMatrix(row, 1), v.HospNum.trimmed(), v.HospitalAddress.trimmed() });
            showReport(QStringLiteral("ABG RESULT"));
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void cmdNeuro_Click(services::Workspace& w, int index)
{
    try {
        // On this page index 0 refreshes, 1 prints and 2 leaves.
        if (index == 0) {
            LoadNeurologyResults(w);
        } else if (index == 2) {
            w.leave();
        } else if (index == 1) {
            const ui::FlexGrid& grid = *ResultsPages::of(w).mshflexNeuro;
            const int row = grid.Row();
            const QString fileNumber = grid.TextMatrix(row, 7).trimmed();
            // A section column 6 of "A" selects the EEG report with the file number alone. Any
            // other section opens the EMG-NCV report and then its two subreports, each given the
            // file number and the patient's trimmed hospital number.
            if (grid.TextMatrix(row, 6).trimmed() == QLatin1String("A")) {
                reports::OpenReport(reportPath(QStringLiteral("EEGReport.Rpt")), { fileNumber });
            } else {
                const QString hospNum = w.patient().hospNum.trimmed();
                reports::OpenReport(reportPath(QStringLiteral("EMG-NCVReport.Rpt")), { fileNumber });
                reports::OpenSubreport(QStringLiteral("NCVDataReport"), { fileNumber, hospNum });
                reports::OpenSubreport(QStringLiteral("EMGDataReport"), { fileNumber, hospNum });
            }
            // Shown after whichever report and subreports were opened.
            showReport(QStringLiteral("Neurology Results Viewing"));
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

// ---- the results tab's loaders ----

void LoadResults(services::Workspace& w, int tab)
{
    using Loader = void (*)(services::Workspace&);
    // The array's order is the tab index: 0 x-ray, 3 laboratory, 8 neurology. For example, tab 3
    // calls LoadLabResults. An index outside 0 to 8 loads nothing.
    static const Loader loaders[] = { LoadXrayResults, LoadUltrasoundResults, LoadCTResults, LoadLabResults,
        Get_HeartResults, Get_PTResults, Get_NuclearResults, LoadPulmonaryResults, LoadNeurologyResults };
    if (tab >= 0 && tab < int(std::size(loaders)))
        loaders[tab](w);
}

} // namespace results
