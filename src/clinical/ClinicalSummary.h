// The "&Clinical Summary" page of the patient workspace: the patient's
// personal data, the list of the patient's confinements (admissions and
// visits, from the confinement component), the on-screen clinical summary of
// the confinement of the current row ("&View", never stored) and the printed
// clinical summary of the row last clicked ("Print").
//
// Building a summary loads the confinement into the patient-search component;
// afterwards, also after an error, the component holds the workspace's own
// admission or visit again.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QTextEdit;

namespace ui {
class FlexGrid;
}

namespace services {
class Workspace;
}

namespace clinical {

// The blanks that centre a text of `length` characters on an 80-column line:
// 40 minus half the length (a half to the even neighbour), at least 0.
int CentringBlanks(int length);

class ClinicalSummaryPage : public QWidget
{
    Q_OBJECT
public:
    explicit ClinicalSummaryPage(services::Workspace& workspace, QWidget* parent = nullptr);

    // Empties the summary, fills the personal data of the workspace's patient
    // and lists the patient's confinements.
    void LoadConfinementHistory();

    void cmdClinical_Click(int index); // 0 "&View", 1 "Exit"
    void cmdClinicalOption_Click(int index); // 0 "Refresh", 1 "Print"
    void mshflexClin_Click();

    // The personal-data labels: captions 1 to 8, values 9 and 12 to 18.
    std::array<QLabel*, 19> lblClinHEad {};
    ui::FlexGrid* mshflexClin = nullptr; // the confinements
    QTextEdit* rtbClinical = nullptr; // txtClinicalSummary, the summary built
    std::array<QPushButton*, 2> cmdClinical {}; // "&View", "Exit"
    std::array<QPushButton*, 2> cmdClinicalOption {}; // "Refresh", "Print"
    QString SelectedConfinementId;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSummary();
    void fitWrap();

    services::Workspace& m_workspace;
    int m_setLinesWidth = 0; // of the summary shown; 0 while none
};

} // namespace clinical
