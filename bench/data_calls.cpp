// Per-call cost of the data layer against raw SQLite on the same database.
//
// (a) a stored procedure selecting one row by key, through data::Connection::call
// (b) the same keyed lookup as a direct statement, through data::Connection::open
// each against the same work with a raw sqlite3 prepared statement (bind, step,
// read every column, reset).
//
// The variants take turns: every round times each of them for the same number
// of calls, so that a change in the machine's load touches all of them alike.
// The figures are medians over the rounds; a ratio is the median of the
// rounds' ratios. Run: bench_data_calls [calls per round] [rounds] [log]
// where log is "on" or "off" to run only the variants with the call log on
// or off (for counting instructions, bench/README.md).
#include "platform/data/Connection.h"
#include "platform/data/Procedures.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 10000;
const char* const kLookup
    = "SELECT ItemID, Description, Amount, Quantity, Updated FROM STATION..tbBenchItem WHERE ItemID = ?";

struct Row
{
    std::string id, description, updated;
    double amount = 0;
    long long quantity = 0;
};

QString itemId(int i)
{
    return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0'));
}

void fill(data::SqliteBackend& backend)
{
    backend.executeScript("CREATE TABLE STATION.tbBenchItem (ItemID TEXT COLLATE SUITE PRIMARY KEY, "
                          "Description TEXT COLLATE SUITE, Amount REAL, Quantity INTEGER, Updated DATETIME);",
        "bench");
    backend.begin();
    for (int i = 0; i < kRows; ++i) {
        backend.execute("INSERT INTO STATION..tbBenchItem VALUES (?, ?, ?, ?, ?)",
            { itemId(i), QStringLiteral("Bench item number %1").arg(i), i * 1.25, i % 50,
                QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(i * 60) });
    }
    backend.commit();
    suite::procedures().registerSql("STATION..bench_GetItem",
        "-- One item by its key.\n-- params: item\n"
        "SELECT ItemID, Description, Amount, Quantity, Updated "
        "FROM STATION..tbBenchItem WHERE ItemID = :item;");
}

// Nanoseconds per call of `work(i)` over calls first .. first + count - 1.
template <typename Work> double timePerCall(int first, int count, Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = first; i < first + count; ++i)
        work(i);
    return double(timer.nsecsElapsed()) / count;
}

// What the three kinds of call work on.
struct Work
{
    data::Connection& connection;
    sqlite3_stmt* stmt;
    std::vector<int> order; // the key of each call
    std::vector<QString> keys;
    std::vector<std::string> rawKeys;
    long long sink = 0;
};

// The keyed look-up with the raw sqlite3 prepared statement: bind, step, read
// every column, reset.
Q_NEVER_INLINE void rawLookup(Work& w, int i)
{
    const std::string& key = w.rawKeys[size_t(w.order[size_t(i)])];
    sqlite3_bind_text(w.stmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
    std::vector<Row> rows;
    while (sqlite3_step(w.stmt) == SQLITE_ROW) {
        Row row;
        row.id = reinterpret_cast<const char*>(sqlite3_column_text(w.stmt, 0));
        row.description = reinterpret_cast<const char*>(sqlite3_column_text(w.stmt, 1));
        row.amount = sqlite3_column_double(w.stmt, 2);
        row.quantity = sqlite3_column_int64(w.stmt, 3);
        row.updated = reinterpret_cast<const char*>(sqlite3_column_text(w.stmt, 4));
        rows.push_back(std::move(row));
    }
    sqlite3_reset(w.stmt);
    sqlite3_clear_bindings(w.stmt);
    w.sink += qint64(rows.size());
}

// (a) the procedure call through the data layer
Q_NEVER_INLINE void layerCall(Work& w, int i)
{
    const data::Recordset rs
        = w.connection.call("STATION..bench_GetItem", { w.keys[size_t(w.order[size_t(i)])] });
    w.sink += rs.RecordCount();
}

// (b) the keyed look-up through the data layer
Q_NEVER_INLINE void layerLookup(Work& w, int i)
{
    const data::Recordset rs = w.connection.open(kLookup, { w.keys[size_t(w.order[size_t(i)])] });
    w.sink += rs.RecordCount();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int perRound = argc > 1 ? std::max(1000, atoi(argv[1])) : 20000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 15;
    const std::string logOnly = argc > 3 ? argv[3] : "";

    std::unique_ptr<data::Connection> connection = suite::openInMemorySuite();
    data::SqliteBackend& backend = *suite::sqliteBackend(*connection);
    fill(backend);

    // Raw SQLite on the very same connection and table.
    sqlite3_stmt* stmt = nullptr;
    const std::string rawSql = QString::fromLatin1(kLookup).replace("STATION..", "STATION.").toStdString();
    if (sqlite3_prepare_v3(backend.handle(), rawSql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "prepare: %s\n", sqlite3_errmsg(backend.handle()));
        return 1;
    }
    Work w { *connection, stmt, {}, {}, {} };
    std::mt19937 random(42);
    w.order.resize(static_cast<size_t>(perRound));
    for (int& k : w.order)
        k = int(random() % kRows);
    for (int i = 0; i < kRows; ++i) {
        w.keys.push_back(itemId(i));
        w.rawKeys.push_back(itemId(i).toStdString());
    }
    auto raw = [&](int i) { rawLookup(w, i); };
    auto call = [&](int i) { layerCall(w, i); };
    auto lookup = [&](int i) { layerLookup(w, i); };

    // One variant: the data layer's call or look-up with the log on or off.
    struct Variant
    {
        const char* log;
        const char* name;
        bool logging;
        std::function<void(int)> work;
        std::vector<double> ns, ratios;
    };
    std::vector<Variant> variants;
    for (const bool logging : { true, false }) {
        if (logOnly == (logging ? "off" : "on"))
            continue;
        const char* on = logging ? "logging on " : "logging off";
        variants.push_back({ on, "(a) procedure call", logging, call, {}, {} });
        variants.push_back({ on, "(b) keyed lookup  ", logging, lookup, {}, {} });
    }
    std::vector<double> rawNs;
    const int warmUp = perRound / 10;
    timePerCall(0, warmUp, raw);
    for (Variant& v : variants) {
        connection->setLogging(v.logging);
        timePerCall(0, warmUp, v.work);
    }
    for (int round = 0; round < rounds; ++round) {
        // The raw statement is timed before and after the variants; each
        // variant's ratio is to the mean of the two.
        const double before = timePerCall(0, perRound, raw);
        std::vector<double> times;
        for (Variant& v : variants) {
            connection->setLogging(v.logging);
            times.push_back(timePerCall(0, perRound, v.work));
        }
        const double after = timePerCall(0, perRound, raw);
        const double rawRound = (before + after) / 2;
        rawNs.push_back(rawRound);
        for (size_t k = 0; k < variants.size(); ++k) {
            variants[k].ns.push_back(times[k]);
            variants[k].ratios.push_back(times[k] / rawRound);
        }
    }

    std::printf(
        "data layer vs raw SQLite, in-memory suite, %d rows, %d rounds of %d calls (median ns per call)\n",
        kRows, rounds, perRound);
    std::printf("  raw sqlite3 prepared statement     %8.0f ns\n", median(rawNs));
    for (const Variant& v : variants)
        std::printf("  %s  %s    %8.0f ns   ratio %.2f\n", v.log, v.name, median(v.ns), median(v.ratios));
    sqlite3_finalize(stmt);
    return w.sink > 0 ? 0 : 1;
}
