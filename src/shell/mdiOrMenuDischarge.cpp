// The discharge alerts: the discharge-notice poll with "merlin", the
// ready-for-discharge poll with its blinking button and "genie".
#include "shell/mdiOrMenu.h"

#include "platform/agent/CharacterHost.h"
#include "platform/data/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"
#include "shell/ShellVariables.h"

#include <QPushButton>
#include <utility>

namespace {

const QString kMerlin = QStringLiteral("merlin");
const QString kGenie = QStringLiteral("genie");
// A patient ready for discharge is announced once this many minutes have
// passed since the first patient's "Good Up To".
constexpr qint64 kAnnounceAfterMinutes = 20;

// The blink colours, step 0 to 11 (red, green, blue).
const QColor kBlink[12]
    = { { 255, 192, 192 }, { 255, 128, 128 }, { 255, 0, 0 }, { 192, 0, 0 }, { 128, 0, 0 }, { 64, 0, 0 },
          { 64, 0, 0 }, { 128, 0, 0 }, { 192, 0, 0 }, { 255, 0, 0 }, { 255, 128, 128 }, { 255, 192, 192 } };

// To the whole second, as the two times are compared in their text form.
QDateTime toSecond(const QDateTime& value)
{
    QDateTime whole = value;
    whole.setTime(QTime(value.time().hour(), value.time().minute(), value.time().second()));
    return whole;
}

} // namespace

void mdiOrMenu::setDischargeColour(const QColor& colour)
{
    cmdDischarge->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid #200000; }")
            .arg(colour.name()));
    cmdDischarge->setProperty("backColor", colour);
}

// ---------------------------------------------------------------------------
// Discharge notices
// ---------------------------------------------------------------------------

void mdiOrMenu::tmrNotice_Timer()
{
    tmrNotice.stop();
    data::Recordset rs;
    try {
        rs = modGlobals::db().call(QStringLiteral("STATION..spRR_LoadDischargeNoticeCount"));
    } catch (...) {
        // Keep polling, so the alerts come back with the database; the error
        // box shows once for each run of failures, not every minute.
        tmrNotice.start();
        if (std::exchange(m_noticePollFailed, true))
            return;
        throw;
    }
    m_noticePollFailed = false;
    // No row counts as no notice.
    if (!rs.EOF() && rs.number(QStringLiteral("RecCount")) > 0) {
        AnnounceDischargeNotice();
    } else {
        agent::Character& merlin = Agent1->character(kMerlin);
        merlin.Stop();
        merlin.Hide();
    }
    tmrNotice.start();
}

void mdiOrMenu::AnnounceDischargeNotice()
{
    agent::Character& merlin = Agent1->character(kMerlin);
    merlin.Show();
    merlin.Play(QStringLiteral("announce"));
    merlin.Speak(QStringLiteral("You have discharge notice."));
}

void mdiOrMenu::mnuListDischargeNotice_Click()
{
    tmrNotice.stop();
    agent::Character& merlin = Agent1->character(kMerlin);
    merlin.Stop();
    merlin.Hide();

    // The list's own unload arms tmrNotice again.
    const shell::DischargeNoticeChoice choice = shell::hooks().ShowDischargeNoticeList();
    if (choice.Valid)
        shell::hooks().ShowClearPatient(choice.IDNum);
    tmrNotice_Timer();
}

// ---------------------------------------------------------------------------
// Patients ready for discharge
// ---------------------------------------------------------------------------

void mdiOrMenu::tmrChkDischarge_Timer()
{
    const data::Recordset rs = modGlobals::db().call(
        QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge"), { g().StationCode });
    if (rs.EOF()) {
        cmdDischarge->setVisible(false);
        tmrDischarge.stop(); // the button keeps its last colour
        agent::Character& genie = Agent1->character(kGenie);
        genie.Stop();
        genie.Hide();
        m_readyPatients.clear();
        m_genieSentAway = false;
        return;
    }
    // The genie, sent away by the nurse, comes back for a patient who was not
    // ready then.
    const QSet<QString> readyBefore = std::exchange(m_readyPatients, readyAdmissions(rs));
    if (m_genieSentAway && !readyBefore.contains(m_readyPatients))
        m_genieSentAway = false;
    cmdDischarge->setVisible(true);
    cmdDischarge->setEnabled(true);
    tmrDischarge.start();
    modGlobals::LoadServerDate();
    // A first row without a "Good Up To" is never announced.
    const QVariant goodUpTo = rs.field(QStringLiteral("Good Up To"));
    if (rs.isNull(QStringLiteral("Good Up To")))
        return;
    const qint64 minutes
        = vb::DateDiff(QStringLiteral("n"), toSecond(vb::CDate(goodUpTo)), toSecond(g().ServerDate));
    if (minutes >= kAnnounceAfterMinutes && !m_genieSentAway) {
        agent::Character& genie = Agent1->character(kGenie);
        genie.Show();
        genie.setLanguageID(agent::Character::kEnglishUS);
        genie.Play(QStringLiteral("announce"));
        genie.Speak(QStringLiteral("There are available patients ready to be discharge."));
        genie.Speak(QStringLiteral(" Double click me to view the list!"));
    }
}

QSet<QString> mdiOrMenu::readyAdmissions(data::Recordset rs)
{
    QSet<QString> admissions;
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext())
        admissions.insert(rs.text(QStringLiteral("Adm. #")).trimmed());
    return admissions;
}

void mdiOrMenu::Agent1_Dismissed(const QString& CharacterID)
{
    if (CharacterID.compare(kGenie, Qt::CaseInsensitive) == 0)
        m_genieSentAway = true;
}

void mdiOrMenu::tmrDischarge_Timer()
{
    setDischargeColour(kBlink[BlinkStep]);
    BlinkStep = BlinkStep == 11 ? 0 : BlinkStep + 1;
}

void mdiOrMenu::Agent1_DblClick(const QString& CharacterID)
{
    if (CharacterID == kMerlin) {
        mnuListDischargeNotice_Click();
        return;
    }
    if (CharacterID != kGenie)
        return;

    if (!shell::hooks().HasRight(QStringLiteral("4"), QString())) {
        ui::MsgBox(QStringLiteral("You have no user rights to discharge patients."),
            ui::vbInformation | ui::vbOKOnly, QStringLiteral("Notification"));
        return;
    }
    agent::Character& genie = Agent1->character(kGenie);
    genie.Stop();
    genie.Hide();
    tmrChkDischarge.stop();
    shell::hooks().ShowDischargeComm();
    const QString idNum = g().IDNum.trimmed();
    if (!idNum.isEmpty() && shell::hooks().ValidateAdmission(idNum)) {
        shell::hooks().RefreshAdmission();
        tmrChkDischarge_Timer();
    }
    tmrChkDischarge.start();
    tmrChkDischarge_Timer();
}

void mdiOrMenu::cmdDischarge_Click()
{
    if (!shell::hooks().HasRight(QStringLiteral("4"), QString())) {
        ui::MsgBox(QStringLiteral("You have no user rights to Discharge Patients."),
            ui::vbInformation | ui::vbOKOnly, QStringLiteral("Notification"));
        return;
    }
    shell::hooks().ShowDischargeComm();
    const QString idNum = g().IDNum.trimmed();
    if (!idNum.isEmpty() && shell::hooks().ValidateAdmission(idNum))
        shell::hooks().RefreshAdmission();
}
