// The room transfer of the workspace's patient: the maintained room as the
// only room, the refusal of another station while requests are pending, the
// transfer time, the half rate of an additional bed and the question that
// writes nothing when answered No; after a transfer the patient list is
// read again and shows the patient in the new room.
#include "components/PatientSearch.h"
#include "discharge/DischargeRules.h"
#include "discharge/frmDischargeMenu.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"
#include "workspace/frmSearch.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

using testing::UiResponder;
namespace gui = testing::gui;

namespace {

const QString kMaintained = QStringLiteral("24000101"); // keeps W3-301 (rate 1000)
const QString kMaintainedHosp = QStringLiteral("100001");
const QString kPatient = QStringLiteral("24000102"); // in RR-02, no maintained room
const QString kPatientHosp = QStringLiteral("100002");
// Procedure that performs the transfer. Its logged arguments are read by index in the tests below.
const QString kTransfer = QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer");
// The exact refusal text, including the backticks and the "\n\r" pairs, because the responder
// compares it whole.
const QString kPending
    = QStringLiteral("You can`t transfer this Patient to other stations at this time! There "
                     "are still pending requests.\n\r \n\rPlease verify to the department(s) "
                     "concern to process your pending request(s) of this patient.");

// The question text has two spaces before "to". The responder matches it exactly, so the spacing
// must stay.
QString question(const QString& room)
{
    return QStringLiteral("Are you sure you want to Transfer this patient  to Room ") + room;
}

} // namespace

class TestRoomTransfer : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::ProgramBench> bench;

    // Opens the patient's workspace on the send-requests tab, then clears the fixture's log. After
    // that, callsTo sees only the calls made by the dialog, not those made while opening the
    // workspace. By default it opens the RR-02 patient, who has no maintained room.
    frmDischargeMenu& open(const QString& hospNum = kPatientHosp, const QString& idNum = kPatient)
    {
        bench->openPatient(hospNum, idNum, frmFinal::TabSendRequests);
        bench->fx.clearLog();
        frmDischargeMenu& w = ui::forms().get<frmDischargeMenu>();
        w.Show();
        return w;
    }

    // Types a room as the nurse does and leaves the box.
    bool enterRoom(frmDischargeMenu& w, const QString& room)
    {
        // Setting the text does not run validation, so the validate handler is called by hand. Its
        // result tells whether the room was accepted.
        w.txtNewRoom->setText(room);
        return w.txtNewRoom_Validate();
    }

    // Reads the room stored on the admission, to check what a transfer actually wrote.
    QString roomOf(const QString& idNum)
    {
        return bench->fx
            .value(QStringLiteral("SELECT RoomID FROM PATIENT_DATA.tbPatient WHERE IDNum = ?"), { idNum })
            .toString();
    }

    // Adds a Recovery Room request row with a null RecordStatus. The tests use this row as the
    // patient's pending request.
    void addPendingRequest(const QString& idNum, const QString& hospNum)
    {
        bench->fx.insert(QStringLiteral("STATION..tbNurseCommunicationFile"),
            { { "RequestNum", QStringLiteral("990001") }, { "HospNum", hospNum }, { "IDNum", idNum },
                { "PatientType", QStringLiteral("I") }, { "ItemID", QStringLiteral("1003") },
                { "Quantity", 1 }, { "RevenueID", QStringLiteral("LB") },
                { "Description", QStringLiteral("CBC") },
                { "RequestDate", QStringLiteral("2024-05-14 08:00:00") },
                { "RequestBy", QStringLiteral("HN01") }, { "StationID", QStringLiteral("RR") },
                { "RecordStatus", QVariant() } });
    }

private slots:
    void init()
    {
        bench = std::make_unique<testing::ProgramBench>();
        // The kept room rate is static and survives between tests. It is reset so that no test
        // starts with a rate left by another.
        frmDischargeMenu::setKeptRoomRate(0);
    }
    void cleanup()
    {
        ui::forms().unload<frmDischargeMenu>();
        bench.reset();
    }

    void opensOnTheTransferTab()
    {
        frmDischargeMenu& w = open();
        // The dialog opens on the transfer tab, with the discharge tab switched off.
        QCOMPARE(w.SSTab1->currentIndex(), int(frmDischargeMenu::TabTransfer));
        QVERIFY(!w.SSTab1->isTabEnabled(frmDischargeMenu::TabDischarge));
        // Trimmed because the stored room text may carry padding.
        QCOMPARE(w.txtOldRoom->text().trimmed(), QStringLiteral("RR-02"));
        QCOMPARE(w.txtOldStation->text(), g().StationName);
        // The transfer time starts at the server's time.
        QCOMPARE(w.dtpTimeTransfer->time(), g().ServerDate.time());
        QVERIFY(!w.txtNewRoom->isReadOnly());
        testing::shoot(&w, QStringLiteral("room-transfer"));
    }

    void maintainedRoomIsTheOnlyRoomAndIsMarkedUsed()
    {
        // A rate validated for an earlier patient is not sent.
        frmDischargeMenu::setKeptRoomRate(5000);
        // This patient has a maintained room, so the new room and its station are filled in and
        // every room box is read-only.
        frmDischargeMenu& w = open(kMaintainedHosp, kMaintained);
        QCOMPARE(w.txtNewRoom->text(), QStringLiteral("W3-301"));
        QCOMPARE(w.txtNewStation->text(), QStringLiteral("W3"));
        for (QLineEdit* box : { w.txtOldRoom, w.txtOldStation, w.txtNewRoom, w.txtNewStation })
            QVERIFY(box->isReadOnly());
        testing::shoot(&w, QStringLiteral("room-transfer-maintained"));
        {
            UiResponder ui;
            ui.expect(question(QStringLiteral("W3-301")), ui::vbYes).buttons(ui::vbQuestion | ui::vbYesNo);
            ui.expect(QStringLiteral("Patient Successfully Transfered to W3-301"));
            gui::click(w.cmdTransfer[0]);
            QVERIFY(ui.verify());
        }
        const auto sent = bench->fx.callsTo(kTransfer);
        QCOMPARE(int(sent.size()), 1);
        // Argument 4 is the rate: the maintained room's 1000, not the 5000 kept from before.
        // Argument 5 is sent as "1".
        QCOMPARE(sent.front().values.value(4).toDouble(), 1000.0);
        QCOMPARE(sent.front().values.value(5).toString(), QStringLiteral("1"));
        QCOMPARE(roomOf(kMaintained), QStringLiteral("W3-301"));
        // The maintained room's row is marked with status "R" after the transfer.
        QCOMPARE(
            bench->fx
                .value(QStringLiteral("SELECT Status FROM STATION.tbNurseMaintainedRoom WHERE IDNum = ?"),
                    { kMaintained })
                .toString(),
            QStringLiteral("R"));
        // A completed transfer unloads both the dialog and the workspace behind it.
        QVERIFY(!ui::forms().isLoaded<frmDischargeMenu>());
        QVERIFY(!ui::forms().isLoaded<frmFinal>());
    }

    void anotherStationWaitsForPendingRequests_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<bool>("refused");
        QTest::newRow("another station") << "W3-302" << true;
        QTest::newRow("same station") << "RR-05" << false;
    }
    // With a pending request, a room of another station (W3-302) is refused with a critical
    // message, and both new-room boxes are emptied. A room of the patient's own station (RR-05) is
    // still accepted, and its station name is shown.
    void anotherStationWaitsForPendingRequests()
    {
        QFETCH(QString, room);
        QFETCH(bool, refused);
        addPendingRequest(kPatient, kPatientHosp);
        frmDischargeMenu& w = open();
        UiResponder ui;
        if (refused)
            ui.expect(kPending).title(QStringLiteral("Message")).buttons(ui::vbCritical);
        QCOMPARE(enterRoom(w, room), !refused);
        QVERIFY(ui.verify());
        if (!refused) {
            QCOMPARE(w.txtNewStation->text(), QStringLiteral("RECOVERY ROOM"));
            return;
        }
        QVERIFY(w.txtNewRoom->text().isEmpty());
        QVERIFY(w.txtNewStation->text().isEmpty());
        // With the boxes emptied, Save stops on the blank room and makes no call.
        ui.expect(QStringLiteral("Can't Save a Blank New Room"));
        gui::click(w.cmdTransfer[0]);
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<frmDischargeMenu>());
        QVERIFY(bench->fx.callsTo(kTransfer).empty());
    }

    void unknownRoomIsNotSaved()
    {
        frmDischargeMenu& w = open();
        // Even with no message, the unknown room is neither accepted nor saved.
        UiResponder ui; // no message: the room stays to be corrected
        QVERIFY(!enterRoom(w, QStringLiteral("ZZ-99")));
        gui::click(w.cmdTransfer[0]);
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<frmDischargeMenu>());
        QVERIFY(bench->fx.callsTo(kTransfer).empty());
        QCOMPARE(roomOf(kPatient), QStringLiteral("RR-02"));
    }

    void transferTime_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("accepted");
        // Admitted today at 08:00:00; the server's clock reads 09:30:00.
        QTest::newRow("second before admission") << QTime(7, 59, 59) << false;
        // Both ends of the range are accepted: the admission time and the server time themselves.
        QTest::newRow("admission itself") << QTime(8, 0, 0) << true;
        QTest::newRow("server time itself") << QTime(9, 30, 0) << true;
        QTest::newRow("second after server time") << QTime(9, 30, 1) << false;
    }
    void transferTime()
    {
        QFETCH(QTime, time);
        QFETCH(bool, accepted);
        // Admission at 08:00 on the same day as the server's date (05/14/2024, as argument 2
        // further down shows). The valid window is 08:00:00 to 09:30:00.
        bench->fx.exec(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET AdmDate = ? WHERE IDNum = ?"),
            { QStringLiteral("2024-05-14 08:00:00"), kPatient });
        frmDischargeMenu& w = open();
        QCOMPARE(g().ServerDate.time(), QTime(9, 30, 0));
        w.dtpTimeTransfer->setTime(time);
        UiResponder ui;
        if (!accepted)
            ui.expect(QStringLiteral("Invalid Transfer Time !")).title(QStringLiteral("Message"));
        QCOMPARE(w.dtpTimeTransfer_Validate(), accepted);
        QVERIFY(ui.verify());
        // A rejected time is reset to the server's 09:30:00; an accepted one is kept.
        QCOMPARE(w.dtpTimeTransfer->time(), accepted ? time : QTime(9, 30, 0));
    }

    void additionBedHalvesTheRateSent_data()
    {
        QTest::addColumn<bool>("additionBed");
        QTest::addColumn<double>("sent");
        // RR-06's rate is 800; as an additional bed it is sent at half, 400.
        QTest::newRow("addition bed") << true << 400.0;
        QTest::newRow("room of its own") << false << 800.0;
    }
    void additionBedHalvesTheRateSent()
    {
        QFETCH(bool, additionBed);
        QFETCH(double, sent);
        // A new room RR-06 in the patient's own station, with status "A" and rate 800.
        bench->fx.insert(QStringLiteral("BUILD_FILE..tbCoRoom"),
            { { "RoomID", QStringLiteral("RR-06") }, { "StationID", QStringLiteral("RR") },
                { "RoomClassID", QStringLiteral("A") }, { "RoomRate", 800 },
                { "AccommodationID", QStringLiteral("RB") }, { "Status", QStringLiteral("A") } });
        frmDischargeMenu& w = open();
        // Typed in lower case; validation stores it upper-cased.
        QVERIFY(enterRoom(w, QStringLiteral("rr-06")));
        QCOMPARE(w.txtNewRoom->text(), QStringLiteral("RR-06"));
        w.chkAdditionBeds->setChecked(additionBed);
        {
            UiResponder ui;
            ui.expect(question(QStringLiteral("RR-06")), ui::vbYes);
            ui.expect(QStringLiteral("Patient Successfully Transfered to RR-06"));
            gui::click(w.cmdTransfer[0]);
            QVERIFY(ui.verify());
        }
        const auto calls = bench->fx.callsTo(kTransfer);
        QCOMPARE(int(calls.size()), 1);
        const QVariantList args = calls.front().values;
        // Argument 0 is the admission number, which may be padded, so it is trimmed. Argument 2 is
        // the transfer time as MM/dd/yyyy hh:mm:ss AP, argument 3 the user, and argument 4 the
        // rate sent.
        QCOMPARE(args.value(0).toString().trimmed(), kPatient);
        QCOMPARE(args.value(2).toString(), QStringLiteral("05/14/2024 09:30:00 AM"));
        QCOMPARE(args.value(3).toString(), QStringLiteral("HN01"));
        QCOMPARE(args.value(4).toDouble(), sent);
        // The kept rate holds the room's full 800 even when 400 was sent.
        QCOMPARE(frmDischargeMenu::KeptRoomRate(), 800.0);
        // The newest room-log row for the patient records the new room, its station and the rate
        // actually sent.
        const data::Recordset log = bench->fx.select(
            QStringLiteral(
                "SELECT RoomID, StationID, RoomRate FROM PATIENT_DATA.tbPatientRoomLog WHERE IDNum = ? "
                "ORDER BY LogID DESC LIMIT 1"),
            { kPatient });
        QCOMPARE(log.text(QStringLiteral("RoomID")), QStringLiteral("RR-06"));
        QCOMPARE(log.text(QStringLiteral("StationID")), QStringLiteral("RR"));
        QCOMPARE(log.number(QStringLiteral("RoomRate")), sent);
        QCOMPARE(roomOf(kPatient), QStringLiteral("RR-06"));
        QVERIFY(!ui::forms().isLoaded<frmFinal>());
    }

    // The nurse picked the patient in the list and opened the workspace from
    // it; after the transfer the list, kept open beside it, is read again: a
    // patient moved within the station is picked again with the new room (the
    // patient information box reads it), one moved to another station leaves
    // the list and nothing of the old pick stays.
    void patientListShowsTheNewRoom_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<bool>("listed");
        QTest::newRow("room of the station") << "RR-05" << true;
        QTest::newRow("room of another station") << "W3-302" << false;
    }
    // RowOf gives a positive row for a listed patient and 0 for an absent one. Clicking the name
    // cell picks the patient and fills the globals read below.
    void patientListShowsTheNewRoom()
    {
        QFETCH(QString, room);
        QFETCH(bool, listed);
        frmSearch& search = ui::forms().get<frmSearch>();
        search.Show();
        const int before = search.RowOf(kPatient);
        QVERIFY(before > 0);
        const int listedBefore = search.mshflexList->Rows();
        gui::clickCell(search.mshflexList, before, frmSearch::ColPatientName);
        // The pick sets the global room to the patient's current room.
        QCOMPARE(g().RoomID, QStringLiteral("RR-02"));
        frmDischargeMenu& w = open();
        QVERIFY(enterRoom(w, room));
        {
            UiResponder ui;
            ui.expect(question(room), ui::vbYes);
            ui.expect(QStringLiteral("Patient Successfully Transfered to ") + room);
            gui::click(w.cmdTransfer[0]);
            QVERIFY(ui.verify());
        }
        QVERIFY(!ui::forms().isLoaded<frmFinal>());
        const int row = search.RowOf(kPatient);
        QCOMPARE(row > 0, listed);
        // A move within the station keeps the row count. A move to another station removes one
        // row.
        QCOMPARE(search.mshflexList->Rows(), listed ? listedBefore : listedBefore - 1);
        if (!listed) {
            // When the patient leaves the list, the globals are cleared and every procedure link
            // is disabled, so nothing of the old pick can be used.
            QVERIFY(g().IDNum.isEmpty());
            QVERIFY(g().RoomID.isEmpty());
            for (QLabel* link : search.lblProcedures)
                QVERIFY(!link->isEnabled());
            return;
        }
        // The patient is picked again at its new row. The globals and the patient-search admission
        // all carry the new room.
        QCOMPARE(search.mshflexList->Row(), row);
        QCOMPARE(g().SearchRow, row);
        QCOMPARE(g().IDNum.trimmed(), kPatient);
        QCOMPARE(g().RoomID, room);
        QCOMPARE(g().PatientSearch->Admission().Room().RoomID, room);
    }

    void noWritesNothing()
    {
        frmDischargeMenu& w = open();
        QVERIFY(enterRoom(w, QStringLiteral("RR-05")));
        {
            UiResponder ui;
            // Answering No closes the dialog but leaves the workspace open. No call is made and
            // the room is unchanged.
            ui.expect(question(QStringLiteral("RR-05")), ui::vbNo);
            gui::click(w.cmdTransfer[0]);
            QVERIFY(ui.verify());
        }
        QVERIFY(!ui::forms().isLoaded<frmDischargeMenu>());
        QVERIFY(ui::forms().isLoaded<frmFinal>());
        QVERIFY(bench->fx.callsTo(kTransfer).empty());
        QCOMPARE(roomOf(kPatient), QStringLiteral("RR-02"));
    }

    // The discharge tab is switched off; its save still keeps its checks.
    void dischargeTabRefusals_data()
    {
        // An empty status means no notice row is inserted at all.
        QTest::addColumn<QString>("status"); // "" no notice
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("message");
        QTest::newRow("no notice")
            << "" << false
            << "You are not allowed to discharge this patient. Please process/send first "
               "the Discharge Order to Billing Dept.";
        QTest::newRow("sent, not processed") << "F" << false
                                             << "You are not allowed to discharge this patient. Wait for the "
                                                "Billing to print the Processing Sheet.";
        // A notice with status "P" still cannot be discharged while a request is pending.
        QTest::newRow("pending request")
            << "P" << true << "Patient Has Pending Request(s)! Can't Discharge this Patient...";
    }
    void dischargeTabRefusals()
    {
        QFETCH(QString, status);
        QFETCH(bool, pending);
        QFETCH(QString, message);
        if (!status.isEmpty())
            bench->fx.insert(QStringLiteral("STATION..TBNURSEDISCHARGENOTICE"),
                { { "IDNUM", kPatient }, { "RECORDSTATUS", status },
                    { "OrderedDate", QStringLiteral("2024-05-14 08:15:00") } });
        if (pending)
            addPendingRequest(kPatient, kPatientHosp);
        frmDischargeMenu& w = open();
        UiResponder ui;
        ui.expect(message).title(QStringLiteral("Message")).buttons(ui::vbExclamation);
        // The discharge tab is off, so its save handler is called directly with index 0.
        w.cmdOptions_Click(0);
        QVERIFY(ui.verify());
        QVERIFY(ui::forms().isLoaded<frmDischargeMenu>());
        // Each refusal leaves the dialog open and the admission without a discharge date.
        QVERIFY(bench->fx
                    .value(QStringLiteral("SELECT DischargeDate FROM PATIENT_DATA.tbPatient WHERE IDNum = ?"),
                        { kPatient })
                    .isNull());
    }

    // A discharge from the dialog over the patient's workspace: the
    // workspace closes with it and the patient list leaves the patient out
    // at once.
    void dischargeClosesTheWorkspaceAndLeavesThePatientList()
    {
        // Status "P" with no pending request passes the save's checks.
        bench->fx.insert(QStringLiteral("STATION..TBNURSEDISCHARGENOTICE"),
            { { "IDNUM", kPatient }, { "RECORDSTATUS", QStringLiteral("P") },
                { "OrderedDate", QStringLiteral("2024-05-14 08:15:00") } });
        frmSearch& search = ui::forms().get<frmSearch>();
        search.Show();
        // The patient is picked in the list first, so the later checks can show the pick being
        // dropped.
        gui::clickCell(search.mshflexList, search.RowOf(kPatient), frmSearch::ColPatientName);
        frmDischargeMenu& w = open();
        // The tab is switched off: its choices are set as a nurse's would be.
        w.outcome->optResults[discharge::DischargeOutcome::Improved]->setChecked(true);
        w.outcome->optDisposition[discharge::DischargeOutcome::Hpr]->setChecked(true);
        {
            UiResponder ui;
            ui.expect(
                QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"), ui::vbYes);
            ui.expect(QStringLiteral("Patient Successfully Discharged !"));
            w.cmdOptions_Click(0);
            QVERIFY(ui.verify());
        }
        QVERIFY(
            !bench->fx
                 .value(QStringLiteral("SELECT DischargeDate FROM PATIENT_DATA.tbPatient WHERE IDNum = ?"),
                     { kPatient })
                 .isNull());
        QVERIFY(!ui::forms().isLoaded<frmFinal>());
        // The discharged patient is gone from the list (RowOf gives 0). The maintained patient is
        // still listed, which shows the list was read again rather than emptied.
        QCOMPARE(search.RowOf(kPatient), 0);
        QVERIFY(g().IDNum.isEmpty());
        QVERIFY(search.RowOf(kMaintained) > 0);
    }

    void workspaceOpensTheDialog()
    {
        bench->openPatient(kPatientHosp, kPatient, frmFinal::TabSendRequests);
        UiResponder ui;
        // The hook's date and time strings land unchanged in the dialog's admission boxes. The
        // second transfer button unloads the dialog.
        ui.onModal<frmDischargeMenu>([](frmDischargeMenu& d) {
            QCOMPARE(d.txtADMDate->text(), QStringLiteral("05/11/2024"));
            QCOMPARE(d.txtADMTime->text(), QStringLiteral("09:00:00 AM"));
            gui::click(d.cmdTransfer[1]);
        });
        workspace::hooks().ShowDischargeMenu(QStringLiteral("05/11/2024"), QStringLiteral("09:00:00 AM"));
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<frmDischargeMenu>());
    }
};
RR_REGISTER_TEST(TestRoomTransfer);

#include "tst_room_transfer.moc"
