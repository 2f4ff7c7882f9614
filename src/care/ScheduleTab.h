// The workspace's "Schedule Operation" page: the request frame "Request for
// Operation Schedule" (date, starting time, procedure, surgeon, anaesthetist,
// remarks), the operating-room planner of the calendar's day and its
// "Scheduled Details" panel. Built into the workspace's page when the window
// is made (attach) and reached through the workspace hooks LoadORRooms and
// ResetScheduleEntry.
//
// The month calendar shows the schedule of a day of the server date's month
// (year and month compared); the save re-validates the user and writes the
// request through SCHEDULE..sp_Save_RequestORSchedule. The schedule database's
// clock decides whether the start lies ahead; it is kept apart from the
// program's ServerDate.
#pragma once

#include <QObject>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

class QCalendarWidget;
class QComboBox;
class QDate;
class QDateTime;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace planner {
class Schedule;
}

namespace services {
class Workspace;
}

namespace care {

class ScheduleTab : public QObject
{
    Q_OBJECT

public:
    // Builds the page's controls into `page`, the workspace's "Schedule
    // Operation" tab; a second call on the same workspace builds nothing.
    static ScheduleTab& attach(services::Workspace& workspace, QWidget* page);
    // The page of a workspace; nullptr before attach.
    static ScheduleTab* of(services::Workspace& workspace);

    void LoadORRooms();
    void LoadORSchedule();
    void ResetScheduleEntry();
    void MonthView1_DateClick(const QDate& date);
    void cmdSaveSchedule_Click(int Index);
    void cmdProcedure_Click();
    void Command1_Click(); // surgeon look-up
    void Command2_Click(); // anaesthetist look-up
    void Schedule1_Chosen(int cookie);

    QCalendarWidget* MonthView1 = nullptr; // the month of the planner's day
    QDateEdit* dtpSchedule = nullptr;
    QComboBox* cboStartTime = nullptr;
    std::array<QLineEdit*, 2> txtOperation {}; // 0 code, 1 name
    std::array<QLineEdit*, 2> txtSurgeon {};
    std::array<QLineEdit*, 2> txtAnesthesiologist {};
    QToolButton* cmdProcedure = nullptr;
    QToolButton* Command1 = nullptr;
    QToolButton* Command2 = nullptr;
    QPlainTextEdit* txtScheduleRemarks = nullptr;
    // 0 "Save", 1 "Exit", 2 "Exit" of the details panel, 3 "List of Requests Entered".
    std::array<QPushButton*, 4> cmdSaveSchedule {};
    planner::Schedule* Schedule1 = nullptr;
    QGroupBox* pictSchedule = nullptr; // "Scheduled Details"
    QLineEdit* txtScheduleRoom = nullptr;
    std::array<QLineEdit*, 6> txtDuration {}; // 2 start, 3 length, 4 details, 5 date

private:
    explicit ScheduleTab(services::Workspace& workspace);
    void build(QWidget* page);
    void save();
    bool lookUpDoctor(std::array<QLineEdit*, 2>& boxes);
    bool lookUpProcedure();
    void emptyLookUps();
    void resetEntry(const QDateTime& clock);
    void addRequests(const QDate& date);
    // The start time typed or chosen ("3:00:00 PM", "15:00", "3 pm" ...);
    // nullopt when the text is not a time.
    std::optional<QTime> typedStartTime() const;

    services::Workspace& m_workspace;
};

} // namespace care
