// The result grid loader that every result list of the workspace follows,
// and what the result pages share: the login connection, the results
// component, the doctor's name as the lists show it.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace components {
class INurseResults;
}

namespace data {
class Connection;
class Recordset;
} // namespace data

namespace ui {
class FlexGrid;
}

namespace results {

// The heading text of the radiology, pulmonary and nuclear lists.
extern const QString ExamListFormat;

// The fields of the exam lists' columns 1 to 8: `key` (the transaction
// number's field), "EXAM. NAME", "TRANS. DATE", "RESULT DATE",
// "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation".
QStringList examFields(const QString& key);

// Steps 1 and 2 of the loader: Clear, `cols` columns, 2 rows, the heading
// text; column 0 width 1 and every further column, in order, column 0's
// width read back plus its amount (twips).
void resetList(ui::FlexGrid& grid, int cols, const QString& format, std::initializer_list<int> amounts);

// Step 5: every record in a row of its own (the first in row 1, each further
// one in a row added at the bottom), field i of `fields` into column i + 1 as
// text (Null as an empty cell). An empty field name leaves its column empty.
// Returns the number of records written.
int fillList(ui::FlexGrid& grid, data::Recordset& rs, const QStringList& fields);

// A whole list from a recordset: reset, then when it holds no record 2 rows
// and the grid disabled, otherwise the grid enabled and filled.
void loadList(ui::FlexGrid& grid, data::Recordset rs, const QStringList& fields);

// Last name, " , ", first name, " ", middle name: columns 5, 6 and 7 of a row.
QString doctorOfRow(const ui::FlexGrid& grid, int row);

// The login connection; data::Error when nobody is logged in.
data::Connection& loginConnection();
// The results component; data::Error when it was not created.
components::INurseResults& resultsComponent();
// AppPath() + "\Reports\" + file.
QString reportPath(const QString& file);

} // namespace results
