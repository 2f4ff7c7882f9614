// The results inquiry of the patient workspace: the loaders of the result
// lists, their row clicks and buttons, and the prints. Every procedure takes
// the workspace whose pages it works on (ResultsPages::of).
//
// Loaders and row clicks carry no error handler: an error ends them where it
// happens (rows already written stay) and passes to the caller. The button
// handlers (the *_Click procedures with an index) and the graph report show
// the error box themselves and abandon the action.
#pragma once

#include <QString>

class frmFinal;

namespace results {

// ---- radiology ----
void LoadXrayResults(frmFinal& w);
void LoadUltrasoundResults(frmFinal& w);
void LoadCTResults(frmFinal& w);
void mshflexXray_Click(frmFinal& w);
void mshflexUltra_Click(frmFinal& w);
void mshflexCT_Click(frmFinal& w);
// Refresh (0), Exit (1), View (2) of the three tabs.
void cmdResultX_Click(frmFinal& w, int index);
void cmdResultU_Click(frmFinal& w, int index);
void cmdCtexit_Click(frmFinal& w, int index);

// ---- laboratory ----
void LoadLabResults(frmFinal& w);
void mshflexLab_Click(frmFinal& w);
// 0 "View Result Per Exam", 1 "View Result Per ChargeSlip".
void cmdLabView_Click(frmFinal& w, int index);
void cmdTabular_Click(frmFinal& w);
void mshflexLabTabular_Click(frmFinal& w);
// 0 "Exit", 1 "Refresh".
void cmdExitResultL_Click(frmFinal& w, int index);

// ---- heart station ----
void Get_HeartResults(frmFinal& w);
void mshflexHeart_Click(frmFinal& w);
// 0 "Exit", 1 "Refresh", 2 "View".
void cmdExitResultE_Click(frmFinal& w, int index);
// Prints every examination of the package `requestNum` of the admission.
void PrintHeartStationResult(frmFinal& w, const QString& idNum, const QString& requestNum);

// ---- rehabilitation and nuclear ----
void Get_PTResults(frmFinal& w);
void Get_NuclearResults(frmFinal& w);
void mshflexPT_Click(frmFinal& w);
void mshflexNuclear_Click(frmFinal& w);
// 0 "Refresh", 1 "&Exit".
void cmdNuclear_Click(frmFinal& w, int index);

// ---- pulmonary and neurology ----
void LoadPulmonaryResults(frmFinal& w);
void LoadNeurologyResults(frmFinal& w);
void mshflexPulmo_Click(frmFinal& w);
void mshflexNeuro_Click(frmFinal& w);
// 0 "Refresh", 1 "Exit", 2 "View".
void cmdPulmo_Click(frmFinal& w, int index);
// 0 "Refresh", 1 "View", 2 "Exit".
void cmdNeuro_Click(frmFinal& w, int index);

// The loader of results sub-tab `tab` (frmFinal::ResultsTab).
void LoadResults(frmFinal& w, int tab);

} // namespace results
