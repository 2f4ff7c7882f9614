#include "platform/ui/DatePicker.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace ui {

namespace {

// What may stand in the box while a date is being typed.
bool partOfADate(const QString& text)
{
    static const QRegularExpression typing(QStringLiteral("^\\s*[0-9/]{0,10}\\s*$"));
    return typing.match(text).hasMatch();
}

// Keys that edit the text itself (rather than move between its sections).
bool editsText(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

DatePicker::DatePicker(QWidget* parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("M/d/yyyy"));
    setMinimumWidth(130);
    // The box is edited as one text: the picker's own moving between the
    // sections of the date (which re-formats the text under the cursor) is
    // left out.
    disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this, nullptr);
}

std::optional<QDate> DatePicker::dateOfText(const QString& text) const
{
    const QDate date = QDate::fromString(text.trimmed(), displayFormat());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QValidator::State DatePicker::validate(QString& input, int& /*pos*/) const
{
    if (const std::optional<QDate> date = dateOfText(input))
        return *date >= minimumDate() && *date <= maximumDate() ? QValidator::Acceptable
                                                                : QValidator::Intermediate;
    return partOfADate(input) ? QValidator::Intermediate : QValidator::Invalid;
}

QDateTime DatePicker::dateTimeFromText(const QString& text) const
{
    const std::optional<QDate> date = dateOfText(text);
    return date ? QDateTime(*date, time()) : dateTime();
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    // Typed characters, Backspace and Delete edit the text as in a text box;
    // the arrows, Enter and the rest keep the picker's own keys.
    if (editsText(event))
        QAbstractSpinBox::keyPressEvent(event);
    else
        QDateEdit::keyPressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        selectAll();
}

bool DatePicker::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

} // namespace ui
