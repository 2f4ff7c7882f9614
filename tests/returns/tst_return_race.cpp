// Two workstations posting returns on one suite at the same moment, over the
// demo hospital's 24000104 (paracetamol 10001 under C0999R: 10 issued, 4
// returned, so 6 left; syringes 20002: 5 issued, 2 returned, 1 adjusted, so 2
// left): a line returned at the other workstation meanwhile is refused and
// returned once, and two returns never share a credit memo number.
#include "components/ComponentRegistry.h"
#include "components/Drug.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/data/SuiteDatabase.h"
#include "returns/ReturnPosting.h"
#include "support/TestRegistry.h"
#include "support/Workstations.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One workstation's return of `lines`, posted through its own drug component
// on its own connection.
QString postAt(data::Connection& db, bool supplies, const std::vector<returns::ReturnLine>& lines)
{
    auto registry = components::ComponentRegistry::withStandIns();
    registry->context().connection = std::shared_ptr<data::Connection>(&db, [](data::Connection*) {});
    std::unique_ptr<components::IDrug> drug = registry->createAs<components::IDrug>(components::progid::Drug);
    drug->InitConnect(db.ConnectionString());
    returns::ReturnHeader header;
    header.patientId = header.idNum = QStringLiteral("24000104");
    header.hospNum = QStringLiteral("100004");
    header.room = QStringLiteral("RR-04");
    header.supplies = supplies;
    const returns::ReturnSigner signer { QStringLiteral("SN01"), QStringLiteral("AQUINO, SARAH"),
        QStringLiteral("NOT USED"), QString(), QStringLiteral("RR") };
    return returns::postReturn(db, *drug, header, signer, lines);
}

const returns::ReturnLine kSixTablets { QStringLiteral("C0999R"), QStringLiteral("10001"),
    QStringLiteral("PARACETAMOL 500 MG"), 6, 6, 30 };
const returns::ReturnLine kTwoSyringes { QStringLiteral("C0999R"), QStringLiteral("20002"),
    QStringLiteral("SYRINGE 5 ML"), 2, 2, 16 };

} // namespace

class ReturnRaceTest : public QObject
{
    Q_OBJECT

private slots:
    // Both workstations return the six tablets left: one posts them, the
    // other is refused with the reason and writes nothing.
    void aLineReturnedMeanwhileIsRefusedAndReturnedOnce()
    {
        QTemporaryDir folder;
        suite::openEmbeddedSuite(folder.path(), true);
        QString used[2];
        const QString errors = testing::onTwoWorkstations(folder.path(),
            [&](int n, data::Connection& db) { used[n] = postAt(db, false, { kSixTablets }); });
        QCOMPARE(errors.count(u'\n'), 0);
        QVERIFY2(errors.contains(QStringLiteral("returned meanwhile")), qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("Nothing was posted")), qPrintable(errors));
        QCOMPARE(int(used[0].isEmpty()) + int(used[1].isEmpty()), 1);
        const QString number = used[0].isEmpty() ? used[1] : used[0];
        QCOMPARE(number, QStringLiteral("CM000002"));

        std::unique_ptr<data::Connection> db = suite::openEmbeddedSuite(folder.path());
        auto value = [&](const QString& sql) { return db->open(sql).field(0).toDouble(); };
        QCOMPARE(value("SELECT SUM(Quantity) FROM INVENTORY..tbInvStockcard WHERE IDNum = '24000104' "
                       "AND ItemId = '10001' AND RefNum = 'C0999R'"),
            0.0);
        QCOMPARE(value("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE Refnum = 'CM000002'"), 1.0);
        QCOMPARE(value("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE ItemID = '10001' "
                       "AND QtyReturned = 6"),
            1.0);
        QCOMPARE(value("SELECT NextValue FROM INVENTORY..tbInvCounter WHERE CounterID = 'CM'"), 3.0);
    }

    // Returns of different items post side by side, each under its own number.
    void twoReturnsNeverShareACreditMemo()
    {
        QTemporaryDir folder;
        suite::openEmbeddedSuite(folder.path(), true);
        QString used[2];
        const QString errors = testing::onTwoWorkstations(folder.path(), [&](int n, data::Connection& db) {
            used[n] = n == 0 ? postAt(db, false, { kSixTablets }) : postAt(db, true, { kTwoSyringes });
        });
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        QVERIFY(used[0] != used[1]);
        std::unique_ptr<data::Connection> db = suite::openEmbeddedSuite(folder.path());
        for (const QString& number : used)
            QCOMPARE(
                db->open("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = ?", { number })
                    .field(0)
                    .toInt(),
                1);
        QCOMPARE(
            db->open("SELECT NextValue FROM INVENTORY..tbInvCounter WHERE CounterID = 'CM'").field(0).toInt(),
            4);
    }
};

RR_REGISTER_TEST(ReturnRaceTest);
#include "tst_return_race.moc"
