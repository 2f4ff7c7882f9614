// Reports of a long stay: one patient's charges posted in saves of ten lines
// (the charge entry window's save) on the in-memory demo suite; after 10, 20,
// 40 and 80 saves, the time to open the patient's statement of account, the
// patient's ledger and this month's detailed income report as the viewer does
// (every query run, the pages laid out and their breaks mended).
// Then the nurses' notes of a long stay, all of them as the notes page prints
// them: 12 notes (most of 7 typed lines, some of 60), 10 times and 100 times
// as many.
// Aim: a report's cost grows in a straight line with its rows; the statement
// of account after 80 saves may cost at most 12 times what it cost after 10
// (a straight line is 8 times), the notes of 1,200 at most 15 times those of
// 120. The program exits with 1 when either costs more.
// Run: bench_report_length [repetitions] [most saves] (saves from 10, doubled up to the most, default 80)
#include "ChargeSaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/data/SuiteDatabase.h"
#include "platform/reports/ReportHost.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/reports/ReportRenderer.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString kAdmission = QStringLiteral("24000101");
// An admission of its own for the notes (the demo's has two).
const QString kNotesAdmission = QStringLiteral("24000888");
const QString kHospNum = QStringLiteral("100001");

// Ten lines of a save, the last with a description of two lines.
std::vector<charges::ChargeLine> tenLines()
{
    std::vector<charges::ChargeLine> lines = bench::chargeLines(10);
    lines.back().description = QStringLiteral("Recovery room fee, extended observation after general "
                                              "anaesthesia with continuous monitoring and oxygen");
    return lines;
}

struct Shown
{
    int rows = 0; // the lines of the rendered text
    int pages = 0;
};

// Opens a report as its window does and lays it out as the viewer shows it.
Shown show(const std::function<void()>& open)
{
    open();
    const std::unique_ptr<QTextDocument> document
        = reports::renderReport(*reports::host().currentReport()).document();
    return { int(document->toPlainText().count(QLatin1Char('\n'))), document->pageCount() };
}

void openStatement()
{
    reports::OpenReport(
        modGlobals::AppPath() + QStringLiteral("\\Reports\\StatementOfAccountPatientsLedgerByDepartment.RPT"),
        { kAdmission, QStringLiteral("Port Alden"), QStringLiteral("DELA CRUZ, JUAN PEDRO"),
            QStringLiteral("Port Alden"), kHospNum, QStringLiteral("PERSONAL"), kHospNum,
            QStringLiteral("05/01/2024"), QString(), QStringLiteral("RR-01"), QStringLiteral("1,200.00"),
            QStringLiteral("08:00:00 AM"), QString(), QString(), QString(), QStringLiteral("NURSE, ONE"),
            QStringLiteral("DR. SANTOS") });
    reports::OpenSubreport(QStringLiteral("HospitalBill"), { kAdmission });
    reports::OpenSubreport(QStringLiteral("MedicalFee"), { kAdmission });
}

void openLedger()
{
    reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\Patient_Ledger.RPT"),
        { QStringLiteral("ST. HALCYON MEDICAL CENTER"), QStringLiteral("Port Alden"), QString(),
            QStringLiteral("PATIENT'S NURSERY LEDGER"), QStringLiteral("DELA CRUZ, JUAN PEDRO"),
            QStringLiteral("Port Alden"), kHospNum, QStringLiteral("PERSONAL"), kAdmission, kHospNum,
            QStringLiteral("05/01/2024"), QString(), QStringLiteral("RR-01"), kHospNum, kAdmission,
            QStringLiteral("NIC") });
}

void openIncome()
{
    const QDate today = QDate::currentDate();
    reports::OpenReport(
        modGlobals::AppPath() + QStringLiteral("\\Reports\\Nurse_Station_Income_Detailed.RPT"),
        { QDate(today.year(), today.month(), 1), today, QStringLiteral("RR"), true });
}

void openNotes()
{
    reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\NursesNotes_PrintAll.rpt"),
        { kNotesAdmission, QStringLiteral("NURSE, ONE") });
}

// A note as typed: `lines` lines with hard breaks, every third long enough to wrap.
QString typedNote(int lines)
{
    QStringList typed;
    for (int l = 1; l <= lines; ++l)
        typed << (l % 3 == 0
                ? QStringLiteral("Turned to the left side, dressing dry and intact, drain with 20 mL "
                                 "of serous fluid, intravenous line patent, pain score 3 of 10")
                : QStringLiteral("Resting, pulse 88, blood pressure 120/80"));
    return typed.join(QLatin1Char('\n'));
}

// Notes of the notes' admission up to `count`, one every 20 minutes, every
// tenth of 60 typed lines and the others of 7.
void writeNotes(data::Connection& db, int count)
{
    const int written
        = db.open(QStringLiteral("SELECT COUNT(*) AS n FROM STATION..tbNurseNotes WHERE IDNum = ?"),
                { kNotesAdmission })
              .value(0, 0)
              .toInt();
    const QDateTime start(QDate(2024, 5, 1), QTime(6, 0));
    for (int n = written + 1; n <= count; ++n)
        db.execute(
            QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Dayshift, Notes, UserID, "
                           "StationID) VALUES (?, ?, '6AM-2PM', ?, 'SN01', 'RR')"),
            { kNotesAdmission, start.addSecs(n * 20 * 60), typedNote(n % 10 == 3 ? 60 : 7) });
}

struct Report
{
    const char* name;
    std::function<void()> open;
};

// The median time of `repetitions` openings, in ms, and what the last showed.
double medianMs(const Report& report, int repetitions, Shown& shown)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        shown = show(report.open);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    const std::shared_ptr<data::Connection> db = suite::openInMemorySuite(suite::Content::WithDemo);
    g().connection = db.get();
    g().StationCode = QStringLiteral("RR");
    db->setLogging(false);
    reports::Host host;
    host.connection = []() -> data::Connection& { return modGlobals::db(); };
    reports::installHost(host);

    const std::vector<Report> reports { { "statement of account", openStatement },
        { "patient ledger", openLedger }, { "income report, detailed", openIncome } };
    const int most = argc > 2 ? std::max(20, atoi(argv[2])) : 80;
    std::vector<int> steps;
    for (int saves = 10; saves <= most; saves *= 2)
        steps.push_back(saves);
    std::vector<std::vector<double>> ms(reports.size());

    std::printf("%6s  %-26s %10s %7s %6s\n", "saves", "report", "ms", "lines", "pages");
    bench::ChargeSaver poster(db, tenLines());
    int saves = 0;
    for (int step : steps) {
        while (saves < step) {
            poster.save();
            ++saves;
        }
        for (size_t r = 0; r < reports.size(); ++r) {
            Shown shown;
            ms[r].push_back(medianMs(reports[r], repetitions, shown));
            std::printf(
                "%6d  %-26s %10.1f %7d %6d\n", saves, reports[r].name, ms[r].back(), shown.rows, shown.pages);
        }
    }
    std::printf("\n%-26s  %d saves against 10\n", "report", steps.back());
    for (size_t r = 0; r < reports.size(); ++r)
        std::printf("%-26s  %.1f times\n", reports[r].name, ms[r].back() / ms[r].front());

    const Report notes { "nurses' notes, all", openNotes };
    std::printf("\n%6s  %-26s %10s %7s %6s\n", "notes", "report", "ms", "lines", "pages");
    std::vector<double> notesMs;
    for (int count : { 12, 120, 1200 }) {
        writeNotes(*db, count);
        Shown shown;
        notesMs.push_back(medianMs(notes, repetitions, shown));
        std::printf(
            "%6d  %-26s %10.1f %7d %6d\n", count, notes.name, notesMs.back(), shown.rows, shown.pages);
    }
    std::printf("%-26s  10x: %.1f times, 100x: %.1f times (1,200 against 120: %.1f times)\n", notes.name,
        notesMs[1] / notesMs[0], notesMs[2] / notesMs[0], notesMs[2] / notesMs[1]);
    g().connection = nullptr;
    // A straight line: 8 times the rows, at most 12 times the time; 10 times
    // the notes, at most 15 times the time.
    const bool charges = ms[0].back() <= 1.5 * (steps.back() / 10.0) * ms[0].front();
    return charges && notesMs[2] <= 1.5 * 10 * notesMs[1] ? 0 : 1;
}
