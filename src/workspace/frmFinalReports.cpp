// The station reports list of the "Nurses Activity Request" page: the rows
// come from STATION..tbNurse_ReportList, what each row opens is fixed here by
// the row's report type.
#include "workspace/frmFinal.h"

#include "platform/data/Connection.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/frmReport.h"
#include "services/modGlobals.h"
#include "services/modRights.h"
#include "workspace/ReportPictures.h"

#include <QLineEdit>
#include <functional>

namespace {

// Describes one entry of the reports list: the right to check, the refusal shown without it,
// whether a date prompt comes first, an optional preparation step, the report file and its
// parameters, and the viewer's caption and group-tree choice.
struct StationReport
{
    QString right; // empty: none needed
    QString refusal;
    bool datePrompt = false;
    QString promptCaption; // empty: the prompt keeps its own caption
    // Run before the report is opened, to build the data the report reads.
    std::function<void()> prepare;
    QString file; // under the program folder
    // Evaluated only when the report opens, so it reads the globals as they are after the date
    // prompt and the preparation.
    std::function<QVariantList()> parameters;
    QString caption; // of the viewer
    bool groupTree = false;
};

QVariant dateFrom()
{
    // Both dates are read from the globals that the date prompt fills.
    return g().ReportDateFrom;
}

QVariant dateTo()
{
    return g().ReportDateTo;
}

StationReport incomeReport(
    const QString& right, const QString& refusal, const QString& file, const QString& caption)
{
    // Both income reports ask for the date range under the same prompt caption and take the dates,
    // the station code and the show-amount flag.
    return { right, refusal, true, QStringLiteral("Enter Report Date for Income Report"), {}, file,
        [] {
            return QVariantList { dateFrom(), dateTo(), g().StationCode, g().IsShowAmount };
        },
        caption };
}

// The report of one type ("0" to "9"); false for any other type.
bool reportOfType(const QString& type, const QString& idText, StationReport& report)
{
    // The type must be exactly one digit; "10", " 3" or an empty text give -1 and so false.
    const int number = type.size() == 1 && type.at(0).isDigit() ? type.at(0).digitValue() : -1;
    switch (number) {
    case 0:
        report = { {}, {}, false, {}, {}, QStringLiteral("\\Reports\\Diet_List.Rpt"),
            [] {
                return QVariantList { g().StationCode, g().HospitalName.trimmed(),
                    g().HospitalAddress.trimmed(),
                    g().StationName.trimmed() + QStringLiteral(" - Diet List") };
            },
            QStringLiteral("Diet List") };
        return true;
    case 1:
        // The census is taken for the server's date of today, read afresh.
        report = { {}, {}, false, {},
            [] {
                // The server date is read afresh, then the census procedure is run for it with the
                // date as yyyy/mm/dd; the report parameter shows that same date as mm/dd/yyyy.
                modGlobals::LoadServerDate();
                modGlobals::db().call(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"),
                    { vb::Format(g().ServerDate, QStringLiteral("yyyy/mm/dd")), g().StationCode.trimmed() });
            },
            QStringLiteral("\\Reports\\CensusByStation_DUV.rpt"),
            [] { return QVariantList { vb::Format(g().ServerDate, QStringLiteral("mm/dd/yyyy")) }; },
            QStringLiteral("Census Report by Station") };
        return true;
    case 2:
        report = { {}, {}, false, {},
            [] {
                // As for the census, the server date is refreshed before the discharge list
                // procedure is run for this station.
                modGlobals::LoadServerDate();
                modGlobals::db().call(QStringLiteral("STATION..Nurse_dischargeList"),
                    { g().StationCode.trimmed(), vb::Format(g().ServerDate, QStringLiteral("MM/DD/YYYY")) });
            },
            QStringLiteral("\\Reports\\NurseDischargeReport.rpt"),
            [] {
                return QVariantList { g().StationName.trimmed(), g().HospitalName.trimmed(),
                    g().HospitalAddress.trimmed() };
            },
            QStringLiteral("Discharged List") };
        return true;
    case 3:
        // Type 3 asks for the date range without a right and is the only report shown with its
        // group tree.
        report = { {}, {}, true, {}, {}, QStringLiteral("\\Reports\\List_Of_Proccess_Request_AllPatient.rpt"),
            [] {
                return QVariantList { dateFrom(), dateTo(), g().StationCode, g().StationName };
            },
            QStringLiteral("List of Request and Orders"), true };
        return true;
    case 4:
        report = { {}, {}, false, {}, {}, QStringLiteral("\\Reports\\Posted Medicines.RPT"),
            [idText] {
                return QVariantList { idText, g().IsShowAmount };
            },
            QString() };
        return true;
    case 5:
        report = { {}, {}, false, {}, {}, QStringLiteral("\\Reports\\Posted Supplies.RPT"),
            [idText] {
                return QVariantList { idText, g().IsShowAmount };
            },
            QString() };
        return true;
    case 6:
        report = { {}, {}, false, {}, {}, QStringLiteral("\\Reports\\List_Of_Proccess_Request_New.rpt"),
            [idText] {
                return QVariantList { idText, g().StationCode };
            },
            QStringLiteral("List of Processed Request") };
        return true;
    case 7:
        report = { {}, {}, false, {}, {}, QStringLiteral("\\Reports\\PatientDischargeNoticeStatus.RPT"),
            [] { return QVariantList { g().StationCode }; },
            QStringLiteral("Patient Discharge Notice Status") };
        return true;
    case 8:
        report = incomeReport(QStringLiteral("18"),
            QStringLiteral("Sorry you don't have access right to view Detailed Income Report!"),
            QStringLiteral("\\Reports\\Nurse_Station_Income_Detailed.RPT"),
            QStringLiteral("Income Report (Detailed)"));
        return true;
    case 9:
        report = incomeReport(QStringLiteral("21"),
            QStringLiteral("Sorry you don't have access right to view Summary Income Report!"),
            QStringLiteral("\\Reports\\Nurse_Station_Income_Summary.RPT"),
            QStringLiteral("Income Report (Summary)"));
        return true;
    default:
        return false;
    }
}

} // namespace

void frmFinal::LoadReportsList()
{
    ui::FlexGrid& grid = *mshflexReports;
    // Each step swallows std::exception on its own, so a failing query still lets the widths and
    // row heights be set.
    const auto step = [](auto&& action) {
        try {
            action();
        } catch (const std::exception&) {
        }
    };
    step([&] {
        grid.Clear();
        grid.setCols(4);
        grid.setRows(2);
        grid.setTextMatrix(0, 1, QString());
        grid.setTextMatrix(0, 2, QStringLiteral("Report Name"));
    });
    step([&] {
        // The three columns fill grid columns 1 to 3 after the fixed column: the report type, an
        // empty column for the picture, and the name.
        const data::Recordset rows
            = modGlobals::db().open(QStringLiteral("Select ReportType,'',ReportName [Report Name] From "
                                                   "STATION..tbNurse_ReportList Where RecordStatus=1 "
                                                   "Order By ReportName"));
        // With no active report rows the grid is disabled and keeps its empty two-row layout.
        if (rows.isEmpty()) {
            grid.setEnabled(false);
            return;
        }
        grid.setFromRecordset(rows);
        grid.setEnabled(true);
    });
    step([&] {
        grid.setTextMatrix(0, 1, QString());
        grid.setTextMatrix(0, 2, QString());
        // Zero widths hide the fixed column and the type column, which the double-click still
        // reads; column 2 holds the picture and column 3 the name.
        const int widths[] = { 0, 0, 350, 4800 };
        for (int c = 0; c < 4; ++c)
            grid.setColWidth(c, widths[c]);
    });
    step([&] {
        const int rowHeight = ui::twipsToPixels(280, &grid);
        for (int row = 1; row < grid.Rows(); ++row) {
            grid.setRow(row);
            grid.setCol(2);
            grid.setRowHeight(row - grid.FixedRows(), rowHeight);
            // The picture depends only on the row number; a missing picture leaves the cell with
            // an empty icon.
            const QPixmap picture = workspace::pictures::forRow(row);
            grid.setCellPicture(row, 2, picture.isNull() ? QIcon() : QIcon(picture));
        }
        grid.setRow(1);
    });
}

void frmFinal::mshflexReports_DblClick()
{
    // The type is read from the hidden column 1 of the current row and trimmed before lookup.
    const QString type = mshflexReports->TextMatrix(mshflexReports->Row(), 1).trimmed();
    runReport(type);
}

void frmFinal::runReport(const QString& reportType)
{
    StationReport report;
    // A type outside "0" to "9" opens nothing and shows no message.
    if (!reportOfType(reportType, txtId->text(), report))
        return;
    try {
        // Only the income reports name a right; without it the refusal is shown and nothing opens.
        if (!report.right.isEmpty() && !modGlobals::HasRight(report.right, QString())) {
            ui::MsgBox(report.refusal, ui::vbInformation | ui::vbOKOnly, QStringLiteral("Message"));
            return;
        }
        if (report.datePrompt) {
            frmReport& prompt = ui::forms().get<frmReport>();
            if (!report.promptCaption.isEmpty())
                prompt.setCaption(report.promptCaption);
            ui::forms().showModal(prompt);
            // When the prompt leaves both dates empty, as on a cancel, nothing opens.
            if (g().ReportDateFrom.isEmpty() && g().ReportDateTo.isEmpty())
                return;
        }
        // The preparation runs before the report file is opened so the data it builds is already
        // in place.
        if (report.prepare)
            report.prepare();
        reports::OpenReport(modGlobals::AppPath() + report.file, report.parameters());
        reports::ShowReport(report.groupTree, report.caption, false, false);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}
