// The price of an exam for the workspace's patient, as the picks put it into
// the orders cart's AMOUNT column.
#pragma once

#include <QString>

namespace ordering {

// Looks the price up with STATION..Nurse_GetExamAmount (department tag, the
// patient's rate letter g().RoomClassID, exam code) and leaves it in
// g().ExamAmount, which it also returns: the Amount as number text with a
// leading blank when it is not negative (" 150"); with the setting
// AllowInternationalRate on and an international patient (`idText`, the
// workspace's txtId text), 1.1 times the amount without the blank ("165").
// No price row (or a null Amount) leaves the amount empty, and an empty
// amount gets no surcharge. Database errors of the price lookup pass to the
// caller; IsInternational shows its own.
QString GetExamAmount(const QString& tag, const QString& examCode, const QString& idText);

} // namespace ordering
