/*
 * Draws a read-only day planner and maps mouse clicks back to appointments. Setters for rooms and
 * the day change the geometry, so they end in relayout; appointment changes only schedule a
 * repaint. blockRect alone turns an appointment into pixels. paintEvent draws each non-empty block
 * it returns, and mousePressEvent hit-tests against the same rectangles, so a click lands on what
 * is drawn. An appointment is addressed by its cookie, its 1-based position in m_appointments.
 * clearAppointments resets the list and the choice together.
 */
#include "platform/planner/Schedule.h"

#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace planner {

namespace {

QFont appointmentFont()
{
    // The families carry style hints, so Qt can substitute a monospace or sans-serif font where
    // the named family is missing.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(8.25);
    return font;
}

QFont timeFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

QFont roomFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(10);
    return font;
}

} // namespace

Schedule::Schedule(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    relayout();
}

void Schedule::clearRooms()
{
    m_rooms.clear();
    relayout();
}

void Schedule::addRoom(const QString& name)
{
    m_rooms.append(name);
    relayout();
}

void Schedule::setDayStart(const QDateTime& start)
{
    // Only the hour and minute are kept. An invalid date-time leaves the start unchanged, though
    // the widget is still laid out again.
    if (start.isValid())
        m_dayStart = QTime(start.time().hour(), start.time().minute());
    relayout();
}

void Schedule::setDayLength(int hours)
{
    // Lengths outside 1 to 24 hours, and below outside 1 to 1440 minutes, are ignored. This also
    // keeps slotCount from dividing by zero.
    if (hours > 0 && hours <= 24)
        m_dayLength = hours;
    relayout();
}

void Schedule::setSlotLength(int minutes)
{
    if (minutes > 0 && minutes <= 24 * 60)
        m_slotLength = minutes;
    relayout();
}

void Schedule::clearAppointments()
{
    m_appointments.clear();
    // The cookies of the old list no longer name anything, so the choice is reset to none.
    m_chosen = 0;
    update();
}

void Schedule::addAppointment(const Appointment& appointment)
{
    m_appointments.append(appointment);
    update();
}

const Appointment* Schedule::chosen() const
{
    if (m_chosen < 1 || m_chosen > m_appointments.size())
        return nullptr;
    return &m_appointments.at(m_chosen - 1);
}

void Schedule::choose(int cookie)
{
    // Out-of-range cookies are ignored. Choosing the already chosen cookie emits the signal again.
    if (cookie < 1 || cookie > m_appointments.size())
        return;
    m_chosen = cookie;
    update();
    emit AppointmentChosen(cookie);
}

void Schedule::handBack(int& /*cookie*/) { }

int Schedule::slotCount() const
{
    // Rounds up: 12 hours in 30-minute slots gives 24 rows, and 1 hour in 45-minute slots gives
    // (60 + 44) / 45 = 2, the last row running past the day's end.
    return (m_dayLength * 60 + m_slotLength - 1) / m_slotLength;
}

int Schedule::timeColumnWidth() const
{
    // The widest label measured in the time font, plus 16 pixels of padding.
    return QFontMetrics(timeFont()).horizontalAdvance(QStringLiteral("12:00 PM")) + 16;
}

int Schedule::headerHeight() const
{
    return QFontMetrics(roomFont()).height() + 10;
}

int Schedule::columnWidth() const
{
    // With no rooms, the width is divided among one column, so the division is never by zero; the
    // extra pixel is the right border line. For example, width 800 and a 100-pixel time column
    // with 4 rooms gives (800 - 100 - 1) / 4 = 174.
    const int rooms = int(std::max<qsizetype>(1, m_rooms.size()));
    return std::max(kMinColumnWidth, (width() - timeColumnWidth() - 1) / rooms);
}

QSize Schedule::sizeHint() const
{
    return { timeColumnWidth() + int(std::max<qsizetype>(1, m_rooms.size())) * kColumnWidth + 1,
        headerHeight() + slotCount() * kRowHeight + 1 };
}

QSize Schedule::minimumSizeHint() const
{
    return { timeColumnWidth() + int(std::max<qsizetype>(1, m_rooms.size())) * kMinColumnWidth + 1,
        headerHeight() + slotCount() * kRowHeight + 1 };
}

void Schedule::relayout()
{
    // Fixing the minimum size from minimumSizeHint keeps layouts from squeezing columns below
    // kMinColumnWidth or cutting off slot rows.
    setMinimumSize(minimumSizeHint());
    updateGeometry();
    update();
}

QRect Schedule::blockRect(int cookie) const
{
    if (cookie < 1 || cookie > m_appointments.size())
        return {};
    const Appointment& a = m_appointments.at(cookie - 1);
    // Uses the first room with that exact name; a room not in the list gives -1 and no block. Only
    // the time of day of the start is used to place the block.
    const int column = int(m_rooms.indexOf(a.room));
    if (column < 0 || !a.start.isValid())
        return {};
    // For example, with a 07:00 start, 30-minute slots, and an 08:15 appointment of 10 minutes:
    // fromStart is 75, bottom is min(720, 75 + 15) = 90, perMinute is 0.8, so y0 is header + 60,
    // y1 is header + 72, and the height is 10.
    const int fromStart = m_dayStart.secsTo(a.start.time()) / 60;
    const int dayMinutes = m_dayLength * 60;
    const int top = std::max(0, fromStart);
    // Blocks are at least half a slot tall, so short appointments stay visible and clickable.
    // Parts before the day start or after its end are clipped away.
    const int bottom = std::min(dayMinutes, fromStart + std::max(a.length, m_slotLength / 2));
    if (bottom <= top)
        return {};
    const double perMinute = double(kRowHeight) / m_slotLength;
    const int y0 = headerHeight() + int(top * perMinute);
    const int y1 = headerHeight() + int(bottom * perMinute);
    const int x = timeColumnWidth() + column * columnWidth();
    // Insets the block 3 pixels from each side of its column, and keeps it at least 8 pixels tall.
    return QRect(x + 3, y0 + 1, columnWidth() - 6, std::max(y1 - y0 - 2, 8));
}

void Schedule::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const QPalette pal = palette();
    const int left = timeColumnWidth();
    const int top = headerHeight();
    const int column = columnWidth();
    const int width = left + int(m_rooms.size()) * column;
    const int height = top + slotCount() * kRowHeight;

    // Room headings.
    p.fillRect(QRect(0, 0, width, top), pal.color(QPalette::Button));
    p.setFont(roomFont());
    p.setPen(pal.color(QPalette::ButtonText));
    for (int i = 0; i < m_rooms.size(); ++i)
        p.drawText(QRect(left + i * column, 0, column, top), Qt::AlignCenter, m_rooms.at(i));

    // Times down the side, one line per slot.
    p.fillRect(QRect(0, top, left, height - top), pal.color(QPalette::Button));
    p.setFont(timeFont());
    for (int s = 0; s < slotCount(); ++s) {
        const int y = top + s * kRowHeight;
        const QTime at = m_dayStart.addSecs(s * m_slotLength * 60);
        p.setPen(pal.color(QPalette::Mid));
        p.drawLine(left, y, width, y);
        // Times are labelled on the hour, or on every row when slots last an hour or more.
        // QLocale::c() keeps AM/PM in English whatever the system locale.
        if (at.minute() == 0 || m_slotLength >= 60) {
            p.setPen(pal.color(QPalette::ButtonText));
            p.drawText(QRect(4, y, left - 8, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                QLocale::c().toString(at, QStringLiteral("h:mm AP")));
        }
    }
    p.setPen(pal.color(QPalette::Mid));
    // Draws one more vertical line than there are rooms, closing the last column on the right.
    for (int i = 0; i <= m_rooms.size(); ++i)
        p.drawLine(left + i * column, 0, left + i * column, height);
    p.drawLine(0, height, width, height);

    // The appointments.
    p.setFont(appointmentFont());
    // Blocks are painted in list order, so a later appointment covers an earlier one where they
    // overlap.
    for (int cookie = 1; cookie <= m_appointments.size(); ++cookie) {
        const QRect r = blockRect(cookie);
        if (r.isEmpty())
            continue;
        const Appointment& a = m_appointments.at(cookie - 1);
        const bool isChosen = cookie == m_chosen;
        p.setPen(isChosen ? QColor(0, 0, 160) : QColor(80, 80, 80));
        p.setBrush(isChosen ? QColor(200, 215, 255) : QColor(255, 250, 205));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        QString text = a.start.time().toString(QStringLiteral("h:mm AP")) + QLatin1Char(' ') + a.description;
        if (!a.category.isEmpty())
            text += QStringLiteral("\n[") + a.category + QLatin1Char(']');
        p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
}

void Schedule::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Searches from last to first, so where blocks overlap the topmost one painted is the one
    // chosen.
    for (int cookie = int(m_appointments.size()); cookie >= 1; --cookie) {
        if (blockRect(cookie).contains(event->position().toPoint())) {
            choose(cookie);
            return;
        }
    }
}

} // namespace planner
