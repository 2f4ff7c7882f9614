// The kept-room dialogs of the current admission: the change of the room,
// with the room looked up again at the save and its rate rounded to a whole
// number, and the revoke.
#include "discharge/MaintainedRoom.h"
#include "discharge/frmCancelMaintainedRoom.h"
#include "discharge/frmMaintainedRoom.h"
#include "platform/data/Error.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using testing::UiResponder;
namespace gui = testing::gui;

namespace {

const QString kPatient = QStringLiteral("24000101"); // keeps ward room W3-301 (W3, 1000)
// The procedure that a save of the change dialog calls.
const QString kChange = QStringLiteral("STATION..sp_Nurse_Change_Maintained_Room");
// Must not be called when the revoke is declined or the dialogs are only closed.
const QString kUpdate = QStringLiteral("STATION..sp_Nurse_Update_Maintained_Room");

} // namespace

// init picks the patient before each slot, so every dialog opens on kPatient; cleanup unloads both
// dialogs.
class TestMaintainedRooms : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::ProgramBench> bench;

    // The patient picked in the patient search, as the list leaves him.
    void pickPatient()
    {
        // Loads the admission the dialogs read, then sets the global id and name as a pick in the
        // list would. Clearing the log leaves only the dialogs' calls to count.
        QVERIFY(g().PatientSearch->ValidateAdmission(kPatient));
        g().IDNum = kPatient;
        g().PatientName = QStringLiteral("DELA CRUZ, JUAN PEDRO");
        bench->fx.clearLog();
    }

    frmMaintainedRoom& openChange()
    {
        frmMaintainedRoom& w = ui::forms().get<frmMaintainedRoom>();
        // Shows and activates the window; the focus checks in the Enter and unknown-room slots
        // depend on it being active.
        gui::showAndActivate(&w);
        return w;
    }

    // Adds an active room on W3 whose rate is stored as a double, so the rounding tests start from
    // a fractional rate.
    void addRoom(const QString& room, double rate)
    {
        bench->fx.insert(QStringLiteral("BUILD_FILE..tbCoRoom"),
            { { "RoomID", room }, { "StationID", "W3" }, { "RoomClassID", "B" }, { "RoomRate", rate },
                { "AccommodationID", "WD" }, { "Status", "A" } });
    }

    // cmdOption[0] is Save; success is an OK-only box titled "Message".
    void saveExpectingSuccess(frmMaintainedRoom& w)
    {
        UiResponder ui;
        ui.expect(QStringLiteral("Maintained Room Successfully Updated!"))
            .title(QStringLiteral("Message"))
            .buttons(ui::vbOKOnly);
        gui::click(w.cmdOption[0]);
        QVERIFY(ui.verify());
    }

private slots:
    void init()
    {
        bench = std::make_unique<testing::ProgramBench>();
        pickPatient();
    }
    void cleanup()
    {
        ui::forms().unload<frmMaintainedRoom>();
        ui::forms().unload<frmCancelMaintainedRoom>();
        bench.reset();
    }

    void changeWithoutTypingSendsTheKeptRoomAgain()
    {
        frmMaintainedRoom& w = openChange();
        // The patient frame shows the name set in pickPatient, the hospital number, the admission,
        // and a time ending in PM.
        QCOMPARE(w.fraPatient->lblInfo[4]->text(), QStringLiteral("DELA CRUZ, JUAN PEDRO"));
        QCOMPARE(w.fraPatient->lblInfo[6]->text(), QStringLiteral("100001"));
        QCOMPARE(w.fraPatient->lblInfo[7]->text(), kPatient);
        QVERIFY(w.fraPatient->lblInfo[5]->text().endsWith(QStringLiteral(" PM")));
        QCOMPARE(w.txtRoom->text(), QStringLiteral("W3-301"));
        QCOMPARE(w.lblMaintainedRoom[2]->text(), QStringLiteral("W3")); // as stored
        testing::shoot(&w, QStringLiteral("maintained-room-change"));
        saveExpectingSuccess(w);
        QVERIFY(!ui::forms().isLoaded<frmMaintainedRoom>());
        const auto calls = bench->fx.callsTo(kChange);
        QCOMPARE(int(calls.size()), 1);
        // The six values in order: admission, new room, station, rate, validating user, and the
        // room kept before. With nothing typed, the kept room goes out as both the new and the old
        // room.
        QCOMPARE(calls.front().values,
            (QVariantList { kPatient, QStringLiteral("W3-301"), QStringLiteral("W3"), 1000,
                QStringLiteral("HN01"), QStringLiteral("W3-301") }));
    }

    // The rate is kept as a whole number, halves to the even neighbour, and
    // is not bounded by 16 bits.
    void theRateIsRoundedToAWholeNumber_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("sent");
        // 850.5 goes out as 850 and 851.5 as 852, so halves round to the even neighbour; 45000.4
        // goes out as 45000.
        QTest::newRow("850.5") << 850.5 << 850;
        QTest::newRow("851.5") << 851.5 << 852;
        QTest::newRow("above 32767") << 45000.4 << 45000;
    }
    void theRateIsRoundedToAWholeNumber()
    {
        QFETCH(double, rate);
        QFETCH(int, sent);
        addRoom(QStringLiteral("W3-399"), rate);
        frmMaintainedRoom& w = openChange();
        w.txtRoom->clear();
        // Typed in lower case; leaving the box upper-cases it, looks the room up, and fills in the
        // station name and the rounded rate.
        gui::type(w.txtRoom, QStringLiteral("w3-399"));
        gui::focus(w.cmdOption[0]);
        QCOMPARE(w.txtRoom->text(), QStringLiteral("W3-399"));
        QCOMPARE(w.lblMaintainedRoom[2]->text(), QStringLiteral("3RD FLOOR WARD"));
        QCOMPARE(w.NewRate(), sent);
        saveExpectingSuccess(w);
        const auto calls = bench->fx.callsTo(kChange);
        QCOMPARE(int(calls.size()), 1);
        QCOMPARE(calls.front().values.at(3).toInt(), sent);
        // Reading the kept room back returns the new room, with the rounded rate as a double.
        const auto kept = discharge::checkMaintainedRoom(kPatient);
        QVERIFY(kept.has_value());
        QCOMPARE(kept->OldRoomID, QStringLiteral("W3-399"));
        QCOMPARE(kept->RoomRate, double(sent));
    }

    // The save looks the room shown up itself: a room typed without leaving
    // the box goes out with its own station and rate, an unknown one not at all.
    void theSaveLooksTheRoomUpAgain()
    {
        frmMaintainedRoom& w = openChange();
        // setText with no focus change, so the focus-out lookup never runs and the save has to
        // find ICU-01 on its own.
        w.txtRoom->setText(QStringLiteral("ICU-01"));
        {
            UiResponder ui;
            ui.expect(QStringLiteral("Maintained Room Successfully Updated!"));
            w.cmdOption_Click(0); // as Alt+S does, the focus still in the box
        }
        const auto calls = bench->fx.callsTo(kChange);
        QCOMPARE(int(calls.size()), 1);
        QCOMPARE(calls.front().values.at(1).toString(), QStringLiteral("ICU-01"));
        QCOMPARE(calls.front().values.at(2).toString(), QStringLiteral("ICU"));
        // The save sends the ICU station and rate 6000, not the W3 values that were still on
        // screen.
        QCOMPARE(calls.front().values.at(3).toInt(), 6000);
    }

    void anUnknownRoomIsRefused()
    {
        frmMaintainedRoom& w = openChange();
        w.txtRoom->clear();
        gui::type(w.txtRoom, QStringLiteral("NO-SUCH"));
        gui::focus(w.cmdOption[0]);
        // The refused focus-out puts the focus back in the box through events, so the check is
        // polled.
        QTRY_VERIFY(w.txtRoom->hasFocus()); // leaving the box is refused
        {
            UiResponder ui;
            ui.expect(QStringLiteral("Please enter a valid room.")).title(QStringLiteral("Message"));
            w.cmdOption_Click(0);
            QVERIFY(ui.verify());
        }
        QVERIFY(ui::forms().isLoaded<frmMaintainedRoom>());
        QCOMPARE(w.txtRoom->text(), QStringLiteral("NO-SUCH"));
        // The refused save leaves the dialog open, the text unchanged, and no call made.
        QVERIFY(bench->fx.callsTo(kChange).empty());
    }

    // Enter in the room box only looks the room up: a known room is taken
    // (box, station and rate), an unknown one refused with no message and the
    // focus kept in the box; neither writes nor closes the dialog. "&Save"
    // then writes the room the box shows.
    void enterOnlyLooksTheRoomUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box"); // after Enter
        QTest::addColumn<QString>("station"); // the station label after Enter
        QTest::addColumn<int>("rate"); // kept after Enter
        // A known room typed in lower case comes back upper-cased with its station name and rate
        // 6000.
        QTest::newRow("known room") << "icu-01"
                                    << "ICU-01"
                                    << "INTENSIVE CARE UNIT" << 6000;
        // An unknown room leaves the kept room's station label W3 and a rate of 0.
        QTest::newRow("unknown room") << "999"
                                      << "999"
                                      << "W3" << 0;
    }
    void enterOnlyLooksTheRoomUp()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(QString, station);
        QFETCH(int, rate);
        frmMaintainedRoom& w = openChange();
        QVERIFY(w.txtRoom->hasFocus());
        w.txtRoom->clear();
        gui::type(w.txtRoom, typed);
        {
            // A responder with no expectations fails verify if any message box appears.
            UiResponder ui; // no box at all
            gui::press(w.txtRoom, ui::vbKeyReturn);
            QVERIFY(ui.verify());
        }
        QVERIFY(ui::forms().isLoaded<frmMaintainedRoom>());
        QVERIFY(w.isVisible());
        QVERIFY(w.txtRoom->hasFocus());
        QCOMPARE(w.txtRoom->text(), box);
        QCOMPARE(w.lblMaintainedRoom[2]->text(), station);
        QCOMPARE(w.NewRate(), rate);
        QVERIFY(bench->fx.callsTo(kChange).empty());

        // The save writes the room shown, once the box holds a known one.
        if (box != QLatin1String("ICU-01")) {
            w.txtRoom->clear();
            gui::type(w.txtRoom, QStringLiteral("ICU-01"));
        }
        saveExpectingSuccess(w);
        QVERIFY(!ui::forms().isLoaded<frmMaintainedRoom>());
        const auto calls = bench->fx.callsTo(kChange);
        QCOMPARE(int(calls.size()), 1);
        QCOMPARE(calls.front().values,
            (QVariantList { kPatient, QStringLiteral("ICU-01"), QStringLiteral("ICU"), 6000,
                QStringLiteral("HN01"), QStringLiteral("W3-301") }));
    }

    void theRoomButtonPicksFromTheList()
    {
        // Queues PVT-501 as the answer to the room list that cmdRoom opens.
        bench->componentUi.answerPick(QStringLiteral("PVT-501"));
        frmMaintainedRoom& w = openChange();
        gui::click(w.cmdRoom);
        QCOMPARE(w.txtRoom->text(), QStringLiteral("PVT-501"));
        QCOMPARE(w.lblMaintainedRoom[2]->text(), QStringLiteral("3RD FLOOR WARD"));
        // The picked room fills the box, its station name and rate 4000; cmdOption[1] then closes
        // the dialog without writing.
        QCOMPARE(w.NewRate(), 4000);
        gui::click(w.cmdOption[1]);
        QVERIFY(!ui::forms().isLoaded<frmMaintainedRoom>());
        QVERIFY(bench->fx.callsTo(kChange).empty());
    }

    void revokeAsksFirst()
    {
        frmCancelMaintainedRoom& w = ui::forms().get<frmCancelMaintainedRoom>();
        w.Show();
        // The revoke dialog shows the kept room, its station and its rate 1000 from the patient's
        // kept row.
        QCOMPARE(w.lblMaintainedRoom[3]->text(), QStringLiteral("W3-301"));
        QCOMPARE(w.lblMaintainedRoom[4]->text(), QStringLiteral("W3"));
        QCOMPARE(w.lblMaintainedRoom[5]->text(), QStringLiteral("1000"));
        QCOMPARE(w.fraPatient->lblInfo[7]->text(), kPatient);
        testing::shoot(&w, QStringLiteral("maintained-room-revoke"));
        {
            UiResponder ui;
            // No leaves the dialog open and calls nothing; the question is a Yes/No box with a
            // question icon.
            ui.expect(QStringLiteral("Are you sure you want to revoke this maintained Room?"), ui::vbNo)
                .title(QStringLiteral("Message"))
                .buttons(ui::vbQuestion | ui::vbYesNo);
            gui::click(w.cmdOption[0]);
            QVERIFY(ui.verify());
        }
        QVERIFY(ui::forms().isLoaded<frmCancelMaintainedRoom>());
        QVERIFY(bench->fx.callsTo(kUpdate).empty());
        {
            UiResponder ui;
            ui.expect(QStringLiteral("Are you sure you want to revoke this maintained Room?"), ui::vbYes);
            // After Yes, an exclamation box confirms the revoke and the dialog unloads.
            ui.expect(QStringLiteral("Maintained Room Successfully REVOKE/CANCEL!"))
                .title(QStringLiteral("Message"))
                .buttons(ui::vbExclamation);
            gui::click(w.cmdOption[0]);
            QVERIFY(ui.verify());
        }
        QVERIFY(!ui::forms().isLoaded<frmCancelMaintainedRoom>());
        // The kept row is marked C, and checkMaintainedRoom then finds no kept room for the
        // patient.
        QCOMPARE(
            bench->fx
                .value(QStringLiteral("SELECT Status FROM STATION.tbNurseMaintainedRoom WHERE IDNum = ?"),
                    { kPatient })
                .toString(),
            QStringLiteral("C"));
        QVERIFY(!discharge::checkMaintainedRoom(kPatient).has_value());
    }

    void aRoomThatCannotBeReadShowsTheErrorAndNoDialog()
    {
        // Makes the check procedure throw, so neither dialog can read the kept room.
        bench->fx.addProcedure(QStringLiteral("STATION..sp_Nurse_Check_Maintained_Room"),
            QStringLiteral("idnum"), [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("the room table is locked"));
            });
        UiResponder ui;
        // Each hook shows the error once (two boxes in all) and leaves its dialog unloaded.
        ui.expectContaining(QStringLiteral("the room table is locked"));
        ui.expectContaining(QStringLiteral("the room table is locked"));
        shell::hooks().ShowChangeMaintainedRoom();
        shell::hooks().ShowCancelMaintainedRoom();
        QVERIFY(ui.verify());
        QVERIFY(!ui::forms().isLoaded<frmMaintainedRoom>());
        QVERIFY(!ui::forms().isLoaded<frmCancelMaintainedRoom>());
    }

    void theMainWindowsMenuOpensBothDialogs()
    {
        UiResponder ui;
        // Both hooks show their dialog modally; cmdOption[1] closes each one, and neither change
        // nor revoke is called.
        ui.onModal<frmMaintainedRoom>([](frmMaintainedRoom& w) { gui::click(w.cmdOption[1]); });
        ui.onModal<frmCancelMaintainedRoom>([](frmCancelMaintainedRoom& w) { gui::click(w.cmdOption[1]); });
        shell::hooks().ShowChangeMaintainedRoom();
        shell::hooks().ShowCancelMaintainedRoom();
        QVERIFY(ui.verify());
        QVERIFY(bench->fx.callsTo(kChange).empty());
        QVERIFY(bench->fx.callsTo(kUpdate).empty());
    }
};
RR_REGISTER_TEST(TestMaintainedRooms);

#include "tst_maintained_rooms.moc"
