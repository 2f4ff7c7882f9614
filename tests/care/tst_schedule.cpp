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
    // Rooms and today's bookings from the suite; the entry starts on the
    // server's day and hour; choosing a booking shows its details.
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
        QCOMPARE(tab.cboStartTime->currentText(), QStringLiteral("9:00:00 AM"));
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
        frmFinal& w = bench.workspace();
        testing::UiResponder ui;
        if (!message.isEmpty())
            ui.expect(message).title(QStringLiteral("Notification")).buttons(ui::vbInformation);
        w.MonthView1->setSelectedDate(clicked);
        tab.MonthView1_DateClick(clicked);
        QVERIFY(ui.verify());
        QCOMPARE(w.MonthView1->selectedDate(), message.isEmpty() ? clicked : QDate(2024, 5, 14));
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
        ui.expect(message);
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
