// The medication-sheet viewer: a window per report shown modal, at 100
// percent, its print button always usable.
#pragma once

#include "platform/reports/ReportViewerWindow.h"

class frmReportMedicationsheet : public reports::ReportViewerWindow
{
    Q_OBJECT

public:
    explicit frmReportMedicationsheet(bool showGroupTree = false);

protected:
    bool printEnabledAtLoad() const override { return true; }
};
