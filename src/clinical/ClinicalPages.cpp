#include "clinical/ClinicalPages.h"

#include "clinical/ClinicalSummary.h"
#include "clinical/NursesNotes.h"
#include "clinical/NursingProfile.h"
#include "clinical/VitalSigns.h"

#include "workspace/frmFinal.h"

#include <QLayout>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

namespace clinical {

namespace {

// Puts `content` in place of what tab `tab` of the workspace held so far.
// The workspace's own controls that the content took over (reparented into
// it before this call) stay; everything else of the former page goes.
void fillTab(frmFinal& workspace, int tab, QWidget* content)
{
    QWidget* page = workspace.tabSSTab1->widget(tab);
    delete page->layout();
    const QList<QWidget*> former = page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : former)
        if (child != content)
            delete child;
    auto* layout = new QVBoxLayout(page);
    content->setParent(page);
    layout->addWidget(content);
}

template <class Page> Page* findPage(frmFinal& workspace)
{
    return workspace.findChild<Page*>();
}

} // namespace

void attachClinical(frmFinal& workspace)
{
    if (notesPage(workspace) != nullptr)
        return;
    fillTab(workspace, frmFinal::TabVitalSigns, new VitalSignsPage(workspace));
    fillTab(workspace, frmFinal::TabNursesNotes, new NursesNotesPage(workspace));
    fillTab(workspace, frmFinal::TabPatientProfile, new NursingProfilePage(workspace));
    fillTab(workspace, frmFinal::TabClinicalSummary, new ClinicalSummaryPage(workspace));
}

NursesNotesPage* notesPage(frmFinal& workspace)
{
    return findPage<NursesNotesPage>(workspace);
}

VitalSignsPage* vitalSignsPage(frmFinal& workspace)
{
    return findPage<VitalSignsPage>(workspace);
}

void Get_VitalSigns(frmFinal& workspace)
{
    if (VitalSignsPage* page = vitalSignsPage(workspace))
        page->Get_VitalSigns();
}

void LoadNurseNotes(frmFinal& workspace)
{
    if (NursesNotesPage* page = notesPage(workspace))
        page->LoadNurseNotes();
}

NursingProfilePage* profilePage(frmFinal& workspace)
{
    return findPage<NursingProfilePage>(workspace);
}

void LoadNursingProfile(frmFinal& workspace)
{
    // A tab switch keeps an edit in progress of the admission shown.
    NursingProfilePage* page = profilePage(workspace);
    if (page != nullptr && !page->editInProgress())
        page->LoadNursingProfile();
}

QString unsavedWork(frmFinal& workspace)
{
    QStringList work;
    if (NursingProfilePage* page = profilePage(workspace))
        work << page->unsavedWork();
    if (NursesNotesPage* page = notesPage(workspace))
        work << page->unsavedWork();
    work.removeAll(QString());
    return work.join(QStringLiteral(" and "));
}

ClinicalSummaryPage* summaryPage(frmFinal& workspace)
{
    return findPage<ClinicalSummaryPage>(workspace);
}

void LoadConfinementHistory(frmFinal& workspace)
{
    if (ClinicalSummaryPage* page = summaryPage(workspace))
        page->LoadConfinementHistory();
}

} // namespace clinical
