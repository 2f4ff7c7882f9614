/*
 * Builds and runs a patient workspace's operation-scheduling page: a month calendar, a request
 * form, a details panel and an operating-room planner. One ScheduleTab is a named child of the
 * workspace window, so attach builds it once and of finds it again. LoadORRooms sets the rooms and
 * the day layout. LoadORSchedule clears the appointments, then adds the station's pending requests
 * ahead of the booked operations for the calendar's selected date. Saving checks clearance, the
 * required codes and a start later than the schedule database's clock, re-validates the user,
 * sends the request and resets the entry.
 */
#include "care/ScheduleTab.h"

#include "care/CareCommon.h"
#include "components/CodeSearch.h"
#include "platform/data/Connection.h"
#include "platform/data/DateText.h"
#include "platform/data/Error.h"
#include "platform/planner/Schedule.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace care {

namespace {

// of() looks for the tab among the window's direct children by this object name.
const QString kObjectName = QStringLiteral("careScheduleTab");
const QString kNotification = QStringLiteral("Notification");

// "h:00:00 AM/PM" of a time: the hour on the 12-hour clock.
QString wholeHour(const QTime& time)
{
    // Minutes are dropped and hours 0 and 12 both show as 12. So 13:45 gives "1:00:00 PM", 0:30
    // gives "12:00:00 AM" and 12:10 gives "12:00:00 PM".
    const int h12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:00:00 %2")
        .arg(h12)
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// The first whole hour after `clock`: the start a request can be made for.
QDateTime nextWholeHour(const QDateTime& clock)
{
    // Minutes and seconds are cut before an hour is added. So exactly 10:00 gives 11:00, and 23:20
    // gives 00:00 of the next day because addSecs crosses midnight.
    return QDateTime(clock.date(), QTime(clock.time().hour(), 0)).addSecs(3600);
}

// The room column of the planner for the requests still waiting for a room.
const QString kRequestedRoom = QStringLiteral("Requested");

QToolButton* searchButton(QWidget* parent, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    // The button only carries the standard file-dialog contents icon; build connects its click.
    button->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    return button;
}

} // namespace

// Parenting the tab to the workspace window ties its lifetime to that window under Qt ownership.
ScheduleTab::ScheduleTab(services::Workspace& workspace)
    : QObject(workspace.window())
    , m_workspace(workspace)
{
    setObjectName(kObjectName);
}

ScheduleTab* ScheduleTab::of(services::Workspace& workspace)
{
    // Returns nullptr until attach has created the tab for this workspace.
    return workspace.window()->findChild<ScheduleTab*>(kObjectName, Qt::FindDirectChildrenOnly);
}

// A second call returns the existing tab and ignores `page`, so the page is built only once.
ScheduleTab& ScheduleTab::attach(services::Workspace& workspace, QWidget* page)
{
    if (ScheduleTab* tab = of(workspace))
        return *tab;
    auto* tab = new ScheduleTab(workspace);
    tab->build(page);
    return *tab;
}

void ScheduleTab::build(QWidget* page)
{
    // The month calendar heads the page's left column.
    MonthView1 = new QCalendarWidget(page);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setMaximumWidth(320);
    auto* pageLayout = new QHBoxLayout(page);
    auto* calendarColumn = new QVBoxLayout;
    calendarColumn->addWidget(MonthView1);
    calendarColumn->addStretch(1);
    pageLayout->addLayout(calendarColumn);

    // ---- the request ----
    auto* fraSchedule = new QGroupBox(QStringLiteral("Request for Operation Schedule"), page);
    fraSchedule->setObjectName(QStringLiteral("fraSchedule"));
    fraSchedule->setMaximumWidth(400); // the planner takes the room to spare
    auto* grid = new QGridLayout(fraSchedule);
    dtpSchedule = new QDateEdit(fraSchedule);
    dtpSchedule->setObjectName(QStringLiteral("dtpSchedule_0"));
    dtpSchedule->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpSchedule->setCalendarPopup(true);
    cboStartTime = new QComboBox(fraSchedule);
    cboStartTime->setObjectName(QStringLiteral("cboStartTime"));
    cboStartTime->setEditable(true);
    // The list offers 1:00:00 AM through 11:00:00 PM, and midnight is not listed. The box is
    // editable, so any time can be typed, and typedStartTime reads it.
    for (int h = 1; h <= 23; ++h)
        cboStartTime->addItem(wholeHour(QTime(h, 0)));
    // In each pair, box 0 holds the code, is read-only and is set only by a look-up. Box 1 holds
    // the name, is typed and searched, and refuses apostrophes.
    auto pair = [fraSchedule](std::array<QLineEdit*, 2>& boxes, const QString& name) {
        for (int i = 0; i < 2; ++i) {
            boxes[size_t(i)] = new QLineEdit(fraSchedule);
            boxes[size_t(i)]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        }
        boxes[0]->setFixedWidth(55);
        boxes[0]->setReadOnly(true);
        boxes[1]->setMinimumWidth(140);
        ui::applyKeyRules(boxes[1], ui::NoApostrophe);
    };
    pair(txtOperation, QStringLiteral("txtOperation"));
    pair(txtSurgeon, QStringLiteral("txtSurgeon"));
    pair(txtAnesthesiologist, QStringLiteral("txtAnesthesiologist"));
    cmdProcedure = searchButton(fraSchedule, QStringLiteral("cmdProcedure"));
    Command1 = searchButton(fraSchedule, QStringLiteral("Command1"));
    Command2 = searchButton(fraSchedule, QStringLiteral("Command2"));
    txtScheduleRemarks = new QPlainTextEdit(fraSchedule);
    txtScheduleRemarks->setObjectName(QStringLiteral("txtScheduleRemarks"));
    txtScheduleRemarks->setTabChangesFocus(true);
    txtScheduleRemarks->setMaximumHeight(60);

    grid->addWidget(new QLabel(QStringLiteral("Schedule Date:"), fraSchedule), 0, 0);
    grid->addWidget(dtpSchedule, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Starting Time :"), fraSchedule), 1, 0);
    grid->addWidget(cboStartTime, 1, 1, Qt::AlignLeft);
    // Each caption is tied to its box pair and search button. The three rows are laid out at grid
    // rows 2 to 4.
    const std::array<std::pair<QString, std::pair<std::array<QLineEdit*, 2>*, QToolButton*>>, 3> rows { {
        { QStringLiteral("Procedure:"), { &txtOperation, cmdProcedure } },
        { QStringLiteral("Surgeon"), { &txtSurgeon, Command1 } },
        { QStringLiteral("Anesthesiologist"), { &txtAnesthesiologist, Command2 } },
    } };
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(rows[size_t(r)].first, fraSchedule), r + 2, 0);
        auto* line = new QHBoxLayout;
        line->addWidget((*rows[size_t(r)].second.first)[0]);
        line->addWidget((*rows[size_t(r)].second.first)[1], 1);
        line->addWidget(rows[size_t(r)].second.second);
        grid->addLayout(line, r + 2, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("Remarks"), fraSchedule), 5, 0, Qt::AlignTop);
    grid->addWidget(txtScheduleRemarks, 5, 1);
    // Index 0 saves and index 1 leaves the workspace. Indexes 2 and 3 both reach the default
    // branch of cmdSaveSchedule_Click, which hides the details panel; index 2 sits inside that
    // panel.
    const QString captions[] = { QStringLiteral("Save"), QStringLiteral("Exit"), QStringLiteral("Exit"),
        QStringLiteral("List of Requests Entered") };
    for (int i = 0; i < 4; ++i) {
        cmdSaveSchedule[size_t(i)] = new QPushButton(captions[i], page);
        cmdSaveSchedule[size_t(i)]->setObjectName(QStringLiteral("cmdSaveSchedule_%1").arg(i));
        ui::connectGuarded(
            cmdSaveSchedule[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSaveSchedule_Click(i); });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSaveSchedule[3]);
    buttons->addStretch();
    buttons->addWidget(cmdSaveSchedule[0]);
    buttons->addWidget(cmdSaveSchedule[1]);
    grid->addLayout(buttons, 6, 0, 1, 2);

    // ---- the details of a chosen operation ----
    pictSchedule = new QGroupBox(QStringLiteral("Scheduled Details"), page);
    pictSchedule->setObjectName(QStringLiteral("pictSchedule"));
    auto* details = new QGridLayout(pictSchedule);
    txtScheduleRoom = new QLineEdit(pictSchedule);
    txtScheduleRoom->setObjectName(QStringLiteral("txtScheduleRoom_2"));
    txtScheduleRoom->setReadOnly(true);
    // Only elements 2 to 5 of txtDuration are created. detailRows maps them as 5 for the date, 2
    // for the start, 3 for the length and 4 for the details.
    for (int i = 2; i <= 5; ++i) {
        txtDuration[size_t(i)] = new QLineEdit(pictSchedule);
        txtDuration[size_t(i)]->setObjectName(QStringLiteral("txtDuration_%1").arg(i));
        txtDuration[size_t(i)]->setReadOnly(true);
    }
    const std::pair<QString, QLineEdit*> detailRows[]
        = { { QStringLiteral("Room"), txtScheduleRoom }, { QStringLiteral("Schedule Date"), txtDuration[5] },
              { QStringLiteral("Starting Time"), txtDuration[2] },
              { QStringLiteral("Length/Duration"), txtDuration[3] },
              { QStringLiteral("Details"), txtDuration[4] } };
    int detailRow = 0;
    for (const auto& [caption, box] : detailRows) {
        details->addWidget(new QLabel(caption, pictSchedule), detailRow, 0);
        // The details are the longest text: their box takes the panel's whole width.
        if (box == txtDuration[4])
            details->addWidget(box, ++detailRow, 0, 1, 2);
        else
            details->addWidget(box, detailRow, 1);
        ++detailRow;
    }
    details->addWidget(cmdSaveSchedule[2], detailRow, 1, Qt::AlignRight);
    // The details go under the calendar, the request beside it.
    calendarColumn->insertWidget(1, pictSchedule);
    auto* middle = new QVBoxLayout;
    middle->addWidget(fraSchedule);
    middle->addStretch(1);
    pageLayout->addLayout(middle);
    pictSchedule->setMaximumWidth(MonthView1->maximumWidth());
    pictSchedule->hide();

    // ---- the planner ----
    Schedule1 = new planner::Schedule;
    Schedule1->setObjectName(QStringLiteral("Schedule1"));
    auto* scroll = new QScrollArea(page);
    scroll->setWidget(Schedule1);
    scroll->setWidgetResizable(true);
    auto* plannerFrame = new QGroupBox(QStringLiteral("Operating Room Schedule"), page);
    (new QVBoxLayout(plannerFrame))->addWidget(scroll);
    pageLayout->addWidget(plannerFrame, 1);

    ui::connectGuarded(
        Schedule1, &planner::Schedule::AppointmentChosen, this, &ScheduleTab::Schedule1_Chosen);
    ui::connectGuarded(MonthView1, &QCalendarWidget::clicked, this, &ScheduleTab::MonthView1_DateClick);
    ui::connectGuarded(cmdProcedure, &QToolButton::clicked, this, &ScheduleTab::cmdProcedure_Click);
    ui::connectGuarded(Command1, &QToolButton::clicked, this, &ScheduleTab::Command1_Click);
    ui::connectGuarded(Command2, &QToolButton::clicked, this, &ScheduleTab::Command2_Click);
    // Enter runs the procedure look-up but is not cleared, and other keys are not upper-cased,
    // unlike in the doctor boxes.
    ui::onKeyPress(txtOperation[1], [this](int& KeyAscii) {
        if (KeyAscii == 13)
            lookUpProcedure();
    });
    auto doctorKeys = [this](std::array<QLineEdit*, 2>& boxes) {
        // `boxes` is captured by reference. It binds to the member array, which lives as long as
        // the tab.
        ui::onKeyPress(boxes[1], [this, &boxes](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                // When a doctor is chosen, focus moves to the next widget in the focus chain. When
                // the search is cancelled, focus stays in the box.
                if (lookUpDoctor(boxes))
                    boxes[1]->nextInFocusChain()->setFocus(Qt::TabFocusReason);
                return;
            }
            care::upperKey(KeyAscii);
        });
    };
    doctorKeys(txtSurgeon);
    doctorKeys(txtAnesthesiologist);
}

void ScheduleTab::LoadORRooms()
{
    try {
        data::Connection& db = modGlobals::db();
        const data::Recordset rooms = db.call(QStringLiteral("SCHEDULE..sp_List_ORRooms"));
        // Clearing the rooms also removes the "Requested" column; addRequests adds it back when a
        // request exists.
        Schedule1->clearRooms();
        for (int i = 0; i < rooms.RecordCount(); ++i)
            Schedule1->addRoom(vb::CStr(rooms.value(i, 0)));
        const data::Recordset day = db.open(QStringLiteral("Select * from SCHEDULE..tbORApplication"));
        // The day start, length and slot increment change only when tbORApplication returns a row.
        // Otherwise the planner keeps its current layout.
        if (day.RecordCount() > 0) {
            Schedule1->setDayStart(day.date(QStringLiteral("StartTime")));
            Schedule1->setDayLength(int(day.number(QStringLiteral("DayLength"))));
            Schedule1->setSlotLength(int(day.number(QStringLiteral("ScheduleIncrement"))));
        }
    } catch (const std::exception& error) {
        // A failure is reported here and not thrown, so the page still opens with whatever rooms
        // were added.
        modGlobals::ReportError(error);
    }
}

void ScheduleTab::LoadORSchedule()
{
    Schedule1->clearAppointments();
    const QDate date = MonthView1->selectedDate();
    // Pending requests are added before the booked operations. The planner's own date is the
    // calendar's selected date, not the request form's date.
    addRequests(date);
    const data::Recordset rs = modGlobals::db().call(
        QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), { date.toString(QStringLiteral("MM/dd/yyyy ")) });
    for (int i = 0; i < rs.RecordCount(); ++i) {
        const QVariant start = rs.value(i, rs.fieldNames().indexOf(QStringLiteral("StartTime")));
        planner::Appointment a;
        a.date = date;
        a.room = vb::CStr(rs.value(i, rs.fieldNames().indexOf(QStringLiteral("RoomName"))));
        a.start = vb::CDate(start);
        // The length is read through Val of its text, so text that does not start with a number
        // gives 0.
        a.length = int(vb::Val(vb::CStr(rs.value(i, rs.fieldNames().indexOf(QStringLiteral("Length"))))));
        a.description = vb::CStr(rs.value(i, rs.fieldNames().indexOf(QStringLiteral("Description"))));
        a.category = vb::CStr(rs.value(i, rs.fieldNames().indexOf(QStringLiteral("CategoryName"))));
        Schedule1->addAppointment(a);
    }
}

// The station's requests for `date` still waiting for the operating room
// stand in the planner's "Requested" column, so a saved request shows.
void ScheduleTab::addRequests(const QDate& date)
{
    const data::Recordset rs
        = modGlobals::db().call(QStringLiteral("SCHEDULE..sp_ListORSchedule_RequestOfDay"),
            { g().StationCode, date.toString(QStringLiteral("MM/dd/yyyy ")) });
    const QStringList fields = rs.fieldNames();
    const int scheduleField = fields.indexOf(QStringLiteral("Schedule"));
    const int patientField = fields.indexOf(QStringLiteral("Patient Name"));
    const int procedureField = fields.indexOf(QStringLiteral("Procedure"));
    for (int i = 0; i < rs.RecordCount(); ++i) {
        // The "Requested" column is added only on the first request, so a day without requests
        // adds no column. Once added, the column stays until LoadORRooms clears the rooms.
        if (!Schedule1->rooms().contains(kRequestedRoom))
            Schedule1->addRoom(kRequestedRoom);
        planner::Appointment a;
        a.date = date;
        a.room = kRequestedRoom;
        a.start = vb::CDate(rs.value(i, scheduleField));
        // Every request is drawn as 60 minutes long, under the description "patient - procedure".
        a.length = 60;
        a.description = vb::CStr(rs.value(i, patientField)) + QStringLiteral(" - ")
            + vb::CStr(rs.value(i, procedureField));
        a.category = QStringLiteral("Requested");
        Schedule1->addAppointment(a);
    }
}

void ScheduleTab::ResetScheduleEntry()
{
    // ServerDate is the program's clock; save resets from the schedule database's clock instead.
    resetEntry(g().ServerDate);
}

// The date may be chosen from the clock's day to six days later; the start
// proposed is the next whole hour, one the save accepts.
void ScheduleTab::resetEntry(const QDateTime& clock)
{
    // With the clock at 2:15 PM on day D, the proposed start is 3:00 PM on D. With the clock at
    // 11:40 PM, it is 12:00 AM on D+1, which is still inside D..D+6. The range is set first so the
    // new date is not clamped by the previous range.
    const QDateTime proposed = nextWholeHour(clock);
    dtpSchedule->setDateRange(clock.date(), clock.date().addDays(6));
    dtpSchedule->setDate(proposed.date());
    // The edit text takes the form "3:00:00 PM", which typedStartTime reads back with "h:mm:ss
    // AP".
    cboStartTime->setEditText(wholeHour(proposed.time()));
    txtScheduleRemarks->clear();
    LoadORSchedule();
    emptyLookUps();
}

std::optional<QTime> ScheduleTab::typedStartTime() const
{
    // Simplifying and upper-casing let "3  pm" match "h AP". The formats are tried in order and
    // the first valid one wins, so "15:30" is read by "H:mm" and a bare "3" by "H". Text that
    // matches none, or empty text, gives nothing.
    const QString text = cboStartTime->currentText().simplified().toUpper();
    for (const char* format :
        { "h:mm:ss AP", "h:mm AP", "h AP", "h:mm:ssAP", "h:mmAP", "hAP", "H:mm:ss", "H:mm", "H" }) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

void ScheduleTab::emptyLookUps()
{
    // Both boxes of every pair are emptied, so a later save finds no codes until look-ups are made
    // again.
    for (auto* boxes : { &txtOperation, &txtSurgeon, &txtAnesthesiologist })
        (*boxes)[1]->clear();
    for (auto* boxes : { &txtOperation, &txtSurgeon, &txtAnesthesiologist })
        (*boxes)[0]->clear();
}

void ScheduleTab::MonthView1_DateClick(const QDate& date)
{
    const QDate server = g().ServerDate.date();
    // Months are compared as year*12+month. Clicking the server's month reloads the entry, and the
    // planner shows the clicked day. Any other month is refused with a message: one month earlier
    // or more gets "last month's", and the calendar returns to the server date.
    const int clicked = date.year() * 12 + date.month();
    const int current = server.year() * 12 + server.month();
    if (clicked == current) {
        ResetScheduleEntry();
        return;
    }
    ui::MsgBox(clicked < current ? QStringLiteral("Can't view last month's schedule.")
                                 : QStringLiteral("Can't view next month's schedule."),
        ui::vbInformation, kNotification);
    MonthView1->setSelectedDate(server);
}

bool ScheduleTab::lookUpDoctor(std::array<QLineEdit*, 2>& boxes)
{
    components::ICodeSearch& search = codeSearch();
    // On a cancelled search both boxes are left untouched. On a chosen doctor, box 0 takes the
    // code and box 1 takes "Last, First" with each part trimmed.
    if (!search.SearchListing(boxes[1]->text(), components::DoctorSearch))
        return false;
    const components::Doctor& doctor = search.DoctorRecord();
    boxes[0]->setText(doctor.ResultCode);
    boxes[1]->setText(vb::Trim(doctor.Lastname) + QStringLiteral(", ") + vb::Trim(doctor.FirstName));
    return true;
}

bool ScheduleTab::lookUpProcedure()
{
    components::ICodeSearch& search = codeSearch();
    // The other-section ID "OR" is set on the search before the other-revenue listing runs.
    search.setOtherSectionID(QStringLiteral("OR"));
    if (!search.SearchListing(txtOperation[1]->text(), components::OtherRevenueSearch))
        return false;
    txtOperation[0]->setText(search.OtherRevenueRecord().ResultCode);
    txtOperation[1]->setText(search.OtherRevenueRecord().OtherRevenue);
    return true;
}

void ScheduleTab::cmdProcedure_Click()
{
    lookUpProcedure();
}

void ScheduleTab::Command1_Click()
{
    lookUpDoctor(txtSurgeon);
}

void ScheduleTab::Command2_Click()
{
    lookUpDoctor(txtAnesthesiologist);
}

void ScheduleTab::Schedule1_Chosen(int cookie)
{
    const planner::Appointment* chosen = Schedule1->chosen();
    // With no chosen appointment, or one without a description, the cookie is handed back to the
    // planner and the panel is left as it is.
    if (chosen == nullptr || chosen->description.isEmpty()) {
        Schedule1->handBack(cookie);
        return;
    }
    txtScheduleRoom->setText(chosen->room);
    txtDuration[5]->setText(vb::CStr(QVariant(chosen->date)));
    txtDuration[2]->setText(vb::CStr(QVariant(chosen->start.time())));
    txtDuration[3]->setText(QString::number(chosen->length));
    txtDuration[4]->setText(chosen->description);
    txtDuration[4]->setCursorPosition(0);
    txtDuration[4]->setToolTip(chosen->description);
    pictSchedule->show();
}

void ScheduleTab::cmdSaveSchedule_Click(int Index)
{
    switch (Index) {
    case 0:
        save();
        break;
    case 1:
        m_workspace.leave();
        break;
    default:
        pictSchedule->hide();
        break;
    }
}

void ScheduleTab::save()
{
    const services::WorkspacePatient patient = m_workspace.patient();
    const QString idNum = patient.idNum;
    // A patient already cleared from "OR" gets no request.
    if (modGlobals::IsDepartmentCleared(idNum, QStringLiteral("OR"))) {
        ui::MsgBox(QStringLiteral("Patient is already cleared. OR schedule may not proceed."), ui::vbCritical,
            QStringLiteral("Notification!"));
        return;
    }
    // Only the codes are checked. They are filled only by look-ups, so a typed name without a
    // look-up is refused.
    if (txtOperation[0]->text().isEmpty() || txtSurgeon[0]->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Can't Save Incomplete Data! Please enter procedure and assigned surgeon."),
            ui::vbOKOnly, QString());
        return;
    }
    // The schedule database's clock decides; the program's ServerDate is left alone.
    data::Connection& db = modGlobals::db();
    const data::Recordset clock = db.call(QStringLiteral("SCHEDULE..sp_Get_TransactionDate"));
    const QDateTime now = clock.date(QStringLiteral("Tdate"));
    // A typed start is read as a time and sent in the list's own form.
    const std::optional<QTime> time = typedStartTime();
    // When no time can be read, start is an invalid QDateTime and is refused by the check below.
    const QDateTime start = time ? QDateTime(dtpSchedule->date(), *time) : QDateTime();
    const QString scheduled = dtpSchedule->date().toString(QStringLiteral("MM/dd/yyyy "))
        + (time ? vb::Format(start, QStringLiteral("h:mm:ss AM/PM")) : QString());
    // Milliseconds are dropped so the comparison works to the second. With the clock at
    // 2:15:30.500 PM, a start of 2:00 PM the same day is refused, and the message suggests 3:00:00
    // PM.
    const QDateTime nowToSecond = now.addMSecs(-now.time().msec());
    if (!start.isValid() || !now.isValid() || start <= nowToSecond) {
        ui::MsgBox(QStringLiteral("Invalid Time of Operation") + QStringLiteral("\r\n\r\n")
                + QStringLiteral("The operation must start after %1 (a time such as %2).")
                      .arg(vb::Format(nowToSecond, QStringLiteral("mm/dd/yyyy h:mm:ss AM/PM")),
                          wholeHour(nextWholeHour(nowToSecond).time())),
            ui::vbCritical, kNotification);
        return;
    }
    // An empty ID, from a cancelled or refused validation, saves nothing.
    const QString user = care::validateUser();
    if (user.isEmpty())
        return;
    const QString summary = QStringLiteral("Patient Name :") + patient.name + QStringLiteral(" ")
        + QStringLiteral("Procedure :") + txtOperation[1]->text() + QStringLiteral(" ")
        + QStringLiteral("Surgeon:") + txtSurgeon[1]->text() + QStringLiteral(" ")
        + QStringLiteral("Anesthesiologist :") + txtAnesthesiologist[1]->text() + QStringLiteral(" ");
    // The scheduled text appears first and third. The 14 empty values and the procedure name
    // follow, so the list has 26 values in all, and their positions must match the stored
    // procedure's parameters.
    QVariantList args { scheduled, summary, scheduled, idNum, user, txtOperation[0]->text(),
        txtSurgeon[0]->text(), txtAnesthesiologist[0]->text(), patient.hospNum, g().StationCode,
        txtScheduleRemarks->toPlainText() };
    for (int i = 0; i < 14; ++i)
        args.append(QVariant());
    args.append(txtOperation[1]->text());
    db.call(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"), args);
    ui::MsgBox(QStringLiteral("Schedule Data Successfully Saved!"), ui::vbInformation, kNotification);
    // The planner shows the day of the request; the entry starts afresh from
    // the schedule database's clock.
    if (start.date().month() == MonthView1->selectedDate().month())
        MonthView1->setSelectedDate(start.date());
    // The entry is reset from the database clock: the date range and proposed start follow `now`,
    // not ServerDate.
    resetEntry(now);
    emptyLookUps();
    txtScheduleRemarks->clear();
}

} // namespace care
