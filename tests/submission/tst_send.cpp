// Sending the orders cart from the workspace's "&Save": the checks in their
// order, the room check, the validation loop, the requesting doctor, and what
// a send leaves behind, sent or failed.
#include "SendBench.h"
#include "support/OrderingPage.h"

#include "ordering/OrdersCart.h"
#include "ordering/frmPickList.h"
#include "platform/data/Error.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "services/frmRequestingDoctor.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

namespace {

// The admission every test works on: the updates, deletes and inserts below key on this IDNum, and
// the room check is expected to receive it as its first argument.
const QString kPatient = QStringLiteral("24000101");
// Asked after each cancelled validation. Answering Yes validates again, and answering No gives up
// the cart; the validation-loop tests queue their answers in that order.
const QString kWillNotBeSaved
    = QStringLiteral("Entered request(s) will not be save! \r\nDo you want to save and send the request(s)?");

// One x-ray order and one laboratory exam. A send of this cart writes two requests, an XR row and
// then an LB row, and because it holds a laboratory exam the laboratory form is shown.
void fillCart(SendBench& bench)
{
    bench.add(SendBench::order(QStringLiteral("XR"), QStringLiteral("2001"), QStringLiteral("Chest PA")));
    bench.add(SendBench::labOrder(QStringLiteral("1003"), QStringLiteral("FBS"), QStringLiteral("CHE")));
}

// The pick-list windows before a send, to tell afterwards which were closed
// (a closed window comes back as a new one when the catalogues are filled).
struct PickLists
{
    // Each window is looked up when a PickLists is constructed, so it has to be built after the
    // cart is filled and before Save is clicked.
    frmPickList* physicalTherapy = ordering::PickListWindow(QStringLiteral("frmPTFile"));
    frmPickList* nuclear = ordering::PickListWindow(QStringLiteral("frmNuclear"));
    frmPickList* heart = ordering::PickListWindow(QStringLiteral("frmHeart"));
    frmPickList* neurology = ordering::PickListWindow(QStringLiteral("frmNeuRoExams"));

    bool closedBySend() const
    {
        // Both the physical-therapy and nuclear windows must be replaced. If only one is replaced,
        // neither closedBySend nor untouched holds.
        return ordering::LoadedPickListWindow(QStringLiteral("frmPTFile")) != physicalTherapy
            && ordering::LoadedPickListWindow(QStringLiteral("frmNuclear")) != nuclear;
    }
    bool untouched() const
    {
        // Both windows must be the very ones captured, which is what a send that failed or was
        // never made leaves.
        return ordering::LoadedPickListWindow(QStringLiteral("frmPTFile")) == physicalTherapy
            && ordering::LoadedPickListWindow(QStringLiteral("frmNuclear")) == nuclear;
    }
    bool heartAndNeurologyKept() const
    {
        // The heart and neurology windows survive a send, whether it succeeds, is given up, or is
        // stopped by the room check.
        return ordering::LoadedPickListWindow(QStringLiteral("frmHeart")) == heart
            && ordering::LoadedPickListWindow(QStringLiteral("frmNeuRoExams")) == neurology;
    }
};

} // namespace

class SendTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- the checks, each stopping the send with the cart kept ----

    void checksStopTheSend_data()
    {
        // The setting column chooses what is changed in the data before the click. fillTheCart
        // decides whether fillCart runs. message, buttons and title describe the one box that must
        // appear.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("fillTheCart");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("title");
        // The box styles are held as ints so they fit the int column and can be handed straight to
        // the responder's buttons().
        const int exclamation = ui::vbExclamation;
        const int critical = ui::vbCritical;
        const int information = ui::vbInformation;
        const QString closed = QStringLiteral(
            "The patient's account has already been closed. \r\n\r\nIf you have transactions to make, please "
            "notify the Billing staff immediately for further instructions.");
        // With the same message on an empty cart, this row shows that the closed-account check
        // runs before the empty-cart check.
        QTest::newRow("closed account") << "closed" << true << closed << exclamation << "Notification";
        QTest::newRow("closed account comes before the empty cart")
            << "closed" << false << closed << exclamation << "Notification";
        QTest::newRow("final discharge order") << "final notice" << true
                                               << "Final discharge order was already sent for DELA CRUZ, "
                                                  "JUAN PEDRO.\r\n\r\nYou have to revoke the "
                                                  "discharge order to send additional requests."
                                               << critical << "Notification";
        // With the switch at 0, the discharge notice no longer stops the send, so the empty cart
        // is what stops it: "No data to save."
        QTest::newRow("final discharge order, switch off")
            << "final notice, switch off" << false << "No data to save." << information << "Notification";
        QTest::newRow("empty cart") << "" << false << "No data to save." << information << "Notification";
        // Both VELD rows expect the same box: a patient with no history row and a diagnosis of two
        // spaces are treated alike.
        QTest::newRow("no admitting diagnosis for VELD")
            << "VELD, no diagnosis" << true
            << "Please provide admitting diagnosis before sending any requests." << critical << "Information";
        QTest::newRow("blank admitting diagnosis for VELD")
            << "VELD, blank diagnosis" << true
            << "Please provide admitting diagnosis before sending any requests." << critical << "Information";
    }

    // Each row must stop the send before anything is written. The cart, the request count, the
    // status lists and the Save button are all checked afterwards.
    void checksStopTheSend()
    {
        QFETCH(QString, setting);
        QFETCH(bool, fillTheCart);
        QFETCH(QString, message);
        QFETCH(int, buttons);
        QFETCH(QString, title);

        SendBench bench;
        frmFinal& w = bench.open();
        QCOMPARE(w.txtPatient->text(), QStringLiteral("DELA CRUZ, JUAN PEDRO"));
        if (fillTheCart)
            fillCart(bench);
        // A billing date on the account is what makes it closed.
        if (setting == QLatin1String("closed"))
            bench.fx.exec(
                QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = ?"),
                { bench.fx.now(), kPatient });
        // Both final-notice rows insert the same F notice. Only the NoRequestingAfterFinalNotice
        // switch differs: 0 for the row ending in "off", and 1 otherwise.
        if (setting.startsWith(QLatin1String("final notice"))) {
            bench.fx.insert(QStringLiteral("STATION..TBNURSEDISCHARGENOTICE"),
                { { "IDNUM", kPatient }, { "RECORDSTATUS", "F" }, { "Noticedate", bench.fx.now() } });
            bench.setNursingSwitch(QStringLiteral("NoRequestingAfterFinalNotice"),
                setting.endsWith(QLatin1String("off")) ? 0 : 1);
        }
        // The admitting-diagnosis check applies only under this client name. "no diagnosis"
        // removes the history row, and any other VELD setting blanks the field.
        if (setting.startsWith(QLatin1String("VELD"))) {
            bench.setHospitalSwitch(QStringLiteral("clientname"), QStringLiteral("VELD"));
            if (setting.endsWith(QLatin1String("no diagnosis")))
                bench.fx.exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"),
                    { kPatient });
            else
                bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET ADMDiagnosis = '  ' "
                                             "WHERE IDNum = ?"),
                    { kPatient });
        }
        // Taken after the setup, so the comparisons see only what the click changed.
        const int requestsBefore = bench.requests();
        const int orders = bench.cartCount();

        // The responder is armed before the click because the box is modal and appears during the
        // click.
        testing::UiResponder r;
        r.expect(message).title(title).buttons(buttons);
        gui::click(testing::orderingPage(w).cmdSave);

        QVERIFY(r.verify());
        QCOMPARE(bench.cartCount(), orders);
        QCOMPARE(bench.requests(), requestsBefore);
        // No reload of the status lists: a stopped send leaves the workspace lists as they were.
        QCOMPARE(bench.statusReloads, 0);
        QVERIFY(testing::orderingPage(w).cmdSave->isEnabled());
    }

    // Without the VELD client name, the missing history row does not stop the send; the validation
    // dialog is reached instead.
    void admittingDiagnosisIsAskedForVeldOnly()
    {
        SendBench bench;
        frmFinal& w = bench.open();
        bench.fx.exec(
            QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"), { kPatient });
        fillCart(bench);
        testing::UiResponder r;
        SendBench::cancelValidation(r);
        r.expect(kWillNotBeSaved, ui::vbNo);
        gui::click(testing::orderingPage(w).cmdSave);
        QVERIFY(r.verify());
        // No recorded statement may query ADMDiagnosis. This shows the diagnosis lookup is skipped
        // entirely for other clients, not just tolerated.
        for (const QString& statement : bench.fx.statements())
            QVERIFY2(!statement.contains(QStringLiteral("isnull(ADMDiagnosis"), Qt::CaseInsensitive),
                qPrintable(statement));
    }

    // ---- the room check ----

    void aMovedPatientLosesTheCart()
    {
        SendBench bench;
        frmFinal& w = bench.open();
        fillCart(bench);
        // Captured before the room changes so that the windows the check closes can be told apart.
        const PickLists windows;
        // Moves the patient in the database after the workspace opened, so the room the workspace
        // holds no longer matches.
        bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'W3-302' WHERE IDNum = ?"),
            { kPatient });
        const int requestsBefore = bench.requests();

        testing::UiResponder r;
        // The new room and its station are joined into this text. The two spaces before "-W3" are
        // part of what is shown.
        r.expect(QStringLiteral("Patient is transfered to room W3-302  -W3"))
            .title(QCoreApplication::applicationName())
            .buttons(ui::vbOKOnly);
        gui::click(testing::orderingPage(w).cmdSave);

        QVERIFY(r.verify());
        // Unlike the other checks, a moved patient loses the cart, yet no request is written and
        // the lists are not reloaded.
        QCOMPARE(bench.cartCount(), 0);
        QCOMPARE(bench.requests(), requestsBefore);
        QCOMPARE(bench.statusReloads, 0);
        QVERIFY(windows.closedBySend());
        QVERIFY(windows.heartAndNeurologyKept());
        // The room check is called once, with the patient, hospital number and room the workspace
        // opened with: "RR-01", not the new "W3-302".
        const auto checks = bench.fx.callsTo(QStringLiteral("STATION..Nurse_CheckPatientRoom"));
        QCOMPARE(checks.size(), size_t(1));
        QCOMPARE(checks.front().values,
            (QVariantList { kPatient, QStringLiteral("100001"), QStringLiteral("RR-01") }));
    }

    // ---- the validation loop ----

    void cancellingAndAnsweringNoDropsTheCart()
    {
        // Three rounds of cancel: Yes, Yes, then No. Giving up empties the cart as a send would,
        // but writes nothing.
        SendBench bench;
        frmFinal& w = bench.open();
        fillCart(bench);
        const PickLists windows;
        const int requestsBefore = bench.requests();

        testing::UiResponder r;
        SendBench::cancelValidation(r);
        // Only the first prompt is checked for title and buttons; the later ones are matched by
        // text alone.
        r.expect(kWillNotBeSaved, ui::vbYes)
            .title(QStringLiteral("Message"))
            .buttons(ui::vbInformation | ui::vbYesNo);
        SendBench::cancelValidation(r);
        r.expect(kWillNotBeSaved, ui::vbYes);
        SendBench::cancelValidation(r);
        r.expect(kWillNotBeSaved, ui::vbNo);
        gui::click(testing::orderingPage(w).cmdSave);

        QVERIFY(r.verify());
        QCOMPARE(bench.cartCount(), 0);
        QCOMPARE(bench.requests(), requestsBefore);
        // Giving up still reloads the status lists once, just as a completed send does.
        QCOMPARE(bench.statusReloads, 1);
        QVERIFY(windows.closedBySend());
        QVERIFY(testing::orderingPage(w).cmdSave->isEnabled());
    }

    // The validation succeeds on its second attempt. The user given then, SN01, must be the
    // RequestBy of both rows, stamped with the send's time.
    void validatingAfterACancelSends()
    {
        SendBench bench;
        frmFinal& w = bench.open();
        fillCart(bench);
        const int requestsBefore = bench.requests();

        testing::UiResponder r;
        SendBench::cancelValidation(r);
        r.expect(kWillNotBeSaved, ui::vbYes);
        SendBench::validate(r, QStringLiteral("SN01"));
        SendBench::pickDoctor(r);
        gui::click(testing::orderingPage(w).cmdSave);

        QVERIFY(r.verify());
        QCOMPARE(bench.requests(), requestsBefore + 2);
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseCommunicationFile"),
                     QStringLiteral("RequestBy = 'SN01'"
                                    " AND RequestDate = ?"),
                     { bench.fx.now() }),
            2);
    }

    // ---- the send ----

    void aSendWritesEveryRowAndEmptiesTheCart()
    {
        SendBench bench;
        frmFinal& w = bench.open();
        fillCart(bench);
        const PickLists windows;
        const int requestsBefore = bench.requests();

        testing::UiResponder r;
        SendBench::validate(r);
        // Checked while the doctor dialog is open. Save is already disabled, and the doctor
        // offered is D003, whose name is later written to every row.
        r.onModal<frmRequestingDoctor>([&w](frmRequestingDoctor& d) {
            QVERIFY(!testing::orderingPage(w).cmdSave->isEnabled()); // no second send while this one runs
            QCOMPARE(d.txtRequestingDoctor[1]->text(), QStringLiteral("D003"));
            // Accepts the doctor shown.
            gui::click(d.cmdOption);
        });
        gui::click(testing::orderingPage(w).cmdSave);
        QVERIFY(r.verify());

        // Both rows are pending requests of this send, with its time and doctor.
        QCOMPARE(bench.requests(), requestsBefore + 2);
        // The send numbers its requests from 100020. The cast orders them numerically, so row 0 is
        // the first line of the cart.
        const data::Recordset sent = bench.fx.select(QStringLiteral(
            "SELECT RevenueID, ItemID, RecordStatus, RequestDate, DoctorCode, DoctorName, RequestBy "
            "FROM STATION.tbNurseCommunicationFile WHERE CAST(RequestNum AS INTEGER) >= 100020 "
            "ORDER BY CAST(RequestNum AS INTEGER)"));
        QCOMPARE(sent.RecordCount(), 2);
        // Rows follow cart order: the x-ray first, then the laboratory exam, whose revenue is LB.
        QCOMPARE(sent.value(0, 0).toString(), QStringLiteral("XR"));
        QCOMPARE(sent.value(1, 0).toString(), QStringLiteral("LB"));
        for (int row = 0; row < 2; ++row) {
            // An empty RecordStatus marks the request as pending.
            QCOMPARE(sent.value(row, 2).toString(), QString());
            QCOMPARE(sent.value(row, 3).toDateTime(), bench.fx.now());
            QCOMPARE(sent.value(row, 4).toString(), QStringLiteral("D003"));
            QCOMPARE(sent.value(row, 5).toString(), QStringLiteral("VILLANUEVA, ERNESTO"));
            // HN01 is recorded as RequestBy, although validate() was called here without naming a
            // user.
            QCOMPARE(sent.value(row, 6).toString(), QStringLiteral("HN01"));
        }
        // One log-book row for each request, keyed by the same numbers.
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseLogBook"),
                     QStringLiteral("RequestNum IN ('100020', '100021')")),
            2);

        // The cart is reset, the lists reloaded, the laboratory form shown.
        QCOMPARE(bench.cartCount(), 0);
        QCOMPARE(bench.statusReloads, 1);
        QVERIFY(windows.closedBySend());
        QVERIFY(windows.heartAndNeurologyKept());
        QVERIFY(testing::orderingPage(w).cmdSave->isEnabled());
        // Exactly one report viewer: the laboratory form, because the cart held a laboratory exam.
        QCOMPARE(int(testing::reportViewers().size()), 1);
    }

    // A single ultrasound order, sent with D001 picked in place of the offered D003.
    void theDoctorPickedIsTheRequestsDoctor()
    {
        SendBench bench;
        frmFinal& w = bench.open();
        bench.add(
            SendBench::order(QStringLiteral("US"), QStringLiteral("3001"), QStringLiteral("Whole abdomen")));
        testing::UiResponder r;
        SendBench::validate(r);
        SendBench::pickDoctor(r, QStringLiteral("D001"));
        gui::click(testing::orderingPage(w).cmdSave);
        QVERIFY(r.verify());
        const data::Recordset sent
            = bench.fx.select(QStringLiteral("SELECT DoctorCode, DoctorName FROM "
                                             "STATION.tbNurseCommunicationFile WHERE RequestNum = '100020'"));
        QCOMPARE(sent.text(QStringLiteral("DoctorCode")), QStringLiteral("D001"));
        QCOMPARE(sent.text(QStringLiteral("DoctorName")), QStringLiteral("ALVARO, BENEDICT"));
        // A cart with no laboratory exam opens no report viewer.
        QCOMPARE(int(testing::reportViewers().size()), 0); // no laboratory exam, no form
    }

    // An error outside the save shows the error box once. Before the
    // transaction (the room check) the cart stays to be sent again; after the
    // commit (the reload of the status lists) the cart is emptied all the
    // same, so a sent cart can never be sent twice.
    void errorsOutsideTheSave_data()
    {
        // ordersLeft and requestsWritten give the cart size and the new request rows expected
        // after the error box.
        QTest::addColumn<bool>("beforeTheSave");
        QTest::addColumn<int>("ordersLeft");
        QTest::addColumn<int>("requestsWritten");
        QTest::newRow("room check") << true << 2 << 0;
        QTest::newRow("status lists reload after the commit") << false << 0 << 2;
    }
    void errorsOutsideTheSave()
    {
        QFETCH(bool, beforeTheSave);
        QFETCH(int, ordersLeft);
        QFETCH(int, requestsWritten);
        SendBench bench;
        frmFinal& w = bench.open();
        fillCart(bench);
        const QString failure = QStringLiteral("The server went away.");
        // Either the room check's procedure throws, before any dialog, or the status-list reload
        // throws, which happens after the rows are committed.
        if (beforeTheSave) {
            bench.fx.addProcedure(QStringLiteral("STATION..Nurse_CheckPatientRoom"),
                QStringLiteral("idnum, hospnum, roomid"),
                [failure](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                    throw data::Error(failure);
                });
        } else {
            // Replaces the workspace's reload hook, so the failure comes after the commit.
            workspace::hooks().LoadRequestStatus = [failure](frmFinal&) { throw data::Error(failure); };
        }
        const int requestsBefore = bench.requests();

        testing::UiResponder r;
        // Only the after-commit case reaches validation and the doctor dialog; the room check
        // fails before either is asked.
        if (!beforeTheSave) {
            SendBench::validate(r);
            SendBench::pickDoctor(r);
        }
        // The error box shows the error's text, then a blank line, then the notice to call IT.
        r.expect(failure + QStringLiteral("\r\n\r\nPlease notify your IT department."))
            .title(QStringLiteral("Notification"));
        gui::click(testing::orderingPage(w).cmdSave);
        QVERIFY(r.verify());

        QCOMPARE(bench.cartCount(), ordersLeft);
        QCOMPARE(bench.requests(), requestsBefore + requestsWritten);
        // In both cases Save is enabled again, so the user can retry or continue.
        QVERIFY(testing::orderingPage(w).cmdSave->isEnabled());
    }

    // ---- a send that fails ----

    void aFailedSendKeepsTheCartAndWritesNothing()
    {
        SendBench bench;
        frmFinal& w = bench.open();
        // The x-ray is picked through its catalogue list so that the list selection can be checked
        // after the failure. The laboratory exam is added directly.
        bench.pick(*testing::orderingPage(w).lstListXray, QStringLiteral("2001"));
        bench.add(SendBench::labOrder(QStringLiteral("1003"), QStringLiteral("FBS"), QStringLiteral("CHE")));
        // The user's work list of an earlier send: the send empties it first.
        bench.fx.insert(QStringLiteral("STATION..tbNurse_StatRequest"),
            { { "UserID", "HN01" }, { "ExamID", "1001" }, { "StationID", "RR" } });
        // Laboratory charging throws partway through the send's transaction, after earlier rows
        // have been written.
        bench.fx.addProcedure(QStringLiteral("LABORATORY..Lab_NurseCharging2"), QStringLiteral("idnum"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The laboratory cannot charge now."));
            });
        const PickLists windows;
        const int requestsBefore = bench.requests();
        const int logBefore = bench.fx.count(QStringLiteral("STATION..tbNurseLogBook"));
        // The request counter is read as well, so a rollback must also restore the numbering.
        const QVariant counterBefore = bench.fx.value(
            QStringLiteral("SELECT NextValue FROM STATION.tbNurseCounter WHERE CounterID = 'REQUEST'"));

        testing::UiResponder r;
        SendBench::validate(r);
        SendBench::pickDoctor(r);
        r.expect(QStringLiteral("The laboratory cannot charge now.\r\n\r\nPlease notify your IT department."))
            .title(QStringLiteral("Notification"));
        gui::click(testing::orderingPage(w).cmdSave);
        QVERIFY(r.verify());

        // Nothing of the send stays; the earlier work list is back.
        QCOMPARE(bench.requests(), requestsBefore);
        // The log book, the work list and the counter are all back to their earlier state: the
        // transaction was undone as a whole.
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseLogBook")), logBefore);
        QCOMPARE(
            bench.fx.count(QStringLiteral("STATION..tbNurse_StatRequest"), QStringLiteral("UserID = 'HN01'")),
            1);
        QCOMPARE(bench.fx.value(QStringLiteral(
                     "SELECT NextValue FROM STATION.tbNurseCounter WHERE CounterID = 'REQUEST'")),
            counterBefore);
        // The orders wait to be sent again, as the user left them.
        QCOMPARE(bench.cartCount(), 2);
        // Finds the list line ending in the exam code, or -1 if there is none; this keeps the
        // selection check from reading a line that does not exist.
        const int line = [&w] {
            for (int i = 0; i < testing::orderingPage(w).lstListXray->ListCount(); ++i) {
                if (testing::orderingPage(w).lstListXray->List(i).endsWith(QLatin1String("2001")))
                    return i;
            }
            return -1;
        }();
        QVERIFY(line >= 0);
        // The x-ray stays selected in its list, as the user left it.
        QVERIFY(testing::orderingPage(w).lstListXray->Selected(line));
        // The pick-list windows were neither closed nor replaced.
        QVERIFY(windows.untouched());
        QVERIFY(testing::orderingPage(w).cmdSave->isEnabled());
        // No reload and no form, because the send never completed.
        QCOMPARE(bench.statusReloads, 0);
        QCOMPARE(int(testing::reportViewers().size()), 0);
    }
};

// Adds SendTest to the suite's registry so the runner can find it.
RR_REGISTER_TEST(SendTest);
#include "tst_send.moc"
