// What the ODBC backend sends to the suite's SQL Server, and how it fails.
#include "platform/data/Error.h"
#include "platform/data/OdbcBackend.h"
#include "support/TestRegistry.h"

#include <QSqlDatabase>
#include <QTest>

class OdbcTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void procedureCallText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("no arguments") << "STATION..spRR_LoadDischargeNoticeCount " << 0
                                      << "EXEC STATION..spRR_LoadDischargeNoticeCount";
        QTest::newRow("one") << "Inventory.dbo.Pharma_EraseCM" << 1 << "EXEC Inventory.dbo.Pharma_EraseCM ?";
        QTest::newRow("three, blank after the dots") << "STATION.. sp_Get_Recievable_NUPatient" << 3
                                                     << "EXEC STATION.. sp_Get_Recievable_NUPatient ?, ?, ?";
        QTest::newRow("bare name unchanged") << "Nurse_GetXray" << 2 << "EXEC Nurse_GetXray ?, ?";
    }

    void procedureCallText()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(data::OdbcBackend::procedureCallText(name, count), text);
    }

    void missingDataSourceGivesTheDriversText()
    {
        if (!QSqlDatabase::isDriverAvailable("QODBC"))
            QSKIP("the QODBC driver is not installed");
        try {
            data::OdbcBackend backend("RR_NO_SUCH_DSN_42", "user", "secret");
            QFAIL("no error");
        } catch (const data::Error& e) {
            // unixODBC's own words, and which source was asked for; never the password.
            QVERIFY2(e.description().contains("Data source name not found", Qt::CaseInsensitive),
                qPrintable(e.description()));
            QVERIFY2(e.description().contains("RR_NO_SUCH_DSN_42"), qPrintable(e.description()));
            QVERIFY(!e.description().contains("secret"));
        }
        // The failed attempt leaves no connection behind.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    }
};
RR_REGISTER_TEST(OdbcTest);

#include "tst_odbc.moc"
