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
// rounds' ratios. Run: bench_data_calls [calls per round] [rounds]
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

    std::unique_ptr<data::Connection> connection = suite::openInMemorySuite();
    data::SqliteBackend& backend = *suite::sqliteBackend(*connection);
    fill(backend);

    std::mt19937 random(42);
    std::vector<int> order(static_cast<size_t>(perRound));
    for (int& k : order)
        k = int(random() % kRows);
    std::vector<QString> keys;
    std::vector<std::string> rawKeys;
    for (int i = 0; i < kRows; ++i) {
        keys.push_back(itemId(i));
        rawKeys.push_back(itemId(i).toStdString());
    }

    // Raw SQLite on the very same connection and table.
    sqlite3_stmt* stmt = nullptr;
    const std::string rawSql = QString::fromLatin1(kLookup).replace("STATION..", "STATION.").toStdString();
    if (sqlite3_prepare_v3(backend.handle(), rawSql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "prepare: %s\n", sqlite3_errmsg(backend.handle()));
        return 1;
    }
    long long sink = 0;
    auto raw = [&](int i) {
        const std::string& key = rawKeys[size_t(order[size_t(i)])];
        sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
        std::vector<Row> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            Row row;
            row.id = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            row.description = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            row.amount = sqlite3_column_double(stmt, 2);
            row.quantity = sqlite3_column_int64(stmt, 3);
            row.updated = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
            rows.push_back(std::move(row));
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        sink += qint64(rows.size());
    };
    auto call = [&](int i) {
        const data::Recordset rs
            = connection->call("STATION..bench_GetItem", { keys[size_t(order[size_t(i)])] });
        sink += rs.RecordCount();
    };
    auto lookup = [&](int i) {
        const data::Recordset rs = connection->open(kLookup, { keys[size_t(order[size_t(i)])] });
        sink += rs.RecordCount();
    };

    // One variant: the data layer's call or look-up with the log on or off.
    struct Variant
    {
        const char* name;
        bool logging;
        std::function<void(int)> work;
        std::vector<double> ns, ratios;
    };
    std::vector<Variant> variants {
        { "logging on   (a) procedure call", true, call, {}, {} },
        { "logging on   (b) keyed lookup  ", true, lookup, {}, {} },
        { "logging off  (a) procedure call", false, call, {}, {} },
        { "logging off  (b) keyed lookup  ", false, lookup, {}, {} },
    };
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
        std::printf("  %s    %8.0f ns   ratio %.2f\n", v.name, median(v.ns), median(v.ratios));
    sqlite3_finalize(stmt);
    return sink > 0 ? 0 : 1;
}
