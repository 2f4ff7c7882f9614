// Transactions over several suite databases (in memory and on disk) and counters.
#include "platform/data/Error.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "support/TestRegistry.h"
#include "support/Workstations.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// Two test tables in different databases plus one counter row per station. RR starts at ChargeSlip
// 1001 and AssessNum 5001, and OR has ChargeSlip 7 with a NULL AssessNum for the "holds no number"
// case. The tests rely on COLLATE SUITE matching 'rr' to 'RR' and 'c1001r ' to 'C1001R'.
const char* const kTables = R"(
CREATE TABLE STATION.tstRequest (Id INTEGER PRIMARY KEY, IDNum TEXT COLLATE SUITE);
CREATE TABLE BILLING.tstBill (RefNum TEXT COLLATE SUITE PRIMARY KEY, Amount REAL);
CREATE TABLE STATION.tstCounter (Station TEXT COLLATE SUITE, ChargeSlip INTEGER, AssessNum INTEGER);
INSERT INTO STATION.tstCounter VALUES ('RR', 1001, 5001);
INSERT INTO STATION.tstCounter VALUES ('OR', 7, NULL);
)";

// A suite in memory or in a folder on disk, with the test tables.
class StorageBench
{
public:
    // Each bench gets its own temporary folder on disk, so parallel rows never share files. In
    // memory there is no folder, and m_dir stays null.
    explicit StorageBench(bool onDisk)
    {
        if (onDisk) {
            m_dir = std::make_unique<QTemporaryDir>();
            m_connection = suite::openEmbeddedSuite(m_dir->path());
        } else {
            m_connection = suite::openInMemorySuite();
        }
        // The tables are added through the backend after the suite exists, so they sit beside the
        // suite's own tables in STATION and BILLING.
        suite::sqliteBackend(*m_connection)->executeScript(kTables, "test tables");
    }

    // Every write in a test goes through this connection; count() may read through another one.
    data::Connection& db() { return *m_connection; }
    // What is in the database: a second connection on disk, the same one in memory.
    qint64 count(const QString& table)
    {
        // On disk, a fresh connection sees only what has been committed, so a count cannot be
        // fooled by this connection's open transaction. In memory there is no folder to open
        // again, so the same connection is read.
        std::unique_ptr<data::Connection> other;
        if (m_dir)
            other = suite::openEmbeddedSuite(m_dir->path());
        data::Connection& c = other ? *other : *m_connection;
        return c.open("SELECT count(*) AS n FROM " + table).integer("n");
    }
    // Empty for a bench in memory; only the on-disk tests pass it to a second workstation.
    QString folder() const { return m_dir ? m_dir->path() : QString(); }

private:
    // Declared before m_connection so it is destroyed after it: the connection closes before the
    // folder is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<data::Connection> m_connection;
};

// Each test using this runs twice, once per storage.
void addStorageColumn()
{
    QTest::addColumn<bool>("onDisk");
    QTest::newRow("in memory") << false;
    QTest::newRow("on disk") << true;
}

// Writes one row in each of two databases, spelling the bill's table with a different
// qualification to show both forms resolve. Only ref varies, so only the bill insert can collide.
void writeBoth(data::Connection& db, const QString& ref)
{
    db.execute("INSERT INTO STATION..tstRequest (IDNum) VALUES (?)", { "ADM1" });
    db.execute("INSERT INTO Billing.dbo.tstBill (RefNum, Amount) VALUES (?, ?)", { ref, 150.0 });
}

} // namespace

class TransactionsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failedTransactionChangesNeitherDatabase_data() { addStorageColumn(); }
    // C1001R is committed outside the transaction. Inside it, C1002R succeeds, then "c1001r "
    // fails on the bill insert after its request row went in. The rollback removes both request
    // rows and C1002R, leaving 0 and 1.
    void failedTransactionChangesNeitherDatabase()
    {
        QFETCH(bool, onDisk);
        StorageBench s(onDisk);
        data::Connection& db = s.db();
        db.execute("INSERT INTO BILLING..tstBill (RefNum, Amount) VALUES (?, ?)", { "C1001R", 1.0 });

        db.beginTrans();
        try {
            writeBoth(db, "C1002R");
            writeBoth(db, "c1001r "); // the same reference: the save fails here
            QFAIL("no error");
        } catch (const data::Error& e) {
            QVERIFY2(e.description().contains("UNIQUE"), qPrintable(e.description()));
            db.rollbackTrans();
        }
        QVERIFY(!db.inTransaction());
        QCOMPARE(s.count("STATION..tstRequest"), 0);
        QCOMPARE(s.count("BILLING..tstBill"), 1);
    }

    void committedTransactionChangesBoth_data() { addStorageColumn(); }
    void committedTransactionChangesBoth()
    {
        QFETCH(bool, onDisk);
        StorageBench s(onDisk);
        data::Transaction t(s.db());
        writeBoth(s.db(), "C1002R");
        t.commit();
        QCOMPARE(s.count("STATION..tstRequest"), 1);
        QCOMPARE(s.count("BILLING..tstBill"), 1);
    }

    // No commit before the throw: the guard's destructor must roll back during unwinding.
    void guardRollsBackWhatWasLeftOpen()
    {
        StorageBench s(false);
        try {
            data::Transaction t(s.db());
            writeBoth(s.db(), "C1");
            throw data::Error("the save failed");
        } catch (const data::Error&) {
        }
        QVERIFY(!s.db().inTransaction());
        QCOMPARE(s.count("BILLING..tstBill"), 0);
    }

    // Commit with nothing open throws, rollback with nothing open does nothing, and a second begin
    // throws without closing the first.
    void transactionMisuseIsReported()
    {
        StorageBench s(false);
        data::Connection& db = s.db();
        QVERIFY_THROWS_EXCEPTION(data::Error, db.commitTrans());
        db.rollbackTrans(); // nothing open: nothing to do
        db.beginTrans();
        QVERIFY_THROWS_EXCEPTION(data::Error, db.beginTrans());
        QVERIFY(db.inTransaction());
        db.commitTrans();
        QVERIFY(!db.inTransaction());
    }

    // CommandTimeout of 1 makes the second connection wait about a second for the write lock
    // before failing. The 900 ms floor allows for timer slack.
    void secondWorkstationWaitsThenGivesUp()
    {
        StorageBench s(true);
        std::unique_ptr<data::Connection> other = suite::openEmbeddedSuite(s.folder());
        other->CommandTimeout = 1;
        s.db().beginTrans();
        writeBoth(s.db(), "C1");
        QElapsedTimer timer;
        timer.start();
        try {
            other->beginTrans();
            QFAIL("no error");
        } catch (const data::Error& e) {
            QVERIFY2(e.description().contains("locked"), qPrintable(e.description()));
        }
        QVERIFY(timer.elapsed() >= 900);
        s.db().commitTrans();
        other->beginTrans(); // free now
        other->execute("INSERT INTO STATION..tstRequest (IDNum) VALUES (?)", { "ADM2" });
        other->commitTrans();
        QCOMPARE(s.count("STATION..tstRequest"), 2);
    }

    // Each take returns the stored value and stores one more. Trace: rr gives 1001, RR gives 1002,
    // so 1003 is stored; without a condition the first row is RR's, giving 5001. In the
    // transaction 1003 and 1004 are taken, the rollback restores 1003, and the next take returns
    // 1003 again. OR's NULL AssessNum and the missing XX row both throw.
    void takesCounters()
    {
        StorageBench s(false);
        data::Connection& db = s.db();
        QCOMPARE(data::takeCounter(db, "STATION..tstCounter", "ChargeSlip", "Station = ?", { "rr" }),
            qint64(1001));
        QCOMPARE(data::takeCounter(db, "STATION..tstCounter", "ChargeSlip", "Station = ?", { "RR" }),
            qint64(1002));
        QCOMPARE(
            data::takeCounter(db, "STATION..tstCounter", "ChargeSlip", "Station = ?", { "OR" }), qint64(7));
        QCOMPARE(
            db.open("SELECT ChargeSlip FROM STATION..tstCounter WHERE Station = 'RR'").integer("ChargeSlip"),
            qint64(1003));
        // Without a condition: the table's first row.
        QCOMPARE(data::takeCounter(db, "STATION..tstCounter", "AssessNum"), qint64(5001));

        // Inside a transaction: taken there, and given back with it.
        db.beginTrans();
        QCOMPARE(data::takeCounter(db, "STATION..tstCounter", "ChargeSlip", "Station = ?", { "RR" }),
            qint64(1003));
        QCOMPARE(data::takeCounter(db, "STATION..tstCounter", "ChargeSlip", "Station = ?", { "RR" }),
            qint64(1004));
        db.rollbackTrans();
        QCOMPARE(data::takeCounter(db, "STATION..tstCounter", "ChargeSlip", "Station = ?", { "RR" }),
            qint64(1003));
        // One read and one write per number.
        db.resetCounts();
        data::takeCounter(db, "STATION..tstCounter", "ChargeSlip", "Station = ?", { "RR" });
        QCOMPARE(db.statementCount(), 2);

        try {
            data::takeCounter(db, "STATION..tstCounter", "AssessNum", "Station = ?", { "OR" });
            QFAIL("no error");
        } catch (const data::Error& e) {
            QVERIFY2(e.description().contains("STATION..tstCounter.AssessNum holds no number"),
                qPrintable(e.description()));
        }
        QVERIFY_THROWS_EXCEPTION(
            data::Error, data::takeCounter(db, "STATION..tstCounter", "ChargeSlip", "Station = ?", { "XX" }));
    }

    // Two workstations take 500 numbers each from the same counter. Sorted, they must run 1001 to
    // 2000 with no gap or duplicate, and 2001 must remain stored.
    void concurrentWorkstationsGetDistinctNumbers()
    {
        StorageBench s(true);
        constexpr int kTakes = 500;
        std::vector<qint64> taken[2];
        const QString errors = testing::onTwoWorkstations(s.folder(), [&](int n, data::Connection& db) {
            for (int i = 0; i < kTakes; ++i)
                taken[n].push_back(
                    data::takeCounter(db, "STATION..tstCounter", "ChargeSlip", "Station = ?", { "RR" }));
        });
        QVERIFY2(errors.isEmpty(), qPrintable(errors));

        std::vector<qint64> all = taken[0];
        all.insert(all.end(), taken[1].begin(), taken[1].end());
        std::sort(all.begin(), all.end());
        QCOMPARE(all.size(), size_t(2 * kTakes));
        for (size_t i = 0; i < all.size(); ++i)
            QCOMPARE(all[i], qint64(1001 + i));
        QCOMPARE(s.db()
                     .open("SELECT ChargeSlip FROM STATION..tstCounter WHERE Station = 'RR'")
                     .integer("ChargeSlip"),
            qint64(1001 + 2 * kTakes));
    }
};
RR_REGISTER_TEST(TransactionsTest);

#include "tst_transactions.moc"
