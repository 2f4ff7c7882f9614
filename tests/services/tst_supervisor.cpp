// The supervisor approval: the supervisor who signs in must be valid for the
// department and hold the supervisory right "29" himself, whoever is logged
// in at the desk.
#include "UserAccessBench.h"

#include "services/frmSupervisorAccessCode.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

namespace {

using Dialog = frmSupervisorAccessCode;

// The responder compares these texts exactly, including the department named in parentheses.
const QString NoRight = QStringLiteral("Sorry, you don't have supervisory rights.");
const QString Unauthorized = QStringLiteral("Unauthorized User for this department(RR-RECOVERY ROOM)");

} // namespace

// Each test builds a UserAccessBench for the desk user and queues actions for the modal dialog. It
// then shows the dialog and checks the globals the dialog leaves behind.
class SupervisorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void approval_data()
    {
        QTest::addColumn<QString>("desk"); // the user logged in at the desk
        QTest::addColumn<QString>("supervisor");
        QTest::addColumn<QString>("accessCode");
        // An empty message means no message box is expected. supervisorId, cancelReason and
        // userName are the globals expected after the dialog closes.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("supervisorId");
        QTest::addColumn<QString>("cancelReason");
        QTest::addColumn<QString>("userName");

        // HN01 and SV01 hold right 29; SN01 and CL01 do not.
        QTest::newRow("supervisor with right 29 at a desk without it") << "SN01"
                                                                       << " hn01 "
                                                                       << "1234"
                                                                       << ""
                                                                       << "hn01"
                                                                       << "Allowed "
                                                                       << "DELA PAZ, HELEN RAMOS";
        QTest::newRow("supervisor of every station") << "CL01"
                                                     << "SV01"
                                                     << "1234"
                                                     << ""
                                                     << "SV01"
                                                     << "Allowed "
                                                     << "GARCIA, VICTORIA SALAS";
        // The signing user lacks right 29, so no approval is given. TransactionUserName is still
        // set to that user's name.
        QTest::newRow("signing user without right 29 at a desk with it") << "HN01"
                                                                         << "SN01"
                                                                         << "1234" << NoRight << ""
                                                                         << ""
                                                                         << "AQUINO, SARAH NIEVES";
        // A wrong code and a user of another department both produce the Unauthorized message, and
        // TransactionUserName ends empty.
        QTest::newRow("wrong access code") << "HN01"
                                           << "SV01"
                                           << "0000" << Unauthorized << ""
                                           << ""
                                           << "";
        QTest::newRow("not of the department") << "HN01"
                                               << "LB01"
                                               << "1234" << Unauthorized << ""
                                               << ""
                                               << "";
    }
    void approval()
    {
        QFETCH(QString, desk);
        QFETCH(QString, supervisor);
        QFETCH(QString, accessCode);
        QFETCH(QString, message);
        QFETCH(QString, supervisorId);
        QFETCH(QString, cancelReason);
        QFETCH(QString, userName);
        UserAccessBench bench(desk);
        // Earlier values show that opening the dialog clears SupervisorID and CancelReason, and
        // that every outcome overwrites TransactionUserName.
        g().SupervisorID = QStringLiteral("EARLIER");
        g().CancelReason = QStringLiteral("EARLIER REASON");
        g().TransactionUserName = QStringLiteral("EARLIER USER");
        testing::UiResponder responder;
        // The responder expects a message box only when a message is given. verify fails if a box
        // is missing or unexpected.
        if (!message.isEmpty())
            responder.expect(message).title(QStringLiteral("Notification")).buttons(ui::vbInformation);
        responder.onModal<Dialog>([&](Dialog& d) {
            QCOMPARE(d.lblHeading[0]->text(), QStringLiteral("Supervisor Access"));
            QCOMPARE(d.lblHeading[1]->text(), QStringLiteral("Please sign in to validate user."));
            QCOMPARE(d.lblHeading[2]->text(), QStringLiteral("User ID/Code"));
            QCOMPARE(d.lblHeading[3]->text(), QStringLiteral("User Password"));
            QCOMPARE(d.cmdOption[0]->text(), QStringLiteral("OK"));
            QCOMPARE(d.cmdOption[1]->text(), QStringLiteral("Close"));
            // Cleared on opening.
            QCOMPARE(g().SupervisorID, QString());
            QCOMPARE(g().CancelReason, QString());
            signIn(d, supervisor, accessCode);
            // Return in the access-code field submits the sign-in just as OK does.
            gui::press(d.txtAccessCode, ui::vbKeyReturn);
        });
        ui::forms().showModal<Dialog>();

        QVERIFY(responder.verify());
        QCOMPARE(g().SupervisorID, supervisorId);
        QCOMPARE(g().CancelReason, cancelReason);
        QCOMPARE(g().TransactionUserName, userName);
        // The dialog is unloaded after approval and after refusal alike.
        QVERIFY(!ui::forms().isLoaded<Dialog>());
    }

    // The right is read under the supervisor typed, not the desk's user.
    void rightIsReadUnderTheSupervisor()
    {
        UserAccessBench bench(QStringLiteral("SN01"));
        testing::UiResponder responder;
        responder.onModal<Dialog>([](Dialog& d) {
            signIn(d, QStringLiteral("HN01"), QStringLiteral("1234"));
            gui::click(d.cmdOption[0]);
        });
        ui::forms().showModal<Dialog>();

        QVERIFY(responder.verify());
        // Exactly one statement runs, and its only bound value is the typed ID HN01, not the desk
        // user SN01.
        QCOMPARE(bench.fx.statements().size(), 1);
        QCOMPARE(bench.fx.log().back().values, QVariantList { QStringLiteral("HN01") });
    }

    void leavingWithoutApproval_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Close") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void leavingWithoutApproval()
    {
        // 0 is the Close button, 1 is Esc in the access-code field, and 2 is the window's close
        // box.
        QFETCH(int, way);
        UserAccessBench bench;
        testing::UiResponder responder;
        responder.onModal<Dialog>([&](Dialog& d) {
            signIn(d, QStringLiteral("HN01"), QStringLiteral("1234"));
            if (way == 0)
                gui::click(d.cmdOption[1]);
            else if (way == 1)
                gui::press(d.txtAccessCode, ui::vbKeyEscape);
            else
                gui::closeBox(&d);
        });
        // The value is set before showing the dialog. Opening clears it, and none of the three
        // ways out restores it or touches the database.
        g().CancelReason = QStringLiteral("Allowed ");
        ui::forms().showModal<Dialog>();

        QVERIFY(responder.verify());
        QCOMPARE(g().SupervisorID, QString());
        QCOMPARE(g().CancelReason, QString());
        QVERIFY(bench.fx.calls().isEmpty());
        QVERIFY(!ui::forms().isLoaded<Dialog>());
    }

    void apostropheIsSwallowed()
    {
        UserAccessBench bench;
        testing::UiResponder responder;
        responder.onModal<Dialog>([](Dialog& d) {
            // The apostrophe keystroke is dropped, so the field holds "HN01".
            gui::type(d.txtUserID, QStringLiteral("H'N01"));
            QCOMPARE(d.txtUserID->text(), QStringLiteral("HN01"));
            gui::click(d.cmdOption[1]);
        });
        ui::forms().showModal<Dialog>();
        QVERIFY(responder.verify());
    }
};

RR_REGISTER_TEST(SupervisorTest);
#include "tst_supervisor.moc"
