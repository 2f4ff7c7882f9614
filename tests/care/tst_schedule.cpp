// The operating-room schedule page: the planner's rooms and the day's booked
// operations, the details of a chosen one, the month rule of the calendar and
// the request save with its refusals.
#include "CareBench.h"

#include "care/ScheduleTab.h"
#include "platform/planner/Schedule.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace gui = testing::gui;

namespace {

// The page as the tab switch leaves it.
care::ScheduleTab& openPage(CareBench& bench)
{
    frmFinal& w = bench.open();
    workspace::hooks().LoadORRooms(w);
    workspace::hooks().ResetScheduleEntry(w);
    care::ScheduleTab* tab = care::ScheduleTab::of(w);
    if (tab == nullptr)
        qFatal("the schedule page is not attached");
    return *tab;
}

// Procedure P001 and surgeon D001 chosen through the look-ups.
void chooseProcedureAndSurgeon(CareBench& bench, care::ScheduleTab& tab)
{
    bench.componentUi.answerPick(QStringLiteral("P001"));
    gui::click(tab.cmdProcedure);
    bench.componentUi.answerPick(QStringLiteral("D001"));
    gui::click(tab.Command1);
}

} // namespace

class ScheduleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rooms and today's bookings from the suite; the entry proposes the
    // server's day and the next whole hour (a start the save accepts);
    // choosing a booking shows its details.
    void plannerShowsRoomsAndBookings()
    {
        CareBench bench; // the suite's clock: 2024-05-14 09:30
        care::ScheduleTab& tab = openPage(bench);
        QCOMPARE(tab.Schedule1->rooms(), (QStringList { "OR-1", "OR-2", "OR-3" }));
        QCOMPARE(tab.Schedule1->dayStart(), QTime(7, 0));
        QCOMPARE(tab.Schedule1->slotLength(), 30);
        QCOMPARE(tab.Schedule1->appointments().size(), 2);
        QCOMPARE(tab.Schedule1->appointments().at(1).room, QStringLiteral("OR-2"));
        QCOMPARE(tab.Schedule1->appointments().at(1).length, 120);
        QCOMPARE(tab.dtpSchedule->date(), QDate(2024, 5, 14));
        QCOMPARE(tab.dtpSchedule->maximumDate(), QDate(2024, 5, 20));
        QCOMPARE(tab.cboStartTime->currentText(), QStringLiteral("10:00:00 AM"));
        QCOMPARE(tab.cboStartTime->count(), 23);

        QVERIFY(tab.pictSchedule->isHidden());
        tab.Schedule1->choose(1);
        QVERIFY(!tab.pictSchedule->isHidden());
        QCOMPARE(tab.txtScheduleRoom->text(), QStringLiteral("OR-1"));
        QCOMPARE(tab.txtDuration[3]->text(), QStringLiteral("90"));
        QVERIFY(tab.txtDuration[4]->text().startsWith(QStringLiteral("APPENDECTOMY")));
        tab.cmdSaveSchedule[2]->click();
        QVERIFY(tab.pictSchedule->isHidden());
    }

    // A day of another month (year and month compared) is refused and the
    // calendar goes back to the server's day; a day of this month reloads.
    void monthRule_data()
    {
        QTest::addColumn<QDate>("clicked");
        QTest::addColumn<QString>("message");
        QTest::newRow("this month") << QDate(2024, 5, 20) << QString();
        QTest::newRow("last month") << QDate(2024, 4, 30) << "Can't view last month's schedule.";
        QTest::newRow("next month") << QDate(2024, 6, 1) << "Can't view next month's schedule.";
        QTest::newRow("same month, last year") << QDate(2023, 5, 14) << "Can't view last month's schedule.";
        QTest::newRow("earlier month, next year")
            << QDate(2025, 1, 10) << "Can't view next month's schedule.";
    }
    void monthRule()
    {
        QFETCH(QDate, clicked);
        QFETCH(QString, message);
        CareBench bench;
        care::ScheduleTab& tab = openPage(bench);
        testing::UiResponder ui;
        if (!message.isEmpty())
            ui.expect(message).title(QStringLiteral("Notification")).buttons(ui::vbInformation);
        tab.MonthView1->setSelectedDate(clicked);
        tab.MonthView1_DateClick(clicked);
        QVERIFY(ui.verify());
        QCOMPARE(tab.MonthView1->selectedDate(), message.isEmpty() ? clicked : QDate(2024, 5, 14));
        if (message.isEmpty()) // the 20th has no bookings
            QCOMPARE(tab.Schedule1->appointments().size(), 0);
    }

    void saveRefusals_data()
    {
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("surgeon");
        QTest::addColumn<QString>("startTime");
        QTest::addColumn<QString>("message");
        QTest::newRow("cleared by the operating room")
            << true << true << "11:00:00 AM"
            << "Patient is already cleared. OR schedule may not proceed.";
        QTest::newRow("no surgeon")
            << false << false << "11:00:00 AM"
            << "Can't Save Incomplete Data! Please enter procedure and assigned surgeon.";
        QTest::newRow("the hour begun") << false << true << "9:00:00 AM"
                                        << "Invalid Time of Operation";
        QTest::newRow("not a time") << false << true << "NOON"
                                    << "Invalid Time of Operation";
    }
    void saveRefusals()
    {
        QFETCH(bool, cleared);
        QFETCH(bool, surgeon);
        QFETCH(QString, startTime);
        QFETCH(QString, message);
        CareBench bench;
        care::ScheduleTab& tab = openPage(bench);
        if (cleared)
            bench.fx.insert(QStringLiteral("STATION..tbNurseClearance"),
                { { "IDNum", "24000101" }, { "DepartmentID", "OR" }, { "ClearDate", bench.fx.now() } });
        bench.componentUi.answerPick(QStringLiteral("P001"));
        gui::click(tab.cmdProcedure);
        QCOMPARE(tab.txtOperation[0]->text(), QStringLiteral("P001"));
        if (surgeon) {
            bench.componentUi.answerPick(QStringLiteral("D001"));
            gui::click(tab.Command1);
        }
        tab.cboStartTime->setEditText(startTime);
        testing::UiResponder ui;
        ui.expectContaining(message);
        gui::click(tab.cmdSaveSchedule[0]);
        QVERIFY(ui.verify());
        QCOMPARE(bench.validations, 0);
        QCOMPARE(bench.fx.count(
                     QStringLiteral("SCHEDULE..tbORScheduleRequest"), QStringLiteral("IDNum = '24000101'")),
            1);
        QCOMPARE(tab.txtOperation[1]->text(), QStringLiteral("Appendectomy"));
    }

    // A later hour passes: the request is stored pending, the entry empties,
    // and the program's ServerDate is not replaced by the schedule's clock.
    void saveStoresAPendingRequest()
    {
        CareBench bench;
        care::ScheduleTab& tab = openPage(bench);
        chooseProcedureAndSurgeon(bench, tab);
        QCOMPARE(tab.txtSurgeon[1]->text(), QStringLiteral("ALVARO, BENEDICT"));
        tab.cboStartTime->setEditText(QStringLiteral("10:00:00 AM"));
        tab.txtScheduleRemarks->setPlainText(QStringLiteral("NPO SINCE MIDNIGHT"));
        const QDateTime programClock = g().ServerDate.addSecs(-3600);
        g().ServerDate = programClock;
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Schedule Data Successfully Saved!")).buttons(ui::vbInformation);
        gui::click(tab.cmdSaveSchedule[0]);
        QVERIFY(ui.verify());
        QCOMPARE(g().ServerDate, programClock);
        const auto row = bench.fx.select(QStringLiteral(
            "SELECT ScheduleDate, OperationCode, OperationName, SurgeonID, UserID, Status, Remarks, Summary "
            "FROM SCHEDULE..tbORScheduleRequest WHERE RequestID = (SELECT MAX(RequestID) FROM "
            "SCHEDULE..tbORScheduleRequest)"));
        QCOMPARE(row.date(QStringLiteral("ScheduleDate")), QDateTime(QDate(2024, 5, 14), QTime(10, 0)));
        QCOMPARE(row.text(QStringLiteral("OperationName")), QStringLiteral("Appendectomy"));
        QCOMPARE(row.text(QStringLiteral("SurgeonID")), QStringLiteral("D001"));
        QCOMPARE(row.text(QStringLiteral("UserID")), QStringLiteral("SN01"));
        QCOMPARE(row.text(QStringLiteral("Status")), QString());
        QVERIFY(row.text(QStringLiteral("Summary")).startsWith(QStringLiteral("Patient Name :")));
        QVERIFY(tab.txtOperation[0]->text().isEmpty());
        QVERIFY(tab.txtSurgeon[1]->text().isEmpty());
        QVERIFY(tab.txtScheduleRemarks->toPlainText().isEmpty());
    }

    // A start that is not a later time is refused with what would be valid.
    void refusalSaysWhatIsValid()
    {
        CareBench bench;
        care::ScheduleTab& tab = openPage(bench);
        chooseProcedureAndSurgeon(bench, tab);
        tab.cboStartTime->setEditText(QStringLiteral("8:00:00 AM"));
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Invalid Time of Operation\r\n\r\nThe operation must start after 05/14/2024 "
                                 "9:30:00 AM (a time such as 10:00:00 AM)."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbCritical);
        gui::click(tab.cmdSaveSchedule[0]);
        QVERIFY(ui.verify());
    }

    // A time typed into the start box is taken as the nurse wrote it, in
    // any usual form; one that is no time is refused and nothing is stored.
    void typedStartTime_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("stored"); // invalid: refused
        QTest::newRow("11:00 AM") << "11:00 AM" << QTime(11, 0);
        QTest::newRow("24-hour 14:30") << "14:30" << QTime(14, 30);
        QTest::newRow("2 pm") << "2 pm" << QTime(14, 0);
        QTest::newRow("list form") << "3:00:00 PM" << QTime(15, 0);
        QTest::newRow("25:00") << "25:00" << QTime();
        QTest::newRow("digits run together") << "11100000:00" << QTime();
    }
    void typedStartTime()
    {
        QFETCH(QString, typed);
        QFETCH(QTime, stored);
        CareBench bench;
        care::ScheduleTab& tab = openPage(bench);
        chooseProcedureAndSurgeon(bench, tab);
        bench.workspace().show();
        gui::focus(tab.cboStartTime->lineEdit());
        tab.cboStartTime->lineEdit()->selectAll();
        gui::type(tab.cboStartTime->lineEdit(), typed);
        QCOMPARE(tab.cboStartTime->currentText(), typed);
        testing::UiResponder ui;
        if (stored.isValid())
            ui.expect(QStringLiteral("Schedule Data Successfully Saved!"));
        else
            ui.expectContaining(QStringLiteral("Invalid Time of Operation"));
        gui::click(tab.cmdSaveSchedule[0]);
        QVERIFY(ui.verify());
        const QString newest = QStringLiteral("SELECT ScheduleDate FROM SCHEDULE..tbORScheduleRequest WHERE "
                                              "IDNum = '24000101' AND Status = ''");
        if (stored.isValid())
            QCOMPARE(bench.fx.select(newest).date(QStringLiteral("ScheduleDate")),
                QDateTime(QDate(2024, 5, 14), stored));
        else
            QCOMPARE(bench.fx.count(QStringLiteral("SCHEDULE..tbORScheduleRequest")), 2);
    }

    // After a save the entry proposes the next hour of the schedule
    // database's clock (not of the program's ServerDate), and the request
    // stands in the planner's "Requested" column until a room takes it.
    void savedRequestShowsAndTheNextStartIsProposed()
    {
        CareBench bench;
        care::ScheduleTab& tab = openPage(bench);
        chooseProcedureAndSurgeon(bench, tab);
        g().ServerDate = g().ServerDate.addSecs(-3 * 3600);
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Schedule Data Successfully Saved!"));
        gui::click(tab.cmdSaveSchedule[0]); // the proposed 10:00:00 AM
        QVERIFY(ui.verify());
        QCOMPARE(tab.cboStartTime->currentText(), QStringLiteral("10:00:00 AM"));
        QVERIFY(tab.Schedule1->rooms().contains(QStringLiteral("Requested")));
        const auto& booked = tab.Schedule1->appointments();
        QCOMPARE(booked.size(), 3);
        const auto requested = std::find_if(booked.begin(), booked.end(),
            [](const planner::Appointment& a) { return a.room == QLatin1String("Requested"); });
        QVERIFY(requested != booked.end());
        QCOMPARE(requested->start, QDateTime(QDate(2024, 5, 14), QTime(10, 0)));
        QVERIFY(requested->description.contains(QStringLiteral("Appendectomy")));
    }

    // The planner of a day holds the operations booked from its midnight to
    // the next, and the station's requests for that day still waiting for a
    // room: bookings and requests of the days around it, answered requests
    // and other stations' requests stay out.
    void plannerHoldsTheDayOnly_data()
    {
        QTest::addColumn<QString>("sql"); // one row named PROBE, on the suite's clock of 2024-05-14
        QTest::addColumn<bool>("shown");
        const QString booking
            = QStringLiteral("INSERT INTO SCHEDULE..tbORSchedule (RoomID, StartTime, Length, "
                             "Description) VALUES ('OR-3', '%1', 30, 'PROBE')");
        QTest::newRow("booked at midnight") << booking.arg("2024-05-14 00:00:00") << true;
        QTest::newRow("booked at 23:59") << booking.arg("2024-05-14 23:59:00") << true;
        QTest::newRow("booked the evening before") << booking.arg("2024-05-13 23:30:00") << false;
        QTest::newRow("booked the next midnight") << booking.arg("2024-05-15 00:00:00") << false;
        QTest::newRow("booked a year before") << booking.arg("2023-05-14 10:00:00") << false;
        const QString request = QStringLiteral(
            "INSERT INTO SCHEDULE..tbORScheduleRequest (IDNum, HospNum, StationID, ScheduleDate, "
            "OperationName, TransDate, Status) VALUES ('24000103', '100003', '%1', '%2', 'PROBE', "
            "'2024-05-01 08:00:00', '%3')");
        QTest::newRow("pending request of the day") << request.arg("RR", "2024-05-14 15:00:00", "") << true;
        QTest::newRow("pending request of the next day")
            << request.arg("RR", "2024-05-15 08:00:00", "") << false;
        QTest::newRow("confirmed request of the day")
            << request.arg("RR", "2024-05-14 15:00:00", "Confirmed") << false;
        QTest::newRow("another station's request") << request.arg("ICU", "2024-05-14 15:00:00", "") << false;
    }
    void plannerHoldsTheDayOnly()
    {
        QFETCH(QString, sql);
        QFETCH(bool, shown);
        CareBench bench;
        bench.fx.exec(sql);
        care::ScheduleTab& tab = openPage(bench);
        QStringList descriptions;
        for (const planner::Appointment& a : tab.Schedule1->appointments())
            descriptions << a.description;
        QCOMPARE(descriptions.filter(QStringLiteral("PROBE")).size(), shown ? 1 : 0);
        // The demo's two operations of the day stay.
        QCOMPARE(descriptions.filter(QStringLiteral("ALVARO")).size(), 2);
    }

    // A cancelled validation writes nothing and keeps the entry.
    void cancelledValidationKeepsTheEntry()
    {
        CareBench bench;
        care::ScheduleTab& tab = openPage(bench);
        chooseProcedureAndSurgeon(bench, tab);
        tab.cboStartTime->setEditText(QStringLiteral("1:00:00 PM"));
        bench.validUser.clear();
        gui::click(tab.cmdSaveSchedule[0]);
        QCOMPARE(bench.validations, 1);
        QCOMPARE(bench.fx.count(QStringLiteral("SCHEDULE..tbORScheduleRequest")), 2);
        QCOMPARE(tab.txtOperation[0]->text(), QStringLiteral("P001"));
    }
};

RR_REGISTER_TEST(ScheduleTest);
#include "tst_schedule.moc"
