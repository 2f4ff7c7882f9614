// Laboratory exam profiles: a profile is an exam that stands for a group of
// member exams. Ordering a profile together with one of its members would
// request the member twice, so the ordering screens keep beside their order
// grid a profile grid listing the members of every profile ordered, and check
// each new pick against it.
//
// Profile grid (SendRequestsPage::mshflexProfileList, or the request dialog's own):
// row 0 the header; columns 1 ExamID (member code), 2 ExamName, 3 ProfileID
// (the profile's code), 4 ProfileName (ProfileColumn). Empty: the grid's
// blank row alone (FlexGrid::IsBlank); new rows fill row 1 of an empty grid,
// else are appended.
//
// Order grid: the orders cart (exam code in column 2) or the request dialog's
// entry grid (code in column 1); the caller passes the grid and the column.
// In the orders cart only laboratory orders (DEPT "LB") are matched against
// the members: codes of other departments are other exams.
//
// Comparisons are between trimmed texts, exact and case-sensitive.
#pragma once

#include <QString>
#include <QtGlobal>

namespace ui {
class FlexGrid;
}

namespace modGlobals {

enum ProfileColumn : int
{
    ProfileExamID = 1,
    ProfileExamName = 2,
    ProfileProfileID = 3,
    ProfileProfileName = 4,
};

// Appends the members of profile `examCode` (trimmed) to the profile grid,
// from STATION..sp_Nurse_Get_ProfileList. True when the exam is a profile;
// false (grid unchanged) when the procedure gives no row.
bool LoadProfileList(const QString& examCode, ui::FlexGrid& profileGrid);

// An ordered exam is a member in the profile grid: warns "The Exam <member>
// in the ORDER LIST is included in this Profile(<profile>)" (exclamation,
// title "Message") for the first pair found and answers true.
bool IsOrderInProfile(ui::FlexGrid& profileGrid, ui::FlexGrid& orderGrid, qint16 codeColumn);

// Takes every order row whose exam is a member in the profile grid out of the
// order grid: the row is deleted, or, when it is the grid's only order row,
// every column from 1 to the last is emptied. For the orders cart (column 2)
// the row's line in the workspace's laboratory list loses its tick first (by
// INDEX, or by STRING when INDEX no longer holds it). Shows nothing.
void RemoveProfileMembers(ui::FlexGrid& profileGrid, ui::FlexGrid& orderGrid, qint16 codeColumn);

// The exam (compared as passed) is a member in the profile grid: warns "This
// Exam <member> is included in this Profile(<profile>)" (exclamation, title
// "Message") and answers true.
bool IsExamInProfile(const QString& examCode, ui::FlexGrid& profileGrid);

// Removes every row of profile `code` (column 3, ProfileID) from the grid; a
// matching single row has its columns 1 to 4 emptied instead. Shows nothing.
void RemoveCodeFromGrid(const QString& code, ui::FlexGrid& grid);

} // namespace modGlobals
