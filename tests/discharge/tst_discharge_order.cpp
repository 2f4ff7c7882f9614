// The discharge order of the workspace's patient: the load with and without
// an order, the buttons by record status, the final send, the revoke and the
// close once billing has forwarded the processing sheet.
#include "discharge/frmHBPS.h"
#include "platform/data/Error.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimeEdit>

using testing::UiResponder;
namespace gui = testing::gui;

namespace {

const QString kPatient = QStringLiteral("24000101");
const QString kHospNum = QStringLiteral("100001");

// Queues one answer for the next user-validation dialog. It checks that the dialog was opened in
// the expected PostOrCancel mode, fills the user and access code, and clicks OK. The send path
// uses mode 0 and the revoke path uses mode 1.
void validate(UiResponder& ui, const QString& user, qint16 mode)
{
    ui.onModal<frmTransaction_UserValidation>([user, mode](frmTransaction_UserValidation& d) {
        QCOMPARE(d.PostOrCancel, mode);
        d.txtUserID->setText(user);
        d.txtAccessCode->setText(QStringLiteral("1234"));
        // Only the revoke path gets remarks; revokeAsksAgainUntilAUserValidates later reads this
        // text back as RevokeReason.
        if (mode == 1)
            d.txtRemarks->setPlainText(QStringLiteral("WRONG PATIENT"));
        gui::click(d.cmdOK);
    });
}

// Closes the dialog through Unload instead of OK, so the caller behaves as if no user had been
// validated.
void cancelValidation(UiResponder& ui)
{
    ui.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) { d.Unload(); });
}

} // namespace

// init gives each slot a fresh ProgramBench. cleanup unloads frmHBPS before dropping the bench, so
// no discharge window carries over into the next slot.
class TestDischargeOrder : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::ProgramBench> bench;

    // The log is cleared after openPatient, so callsTo only counts calls made by the discharge
    // window. A test that needs an order row calls putOrder before this, because the window reads
    // the order as it loads.
    frmHBPS& open()
    {
        bench->openPatient(kHospNum, kPatient, 0);
        bench->fx.clearLog();
        frmHBPS& w = ui::forms().get<frmHBPS>();
        w.Show();
        return w;
    }

    // Deletes first so the patient has exactly one notice row. Passing withOperation = false
    // stores a null OperationDate, which orderWithoutOperationLoadsWithNo expects to load as the
    // "No" option.
    void putOrder(const QString& status, bool withOperation = true)
    {
        bench->fx.exec(
            QStringLiteral("DELETE FROM STATION.TBNURSEDISCHARGENOTICE WHERE IDNUM = ?"), { kPatient });
        bench->fx.insert(QStringLiteral("STATION..TBNURSEDISCHARGENOTICE"),
            { { "IDNUM", kPatient }, { "RECORDSTATUS", status },
                { "OrderedDate", QStringLiteral("2024-05-14 08:15:00") },
                { "BillUpTo", QStringLiteral("2024-05-15 00:00:00") },
                { "OperationDate",
                    withOperation ? QVariant(QStringLiteral("2024-05-13 10:00:00")) : QVariant() },
                { "Procedures", QStringLiteral("APPENDECTOMY") },
                { "FinalDiagnosis", QStringLiteral("APPENDICITIS") },
                { "MedicalFees", QStringLiteral("DR. ALVARO 1000") }, { "Remarks", QVariant() },
                { "Noticedate", QStringLiteral("2024-05-14 08:20:00") } });
    }

private slots:
    void init() { bench = std::make_unique<testing::ProgramBench>(); }
    // The form is unloaded while the bench that backs it still exists.
    void cleanup()
    {
        ui::forms().unload<frmHBPS>();
        bench.reset();
    }

    // With no notice row, both dates default to the fixture's default now. "Without operation" is
    // chosen, send is on, revoke is off, and the status panels and LoadedStatus are empty.
    void withoutOrderStartsTodayAndSendsTheFinalNotice()
    {
        frmHBPS& w = open();
        const QDate today = testing::SuiteFixture::defaultNow().date();
        QCOMPARE(w.dtpOrder->date(), today);
        QCOMPARE(w.dtpBill->date(), today);
        QVERIFY(w.optWithOperation[1]->isChecked());
        QVERIFY(!w.txtOperation->isEnabled());
        QVERIFY(w.Command1[1]->isEnabled());
        QVERIFY(!w.cmdRevoke->isEnabled());
        QVERIFY(w.StatusBar1[3]->text().isEmpty());
        QVERIFY(w.StatusBar1[5]->text().isEmpty());
        QVERIFY(w.LoadedStatus().isEmpty());

        w.txtMedDiagnosis->setPlainText(QStringLiteral("S/P CHOLECYSTECTOMY"));
        // The disabled operation box is filled anyway. Argument 7 must still go out empty, and
        // OperationDate must stay null.
        w.txtOperation->setPlainText(QStringLiteral("NOT SENT WITHOUT OPERATION"));
        {
            // Answers are queued before the click that raises the dialog; the block ends the
            // responder before the checks below.
            UiResponder ui;
            validate(ui, QStringLiteral("HN01"), 0);
            w.Command1_Click(1);
        }
        // A successful send unloads the window.
        QVERIFY(!ui::forms().isLoaded<frmHBPS>());
        const auto sent = bench->fx.callsTo(QStringLiteral("STATION..Nurse_SendDcrNotice"));
        QCOMPARE(int(sent.size()), 1);
        const QVariantList args = sent.front().values;
        // The procedure is called with exactly 14 positional values.
        QCOMPARE(args.size(), 14);
        // Every date goes out as MM/DD/YYYY hh:mm:ss AM/PM, whatever the workstation's form.
        const QRegularExpression form(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d [AP]M$"));
        // Positions 2 to 5 must be in the fixed 12-hour form. For example, today's date at
        // midnight goes out at position 4 as the MM/dd/yyyy date followed by " 12:00:00 AM".
        for (int i : { 2, 3, 4, 5 })
            QVERIFY2(form.match(args[i].toString()).hasMatch(), qPrintable(args[i].toString()));
        QCOMPARE(args[4].toString(),
            today.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 12:00:00 AM"));
        QCOMPARE(args[7].toString(), QString());
        // Status F is what is sent here and what is stored in the row checked below.
        QCOMPARE(args[10].toString(), QStringLiteral("F"));
        QCOMPARE(args[12].toString(), QStringLiteral("I"));
        QCOMPARE(args[13].toString(), QStringLiteral("RR"));
        // The stored row keeps a null OperationDate because "without operation" was chosen, and
        // keeps the diagnosis exactly as typed.
        const data::Recordset row
            = bench->fx.select(QStringLiteral("SELECT RECORDSTATUS, OperationDate, FinalDiagnosis FROM "
                                              "STATION.TBNURSEDISCHARGENOTICE WHERE IDNUM = ?"),
                { kPatient });
        QVERIFY(!row.EOF());
        QCOMPARE(row.text(QStringLiteral("RECORDSTATUS")), QStringLiteral("F"));
        QVERIFY(row.isNull(QStringLiteral("OperationDate")));
        QCOMPARE(row.text(QStringLiteral("FinalDiagnosis")), QStringLiteral("S/P CHOLECYSTECTOMY"));
    }

    // The patient type sent is the patient list's choice while the list is
    // loaded, else the type of the patient opened; asking loads no list.
    void sentPatientTypeFollowsThePatientList_data()
    {
        // A value of -1 means frmSearch is never loaded in that row.
        QTest::addColumn<int>("listChoice"); // optPatientType index; -1: the list is not loaded
        QTest::addColumn<QString>("openedType");
        QTest::addColumn<QString>("sent");
        QTest::newRow("no list, admission opened") << -1 << "I"
                                                   << "I";
        QTest::newRow("no list, visit opened") << -1 << "O"
                                               << "O";
        QTest::newRow("list on out-patients") << 1 << "I"
                                              << "O";
        QTest::newRow("list on in-patients") << 0 << "O"
                                             << "I";
    }
    void sentPatientTypeFollowsThePatientList()
    {
        QFETCH(int, listChoice);
        QFETCH(QString, openedType);
        QFETCH(QString, sent);
        bench->openPatient(kHospNum, kPatient, 0);
        // The list choice is set between openPatient and clearLog, which is why this slot does not
        // use open().
        if (listChoice >= 0)
            ui::forms().get<frmSearch>().optPatientType[listChoice]->setChecked(true);
        // Written after openPatient, so this row's type is the one in effect when the window
        // sends.
        g().PatientType = openedType;
        bench->fx.clearLog();
        frmHBPS& w = ui::forms().get<frmHBPS>();
        w.Show();
        w.txtMedDiagnosis->setPlainText(QStringLiteral("S/P CHOLECYSTECTOMY"));
        {
            UiResponder ui;
            validate(ui, QStringLiteral("HN01"), 0);
            w.Command1_Click(1);
        }
        QCOMPARE(ui::forms().isLoaded<frmSearch>(), listChoice >= 0);
        const auto calls = bench->fx.callsTo(QStringLiteral("STATION..Nurse_SendDcrNotice"));
        QCOMPARE(int(calls.size()), 1);
        // Position 12 carries the patient type.
        QCOMPARE(calls.front().values.at(12).toString(), sent);
    }

    void buttonsFollowTheStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("revoke");
        QTest::addColumn<bool>("noticeShown");
        // The expected state for each status. The lower-case row expects both buttons on and no
        // notice text, and LoadedStatus gives the status back as stored.
        QTest::newRow("processing sheet printed") << "P" << false << false << true;
        QTest::newRow("sent") << "F" << true << true << true;
        QTest::newRow("revoked") << "R" << false << false << false;
        QTest::newRow("lower case") << "y" << true << true << false;
    }
    void buttonsFollowTheStatus()
    {
        QFETCH(QString, status);
        QFETCH(bool, send);
        QFETCH(bool, revoke);
        QFETCH(bool, noticeShown);
        putOrder(status);
        frmHBPS& w = open();
        QCOMPARE(w.Command1[1]->isEnabled(), send);
        QCOMPARE(w.cmdRevoke->isEnabled(), revoke);
        // Command1[2], which workspaceOpensTheOrder clicks to end the modal window, is enabled for
        // every status.
        QVERIFY(w.Command1[2]->isEnabled());
        QCOMPARE(!w.StatusBar1[5]->text().isEmpty(), noticeShown);
        // The order from putOrder has an operation date, so "with" is chosen. The operation box
        // shows the Procedures column, and the order time comes from OrderedDate.
        QVERIFY(w.optWithOperation[0]->isChecked());
        QVERIFY(w.txtOperation->isEnabled());
        QCOMPARE(w.txtOperation->toPlainText(), QStringLiteral("APPENDECTOMY"));
        QCOMPARE(w.dtpOrderTime->time(), QTime(8, 15));
        QCOMPARE(w.LoadedStatus(), status);
        // Takes one screenshot per status, named after it.
        testing::shoot(&w, QStringLiteral("discharge-order-") + status);
    }

    void orderWithoutOperationLoadsWithNo()
    {
        putOrder(QStringLiteral("F"), false);
        frmHBPS& w = open();
        QVERIFY(w.optWithOperation[1]->isChecked());
        // A null OperationDate also disables the operation date picker.
        QVERIFY(!w.dtpOperation->isEnabled());
    }

    // Cancelling validation keeps the window open, calls nothing and inserts no notice row.
    void cancelledValidationWritesNothing()
    {
        frmHBPS& w = open();
        {
            UiResponder ui;
            cancelValidation(ui);
            w.Command1_Click(1);
        }
        QVERIFY(ui::forms().isLoaded<frmHBPS>());
        QVERIFY(bench->fx.callsTo(QStringLiteral("STATION..Nurse_SendDcrNotice")).empty());
        QCOMPARE(bench->fx.count(QStringLiteral("STATION..TBNURSEDISCHARGENOTICE"),
                     QStringLiteral("IDNUM = ?"), { kPatient }),
            0);
    }

    void failedSaveShowsTheErrorAndKeepsTheWindow()
    {
        // Replaces the send procedure with one that throws. The user sees only a message
        // containing the generic IT-department text.
        bench->fx.addProcedure(QStringLiteral("STATION..Nurse_SendDcrNotice"), QString(),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("the notice table is locked"));
            });
        frmHBPS& w = open();
        w.txtRemarks->setPlainText(QStringLiteral("KEEP ME"));
        {
            UiResponder ui;
            validate(ui, QStringLiteral("HN01"), 0);
            ui.expectContaining(QStringLiteral("Please notify your IT department."));
            // The real button is clicked here, not Command1_Click, so the error path runs through
            // the button's signal.
            gui::click(w.Command1[1]);
        }
        QVERIFY(ui::forms().isLoaded<frmHBPS>());
        // The window and the typed remarks survive the failed save.
        QCOMPARE(w.txtRemarks->toPlainText(), QStringLiteral("KEEP ME"));
    }

    void revokeAsksAgainUntilAUserValidates()
    {
        putOrder(QStringLiteral("F"));
        frmHBPS& w = open();
        {
            UiResponder ui;
            // Answers are consumed in order: confirm, a validation by an unknown user that is
            // refused, a second question, then a valid validation. The second question must match
            // exactly, including its CR LF and double space.
            ui.expect(QStringLiteral("Are you sure you want to Revoke the Discharge Order?"), ui::vbYes);
            validate(ui, QStringLiteral("NOBODY"), 1);
            ui.expectContaining(QStringLiteral("Unauthorized User"));
            ui.expect(QStringLiteral("You have entered invalid user information! \r\n"
                                     "Are you sure you want to revoke  Discharge Order?"),
                ui::vbYes);
            validate(ui, QStringLiteral("HN01"), 1);
            ui.expect(QStringLiteral("Discharge Order Successfully Revoked!"));
            gui::click(w.cmdRevoke);
        }
        QVERIFY(!ui::forms().isLoaded<frmHBPS>());
        const data::Recordset row = bench->fx.select(
            QStringLiteral("SELECT RECORDSTATUS, RevokeBy, RevokeReason FROM STATION.TBNURSEDISCHARGENOTICE "
                           "WHERE IDNUM = ?"),
            { kPatient });
        // The revoke stores R, the validating user, and the remarks entered by validate in mode 1.
        QCOMPARE(row.text(QStringLiteral("RECORDSTATUS")), QStringLiteral("R"));
        QCOMPARE(row.text(QStringLiteral("RevokeBy")), QStringLiteral("HN01"));
        QCOMPARE(row.text(QStringLiteral("RevokeReason")), QStringLiteral("WRONG PATIENT"));
    }

    void forwardedSheetClosesTheWindow()
    {
        putOrder(QStringLiteral("Y"));
        frmHBPS& w = open();
        // Status Y still opens with send enabled; the close comes afterwards.
        QVERIFY(w.Command1[1]->isEnabled());
        UiResponder ui;
        ui.expect(QStringLiteral("The Patient`s Processing Sheet Has Been Forwarded To Billing..."));
        // The forwarded message and the unload arrive later from the event loop, not inside
        // open(). That is why the responder can be set up after open, and why QTRY polls for up to
        // 5000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!ui::forms().isLoaded<frmHBPS>(), 5000);
    }

    void workspaceOpensTheOrder()
    {
        bench->openPatient(kHospNum, kPatient, 0);
        UiResponder ui;
        // ShowDischargeOrder shows frmHBPS modally, so the handler has to click Command1[2] for
        // the hook to return.
        ui.onModal<frmHBPS>([](frmHBPS& d) { gui::click(d.Command1[2]); });
        workspace::hooks().ShowDischargeOrder();
    }
};
RR_REGISTER_TEST(TestDischargeOrder);

#include "tst_discharge_order.moc"
