// The clinical documentation pages of the patient workspace: "Vita&L Signs",
// "&Nurses Notes", "Patient Pro&File" and "&Clinical Summary".
//
// attachClinical builds the pages into the workspace's main tab strip when
// the window is built (workspace::hooks().AttachToWorkspace); the loaders
// below are the workspace's hooks that its tab switch and F-keys call. Each
// page is a child widget of the workspace, found again by its class.
#pragma once

#include <QString>

class frmFinal;

namespace clinical {

class NursesNotesPage;
class VitalSignsPage;
class NursingProfilePage;
class ClinicalSummaryPage;

// Builds the four pages into the workspace's tabs; a second call on the same
// window does nothing.
void attachClinical(frmFinal& workspace);

// The pages of a workspace (null before attachClinical).
NursesNotesPage* notesPage(frmFinal& workspace);
VitalSignsPage* vitalSignsPage(frmFinal& workspace);
NursingProfilePage* profilePage(frmFinal& workspace);
ClinicalSummaryPage* summaryPage(frmFinal& workspace);

// What the clinical pages would lose if the program ended now ("an edit of
// the patient profile and an unsaved nurses' note"), "" when nothing: the
// workspace's unsavedWork() asks here.
QString unsavedWork(frmFinal& workspace);

// The loaders (no error handler: an error goes to the caller).
void LoadNurseNotes(frmFinal& workspace);
void Get_VitalSigns(frmFinal& workspace);
void LoadNursingProfile(frmFinal& workspace);
void LoadConfinementHistory(frmFinal& workspace);

} // namespace clinical
