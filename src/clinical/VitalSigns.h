// The "Vita&L Signs" page of the patient workspace: one set of vital signs at
// a time for the open admission or visit, the history of the sets recorded
// (the list mshflexProcessed(3), read through the request-list component's
// mode "4") and its print.
//
// The entry boxes let only digits, ".", "/" and Backspace through (and Ctrl+A
// and Ctrl+C, as every text box takes them); Enter checks the box's value:
// one no living patient can have is refused (so is a systolic value below the
// diastolic one), one outside its usual range asks the nurse to confirm it,
// never before a refusal. The save needs a systolic value and a temperature,
// runs the same checks on every filled box, all refusals before the first
// question (so a value typed and left with the mouse is checked too; a No
// keeps the nurse at the box and saves nothing), a validated user, and writes
// the set in one transaction. Each message first selects the box it speaks of.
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
    // Reloads the history only; the entry boxes keep what is typed.
    void LoadHistory();

    // The vital signs typed and not saved yet ("2 unsaved vital signs"; the
    // two pressure boxes are one vital sign), "" when the boxes are empty.
    QString unsavedWork() const;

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
    // The checks of a box; each answers nullptr when the value may stand,
    // else the box to go back to. Before its message the box spoken of takes
    // the focus with its text selected.
    // A filled box whose text is not a number or whose value is outside its
    // limits is refused.
    QLineEdit* refusal(QLineEdit* box);
    // A systolic value below the diastolic one is refused.
    QLineEdit* pressureRefusal();
    // A value outside its usual range the nurse does not confirm.
    QLineEdit* unconfirmed(QLineEdit* box);
    // The one check of a box, for Enter: its refusals (for the diastolic box
    // the pressure's too), then its question.
    QLineEdit* checkBox(QLineEdit* box);
    // The check of every filled box for the save: all refusals first, in tab
    // order, then the questions, so that no value is confirmed and then
    // refused.
    QLineEdit* checkForSave();
    bool enterPasses(QLineEdit* box, int& KeyAscii);
    void moveOn(QLineEdit* box);

    services::Workspace& m_workspace;
    QString m_lastProfile; // the last profile a save found chosen
    std::vector<Range> m_ranges;
};

} // namespace clinical
