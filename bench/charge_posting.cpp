// Posting one save of 50 charge lines (25 stock lines through the drug
// component's stock card, 25 service lines through the station's charging
// procedure) on the embedded demo suite, as the program keeps it in a folder
// (and, for comparison, in memory): time per save and the statements and
// procedure calls it sends. Aim: at most 250 ms a save in the folder.
// Then a busy day on one suite (default 300 saves, all on one day): the steps
// of the last save may be at most 1.5 times those of the first.
// Run: bench_charge_posting [saves] [saves of the day]
#include "ChargeSaves.h"
#include "platform/data/Connection.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

// The median time of `saves` saves of the fifty lines on `db`; the statements,
// procedure calls and charging rows of the last save.
struct Result
{
    double median = 0;
    double worst = 0;
    int statements = 0;
    int calls = 0;
    qint64 rows = 0;
};

Result run(const std::shared_ptr<data::Connection>& db, int saves)
{
    g().connection = db.get();
    db->setLogging(false);
    bench::ChargeSaver poster(db, bench::chargeLines(50));
    std::vector<double> times;
    Result result;
    QString number;
    for (int i = 0; i < saves; ++i) {
        db->resetCounts();
        QElapsedTimer timer;
        timer.start();
        number = poster.save();
        times.push_back(timer.nsecsElapsed() / 1e6);
        result.statements = db->statementCount();
        result.calls = db->callCount();
    }
    std::sort(times.begin(), times.end());
    result.median = times[times.size() / 2];
    result.worst = times.back();
    result.rows
        = db->open(QStringLiteral("SELECT COUNT(*) AS n FROM BILLING..tbBillDailyBill WHERE Refnum = ?"),
                { number })
              .integer(QStringLiteral("n"))
        + db->open(QStringLiteral("SELECT COUNT(*) AS n FROM INVENTORY..tbInvStockcard WHERE RefNum = ?"),
                { number })
              .integer(QStringLiteral("n"));
    g().connection = nullptr;
    return result;
}

// ---------------------------------------------------------------------------
// a busy day: many saves on one day, the first against the last
// ---------------------------------------------------------------------------

int stepHandler(void* counter)
{
    ++*static_cast<qint64*>(counter);
    return 0;
}

struct DayFigures
{
    double firstMs = 0;
    double lastMs = 0;
    qint64 firstSteps = 0; // SQLite's virtual-machine steps of the save
    qint64 lastSteps = 0;
};

// `saves` saves one after the other on the in-memory demo suite, all on one
// day (the print buffer keeps every one of them): time and steps of the first
// save and of the last.
DayFigures runDay(int saves)
{
    const std::shared_ptr<data::Connection> db = suite::openInMemorySuite(suite::Content::WithDemo);
    g().connection = db.get();
    db->setLogging(false);
    bench::ChargeSaver poster(db, bench::chargeLines(50));
    sqlite3* handle = suite::sqliteBackend(*db)->handle();
    DayFigures figures;
    for (int i = 0; i < saves; ++i) {
        const bool counted = i == 0 || i == saves - 1;
        qint64 steps = 0;
        if (counted)
            sqlite3_progress_handler(handle, 1, stepHandler, &steps);
        QElapsedTimer timer;
        timer.start();
        poster.save();
        const double ms = timer.nsecsElapsed() / 1e6;
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        if (i == 0) {
            figures.firstMs = ms;
            figures.firstSteps = steps;
        }
        if (i == saves - 1) {
            figures.lastMs = ms;
            figures.lastSteps = steps;
        }
    }
    g().connection = nullptr;
    return figures;
}

void report(const char* where, int saves, const Result& r)
{
    std::printf("posting 50 lines (%s): %d saves, median %.1f ms, worst %.1f ms; %d statements and %d "
                "procedure calls a save; %lld rows under the last number\n",
        where, saves, r.median, r.worst, r.statements, r.calls, static_cast<long long>(r.rows));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int saves = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    QTemporaryDir folder;
    const Result onDisk = run(suite::openEmbeddedSuite(folder.path(), true), saves);
    report("suite folder", saves, onDisk);
    report("in memory", saves, run(suite::openInMemorySuite(suite::Content::WithDemo), saves));

    const int daySaves = argc > 2 ? std::max(2, atoi(argv[2])) : 300;
    const DayFigures day = runDay(daySaves);
    const double stepRatio = day.firstSteps > 0 ? double(day.lastSteps) / double(day.firstSteps) : 0;
    std::printf("one day of %d saves (in memory): first save %.1f ms, %lld steps; last save %.1f ms, %lld "
                "steps; step ratio %.2f\n",
        daySaves, day.firstMs, static_cast<long long>(day.firstSteps), day.lastMs,
        static_cast<long long>(day.lastSteps), stepRatio);
    return onDisk.median <= 250 && stepRatio <= 1.5 ? 0 : 1;
}
