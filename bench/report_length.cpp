// Reports of a long stay: one patient's charges posted in saves of ten lines
// (the charge entry window's save) on the in-memory demo suite; after 10, 20,
// 40 and 80 saves, the time to open the patient's statement of account, the
// patient's ledger and this month's detailed income report as the viewer does
// (every query run, the pages laid out and their breaks mended).
// Aim: a report's cost grows in a straight line with its rows; the statement
// of account after 80 saves may cost at most 12 times what it cost after 10
// (a straight line is 8 times). The program exits with 1 when it costs more.
// Run: bench_report_length [repetitions] [most saves] (saves from 10, doubled up to the most, default 80)
#include "ChargeSaves.h"
#include "platform/data/Connection.h"
#include "platform/data/SuiteDatabase.h"
#include "platform/reports/ReportHost.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/reports/ReportRenderer.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString kAdmission = QStringLiteral("24000101");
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
    g().connection = nullptr;
    // A straight line: 8 times the rows, at most 12 times the time.
    return ms[0].back() <= 1.5 * (steps.back() / 10.0) * ms[0].front() ? 0 : 1;
}
