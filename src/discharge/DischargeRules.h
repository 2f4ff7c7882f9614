// What the discharge panel and the discharge tab of the discharge and room
// transfer dialog share: the result and disposition choices with their codes
// and their coupling, the discharge date test, and the patient's typed work
// that a discharge drops.
//
// Result codes: "1" Recovered, "2" Improved, "3" Unimproved, "4" Died,
// "5" Diagnosis Only. Disposition codes: "1" Discharged, "2" Transferred,
// "3" Absconded, "4" Autopsied, "5" DAMA/HAMA, "6" HPR.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <array>

class QButtonGroup;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace discharge {

// The date-time texts the discharge sends and shows.
inline const QString kDateTimeText = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// True when `at` lies between `admitted` and `now`, both ends included,
// compared on whole seconds.
bool WithinStay(const QDateTime& at, const QDateTime& admitted, const QDateTime& now);

// Check_Dcr: `at` between the admission date-time of the admission the
// patient-search component holds and the server date as last read.
bool Check_Dcr(const QDateTime& at);

// Before the patient `idNum` is discharged, and before anything is written:
// the one question about the patient's typed work (the workspace's pages, the
// entry windows) that the discharge drops. True when there is none or the
// nurse chose to lose it.
bool confirmDischargeDropsWork(const QString& idNum);

// After the discharge of `idNum`: the patient's windows and workspace close,
// their work dropped, and the patient list is read again without the
// patient.
void closeDischargedPatient(const QString& idNum);

// The frame "Discharge Information": the locked admission date and time
// boxes and the discharge date-time picker.
struct DischargeInformation
{
    explicit DischargeInformation(QWidget* parent);

    // Shows the admission date-time and bounds the picker between it and
    // `now`, its value.
    void Show(const QDateTime& admitted, const QDateTime& now);

    QGroupBox* fraInformation = nullptr;
    QLineEdit* txtADMDate = nullptr;
    QLineEdit* txtADMTime = nullptr;
    QDateTimeEdit* dtpDCR = nullptr;
};

// The frames "Result" and "Disposition" with their option buttons. Choosing
// "Autopsied" selects the result "Died"; a disposition other than "Autopsied"
// deselects "Died"; "Died" cannot stay selected without "Autopsied".
class DischargeOutcome : public QObject
{
    Q_OBJECT
public:
    explicit DischargeOutcome(QWidget* parent);

    enum Result : int
    {
        Recovered,
        Improved,
        Unimproved,
        Died,
        DiagnosisOnly
    };
    enum Disposition : int
    {
        Discharged,
        Transferred,
        Absconded,
        Autopsied,
        DamaHama,
        Hpr
    };

    QGroupBox* fraResult = nullptr;
    QGroupBox* fraDisposition = nullptr;
    std::array<QRadioButton*, 5> optResults {};
    std::array<QRadioButton*, 6> optDisposition {};

    void optResults_Click(int Index);
    void optDisposition_Click(int Index);

    // The code of the chosen option ("1", "2", ...), "" when none is chosen.
    QString ResultCode() const;
    QString DispositionCode() const;
    // Clears both choices.
    void Clear();
    // Checks both choices; refuses with a message when one is missing.
    bool Chosen() const;

private:
    void setDied(bool on);
    QButtonGroup* m_results = nullptr;
    QButtonGroup* m_dispositions = nullptr;
};

} // namespace discharge
