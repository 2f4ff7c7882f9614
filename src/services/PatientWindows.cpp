#include "services/PatientWindows.h"

#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"

namespace services {

bool samePatient(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString unsavedLinesPhrase(int lines, const QString& noun)
{
    if (lines <= 0)
        return {};
    return lines == 1 ? QStringLiteral("1 unsaved ") + noun
                      : QStringLiteral("%1 unsaved %2s").arg(lines).arg(noun);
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

bool confirmLeavingPatient(const QString& patientKey, const QString& ending)
{
    const QList<ui::FormBase*> windows = patientWindows(patientKey);
    return confirmWorkLost(unsavedLines({ windows.cbegin(), windows.cend() }), ending);
}

bool closePatientWindows(const QString& patientKey, UnsavedWork unsaved)
{
    bool closed = true;
    const QList<ui::FormBase*> windows = patientWindows(patientKey);
    for (ui::FormBase* window : windows) {
        if (unsaved == UnsavedWork::Keep && !window->unsavedWork().trimmed().isEmpty())
            closed = false;
        else
            closed = dropWork(*window) && closed;
    }
    return closed;
}

bool releaseForPatient(ui::FormBase* window, const QString& patientKey)
{
    if (window == nullptr || !window->isLoaded())
        return true;
    const QString holder = window->patientKey().trimmed();
    if (holder.isEmpty() || samePatient(holder, patientKey))
        return true;
    const QString forWhom = patientKey.trimmed().isEmpty() ? QStringLiteral("without a patient")
                                                           : QStringLiteral("for ") + patientKey.trimmed();
    const QString ending = QStringLiteral("The work is of %1. Open %2 %3 and lose it?")
                               .arg(holder, window->Caption().trimmed(), forWhom);
    return confirmWindowWorkLost(*window, ending) && dropWork(*window);
}

} // namespace services
