/*
 * A vital signs page where the nurse types blood pressure, temperature, respiration, pulse and
 * oxygen saturation. Each key passes a digit filter, and Enter checks that box's value and moves
 * the focus on. Every check reads the box's entry in m_ranges, which setRanges builds in the
 * constructor once the boxes exist. A value outside the hard limits is refused, and one outside
 * the usual range needs a yes from the nurse. Save repeats all checks, validates the user and
 * writes the reading in one transaction. A committed save clears the boxes and reloads the history
 * grid, which enables printing when it finds rows.
 */
#include "clinical/VitalSigns.h"

#include "platform/data/Connection.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/RowList.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "services/PatientWindows.h"
#include "services/UserAccess.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <QRegularExpression>

#include <stdexcept>

namespace clinical {

namespace {

// Thirteen columns: column 0 has no heading, and the four unheaded columns hold the hidden item,
// protocol and remarks fields.
const char* const HistoryFormat
    = "  |<Date / Time         |<Blood Pressure        |<Temperature |<R.R |<P.R  |<O.S. "
      "|<Encoder |< |< |< |< |<ScheduleTime";
// The stored field shown in each of columns 1 to 12, in the format's order: LoadHistory puts
// HistoryFields[col - 1] in column col, so "DATE / TIME" fills column 1.
const char* const HistoryFields[]
    = { "DATE / TIME", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE", "PULSE RATE", "Oxygen Saturation",
          "Encoder", "ItemID", "Protocol", "Remarks", "Remarks2", "ScheduleTime" };
// Widths of columns 1 to 12 beyond the width of column 0: the least each
// shown column takes; its heading and values widen it as they need, so the
// columns share the grid's width without sideways scrolling.
const int HistoryWidths[] = { 1200, 900, 600, 450, 450, 450, 900, 0, 0, 0, 0, 1200 };

// A maxLength of 0 sets no length limit, which is how the saturation box is built.
QLineEdit* entryBox(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setMaximumWidth(90);
    return box;
}

// The box a message speaks of takes the focus with its text selected, so the
// nurse sees which value is meant (and types over it when she mends it).
void pointAt(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
}

} // namespace

// Collects digits and only the first point, stopping at any other character. So "37.5C" gives
// 37.5, "12.3.4" gives 12.3, and "" or " 37" gives 0, because a leading blank stops it at once.
// Callers therefore trim first.
double LeadingNumber(const QString& text)
{
    QString number;
    bool point = false;
    for (QChar c : text) {
        if (c.isDigit())
            number += c;
        else if (c == u'.' && !point) {
            point = true;
            number += c;
        } else
            break;
    }
    return number.toDouble();
}

// Pairs of shown name and stored code. The constructor adds the names in this order, so a combo
// index is also an index into this list.
const QList<QPair<QString, QString>>& MonitoringProfiles()
{
    static const QList<QPair<QString, QString>> profiles {
        { QStringLiteral("Once Every Shift"), QStringLiteral("1") },
        { QStringLiteral("Every Hour"), QStringLiteral("2") },
        { QStringLiteral("Every 2 hours"), QStringLiteral("3") },
        { QStringLiteral("Every 4 hours"), QStringLiteral("4") },
        { QStringLiteral("Every 15 minutes"), QStringLiteral("5") },
        { QStringLiteral("Every 30 minutes"), QStringLiteral("6") },
    };
    return profiles;
}

VitalSignsPage::VitalSignsPage(services::Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("VitalSignsPage"));
    // Three characters fit a pressure such as "120", and four fit a temperature such as "37.5".
    txtBloodPressure[0] = entryBox(this, "txtBloodPressure0", 3);
    txtBloodPressure[1] = entryBox(this, "txtBloodPressure1", 3);
    txtTemperature = entryBox(this, "txtTemperature", 4);
    txtRespiratoryrate = entryBox(this, "txtRespiratoryrate", 3);
    txtPulserate = entryBox(this, "txtPulserate", 3);
    txtO2Sat = entryBox(this, "txtO2Sat", 0);
    cmbProfile = new QComboBox(this);
    for (const auto& profile : MonitoringProfiles())
        cmbProfile->addItem(profile.first);
    // No profile is chosen at first. A save without a choice sends an empty code and whatever
    // m_lastProfile already holds.
    cmbProfile->setCurrentIndex(-1);
    cmdSaveVitalSign = new QPushButton(QStringLiteral("&Save"), this);
    cmdVitalExit[0] = new QPushButton(QStringLiteral("&Exit"), this);
    cmdVitalExit[1] = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdPrintVitalSigns = new QPushButton(QStringLiteral("Print &Vital Signs"), this);
    // Printing stays off until LoadHistory finds at least one stored reading.
    cmdPrintVitalSigns->setEnabled(false);

    auto* entry = new QGroupBox(QStringLiteral("Vital Signs Data Entry:"), this);
    auto* form = new QGridLayout(entry);
    auto* pressure = new QHBoxLayout;
    pressure->addWidget(txtBloodPressure[0]);
    pressure->addWidget(new QLabel(QStringLiteral("/"), entry));
    pressure->addWidget(txtBloodPressure[1]);
    pressure->addStretch(1);
    form->addWidget(new QLabel(QStringLiteral("Blood Pressure"), entry), 0, 0);
    form->addLayout(pressure, 0, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Temperature"), entry), 1, 0);
    form->addWidget(txtTemperature, 1, 1);
    form->addWidget(new QLabel(QString::fromUtf8("\u00B0C"), entry), 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Respiratory Rate"), entry), 2, 0);
    form->addWidget(txtRespiratoryrate, 2, 1);
    form->addWidget(new QLabel(QStringLiteral("/ min."), entry), 2, 2);
    form->addWidget(new QLabel(QStringLiteral("Pulse Rate"), entry), 3, 0);
    form->addWidget(txtPulserate, 3, 1);
    form->addWidget(new QLabel(QStringLiteral("/ min."), entry), 3, 2);
    form->addWidget(new QLabel(QStringLiteral("Oxygen Saturation"), entry), 4, 0);
    form->addWidget(txtO2Sat, 4, 1);
    form->setColumnStretch(2, 1);

    auto* profileBox = new QGroupBox(QStringLiteral("Change Monitoring Profile"), this);
    auto* profileLayout = new QHBoxLayout(profileBox);
    profileLayout->addWidget(new QLabel(QStringLiteral("Monitoring Profile"), profileBox));
    profileLayout->addWidget(cmbProfile, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSaveVitalSign);
    buttons->addWidget(cmdVitalExit[1]);
    buttons->addWidget(cmdPrintVitalSigns);
    buttons->addWidget(cmdVitalExit[0]);

    auto* left = new QVBoxLayout;
    left->addWidget(entry);
    left->addWidget(profileBox);
    left->addStretch(1);
    left->addLayout(buttons);

    auto* historyBox = new QGroupBox(QStringLiteral("Vital Signs History"), this);
    history = ui::headedList(QStringLiteral("mshflexProcessed3"),
        QStringLiteral(" |<Date/Time          |<BP      |<Temp |<Pulse|<Resp |<O2 Sat|<Taken By         "),
        historyBox);
    auto* historyLayout = new QVBoxLayout(historyBox);
    historyLayout->addWidget(history);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    layout->addWidget(historyBox, 1);

    // The same order that moveOn follows on Enter, so Tab and Enter walk the boxes alike.
    QWidget::setTabOrder(txtBloodPressure[0], txtBloodPressure[1]);
    QWidget::setTabOrder(txtBloodPressure[1], txtTemperature);
    QWidget::setTabOrder(txtTemperature, txtRespiratoryrate);
    QWidget::setTabOrder(txtRespiratoryrate, txtPulserate);
    QWidget::setTabOrder(txtPulserate, txtO2Sat);

    // The captured index lets one handler serve both pressure boxes: 0 is systolic, 1 is
    // diastolic.
    for (int index = 0; index < 2; ++index)
        ui::onKeyPress(txtBloodPressure[index],
            [this, index](int& KeyAscii) { txtBloodPressure_KeyPress(index, KeyAscii); });
    ui::onKeyPress(txtTemperature, [this](int& KeyAscii) { txtTemperature_KeyPress(KeyAscii); });
    ui::onKeyPress(txtRespiratoryrate, [this](int& KeyAscii) { txtRespiratoryrate_KeyPress(KeyAscii); });
    ui::onKeyPress(txtPulserate, [this](int& KeyAscii) { txtPulserate_KeyPress(KeyAscii); });
    ui::onKeyPress(txtO2Sat, [this](int& KeyAscii) { txtO2Sat_KeyPress(KeyAscii); });
    // Must follow the creation of the boxes, since each range holds a box pointer, and rangeOf
    // throws for any box that has no range.
    setRanges();
    ui::connectGuarded(
        cmdSaveVitalSign, &QPushButton::clicked, this, &VitalSignsPage::cmdSaveVitalSign_Click);
    for (int index = 0; index < 2; ++index)
        ui::connectGuarded(
            cmdVitalExit[index], &QPushButton::clicked, this, [this, index] { cmdVitalExit_Click(index); });
    ui::connectGuarded(
        cmdPrintVitalSigns, &QPushButton::clicked, this, &VitalSignsPage::cmdPrintVitalSigns_Click);
}

// Clears the pressure, temperature, pulse and respiration boxes, puts the cursor on systolic and
// rebuilds the history.
void VitalSignsPage::Get_VitalSigns()
{
    for (QLineEdit* box :
        { txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtPulserate, txtRespiratoryrate })
        box->clear();
    txtBloodPressure[0]->setFocus();
    LoadHistory();
}

void VitalSignsPage::LoadHistory()
{
    // Disabled first, so the button ends up enabled only when the query below returns a row.
    cmdPrintVitalSigns->setEnabled(false);
    ui::FlexGrid& grid = *history;
    // The grid is rebuilt from scratch each time, with redraw off until every row is in.
    grid.setRedraw(false);
    grid.Clear();
    grid.setCols(13);
    grid.setRows(2);
    grid.setFormatString(QString::fromLatin1(HistoryFormat));
    // Columns 1 to 12 are sized from column 0's width as the grid actually reports it. The zero
    // entries of HistoryWidths leave columns 8 to 11 no wider than column 0.
    grid.setColWidth(0, 1);
    const int w = grid.ColWidth(0);
    for (int col = 1; col <= 12; ++col)
        grid.setColWidth(col, w + HistoryWidths[col - 1]);

    data::Recordset rs = g().NurseRequest->GetRequests(
        modGlobals::db().ConnectionString(), m_workspace.patient().idNum, QStringLiteral("4"));
    for (; !rs.EOF(); rs.MoveNext()) {
        cmdPrintVitalSigns->setEnabled(true);
        // The first record fills the empty row 1 left by setRows(2), and each later record adds a
        // row. Three records end in rows 1 to 3 and a grid of four rows.
        if (!grid.TextMatrix(1, 1).isEmpty())
            grid.setRows(grid.Rows() + 1);
        const int row = grid.Rows() - 1;
        for (int col = 1; col <= 12; ++col)
            grid.setTextMatrix(row, col, vb::CStr(rs.field(QLatin1String(HistoryFields[col - 1]))));
    }
    grid.setRedraw(true);
}

QString VitalSignsPage::unsavedWork() const
{
    const auto typed = [](const QLineEdit* box) { return !box->text().trimmed().isEmpty(); };
    // Both pressure boxes count as one sign. Typed systolic and temperature give 2, and a typed
    // diastolic alone gives 1.
    int signs = typed(txtBloodPressure[0]) || typed(txtBloodPressure[1]) ? 1 : 0;
    for (const QLineEdit* box : { txtTemperature, txtRespiratoryrate, txtPulserate, txtO2Sat })
        signs += typed(box) ? 1 : 0;
    return services::unsavedLinesPhrase(signs, QStringLiteral("vital sign"));
}

void VitalSignsPage::cmdSaveVitalSign_Click()
{
    // Only systolic and temperature are required. An empty diastolic passes every check and is
    // saved as, say, "120/".
    if (txtBloodPressure[0]->text().isEmpty() || txtTemperature->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Can't save incomplete Vital Signs."), ui::vbInformation,
            QStringLiteral("Notification"));
        return;
    }
    // All refusals and confirmations run before anything is written. The box they name gets the
    // focus and nothing is saved.
    if (QLineEdit* back = checkForSave()) {
        pointAt(back);
        return;
    }
    QString profileCode;
    const int chosen = cmbProfile->currentIndex();
    if (chosen >= 0) {
        // m_lastProfile is updated before the user check, so it keeps this choice even if the save
        // goes no further.
        m_lastProfile = MonitoringProfiles().at(chosen).first;
        profileCode = MonitoringProfiles().at(chosen).second;
    }
    // An empty result means no valid user, and nothing is written.
    if (userAccess::ValidateTransactionUser().isEmpty())
        return;
    GlobalState& v = g();
    // Refreshes v.ServerDate, which becomes the reading's timestamp below.
    modGlobals::LoadServerDate();
    const QString bloodPressure
        = vb::Trim(txtBloodPressure[0]->text()) + QStringLiteral("/") + vb::Trim(txtBloodPressure[1]->text());
    data::Connection& db = modGlobals::db();
    const bool saved = modGlobals::SaveWatch::run([&] {
        data::Transaction transaction(db);
        // The parameter order differs from the box order: pulse comes before respiration here, and
        // saturation and the profile follow the user ID.
        db.call(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
            { m_workspace.patient().idNum,
                vb::Format(v.ServerDate, QStringLiteral("MM/DD/YYYY hh:mm:ss AM/PM")), bloodPressure,
                txtTemperature->text(), txtPulserate->text(), txtRespiratoryrate->text(), v.TransactionUserID,
                txtO2Sat->text(), m_lastProfile, profileCode, QStringLiteral("DONE") });
        // The commit is the last step, so it runs only after the stored call has returned.
        transaction.commit();
    });
    if (!saved) // the values stay in their boxes for another save
        return;
    for (QLineEdit* box : { txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtPulserate,
             txtRespiratoryrate, txtO2Sat })
        box->clear();
    txtBloodPressure[0]->setFocus();
    // Reloads the history so the new reading shows at once.
    Get_VitalSigns();
}

void VitalSignsPage::cmdVitalExit_Click(int index)
{
    // Index 0 is Exit and leaves the workspace, index 1 is Refresh, and any other index does
    // nothing.
    if (index == 0)
        m_workspace.leave();
    else if (index == 1)
        Get_VitalSigns();
}

void VitalSignsPage::cmdPrintVitalSigns_Click()
{
    const services::WorkspacePatient w = m_workspace.patient();
    // The report gets the admission ID in its first and fourth parameters, along with the patient
    // details the workspace shows.
    reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\Vital Signs.rpt"),
        { w.idNum, w.name, w.dateAdmitted, w.idNum, w.hospNum, w.room, w.sex, w.age });
    reports::ShowReport(false, QStringLiteral("Vital Signs"), false, false);
}

// ---- entry checks ----

namespace {

// Backspace, ".", "/", the digits and the codes 0 and below pass; Enter is
// the caller's; every other key is dropped.
bool filtered(int& KeyAscii)
{
    if (KeyAscii == ui::vbKeyReturn)
        return false;
    // Setting KeyAscii to 0 is how a key is dropped.
    if (!(KeyAscii == ui::vbKeyBack || (KeyAscii >= 46 && KeyAscii <= 57) || KeyAscii <= 0))
        KeyAscii = 0;
    return true;
}

const QString Question = QStringLiteral("Is this Entry Correct?");
const QString Confirmation = QStringLiteral("Confirmation");
const QString Notification = QStringLiteral("Notification");

// Digits with at most one decimal point, blanks around them allowed; "" is
// not a number.
bool isPlainNumber(const QString& text)
{
    // Matches "37.5", " 120 ", "5." and ".5", but not "1.2.3", "-3" or "".
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    return number.match(text).hasMatch();
}

} // namespace

void VitalSignsPage::setRanges()
{
    // The temperature question has its own wording and title, unlike the shared Question and
    // Confirmation.
    const QString temperatureQuestion = QStringLiteral("Is this Entry Correct ?");
    const QString temperatureTitle = QStringLiteral("Message");
    // The limits are wide: every reading a bedside monitor shows passes them
    // (non-invasive pressure to about 300 mmHg, heart rate to 300 a minute,
    // respiration to 150, saturation from 20 %); only a mistyped or impossible
    // value is refused. Between the limits and the usual range the nurse
    // confirms the value. An empty saturation box is no reading and passes.
    const QString mmHg = QStringLiteral(" mmHg");
    const QString perMinute = QStringLiteral(" a minute");
    // Each entry gives the box, label, unit, hard limits, usual range, question, title and whether
    // empty passes. checkForSave walks the boxes in this order. Temperature 39 is inside 37 to 42
    // and passes unasked, 36.5 is asked about, and 50 is refused.
    m_ranges = {
        { txtBloodPressure[0], QStringLiteral("Blood Pressure (systolic)"), mmHg, 20, 350, 70, 200, Question,
            Confirmation, false },
        { txtBloodPressure[1], QStringLiteral("Blood Pressure (diastolic)"), mmHg, 0, 300, 50, 150, Question,
            Confirmation, false },
        { txtTemperature, QStringLiteral("Temperature"), QString::fromUtf8(" \u00B0C"), 20, 46, 37, 42,
            temperatureQuestion, temperatureTitle, false },
        { txtRespiratoryrate, QStringLiteral("Respiratory Rate"), perMinute, 0, 150, RespiratoryRateLow, 100,
            Question, Confirmation, false },
        { txtPulserate, QStringLiteral("Pulse Rate"), perMinute, 10, 350, 50, 110, Question, Confirmation,
            false },
        { txtO2Sat, QStringLiteral("Oxygen Saturation"), QStringLiteral(" %"), 20, 100, OxygenSaturationLow,
            100, Question, Confirmation, true },
    };
}

const VitalSignsPage::Range& VitalSignsPage::rangeOf(const QLineEdit* box) const
{
    // A linear search over the six ranges. A box that is not listed throws rather than passing
    // unchecked.
    for (const Range& range : m_ranges)
        if (range.box == box)
            return range;
    throw std::logic_error("not a vital signs entry box");
}

QLineEdit* VitalSignsPage::refusal(QLineEdit* box)
{
    const Range& range = rangeOf(box);
    // The box the nurse goes back to: a refused diastolic value sends her to
    // the systolic box, as Enter always did.
    QLineEdit* const back = box == txtBloodPressure[1] ? txtBloodPressure[0] : box;
    const QString text = box->text();
    // An empty box is never refused here. Save requires its own boxes, and unconfirmed decides the
    // rest.
    if (text.isEmpty())
        return nullptr;
    if (!isPlainNumber(text)) {
        pointAt(box);
        ui::MsgBox(range.label + QStringLiteral(" must be a number."), ui::vbInformation, Notification);
        // A non-number sends the focus back to the same box, even the diastolic one.
        return box;
    }
    // Trimmed because isPlainNumber allows blanks, which LeadingNumber would read as 0 ("  80"
    // gives 0).
    const double value = LeadingNumber(text.trimmed());
    if (value < range.limitLow || value > range.limitHigh) {
        pointAt(box);
        // For diastolic "400" this reads "Blood Pressure (diastolic) must be a number from 0 to
        // 300 mmHg." and returns the systolic box.
        ui::MsgBox(range.label
                + QStringLiteral(" must be a number from %1 to %2%3.")
                      .arg(range.limitLow)
                      .arg(range.limitHigh)
                      .arg(range.unit),
            ui::vbInformation, Notification);
        return back;
    }
    return nullptr;
}

QLineEdit* VitalSignsPage::pressureRefusal()
{
    // Equal values pass. 120/80 passes and 80/120 is refused. An empty diastolic reads as 0 and
    // always passes, so save calls this only when diastolic is typed.
    if (LeadingNumber(txtBloodPressure[0]->text()) >= LeadingNumber(txtBloodPressure[1]->text()))
        return nullptr;
    pointAt(txtBloodPressure[0]);
    ui::MsgBox(QStringLiteral("INVALID ENTRY!"), ui::vbOKOnly, QString());
    return txtBloodPressure[0];
}

QLineEdit* VitalSignsPage::unconfirmed(QLineEdit* box)
{
    const Range& range = rangeOf(box);
    const QString text = box->text();
    // Only saturation has emptyPasses. An empty pulse box on Enter reads as 0, which is below 50,
    // so the nurse is asked.
    if (text.trimmed().isEmpty() && range.emptyPasses)
        return nullptr;
    const double value = LeadingNumber(text.trimmed());
    // Both bounds are inclusive: systolic 200 passes unasked, and 201 asks.
    if (value <= range.high && value >= range.low)
        return nullptr;
    pointAt(box);
    // A yes accepts the value as it stands. A no sends the focus back to that box, or to systolic
    // for a diastolic value.
    if (ui::MsgBox(range.question, ui::vbYesNo | ui::vbQuestion, range.title) == ui::vbYes)
        return nullptr;
    return box == txtBloodPressure[1] ? txtBloodPressure[0] : box;
}

QLineEdit* VitalSignsPage::checkBox(QLineEdit* box)
{
    // The Enter path for one box: refusal first, then the pressure order (diastolic only, since
    // systolic is typed before it), then the question.
    if (QLineEdit* back = refusal(box))
        return back;
    if (box == txtBloodPressure[1])
        if (QLineEdit* back = pressureRefusal())
            return back;
    return unconfirmed(box);
}

QLineEdit* VitalSignsPage::checkForSave()
{
    // Every refusal before any question: a value that cannot stand is never
    // confirmed first.
    for (const Range& range : m_ranges) {
        if (QLineEdit* back = refusal(range.box))
            return back;
    }
    // Skipped for an empty diastolic, matching pressureRefusal's reading of empty as 0.
    if (!txtBloodPressure[1]->text().isEmpty())
        if (QLineEdit* back = pressureRefusal())
            return back;
    for (const Range& range : m_ranges) {
        // Empty boxes get no question at save. An empty pulse, which passed refusal, is saved
        // blank without asking.
        if (range.box->text().isEmpty())
            continue;
        if (QLineEdit* back = unconfirmed(range.box))
            return back;
    }
    return nullptr;
}

void VitalSignsPage::moveOn(QLineEdit* box)
{
    QLineEdit* const order[] = { txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtRespiratoryrate,
        txtPulserate, txtO2Sat };
    // Stops at index 4, so Enter in the saturation box moves the focus nowhere. Enter in
    // temperature moves it to respiration.
    for (int i = 0; i < 5; ++i)
        if (order[i] == box)
            order[i + 1]->setFocus(Qt::TabFocusReason);
}

// A key in an entry box: Enter checks the value and moves on when it may
// stand; true then.
bool VitalSignsPage::enterPasses(QLineEdit* box, int& KeyAscii)
{
    // Any key but Enter is filtered and reported as not passing.
    if (filtered(KeyAscii))
        return false;
    // Swallows the Enter itself so it is never typed into the box.
    KeyAscii = 0;
    if (QLineEdit* back = checkBox(box)) {
        pointAt(back);
        return false;
    }
    moveOn(box);
    return true;
}

void VitalSignsPage::txtBloodPressure_KeyPress(int index, int& KeyAscii)
{
    // Any index other than 1 is treated as the systolic box.
    enterPasses(txtBloodPressure[index == 1 ? 1 : 0], KeyAscii);
}

void VitalSignsPage::txtTemperature_KeyPress(int& KeyAscii)
{
    enterPasses(txtTemperature, KeyAscii);
}

void VitalSignsPage::txtRespiratoryrate_KeyPress(int& KeyAscii)
{
    enterPasses(txtRespiratoryrate, KeyAscii);
}

void VitalSignsPage::txtPulserate_KeyPress(int& KeyAscii)
{
    // Save is enabled here only when Enter in the pulse box passes every check.
    if (enterPasses(txtPulserate, KeyAscii))
        cmdSaveVitalSign->setEnabled(true);
}

void VitalSignsPage::txtO2Sat_KeyPress(int& KeyAscii)
{
    enterPasses(txtO2Sat, KeyAscii);
}

} // namespace clinical
