/*
 * Builds the general report viewer at 125 percent, its print button following the host's setting
 * at load.
 */
#include "platform/reports/frmReportViewer.h"

#include "platform/reports/ReportHost.h"

frmReportViewer::frmReportViewer(bool showGroupTree)
    : ReportViewerWindow(showGroupTree, 125)
{
    setObjectName(QStringLiteral("frmReportViewer"));
}

bool frmReportViewer::printEnabledAtLoad() const
{
    return reports::host().viewerPrintEnabled();
}
