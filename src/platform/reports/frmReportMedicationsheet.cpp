/*
 * Builds the medication-sheet viewer window at a fixed 100 percent zoom.
 */
#include "platform/reports/frmReportMedicationsheet.h"

frmReportMedicationsheet::frmReportMedicationsheet(bool showGroupTree)
    : ReportViewerWindow(showGroupTree, 100)
{
    setObjectName(QStringLiteral("frmReportMedicationsheet"));
}
