// The request-list component Wendimar.clsRequest over the demo hospital: the
// processed, pending and results lists of an admission and the vital signs.
#include "components/ComponentRegistry.h"
#include "components/NurseActivity.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/vb/Conversion.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace components;

namespace {

struct RequestBench
{
    RequestBench()
    {
        // The registry receives the fixture's connection through a shared_ptr whose deleter does
        // nothing, so the fixture stays its owner. A default deleter would delete an object the
        // fixture still owns when the registry lets go of it.
        registry->context().connection
            = std::shared_ptr<data::Connection>(&fx.db(), [](data::Connection*) {});
    }

    data::Recordset list(const QString& idNum, const QString& mode)
    {
        // Every list is asked for over the fixture's own connection string. The refusals test
        // shows that any other string makes GetRequests throw data::Error.
        return requests->GetRequests(fx.db().ConnectionString(), idNum, mode);
    }

    // Members are built in declaration order: the demo suite first, then the registry, then the
    // component made from that registry. They are destroyed in reverse, so the component goes
    // before the registry and the suite.
    testing::SuiteFixture fx { suite::Content::WithDemo };
    std::unique_ptr<ComponentRegistry> registry = ComponentRegistry::withStandIns();
    std::unique_ptr<INurseRequest> requests = registry->createAs<INurseRequest>(progid::NurseRequest);
};

// One field of every row, as text.
QStringList fieldOf(data::Recordset rs, const QString& field)
{
    QStringList values;
    // Starting at MoveFirst lets a caller pass a recordset that was already walked. An empty
    // recordset gives an empty list.
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext())
        values << vb::CStr(rs.field(field));
    return values;
}

// Modes 1 to 3 share these eleven columns in this order. The indices used below count from it: 3
// is the request time, 6 the process time, 8 the result time.
const QStringList RequestFields { "ITEM DESCRIPTION", "QTY", "DEPT", "Request Date/Time", "Code",
    "REQUESTED BY", "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "Remarks" };

} // namespace

class TestNurseRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pending: every station's requests with an empty status, oldest first,
    // the request number last; the admission number may come untrimmed.
    void pendingRequests()
    {
        RequestBench bench;
        // Mode "2" asks for pending requests. The admission number carries one leading and two
        // trailing blanks, and still finds its rows.
        const data::Recordset rs = bench.list(QStringLiteral(" 24000101  "), QStringLiteral("2"));
        // Pending is the only list that adds REQUESTNUM, as a twelfth column after the shared
        // eleven.
        QCOMPARE(rs.fieldNames(), RequestFields + QStringList { "REQUESTNUM" });
        QCOMPARE(fieldOf(rs, "ITEM DESCRIPTION"), QStringList({ "CBC", "IV ADMINISTRATION SET ADULT" }));
        QCOMPARE(fieldOf(rs, "DEPT"), QStringList({ "LB", "CS" }));
        // Request numbers rise together with the request times, which run oldest first.
        QCOMPARE(fieldOf(rs, "REQUESTNUM"), QStringList({ "100006", "100007" }));
        QCOMPARE(fieldOf(rs, "QTY"), QStringList({ "1", "1" }));
        QCOMPARE(fieldOf(rs, "REQUESTED BY"), QStringList({ "AQUINO, SARAH", "AQUINO, SARAH" }));
        QVERIFY(rs.value(0, 3).toDateTime().isValid());
        // Column 6 is PROCESS DATE/TIME, empty while a request waits.
        QVERIFY(rs.value(0, 6).isNull()); // not processed
    }

    // Processed: processed and revoked requests, oldest first; a revoke
    // shows its time, its user (by name) and its reason.
    void processedRequests()
    {
        RequestBench bench;
        // Mode "1" lists processed and revoked requests: five rows for this admission.
        const data::Recordset rs = bench.list(QStringLiteral("24000101"), QStringLiteral("1"));
        QCOMPARE(rs.fieldNames(), RequestFields);
        QCOMPARE(fieldOf(rs, "Code"), QStringList({ "2001", "3001", "10002", "5301", "5101" }));
        QCOMPARE(
            fieldOf(rs, "PROCESSED BY"), QStringList({ "XR01", "DELA PAZ, HELEN", "PH01", "HS01", "PA01" }));
        // The second row is the revoked request. Its remark carries the revoke reason after
        // "REVOKED: ", and its PROCESSED BY column holds a user's name instead of a code.
        QCOMPARE(fieldOf(rs, "Remarks").at(1), QStringLiteral("REVOKED: DOCTOR CANCELLED THE ORDER"));
        QCOMPARE(fieldOf(rs, "Remarks").at(0), QStringLiteral("PRE-OPERATIVE"));
        const QVariant revoked = bench.fx.value(QStringLiteral(
            "SELECT RevokeDate FROM STATION..tbNurseCommunicationFile WHERE RequestNum = '100002'"));
        QVERIFY(rs.value(1, 6).toDateTime().isValid());
        // For a revoke, the process-time column holds the revoke time stored on the communication
        // row.
        QCOMPARE(rs.value(1, 6).toDateTime(), revoked.toDateTime());
        // Column 8 is RESULT DATE/TIME; the third row has no result.
        QVERIFY(rs.value(2, 8).isNull()); // ketorolac: no result
    }

    // With results: newest result first.
    void requestsWithResults()
    {
        RequestBench bench;
        // Mode "3" runs newest result first. The X-ray request, first among the processed rows,
        // comes last here.
        const data::Recordset rs = bench.list(QStringLiteral("24000101"), QStringLiteral("3"));
        QCOMPARE(rs.fieldNames(), RequestFields);
        QCOMPARE(fieldOf(rs, "ITEM DESCRIPTION"), QStringList({ "Arterial blood gas", "ECG", "Chest PA" }));
        QCOMPARE(fieldOf(rs, "RESULT BY"), QStringList({ "PA01", "HS01", "XR01" }));
    }

    // The return notices of the returns window are no requests of the lists.
    void returnNoticesLeftOut()
    {
        RequestBench bench;
        // Two communication rows exist for this admission, yet no mode lists them.
        QCOMPARE(bench.fx.count("STATION..tbNurseCommunicationFile", "IDNum = '24000104'"), 2);
        for (const char* mode : { "1", "2", "3" }) {
            const data::Recordset rs = bench.list(QStringLiteral("24000104"), QString::fromLatin1(mode));
            QCOMPARE(rs.RecordCount(), 0);
            // An empty list still carries at least the eleven shared columns.
            QVERIFY(rs.fieldCount() >= 11);
        }
    }

    void vitalSigns()
    {
        RequestBench bench;
        // Mode "4" answers vital signs, a recordset with its own twelve columns.
        const data::Recordset rs = bench.list(QStringLiteral("24000101"), QStringLiteral("4"));
        QCOMPARE(rs.fieldNames(),
            QStringList({ "DATE / TIME", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE", "PULSE RATE",
                "Oxygen Saturation", "Encoder", "ItemID", "Protocol", "Remarks", "Remarks2",
                "ScheduleTime" }));
        QCOMPARE(fieldOf(rs, "BLOOD PRESSURE"), QStringList({ "100/60", "110/70", "120/80" }));
        QCOMPARE(fieldOf(rs, "RESPIRATORY RATE").at(0), QStringLiteral("20"));
        QCOMPARE(fieldOf(rs, "PULSE RATE").at(0), QStringLiteral("96"));
        QCOMPARE(
            fieldOf(rs, "Encoder"), QStringList({ "AQUINO, SARAH", "AQUINO, SARAH", "DELA PAZ, HELEN" }));
        QCOMPARE(fieldOf(rs, "Remarks2").at(0), QStringLiteral("DONE"));
        // Column 11 is ScheduleTime, empty on the first reading.
        QVERIFY(rs.value(0, 11).isNull());
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("ownConnection");
        QTest::addColumn<QString>("mode");
        // The first row uses the right mode over a foreign connection string; the second uses the
        // demo's own connection with a mode outside 1 to 4.
        QTest::newRow("another connection") << false << "2";
        QTest::newRow("unknown mode") << true << "5";
    }
    void refusals()
    {
        QFETCH(bool, ownConnection);
        QFETCH(QString, mode);
        RequestBench bench;
        const QString connection = ownConnection ? bench.fx.db().ConnectionString()
                                                 : QStringLiteral("Provider=Other;Data Source=x");
        // Both refusals are thrown as data::Error rather than answered with an empty recordset.
        QVERIFY_THROWS_EXCEPTION(
            data::Error, bench.requests->GetRequests(connection, QStringLiteral("24000101"), mode));
    }
};

RR_REGISTER_TEST(TestNurseRequest);
#include "tst_nurserequest.moc"
