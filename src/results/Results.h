// The results inquiry of the patient workspace: the loaders of the result
// lists, their row clicks and buttons, and the prints. Every procedure takes
// the workspace whose pages it works on (ResultsPages::of) and reads its
// patient through it.
//
// Loaders and row clicks carry no error handler: an error ends them where it
// happens (rows already written stay) and passes to the caller. The button
// handlers (the *_Click procedures with an index) and the graph report show
// the error box themselves and abandon the action.
#pragma once

#include "services/Workspace.h"

#include <QString>

namespace results {

// The pages of the workspace's results strip (services/Workspace.h).
using services::ResultsTab;
using enum services::ResultsTab;

// ---- radiology ----
void LoadXrayResults(services::Workspace& w);
void LoadUltrasoundResults(services::Workspace& w);
void LoadCTResults(services::Workspace& w);
void mshflexXray_Click(services::Workspace& w);
void mshflexUltra_Click(services::Workspace& w);
void mshflexCT_Click(services::Workspace& w);
// Refresh (0), Exit (1), View (2) of the three tabs.
void cmdResultX_Click(services::Workspace& w, int index);
void cmdResultU_Click(services::Workspace& w, int index);
void cmdCtexit_Click(services::Workspace& w, int index);

// ---- laboratory ----
void LoadLabResults(services::Workspace& w);
void mshflexLab_Click(services::Workspace& w);
// 0 "View Result Per Exam", 1 "View Result Per ChargeSlip".
void cmdLabView_Click(services::Workspace& w, int index);
void cmdTabular_Click(services::Workspace& w);
void mshflexLabTabular_Click(services::Workspace& w);
// 0 "Exit", 1 "Refresh".
void cmdExitResultL_Click(services::Workspace& w, int index);

// ---- heart station ----
void Get_HeartResults(services::Workspace& w);
void mshflexHeart_Click(services::Workspace& w);
// 0 "Exit", 1 "Refresh", 2 "View".
void cmdExitResultE_Click(services::Workspace& w, int index);
// Prints every examination of the package `requestNum` of the admission.
void PrintHeartStationResult(services::Workspace& w, const QString& idNum, const QString& requestNum);

// ---- rehabilitation and nuclear ----
void Get_PTResults(services::Workspace& w);
void Get_NuclearResults(services::Workspace& w);
void mshflexPT_Click(services::Workspace& w);
void mshflexNuclear_Click(services::Workspace& w);
// 0 "Refresh", 1 "&Exit".
void cmdNuclear_Click(services::Workspace& w, int index);

// ---- pulmonary and neurology ----
void LoadPulmonaryResults(services::Workspace& w);
void LoadNeurologyResults(services::Workspace& w);
void mshflexPulmo_Click(services::Workspace& w);
void mshflexNeuro_Click(services::Workspace& w);
// 0 "Refresh", 1 "Exit", 2 "View".
void cmdPulmo_Click(services::Workspace& w, int index);
// 0 "Refresh", 1 "View", 2 "Exit".
void cmdNeuro_Click(services::Workspace& w, int index);

// The loader of results page `tab` (ResultsTab).
void LoadResults(services::Workspace& w, int tab);

} // namespace results
