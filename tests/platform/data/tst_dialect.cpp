// The rewriting of the shared SQL into SQLite's dialect.
#include "platform/data/Error.h"
#include "platform/data/SqliteDialect.h"
#include "support/TestRegistry.h"

#include <QTest>

// Table-driven checks of data::rewriteForSqlite, plus the TOP forms it must refuse by throwing a
// data::Error.
class DialectTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a statement and its exact expected rewrite, blanks included, so any change in
    // spacing shows up as a failure.
    void rewrites_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // names
        QTest::newRow("DB..obj") << "Select * from STATION..tbRRChargeSlip"
                                 << "Select * from STATION.tbRRChargeSlip";
        // The dbo owner part is dropped in either case, leaving database.object, just as DB..obj
        // loses one of its dots.
        QTest::newRow("db.dbo.obj") << "select * from Inventory.dbo.tbInvLocation"
                                    << "select * from Inventory.tbInvLocation";
        QTest::newRow("DBO upper case") << "select * from Inventory.DBO.tbInvLocation"
                                        << "select * from Inventory.tbInvLocation";
        // Blanks after the two dots go with them. The two blanks before WHERE are kept.
        QTest::newRow("blank after the dots") << "SELECT * FROM STATION.. tbNurseNotes  WHERE a = ?"
                                              << "SELECT * FROM STATION.tbNurseNotes  WHERE a = ?";
        // Bracketed parts keep their brackets; only the dots between them change.
        QTest::newRow("bracketed parts") << "SELECT * FROM [STATION]..[tbX]"
                                         << "SELECT * FROM [STATION].[tbX]";
        // Two rewrites meet in this row. Each cross-database name loses a dot, and Isnull becomes
        // ifnull with COLLATE SUITE placed before the alias.
        QTest::newRow("join across databases")
            << "Select A.*,Isnull(B.Package,'') AS Package from Patient_data..tbPatient2 A Left Outer Join "
               "Build_file..tbCoADmPackage B On A.PackageID = B.PackageID Where A.IDnum =?"
            << "Select A.*,ifnull(B.Package,'') COLLATE SUITE AS Package from Patient_data.tbPatient2 A Left "
               "Outer "
               "Join Build_file.tbCoADmPackage B On A.PackageID = B.PackageID Where A.IDnum =?";
        // A name with a single dot passes untouched.
        QTest::newRow("two-part names stay") << "SELECT A.IDNum FROM t A"
                                             << "SELECT A.IDNum FROM t A";

        // isnull
        QTest::newRow("isnull with alias")
            << "Select Isnull(Requestnum,'') Requestnum From STATION..tbX"
            << "Select ifnull(Requestnum,'') COLLATE SUITE Requestnum From STATION.tbX";
        // COLLATE SUITE goes right after the closing parenthesis of the call. A blank between
        // ISNULL and its parenthesis is kept.
        QTest::newRow("ISNULL and blank before (") << "SELECT ISNULL (a, 0) FROM t"
                                                   << "SELECT ifnull (a, 0) COLLATE SUITE FROM t";
        // Each call of a nested pair gets its own COLLATE SUITE after its own closing parenthesis.
        QTest::newRow("nested isnull") << "SELECT isnull(isnull(a,b),c) FROM t"
                                       << "SELECT ifnull(ifnull(a,b) COLLATE SUITE,c) COLLATE SUITE FROM t";
        // ISNULL with no parenthesis after it, and isnull used as a column after a dot, are not
        // calls and stay as written.
        QTest::newRow("postfix ISNULL stays") << "SELECT * FROM t WHERE a ISNULL"
                                              << "SELECT * FROM t WHERE a ISNULL";
        QTest::newRow("column named isnull stays") << "SELECT t.isnull FROM t"
                                                   << "SELECT t.isnull FROM t";

        // TOP
        QTest::newRow("TOP 1 1 with trailing blank")
            << "SELECT TOP 1 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ? AND (RECORDSTATUS = 'F' "
               "OR "
               "RECORDSTATUS = 'P') "
            << "SELECT 1 FROM STATION.TBNURSEDISCHARGENOTICE WHERE IDNUM = ? AND (RECORDSTATUS = 'F' OR "
               "RECORDSTATUS = 'P') LIMIT 1 ";
        // TOP n leaves the select list, and LIMIT n is appended after ORDER BY at the end of that
        // SELECT. In the row above, the trailing blank stays after the LIMIT.
        QTest::newRow("top 1 * with ORDER BY")
            << "SELECT top 1 * From INVENTORY..tbCSROxygen Where ItemID = ? ORDER BY ItemID, TransDate DESC"
            << "SELECT * From INVENTORY.tbCSROxygen Where ItemID = ? ORDER BY ItemID, TransDate DESC LIMIT 1";
        // In a subquery, the LIMIT goes just before that subquery's closing parenthesis, not at
        // the end of the whole statement.
        QTest::newRow("TOP in a subquery")
            << "SELECT x FROM t WHERE EXISTS (SELECT TOP 1 1 FROM u WHERE u.a = t.a) AND b = ?"
            << "SELECT x FROM t WHERE EXISTS (SELECT 1 FROM u WHERE u.a = t.a LIMIT 1) AND b = ?";
        // TOP (n) loses its parentheses, and the LIMIT is placed before a trailing semicolon.
        QTest::newRow("TOP (n), trailing ;") << "SELECT TOP (5) a FROM t;"
                                             << "SELECT a FROM t LIMIT 5;";
        // Only the TOP is removed; DISTINCT stays where it was.
        QTest::newRow("DISTINCT TOP") << "SELECT DISTINCT TOP 3 a FROM t ORDER BY a"
                                      << "SELECT DISTINCT a FROM t ORDER BY a LIMIT 3";
        // A trailing line comment stays last, with the LIMIT placed before it.
        QTest::newRow("LIMIT before a trailing comment") << "SELECT TOP 1 a FROM t -- last\n"
                                                         << "SELECT a FROM t LIMIT 1 -- last\n";
        // In SQLite, a LIMIT at the end of a compound select applies to the whole result. The TOP
        // select is therefore wrapped as SELECT * FROM (...) so that its limit covers only its own
        // rows.
        QTest::newRow("TOP select before UNION keeps its own limit")
            << "SELECT TOP 1 a FROM t UNION ALL SELECT b FROM u"
            << "SELECT * FROM (SELECT a FROM t LIMIT 1) UNION ALL SELECT b FROM u";

        // DELETE without FROM
        QTest::newRow("DELETE name, two blanks") << "Delete  STATION..tbRRChargePrint"
                                                 << "Delete FROM  STATION.tbRRChargePrint";
        // FROM is inserted right after DELETE and one blank. The row above shows the original
        // blanks kept after FROM, leaving two blanks before the name.
        QTest::newRow("DELETE name WHERE") << "DELETE Station..tbNurseNotes WHERE TransNum = ?"
                                           << "DELETE FROM Station.tbNurseNotes WHERE TransNum = ?";
        // DELETE already followed by FROM, or used as part of ON DELETE, is left alone.
        QTest::newRow("DELETE FROM stays") << "DELETE FROM t WHERE a = ?"
                                           << "DELETE FROM t WHERE a = ?";
        QTest::newRow("ON DELETE in a schema stays")
            << "CREATE TABLE t (a INTEGER REFERENCES u ON DELETE CASCADE)"
            << "CREATE TABLE t (a INTEGER REFERENCES u ON DELETE CASCADE)";
        // DELETE is recognised at the start of any statement, including one inside a trigger body
        // or one that follows a semicolon.
        QTest::newRow("DELETE in a trigger body")
            << "CREATE TRIGGER r AFTER INSERT ON t BEGIN DELETE u; END"
            << "CREATE TRIGGER r AFTER INSERT ON t BEGIN DELETE FROM u; END";
        QTest::newRow("second statement of a script") << "SELECT 1; DELETE t"
                                                      << "SELECT 1; DELETE FROM t";

        // never inside literals, quoted names or comments
        QTest::newRow("literals") << "SELECT 'a..b', 'TOP 1', 'isnull(x)', 'DELETE t' FROM t"
                                  << "SELECT 'a..b', 'TOP 1', 'isnull(x)', 'DELETE t' FROM t";
        // A doubled apostrophe does not end the literal, so the two dots and the TOP after it stay
        // untouched.
        QTest::newRow("doubled apostrophe") << "SELECT * FROM STATION..t WHERE r = 'It''s STATION..u TOP 1'"
                                            << "SELECT * FROM STATION.t WHERE r = 'It''s STATION..u TOP 1'";
        // Names in double quotes, brackets or backquotes are never rewritten.
        QTest::newRow("quoted names") << "SELECT \"a..b\", [TOP 1], `isnull(` FROM t"
                                      << "SELECT \"a..b\", [TOP 1], `isnull(` FROM t";
        QTest::newRow("comments") << "SELECT a /* STATION..x TOP 1 */ FROM t -- isnull(b) DELETE t\n"
                                  << "SELECT a /* STATION..x TOP 1 */ FROM t -- isnull(b) DELETE t\n";
        // Named parameters in :name or @name form pass through as written, while the table name is
        // still rewritten.
        QTest::newRow("named parameters stay") << "UPDATE STATION..t SET a = :a WHERE b = @b"
                                               << "UPDATE STATION.t SET a = :a WHERE b = @b";
        // GETDATE(), Host_Name() and a quoted alias are not rewritten.
        QTest::newRow("functions and aliases pass") << "select GETDATE() AS Tdate, Host_Name() AS 'AFter5'"
                                                    << "select GETDATE() AS Tdate, Host_Name() AS 'AFter5'";
        // The dot of a decimal number is not taken as a name separator.
        QTest::newRow("decimal numbers") << "SELECT 0.5, 25.00, 1e3 FROM t"
                                         << "SELECT 0.5, 25.00, 1e3 FROM t";
    }

    void rewrites()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(data::rewriteForSqlite(input), expected);
    }

    // These TOP forms have no plain LIMIT equivalent: a parameter as the count, PERCENT, WITH
    // TIES, or no count at all.
    void refusesTopWithoutSQLiteForm_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("parameter") << "SELECT TOP ? a FROM t";
        QTest::newRow("percent") << "SELECT TOP 10 PERCENT a FROM t";
        QTest::newRow("with ties") << "SELECT TOP 1 WITH TIES a FROM t ORDER BY a";
        QTest::newRow("no count") << "SELECT TOP a FROM t";
    }

    // Each form must throw a data::Error whose description names TOP and quotes the whole input
    // statement.
    void refusesTopWithoutSQLiteForm()
    {
        QFETCH(QString, input);
        try {
            data::rewriteForSqlite(input);
            QFAIL("no error");
        } catch (const data::Error& e) {
            QVERIFY(e.description().contains(QLatin1String("TOP")));
            QVERIFY(e.description().contains(input));
        }
    }
};
RR_REGISTER_TEST(DialectTest);

#include "tst_dialect.moc"
