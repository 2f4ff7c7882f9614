// Finding and reading report files.
//
// The program names a report as its folder followed by "\Reports\" and the
// file name ("\CensusByStation_DUV.rpt" and "\AdjustSlip_2.rpt" sit in the
// folder itself). A name is looked up without regard to case, "\" read as
// "/", in this order:
//   1. the path itself, when it names a file outside the program folder;
//   2. the program folder (QCoreApplication::applicationDirPath());
//   3. for a name at the folder root, the folder's Reports folder;
//   4. the report files compiled into the program (":/Reports/...").
#pragma once

#include "platform/reports/ReportDefinition.h"

#include <QString>

namespace reports {

// The file that will be read for `path`; throws reports::Error when there is none.
QString resolveReportFile(const QString& path);

// Resolves and parses a report file; throws reports::Error.
Definition loadReportFile(const QString& path);

} // namespace reports
