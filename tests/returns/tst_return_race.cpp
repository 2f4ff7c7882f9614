// Two workstations posting returns on one suite at the same moment, over the
// demo hospital's 24000104 (paracetamol 10001 under C0999R: 10 issued, 4
// returned, so 6 left; syringes 20002: 5 issued, 2 returned, 1 adjusted, so 2
// left): a line returned at the other workstation meanwhile is refused and
// returned once, two returns never share a credit memo number, and each
// workstation's credit memo slip lists its own return.
#include "components/ComponentRegistry.h"
#include "components/Drug.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/data/SuiteDatabase.h"
#include "platform/reports/Report.h"
#include "returns/ReturnPosting.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"
#include "support/Workstations.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <latch>
#include <memory>
#include <semaphore>

namespace {

// A workstation's drug component, on that workstation's own connection.
struct Workstation
{
    explicit Workstation(data::Connection& db)
        : registry(components::ComponentRegistry::withStandIns())
    {
        registry->context().connection = std::shared_ptr<data::Connection>(&db, [](data::Connection*) {});
        drug = registry->createAs<components::IDrug>(components::progid::Drug);
        drug->InitConnect(db.ConnectionString());
    }

    std::unique_ptr<components::ComponentRegistry> registry;
    std::unique_ptr<components::IDrug> drug;
};

returns::ReturnHeader headerOf(bool supplies)
{
    returns::ReturnHeader header;
    header.patientId = header.idNum = QStringLiteral("24000104");
    header.hospNum = QStringLiteral("100004");
    header.room = QStringLiteral("RR-04");
    header.supplies = supplies;
    return header;
}

const returns::ReturnSigner kSigner { QStringLiteral("SN01"), QStringLiteral("AQUINO, SARAH"),
    QStringLiteral("NOT USED"), QString(), QStringLiteral("RR") };

// One workstation's return of `lines`, posted through its own drug component
// on its own connection.
QString postAt(data::Connection& db, bool supplies, const std::vector<returns::ReturnLine>& lines)
{
    Workstation workstation(db);
    return returns::postReturn(db, *workstation.drug, headerOf(supplies), kSigner, lines);
}

// The lines the credit memo slip lists for the signer, the patient and the
// number, read as the slip's report reads them at this workstation:
// "quantity x amount" each.
QStringList slipLines(data::Connection& db, const QString& creditMemo)
{
    const std::unique_ptr<reports::Report> report
        = reports::Report::open(modGlobals::AppPath() + QStringLiteral("\\Reports\\CMSlip.rpt"));
    QString sql;
    for (const reports::Query& query : report->definition().queries) {
        if (query.name == QLatin1String("lines"))
            sql = query.sql;
    }
    QStringList lines;
    for (data::Recordset rs = db.open(sql, { kSigner.userId, QStringLiteral("24000104"), creditMemo });
         !rs.EOF(); rs.MoveNext())
        lines << QStringLiteral("%1 x %2")
                     .arg(rs.number(QStringLiteral("Quantity")))
                     .arg(rs.number(QStringLiteral("Amount")));
    return lines;
}

const returns::ReturnLine kSixTablets { QStringLiteral("C0999R"), QStringLiteral("10001"),
    QStringLiteral("PARACETAMOL 500 MG"), 6, 6, 30 };
const returns::ReturnLine kTwoSyringes { QStringLiteral("C0999R"), QStringLiteral("20002"),
    QStringLiteral("SYRINGE 5 ML"), 2, 2, 16 };
const returns::ReturnLine kOneTablet { QStringLiteral("C0999R"), QStringLiteral("10001"),
    QStringLiteral("PARACETAMOL 500 MG"), 10, 1, 5 };
const returns::ReturnLine kOneSyringe { QStringLiteral("C0999R"), QStringLiteral("20002"),
    QStringLiteral("SYRINGE 5 ML"), 5, 1, 8 };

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

    // One nurse posts returns at two workstations at once, both showing
    // CM000002. The first posts under it and prints; the second posts (under
    // CM000003) while the first's slip is being read: that slip still lists
    // the first return, and each slip lists its own return only.
    void eachSlipListsItsOwnReturnWhileTheOtherPosts()
    {
        QTemporaryDir folder;
        suite::openEmbeddedSuite(folder.path(), true);
        std::latch bothShown(2);
        std::binary_semaphore firstPrinting(0);
        std::binary_semaphore secondPosted(0);
        constexpr auto kWait = std::chrono::seconds(30);
        QString shown[2];
        QString used[2];
        QStringList slip[2];
        const QString errors = testing::onTwoWorkstations(folder.path(), [&](int n, data::Connection& db) {
            Workstation workstation(db);
            shown[n] = returns::creditMemoToShow(db, *workstation.drug);
            bothShown.arrive_and_wait();
            const bool supplies = n == 1;
            const returns::ReturnLine line = supplies ? kOneSyringe : kOneTablet;
            if (n == 1 && !firstPrinting.try_acquire_for(kWait))
                throw data::Error(QStringLiteral("the first workstation never printed"));
            used[n] = returns::postReturnForSlip(
                db, *workstation.drug, headerOf(supplies), kSigner, { line }, {});
            if (n == 0) {
                firstPrinting.release();
                if (!secondPosted.try_acquire_for(kWait))
                    throw data::Error(QStringLiteral("the second workstation never posted"));
            } else {
                secondPosted.release();
            }
            slip[n] = slipLines(db, used[n]);
        });
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        QCOMPARE(shown[0], QStringLiteral("CM000002"));
        QCOMPARE(shown[1], QStringLiteral("CM000002"));
        QCOMPARE(used[0], QStringLiteral("CM000002"));
        QCOMPARE(used[1], QStringLiteral("CM000003"));
        QCOMPARE(slip[0], QStringList { QStringLiteral("1 x 5") });
        QCOMPARE(slip[1], QStringList { QStringLiteral("1 x 8") });
    }

    // The print rows are each workstation's own: a reprint of the same
    // credit memo at another workstation neither empties nor doubles the
    // lines of this workstation's slip.
    void aReprintAtAnotherWorkstationLeavesThisSlipAlone()
    {
        testing::SuiteFixture fx(suite::Content::WithDemo);
        Workstation workstation(fx.db());
        const QString number = QStringLiteral("CM000001"); // the demo's return of 4 tablets, 20.00
        auto rebuild = [&] {
            QVERIFY(returns::rebuildCreditMemoPrint(
                fx.db(), workstation.drug.get(), kSigner.userId, QStringLiteral("24000104"), number, false));
        };
        rebuild();
        const QStringList own = slipLines(fx.db(), number);
        QCOMPARE(own, QStringList { QStringLiteral("4 x 20") });

        fx.setWorkstation(QStringLiteral("WS-OTHER"));
        modGlobals::EraseCreditMemo(fx.db(), kSigner.userId, QStringLiteral("24000104"), number);
        rebuild();
        QCOMPARE(slipLines(fx.db(), number), own);
        fx.setWorkstation(testing::SuiteFixture::defaultWorkstation());
        QCOMPARE(slipLines(fx.db(), number), own);
        modGlobals::EraseCreditMemo(fx.db(), kSigner.userId, QStringLiteral("24000104"), number);
        QCOMPARE(slipLines(fx.db(), number), QStringList());
        QCOMPARE(
            fx.count(QStringLiteral("INVENTORY..tbInvCMPrint"), QStringLiteral("RefNum = ?"), { number }), 1);
    }
};

RR_REGISTER_TEST(ReturnRaceTest);
#include "tst_return_race.moc"
