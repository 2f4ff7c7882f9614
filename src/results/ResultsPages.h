// The result pages of the patient workspace (the "&View Results" tab's strip
// tabSSTab2): the controls each page carries beside the list the workspace
// builds, laid out on first use.
//
// The workspace builds one list per page (frmFinal::mshflexResults), the
// radiology and pulmonary button arrays, the pulmonary detail frame and its
// headings; ResultsPages::of(workspace) adds the value labels, the
// interpretation boxes, the laboratory table and buttons, the heart-station
// frame and buttons, the rehabilitation boxes, the nuclear labels and
// buttons and the neurology buttons, lays each page out and wires every
// control to its handler (through ui::connectGuarded where the handler
// reports its own errors). The workspace's own visibility switches (the View
// buttons by IsNursePrint, the pulmonary print layout) keep working on the
// same controls.
#pragma once

#include "results/clsLaboratoryTabularFormat.h"

#include <QObject>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class frmFinal;

namespace ui {
class FlexGrid;
}

namespace results {

class ResultsPages : public QObject
{
    Q_OBJECT
public:
    // The pages of `workspace`, built and wired on the first call.
    static ResultsPages& of(frmFinal& workspace);

    frmFinal& w;

    // ---- radiology (x-ray, ultrasound, CT) ----
    ui::FlexGrid* mshflexXray = nullptr;
    ui::FlexGrid* mshflexUltra = nullptr;
    ui::FlexGrid* mshflexCT = nullptr;
    // Captions and values of the three tabs (see the element table in
    // RadiologyResults.cpp).
    std::array<QLabel*, 36> lblXrayInfo {};
    QTextEdit* txtXrayInterp = nullptr;
    QTextEdit* txtUltraInterp = nullptr;
    QTextEdit* txtCTInterp = nullptr;

    // ---- laboratory ----
    ui::FlexGrid* mshflexLab = nullptr;
    ui::FlexGrid* mshflexLabTabular = nullptr;
    std::array<QPushButton*, 2> cmdLabView {}; // "View Result Per Exam", "View Result Per ChargeSlip"
    QPushButton* cmdTabular = nullptr; // "View Tabular Format" / "View Complete List"
    std::array<QPushButton*, 2> cmdExitResultL {}; // "Exit", "Refresh"
    QString SelectedLabChargeSlip;
    bool labRowClicked = false; // a list row was clicked since the last load
    clsLaboratoryTabularFormat LabTabularFormat; // fills mshflexLabTabular

    // ---- heart station ----
    ui::FlexGrid* mshflexHeart = nullptr;
    QGroupBox* fraHeart = nullptr;
    std::array<QLabel*, 12> lblHEart {}; // 0-5 captions, 6-11 values
    std::array<QPushButton*, 3> cmdExitResultE {}; // "Exit", "Refresh", "View"

    // ---- rehabilitation medicine ----
    ui::FlexGrid* mshflexPT = nullptr;
    QLabel* lblPT = nullptr;
    std::array<QGroupBox*, 3> fraPT {}; // "Result", "Initial Evaluation", "Endorsement"
    std::array<QTextEdit*, 3> txtPT {};

    // ---- nuclear ----
    ui::FlexGrid* mshflexNuclear = nullptr;
    std::array<QLabel*, 10> lblNuclearInfo {}; // 0-4 captions, 5-9 values
    QGroupBox* fraInterpretation = nullptr;
    QTextEdit* txtNucInterp = nullptr;
    std::array<QPushButton*, 2> cmdNuclear {}; // "Refresh", "&Exit"

    // ---- pulmonary ----
    ui::FlexGrid* mshflexPulmo = nullptr;
    std::array<QLabel*, 10> lblPulmoInfo {}; // 0-4 captions, 5-9 values
    QTextEdit* txtPulmoInterpretation = nullptr;

    // ---- neurology ----
    ui::FlexGrid* mshflexNeuro = nullptr;
    std::array<QPushButton*, 3> cmdNeuro {}; // "Refresh", "View", "Exit"

private:
    explicit ResultsPages(frmFinal& workspace);
    void buildRadiologyPage(int tab);
    void buildLaboratoryPage();
    void buildHeartPage();
    void buildRehabilitationPage();
    void buildNuclearPage();
    void buildPulmonaryPage();
    void buildNeurologyPage();
    void wire();
};

} // namespace results
