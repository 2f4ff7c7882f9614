// Stored procedures of the embedded suite: names, arguments, results, failures.
#include "platform/data/Error.h"
#include "platform/data/Procedures.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Three tables spread over three databases, with SUITE collation on the text columns.
// tstBill.RefNum is the primary key that kPostRequest collides on.
const char* const kTables = R"(
CREATE TABLE STATION.tstRequest (RequestNum INTEGER PRIMARY KEY, IDNum TEXT COLLATE SUITE,
                                 ItemID TEXT COLLATE SUITE, Remarks TEXT COLLATE SUITE);
CREATE TABLE BILLING.tstBill (RefNum TEXT COLLATE SUITE PRIMARY KEY, Amount REAL);
CREATE TABLE INVENTORY.tstStock (ItemID TEXT COLLATE SUITE, OnHand INTEGER);
)";

// Writes to two databases, then fails on a duplicate reference when :ref is already billed.
const char* const kPostRequest = R"(-- Posts a request and its bill line.
-- params: idnum, item, ref, amount
INSERT INTO STATION..tstRequest (IDNum, ItemID) VALUES (:idnum, :item);
INSERT INTO Billing.dbo.tstBill (RefNum, Amount) VALUES (:ref || '-A', :amount);
INSERT INTO BILLING..tstBill (RefNum, Amount) VALUES (:REF, :amount);
SELECT max(RequestNum) AS RequestNum FROM STATION..tstRequest;
)";

// Runs the action and returns the description of any data::Error it throws, or "no error". Other
// exception types pass through.
QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const data::Error& e) {
        return e.description();
    }
    return QStringLiteral("no error");
}

} // namespace

class ProceduresTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Spellings of the same procedure name: two dots, db.dbo., a blank after the dots, a bare
    // name, and mixed case.
    void namesReachTheSameProcedure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::newRow("DB..X") << "STATION..tst_Where"
                               << "station";
        QTest::newRow("db.dbo.X, other case") << "Station.dbo.TST_WHERE"
                                              << "station";
        QTest::newRow("blank after the dots") << "STATION.. tst_Where"
                                              << "station";
        // A bare name, once trimmed, resolves to STATION. The other rows show that the database
        // part chooses between the two registrations.
        QTest::newRow("bare name, blanks") << " tst_where "
                                           << "station";
        QTest::newRow("another database") << "Inventory.dbo.tst_Where"
                                          << "inventory";
        QTest::newRow("another database, DB..X") << "INVENTORY..TST_where"
                                                 << "inventory";
    }

    // Two procedures share a name in different databases, and each row must reach the one its
    // database part names.
    void namesReachTheSameProcedure()
    {
        QFETCH(QString, name);
        QFETCH(QString, answer);
        testing::SuiteFixture fx;
        fx.addSqlProcedure("STATION..tst_Where", "-- params:\nSELECT 'station' AS Answer;");
        fx.addSqlProcedure("INVENTORY..tst_Where", "-- params:\nSELECT 'inventory' AS Answer;");
        QCOMPARE(fx.db().call(name).text("Answer"), answer);
    }

    void argumentCountsAreChecked_data()
    {
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("result"); // or the error
        // "c?" in the params line makes c optional. When omitted it is bound as NULL, which isnull
        // turns into the text NULL.
        QTest::newRow("required only: optional is NULL") << QVariantList { "a", 1 } << "a|1|NULL";
        QTest::newRow("all") << QVariantList { "a", 1, "c" } << "a|1|c";
        // The message gives the range "2 to 3" and the name with a single dot.
        QTest::newRow("too few") << QVariantList { "a" }
                                 << "Procedure STATION.tst_Args expects 2 to 3 arguments, got 1";
        QTest::newRow("too many") << QVariantList { "a", 1, "c", "d" }
                                  << "Procedure STATION.tst_Args expects 2 to 3 arguments, got 4";
    }

    void argumentCountsAreChecked()
    {
        QFETCH(QVariantList, args);
        QFETCH(QString, result);
        testing::SuiteFixture fx;
        // Parameter names match in any case: :B binds the declared b.
        fx.addSqlProcedure("STATION..tst_Args",
            "-- Echoes.\n-- params: a, b, c?\n"
            "SELECT :a || '|' || :B || '|' || isnull(:c, 'NULL') AS Echo;");
        QString got;
        try {
            got = fx.db().call("STATION..tst_Args", args).text("Echo");
        } catch (const data::Error& e) {
            got = e.description();
        }
        QCOMPARE(got, result);

        // With an empty params line, any argument is an error, reported as "0 arguments".
        fx.addSqlProcedure("STATION..tst_None", "-- params:\nSELECT 1 AS One;");
        QCOMPARE(errorOf([&] { fx.db().call("STATION..tst_None", { 1 }); }),
            QString("Procedure STATION.tst_None expects 0 arguments, got 1"));
        // The parameter list "x" declares one required argument, so the message uses the singular.
        // The bare, lower-case "tst_one" still resolves, and the message shows the registered
        // spelling.
        fx.addProcedure("STATION..tst_One", "x",
            [](data::SqliteBackend&, const QVariantList&) { return data::Recordset(); });
        QCOMPARE(errorOf([&] { fx.db().call("tst_one"); }),
            QString("Procedure STATION.tst_One expects 1 argument, got 0"));
    }

    void unknownProcedureIsNamed()
    {
        testing::SuiteFixture fx;
        // An unknown name is reported exactly as given, two dots included, unlike the argument
        // errors, which show the resolved single-dot name.
        QCOMPARE(errorOf([&] { fx.db().call("STATION..tst_NoSuchThing", { 1 }); }),
            QString("Procedure STATION..tst_NoSuchThing is not in the suite database"));
        // The call that failed still counts in callCount.
        QCOMPARE(fx.db().callCount(), 1);
    }

    // Only the last SELECT of the body forms the result. Its aliases keep their spelling in
    // bracket, apostrophe and double-quote forms alike.
    void resultIsTheLastSelectWithItsColumnNames()
    {
        testing::SuiteFixture fx;
        fx.script(kTables);
        fx.addSqlProcedure("STATION..tst_Request",
            "-- params: idnum, item\n"
            "SELECT count(*) AS Before FROM STATION..tstRequest;\n"
            "INSERT INTO STATION..tstRequest (IDNum, ItemID, Remarks) "
            "VALUES (:idnum, :item, isnull(NULL, ''));\n"
            "SELECT TOP 1 RequestNum AS Requestnum, ItemID AS [TRANS. NO.], "
            "GETDATE() AS [Request Date/Time], 'x' AS 'AFter5', IDNum AS \"Hospital \x23\" "
            "FROM STATION..tstRequest WHERE IDNum = :IDNUM ORDER BY RequestNum DESC;");
        fx.db().call("STATION..tst_Request", { "ADM1", "LB01" });
        // The second call inserts RequestNum 2. TOP 1 with descending order gives that newest
        // matching row.
        data::Recordset rs = fx.db().call("STATION..tst_Request", { "adm1 ", "LB02" });
        QCOMPARE(rs.fieldNames(),
            (QStringList { "Requestnum", "TRANS. NO.", "Request Date/Time", "AFter5", "Hospital \x23" }));
        QCOMPARE(rs.RecordCount(), 1);
        // Field lookups ignore case here too.
        QCOMPARE(rs.integer("REQUESTNUM"), qint64(2));
        QCOMPARE(rs.text("trans. no."), QString("LB02"));
        // GETDATE() inside the procedure reads the fixture's clock.
        QCOMPARE(rs.date("Request Date/Time"), fx.now());
        // isnull(NULL, '') stored an empty Remarks in both rows.
        QCOMPARE(fx.count("STATION..tstRequest", "Remarks = ''"), 2);

        // A procedure without a SELECT gives an empty result.
        fx.addSqlProcedure("STATION..tst_Clear", "-- params:\nDELETE STATION..tstRequest;");
        // A body with no SELECT gives an empty result, at EOF and with no fields, while its DELETE
        // without FROM still runs.
        const data::Recordset none = fx.db().call("STATION..tst_Clear");
        QVERIFY(none.EOF());
        QCOMPARE(none.fieldCount(), 0);
        QCOMPARE(fx.count("STATION..tstRequest"), 0);
    }

    void failureMidwayLeavesNothingHalfWritten_data()
    {
        QTest::addColumn<bool>("onDisk");
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("in memory") << false << false;
        QTest::newRow("in memory, inside a transaction") << false << true;
        QTest::newRow("on disk") << true << false;
        QTest::newRow("on disk, inside a transaction") << true << true;
    }

    // Uses the real suite opening instead of the fixture. The procedure is registered on
    // suite::procedures() and unregistered at the end.
    void failureMidwayLeavesNothingHalfWritten()
    {
        QFETCH(bool, onDisk);
        QFETCH(bool, inTransaction);
        // dir is declared before owned, so the connection is destroyed before the temporary
        // directory is.
        QTemporaryDir dir;
        std::unique_ptr<data::Connection> owned
            = onDisk ? suite::openEmbeddedSuite(dir.path()) : suite::openInMemorySuite();
        data::Connection& db = *owned;
        suite::sqliteBackend(db)->executeScript(kTables, "test tables");
        suite::procedures().registerSql("STATION..tst_PostRequest", kPostRequest);

        // The first post writes request 1 and the bill lines "C1-A" and "C1".
        QCOMPARE(db.call("STATION..tst_PostRequest", { "ADM1", "LB01", "C1", 10.0 }).integer("RequestNum"),
            qint64(1));
        if (inTransaction) {
            db.beginTrans();
            db.execute("INSERT INTO INVENTORY..tstStock (ItemID, OnHand) VALUES (?, ?)", { "PH01", 5 });
        }
        // "c1 " is the reference already billed: the third statement fails after two have written.
        const QString error = errorOf([&] {
            // The second statement writes "c1 -A" before the third collides, so the call fails
            // after two writes.
            db.call("STATION..tst_PostRequest", { "ADM1", "LB02", "c1 ", 20.0 });
        });
        // The description starts with SQLite's own message and then names the procedure.
        QVERIFY2(error.startsWith("UNIQUE constraint failed: tstBill.RefNum"), qPrintable(error));
        QVERIFY2(error.contains("Procedure STATION.tst_PostRequest failed"), qPrintable(error));
        // The failed call neither opens nor ends the caller's transaction.
        QCOMPARE(db.inTransaction(), inTransaction);
        if (inTransaction)
            db.commitTrans(); // what the transaction wrote before the call stays

        // One request and two bill lines remain, so the failed call's request and its "c1 -A" line
        // were undone. The stock row survives only when it was written inside the committed
        // transaction.
        QCOMPARE(db.open("SELECT count(*) AS n FROM STATION..tstRequest").integer("n"), qint64(1));
        QCOMPARE(db.open("SELECT count(*) AS n FROM BILLING..tstBill").integer("n"), qint64(2));
        QCOMPARE(db.open("SELECT count(*) AS n FROM INVENTORY..tstStock").integer("n"),
            qint64(inTransaction ? 1 : 0));
        // The procedure still works afterwards.
        QCOMPARE(db.call("STATION..tst_PostRequest", { "ADM1", "LB02", "C2", 20.0 }).integer("RequestNum"),
            qint64(2));
        suite::procedures().unregister("STATION..tst_PostRequest");
    }

    // A handler registered under the same name replaces the SQL body, and its writes are undone
    // when it throws.
    void handlerReplacesSqlAndIsUndoneOnFailure()
    {
        testing::SuiteFixture fx;
        fx.script(kTables);
        fx.addSqlProcedure("STATION..tst_Stock", "-- params: item\nSELECT 'sql' AS Body;");
        QCOMPARE(fx.db().call("STATION..tst_Stock", { "PH01" }).text("Body"), QString("sql"));

        QVariantList received;
        fx.addProcedure(
            "STATION..tst_Stock", "item, qty?", [&](data::SqliteBackend& db, const QVariantList& args) {
                received = args;
                // This insert runs before the checks, so the two failing calls also wrote a row
                // first. Only the PH01 row remains afterwards, a count of 1.
                db.execute("INSERT INTO INVENTORY..tstStock (ItemID, OnHand) VALUES (?, ?)", { args[0], 1 });
                if (args[0].toString() == "BAD")
                    throw data::Error("no such item: BAD");
                // A data::Error passes through with its own text only. Other exceptions are
                // wrapped as "Procedure STATION.tst_Stock failed: " followed by their message.
                if (args[0].toString() == "STD")
                    throw std::runtime_error("out of range");
                // A handler may call other procedures on the same backend.
                return db.call("tst_Where", {});
            });
        // This is registered after the handler but before any call, so the handler's bare-name
        // call finds it when it runs.
        fx.addSqlProcedure("STATION..tst_Where", "-- params:\nSELECT 'handler' AS Body;");

        // Name matching ignores case.
        QCOMPARE(fx.db().call("station..TST_STOCK", { "PH01" }).text("Body"), QString("handler"));
        QCOMPARE(received, (QVariantList { "PH01", QVariant() }));
        QCOMPARE(
            errorOf([&] { fx.db().call("STATION..tst_Stock", { "BAD" }); }), QString("no such item: BAD"));
        QCOMPARE(errorOf([&] {
            fx.db().call("STATION..tst_Stock", { "STD", 2 });
        }),
            QString("Procedure STATION.tst_Stock failed: out of range"));
        QCOMPARE(fx.count("INVENTORY..tstStock"), 1);

        // A registration replaces the one before it; dropping it leaves no procedure (no file has the name).
        suite::procedures().unregister("STATION..tst_Stock");
        // After the handler is unregistered, the earlier SQL registration does not come back.
        QVERIFY(errorOf([&] {
            fx.db().call("STATION..tst_Stock", { "PH01" });
        }).contains("is not in the suite database"));
    }

    void badProceduresAreReported()
    {
        testing::SuiteFixture fx;
        fx.script(kTables);
        // A body without a "-- params:" line is refused at registration.
        QString error
            = errorOf([] { suite::procedures().registerSql("STATION..tst_Bad", "-- no list\nSELECT 1;"); });
        QVERIFY2(error.contains("has no \"-- params:\" line"), qPrintable(error));
        // A required parameter may not follow an optional one.
        error = errorOf(
            [] { suite::procedures().registerSql("STATION..tst_Bad", "-- params: a?, b\nSELECT 1;"); });
        QVERIFY2(error.contains("Required parameter \"b\" follows an optional one"), qPrintable(error));
        // A blank inside the object part makes the name invalid, unlike a blank right after the
        // dots.
        error = errorOf([] { suite::parseProcedureName("STATION..tst Bad"); });
        QVERIFY2(error.contains("is not a procedure name"), qPrintable(error));

        // A parameter that the body uses but does not declare passes registration and is refused
        // only at the call.
        fx.addSqlProcedure("STATION..tst_Undeclared", "-- params: a\nSELECT :a, :b;");
        error = errorOf([&] { fx.db().call("STATION..tst_Undeclared", { 1 }); });
        QVERIFY2(error.contains("uses the parameter :b"), qPrintable(error));
        fx.addSqlProcedure("STATION..tst_NoTable", "-- params:\nSELECT * FROM STATION..tbNotThere;");
        // Preparing the procedure reports a missing table with SQLite's message, which shows the
        // rewritten single-dot table name.
        error = errorOf([&] { fx.backend().prepareProcedure("STATION..tst_NoTable"); });
        QVERIFY2(error.contains("Procedure STATION.tst_NoTable (registered SQL) cannot be prepared"),
            qPrintable(error));
        QVERIFY2(error.contains("no such table: STATION.tbNotThere"), qPrintable(error));
    }
};
RR_REGISTER_TEST(ProceduresTest);

#include "tst_procedures.moc"
