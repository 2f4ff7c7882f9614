// The operating-room schedule request status window: the station's list, the
// record position, the refusals and the revoke.
#include "StatusBench.h"

#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "services/modGlobals.h"
#include "submission/frmScheduleRequestStatus.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using testing::UiResponder;
using Window = frmScheduleRequestStatus;

namespace {

// The demo station "RR" has two requests: 2 (24000102, pending, newest) and
// 1 (24000101, confirmed).
QString statusOf(StatusBench& bench, int requestId)
{
    // A NULL status reads back as an empty string, which is how a pending request shows here.
    return bench.fx
        .value("SELECT Status FROM SCHEDULE..tbORScheduleRequest WHERE RequestID = ?", { requestId })
        .toString();
}

} // namespace

class TestScheduleRequestStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsStationRequests()
    {
        // The bench logs in HN01 at station RR, so the window lists the two demo requests.
        StatusBench bench;
        Window& w = ui::forms().get<Window>();
        QVERIFY(!w.fraPendingRequest->isHidden());
        ui::FlexGrid& list = *w.mshflexPending;
        QVERIFY(list.isEnabled());
        QCOMPARE(list.Cols(), 10);
        // Column 6 holds admission IDs, column 7 request IDs and column 8 statuses, newest request
        // first.
        QCOMPARE(StatusBench::column(list, 6), QStringList({ "24000102", "24000101" }));
        QCOMPARE(StatusBench::column(list, 7), QStringList({ "2", "1" }));
        QCOMPARE(StatusBench::column(list, 8), QStringList({ "Pending", "Confirmed" }));
        QCOMPARE(list.TextMatrix(1, 1), QStringLiteral("HARTMANN, ELISE MARIE"));
        QCOMPARE(list.ColWidth(9), 5000);
        // The record label shows the current row and the total, with two spaces on each side of
        // "out of".
        QCOMPARE(w.lblRecNum->text(), QStringLiteral("1  out of  2"));
        // Revoke stays disabled until a row is clicked.
        QVERIFY(!w.cmdPending[1]->isEnabled());
        w.mshflexPending_Click();
        QVERIFY(w.cmdPending[1]->isEnabled());
    }

    // The list holds the station's open requests, however old, and every
    // request entered in the last 24 hours; a request answered before that
    // and another station's requests stay out.
    void listSelection_data()
    {
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("status");
        // entered is a SQLite datetime modifier, applied to GETDATE() as the second bound value.
        QTest::addColumn<QString>("entered"); // offset from the suite's clock
        QTest::addColumn<bool>("listed");
        QTest::newRow("pending, a month old") << "RR"
                                              << ""
                                              << "-30 days" << true;
        // A NULL status counts as pending, so even a 400-day-old request is listed.
        QTest::newRow("pending, no status") << "RR"
                                            << "NULL"
                                            << "-400 days" << true;
        QTest::newRow("confirmed two hours ago") << "RR"
                                                 << "Confirmed"
                                                 << "-2 hours" << true;
        // Answered requests are listed only within 24 hours: 23 hours ago is in, 25 hours ago is
        // out.
        QTest::newRow("revoked 23 hours ago") << "RR"
                                              << "Revoked"
                                              << "-23 hours" << true;
        QTest::newRow("confirmed 25 hours ago") << "RR"
                                                << "Confirmed"
                                                << "-25 hours" << false;
        QTest::newRow("revoked three years ago") << "RR"
                                                 << "Revoked"
                                                 << "-3 years" << false;
        QTest::newRow("pending, another station") << "ICU"
                                                  << ""
                                                  << "-1 hours" << false;
    }
    void listSelection()
    {
        QFETCH(QString, station);
        QFETCH(QString, status);
        QFETCH(QString, entered);
        QFETCH(bool, listed);
        StatusBench bench;
        // "NULL" is inserted unquoted so the row stores SQL NULL; any other status is quoted as
        // text.
        bench.fx.exec(QStringLiteral("INSERT INTO SCHEDULE..tbORScheduleRequest (IDNum, HospNum, StationID, "
                                     "ScheduleDate, OperationName, TransDate, Status) VALUES ('24000103', "
                                     "'100003', ?, GETDATE(), 'PROBE', datetime(GETDATE(), ?), %1)")
                          .arg(status == QLatin1String("NULL") ? status : QStringLiteral("'%1'").arg(status)),
            { station, entered });
        Window& w = ui::forms().get<Window>();
        // Column 2 holds the procedure names.
        const QStringList procedures = StatusBench::column(*w.mshflexPending, 2);
        QCOMPARE(procedures.contains(QStringLiteral("PROBE")), listed);
        // The demo's own two stay: one pending, one entered yesterday evening.
        QVERIFY(procedures.contains(QStringLiteral("Cholecystectomy")));
        QVERIFY(procedures.contains(QStringLiteral("Appendectomy")));
    }

    // A pending request is revoked by the logged-in user; the list is loaded
    // again and "Revoke" waits for the next click.
    void revokesPendingRequest()
    {
        StatusBench bench;
        Window& w = ui::forms().get<Window>();
        // Row 1 is request 2, the pending one.
        w.mshflexPending->setRow(1);
        w.mshflexPending_Click();
        {
            UiResponder ui;
            // Answering Yes to the confirmation lets the revoke go ahead; the success message
            // follows.
            ui.expect(QStringLiteral("Are you sure you to revoke  this request?"), ui::vbYes)
                .title("Message")
                .buttons(ui::vbQuestion | ui::vbYesNo);
            ui.expect(QStringLiteral("Data Successfully Revoked!"))
                .title("Message")
                .buttons(ui::vbExclamation);
            w.cmdPending_Click(1);
        }
        // The database row is revoked and records the logged-in user as RevokeBy.
        QCOMPARE(statusOf(bench, 2), QStringLiteral("Revoked"));
        QCOMPARE(bench.fx.value("SELECT RevokeBy FROM SCHEDULE..tbORScheduleRequest WHERE RequestID = 2")
                     .toString(),
            QStringLiteral("HN01"));
        // The reloaded list shows the new status, and Revoke is disabled again until the next row
        // click.
        QCOMPARE(w.mshflexPending->TextMatrix(1, 8), QStringLiteral("Revoked"));
        QVERIFY(!w.cmdPending[1]->isEnabled());
        QVERIFY(!w.fraPendingRequest->isHidden());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("confirmed") << "Confirmed"
                                   << "Can't Revoke this Request! It is already been CONFIRMED..";
        // Blanks around the status are trimmed before the check.
        QTest::newRow("revoked, blanks around") << " Revoked "
                                                << "Can't Revoke this Request! It is already been REVOKED..";
        // The check is case-sensitive: a lowercase "confirmed" is not refused and goes on to the
        // confirmation, answered No here.
        QTest::newRow("another case: revocable") << "confirmed"
                                                 << "";
    }
    void refusals()
    {
        QFETCH(QString, status);
        QFETCH(QString, message);
        StatusBench bench;
        Window& w = ui::forms().get<Window>();
        w.mshflexPending->setRow(1);
        // Only the grid text changes; the database row stays pending, so any refusal must come
        // from the grid's text.
        w.mshflexPending->setTextMatrix(1, 8, status);
        {
            UiResponder ui;
            if (message.isEmpty())
                ui.expect(QStringLiteral("Are you sure you to revoke  this request?"), ui::vbNo);
            else
                ui.expect(message).title("Message").buttons(ui::vbExclamation);
            w.cmdPending_Click(1);
        }
        // In every row the stored status stays empty and the revoke procedure is never called.
        QCOMPARE(statusOf(bench, 2), QString());
        QVERIFY(bench.fx.callsTo(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request")).empty());
    }

    // A revoke that fails reports the error, not a success.
    void failedRevoke()
    {
        StatusBench bench;
        // The revoke procedure is made to throw; its three parameter names only set how many
        // arguments it takes.
        bench.fx.addProcedure(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request"),
            QStringLiteral("a, b, c"), [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The schedule is locked."));
            });
        Window& w = ui::forms().get<Window>();
        w.mshflexPending->setRow(1);
        w.mshflexPending_Click();
        {
            UiResponder ui;
            ui.expect(QStringLiteral("Are you sure you to revoke  this request?"), ui::vbYes);
            // After Yes, a Notification containing the error text is expected in place of the
            // success message.
            ui.expectContaining(QStringLiteral("The schedule is locked.")).title("Notification");
            w.cmdPending_Click(1);
        }
        // The window stays open and Revoke stays enabled, so the user can try again.
        QVERIFY(ui::forms().isLoaded<Window>());
        QVERIFY(w.cmdPending[1]->isEnabled());
    }

    // A station without requests: the frame stays hidden, the grid holds one
    // blank, disabled row.
    void stationWithoutRequests()
    {
        StatusBench bench;
        // Station XX has no requests in the demo data.
        g().StationCode = QStringLiteral("XX");
        Window& w = ui::forms().get<Window>();
        QVERIFY(w.fraPendingRequest->isHidden());
        QCOMPARE(w.mshflexPending->Rows(), 2);
        QVERIFY(!w.mshflexPending->isEnabled());
        // Button 2 closes the window.
        w.cmdPending_Click(2);
        QVERIFY(!ui::forms().isLoaded<Window>());
    }
};

RR_REGISTER_TEST(TestScheduleRequestStatus);
#include "tst_orschedule.moc"
