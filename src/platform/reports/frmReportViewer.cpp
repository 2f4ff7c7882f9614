#include "platform/reports/frmReportViewer.h"

#include "services/modGlobals.h"

frmReportViewer::frmReportViewer(bool showGroupTree)
    : ReportViewerWindow(showGroupTree, 125)
{
    setObjectName(QStringLiteral("frmReportViewer"));
}

bool frmReportViewer::printEnabledAtLoad() const
{
    return g().ViewerPrintEnabled;
}
