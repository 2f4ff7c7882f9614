/*
 * Fills a grid with one admission's laboratory results, laid out as exams by day. A first
 * procedure gives the number of days and the first day, layOut sizes the grid, and each day title
 * is mapped to its column. Each result record then either starts a new exam row or adds its result
 * to the current exam's row, and the first record of each section first writes the section heading
 * into the spare last row. Finally any day column without text below the title row is given zero
 * width.
 */
#include "results/clsLaboratoryTabularFormat.h"

#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "results/ResultGrid.h"

#include <QColor>
#include <QHash>

namespace {

const QString ExaminationTitle = QStringLiteral("             EXAMINATION");
const QString DayFormat = QStringLiteral("mm/dd/yy");

// The grid gets days plus three columns: examination, normal values, one per day, and a last
// column of width 0 for the exam code. For 5 days that makes 8 columns, with the code in column 7.
void layOut(ui::FlexGrid& grid, int days, int rows)
{
    grid.Clear();
    grid.setCols(days + 3);
    grid.setRows(rows);
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    grid.setColWidth(0, 3500);
    grid.setColWidth(1, 2000);
    grid.setColWidth(grid.Cols() - 1, 0);
}

QString text(const data::Recordset& rs, const char* field)
{
    return vb::CStr(rs.field(QLatin1String(field)));
}

// The day title of a result date ("" when the date is Null).
QString dayOf(const QVariant& date)
{
    return date.isNull() ? QString() : vb::Format(date, DayFormat);
}

} // namespace

void clsLaboratoryTabularFormat::Load_Results(ui::FlexGrid& grid)
{
    Load_Results(grid, results::loginConnection());
}

void clsLaboratoryTabularFormat::Load_Results(ui::FlexGrid& grid, data::Connection& connection)
{
    const QString admission = m_admissionNumber.trimmed();

    // If the span procedure returns no row, days stays 0 and start stays null, so only the two
    // fixed columns and the code column are laid out.
    int days = 0;
    QDateTime start;
    {
        const data::Recordset span
            = connection.call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), { admission });
        if (!span.EOF()) {
            // The count is narrowed to 16 bits, and a negative result is raised to 0 on the next
            // line.
            days = qint16(vb::CInt(span.field(QStringLiteral("maxcol"))));
            start = vb::CDate(span.field(QStringLiteral("StartDate")));
        }
    }
    days = qMax(days, 0);

    data::Recordset rs = connection.call(
        QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), { admission });
    // With no result records the grid gets three rows and no titles, and the empty-column pass
    // below gives every day column zero width.
    if (rs.EOF()) {
        layOut(grid, days, 3);
    } else {
        grid.setRedraw(false);
        // Two rows: the fixed title row and one spare row, which the first section heading takes.
        layOut(grid, days, 2);
        // Day titles; the column of each title, to place results by date.
        QHash<QString, int> columnOfDay;
        // Day i goes in column i + 2 and is titled start plus i days, so a three-day span fills
        // columns 2, 3 and 4. A result date that is Null or outside the span finds no title in the
        // map, and its result is not placed.
        for (int i = 0; i < days; ++i) {
            const int col = i + 2;
            grid.setColWidth(col, 800);
            const QString title = vb::Format(start.addDays(i), DayFormat);
            grid.setTextMatrix(0, col, title);
            columnOfDay.insert(title, col);
        }
        grid.setTextMatrix(0, 0, ExaminationTitle);
        grid.setTextMatrix(0, 1, QStringLiteral("NORMAL VALUES"));

        // Light red behind the results (kept by later loads).
        grid.setBackColor(QColor(255, 192, 192));
        // This is seeded with the first record's section, so the first record does not count as a
        // change; headingWritten being false still writes its heading.
        QString section = text(rs, "Section").trimmed();
        bool headingWritten = false;
        QString previousExam;
        int examRow = 0; // the row of the exam being written
        const int codeCol = grid.Cols() - 1;
        for (; !rs.EOF(); rs.MoveNext()) {
            const QString recordSection = text(rs, "Section").trimmed();
            if (recordSection != section) {
                section = recordSection;
                headingWritten = false;
            }
            if (!headingWritten) {
                // The heading takes the spare last row; a new section always
                // starts an exam row of its own below it.
                grid.setTextMatrix(grid.Rows() - 1, 0, section);
                grid.setRows(grid.Rows() + 1);
                headingWritten = true;
                // Resetting these makes the first exam of a new section start its own row, even
                // when it has the same name as the last exam of the previous section.
                previousExam.clear();
                examRow = 0;
            }
            const QString exam = text(rs, "Exam");
            const QString result = text(rs, "result").trimmed();
            const auto day = columnOfDay.constFind(dayOf(rs.field(QStringLiteral("Resultdate"))));
            // Records of the same exam that follow one another share one row. The normal value is
            // overwritten by the latest record's, and a day that already holds a result gets ", "
            // and the new one, so two results on one day read "a, b".
            if (examRow != 0 && exam == previousExam) {
                grid.setTextMatrix(examRow, 1, text(rs, "NormalValue").trimmed());
                if (day != columnOfDay.constEnd()) {
                    const QString cell = grid.TextMatrix(examRow, *day);
                    grid.setTextMatrix(examRow, *day,
                        cell.isEmpty() ? result : cell.trimmed() + QStringLiteral(", ") + result);
                }
            } else {
                // A new exam takes the spare last row: its name indented by one space, the
                // untrimmed normal value, and the exam code in the hidden column. A new spare row
                // is then added after it.
                examRow = grid.Rows() - 1;
                previousExam = exam;
                grid.setTextMatrix(examRow, 0, QStringLiteral(" ") + exam);
                grid.setTextMatrix(examRow, 1, text(rs, "NormalValue"));
                grid.setTextMatrix(examRow, codeCol, text(rs, "LabExamID"));
                if (day != columnOfDay.constEnd())
                    grid.setTextMatrix(examRow, *day, result);
                grid.setRows(grid.Rows() + 1);
            }
        }
        // The loop leaves one spare row at the end, and it is removed when more than two rows
        // exist.
        if (grid.Rows() > 2)
            grid.setRows(grid.Rows() - 1);
    }

    // Day columns without any result are hidden.
    for (int col = 2; col < grid.Cols(); ++col) {
        // A column counts as empty when no row from 1 down holds text in it. Section headings sit
        // in column 0, so they never keep a day column visible.
        bool empty = true;
        for (int row = 1; row < grid.Rows() && empty; ++row)
            empty = grid.TextMatrix(row, col).isEmpty();
        if (empty)
            grid.setColWidth(col, 0);
    }
    grid.setRedraw(true);
}
