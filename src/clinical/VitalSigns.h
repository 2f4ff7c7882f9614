// The "Vita&L Signs" page of the patient workspace: one set of vital signs at
// a time for the open admission or visit, the history of the sets recorded
// (the list mshflexProcessed(3), read through the request-list component's
// mode "4") and its print.
//
// The entry boxes let only digits, ".", "/" and Backspace through; Enter
// checks the box's value: one no living patient can have is refused, one
// outside its usual range asks the nurse to confirm it (a systolic value below
// the diastolic one cannot be passed either). The save needs a
// systolic value and a temperature, runs the same check on every filled box
// (so a value typed and left with the mouse is checked too; a No keeps the
// nurse at the box and saves nothing), a validated user, and writes the set
// in one transaction.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace services {
class Workspace;
}

namespace clinical {

// A box's text read as a number: the digits and at most one decimal point
// from its start up to the first other character; "" or a leading "/" is 0.
double LeadingNumber(const QString& text);

// The monitoring profiles with their codes ("Once Every Shift" "1" ...
// "Every 30 minutes" "6"), in list order.
const QList<QPair<QString, QString>>& MonitoringProfiles();

class VitalSignsPage : public QWidget
{
    Q_OBJECT
public:
    explicit VitalSignsPage(services::Workspace& workspace, QWidget* parent = nullptr);

    // Empties the entry boxes (not the oxygen saturation) and reloads the
    // history; "Print &Vital Signs" is enabled when a set is listed.
    void Get_VitalSigns();

    void cmdSaveVitalSign_Click();
    void cmdVitalExit_Click(int index); // 0 "&Exit", 1 "&Refresh"
    void cmdPrintVitalSigns_Click();

    // The key handlers of the entry boxes (`index`: the pressure box).
    void txtBloodPressure_KeyPress(int index, int& KeyAscii);
    void txtTemperature_KeyPress(int& KeyAscii);
    void txtRespiratoryrate_KeyPress(int& KeyAscii);
    void txtPulserate_KeyPress(int& KeyAscii);
    void txtO2Sat_KeyPress(int& KeyAscii);

    // The lowest respiratory rate that passes without a question.
    static constexpr double RespiratoryRateLow = 8;
    // The lowest oxygen saturation that passes without a question.
    static constexpr double OxygenSaturationLow = 85;

    std::array<QLineEdit*, 2> txtBloodPressure {}; // systolic, diastolic
    QLineEdit* txtTemperature = nullptr;
    QLineEdit* txtRespiratoryrate = nullptr;
    QLineEdit* txtPulserate = nullptr;
    QLineEdit* txtO2Sat = nullptr;
    QComboBox* cmbProfile = nullptr; // "Monitoring Profile"
    QPushButton* cmdSaveVitalSign = nullptr; // "&Save"
    std::array<QPushButton*, 2> cmdVitalExit {}; // "&Exit", "&Refresh"
    QPushButton* cmdPrintVitalSigns = nullptr; // "Print &Vital Signs"
    ui::FlexGrid* history = nullptr; // mshflexProcessed(3)

private:
    // What an entry box takes. A value outside [limitLow, limitHigh] no
    // living patient has and is refused with a message naming the box and
    // its limits; one inside them but outside [low, high] asks the nurse to
    // confirm it. An empty box reads 0 and only asks (or, when `emptyPasses`,
    // passes quietly).
    struct Range
    {
        QLineEdit* box;
        QString label;
        QString unit;
        double limitLow;
        double limitHigh;
        double low;
        double high;
        QString question;
        QString title;
        bool emptyPasses;
    };
    void setRanges();
    const Range& rangeOf(const QLineEdit* box) const;
    // The value outside its limits is refused, outside its range asks; true
    // when it may stand.
    bool confirmRange(const Range& range);
    // The one check of a box, for Enter and for the save: a text that is not
    // a number, a value outside its range the nurse does not confirm, a
    // systolic value below the diastolic one. Answers nullptr when the value
    // may stand, else the box to go back to.
    QLineEdit* checkBox(QLineEdit* box);
    // checkBox over every filled box, in tab order.
    QLineEdit* checkForSave();
    bool enterPasses(QLineEdit* box, int& KeyAscii);
    void moveOn(QLineEdit* box);

    services::Workspace& m_workspace;
    QString m_lastProfile; // the last profile a save found chosen
    std::vector<Range> m_ranges;
};

} // namespace clinical
