// The typed work of one patient - the workspace's pages (vital signs typed,
// a note, a profile edit) and the entry windows opened for the patient (their
// ui::FormBase::patientKey) - and the one question asked before that work is
// dropped.
//
// Leaving a patient (the workspace's exit or close box, another patient
// opened, a discharge or room transfer) first asks confirmLeavingPatient(),
// then the workspace's own questions, and only when every answer lets it go
// closePatientWindows() and the workspace closes: a No anywhere keeps the
// workspace, its pages' typed values, the windows and their lines. Opening an entry window for a
// patient calls releaseForPatient() with the window's loaded instance, so it
// is never filled for one patient while it holds another's lines.
//
// The windows are unloaded with UnloadMode vbFormOwner: their work is dropped
// without their own "are you sure" question.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {
class FormBase;
}

namespace services {

class Workspace;
struct PageWork;

// The same admission or visit number: trimmed, in any case.
bool samePatient(const QString& a, const QString& b);

// The open workspace while it is loaded with the patient `patientKey`, else
// null (also for a workspace unloaded and waiting to be deleted).
Workspace* workspaceOf(const QString& patientKey);

// "1 unsaved <noun>", "3 unsaved <noun>s"; empty for no lines.
QString unsavedLinesPhrase(int lines, const QString& noun);

// "a", "a and b", "a, b and c"; the empty phrases left out.
QString joinPhrases(QStringList phrases);

// The pages' work in one phrase ("1 unsaved vital sign and an unsaved
// nurses' note"), "" for none.
QString pagesPhrase(const QList<PageWork>& pages);

// The workspace's header showed `name` for the admission or visit
// `patientKey`: patientLabel() names the patient so from now on.
void notePatientName(const QString& patientKey, const QString& name);

// The patient as the questions name them, "DELA CRUZ, JUAN PEDRO (24000101)":
// the name the open workspace's header shows for the number, else the one it
// showed last, else the patient picked in the patient list; the number alone
// when no name is known.
QString patientLabel(const QString& patientKey);

// "Caption: work" ("Post Charges: 2 unsaved charge lines"); `work` alone for
// a window without a caption.
QString unsavedWorkLine(const ui::FormBase& window, const QString& work);

// One question listing `lines` (unsavedWorkLine) and closing with `ending`
// ("End the program and lose it?"), No the default. True when `lines` is
// empty or the answer is Yes.
bool confirmWorkLost(const QStringList& lines, const QString& ending);

// confirmWorkLost() for the one window's unsaved work (true when it holds
// none).
bool confirmWindowWorkLost(const ui::FormBase& window, const QString& ending);

// The loaded windows that hold work for the patient `patientKey`, in load
// order (none for an empty number).
QList<ui::FormBase*> patientWindows(const QString& patientKey);

// The unsaved work of the patient `patientKey` as the leaving question lists
// it: the pages of the open workspace when it shows that patient ("Vital
// Signs: 1 unsaved vital sign"), then the patient's windows. The workspace's
// unsent exam orders are not among them: they have their own question.
QStringList patientWorkLines(const QString& patientKey);

// Before the patient `patientKey` is left: patientWorkLines() in one question
// ending with `ending`. True when there is none or the nurse chose to lose it.
bool confirmLeavingPatient(const QString& patientKey, const QString& ending);

// The endings of the leaving question: "Leave <patient> and lose it?",
// "Leave <patient> for <other patient> and lose it?".
QString leaveEnding(const QString& patientKey);
QString leaveForEnding(const QString& patientKey, const QString& nextPatientKey);

// What closePatientWindows() does with a window holding unsaved work.
enum class UnsavedWork
{
    Drop, // the window is unloaded, its work dropped
    Keep, // the window stays loaded with its work
};

// Unloads the patient's windows. False when one of them stayed loaded.
bool closePatientWindows(const QString& patientKey, UnsavedWork unsaved = UnsavedWork::Drop);

// After the patient `patientKey` was discharged or moved to another room
// (the nurse answered confirmLeavingPatient() before anything was written):
// the patient's windows and the workspace showing the patient close, their
// unsaved work dropped without another question.
void closePatient(const QString& patientKey);

// Before `window` (a loaded instance, or null) is filled for `patientKey`:
// when it holds another patient's work it is unloaded, after the question
// when that work is unsaved. False when the nurse kept it: the opening stops
// and the window stays as it was.
bool releaseForPatient(ui::FormBase* window, const QString& patientKey);

} // namespace services
