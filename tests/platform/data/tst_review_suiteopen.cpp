// Two workstations opening one suite folder while the first of them is still creating it.
#include "platform/data/Error.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <thread>

class SuiteOpenRaceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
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

RR_REGISTER_TEST(SuiteOpenRaceTest);
#include "tst_review_suiteopen.moc"
