// The result pages of the patient workspace (the "&View Results" tab's strip
// tabSSTab2): one list per page with the controls each page carries beside
// it, laid out and wired when the workspace is built.
//
// The workspace keeps its strip and hands this area one empty page per
// results tab; ResultsPages::attach builds the lists, the value labels, the
// interpretation boxes, the laboratory table and buttons, the heart-station
// frame and buttons, the rehabilitation boxes, the nuclear labels and
// buttons, the radiology, pulmonary and neurology buttons into them and wires
// every control to its handler (through ui::connectGuarded where the handler
// reports its own errors). The workspace's own settings (the View buttons by
// IsNursePrint, the pulmonary print layout) reach the pages through
// showRadiologyViewButtons and showPulmonaryPrint.
#pragma once

#include "results/Results.h"
#include "results/clsLaboratoryTabularFormat.h"

#include <QObject>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace services {
class Workspace;
}

namespace ui {
class FlexGrid;
}

namespace results {

class ResultsPages : public QObject
{
    Q_OBJECT
public:
    // Builds the pages into the pages of `strip` (one empty page per
    // ResultsTab, in order); a second call on the same workspace does nothing.
    static void attach(services::Workspace& workspace, QTabWidget& strip);
    // The pages of `workspace`, null before attach.
    static ResultsPages* find(services::Workspace& workspace);
    // The pages of `workspace`; an error when they were never attached.
    static ResultsPages& of(services::Workspace& workspace);

    // The View buttons of the x-ray, ultrasound and CT pages shown or hidden
    // (the hospital's IsNursePrint switch).
    void showRadiologyViewButtons(bool shown);
    // The pulmonary print: the list takes the page's width and gets its
    // "View" button; the interpretation frame and its heading go.
    void showPulmonaryPrint();

    services::Workspace& w;

    std::array<ui::FlexGrid*, ResultsTabCount> mshflexResults {}; // one list per page
    // Headings: 0-5 of the radiology pages (even "Interpretation", odd "List
    // of Examinations"), 6 and 7 nuclear, 8 heart station, 9 laboratory,
    // 10 "List of Examinations" and 11 "Interpretation" of the pulmonary page.
    std::array<QLabel*, 12> lblHead {};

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
    // "Refresh", "Exit" ("&Exit" on CT), "View".
    std::array<QPushButton*, 3> cmdResultX {};
    std::array<QPushButton*, 3> cmdResultU {};
    std::array<QPushButton*, 3> cmdCtexit {};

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
    QGroupBox* fraPulmo = nullptr; // the row's details and interpretation
    std::array<QLabel*, 10> lblPulmoInfo {}; // 0-4 captions, 5-9 values
    QTextEdit* txtPulmoInterpretation = nullptr;
    std::array<QPushButton*, 3> cmdPulmo {}; // "Refresh", "Exit", "View" (hidden but for the print)

    // ---- neurology ----
    ui::FlexGrid* mshflexNeuro = nullptr;
    std::array<QPushButton*, 3> cmdNeuro {}; // "Refresh", "View", "Exit"

private:
    ResultsPages(services::Workspace& workspace, QTabWidget& strip);
    QWidget* hostPage(int tab) const; // the strip's page of `tab`
    ui::FlexGrid* buildList(int tab, const char* name);
    void buildRadiologyPage(int tab);
    void buildLaboratoryPage();
    void buildHeartPage();
    void buildRehabilitationPage();
    void buildNuclearPage();
    void buildPulmonaryPage();
    void buildNeurologyPage();
    void wire();

    QTabWidget& m_strip;
};

} // namespace results
