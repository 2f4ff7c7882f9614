// The laboratory results of one admission as a table: one row per exam under
// the heading row of its section, the exam's normal values, one column per
// day from the first result day on, and the laboratory exam code in a hidden
// last column.
//
// Layout (N day columns): column 0 "             EXAMINATION" (3500 twips),
// column 1 "NORMAL VALUES" (2000), columns 2 to N + 1 titled with their day
// "mm/dd/yy" (800, or 0 when the column holds no result), column N + 2 the
// exam code (0). Columns 0 and 1 and row 0 are fixed. A day cell holds the
// exam's results of that day, trimmed and joined by ", ".
//
// Built from two station procedures: sp_Nurse_GetPatient_LabResult_MaxCol
// (number of days, first day) and sp_Nurse_GetPatient_LabResult_NormalValues
// (the results, grouped by section and exam). Nothing is written.
#pragma once

#include <QString>

namespace data {
class Connection;
}

namespace ui {
class FlexGrid;
}

class clsLaboratoryTabularFormat
{
public:
    QString LabExamID() const { return m_labExamId; }
    void setLabExamID(const QString& id) { m_labExamId = id; }
    QString AdmissionNumber() const { return m_admissionNumber; }
    void setAdmissionNumber(const QString& number) { m_admissionNumber = number; }

    // Clears and fills `grid` for AdmissionNumber. Row 2, column 0 is not
    // empty exactly when an exam row was written. No error handler: an error
    // ends the load where it happens.
    void Load_Results(ui::FlexGrid& grid);
    // The same on a given connection (benchmarks, tools).
    void Load_Results(ui::FlexGrid& grid, data::Connection& connection);

private:
    QString m_labExamId;
    QString m_admissionNumber;
};
