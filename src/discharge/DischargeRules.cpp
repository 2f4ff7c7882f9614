/*
 * Provides the discharge helpers shared by the discharge panel and the discharge tab. It covers
 * the stay-range test on whole seconds and the confirm and close steps, which hand off to the
 * services and the shell. It also builds two widget bundles. DischargeInformation is the frame
 * with the admission boxes and the date picker. DischargeOutcome holds the result and disposition
 * radio groups, keeps "Died" tied to "Autopsied", and gives each choice a code equal to its button
 * id plus one.
 */
#include "discharge/DischargeRules.h"

#include "platform/ui/MsgBox.h"
#include "services/PatientWindows.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"

#include "platform/vb/Vb.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace discharge {

namespace {

QDateTime wholeSecond(const QDateTime& value)
{
    // Only the milliseconds are dropped; the date and time spec stay as they were.
    QDateTime whole = value;
    const QTime time = value.time();
    whole.setTime(QTime(time.hour(), time.minute(), time.second()));
    return whole;
}

QString codeOf(const QButtonGroup* group)
{
    const int chosen = group->checkedId();
    // Button ids are 0-based (see addButton). checkedId() gives -1 when nothing is checked, which
    // returns "".
    return chosen < 0 ? QString() : QString::number(chosen + 1);
}

} // namespace

bool WithinStay(const QDateTime& at, const QDateTime& admitted, const QDateTime& now)
{
    // If any of the three values is invalid, the date is outside the stay.
    if (!at.isValid() || !admitted.isValid() || !now.isValid())
        return false;
    const QDateTime value = wholeSecond(at);
    // Example: admitted 08:00:00.700 and at 08:00:00.200 both become 08:00:00, so `at` counts as
    // within the stay.
    return wholeSecond(admitted) <= value && value <= wholeSecond(now);
}

bool confirmDischargeDropsWork(const QString& idNum)
{
    // Only the wording is built here; whether there is work to lose, and the answer, come from
    // confirmLeavingPatient().
    return services::confirmLeavingPatient(
        idNum, QStringLiteral("Discharge %1 and lose it?").arg(services::patientLabel(idNum)));
}

void closeDischargedPatient(const QString& idNum)
{
    // The patient's windows close first; then the shell is given the trimmed id.
    services::closePatient(idNum);
    shell::hooks().ShowDischargedPatient(vb::Trim(idNum));
}

bool Check_Dcr(const QDateTime& at)
{
    // With no patient-search component there is no admission date, so every date fails.
    if (!g().PatientSearch)
        return false;
    return WithinStay(at, g().PatientSearch->Admission().AdmissionDate(), g().ServerDate);
}

DischargeInformation::DischargeInformation(QWidget* parent)
{
    fraInformation = new QGroupBox(QStringLiteral("Discharge Information"), parent);
    auto* grid = new QGridLayout(fraInformation);
    txtADMDate = new QLineEdit(fraInformation);
    txtADMDate->setObjectName(QStringLiteral("txtADMDate"));
    txtADMDate->setReadOnly(true);
    txtADMTime = new QLineEdit(fraInformation);
    txtADMTime->setObjectName(QStringLiteral("txtADMTime"));
    txtADMTime->setReadOnly(true);
    dtpDCR = new QDateTimeEdit(fraInformation);
    dtpDCR->setObjectName(QStringLiteral("dtpDCR"));
    dtpDCR->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    dtpDCR->setCalendarPopup(true);
    grid->addWidget(new QLabel(QStringLiteral("Admission Date"), fraInformation), 0, 0);
    grid->addWidget(txtADMDate, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Admission Time"), fraInformation), 1, 0);
    grid->addWidget(txtADMTime, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Discharge Date"), fraInformation), 2, 0);
    grid->addWidget(dtpDCR, 2, 1);
    // The empty fourth row takes the extra height, which keeps the three rows at the top.
    grid->setRowStretch(3, 1);
}

void DischargeInformation::Show(const QDateTime& admitted, const QDateTime& now)
{
    txtADMDate->setText(vb::Format(admitted, QStringLiteral("MM/DD/YYYY")));
    txtADMTime->setText(vb::Format(admitted, QStringLiteral("hh:mm:ss AM/PM")));
    // The range is set only when both ends are valid; otherwise the picker keeps its earlier
    // bounds.
    if (admitted.isValid() && now.isValid())
        dtpDCR->setDateTimeRange(admitted, now);
    dtpDCR->setDateTime(now);
}

DischargeOutcome::DischargeOutcome(QWidget* parent)
    : QObject(parent)
{
    fraResult = new QGroupBox(QStringLiteral("Result"), parent);
    fraDisposition = new QGroupBox(QStringLiteral("Disposition"), parent);
    // Both groups are parented to this object and are exclusive by default.
    m_results = new QButtonGroup(this);
    m_dispositions = new QButtonGroup(this);

    const QStringList results { QStringLiteral("Recovered"), QStringLiteral("Improved"),
        QStringLiteral("Unimproved"), QStringLiteral("Died"), QStringLiteral("Diagnosis Only") };
    auto* resultLayout = new QVBoxLayout(fraResult);
    // The label lists match the array sizes, 5 and 6. The index i serves as both the button id and
    // the enum value.
    for (int i = 0; i < int(optResults.size()); ++i) {
        optResults[i] = new QRadioButton(results[i], fraResult);
        optResults[i]->setObjectName(QStringLiteral("optResults%1").arg(i));
        m_results->addButton(optResults[i], i);
        resultLayout->addWidget(optResults[i]);
        // clicked fires on user clicks but not on setChecked(), so setDied() does not call these
        // handlers again.
        connect(optResults[i], &QRadioButton::clicked, this, [this, i] { optResults_Click(i); });
    }
    resultLayout->addStretch();

    const QStringList dispositions { QStringLiteral("Discharged"), QStringLiteral("Transferred"),
        QStringLiteral("Absconded"), QStringLiteral("Autopsied"), QStringLiteral("DAMA/HAMA"),
        QStringLiteral("HPR") };
    auto* dispositionLayout = new QVBoxLayout(fraDisposition);
    for (int i = 0; i < int(optDisposition.size()); ++i) {
        optDisposition[i] = new QRadioButton(dispositions[i], fraDisposition);
        optDisposition[i]->setObjectName(QStringLiteral("optDisposition%1").arg(i));
        m_dispositions->addButton(optDisposition[i], i);
        dispositionLayout->addWidget(optDisposition[i]);
        connect(optDisposition[i], &QRadioButton::clicked, this, [this, i] { optDisposition_Click(i); });
    }
    dispositionLayout->addStretch();
}

void DischargeOutcome::setDied(bool on)
{
    if (optResults[Died]->isChecked() == on)
        return;
    if (on) {
        optResults[Died]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; let go of it for a moment.
    m_results->setExclusive(false);
    optResults[Died]->setChecked(false);
    m_results->setExclusive(true);
}

void DischargeOutcome::optResults_Click(int /*Index*/)
{
    // Clicking any result brings Died back into line with Autopsied. Clicking Died without
    // Autopsied clears it; clicking another result while Autopsied is checked selects Died again,
    // which unchecks that result.
    setDied(optDisposition[Autopsied]->isChecked());
}

void DischargeOutcome::optDisposition_Click(int /*Index*/)
{
    if (optDisposition[Autopsied]->isChecked())
        setDied(true);
    else if (m_dispositions->checkedId() >= 0)
        setDied(false);
}

QString DischargeOutcome::ResultCode() const
{
    return codeOf(m_results);
}

QString DischargeOutcome::DispositionCode() const
{
    return codeOf(m_dispositions);
}

void DischargeOutcome::Clear()
{
    // Exclusivity is switched off for each group, as in setDied(), so every button can be
    // unchecked.
    for (QButtonGroup* group : { m_results, m_dispositions }) {
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(false);
        group->setExclusive(true);
    }
}

bool DischargeOutcome::Chosen() const
{
    // When either code is empty, a message box appears and the call returns false.
    if (!ResultCode().isEmpty() && !DispositionCode().isEmpty())
        return true;
    ui::MsgBox(QStringLiteral("Please choose the Result and the Disposition of this patient."),
        ui::vbExclamation, QStringLiteral("Message"));
    return false;
}

} // namespace discharge
