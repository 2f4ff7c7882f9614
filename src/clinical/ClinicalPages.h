// The clinical documentation pages of the patient workspace: "Vita&L Signs",
// "&Nurses Notes", "Patient Pro&File" and "&Clinical Summary".
//
// attachClinical builds the pages into the workspace's tab pages when the
// window is built (workspace::hooks().AttachToWorkspace); the loaders below
// are the workspace's hooks that its tab switch and F-keys call. Each page is
// a child widget of the workspace window, found again by its class.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace services {
class Workspace;
struct AdmissionTexts;
struct PageWork;
} // namespace services

namespace clinical {

class NursesNotesPage;
class VitalSignsPage;
class NursingProfilePage;
class ClinicalSummaryPage;

// The empty tab pages of the workspace that the four pages fill.
struct PageHosts
{
    QWidget* vitalSigns = nullptr;
    QWidget* nursesNotes = nullptr;
    QWidget* profile = nullptr;
    QWidget* summary = nullptr;
};

// Builds the four pages into their hosts; a second call on the same
// workspace does nothing.
void attachClinical(services::Workspace& workspace, const PageHosts& hosts);

// The pages of a workspace (null before attachClinical).
NursesNotesPage* notesPage(services::Workspace& workspace);
VitalSignsPage* vitalSignsPage(services::Workspace& workspace);
NursingProfilePage* profilePage(services::Workspace& workspace);
ClinicalSummaryPage* summaryPage(services::Workspace& workspace);

// What the clinical pages would lose if the patient were left now, page by
// page in the order of the tabs ("Vital Signs", "1 unsaved vital sign").
QList<services::PageWork> unsavedPages(services::Workspace& workspace);
// The same in one phrase ("1 unsaved vital sign and an unsaved nurses'
// note"), "" when nothing: the workspace's unsavedWork() asks here.
QString unsavedWork(services::Workspace& workspace);

// The admission boxes of the profile page: the workspace's patient load
// fills them, its patient() reads them (empty texts before the page exists).
void showAdmission(services::Workspace& workspace, const services::AdmissionTexts& texts);
services::AdmissionTexts admission(services::Workspace& workspace);

// The loaders (no error handler: an error goes to the caller).
void LoadNurseNotes(services::Workspace& workspace);
void Get_VitalSigns(services::Workspace& workspace);
void LoadNursingProfile(services::Workspace& workspace);
void LoadConfinementHistory(services::Workspace& workspace);

} // namespace clinical
