// The day-and-room planner: one column per room, time slots from the day's
// start down the side, and the booked appointments of a day as blocks that
// span their length. It is read-only: a click on a block makes it the chosen
// appointment and raises AppointmentChosen with the block's cookie (its
// position in the list, counted from 1); the hand-back method does nothing.
//
// Units: the day length in hours, slot and appointment lengths in minutes.
// Until set, the day runs from 07:00 for 12 hours in slots of 30 minutes.
// Room columns are kColumnWidth pixels wide and share any width to spare; in
// a narrow place they shrink down to kMinColumnWidth.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace planner {

struct Appointment
{
    QDate date;
    QString room;
    QDateTime start;
    int length = 0; // minutes
    QString description;
    QString category;
};

class Schedule : public QWidget
{
    Q_OBJECT

public:
    explicit Schedule(QWidget* parent = nullptr);

    // ---- rooms ----
    void clearRooms();
    void addRoom(const QString& name);
    const QStringList& rooms() const { return m_rooms; }

    // ---- the day ----
    void setDayStart(const QDateTime& start); // its time of day counts
    QTime dayStart() const { return m_dayStart; }
    void setDayLength(int hours);
    int dayLength() const { return m_dayLength; }
    void setSlotLength(int minutes);
    int slotLength() const { return m_slotLength; }

    // ---- appointments ----
    void clearAppointments();
    void addAppointment(const Appointment& appointment);
    const QList<Appointment>& appointments() const { return m_appointments; }
    // The appointment chosen last; nullptr when none.
    const Appointment* chosen() const;
    // Chooses the appointment with this cookie, as a click on its block does.
    void choose(int cookie);
    // Given back the cookie of an event the program does not act on.
    void handBack(int& cookie);

    // Where an appointment's block is drawn (empty when it lies outside the
    // day or its room is not listed).
    QRect blockRect(int cookie) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kColumnWidth = 150;
    static constexpr int kMinColumnWidth = 88;
    static constexpr int kRowHeight = 24;

signals:
    void AppointmentChosen(int cookie);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int slotCount() const;
    int timeColumnWidth() const;
    int headerHeight() const;
    int columnWidth() const;
    void relayout();

    QStringList m_rooms;
    QTime m_dayStart { 7, 0 };
    int m_dayLength = 12;
    int m_slotLength = 30;
    QList<Appointment> m_appointments;
    int m_chosen = 0; // cookie, 0 none
};

} // namespace planner
