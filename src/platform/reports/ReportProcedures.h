// The one way the program opens, feeds and shows a report. Every caller
// builds its parameter list, calls OpenReport, then OpenSubreport for each
// subreport it feeds, then ShowReport.
//
// The report being prepared is the host's current report (ReportHost.h:
// the program keeps it in ReportObject). None of these procedures
// handles errors: a missing report file, an unknown subreport, a value that
// does not fit its parameter field, a failing query or a failing print goes
// back to the caller (data::Error or reports::Error).
#pragma once

#include <QString>
#include <QVariant>

namespace reports {

// Opens the report file at `path` (e.g. AppPath() + "\Reports\Diet_List.Rpt";
// see ReportFiles.h for how it is found) into ReportObject, gives it the
// hospital texts (HospitalName first, HospitalAddress second), logs every
// table on to the program's connection and sets its parameter fields by
// position: values[i] goes to the i-th field; values beyond the last field are
// ignored, fields beyond the list keep no value (they show empty), an empty
// list sets none.
void OpenReport(const QString& path, const QVariantList& values);

// The named subreport of ReportObject: logs its tables on and sets its
// parameter fields by position, as OpenReport does. Hospital texts are not set.
void OpenSubreport(const QString& name, const QVariantList& values);

// Shows or prints ReportObject; the first rule that applies wins:
// - directPrint: prints at once on the default printer without a dialog (a PDF
//   under reports::pdfFolder() when the desktop has no printer) and releases
//   ReportObject; no window opens;
// - medicationSheet: a new frmReportMedicationsheet, shown modal (returns when
//   the user closes it);
// - otherwise a new frmReportViewer, shown modeless (returns at once).
// The window's title is `caption`, or the report's title when the caption is
// empty; its group tree is shown and usable when
// showGroupTree is on.
void ShowReport(bool showGroupTree, const QString& caption, bool directPrint, bool medicationSheet);

} // namespace reports
