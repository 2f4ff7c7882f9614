// The exam catalogues: every department's exams, read through the station's
// catalogue procedures into sorted check-box lists, one fixed-width exam
// catalogue line per exam. The pick handlers read the tag, section, code and
// description back by position, and the whole line goes into the orders
// cart's STRING column, so the positions are a contract:
//
//   positions (from 1)  x-ray, ultrasound, pick-list departments | laboratory
//   1-50                the shaped description, blank-filled to 50
//   51-53               tag and a blank ("XR ")       | 51-52 "LB", 53-55 section
//   54-57               code right-aligned to 4       | 56-59 code
//
// The shaped description is the first character of Description upper-cased
// and characters 2 to 45 lower-cased, then trimmed. The other-departments
// list holds "<item name><100 blanks><tag>" lines instead.
#pragma once

#include <QString>
#include <QVariant>

namespace ui {
class CheckList;
}

namespace ordering {

class SendRequestsPage;

// ---- building lines ----

// The description as a line shows it; a null description counts as one blank.
QString ShapeDescription(const QVariant& description);
// A line of x-ray, ultrasound or a pick-list department (`tag` two letters).
// A null code ends the line after the tag.
QString BuildExamLine(const QVariant& description, const QString& tag, const QVariant& code);
// A laboratory line: "LB", the section padded to three, the code.
QString BuildLaboratoryLine(const QVariant& description, const QVariant& section, const QVariant& code);
// A line of the other-departments list: the trimmed item name, 100 blanks and
// the trimmed revenue ID.
QString BuildOtherDepartmentLine(const QString& itemName, const QString& revenueId);

// ---- reading lines (each piece trimmed of blanks) ----

QString LineTag(const QString& line); // 51-52
// 54-57, for a laboratory line ("LB" at 51) 56-59.
QString LineCode(const QString& line);
QString LineSection(const QString& line); // 53-55 (laboratory)
QString LineDescription(const QString& line); // 1-45
// The last four characters: the code the pending and in-cart checks use.
QString LineCheckCode(const QString& line);
// Other-departments lines: the tag is the last two characters (exact), the
// name the trimmed line less those two characters, trimmed again.
QString OtherLineTag(const QString& line);
QString OtherLineName(const QString& line);

// ---- the lists ----

// Clears the tick of one line "by remove and re-add": the line at `index` is
// removed and `line` added again without a position, so the sorted list puts
// it back unticked at its place; raises no click. When `index` no longer holds
// `line`, the first line with exactly that text is taken; when the list has
// no such line nothing changes (a line is never added to a list it was not
// in).
void UntickLine(ui::CheckList& list, int index, const QString& line);

// The catalogue list of that name: the workspace's lstListLaboratory,
// lstListXray, lstListUltra, lstListOthers, or the list of an exam pick-list
// window (lstListAudio, lstListCT, lstListHS, lstListNuclear, lstListPT,
// lstListRTS, lstListNeuro), whose window is loaded hidden when needed.
// nullptr for any other name.
ui::CheckList* FindCatalogueList(SendRequestsPage& page, const QString& listName);

// ---- filling (the workspace initialisation) ----

// Empties the lists of the seven exam pick-list windows, in the order
// lstListAudio, lstListHS, lstListNuclear, lstListPT, lstListRTS, lstListCT,
// lstListNeuro (loading the windows hidden when needed).
void EmptyPickListCatalogues();
// Fills the eleven catalogues in the order laboratory, x-ray, ultrasound,
// other departments, physical therapy, CT scan, pulmonary, audiometry, heart
// station, nuclear medicine, neurology. The lists are expected empty. A
// catalogue that cannot be read leaves its list as far as it got, without a
// message, and the next one is read.
void FillExamCatalogues(SendRequestsPage& page);

} // namespace ordering
