// Direct statements on the embedded suite: values bound verbatim, names and
// text comparison as the suite's server has them, types, errors, the call log.
#include "platform/data/Error.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

namespace {

// Tables are created under a single-dot schema form (STATION.tstItem), while statements in the
// tests name them as STATION..tstItem. Text columns use the SUITE collation that the comparison
// tests depend on. tstCharge has no key on ItemID, so two charges may share an item.
const char* const kItems = R"(
CREATE TABLE STATION.tstItem (ItemID TEXT COLLATE SUITE PRIMARY KEY, Description TEXT COLLATE SUITE,
                              Status TEXT COLLATE SUITE, Amount REAL, Qty INTEGER);
CREATE TABLE BILLING.tstCharge (Id INTEGER PRIMARY KEY, ItemID TEXT COLLATE SUITE, Amount REAL);
)";

} // namespace

class StatementsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Values that look like quoting, statement breaks, comments, placeholders or qualified names
    // must be stored as plain data. Blank, empty and non-ASCII text must also be stored unchanged.
    void valuesAreStoredVerbatim_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("apostrophe") << "O'Brien";
        QTest::newRow("whole statement") << "x'); DROP TABLE STATION.tstItem; --";
        QTest::newRow("semicolon and comment") << "a; b -- c /* d";
        QTest::newRow("always true") << "' OR '1'='1";
        QTest::newRow("placeholders and names") << "? :a @b STATION..tstItem TOP 1";
        QTest::newRow("unicode") << "Peña Ñandú — 東京";
        QTest::newRow("one blank") << " ";
        QTest::newRow("empty") << "";
    }

    // Each value goes in twice, once through execute with positional ? markers under key "S". It
    // also goes through a SQL procedure under key "P", whose "params:" header names :id and
    // :description in the order the call's values fill them.
    void valuesAreStoredVerbatim()
    {
        QFETCH(QString, value);
        testing::SuiteFixture fx;
        fx.script(kItems);
        fx.addSqlProcedure("STATION..tst_AddItem",
            "-- Adds an item.\n-- params: id, description\n"
            "INSERT INTO STATION..tstItem (ItemID, Description) "
            "VALUES (:id, :description);");
        data::Connection& db = fx.db();
        db.execute("INSERT INTO STATION..tstItem (ItemID, Description) VALUES (?, ?)", { "S", value });
        db.call("STATION..tst_AddItem", { "P", value });

        // Both rows read back as a QString equal to the input. The type check also shows that ""
        // stays empty text and does not turn into NULL.
        for (const char* id : { "S", "P" }) {
            data::Recordset rs = db.open("SELECT Description FROM STATION..tstItem WHERE ItemID = ?", { id });
            QCOMPARE(rs.RecordCount(), 1);
            QCOMPARE(rs.field("Description").toString(), value);
            QCOMPARE(rs.field("Description").typeId(), QMetaType::QString);
        }
        // The value also finds its row when it is the key.
        QCOMPARE(db.open("SELECT count(*) AS n FROM STATION..tstItem WHERE Description = ?", { value })
                     .integer("n"),
            2);
        // Exactly two rows, so no value ran as a statement that added or removed rows.
        QCOMPARE(fx.count("STATION..tstItem"), 2);
    }

    // All these spellings must reach the same table: DB..obj, lower case, db.dbo.obj, a blank
    // after "..", an alias equal to the table name, and TOP with a trailing semicolon.
    void namesInEveryFormReachTheTable_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("DB..obj") << "SELECT Description FROM STATION..tstItem WHERE ItemID = ?";
        QTest::newRow("lower case") << "select description from station..tstitem where itemid = ?";
        QTest::newRow("db.dbo.obj") << "SELECT Description FROM Station.dbo.TSTITEM WHERE ITEMID = ?";
        QTest::newRow("DB.. obj") << "SELECT Description FROM STATION.. tstItem  WHERE ItemID = ?";
        QTest::newRow("alias equal to the table")
            << "SELECT tstItem.Description FROM STATION..tstItem AS tstItem WHERE tstItem.itemID = ?";
        QTest::newRow("TOP and trailing ;")
            << "SELECT top 1 Description FROM STATION..tstItem WHERE ItemID = ?;";
    }

    void namesInEveryFormReachTheTable()
    {
        QFETCH(QString, sql);
        testing::SuiteFixture fx;
        fx.script(kItems);
        fx.insert("STATION..tstItem", { { "ItemID", "A1" }, { "Description", "Gauze" } });
        data::Recordset rs = fx.db().open(sql, { "A1" });
        QCOMPARE(rs.RecordCount(), 1);
        // The result's field name is also looked up without regard to case.
        QCOMPARE(rs.text("description"), QString("Gauze"));
    }

    // The expected ids are in ORDER BY order under the collation, so "ph  " sorts before "RR", and
    // "RR" before "X". Equality ignores case and trailing blanks on either side, but a leading
    // blank counts.
    void textComparesLikeTheSuiteServer_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("found");

        const QStringList none;
        QTest::newRow("trailing blank, other case")
            << "ItemID = ?" << QVariant("rr ") << QStringList { "RR" };
        QTest::newRow("stored with trailing blanks")
            << "ItemID = ?" << QVariant("PH") << QStringList { "ph  " };
        QTest::newRow("leading blank counts") << "ItemID = ?" << QVariant(" RR") << none;
        // "rr" excludes "RR", and the literal 'PH' in the IN list still matches the stored "ph  ".
        QTest::newRow("not equal") << "ItemID <> ? AND ItemID IN ('RR', 'PH', 'X')" << QVariant("rr")
                                   << QStringList { "ph  ", "X" };
        QTest::newRow("IN") << "ItemID IN (?, 'ph')" << QVariant("Rr") << QStringList { "ph  ", "RR" };
        // Case folding covers non-ASCII letters, so "ÑANDÚ" equals the stored "ñandú".
        QTest::newRow("unicode case") << "Description = ?" << QVariant("ÑANDÚ") << QStringList { "X" };
        QTest::newRow("LIKE ignores case")
            << "Description LIKE ?" << QVariant("gau%") << QStringList { "RR" };
        QTest::newRow("LIKE unicode") << "Description LIKE ?" << QVariant("ñan%") << QStringList { "X" };
        // The stored "Cotton  " matches the pattern "cotton" despite its trailing blanks. A
        // pattern ending in a blank, such as "gauze ", does not match "Gauze".
        QTest::newRow("LIKE: the value's trailing blanks may be left over")
            << "Description LIKE ?" << QVariant("cotton") << QStringList { "ph  " };
        QTest::newRow("LIKE: the pattern's trailing blanks count")
            << "Description LIKE ?" << QVariant("gauze ") << none;
        QTest::newRow("LIKE with _") << "Description LIKE ?" << QVariant("G_UZE") << QStringList { "RR" };
        // With '!' as the escape, "100!%%" means a literal "100%" followed by anything, which only
        // "100% pure" matches.
        QTest::newRow("LIKE with ESCAPE")
            << "Description LIKE ? ESCAPE '!'" << QVariant("100!%%") << QStringList { "Q" };
        // isnull() keeps the column's collation: RR's single blank, X's NULL (turned into '') and
        // Q's '' all equal ''.
        QTest::newRow("isnull keeps the collation")
            << "isnull(Status, '') = ?" << QVariant("") << QStringList { "Q", "RR", "X" };
        QTest::newRow("isnull, other case")
            << "Isnull(Status,'') = ?" << QVariant("p") << QStringList { "ph  " };
    }

    // Four rows cover blanks, case, non-ASCII and a literal percent sign. Status is " " for RR,
    // "P" for ph, NULL for X and "" for Q. The WHERE clause is pasted in and the row's value bound
    // to its placeholder.
    void textComparesLikeTheSuiteServer()
    {
        QFETCH(QString, where);
        QFETCH(QVariant, value);
        QFETCH(QStringList, found);
        testing::SuiteFixture fx;
        fx.script(kItems);
        fx.insert("STATION..tstItem", { { "ItemID", "RR" }, { "Description", "Gauze" }, { "Status", " " } });
        fx.insert(
            "STATION..tstItem", { { "ItemID", "ph  " }, { "Description", "Cotton  " }, { "Status", "P" } });
        fx.insert("STATION..tstItem", { { "ItemID", "X" }, { "Description", "ñandú" } });
        fx.insert(
            "STATION..tstItem", { { "ItemID", "Q" }, { "Description", "100% pure" }, { "Status", "" } });
        const data::Recordset rs = fx.db().open(
            "SELECT ItemID FROM STATION..tstItem WHERE " + where + " ORDER BY ItemID", { value });
        QStringList ids;
        for (const QVariantList& row : rs.rows())
            ids.push_back(row.value(0).toString());
        QCOMPARE(ids, found);
    }

    // Sorting ignores case, so "b", "A", "C", "a2" come back as A, a2, b, C.
    void orderJoinGroupAndKeysFollowTheCollation()
    {
        testing::SuiteFixture fx;
        fx.script(kItems);
        for (const char* id : { "b", "A", "C", "a2" })
            fx.insert("STATION..tstItem", { { "ItemID", id } });
        data::Recordset rs = fx.db().open("SELECT ItemID FROM STATION..tstItem ORDER BY ItemID");
        QStringList ids;
        for (; !rs.EOF(); rs.MoveNext())
            ids.push_back(rs.text("ItemID"));
        QCOMPARE(ids, (QStringList { "A", "a2", "b", "C" }));

        // A key that differs only in case or trailing blanks is the same key.
        QVERIFY_THROWS_EXCEPTION(data::Error, fx.insert("STATION..tstItem", { { "ItemID", "c  " } }));

        // Joins across databases and grouping use it too.
        fx.db().execute("INSERT INTO BILLING..tstCharge (ItemID, Amount) VALUES (?, ?)", { "B ", 10.5 });
        // "B " and "b" both match item "b" in the cross-database join. They fall into one group
        // because grouping also ignores case and trailing blanks, so the total is 10.5 + 2 = 12.5.
        fx.db().execute("INSERT INTO BILLING..tstCharge (ItemID, Amount) VALUES (?, ?)", { "b", 2 });
        data::Recordset sum
            = fx.db().open("SELECT I.ItemID, sum(C.Amount) AS Total FROM STATION..tstItem I "
                           "JOIN Billing.dbo.tstCharge C ON C.ItemID = I.ItemID GROUP BY C.ItemID");
        QCOMPARE(sum.RecordCount(), 1);
        QCOMPARE(sum.text("ItemID"), QString("b"));
        QCOMPARE(sum.number("Total"), 12.5);
    }

    // Checks how each bound type is stored and read back, and which names the result columns get.
    void bindsAndReadsEachKind()
    {
        testing::SuiteFixture fx;
        fx.script("CREATE TABLE STATION.tstKinds (Id INTEGER PRIMARY KEY, T TEXT COLLATE SUITE, I INTEGER, "
                  "R REAL, B INTEGER, N TEXT, D DATETIME);");
        // The integer 2^40 must stay a 64-bit integer. The bool is stored as integer 1, the
        // invalid QVariant as NULL, and the QDate goes into a DATETIME column.
        fx.db().execute("INSERT INTO STATION..tstKinds (Id, T, I, R, B, N, D) VALUES (?, ?, ?, ?, ?, ?, ?)",
            { 1, QString("text"), qint64(1) << 40, -2.5, true, QVariant(), QDate(2024, 2, 29) });
        data::Recordset rs = fx.db().open(
            "SELECT typeof(T) tt, typeof(I) ti, typeof(R) tr, typeof(B) tb, typeof(N) tn, T, I, R, B, N, D, "
            "'' AS Blank, ReportName [Report Name], 1 'AFter5' FROM STATION..tstKinds "
            "CROSS JOIN (SELECT 'x' AS ReportName)");
        // Field names keep the alias as written: bare, in brackets with a space, and in single
        // quotes.
        QCOMPARE(rs.fieldNames(),
            (QStringList { "tt", "ti", "tr", "tb", "tn", "T", "I", "R", "B", "N", "D", "Blank", "Report Name",
                "AFter5" }));
        QCOMPARE(rs.text("tt") + rs.text("ti") + rs.text("tr") + rs.text("tb") + rs.text("tn"),
            QString("textintegerrealintegernull"));
        QCOMPARE(rs.field("T"), QVariant(QString("text")));
        QCOMPARE(rs.field("I"), QVariant(qint64(1) << 40));
        QCOMPARE(rs.field("R"), QVariant(-2.5));
        // The bool reads back as integer 1, which flag() still treats as true.
        QCOMPARE(rs.field("B"), QVariant(qint64(1)));
        QVERIFY(!rs.field("N").isValid());
        // The bound date comes back as a QDateTime at midnight.
        QCOMPARE(rs.field("D"), QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0))));
        QVERIFY(rs.flag("B"));
        // "after5" finds the column aliased 'AFter5', since lookup ignores case.
        QCOMPARE(rs.field("after5"), QVariant(qint64(1)));
    }

    // A result keeps the texts it was fetched with, row by row, whatever the
    // statement fetches next and however the result is copied or moved: texts
    // of every length (around the cells' size too), empty, NULL and non-ASCII,
    // a large result before a small one, and bytes.
    void resultsKeepTheirOwnTexts_data()
    {
        // The lengths 15, 16, 17 and 32 sit around a cell's size. The non-ASCII row includes an
        // emoji outside the basic plane, and "large" puts a 70000-character text before a short
        // one.
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("one short") << QStringList { "a" };
        QTest::newRow("empty and NULL") << QStringList { "", QString(), "x" };
        QTest::newRow("around a cell's size")
            << QStringList { QString(15, u'a'), QString(16, u'b'), QString(17, u'c'), QString(32, u'd') };
        QTest::newRow("non-ASCII") << QStringList { "Peña Ñandú — 東京", "ü", "😀 smile" };
        QTest::newRow("large") << QStringList { QString(70000, u'L'), "tail" };
    }

    void resultsKeepTheirOwnTexts()
    {
        QFETCH(QStringList, texts);
        testing::SuiteFixture fx;
        fx.script("CREATE TABLE STATION.tstTexts (Id INTEGER PRIMARY KEY, Grp INTEGER, T TEXT, B BLOB);");
        data::Connection& db = fx.db();
        // A null QString is bound as NULL and any other text as text. Each row also gets a 3-byte
        // blob with a zero byte in the middle.
        const auto insert = [&](int id, int group, const QString& text) {
            db.execute("INSERT INTO STATION..tstTexts (Id, Grp, T, B) VALUES (?, ?, ?, ?)",
                { id, group, text.isNull() ? QVariant() : QVariant(text), QByteArray("b\0y", 3) });
        };
        // Group 1 holds ids 0 to n-1 in order. A single group-2 row (id 100) lets the same
        // statement be re-run with a different result.
        for (int i = 0; i < texts.size(); ++i)
            insert(i, 1, texts[i]);
        insert(100, 2, "other group");
        const char* sql = "SELECT Id, T, B FROM STATION..tstTexts WHERE Grp = ? ORDER BY Id";
        // Row i must carry id i, its text (or NULL), and all 3 blob bytes.
        const auto check = [&](const data::Recordset& rs) {
            QCOMPARE(rs.RecordCount(), int(texts.size()));
            for (int i = 0; i < texts.size(); ++i) {
                QCOMPARE(rs.value(i, 0), QVariant(qint64(i)));
                if (texts[i].isNull())
                    QVERIFY(!rs.value(i, 1).isValid());
                else
                    QCOMPARE(rs.value(i, 1), QVariant(texts[i]));
                QCOMPARE(rs.value(i, 2), QVariant(QByteArray("b\0y", 3)));
            }
        };
        data::Recordset first = db.open(sql, { 1 });
        // The same statement text is run again for group 2 before the first result is checked, so
        // the first must not depend on the statement's later state.
        const data::Recordset second = db.open(sql, { 2 });
        QCOMPARE(second.RecordCount(), 1);
        QCOMPARE(second.value(0, 1), QVariant("other group"));
        check(first);
        // A copy, a move, and then reusing the moved-from object must leave copy and moved both
        // holding group 1.
        const data::Recordset copy = first;
        data::Recordset moved = std::move(first);
        first = db.open(sql, { 2 });
        check(copy);
        check(moved);
        QCOMPARE(first.text("T"), QString("other group"));
        // A fresh run for group 1 after all this still gives the same rows.
        check(db.open(sql, { 1 }));
    }

    void errorsAreReadable()
    {
        testing::SuiteFixture fx;
        fx.script(kItems);
        // Returns the error's description, or "no error" when nothing throws, so each QVERIFY2
        // prints what actually came back.
        const auto description = [&](auto&& action) {
            try {
                action();
            } catch (const data::Error& e) {
                return e.description();
            }
            return QString("no error");
        };
        // The message carries the table name in its single-dot form and also the statement text as
        // sent.
        QString text = description([&] { fx.db().open("SELECT * FROM STATION..tbNoSuchTable"); });
        QVERIFY2(text.contains("no such table: STATION.tbNoSuchTable"), qPrintable(text));
        QVERIFY2(text.contains("SELECT * FROM STATION..tbNoSuchTable"), qPrintable(text));

        fx.insert("STATION..tstItem", { { "ItemID", "A" } });
        // "a " is the same key as "A" under the collation, so the insert fails on the unique key.
        text = description(
            [&] { fx.db().execute("INSERT INTO STATION..tstItem (ItemID) VALUES (?)", { "a " }); });
        QVERIFY2(text.contains("UNIQUE constraint failed: tstItem.ItemID"), qPrintable(text));

        // One placeholder with two values is refused, and the counts appear in the message.
        text = description([&] {
            fx.db().open("SELECT * FROM STATION..tstItem WHERE ItemID = ?", { "a", "b" });
        });
        QVERIFY2(text.contains("1 placeholder(s) but 2 value(s)"), qPrintable(text));

        // Two statements in one call are refused. The row count staying at 1 shows that neither
        // DELETE ran.
        text = description(
            [&] { fx.db().execute("DELETE FROM STATION..tstItem; DELETE FROM BILLING..tstCharge"); });
        QVERIFY2(text.contains("Only one statement"), qPrintable(text));
        QCOMPARE(fx.count("STATION..tstItem"), 1);

        // Even a default-constructed recordset names the unknown field in quotes.
        text = description([&] { data::Recordset().field("Anything"); });
        QVERIFY2(text.contains("\"Anything\""), qPrintable(text));
    }

    // execute and open count as statements and call counts as a call. Each goes into the log with
    // its kind, text as sent and bound values. Fixture inserts are not counted.
    void logsAndCountsWhatWasSent()
    {
        testing::SuiteFixture fx;
        fx.script(kItems);
        fx.addSqlProcedure("STATION..tst_GetItem",
            "-- params: id\nSELECT ItemID, Description FROM STATION..tstItem WHERE ItemID = :id;");
        fx.insert("STATION..tstItem", { { "ItemID", "A1" }, { "Description", "Gauze" } }); // not logged
        data::Connection& db = fx.db();
        QCOMPARE(db.statementCount(), 0);

        db.execute("UPDATE STATION..tstItem SET Qty = ? WHERE ItemID = ?", { 3, "A1" });
        const data::Recordset rs = db.call("STATION..tst_GetItem", { "A1" });
        QCOMPARE(rs.text("Description"), QString("Gauze"));
        db.open("SELECT Qty FROM STATION..tstItem WHERE ItemID = ?", { "a1" });
        // The unqualified name and a NULL argument still make a logged, counted call.
        db.call("tst_GetItem", { QVariant() });

        // Two statements (the UPDATE and the SELECT) and two calls give four log entries.
        QCOMPARE(db.statementCount(), 2);
        QCOMPARE(db.callCount(), 2);
        QCOMPARE(db.log().size(), size_t(4));
        const data::LogEntry& first = db.log()[0];
        QCOMPARE(first.kind, data::LogEntry::Statement);
        QCOMPARE(first.text, QString("UPDATE STATION..tstItem SET Qty = ? WHERE ItemID = ?"));
        QCOMPARE(first.values, (QVariantList { 3, "A1" }));
        QCOMPARE(db.log()[1].kind, data::LogEntry::Call);
        QCOMPARE(db.log()[1].text, QString("STATION..tst_GetItem"));
        QCOMPARE(db.log()[1].values, QVariantList { "A1" });
        // calls() keeps names as they were passed, but callsTo matches any form of the name,
        // including other case and db.dbo., so both calls count.
        QCOMPARE(fx.calls(), (QStringList { "STATION..tst_GetItem", "tst_GetItem" }));
        QCOMPARE(fx.callsTo("station.dbo.TST_GETITEM").size(), size_t(2));
        QCOMPARE(fx.statements().size(), 2);

        // A failing statement is logged and counted too: it was sent.
        QVERIFY_THROWS_EXCEPTION(data::Error, db.open("SELECT nothing FROM STATION..tstItem"));
        // The statement count rises to 3 and the log's last entry is the statement that failed.
        QCOMPARE(db.statementCount(), 3);
        QCOMPARE(db.log().back().text, QString("SELECT nothing FROM STATION..tstItem"));

        // With logging off the statement is still counted (4) but not logged, so the log stays at
        // 5 entries.
        db.setLogging(false);
        db.open("SELECT 1");
        QCOMPARE(db.statementCount(), 4);
        QCOMPARE(db.log().size(), size_t(5));
        // clearLog resets both counts and empties the log.
        fx.clearLog();
        QCOMPARE(db.statementCount() + db.callCount(), 0);
        QVERIFY(db.log().empty());
    }

    // The same statement texts run 50 times each, and every run must see its own bound values.
    void preparedStatementsAreReused()
    {
        testing::SuiteFixture fx;
        fx.script(kItems);
        for (int i = 0; i < 50; ++i)
            fx.db().execute(
                "INSERT INTO STATION..tstItem (ItemID, Qty) VALUES (?, ?)", { QString::number(i), i });
        const QString sql = "SELECT Qty FROM STATION..tstItem WHERE ItemID = ?";
        for (int i = 0; i < 50; ++i)
            QCOMPARE(fx.db().open(sql, { QString::number(i) }).integer("Qty"), qint64(i));
        // A reused statement sees the schema as it is now.
        fx.script("ALTER TABLE STATION.tstItem ADD COLUMN Extra TEXT;");
        // Five columns plus the added Extra make 6.
        QCOMPARE(fx.db().open("SELECT * FROM STATION..tstItem WHERE ItemID = ?", { "1" }).fieldCount(), 6);
    }
};
RR_REGISTER_TEST(StatementsTest);

#include "tst_statements.moc"
