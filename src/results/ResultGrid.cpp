/*
 * Helpers that the result pages share for their grids and services. resetList prepares an empty
 * list, and loadList or fillList then copies recordset rows into it. examFields gives the column
 * order that ExamListFormat heads and that doctorOfRow reads back. The last three functions return
 * the logged-in user's connection, the results component and a path in the reports folder.
 */
#include "results/ResultGrid.h"

#include "components/CurrentUser.h"
#include "components/NurseActivity.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"
#include "services/modGlobals.h"

namespace results {

// Column 0 has an empty heading, and the eight headings after it line up with examFields, so
// column 5 holds the last name that doctorOfRow reads.
const QString ExamListFormat = QStringLiteral(" |<Trans. No |<Exam. Name               |<Trans. Date        "
                                              "|<Result Date       |<DR. Lastname |<DR. Firstname "
                                              "|<DR. Middlename |<Interpretation");

QStringList examFields(const QString& key)
{
    return { key, QStringLiteral("EXAM. NAME"), QStringLiteral("TRANS. DATE"), QStringLiteral("RESULT DATE"),
        QStringLiteral("DR. LASTNAME"), QStringLiteral("DR. FIRSTNAME"), QStringLiteral("Dr. MiddleName"),
        QStringLiteral("Interpretation") };
}

void resetList(ui::FlexGrid& grid, int cols, const QString& format, std::initializer_list<int> amounts)
{
    grid.Clear();
    grid.setCols(cols);
    grid.setRows(2);
    grid.setFormatString(format);
    grid.setColWidth(0, 1);
    // Each width builds on column 0's width as read back: with amounts {1200, 2000} and a
    // read-back of 1, column 1 gets 1201 and column 2 gets 2001.
    int col = 1;
    for (int amount : amounts)
        grid.setColWidth(col++, grid.ColWidth(0) + amount);
}

int fillList(ui::FlexGrid& grid, data::Recordset& rs, const QStringList& fields)
{
    int written = 0;
    for (; !rs.EOF(); rs.MoveNext()) {
        // A record whose first field is empty still keeps its own row.
        if (++written > 1)
            grid.AddItem(QString());
        // The row is taken after AddItem, so after a reset to 2 rows the first record lands in row
        // 1 and the third in row 3.
        const int row = grid.Rows() - 1;
        for (int i = 0; i < fields.size(); ++i) {
            if (!fields.at(i).isEmpty())
                grid.setTextMatrix(row, i + 1, vb::CStr(rs.field(fields.at(i))));
        }
    }
    return written;
}

void loadList(ui::FlexGrid& grid, data::Recordset rs, const QStringList& fields)
{
    // An empty recordset leaves the heading row and one blank row, and the grid is disabled.
    if (rs.EOF()) {
        grid.setRows(2);
        grid.setEnabled(false);
        return;
    }
    grid.setEnabled(true);
    fillList(grid, rs, fields);
}

QString doctorOfRow(const ui::FlexGrid& grid, int row)
{
    return grid.TextMatrix(row, 5) + QStringLiteral(" , ") + grid.TextMatrix(row, 6) + QStringLiteral(" ")
        + grid.TextMatrix(row, 7);
}

data::Connection& loginConnection()
{
    // Throws data::Error rather than dereferencing a missing user.
    if (!g().CurrentUser)
        throw data::Error(QStringLiteral("No user is logged in."));
    return g().CurrentUser->sqlconnection();
}

components::INurseResults& resultsComponent()
{
    if (!g().NurseResults)
        throw data::Error(QStringLiteral("The results component is not available."));
    return *g().NurseResults;
}

QString reportPath(const QString& file)
{
    return modGlobals::AppPath() + QStringLiteral("\\Reports\\") + file;
}

} // namespace results
