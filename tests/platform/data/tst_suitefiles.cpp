// The compiled-in suite: schema, demo rows and procedure files, in memory and on disk, and two
// workstations opening one suite folder at once.
#include "platform/data/Error.h"
#include "platform/data/Procedures.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sqlite3.h>
#include <thread>

namespace {

// "DB.table" of every table in the nine databases.
QStringList suiteTables(data::SqliteBackend& backend)
{
    QStringList tables;
    for (const QString& database : data::SqliteBackend::databaseNames()) {
        const data::Recordset rs = backend.query(
            QStringLiteral(
                "SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                "ORDER BY name")
                .arg(database),
            {});
        for (const QVariantList& row : rs.rows())
            tables.push_back(database + u'.' + row.value(0).toString());
    }
    return tables;
}

} // namespace

class SuiteFilesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyProcedureFileFitsTheSchema()
    {
        auto connection = suite::openInMemorySuite();
        data::SqliteBackend& backend = *suite::sqliteBackend(*connection);
        QStringList failures;
        const QStringList names = suite::procedures().fileProcedures();
        for (const QString& name : names) {
            try {
                backend.prepareProcedure(name);
            } catch (const data::Error& e) {
                failures.push_back(e.description());
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n\n")));
        qInfo("%d procedure files prepared", int(names.size()));
    }

    void schemaPutsEveryTableInItsDatabaseWithTheSuiteCollation()
    {
        auto connection = suite::openInMemorySuite();
        data::SqliteBackend& backend = *suite::sqliteBackend(*connection);
        // Nothing lands in the main database (an unqualified name in a schema file would).
        const data::Recordset main = backend.query(
            "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name <> 'suite_info'", {});
        QVERIFY2(main.isEmpty(), qPrintable(main.value(0, 0).toString()));

        QStringList wrong;
        for (const QString& table : suiteTables(backend)) {
            const QString database = table.section(u'.', 0, 0);
            const QString name = table.section(u'.', 1);
            const data::Recordset columns = backend.query(
                QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?)"), { name, database });
            for (const QVariantList& column : columns.rows()) {
                const QString type = column.value(1).toString().toUpper();
                if (!type.contains("TEXT") && !type.contains("CHAR"))
                    continue;
                const char* collation = nullptr;
                sqlite3_table_column_metadata(backend.handle(), database.toUtf8().constData(),
                    name.toUtf8().constData(), column.value(0).toString().toUtf8().constData(), nullptr,
                    &collation, nullptr, nullptr, nullptr);
                if (!collation || QByteArray(collation).toUpper() != "SUITE")
                    wrong.push_back(table + u'.' + column.value(0).toString());
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable("Text columns without COLLATE SUITE: " + wrong.join(", ")));
    }

    void demoSuiteBuildsFromScratch()
    {
        auto memory = suite::openInMemorySuite(suite::Content::WithDemo);
        const QStringList tables = suiteTables(*suite::sqliteBackend(*memory));

        QTemporaryDir dir;
        const QString folder = dir.filePath("suite");
        {
            auto disk = suite::openEmbeddedSuite(folder);
            data::SqliteBackend& backend = *suite::sqliteBackend(*disk);
            QCOMPARE(suiteTables(backend), tables);
            for (const QString& database : data::SqliteBackend::databaseNames()) {
                QVERIFY(QFile::exists(QDir(folder).filePath(database + ".db")));
                QCOMPARE(backend.query("PRAGMA " + database + ".journal_mode", {}).value(0, 0).toString(),
                    QString("delete"));
            }
            // The demo rows are the same as in memory.
            for (const QString& table : tables) {
                const QString count = "SELECT count(*) FROM " + table;
                QCOMPARE(backend.query(count, {}).value(0, 0), memory->open(count).value(0, 0));
            }
            backend.executeScript("CREATE TABLE STATION.tstKept (Id INTEGER);", "test");
            disk->execute("INSERT INTO STATION..tstKept (Id) VALUES (?)", { 7 });
        }
        // Opened again: what was written stays.
        QCOMPARE(suite::openEmbeddedSuite(folder)->open("SELECT Id FROM STATION..tstKept").integer("Id"),
            qint64(7));
        // Afresh: built anew from the resources.
        auto fresh = suite::openEmbeddedSuite(folder, true);
        QVERIFY_THROWS_EXCEPTION(data::Error, fresh->open("SELECT Id FROM STATION..tstKept"));
        QCOMPARE(suiteTables(*suite::sqliteBackend(*fresh)), tables);
    }

    // Starting afresh deletes the suite: never under a connection that has it
    // open. Plain openings share the suite.
    void afreshIsRefusedWhileTheSuiteIsOpen()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("suite");
        {
            auto first = suite::openEmbeddedSuite(folder);
            suite::sqliteBackend(*first)->executeScript("CREATE TABLE STATION.tstKept (Id INTEGER);", "test");
            first->execute("INSERT INTO STATION..tstKept (Id) VALUES (?)", { 7 });
            try {
                suite::openEmbeddedSuite(folder, true);
                QFAIL("no error");
            } catch (const data::Error& e) {
                QVERIFY2(e.description().contains("open in another running copy of the program"),
                    qPrintable(e.description()));
            }
            auto second = suite::openEmbeddedSuite(folder);
            QCOMPARE(second->open("SELECT Id FROM STATION..tstKept").integer("Id"), qint64(7));
            QCOMPARE(first->execute("INSERT INTO STATION..tstKept (Id) VALUES (?)", { 8 }), 1);
            second.reset();
            QVERIFY_THROWS_EXCEPTION(data::Error, suite::openEmbeddedSuite(folder, true));
        }
        auto fresh = suite::openEmbeddedSuite(folder, true);
        QVERIFY_THROWS_EXCEPTION(data::Error, fresh->open("SELECT Id FROM STATION..tstKept"));
    }

    void incompleteFoldersAreHandled()
    {
        QTemporaryDir dir;
        // A creation that never committed leaves a main file without its mark: built again.
        {
            data::SqliteBackend leftover(dir.path());
            leftover.executeScript("CREATE TABLE STATION.tstHalf (Id INTEGER);", "test");
        }
        auto rebuilt = suite::openEmbeddedSuite(dir.path());
        QVERIFY_THROWS_EXCEPTION(data::Error, rebuilt->open("SELECT * FROM STATION..tstHalf"));
        rebuilt.reset();

        // Database files without the main file are not ours to delete.
        QVERIFY(QFile::remove(QDir(dir.path()).filePath(data::SqliteBackend::mainFileName())));
        try {
            suite::openEmbeddedSuite(dir.path());
            QFAIL("no error");
        } catch (const data::Error& e) {
            QVERIFY2(e.description().contains("start it afresh"), qPrintable(e.description()));
        }
        QVERIFY(QFile::exists(QDir(dir.path()).filePath("STATION.db")));
        suite::openEmbeddedSuite(dir.path(), true);
    }

    // ---- two workstations opening one suite folder ----

    // The first workstation's creating transaction holds the write lock until
    // the suite is marked complete: a second workstation that opens the folder
    // meanwhile waits for it and then works on that suite. It must never take
    // the unfinished suite for an abandoned one and delete the files the
    // first workstation has open.
    void openingWaitsForACreationInProgress()
    {
        QTemporaryDir dir;
        data::SqliteBackend first(dir.path());
        first.begin();
        suite::createSchema(first);
        first.execute("INSERT INTO STATION..tbRRChargeSlip (Station, Chargeslip) VALUES ('RR', 4711)", {});

        std::unique_ptr<data::Connection> second;
        QString error;
        std::thread opener([&] {
            try {
                second = suite::openEmbeddedSuite(dir.path());
            } catch (const data::Error& e) {
                error = e.description();
            }
        });
        QThread::msleep(300);
        // The creation ends: its mark, then the commit.
        first.executeScript("CREATE TABLE main.suite_info (Name TEXT PRIMARY KEY, Value TEXT);", "marker");
        first.execute("INSERT INTO main.suite_info (Name, Value) VALUES ('created', GETDATE())", {});
        first.commit();
        opener.join();

        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(second);
        QCOMPARE(second->open("SELECT Chargeslip FROM STATION..tbRRChargeSlip").integer("Chargeslip"),
            qint64(4711));
        // Both work on the same files.
        first.execute("UPDATE STATION..tbRRChargeSlip SET Chargeslip = 4712", {});
        QCOMPARE(second->open("SELECT Chargeslip FROM STATION..tbRRChargeSlip").integer("Chargeslip"),
            qint64(4712));
    }

    // Two workstations starting at once on an empty folder: one creates the
    // suite, the other waits and opens it; neither fails nor rebuilds it.
    void twoFirstStartsShareOneSuite()
    {
        QTemporaryDir dir;
        std::unique_ptr<data::Connection> opened[2];
        QString errors[2];
        std::thread starts[2];
        for (int i = 0; i < 2; ++i) {
            starts[i] = std::thread([&, i] {
                try {
                    opened[i] = suite::openEmbeddedSuite(dir.path());
                } catch (const data::Error& e) {
                    errors[i] = e.description();
                }
            });
        }
        for (std::thread& start : starts)
            start.join();
        for (int i = 0; i < 2; ++i)
            QVERIFY2(errors[i].isEmpty(), qPrintable(errors[i]));
        opened[0]->execute("UPDATE STATION..tbRRChargeSlip SET Chargeslip = 4713", {});
        QCOMPARE(opened[1]->open("SELECT Chargeslip FROM STATION..tbRRChargeSlip").integer("Chargeslip"),
            qint64(4713));
    }
};
RR_REGISTER_TEST(SuiteFilesTest);

#include "tst_suitefiles.moc"
