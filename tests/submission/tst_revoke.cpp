// The revoke of a pending request from the workspace's pending list: the
// refusals, the confirmation, the user re-validation with a reason, the
// revoke in a transaction and the reload of the lists.
#include "StatusBench.h"

#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Format.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "submission/RequestStatus.h"
#include "submission/RequestStatusPage.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using testing::UiResponder;
namespace gui = testing::gui;

namespace {

const QString CbcRequest = QStringLiteral("100006"); // pending laboratory request of 24000101
const QString IvSetRequest = QStringLiteral("100007"); // pending supply request of 24000101

// The validation dialog answered by a user of the department with a reason.
void validateAs(UiResponder& ui, const QString& userId, const QString& reason)
{
    // Registers the answer for the next validation dialog, so it has to be queued before the
    // action that raises it. The handler fails the test unless the dialog was opened with
    // PostOrCancel 1. It then types the user, the fixed access code 1234 and the reason, and
    // presses OK. The revoke tests expect this user to be recorded, not the one logged in.
    ui.onModal<frmTransaction_UserValidation>([userId, reason](frmTransaction_UserValidation& d) {
        QCOMPARE(d.PostOrCancel, qint16(1));
        d.txtUserID->setText(userId);
        d.txtAccessCode->setText(QStringLiteral("1234"));
        d.txtRemarks->setPlainText(reason);
        gui::click(d.cmdOK);
    });
}

// The validation dialog left with Esc.
void leaveValidation(UiResponder& ui)
{
    // Closing the dialog with Unload instead of OK leaves no user validated. The revoke answers
    // that with the NotRevoked question.
    ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) { d.Unload(); });
}

// Finds a request by searching the grid's last column. indexOf returns -1 when the number is
// absent, so the result is then 0. The tests read 0 as not listed and any positive value as the
// grid row, so a hit at list index 2 gives row 3.
int rowOf(const ui::FlexGrid& pending, const QString& requestNum)
{
    return int(StatusBench::column(pending, pending.Cols() - 1).indexOf(requestNum)) + 1;
}

QString statusOf(StatusBench& bench, const QString& requestNum)
{
    // An empty result is a request still pending. A missing row reads the same, since an invalid
    // QVariant converts to an empty string.
    return bench.fx
        .value(
            QStringLiteral("SELECT RecordStatus FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
            { requestNum })
        .toString();
}

// The confirmation quotes the description shown in column 1 of the selected row, so tests that
// edit that cell must expect the edited text.
QString askCancel(const QString& description)
{
    return QStringLiteral("Are you sure you want to cancel ") + description + QStringLiteral("?");
}

// Asked after the validation dialog is left: Yes shows the validation again, and No gives up
// without writing anything.
const QString NotRevoked
    = QStringLiteral("Request was not revoked! \r\nAre you sure you want to revoke this request?");

} // namespace

class TestRequestRevoke : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The supply row runs with DisableLBCancellation on and is still revoked, so that setting only
    // stops laboratory requests.
    void revokes_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("laboratoryGuard");
        QTest::newRow("laboratory request, guard off") << CbcRequest << "CBC" << false;
        QTest::newRow("supply request, guard on") << IvSetRequest << "IV ADMINISTRATION SET ADULT" << true;
    }
    // The validated user (not the one logged in) and the reason as typed
    // revoke the request; it leaves the pending list and shows as revoked.
    void revokes()
    {
        QFETCH(QString, request);
        QFETCH(QString, description);
        QFETCH(bool, laboratoryGuard);
        StatusBench bench;
        if (laboratoryGuard)
            bench.setNurseSetup(QStringLiteral("DisableLBCancellation"), QStringLiteral("1"));
        frmFinal& w = bench.open();
        // Index 1 is the pending list; index 0 is the list that later shows the REVOKED remark in
        // column 11.
        ui::FlexGrid& pending = *submission::RequestStatusPage::of(w)->mshflexProcessed[1];
        // rowOf searches the last column, while the revoke reads the number from column 12, which
        // is the cell padded below.
        const int row = rowOf(pending, request);
        // The number as the list may show it: the revoke sends it trimmed.
        pending.setTextMatrix(row, 12, QStringLiteral(" ") + request + QStringLiteral(" "));
        {
            UiResponder ui;
            // Yes to the confirmation. Its title and the question icon with Yes/No buttons are
            // checked too, unlike the refusal boxes, which carry the information icon.
            ui.expect(askCancel(description), ui::vbYes)
                .title("Confirmation")
                .buttons(ui::vbQuestion | ui::vbYesNo);
            validateAs(ui, QStringLiteral("SN01"), QStringLiteral("WRONG PATIENT"));
            // The double-click on the cell both selects the row and raises the revoke, whereas the
            // other tests set Row and call the handler directly.
            gui::doubleClickCell(&pending, row, 1);
        }
        const data::Recordset rs
            = bench.fx.select(QStringLiteral("SELECT RecordStatus, RevokeBy, RevokeReason, RevokeDate FROM "
                                             "STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
                { request });
        // Status R marks the revoke. RevokeBy holds the validated user's code and RevokeDate
        // equals the fixture clock's current time.
        QCOMPARE(rs.text("RecordStatus"), QStringLiteral("R"));
        QCOMPARE(rs.text("RevokeBy"), QStringLiteral("SN01"));
        QCOMPARE(rs.text("RevokeReason"), QStringLiteral("WRONG PATIENT"));
        QCOMPARE(rs.date("RevokeDate"), bench.fx.now());
        // Exactly one log-book row with status R is written for the revoke.
        QCOMPARE(
            bench.fx.count("STATION..tbNurseLogBook", "RequestNum = ? AND RecordStatus = 'R'", { request }),
            1);
        // There is one call of the revoke procedure, its first argument is the number without the
        // padding, and no transaction is still open once the handler returns.
        const auto calls = bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Revoke_Request"));
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls.front().values.at(0).toString(), request);
        QVERIFY(!bench.fx.db().inTransaction());

        // The reload dropped the number from the pending list's column 12. The other list shows
        // REVOKED: followed by the reason as typed.
        QCOMPARE(StatusBench::column(pending, 12).contains(request), false);
        QCOMPARE(StatusBench::column(*submission::RequestStatusPage::of(w)->mshflexProcessed[0], 11)
                     .contains("REVOKED: WRONG PATIENT"),
            true);

        // A second attempt from a list not reloaded is refused, naming the
        // revoking user by the code the suite stores.
        pending.setRow(1);
        // Row 1 is made to carry the revoked number with XR in column 3. The message then gives
        // SN01 and the revoke time, formatted by vb::Format as month/day/year with a 12-hour
        // clock.
        pending.setTextMatrix(1, 3, QStringLiteral("XR"));
        pending.setTextMatrix(1, 12, request);
        UiResponder again;
        again
            .expect(QStringLiteral("Item(s)/exam(s) requested has been revoked By: SN01 at ")
                + vb::Format(bench.fx.now(), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")))
            .title("Message");
        submission::RequestStatusPage::of(w)->mshflexProcessed_DblClick(1);
    }

    // Refusals before any database call leave the lists as they are.
    void refusedAtOnce_data()
    {
        // Each row pairs a rights string and the laboratory setting with the Notification box the
        // handler must show.
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("laboratoryGuard");
        QTest::addColumn<QString>("message");
        QTest::newRow("laboratory requests disabled")
            << "|1|2" << true
            << "Sorry, cancellation of laboratory requests was disabled by your administrator.\r\n\r\n"
               "Please notify the laboratory department to do the cancellation instead.";
        QTest::newRow("no right to cancel")
            << "|1|3" << false << "Sorry, you don't have access right to Cancel Requested Exams!";
    }
    void refusedAtOnce()
    {
        QFETCH(QString, rights);
        QFETCH(bool, laboratoryGuard);
        QFETCH(QString, message);
        StatusBench bench;
        bench.setRights(rights);
        if (laboratoryGuard)
            bench.setNurseSetup(QStringLiteral("DisableLBCancellation"), QStringLiteral("1"));
        frmFinal& w = bench.open();
        ui::FlexGrid& pending = *submission::RequestStatusPage::of(w)->mshflexProcessed[1];
        pending.setRow(rowOf(pending, CbcRequest));
        {
            UiResponder ui;
            ui.expect(message).title("Notification").buttons(ui::vbInformation);
            submission::RequestStatusPage::of(w)->mshflexProcessed_DblClick(1);
        }
        // The status stayed empty and sp_Nurse_Check_Request was never called, so the refusal came
        // before the request was looked up.
        QCOMPARE(statusOf(bench, CbcRequest), QString());
        QVERIFY(bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Check_Request")).empty());
        for (const QString& statement : bench.fx.statements()) // the lists were not reloaded
            QVERIFY(!statement.contains(QStringLiteral("tbNurseCommunicationFile")));
    }

    // The request's own state refuses it; the lists are reloaded.
    void refusedByState_data()
    {
        // Each change is run against the database after the lists were loaded. The grid therefore
        // still shows the request as pending while the stored row says otherwise.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        // The processed message gives the processing user's full name looked up from LB01, while
        // the revoked message gives the stored code XY as it stands. Both times use the 12-hour
        // format, so 13:05 shows as 01:05:00 PM.
        QTest::newRow("processed meanwhile")
            << "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X', ProcessBy = 'LB01', "
               "ProcessDate = '2024-05-14 09:20:00' WHERE RequestNum = '100006'"
            << "Item(s)/exam(s) requested has been processed By: PASCUAL, LORENZO at 05/14/2024 09:20:00 AM";
        QTest::newRow("revoked meanwhile")
            << "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'R', RevokeBy = 'XY', "
               "RevokeDate = '2024-05-14 13:05:00' WHERE RequestNum = '100006'"
            << "Item(s)/exam(s) requested has been revoked By: XY at 05/14/2024 01:05:00 PM";
        QTest::newRow("another station's request")
            << "UPDATE STATION..tbNurseCommunicationFile SET StationID = 'ER' WHERE RequestNum = '100006'"
            << "You can't revoked item(s)/exam(s) requested from station: ER";
    }
    void refusedByState()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        StatusBench bench;
        frmFinal& w = bench.open();
        ui::FlexGrid& pending = *submission::RequestStatusPage::of(w)->mshflexProcessed[1];
        pending.setRow(rowOf(pending, CbcRequest));
        // Applied after open, so the selected grid row keeps the state the lists were loaded with.
        bench.fx.exec(change);
        {
            UiResponder ui;
            ui.expect(message).title("Message").buttons(ui::vbInformation);
            submission::RequestStatusPage::of(w)->mshflexProcessed_DblClick(1);
        }
        QVERIFY(bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Revoke_Request")).empty());
        // Reloaded: a request no longer pending has left the list.
        QCOMPARE(rowOf(pending, CbcRequest) > 0, change.contains("StationID"));
    }

    // No to the confirmation, or giving up at the validation: nothing is
    // written and the lists are reloaded.
    void givingUp_data()
    {
        QTest::addColumn<bool>("atConfirmation");
        QTest::newRow("no to the confirmation") << true;
        QTest::newRow("validation left, no to the question") << false;
    }
    void givingUp()
    {
        QFETCH(bool, atConfirmation);
        StatusBench bench;
        frmFinal& w = bench.open();
        ui::FlexGrid& pending = *submission::RequestStatusPage::of(w)->mshflexProcessed[1];
        pending.setRow(rowOf(pending, CbcRequest));
        // The confirmation must quote this edited cell, and the closing check that it reads CBC
        // again is what shows the lists were reloaded.
        pending.setTextMatrix(pending.Row(), 1, QStringLiteral("SHOWN AS CHANGED")); // the reload restores it
        {
            UiResponder ui;
            if (atConfirmation) {
                // No at once ends the revoke.
                ui.expect(askCancel(QStringLiteral("SHOWN AS CHANGED")), ui::vbNo);
            } else {
                ui.expect(askCancel(QStringLiteral("SHOWN AS CHANGED")), ui::vbYes);
                // Leaving the validation brings the NotRevoked question, here with the information
                // icon, and No to it gives up.
                leaveValidation(ui);
                ui.expect(NotRevoked, ui::vbNo)
                    .title("Confirmation")
                    .buttons(ui::vbInformation | ui::vbYesNo);
            }
            submission::RequestStatusPage::of(w)->mshflexProcessed_DblClick(1);
        }
        // Nothing stored changed and the revoke procedure was never called.
        QCOMPARE(statusOf(bench, CbcRequest), QString());
        QVERIFY(bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Revoke_Request")).empty());
        QCOMPARE(pending.TextMatrix(rowOf(pending, CbcRequest), 1), QStringLiteral("CBC"));
    }

    // Yes to the question shows the validation again.
    void validationAskedAgain()
    {
        StatusBench bench;
        frmFinal& w = bench.open();
        ui::FlexGrid& pending = *submission::RequestStatusPage::of(w)->mshflexProcessed[1];
        pending.setRow(rowOf(pending, IvSetRequest));
        {
            UiResponder ui;
            ui.expect(askCancel(QStringLiteral("IV ADMINISTRATION SET ADULT")), ui::vbYes);
            leaveValidation(ui);
            // Yes reopens the validation, which the second handler answers, so HN01 revokes the
            // supply request.
            ui.expect(NotRevoked, ui::vbYes);
            validateAs(ui, QStringLiteral("HN01"), QStringLiteral("NOT NEEDED"));
            submission::RequestStatusPage::of(w)->mshflexProcessed_DblClick(1);
        }
        QCOMPARE(statusOf(bench, IvSetRequest), QStringLiteral("R"));
    }

    // The processed and results lists only reload.
    void otherListsOnlyReload()
    {
        StatusBench bench;
        frmFinal& w = bench.open();
        // Added after open, so the pending grid does not show it until a list is reloaded.
        const QString added = bench.addRequest(QStringLiteral("24000101"), QStringLiteral("XR"),
            QStringLiteral("2002"), QStringLiteral("Skull AP"));
        UiResponder ui;
        // Double-clicking the first list only reloads the lists, which brings the new request into
        // the pending grid.
        submission::RequestStatusPage::of(w)->mshflexProcessed_DblClick(0);
        QVERIFY(rowOf(*submission::RequestStatusPage::of(w)->mshflexProcessed[1], added) > 0);
        bench.process(added);
        // Once the request is processed, a reload from the third list drops it from the pending
        // grid. No check procedure call shows that neither double-click started a revoke.
        submission::RequestStatusPage::of(w)->mshflexProcessed_DblClick(2);
        QCOMPARE(rowOf(*submission::RequestStatusPage::of(w)->mshflexProcessed[1], added), 0);
        QVERIFY(bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Check_Request")).empty());
    }

    // A failing revoke shows the error box; nothing stays written and the
    // lists are not reloaded.
    void failureRollsBack()
    {
        StatusBench bench;
        frmFinal& w = bench.open();
        // The revoke procedure is replaced by one that throws data::Error, so the failure comes
        // inside the revoke, after confirmation and validation.
        bench.fx.addProcedure(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), QStringLiteral("a, b, c"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The log book is full."));
            });
        ui::FlexGrid& pending = *submission::RequestStatusPage::of(w)->mshflexProcessed[1];
        pending.setRow(rowOf(pending, CbcRequest));
        // The trailing space marks the grid: it is quoted in the question and must still be there
        // at the end if no reload ran.
        pending.setTextMatrix(pending.Row(), 1, QStringLiteral("CBC "));
        {
            UiResponder ui;
            ui.expect(askCancel(QStringLiteral("CBC ")), ui::vbYes);
            validateAs(ui, QStringLiteral("SN01"), QStringLiteral("X"));
            // The error box only has to contain the error text and carry the Notification title.
            ui.expectContaining(QStringLiteral("The log book is full.")).title("Notification");
            submission::RequestStatusPage::of(w)->mshflexProcessed_DblClick(1);
        }
        // No open transaction and an empty status show that nothing of the revoke was kept.
        QVERIFY(!bench.fx.db().inTransaction());
        QCOMPARE(statusOf(bench, CbcRequest), QString());
        QCOMPARE(pending.TextMatrix(pending.Row(), 1), QStringLiteral("CBC ")); // not reloaded
    }
};

RR_REGISTER_TEST(TestRequestRevoke);
#include "tst_revoke.moc"
