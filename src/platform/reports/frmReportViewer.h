// The report viewer: a modeless window per report (several may be open at
// once), at 125 percent, its print button usable as ViewerPrintEnabled says
// when it opens.
#pragma once

#include "platform/reports/ReportViewerWindow.h"

class frmReportViewer : public reports::ReportViewerWindow
{
    Q_OBJECT

public:
    explicit frmReportViewer(bool showGroupTree = false);

protected:
    bool printEnabledAtLoad() const override;
};
