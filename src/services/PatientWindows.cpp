/*
 * Gathers a patient's unsaved work from the open workspace's pages and from the loaded windows
 * whose patientKey matches, and asks one question before that work is dropped. Every patient
 * comparison goes through samePatient, and names are looked up in the workspace, then in a name
 * cache filled by notePatientName, then in the current patient. The phrase builders turn counts
 * and work into the lines of that question. The closing functions unload windows through dropWork,
 * which always uses vbFormOwner.
 */
#include "services/PatientWindows.h"

#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QHash>

namespace services {

namespace {

QString keyOf(const QString& patientKey)
{
    // The name cache key is the number trimmed and upper-cased, so lookups match what samePatient
    // treats as the same patient.
    return patientKey.trimmed().toUpper();
}

// The names the workspace's header showed, by admission or visit number.
QHash<QString, QString>& notedNames()
{
    // A function-local static, created on first use and kept for the program's life; entries are
    // only ever inserted or overwritten.
    static QHash<QString, QString> names;
    return names;
}

QString patientName(const QString& patientKey)
{
    // The live header name comes first; the cached name is used only when no matching workspace is
    // loaded or its name is blank.
    if (const Workspace* workspace = workspaceOf(patientKey)) {
        const QString shown = workspace->patient().name.trimmed();
        if (!shown.isEmpty())
            return shown;
    }
    const QString noted = notedNames().value(keyOf(patientKey));
    if (!noted.isEmpty())
        return noted;
    // As a last resort, the current patient's name is used when its IDNum matches.
    if (samePatient(g().IDNum, patientKey))
        return g().PatientName.trimmed();
    return {};
}

} // namespace

bool samePatient(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

Workspace* workspaceOf(const QString& patientKey)
{
    Workspace* workspace = openWorkspace();
    // A blank key never matches, even when the workspace holds a blank patient number.
    if (workspace == nullptr || patientKey.trimmed().isEmpty())
        return nullptr;
    const auto* window = dynamic_cast<const ui::FormBase*>(workspace->window());
    if (window == nullptr || !window->isLoaded() || !samePatient(workspace->patient().idNum, patientKey))
        return nullptr;
    return workspace;
}

QString unsavedLinesPhrase(int lines, const QString& noun)
{
    if (lines <= 0)
        return {};
    // For example, (3, "charge line") gives "3 unsaved charge lines", and (1, "charge line") gives
    // "1 unsaved charge line".
    return lines == 1 ? QStringLiteral("1 unsaved ") + noun
                      : QStringLiteral("%1 unsaved %2s").arg(lines).arg(noun);
}

QString joinPhrases(QStringList phrases)
{
    for (QString& phrase : phrases)
        phrase = phrase.trimmed();
    // Blank phrases were trimmed to empty above and are removed here. For example, {"a", " ", "b
    // ", "c"} becomes "a, b and c", and a list with no phrase left returns an empty string.
    phrases.removeAll(QString());
    if (phrases.size() < 2)
        return phrases.value(0);
    const QString last = phrases.takeLast();
    return phrases.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString pagesPhrase(const QList<PageWork>& pages)
{
    QStringList works;
    for (const PageWork& page : pages)
        works << page.work;
    return joinPhrases(works);
}

void notePatientName(const QString& patientKey, const QString& name)
{
    // A blank number or name is ignored, so an earlier good name is never replaced by a blank one.
    if (!patientKey.trimmed().isEmpty() && !name.trimmed().isEmpty())
        notedNames().insert(keyOf(patientKey), name.trimmed());
}

QString patientLabel(const QString& patientKey)
{
    const QString number = patientKey.trimmed();
    const QString name = patientName(number);
    return name.isEmpty() ? number : QStringLiteral("%1 (%2)").arg(name, number);
}

QString leaveEnding(const QString& patientKey)
{
    return QStringLiteral("Leave %1 and lose it?").arg(patientLabel(patientKey));
}

QString leaveForEnding(const QString& patientKey, const QString& nextPatientKey)
{
    return QStringLiteral("Leave %1 for %2 and lose it?")
        .arg(patientLabel(patientKey), patientLabel(nextPatientKey));
}

QString unsavedWorkLine(const ui::FormBase& window, const QString& work)
{
    const QString caption = window.Caption().trimmed();
    return caption.isEmpty() ? work : caption + QStringLiteral(": ") + work;
}

bool confirmWorkLost(const QStringList& lines, const QString& ending)
{
    if (lines.isEmpty())
        return true;
    const QString prompt = QStringLiteral("These windows hold unsaved work:\n\n- ")
        + lines.join(QStringLiteral("\n- ")) + QStringLiteral("\n\n") + ending;
    return ui::MsgBox(
               prompt, ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, QStringLiteral("Confirmation"))
        == ui::vbYes;
}

QList<ui::FormBase*> patientWindows(const QString& patientKey)
{
    QList<ui::FormBase*> windows;
    if (patientKey.trimmed().isEmpty())
        return windows;
    // The result follows ui::forms().loaded() order, because windows are appended as they are
    // found.
    const QList<ui::FormBase*> loaded = ui::forms().loaded();
    for (ui::FormBase* window : loaded) {
        if (samePatient(window->patientKey(), patientKey))
            windows.append(window);
    }
    return windows;
}

namespace {

QStringList unsavedLines(const QList<const ui::FormBase*>& windows)
{
    QStringList lines;
    for (const ui::FormBase* window : windows) {
        const QString work = window->unsavedWork().trimmed();
        if (!work.isEmpty())
            lines.append(unsavedWorkLine(*window, work));
    }
    return lines;
}

bool dropWork(ui::FormBase& window)
{
    return ui::forms().unload(window, ui::vbFormOwner);
}

} // namespace

bool confirmWindowWorkLost(const ui::FormBase& window, const QString& ending)
{
    return confirmWorkLost(unsavedLines({ &window }), ending);
}

QStringList patientWorkLines(const QString& patientKey)
{
    QStringList lines;
    if (const Workspace* workspace = workspaceOf(patientKey)) {
        const QList<PageWork> pages = workspace->unsavedPages();
        for (const PageWork& page : pages)
            lines.append(page.page + QStringLiteral(": ") + page.work);
    }
    const QList<ui::FormBase*> windows = patientWindows(patientKey);
    // The window list is copied into const pointers for unsavedLines. Workspace page lines always
    // come before window lines.
    return lines + unsavedLines({ windows.cbegin(), windows.cend() });
}

bool confirmLeavingPatient(const QString& patientKey, const QString& ending)
{
    return confirmWorkLost(patientWorkLines(patientKey), ending);
}

bool closePatientWindows(const QString& patientKey, UnsavedWork unsaved)
{
    bool closed = true;
    const QList<ui::FormBase*> windows = patientWindows(patientKey);
    for (ui::FormBase* window : windows) {
        // In Keep mode a window holding work is skipped and counts as not closed; windows without
        // work are still unloaded.
        if (unsaved == UnsavedWork::Keep && !window->unsavedWork().trimmed().isEmpty())
            closed = false;
        else
            closed = dropWork(*window) && closed;
    }
    return closed;
}

void closePatient(const QString& patientKey)
{
    // The result is ignored: the nurse has already answered, so nothing is asked again.
    closePatientWindows(patientKey);
    if (Workspace* workspace = workspaceOf(patientKey))
        if (auto* window = dynamic_cast<ui::FormBase*>(workspace->window()))
            dropWork(*window);
}

bool releaseForPatient(ui::FormBase* window, const QString& patientKey)
{
    if (window == nullptr || !window->isLoaded())
        return true;
    const QString holder = window->patientKey().trimmed();
    // A window with no patient, or one already holding this patient, is reused without a question.
    if (holder.isEmpty() || samePatient(holder, patientKey))
        return true;
    const QString forWhom = patientKey.trimmed().isEmpty()
        ? QStringLiteral("without a patient")
        : QStringLiteral("for ") + patientLabel(patientKey);
    const QString ending = QStringLiteral("The work is of %1. Open %2 %3 and lose it?")
                               .arg(patientLabel(holder), window->Caption().trimmed(), forWhom);
    // A window with no unsaved work is unloaded without a question. A No short-circuits, so the
    // window stays loaded, and a failed unload also returns false.
    return confirmWindowWorkLost(*window, ending) && dropWork(*window);
}

} // namespace services
