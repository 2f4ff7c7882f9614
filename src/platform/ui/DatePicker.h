// A date picker whose typed text is taken as a whole: the nurse may type a
// date ("4/1/2024", "04/01/2024") over what the box shows, and it becomes the
// picker's date as soon as it is a whole date within the picker's range, as
// a pick from the calendar does. Text that is not (yet) a date is kept while
// typing; leaving the box with it shows the picker's date again, so the box
// never shows a date other than the one the window reads. Tab into the box
// selects its whole text, as in a text box.
//
// The classic section-wise editing of QDateEdit drops keys typed over a
// selection and keys that pass through a date out of range (the month of a
// date later than the maximum), so a typed date could silently become
// another one.
#pragma once

#include <QDateEdit>
#include <optional>

namespace ui {

class DatePicker : public QDateEdit
{
    Q_OBJECT
public:
    // With the calendar drop-down and the display format "M/d/yyyy".
    explicit DatePicker(QWidget* parent = nullptr);

    // The date a text stands for in the display format (leading zeros and
    // blanks around it allowed), or nothing.
    std::optional<QDate> dateOfText(const QString& text) const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tab leaves the box (it does not step through the date's sections).
    bool focusNextPrevChild(bool next) override;
};

} // namespace ui
