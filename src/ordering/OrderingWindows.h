// How the workspace's ordering reaches the windows it opens: the seven
// department pick-list windows (frmAudio AU, frmCTfile CT, frmHeart HS,
// frmNuclear NU, frmPTFile PT, frmRTfile PA, frmNeuRoExams NE) with their exam
// lists and department boxes, and the exam request dialog frmRequest.
// Reaching a window loads it hidden when it is not loaded.
#pragma once

#include <QString>
#include <QStringList>

namespace ui {
class CheckList;
}

namespace ordering {

// The seven tags, in the order the workspace initialisation empties their
// lists: AU, HS, NU, PT, PA, CT, NE.
const QStringList& PickListTags();
// The tag of a pick-list window's list name ("lstListPT" -> "PT"); "" for
// any other name.
QString PickListTagOfList(const QString& listName);
// The catalogue procedure of a tag ("PT" -> "STATION..PTExams").
QString PickListProcedure(const QString& tag);

// The window's exam list (nullptr for a tag without a window).
ui::CheckList* PickListCatalogue(const QString& tag);
// The window's hidden department box.
void SetPickListDepartmentBox(const QString& tag, const QString& text);
// Shows the window modal; returns when it is hidden or unloaded.
void ShowPickListModal(const QString& tag);

// The exam request dialog for department `tag`: caption, its department box
// txtDept and its property Department set, shown modal. The dialog puts the
// accepted lines into the orders cart itself.
void ShowRequestDialog(const QString& caption, const QString& tag);

} // namespace ordering
