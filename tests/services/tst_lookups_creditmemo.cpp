// Credit memo print rows, the credit memo number check and the station log.
#include "platform/data/Connection.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "support/ProgramSuite.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QTest>
#include <memory>

using testing::args;
using testing::ProgramSuite;

namespace {

// Table name in the two-dot form that fx->insert and fx->count accept; the raw SQL in this file
// addresses the same table as INVENTORY.tbInvCMPrint.
const QString kPrintRows = QStringLiteral("INVENTORY..tbInvCMPrint");

} // namespace

// Each test function gets a fresh ProgramSuite from init, and cleanup destroys it, so rows
// inserted or tables dropped by one test never reach the next.
class LookupsCreditMemoTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramSuite> fx;

private Q_SLOTS:
    // A new suite per test function keeps the procedure call log and the tables empty at the start
    // of each test.
    void init() { fx = std::make_unique<ProgramSuite>(); }
    void cleanup() { fx.reset(); }

    void appendSendsTheRowInParameterOrder()
    {
        // 100 A's followed by 20 B's, so the expected 90 A's show the description is cut to its
        // first 90 characters before it is sent, dropping every B.
        const QString description = QString(100, u'A') + QString(20, u'B'); // 120 characters
        modGlobals::AppendCreditMemo(QStringLiteral("HN01"), QStringLiteral("CM000123"), description, 2.0,
            157.123456, QStringLiteral("C1001R"), 0, QStringLiteral("A1001"));

        const auto calls = fx->callsTo(QStringLiteral("Inventory.dbo.Pharma_AppendCM"));
        QCOMPARE(calls.size(), size_t(1));
        // Arguments arrive in the procedure's parameter order; the amount 157.123456 arrives as
        // 157.1235, rounded to four decimals, and the 0 arrives as a 32-bit integer.
        QCOMPARE(calls[0].values,
            args({ QStringLiteral("HN01"), QStringLiteral("CM000123"), QString(90, u'A'), 2.0, 157.1235,
                QStringLiteral("C1001R"), qint32(0), QStringLiteral("A1001") }));
        // The stored row holds the same 90-character text, so the procedure writes exactly what
        // was sent.
        QCOMPARE(fx->value(QStringLiteral("SELECT Description FROM INVENTORY.tbInvCMPrint")),
            QVariant(QString(90, u'A')));
    }

    void appendFailureShowsTheErrorBox()
    {
        // With the table gone the procedure fails; the responder then requires a "Notification"
        // box whose text contains the IT-department advice, so the failure ends in a message box
        // rather than an escaping error.
        fx->exec(QStringLiteral("DROP TABLE INVENTORY.tbInvCMPrint"));
        testing::UiResponder ui;
        ui.expectContaining(QStringLiteral("Please notify your IT department."))
            .title(QStringLiteral("Notification"));
        modGlobals::AppendCreditMemo(QStringLiteral("HN01"), QStringLiteral("CM000123"), QStringLiteral("X"),
            1, 1, QStringLiteral("C1001R"), 0, QStringLiteral("A1001"));
    }

    void eraseRemovesOnlyThatUsersRows()
    {
        // Four rows that each differ from the first in one key, so only the first matches all
        // three keys and the count must drop from 4 to 3.
        for (const auto& [user, idNum, ref] :
            { std::tuple { "HN01", "A1001", "CM1" }, std::tuple { "HN01", "A1001", "CM2" },
                std::tuple { "HN02", "A1001", "CM1" }, std::tuple { "HN01", "A1002", "CM1" } })
            fx->insert(kPrintRows, { { "UserID", user }, { "IDNum", idNum }, { "RefNum", ref } });

        modGlobals::EraseCreditMemo(QStringLiteral("HN01"), QStringLiteral("A1001"), QStringLiteral("CM1"));
        QCOMPARE(fx->count(kPrintRows), 3);
        QCOMPARE(
            fx->count(kPrintRows, QStringLiteral("UserID = 'HN01' AND IDNum = 'A1001' AND RefNum = 'CM1'")),
            0);
        // The erase procedure receives user, ID number and reference, in that order.
        QCOMPARE(fx->callsTo(QStringLiteral("INVENTORY..Pharma_EraseCM"))[0].values,
            args({ QStringLiteral("HN01"), QStringLiteral("A1001"), QStringLiteral("CM1") }));
    }

    void creditMemoNumberOnTheStockCard()
    {
        fx->insert(QStringLiteral("INVENTORY..tbInvStockcard"),
            { { "IDNum", "A1001" }, { "CreditMemoNum", "CM000123" } });
        // A second identical stock-card row checks that a duplicate match still counts as
        // existing.
        fx->insert(QStringLiteral("INVENTORY..tbInvStockcard"),
            { { "IDNum", "A1001" }, { "CreditMemoNum", "CM000123" } });
        // The padded number still matches, so the number is trimmed before the lookup.
        QVERIFY(modGlobals::CreditMemoExists(QStringLiteral(" CM000123 ")));
        QVERIFY(!modGlobals::CreditMemoExists(QStringLiteral("CM000124")));
    }

    void stationLogTakesTheServersTimeAndWorkstation()
    {
        // The log row must take its date and host name from the suite's server clock and
        // workstation, since neither is passed as an argument.
        fx->setNow(QDateTime(QDate(2024, 5, 14), QTime(22, 15, 30)));
        fx->setWorkstation(QStringLiteral("RR-DESK-2"));
        // The apostrophe in the remarks checks that quoting does not alter or reject the text.
        const QString remarks = QStringLiteral("DELETED NURSE NOTES: patient's BP rechecked");

        modGlobals::WriteStationLog(
            QStringLiteral("A1001"), remarks, QStringLiteral("HN01"), QStringLiteral("RR"));

        const data::Recordset rs = fx->select(QStringLiteral("SELECT * FROM STATION.tbStationLogs"));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("Idnum")), QStringLiteral("A1001"));
        QCOMPARE(rs.date(QStringLiteral("Transdate")), QDateTime(QDate(2024, 5, 14), QTime(22, 15, 30)));
        QCOMPARE(rs.text(QStringLiteral("Remarks")), remarks); // the apostrophe as typed
        QCOMPARE(rs.text(QStringLiteral("UserID")), QStringLiteral("HN01"));
        QCOMPARE(rs.text(QStringLiteral("Hostname")), QStringLiteral("RR-DESK-2"));
        QCOMPARE(rs.text(QStringLiteral("StationID")), QStringLiteral("RR"));
    }

    void stationLogFailureNeverStopsTheCaller()
    {
        // With the log table dropped the insert fails; a responder with no expectation means no
        // message box may appear, and the call must still return normally.
        fx->exec(QStringLiteral("DROP TABLE STATION.tbStationLogs"));
        testing::UiResponder ui; // no box
        modGlobals::WriteStationLog(
            QStringLiteral("A1001"), QStringLiteral("x"), QStringLiteral("HN01"), QStringLiteral("RR"));
        // Exactly one statement is recorded, the failed insert, so there is no retry or fallback
        // write.
        QCOMPARE(fx->statements().size(), 1); // it was tried
    }
};
// Registers the class with the suite's test runner so its slots run as test functions.
RR_REGISTER_TEST(LookupsCreditMemoTest);

#include "tst_lookups_creditmemo.moc"
