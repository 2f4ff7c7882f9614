// The heart-station page: the list of results, the row's details, and the
// View that prints a result on the report forms of its form letter (every
// member of a package on its own forms).
#include "results/Results.h"

#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"
#include "results/ResultGrid.h"
#include "results/ResultsPages.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>

namespace results {
namespace {

// One report form: its file and the caption of its viewer.
struct HeartForm
{
    const char* file;
    const char* caption;
};

// The report forms of a form letter, in print order (none for a letter
// outside the table).
QList<HeartForm> formsOf(const QString& letter)
{
    static const QHash<QString, QList<HeartForm>> forms = {
        { QStringLiteral("A"), { { "Exam_2DEcho_Adult.rpt", "Echocardiographic Report" } } },
        { QStringLiteral("B"), { { "AbdominalAorta2.rpt", "Abdominal Aorta Examination" } } },
        { QStringLiteral("C"),
            { { "Carotid.rpt", "Carotid Examination" }, { "Carotid2.rpt", "Carotid Examination" } } },
        { QStringLiteral("D"),
            { { "ArterialLower.rpt", "Arterial Lower Evaluation" },
                { "ArterialLower2.rpt", "Arterial Duplex Scan" } } },
        { QStringLiteral("E"),
            { { "ArterialUpper.rpt", "Arterial Evaluation" },
                { "ArterialUpper2.rpt", "Arterial Duplex Scan" } } },
        { QStringLiteral("F"),
            { { "Carotid.rpt", "Carotid Examination" }, { "Carotid2.rpt", "Carotid Examination" } } },
        { QStringLiteral("G"), { { "RenalArtery.rpt", "Renal Artery Duplex Scan" } } },
        { QStringLiteral("H"), { { "Transcranial.rpt", "Transcranial Ultrasonography" } } },
        { QStringLiteral("I"), { { "ResultECG.rpt", "ECG Examination" } } },
        { QStringLiteral("J"), { { "Exam_Hemodynamic.rpt", "Hemodynamic Cardiovascular Laboratory" } } },
        { QStringLiteral("K"), { { "VenousUpper.rpt", "Venous Upper Examination" } } },
        { QStringLiteral("L"), { { "VenousLower.rpt", "VenousLower" } } },
        { QStringLiteral("M"), { { "Transcranial.rpt", "Transcranial Ultrasonography" } } },
    };
    return forms.value(letter);
}

// The parameter values of a letter's reports. The echocardiogram gets the
// same fifteen values whether it is printed from its own row or as a
// member of a package.
QVariantList parametersOf(services::Workspace& w, const QString& letter, const QString& requestNum)
{
    const ResultsPages& p = ResultsPages::of(w);
    const QString attending = p.lblHEart[10]->text();
    const QString cardiologist = p.lblHEart[11]->text();
    const services::WorkspacePatient patient = w.patient();
    if (letter == QLatin1String("J"))
        return { requestNum, patient.name, attending, cardiologist };
    if (letter == QLatin1String("A")) {
        const GlobalState& v = g();
        return { v.HospitalAddress, requestNum, patient.name, v.ChartPatientAddress, patient.age, patient.sex,
            attending, QString(), QString(), QString(), QString(), patient.room, QString(), QString(),
            requestNum };
    }
    return { requestNum };
}

// Prints the reports of one examination, each in a viewer of its own.
// `fromViewButton`: the client rule for "G" applies.
void printExamination(
    services::Workspace& w, const QString& letter, const QString& requestNum, bool fromViewButton)
{
    const QVariantList values = parametersOf(w, letter, requestNum);
    for (HeartForm form : formsOf(letter)) {
        if (fromViewButton && letter == QLatin1String("G") && g().ClientCode == QLatin1String("VELD"))
            form.file = "RenalArtery1.rpt";
        reports::OpenReport(reportPath(QString::fromLatin1(form.file)), values);
        reports::ShowReport(false, QString::fromLatin1(form.caption), false, false);
    }
}

} // namespace

void Get_HeartResults(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    ui::FlexGrid& grid = *p.mshflexHeart;
    resetList(grid, 8,
        QStringLiteral(
            " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<FORM "
            "|<ATTN. DOCTOR             |<CARDIOLOGIST             |"),
        { 1000, 3000, 2000, 2000, 600, 3000, 3000 }); // all seven whole in the workspace at 1366x768
    for (int e = 6; e <= 11; ++e)
        p.lblHEart[size_t(e)]->clear();
    loadList(grid, loginConnection().call(QStringLiteral("STATION..Nurse_GetHrt"), { w.patient().idNum }),
        { QStringLiteral("Request No."), QStringLiteral("EXAMINATION NAME"), QStringLiteral("TRANS. DATE"),
            QStringLiteral("RESULT DATE"), QStringLiteral("Form"), QStringLiteral("ATTN. DOCTOR"),
            QStringLiteral("CARDIOLOGIST") });
}

void mshflexHeart_Click(services::Workspace& w)
{
    ResultsPages& p = ResultsPages::of(w);
    const ui::FlexGrid& grid = *p.mshflexHeart;
    const int row = grid.Row();
    // Value label: column it shows.
    static const int columns[6][2] = { { 6, 1 }, { 7, 3 }, { 8, 4 }, { 9, 2 }, { 10, 6 }, { 11, 7 } };
    for (const auto& [label, col] : columns)
        p.lblHEart[size_t(label)]->setText(grid.TextMatrix(row, col));
    p.cmdExitResultE[2]->setEnabled(true);
}

void PrintHeartStationResult(services::Workspace& w, const QString& idNum, const QString& requestNum)
{
    try {
        data::Recordset rs
            = loginConnection().call(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams"),
                { idNum.trimmed(), requestNum.trimmed() });
        for (; !rs.EOF(); rs.MoveNext()) {
            printExamination(w, vb::CStr(rs.field(QStringLiteral("FormType"))).trimmed(),
                vb::CStr(rs.field(QStringLiteral("REQUESTNUM"))).trimmed(), false);
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void cmdExitResultE_Click(services::Workspace& w, int index)
{
    ResultsPages& p = ResultsPages::of(w);
    try {
        if (index == 0) {
            w.leave();
        } else if (index == 1) {
            Get_HeartResults(w);
            p.cmdExitResultE[2]->setEnabled(false);
        } else if (index == 2) {
            const ui::FlexGrid& grid = *p.mshflexHeart;
            const int row = grid.Row();
            const QString letter = grid.TextMatrix(row, 5).trimmed();
            if (letter.isEmpty())
                PrintHeartStationResult(w, w.patient().idNum, grid.TextMatrix(row, 1).trimmed());
            else
                printExamination(w, letter, grid.TextMatrix(row, 1).trimmed(), true);
            p.cmdExitResultE[2]->setEnabled(false);
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

} // namespace results
