/*
 * Connects a patient workspace to its four clinical pages. attachClinical builds the pages once
 * into the host tab pages. Every other function finds its page again as a child of the workspace
 * window, by class, and forwards the call; when the page is not there it does nothing or returns
 * an empty value. The loaders decide how much a tab switch may reload, and the unsaved-work
 * queries collect each page's pending text in tab order.
 */
#include "clinical/ClinicalPages.h"

#include "clinical/ClinicalSummary.h"
#include "clinical/NursesNotes.h"
#include "clinical/NursingProfile.h"
#include "clinical/VitalSigns.h"

#include "services/PatientWindows.h"
#include "services/Workspace.h"

#include <QStringList>
#include <QVBoxLayout>

namespace clinical {

namespace {

// Puts `content` on the empty tab page `host`.
void fillHost(QWidget* host, QWidget* content)
{
    // The layout is installed on `host`, and `content` is reparented to it, so the content lives
    // and dies with its tab page.
    auto* layout = new QVBoxLayout(host);
    content->setParent(host);
    layout->addWidget(content);
}

template <class Page> Page* findPage(services::Workspace& workspace)
{
    // findChild searches the whole window and returns one match, so this depends on the window
    // holding a single page of each class.
    return workspace.window()->findChild<Page*>();
}

} // namespace

void attachClinical(services::Workspace& workspace, const PageHosts& hosts)
{
    // The notes page stands for all four pages: if it is found, they were built already.
    if (notesPage(workspace) != nullptr)
        return;
    fillHost(hosts.vitalSigns, new VitalSignsPage(workspace));
    fillHost(hosts.nursesNotes, new NursesNotesPage(workspace));
    fillHost(hosts.profile, new NursingProfilePage(workspace));
    fillHost(hosts.summary, new ClinicalSummaryPage(workspace));
}

NursesNotesPage* notesPage(services::Workspace& workspace)
{
    return findPage<NursesNotesPage>(workspace);
}

VitalSignsPage* vitalSignsPage(services::Workspace& workspace)
{
    return findPage<VitalSignsPage>(workspace);
}

void Get_VitalSigns(services::Workspace& workspace)
{
    // A tab switch keeps the vital signs typed and not saved yet: only the
    // history is read again.
    VitalSignsPage* page = vitalSignsPage(workspace);
    if (page == nullptr)
        return;
    // An empty unsavedWork means nothing is pending, so the whole page may be read again;
    // otherwise only the history is reloaded.
    if (page->unsavedWork().isEmpty())
        page->Get_VitalSigns();
    else
        page->LoadHistory();
}

void LoadNurseNotes(services::Workspace& workspace)
{
    if (NursesNotesPage* page = notesPage(workspace))
        page->LoadNurseNotes();
}

NursingProfilePage* profilePage(services::Workspace& workspace)
{
    return findPage<NursingProfilePage>(workspace);
}

void LoadNursingProfile(services::Workspace& workspace)
{
    // A tab switch keeps an edit in progress of the admission shown.
    NursingProfilePage* page = profilePage(workspace);
    if (page != nullptr && !page->editInProgress())
        page->LoadNursingProfile();
}

QList<services::PageWork> unsavedPages(services::Workspace& workspace)
{
    QList<services::PageWork> pages;
    // Texts are trimmed, and a blank one adds no entry, so a page with nothing pending is left out
    // of the list.
    const auto add = [&pages](const QString& page, const QString& work) {
        if (!work.trimmed().isEmpty())
            pages.append({ page, work.trimmed() });
    };
    if (VitalSignsPage* page = vitalSignsPage(workspace))
        add(QStringLiteral("Vital Signs"), page->unsavedWork());
    if (NursesNotesPage* page = notesPage(workspace))
        add(QStringLiteral("Nurses Notes"), page->unsavedWork());
    if (NursingProfilePage* page = profilePage(workspace))
        add(QStringLiteral("Patient Profile"), page->unsavedWork());
    return pages;
}

QString unsavedWork(services::Workspace& workspace)
{
    return services::pagesPhrase(unsavedPages(workspace));
}

void showAdmission(services::Workspace& workspace, const services::AdmissionTexts& texts)
{
    if (NursingProfilePage* page = profilePage(workspace))
        page->showAdmission(texts);
}

services::AdmissionTexts admission(services::Workspace& workspace)
{
    NursingProfilePage* page = profilePage(workspace);
    // Without a profile page a default-built AdmissionTexts comes back.
    return page != nullptr ? page->admission() : services::AdmissionTexts();
}

ClinicalSummaryPage* summaryPage(services::Workspace& workspace)
{
    return findPage<ClinicalSummaryPage>(workspace);
}

void LoadConfinementHistory(services::Workspace& workspace)
{
    if (ClinicalSummaryPage* page = summaryPage(workspace))
        page->LoadConfinementHistory();
}

} // namespace clinical
