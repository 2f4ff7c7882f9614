#include "platform/reports/ReportProcedures.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportHost.h"
#include "platform/reports/ReportPrinter.h"
#include "platform/reports/ReportRenderer.h"
#include "platform/reports/frmReportMedicationsheet.h"
#include "platform/reports/frmReportViewer.h"

#include <QTextDocument>

namespace reports {

namespace {

// Every table reads through the program's one connection: the log-on hands
// it to each table in turn (asking for it afresh each time, as the log-on
// information was read afresh).
void logOnTables(Report& report)
{
    for (const QString& table : report.tables())
        report.logOnTable(table, host().connection());
}

void setParameters(Report& report, const QVariantList& values)
{
    if (values.isEmpty())
        return;
    for (int i = 0; i < report.parameterCount(); ++i) {
        if (i > values.size() - 1)
            break;
        report.addCurrentValue(i, values.at(i));
    }
}

Report& currentReport()
{
    const std::shared_ptr<Report>& report = host().currentReport();
    if (!report)
        throw Error(QStringLiteral("No report is open."));
    return *report;
}

template <class Window> void showInNewWindow(bool showGroupTree, const QString& caption, bool modal)
{
    Window& window = ui::forms().create<Window>(showGroupTree);
    if (const std::exception_ptr error = window.loadError()) {
        // The report could not be shown: the window goes, ReportObject stays,
        // the caller gets the error.
        window.abandon();
        std::rethrow_exception(error);
    }
    // Without a caption of its own the window shows the report's title.
    window.setCaption(caption.isEmpty() ? window.CRViewer1->reportTitle() : caption);
    window.DirectPrint = false;
    if (modal)
        window.ShowModal();
    else
        window.Show();
}

} // namespace

void OpenReport(const QString& path, const QVariantList& values)
{
    std::shared_ptr<Report> report = Report::open(path);
    host().currentReport() = report;
    report->setText(0, host().hospitalName());
    report->setText(1, host().hospitalAddress());
    logOnTables(*report);
    setParameters(*report, values);
}

void OpenSubreport(const QString& name, const QVariantList& values)
{
    Report& sub = currentReport().subreport(name);
    logOnTables(sub);
    setParameters(sub, values);
}

void ShowReport(bool showGroupTree, const QString& caption, bool directPrint, bool medicationSheet)
{
    if (directPrint) {
        Report& report = currentReport();
        report.EnableParameterPrompting = false;
        const std::unique_ptr<QTextDocument> document = renderReport(report).document();
        const PrintOutcome outcome = printToDefault(*document, report.name());
        qInfo().noquote() << report.name() << ':' << outcome.message();
        host().currentReport().reset();
        return;
    }
    if (medicationSheet)
        showInNewWindow<frmReportMedicationsheet>(showGroupTree, caption, true);
    else
        showInNewWindow<frmReportViewer>(showGroupTree, caption, false);
}

} // namespace reports
