// Posting one save of 50 charge lines (25 stock lines through the drug
// component's stock card, 25 service lines through the station's charging
// procedure) on the embedded demo suite, as the program keeps it in a folder
// (and, for comparison, in memory): time per save and the statements and
// procedure calls it sends. Aim: at most 250 ms a save in the folder.
// Run: bench_charge_posting [saves]
#include "charges/ChargePosting.h"
#include "components/ComponentRegistry.h"
#include "components/Drug.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/data/SuiteDatabase.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

std::vector<charges::ChargeLine> fiftyLines()
{
    std::vector<charges::ChargeLine> lines(50);
    for (size_t i = 0; i < lines.size(); ++i) {
        charges::ChargeLine& l = lines[i];
        l.row = int(i) + 1;
        l.quantity = QStringLiteral("1");
        if (i % 2 == 0) {
            const bool medicine = i % 4 == 0;
            l.deptCode = medicine ? QStringLiteral("PH") : QStringLiteral("CS");
            l.itemCode = medicine ? QStringLiteral("10001") : QStringLiteral("20002");
            l.description
                = medicine ? QStringLiteral("PARACETAMOL 500 MG TABLET") : QStringLiteral("SYRINGE 5 ML");
            l.invLocation = medicine ? QStringLiteral("20") : QStringLiteral("21");
            l.dosageId = medicine ? QStringLiteral("TID") : QString();
            l.unitPrice = l.amount = QStringLiteral("5");
        } else {
            l.deptCode = QStringLiteral("RR");
            l.itemCode = QStringLiteral("R001");
            l.description = QStringLiteral("Recovery room fee");
            l.unitPrice = l.amount = QStringLiteral("1200");
        }
    }
    return lines;
}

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
    auto registry = components::ComponentRegistry::withStandIns();
    registry->context().connection = db;
    auto drug = registry->createAs<components::IDrug>(components::progid::Drug);
    drug->InitConnect(db->ConnectionString());

    charges::PostingContext context;
    context.header = { QStringLiteral("100001"), QStringLiteral("24000101"), QString(),
        QStringLiteral("RR-01"), QString(), QString(), QString(), QStringLiteral("RR") };
    context.userId = QStringLiteral("SN01");
    context.serverDate = QDateTime::currentDateTime();
    context.patientType = QStringLiteral("I");
    context.stationCode = QStringLiteral("RR");
    context.drug = drug.get();
    context.referenceUsed = modGlobals::RefNumExists;
    context.inventoryType = modGlobals::GetInventoryType;
    const std::vector<charges::ChargeLine> lines = fiftyLines();

    std::vector<double> times;
    Result result;
    QString number;
    for (int i = 0; i < saves; ++i) {
        db->resetCounts();
        QElapsedTimer timer;
        timer.start();
        number = charges::postLines(*db, context, lines);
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
    return onDisk.median <= 250 ? 0 : 1;
}
