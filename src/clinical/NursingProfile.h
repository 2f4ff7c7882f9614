// The "Patient Pro&File" page of the patient workspace: the nursing profile
// of the current patient. Allergies belong to the patient (hospital number)
// and show in every admission; the past, family and personal and social
// history, the brief history and the physical examination belong to the
// admission or visit; for an admission the admitting diagnosis, chief
// complaints, brief history and other examination text also go to its
// history row.
//
// Each check box stands for a code by its index (the tables in the .cpp);
// allergies are limited to five, past and family history to four each.
// "&Edit" unlocks the boxes, "&Save" validates the user and writes the
// profile in one transaction; only a committed save says so and locks them.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace services {
class Workspace;
struct AdmissionTexts;
} // namespace services

namespace clinical {

// The code of each box of the four groups, by index.
const QStringList& AllergyCodes(); // "F1".."F7", "M1".."M3", "O1", "O2"

class NursingProfilePage : public QWidget
{
    Q_OBJECT
public:
    explicit NursingProfilePage(services::Workspace& workspace, QWidget* parent = nullptr);

    // Fills the page from the stored profile of the workspace's patient.
    void LoadNursingProfile();

    void chkAllergy_Click(int index);
    void chkPH_Click(int index);
    void chkFH_Click(int index);
    void cmdUpdate_Click(); // "&Edit"
    void cmdSaveprofile_Click(); // "&Save"
    void cmdProfileRefresh_Click(); // "Refresh"
    void cmdEXitProfile_Click(); // "Exit"
    void cmdViewSummary_Click(); // "View Clinical Summary"

    QTabWidget* tabPatientProfile = nullptr; // "Admitting Information", "Physical Examination"
    // The admission boxes of "Admitting Information", filled by the
    // workspace's patient load (showAdmission).
    QLineEdit* txtChiefComplaints = nullptr;
    QLineEdit* txtADMDiagnosis = nullptr;
    QLineEdit* txtMannerOfAdmission = nullptr;
    QLineEdit* txtImpression = nullptr;
    std::array<QCheckBox*, 12> chkAllergy {};
    std::array<QCheckBox*, 18> chkPH {};
    std::array<QCheckBox*, 8> chkFH {};
    std::array<QCheckBox*, 3> chkPSH {};
    QPlainTextEdit* txtAllergyOthers = nullptr;
    QPlainTextEdit* txtFMOthers = nullptr;
    QPlainTextEdit* txtBriefHistory = nullptr;
    QPlainTextEdit* txtSkin = nullptr;
    QPlainTextEdit* txtHeadNeck = nullptr;
    QPlainTextEdit* txtThorax = nullptr;
    QPlainTextEdit* txtAbdomen = nullptr;
    QPlainTextEdit* txtExtremeties = nullptr;
    QPlainTextEdit* txtLympNodes = nullptr;
    QPlainTextEdit* txtGenitalia = nullptr;
    QPlainTextEdit* txtRectal = nullptr;
    QPlainTextEdit* txtNeurological = nullptr;
    QPlainTextEdit* txtOtherPE = nullptr;
    QPushButton* cmdViewSummary = nullptr;
    QPushButton* cmdEXitProfile = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdSaveprofile = nullptr; // "&Save"
    QPushButton* cmdProfileRefresh = nullptr;

    // An edit opened with "&Edit" and not saved yet, of the admission the
    // workspace shows: a tab switch keeps it instead of reloading the page.
    bool editInProgress() const;
    // "an edit of the patient profile" while editInProgress(); else "".
    QString unsavedWork() const;

    // The admission boxes show `texts`; admission() reads them.
    void showAdmission(const services::AdmissionTexts& texts);
    services::AdmissionTexts admission() const;

    // The thirteen profile boxes that Edit unlocks, in the order of the save.
    std::vector<QPlainTextEdit*> profileBoxes() const;

private:
    void limitGroup(QCheckBox* changed, const QList<QCheckBox*>& group, int limit, const QString& message);
    void lockBoxes(bool locked);
    void endEdit();

    services::Workspace& m_workspace;
    QString m_editIdNum; // the admission of the edit in progress, "" when none
};

} // namespace clinical
