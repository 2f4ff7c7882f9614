// The report menu: each command optionally tests a right, asks for a date
// range and runs a preparing procedure, then opens its report file with its
// parameters and shows it in the report viewer. Any error shows the error box
// and ends the command.
#include "shell/mdiOrMenu.h"

#include "platform/data/Connection.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Format.h"
#include "services/frmReport.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"
#include "shell/ShellVariables.h"

namespace {

// One report command, described as data; run() acts on the fields in this order: right, date
// prompt, preparing procedure, file and parameters, viewer.
struct ReportCommand
{
    QString right; // empty: no right needed
    QString refusal; // the message without the right
    QString datePrompt; // caption of the date prompt; empty: no prompt
    std::function<void()> prepare; // the preparing procedure, if any
    QString file; // after the program folder
    std::function<QVariantList()> parameters; // built after the prompt
    QString caption; // of the viewer
    // Passed as the first argument of ShowReport; only mnuRS_Click sets it.
    bool groupTree = false;
};

// True when the user picked a range; false when the prompt was cancelled.
bool askDates(const QString& caption)
{
    // The same frmReport instance is reused on each call; only its caption changes before it is
    // shown modally.
    frmReport& prompt = ui::forms().get<frmReport>();
    prompt.setCaption(caption);
    ui::forms().showModal(prompt);
    // The answer is read back from the globals, so a range with even one date set counts as
    // picked.
    return !(g().ReportDateFrom.isEmpty() && g().ReportDateTo.isEmpty());
}

void run(const ReportCommand& report)
{
    try {
        // An empty right skips the test; the user argument is empty, so the logged-in user is
        // checked.
        if (!report.right.isEmpty() && !shell::hooks().HasRight(report.right, QString())) {
            ui::MsgBox(report.refusal, ui::vbInformation | ui::vbOKOnly, QStringLiteral("Notification"));
            return;
        }
        if (!report.datePrompt.isEmpty() && !askDates(report.datePrompt))
            return;
        // The procedure runs after the prompt, so it can read the new dates.
        if (report.prepare)
            report.prepare();
        // parameters() is called only now, after the prompt and the procedure, so from() and to()
        // return the dates just entered; the file starts with a backslash and is joined onto the
        // program folder.
        reports::OpenReport(modGlobals::AppPath() + report.file, report.parameters());
        reports::ShowReport(report.groupTree, report.caption, false, false);
    } catch (const std::exception& error) {
        // Only std::exception ends up in the error box; other exceptions leave run().
        modGlobals::ReportError(error);
    }
}

// Reads the global at each call, so the lambdas take the dates current when the report opens.
QVariant from()
{
    return g().ReportDateFrom;
}

QVariant to()
{
    return g().ReportDateTo;
}

QString stayLogbook()
{
    // The station label followed by " Stay Logbook", used both in the prompt and as the viewer
    // caption.
    return g().StationLabel + QStringLiteral(" Stay Logbook");
}

// The two income reports differ in their right, message, file and caption.
ReportCommand incomeReport(
    const QString& right, const QString& refusal, const QString& file, const QString& caption)
{
    return { right, refusal, QStringLiteral("Enter Report Date for Income Report"), {}, file,
        [] {
            // Four parameters: the date range, the station and the IsShowAmount flag.
            return QVariantList { from(), to(), g().StationCode, g().IsShowAmount };
        },
        caption };
}

} // namespace

void mdiOrMenu::mnuAudit_Click()
{
    // No right needed and no preparing procedure; five parameters, with the dates first.
    run({ {}, {}, QStringLiteral("Enter Report Date for Audit Report"), {},
        QStringLiteral("\\Reports\\Audit_report.RPT"),
        [] {
            return QVariantList { from(), to(), g().HospitalName, g().HospitalAddress,
                QStringLiteral("ICU AUDIT REPORT") };
        },
        QString() });
}

void mdiOrMenu::mnuMonthly_Click()
{
    run({ {}, {}, QStringLiteral("Enter Report Date for Monthly Report"), {},
        QStringLiteral("\\Reports\\Monthly_Report.RPT"),
        [] {
            // Same inputs as the audit report, but the dates come last, after the hospital name,
            // address and title.
            return QVariantList { g().HospitalName, g().HospitalAddress, QStringLiteral("MONTHLY ICU REPORT"),
                from(), to() };
        },
        QString() });
}

void mdiOrMenu::mnuDiet_Click()
{
    // No prompt and no procedure: the report runs at once for the current station.
    run({ {}, {}, {}, {}, QStringLiteral("\\Reports\\Diet_List.Rpt"),
        [] {
            return QVariantList { g().StationCode, g().HospitalName.trimmed(), g().HospitalAddress.trimmed(),
                g().StationName.trimmed() + QStringLiteral(" - Diet List") };
        },
        QStringLiteral("Diet List") });
}

void mdiOrMenu::mnuCensus_Click()
{
    // The server's date as last read: this command does not read it again.
    run({ {}, {}, {},
        [] {
            // The procedure gets the server date and the trimmed station code; the report file
            // lies in the program folder itself, not under Reports.
            modGlobals::db().call(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"),
                { vb::Format(g().ServerDate, QStringLiteral("yyyy/mm/dd")), g().StationCode.trimmed() });
        },
        QStringLiteral("\\CensusByStation_DUV.rpt"),
        [] { return QVariantList { vb::Format(g().ServerDate, QStringLiteral("mm/dd/yyyy")) }; },
        QStringLiteral("Census Report by Station") });
}

void mdiOrMenu::mnuDischarge_Click()
{
    run({ {}, {}, {},
        [] {
            // The station code and then the server date, the reverse of the census call's order.
            modGlobals::db().call(QStringLiteral("STATION..Nurse_dischargeList"),
                { g().StationCode.trimmed(), vb::Format(g().ServerDate, QStringLiteral("MM/DD/YYYY")) });
        },
        QStringLiteral("\\Reports\\NurseDischargeReport.rpt"),
        [] {
            return QVariantList { g().StationName.trimmed(), g().HospitalName.trimmed(),
                g().HospitalAddress.trimmed() };
        },
        QStringLiteral("Discharged List") });
}

void mdiOrMenu::mnuDetailed_Click()
{
    // Right "18"; the summary report below uses "21" with its own file and caption.
    run(incomeReport(QStringLiteral("18"),
        QStringLiteral("Sorry you don't have access right to view Detailed Income Report."),
        QStringLiteral("\\Reports\\Nurse_Station_Income_Detailed.RPT"),
        QStringLiteral("Income Report (Detailed)")));
}

void mdiOrMenu::mnuSummary_Click()
{
    run(incomeReport(QStringLiteral("21"),
        QStringLiteral("Sorry, you don't have access right to view Summary Income Report."),
        QStringLiteral("\\Reports\\Nurse_Station_Income_Summary.RPT"),
        QStringLiteral("Income Report (Summary)")));
}

void mdiOrMenu::mnuLedger_Click()
{
    // Sixteen parameters: the third is an empty string, and HospNum and IDNum each appear twice,
    // trimmed.
    run({ {}, {}, {}, {}, QStringLiteral("\\Reports\\Patient_Ledger.RPT"),
        [] {
            const ShellVariables& v = g();
            return QVariantList { g().HospitalName, g().HospitalAddress, QString(),
                QStringLiteral("PATIENT'S NURSERY LEDGER"), v.PatientName, v.PatientAddress, v.AccountNumber,
                v.CompanyName, v.IDNum.trimmed(), v.HospNum.trimmed(), v.AdmissionDate, v.DischargeDate,
                v.RoomID, v.HospNum.trimmed(), v.IDNum.trimmed(), QStringLiteral("NIC") };
        },
        QString() });
}

void mdiOrMenu::mnuStayLogbook_Click()
{
    // The prompt caption and the viewer caption are built with stayLogbook() at click time, so
    // both follow the current station label.
    run({ {}, {}, QStringLiteral("Enter Report Date for ") + stayLogbook(), {},
        QStringLiteral("\\Reports\\RRStayLogbook.RPT"),
        [] {
            return QVariantList { from(), to() };
        },
        stayLogbook() });
}

void mdiOrMenu::mnuDischargeNoticeStatus_Click()
{
    run({ {}, {}, {}, {}, QStringLiteral("\\Reports\\PatientDischargeNoticeStatus.RPT"),
        [] { return QVariantList { g().StationCode }; }, QStringLiteral("Patient Discharge Notice Status") });
}

void mdiOrMenu::mnuRS_Click()
{
    // The only report with groupTree set; it runs for the current patient's trimmed IDNum.
    run({ {}, {}, {}, {}, QStringLiteral("\\Reports\\List_of_RequestOrders.Rpt"),
        [] { return QVariantList { g().IDNum.trimmed() }; }, QString(), true });
}

// ---------------------------------------------------------------------------
// Exam inquiry of one department
// ---------------------------------------------------------------------------

void mdiOrMenu::OpenExamInquiryCT()
{
    // Each exam inquiry passes only a department code and a window title; the three differ in
    // nothing else.
    shell::hooks().ShowExamInquiry(QStringLiteral("CT"), QStringLiteral("Ct-Scan Examination Inquiry"));
}

void mdiOrMenu::OpenExamInquiryUS()
{
    shell::hooks().ShowExamInquiry(QStringLiteral("US"), QStringLiteral("Ultrasound Examination Inquiry"));
}

void mdiOrMenu::OpenExamInquiryXR()
{
    shell::hooks().ShowExamInquiry(QStringLiteral("XR"), QStringLiteral("Xray Examination Inquiry"));
}
