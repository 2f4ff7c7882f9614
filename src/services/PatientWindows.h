// The entry windows that hold typed work for one patient (their
// ui::FormBase::patientKey) and the one question asked before that work is
// dropped.
//
// Leaving a patient (the workspace's exit, another patient opened) first asks
// confirmLeavingPatient(), then the workspace's own questions, and only when
// every answer lets it go closePatientWindows(): a No anywhere keeps the
// workspace, the windows and their lines. Opening an entry window for a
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

// The same admission or visit number: trimmed, in any case.
bool samePatient(const QString& a, const QString& b);

// "1 unsaved <noun>", "3 unsaved <noun>s"; empty for no lines.
QString unsavedLinesPhrase(int lines, const QString& noun);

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

// Before the patient `patientKey` is left: the unsaved work of the patient's
// windows in one question ending with `ending`. True when there is none or
// the nurse chose to lose it.
bool confirmLeavingPatient(const QString& patientKey, const QString& ending);

// What closePatientWindows() does with a window holding unsaved work.
enum class UnsavedWork
{
    Drop, // the window is unloaded, its work dropped
    Keep, // the window stays loaded with its work
};

// Unloads the patient's windows. False when one of them stayed loaded.
bool closePatientWindows(const QString& patientKey, UnsavedWork unsaved = UnsavedWork::Drop);

// Before `window` (a loaded instance, or null) is filled for `patientKey`:
// when it holds another patient's work it is unloaded, after the question
// when that work is unsaved. False when the nurse kept it: the opening stops
// and the window stays as it was.
bool releaseForPatient(ui::FormBase* window, const QString& patientKey);

} // namespace services
