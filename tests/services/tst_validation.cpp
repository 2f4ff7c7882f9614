// The transaction user validation, driven as its callers use it: set
// PostOrCancel, show it modal, read TransactionUserID, TransactionUserName
// and CancelReason.
#include "UserAccessBench.h"

#include "components/modEncryption.h"
#include "platform/ui/FlexGrid.h"
#include "services/UserAccess.h"
#include "services/frmCMRemarks.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

namespace {

using Dialog = frmTransaction_UserValidation;

// Its recorded calls carry the user ID, the scrambled access code and the department code, in that
// order. The tests count these calls to see whether a submit reached the check.
const QString CheckProcedure = QStringLiteral("Station..sp_Check_User_Department_Access");
// refusedUserClosesTheDialog sets the station code to " RR " and the name to "RECOVERY ROOM ", yet
// expects this text, so both values are trimmed before they go into the message.
const QString Unauthorized = QStringLiteral("Unauthorized User for this department(RR-RECOVERY ROOM)");
const QString NoReason = QStringLiteral("Please enter reason of cancellation!");

// What a caller does: the mode, a modal showing.
void openAsCaller(qint16 postOrCancel)
{
    // Zero leaves the dialog's own mode as it is. Every caller here passes 1, the cancel mode, in
    // which the reason frame shows.
    if (postOrCancel != 0)
        ui::forms().get<Dialog>().PostOrCancel = postOrCancel;
    ui::forms().showModal<Dialog>();
}

} // namespace

class ValidationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void postModeAcceptsAUserOfTheDepartment()
    {
        UserAccessBench bench(QStringLiteral("SN01"));
        g().CancelReason = QStringLiteral("EARLIER REASON");
        testing::UiResponder responder;
        responder.onModal<Dialog>([](Dialog& d) {
            QCOMPARE(d.lblHeading[0]->text(), QStringLiteral("Access Code Entry"));
            QCOMPARE(d.lblHeading[1]->text(), QStringLiteral("Please sign in to validate user..."));
            QCOMPARE(d.lblHeading[2]->text(), QStringLiteral("User Code / ID"));
            QCOMPARE(d.lblHeading[3]->text(), QStringLiteral("User Password"));
            QVERIFY(!d.fraRemarks->isVisible());
            // A save's prompt shows OK and Cancel.
            QVERIFY(d.cmdOK->isVisible());
            QVERIFY(d.cmdCancel->isVisible());
            QCOMPARE(d.txtAccessCode->echoMode(), QLineEdit::Password);
            // Blanks around both entries are trimmed but case is kept. The ID comes back as
            // "hn01", and the code is scrambled from "1234".
            signIn(d, QStringLiteral(" hn01 "), QStringLiteral(" 1234 "));
            gui::press(d.txtAccessCode, ui::vbKeyReturn);
        });
        // ValidateTransactionUser shows the dialog in post mode and returns the validated ID.
        QCOMPARE(userAccess::ValidateTransactionUser(), QStringLiteral("hn01"));

        QVERIFY(responder.verify());
        QCOMPARE(g().TransactionUserID, QStringLiteral("hn01"));
        QCOMPARE(g().TransactionUserName, QStringLiteral("DELA PAZ, HELEN RAMOS"));
        // In post mode CancelReason is left untouched.
        QCOMPARE(g().CancelReason, QStringLiteral("EARLIER REASON"));
        const auto calls = bench.fx.callsTo(CheckProcedure);
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].values,
            (QVariantList { QStringLiteral("hn01"),
                modEncryption::ScrambleAccessCode("E", modEncryption::accessKey(), "1234"),
                QStringLiteral("PACU") }));
        QVERIFY(!ui::forms().isLoaded<Dialog>());
    }

    void refusedUserClosesTheDialog_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("accessCode");
        QTest::newRow("wrong access code") << "HN01"
                                           << "4321";
        QTest::newRow("no Recovery Room department") << "LB01"
                                                     << "1234";
        // Even empty boxes reach the stored procedure: each row expects exactly one call and the
        // unauthorized message.
        QTest::newRow("empty boxes") << ""
                                     << "";
        QTest::newRow("an apostrophe is swallowed, not sent") << "HN01' OR '1'='1"
                                                              << "1234";
    }
    void refusedUserClosesTheDialog()
    {
        QFETCH(QString, userId);
        QFETCH(QString, accessCode);
        UserAccessBench bench;
        g().StationCode = QStringLiteral(" RR ");
        g().StationName = QStringLiteral("RECOVERY ROOM ");
        g().TransactionUserID = QStringLiteral("HN01");
        g().TransactionUserName = QStringLiteral("DELA PAZ, HELEN RAMOS");
        testing::UiResponder responder;
        responder.expect(Unauthorized).title(QStringLiteral("Notification")).buttons(ui::vbInformation);
        responder.onModal<Dialog>([&](Dialog& d) {
            // The previous user's ID, set just above, is already cleared by the time the dialog
            // shows, so a refusal cannot leave the earlier user in place.
            QVERIFY(g().TransactionUserID.isEmpty());
            signIn(d, userId, accessCode);
            gui::press(d.txtAccessCode, ui::vbKeyReturn);
        });
        openAsCaller(1);

        QVERIFY(responder.verify());
        QCOMPARE(g().TransactionUserID, QString());
        QCOMPARE(g().TransactionUserName, QString());
        QVERIFY(!ui::forms().isLoaded<Dialog>());
        QCOMPARE(bench.fx.callsTo(CheckProcedure).size(), size_t(1));
        if (userId.contains('\''))
            QCOMPARE(bench.fx.callsTo(CheckProcedure)[0].values.at(0), QVariant("HN01 OR 1=1"));
    }

    // Cancel mode: the reason, required only while the hospital asks for it.
    void cancelMode_data()
    {
        QTest::addColumn<bool>("reasonRequired");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("cancelReason");
        QTest::newRow("required and given") << true << "WRONG ENTRY"
                                            << "WRONG ENTRY";
        // The line break becomes two spaces, as in "WRONG  ENTRY", and blanks at the ends are
        // trimmed.
        QTest::newRow("two lines on one line") << true << "WRONG\nENTRY"
                                               << "WRONG  ENTRY";
        QTest::newRow("blanks round it") << true << "  DUPLICATE "
                                         << "DUPLICATE";
        // With the setting off an empty reason is accepted. The earlier CancelReason is still
        // replaced by the empty one.
        QTest::newRow("not required, none given") << false << ""
                                                  << "";
        QTest::newRow("not required, given") << false << "ITEM NOT USED\n"
                                             << "ITEM NOT USED";
    }
    void cancelMode()
    {
        QFETCH(bool, reasonRequired);
        QFETCH(QString, reason);
        QFETCH(QString, cancelReason);
        UserAccessBench bench;
        g().IsAllowEntryOfReasonForCancellation = reasonRequired;
        g().CancelReason = QStringLiteral("EARLIER REASON");
        testing::UiResponder responder;
        responder.onModal<Dialog>([&](Dialog& d) {
            QVERIFY(d.fraRemarks->isVisible());
            QCOMPARE(d.fraRemarks->title(), QStringLiteral("Reason"));
            QVERIFY(d.cmdOK->isVisible());
            signIn(d, QStringLiteral("SN01"), QStringLiteral("1234"));
            d.txtRemarks->setPlainText(reason);
            gui::click(d.cmdOK);
        });
        openAsCaller(1);

        QVERIFY(responder.verify());
        QCOMPARE(g().TransactionUserID, QStringLiteral("SN01"));
        QCOMPARE(g().CancelReason, cancelReason);
        // A completed submit puts the mode back to 0, so the next caller must set it again.
        QCOMPARE(ui::forms().get<Dialog>().PostOrCancel, qint16(0));
    }

    // A missing reason keeps the dialog open; leaving it then by any way but
    // a completed submit leaves no validated user behind.
    void missingReasonThenLeaving_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Esc") << false;
        QTest::newRow("close box") << true;
    }
    void missingReasonThenLeaving()
    {
        QFETCH(bool, closeBox);
        UserAccessBench bench;
        g().IsAllowEntryOfReasonForCancellation = true;
        testing::UiResponder responder;
        responder.expect(NoReason).title(QStringLiteral("Notification")).buttons(ui::vbCritical);
        responder.onModal<Dialog>([&](Dialog& d) {
            signIn(d, QStringLiteral("SN01"), QStringLiteral("1234"));
            // A reason made only of blanks and line breaks counts as missing. The dialog shows the
            // critical box, stays open and moves focus to the reason box.
            d.txtRemarks->setPlainText(QStringLiteral("  \n \r\n  "));
            gui::press(d.txtAccessCode, ui::vbKeyReturn);
            QVERIFY(d.isVisible());
            QVERIFY(d.txtRemarks->hasFocus());
            if (closeBox)
                gui::closeBox(&d);
            else
                gui::press(d.txtRemarks, ui::vbKeyEscape);
        });
        openAsCaller(1);

        QVERIFY(responder.verify());
        // Leaving after the refusal clears the user ID, the name and CancelReason, even though the
        // user check itself had passed.
        QCOMPARE(g().TransactionUserID, QString());
        QCOMPARE(g().TransactionUserName, QString());
        QCOMPARE(g().CancelReason, QString());
        QVERIFY(!ui::forms().isLoaded<Dialog>());
        QCOMPARE(ui::forms().get<Dialog>().PostOrCancel, qint16(0));
    }

    // After a missing reason the next submit checks the user again.
    void missingReasonThenReasonGiven()
    {
        UserAccessBench bench;
        g().IsAllowEntryOfReasonForCancellation = true;
        testing::UiResponder responder;
        responder.expect(NoReason);
        responder.onModal<Dialog>([&](Dialog& d) {
            signIn(d, QStringLiteral("SN01"), QStringLiteral("1234"));
            gui::click(d.cmdOK);
            gui::type(d.txtRemarks, QStringLiteral("PATIENT REFUSED"));
            gui::click(d.cmdOK);
        });
        openAsCaller(1);

        QVERIFY(responder.verify());
        QCOMPARE(g().TransactionUserID, QStringLiteral("SN01"));
        QCOMPARE(g().CancelReason, QStringLiteral("PATIENT REFUSED"));
        // Two calls: each submit runs the user check before it tests the reason, so the first
        // submit, refused for its reason, is counted too.
        QCOMPARE(bench.fx.callsTo(CheckProcedure).size(), size_t(2));
    }

    // A save's prompt is left by Esc or Cancel without a user, and OK
    // submits as Enter does.
    void leavingOrSubmittingInPostMode_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("user");
        QTest::newRow("Esc") << "Esc"
                             << "";
        QTest::newRow("Cancel") << "Cancel"
                                << "";
        QTest::newRow("OK") << "OK"
                            << "HN01";
    }
    void leavingOrSubmittingInPostMode()
    {
        QFETCH(QString, how);
        QFETCH(QString, user);
        UserAccessBench bench;
        g().TransactionUserID = QStringLiteral("HN01");
        g().TransactionUserName = QStringLiteral("DELA PAZ, HELEN RAMOS");
        testing::UiResponder responder;
        responder.onModal<Dialog>([&](Dialog& d) {
            signIn(d, QStringLiteral("HN01"), QStringLiteral("1234"));
            if (how == QLatin1String("Esc"))
                gui::press(d.txtAccessCode, ui::vbKeyEscape);
            else
                gui::click(how == QLatin1String("OK") ? d.cmdOK : d.cmdCancel);
        });
        QCOMPARE(userAccess::ValidateTransactionUser(), user);
        QVERIFY(responder.verify());
        QCOMPARE(g().TransactionUserName.isEmpty(), user.isEmpty());
        // Esc and Cancel never reach the stored procedure and clear the preset name. OK submits
        // once and keeps HN01.
        QCOMPARE(bench.fx.callsTo(CheckProcedure).size(), size_t(user.isEmpty() ? 0 : 1));
    }

    // "Search CM Remarks": the picked remark is added unless the reason
    // already holds it in the same case.
    void stockRemarkIsAdded_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty reason") << ""
                                      << "WRONG ENTRY";
        // Emptiness is judged on the trimmed text, but the blanks stay. So "  " gets the remark
        // without a comma, while "TYPO" gets ", " before it.
        QTest::newRow("blank reason") << "  "
                                      << "  WRONG ENTRY";
        QTest::newRow("a reason") << "TYPO"
                                  << "TYPO, WRONG ENTRY";
        QTest::newRow("already there") << "A WRONG ENTRY"
                                       << "A WRONG ENTRY";
        // The check for an existing remark is case-sensitive: "wrong entry" does not stop "WRONG
        // ENTRY" from being added.
        QTest::newRow("there in another case") << "wrong entry"
                                               << "wrong entry, WRONG ENTRY";
    }
    void stockRemarkIsAdded()
    {
        QFETCH(QString, reason);
        QFETCH(QString, after);
        UserAccessBench bench;
        testing::UiResponder responder;
        responder.onModal<Dialog>([&](Dialog& d) {
            d.txtRemarks->setPlainText(reason);
            gui::click(d.Command1);
            QCOMPARE(d.txtRemarks->toPlainText(), after);
            gui::press(d.txtUserID, ui::vbKeyEscape);
        });
        // This handler runs while Command1's click is still inside the dialog's handler. The
        // picked cell, row 1 column 2, holds the remark.
        responder.onModal<frmCMRemarks>([](frmCMRemarks& picker) {
            QCOMPARE(picker.mshFlexCMRemarks->TextMatrix(1, 2), QStringLiteral("WRONG ENTRY"));
            gui::doubleClickCell(picker.mshFlexCMRemarks, 1, 2);
        });
        openAsCaller(1);
        QVERIFY(responder.verify());
    }

    void apostropheIsSwallowedEverywhere()
    {
        UserAccessBench bench;
        testing::UiResponder responder;
        responder.onModal<Dialog>([](Dialog& d) {
            gui::type(d.txtUserID, QStringLiteral("H'N"));
            gui::type(d.txtRemarks, QStringLiteral("O'CLOCK"));
            // Apostrophes are dropped as they are typed in both the ID box and the reason box, not
            // only when the text is sent.
            QCOMPARE(d.txtUserID->text(), QStringLiteral("HN"));
            QCOMPARE(d.txtRemarks->toPlainText(), QStringLiteral("OCLOCK"));
            gui::press(d.txtUserID, ui::vbKeyEscape);
        });
        openAsCaller(1);
        QVERIFY(responder.verify());
    }

    // A database error during the check shows the error box; nobody is validated.
    void databaseErrorDuringTheCheck()
    {
        UserAccessBench bench;
        // Replaces the check with one that throws, so the submit fails inside the call.
        bench.fx.addProcedure(CheckProcedure, QStringLiteral("userid, accesscode, deptcode"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("Connection lost."));
            });
        testing::UiResponder responder;
        // The error's own text is followed by the same IT notice that the user log report shows
        // when the connection is missing.
        responder.expect(QStringLiteral("Connection lost.\r\n\r\nPlease notify your IT department."));
        responder.onModal<Dialog>([](Dialog& d) {
            signIn(d, QStringLiteral("HN01"), QStringLiteral("1234"));
            gui::press(d.txtAccessCode, ui::vbKeyReturn);
            // After the error the dialog stays open, and only the Esc then closes it with no user.
            QVERIFY(d.isVisible());
            gui::press(d.txtAccessCode, ui::vbKeyEscape);
        });
        QCOMPARE(userAccess::ValidateTransactionUser(), QString());
        QVERIFY(responder.verify());
    }
};

RR_REGISTER_TEST(ValidationTest);
#include "tst_validation.moc"
