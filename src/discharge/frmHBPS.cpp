/*
 * Edits a patient's discharge order for billing. Form_Load either loads the stored order through
 * LoadDischargeOrder or, when none exists, fills defaults from the server date and the admission's
 * history. The order's RecordStatus then decides, through setButtons, which of the send, revoke
 * and preliminary-save buttons are enabled. Saving writes the order in a transaction once a
 * transaction user is validated, with status "S" for preliminary or "F" for final, while revoking
 * asks, validates a cancelling user and calls a billing procedure. The date pickers' bounds follow
 * the admission date and today, and a one-second timer closes the form when the loaded status is
 * "Y".
 */
#include "discharge/frmHBPS.h"

#include "components/KeyFilter.h"
#include "discharge/DischargeHooks.h"
#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/CancelValidation.h"
#include "services/UserAccess.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// VB-style format used both for the date-times sent and for the status bar.
const QString kDateTime = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// Tab moves focus instead of inserting a tab character into the text.
QPlainTextEdit* textArea(QWidget* parent, const QString& name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    return box;
}

QDateEdit* datePicker(QWidget* parent, const QString& name)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return picker;
}

QTimeEdit* timePicker(QWidget* parent, const QString& name)
{
    auto* picker = new QTimeEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return picker;
}

// Joins the date from one picker to the time from another, in kDateTime's format.
QString sendText(const QDate& date, const QTime& time)
{
    return vb::Format(QDateTime(date, time), kDateTime);
}

// Falls back to the local date until the server date has been loaded.
QDate today()
{
    return g().ServerDate.isValid() ? g().ServerDate.date() : QDate::currentDate();
}

} // namespace

frmHBPS::frmHBPS()
{
    setCaption(QStringLiteral("Discharge Order"));
    buildControls();
}

void frmHBPS::buildControls()
{
    auto* root = new QVBoxLayout(this);

    auto* info = new QGroupBox(QStringLiteral("Discharge Information"), this);
    auto* infoGrid = new QGridLayout(info);
    dtpOrder = datePicker(info, QStringLiteral("dtpOrder"));
    dtpOrderTime = timePicker(info, QStringLiteral("dtpOrderTime"));
    dtpBill = datePicker(info, QStringLiteral("dtpBill"));
    infoGrid->addWidget(new QLabel(QStringLiteral("Ordered Date"), info), 0, 0);
    infoGrid->addWidget(dtpOrder, 0, 1);
    infoGrid->addWidget(new QLabel(QStringLiteral("Ordered Time "), info), 0, 2);
    infoGrid->addWidget(dtpOrderTime, 0, 3);
    infoGrid->addWidget(new QLabel(QStringLiteral("Bill Up To"), info), 1, 0);
    infoGrid->addWidget(dtpBill, 1, 1);
    infoGrid->addWidget(new QLabel(QStringLiteral("With Operation ?"), info), 1, 2);
    auto* yesNo = new QHBoxLayout;
    optWithOperation[0] = new QRadioButton(QStringLiteral("Yes"), info);
    optWithOperation[1] = new QRadioButton(QStringLiteral("No"), info);
    yesNo->addWidget(optWithOperation[0]);
    yesNo->addWidget(optWithOperation[1]);
    infoGrid->addLayout(yesNo, 1, 3);
    root->addWidget(info);

    auto* texts = new QGridLayout;
    auto* diagnosis = new QGroupBox(QStringLiteral("Medical Diagnosis"), this);
    txtMedDiagnosis = textArea(diagnosis, QStringLiteral("txtMedDiagnosis"));
    (new QVBoxLayout(diagnosis))->addWidget(txtMedDiagnosis);
    auto* fees = new QGroupBox(QStringLiteral("Medical Fees"), this);
    auto* feesLayout = new QVBoxLayout(fees);
    auto* feesHeader = new QHBoxLayout;
    feesHeader->addWidget(new QLabel(QStringLiteral("Doctor Name"), fees));
    feesHeader->addStretch();
    feesHeader->addWidget(new QLabel(QStringLiteral("Amount"), fees));
    feesLayout->addLayout(feesHeader);
    txtMedicalFees = textArea(fees, QStringLiteral("txtMedicalFees"));
    feesLayout->addWidget(txtMedicalFees);
    auto* remarks = new QGroupBox(QStringLiteral("Remarks"), this);
    txtRemarks = textArea(remarks, QStringLiteral("txtRemarks"));
    (new QVBoxLayout(remarks))->addWidget(txtRemarks);
    texts->addWidget(diagnosis, 0, 0);
    texts->addWidget(fees, 0, 1);
    texts->addWidget(remarks, 1, 1);

    auto* operation = new QGroupBox(QStringLiteral("Operation Information"), this);
    auto* opGrid = new QGridLayout(operation);
    dtpOperation = datePicker(operation, QStringLiteral("dtpOperation"));
    dtpOperTime = timePicker(operation, QStringLiteral("dtpOperTime"));
    txtOperation = textArea(operation, QStringLiteral("txtOperation"));
    opGrid->addWidget(new QLabel(QStringLiteral("Operation Date"), operation), 0, 0);
    opGrid->addWidget(dtpOperation, 0, 1);
    opGrid->addWidget(new QLabel(QStringLiteral("Operation Time"), operation), 0, 2);
    opGrid->addWidget(dtpOperTime, 0, 3);
    opGrid->addWidget(new QLabel(QStringLiteral("Operation Procedure "), operation), 1, 0, 1, 4);
    opGrid->addWidget(txtOperation, 2, 0, 1, 4);
    texts->addWidget(operation, 1, 0);
    root->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    Command1[0] = new QPushButton(QStringLiteral("Save As Preliminary Data"), this);
    Command1[1] = new QPushButton(QStringLiteral("Save && Send Final Discharge Notice to Billing"), this);
    Command1[2] = new QPushButton(QStringLiteral("Cancel"), this);
    cmdRevoke = new QPushButton(QStringLiteral("Revoke Discharge Order"), this);
    // The preliminary button is hidden from the start, and setButtons only changes its enabled
    // state.
    Command1[0]->setEnabled(false);
    Command1[0]->setVisible(false);
    cmdRevoke->setEnabled(false);
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    buttons->addWidget(cmdRevoke);
    buttons->addStretch();
    buttons->addWidget(Command1[2]);
    root->addLayout(buttons);

    auto* status = new QHBoxLayout;
    // Cells alternate caption and value: cell 1 holds the user code, cell 3 the billing date and
    // cell 5 the notice date.
    const QStringList captions { QStringLiteral("USERID"), QString(), QStringLiteral("BILLING DATE"),
        QString(), QStringLiteral("NOTICE DATE"), QString() };
    for (int i = 0; i < 6; ++i) {
        StatusBar1[i] = new QLabel(captions[i], this);
        StatusBar1[i]->setFrameShape(QFrame::Panel);
        StatusBar1[i]->setFrameShadow(QFrame::Sunken);
        // Only the value cells stretch.
        status->addWidget(StatusBar1[i], i % 2 == 0 ? 0 : 1);
    }
    root->addLayout(status);

    Timer1 = new QTimer(this);
    // The timer is created stopped; Form_Load sets the one-second interval and starts it.
    Timer1->setInterval(0);

    for (int i = 0; i < 3; ++i)
        ui::connectGuarded(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    ui::connectGuarded(cmdRevoke, &QPushButton::clicked, this, &frmHBPS::cmdRevoke_Click);
    for (int i = 0; i < 2; ++i)
        ui::connectGuarded(
            optWithOperation[i], &QRadioButton::clicked, this, [this, i] { optWithOperation_Click(i); });
    ui::connectGuarded(Timer1, &QTimer::timeout, this, &frmHBPS::Timer1_Timer);
    // Changing a date or leaving its picker sets the bounds again.
    ui::connectGuarded(dtpOrder, &QDateEdit::editingFinished, this, &frmHBPS::setOrderBounds);
    ui::connectGuarded(dtpBill, &QDateEdit::editingFinished, this, &frmHBPS::setOrderBounds);
    ui::connectGuarded(dtpOperation, &QDateEdit::editingFinished, this, &frmHBPS::setOperationBounds);
    setCancelButton(Command1[2]);
    resize(900, 560);
}

// The workspace patient is used when one is open, otherwise the globals; headerPatient below
// follows the same rule.
QString frmHBPS::headerId() const
{
    const services::Workspace* workspace = services::openWorkspace();
    return workspace != nullptr ? workspace->patient().idNum : g().IDNum;
}

QString frmHBPS::headerPatient() const
{
    const services::Workspace* workspace = services::openWorkspace();
    return workspace != nullptr ? workspace->patient().name : g().PatientName;
}

bool frmHBPS::inPatient() const
{
    // The shell's loaded patient list decides when it gives a value; otherwise any patient type
    // but "O" counts as in-patient.
    return shell::hooks().LoadedPatientListShowsInPatients().value_or(g().PatientType != QLatin1String("O"));
}

// Admission date of the in-patient stay or the out-patient visit. Without a search component it is
// invalid, which leaves the lower bounds as they were.
QDate frmHBPS::admissionDate() const
{
    if (!g().PatientSearch)
        return QDate();
    return inPatient() ? g().PatientSearch->Admission().AdmissionDate().date()
                       : g().PatientSearch->PatientClass().clsOutPatient().AdmissionDate().date();
}

void frmHBPS::setOrderBounds()
{
    const QDate admitted = admissionDate();
    if (admitted.isValid()) {
        // Raising a minimum moves a date that lies below it up to the minimum.
        dtpOrder->setMinimumDate(admitted);
        dtpBill->setMinimumDate(admitted);
    }
    dtpOrder->setMaximumDate(today());
    // The order date cannot pass today, while the bill date is bounded only by the year 9999.
    dtpBill->setMaximumDate(QDate(9999, 12, 31));
}

void frmHBPS::setOperationBounds()
{
    const QDate admitted = admissionDate();
    if (admitted.isValid())
        dtpOperation->setMinimumDate(admitted);
    // The operation date is kept between admission and today.
    dtpOperation->setMaximumDate(today());
}

void frmHBPS::enableOperation(bool on)
{
    dtpOperation->setEnabled(on);
    dtpOperTime->setEnabled(on);
    txtOperation->setEnabled(on);
}

void frmHBPS::setButtons(const QString& status)
{
    // Status table: "P" disables all three buttons, "F" enables send and revoke, "R" enables only
    // the preliminary save, and anything else, blank included, enables all three.
    if (status == QLatin1String("P")) {
        Command1[1]->setEnabled(false);
        cmdRevoke->setEnabled(false);
        Command1[0]->setEnabled(false);
    } else if (status == QLatin1String("F")) {
        Command1[1]->setEnabled(true);
        cmdRevoke->setEnabled(true);
        Command1[0]->setEnabled(false);
    } else if (status == QLatin1String("R")) {
        Command1[1]->setEnabled(false);
        cmdRevoke->setEnabled(false);
        Command1[0]->setEnabled(true);
    } else {
        Command1[1]->setEnabled(true);
        cmdRevoke->setEnabled(true);
        Command1[0]->setEnabled(true);
    }
}

void frmHBPS::Form_Load()
{
    ui::guard([this] {
        StatusBar1[3]->clear();
        StatusBar1[5]->clear();
        enableOperation(false);
        // Cleared so that, without a stored order, the timer never closes the form.
        m_status.clear();
        if (LoadDischargeOrder()) {
            QDateTime billing;
            if (g().PatientSearch) {
                // The admission or visit is refreshed first, so the billing date is read again.
                if (inPatient()) {
                    g().PatientSearch->Admission().Refresh();
                    billing = g().PatientSearch->Admission().BillingDate();
                } else {
                    auto& visit = g().PatientSearch->PatientClass().clsOutPatient();
                    visit.Refresh();
                    billing = visit.BillingDate();
                }
            }
            StatusBar1[3]->setText(billing.isValid() ? vb::Format(billing, kDateTime) : QString());
        } else {
            // With no stored order the defaults are no operation and every date set to today.
            optWithOperation[0]->setChecked(false);
            optWithOperation[1]->setChecked(true);
            enableOperation(false);
            modGlobals::LoadServerDate();
            const QDate now = today();
            // These lower bounds start at today, and the bound setters connected in buildControls
            // later move them to the admission date.
            dtpOrder->setMinimumDate(now);
            dtpBill->setMinimumDate(now);
            dtpOperation->setMinimumDate(now);
            dtpOperation->setMaximumDate(now);
            dtpOrder->setDate(now);
            dtpBill->setDate(now);
            dtpOperation->setDate(now);
            dtpOrderTime->setTime(g().ServerDate.time());
            dtpOperTime->setTime(g().ServerDate.time());
            // For an in-patient the diagnosis and procedures come from the admission's history;
            // otherwise both are cleared.
            if (inPatient() && g().PatientSearch) {
                const auto& history = g().PatientSearch->Admission().History();
                txtMedDiagnosis->setPlainText(history.FinalDiagnosis);
                txtOperation->setPlainText(history.Procedures);
            } else {
                txtMedDiagnosis->clear();
                txtOperation->clear();
            }
        }
        StatusBar1[1]->setText(g().CurrentUser ? g().CurrentUser->EmployeeCode() : QString());
        // Ticks once a second until a close or save stops it.
        Timer1->setInterval(1000);
        Timer1->start();
    });
}

bool frmHBPS::LoadDischargeOrder()
{
    // The order is looked up by the trimmed patient ID, and no row means no order yet.
    const data::Recordset rs
        = modGlobals::db().call(QStringLiteral("STATION..Nurse_CheckDcrNotice"), { vb::Trim(headerId()) });
    if (rs.EOF())
        return false;
    // A NULL status becomes a blank, which trims to empty and enables every button.
    const QString status = rs.isNull(QStringLiteral("RecordStatus"))
        ? QStringLiteral(" ")
        : rs.text(QStringLiteral("RecordStatus"));
    setButtons(vb::Trim(status));
    // Bounds are set before the stored dates are placed, so those dates are held within admission
    // and today.
    setOrderBounds();
    setOperationBounds();
    dtpBill->setDate(rs.date(QStringLiteral("BillUpTo")).date());
    // A NULL operation date means no operation; the operation fields are then disabled and keep
    // their contents.
    if (rs.isNull(QStringLiteral("OperationDate"))) {
        optWithOperation[1]->setChecked(true);
        enableOperation(false);
    } else {
        enableOperation(true);
        optWithOperation[0]->setChecked(true);
        const QDateTime operation = rs.date(QStringLiteral("OperationDate"));
        dtpOperation->setDate(operation.date());
        dtpOperTime->setTime(operation.time());
        txtOperation->setPlainText(rs.text(QStringLiteral("Procedures")));
    }
    const QDateTime ordered = rs.date(QStringLiteral("OrderedDate"));
    dtpOrder->setDate(ordered.date());
    dtpOrderTime->setTime(ordered.time());
    txtMedicalFees->setPlainText(rs.text(QStringLiteral("MedicalFees")));
    txtRemarks->setPlainText(rs.text(QStringLiteral("Remarks")));
    txtMedDiagnosis->setPlainText(rs.text(QStringLiteral("FinalDiagnosis")));
    const QString trimmed = vb::Trim(status);
    // The notice date is shown only for "P" and "F".
    StatusBar1[5]->setText(trimmed == QLatin1String("P") || trimmed == QLatin1String("F")
            ? vb::Format(rs.date(QStringLiteral("Noticedate")), kDateTime)
            : QString());
    // Stored as read, without trimming, for Timer1_Timer to compare with "Y".
    m_status = status;
    return true;
}

void frmHBPS::Form_KeyPress(int& KeyAscii)
{
    // 39 is the apostrophe, which is dropped outright.
    if (KeyAscii == 39) {
        KeyAscii = 0;
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    // Only the four text areas are uppercased.
    if (focus == txtMedDiagnosis || focus == txtMedicalFees || focus == txtOperation || focus == txtRemarks) {
        if (const auto& filter = g().KeyFilter)
            KeyAscii = filter->AllUppers(KeyAscii);
        else
            ui::keyUpper(KeyAscii);
    }
}

void frmHBPS::optWithOperation_Click(int Index)
{
    // The bounds are refreshed first, then Yes (index 0) enables the operation fields and No
    // disables them.
    setOperationBounds();
    enableOperation(Index == 0);
}

void frmHBPS::Command1_Click(int Index)
{
    // Cancel stops the timer before unloading.
    if (Index == 2) {
        Timer1->stop();
        Unload();
        return;
    }
    save(Index);
}

void frmHBPS::save(int Index)
{
    modGlobals::LoadServerDate();
    const QString ordered = sendText(dtpOrder->date(), dtpOrderTime->time());
    const QString operated = sendText(dtpOperation->date(), dtpOperTime->time());
    // Index 0 saves a preliminary "S" order and index 1 the final "F" one.
    const QString status = Index == 0 ? QStringLiteral("S") : QStringLiteral("F");

    modGlobals::LoadServerDate();
    // An empty result stops the save before anything is written.
    if (userAccess::ValidateTransactionUser().isEmpty())
        return;

    // Commit is reached only when the send call returns.
    data::Transaction transaction(modGlobals::db());
    // The operation text goes only with Yes, while the operation date-time is always sent. The
    // bill date goes at midnight, and only the final save adds "RR".
    modGlobals::db().call(QStringLiteral("STATION..Nurse_SendDcrNotice"),
        { headerId(), g().TransactionUserID, vb::Format(g().ServerDate, kDateTime), ordered,
            sendText(dtpBill->date(), QTime(0, 0)), operated, txtMedDiagnosis->toPlainText(),
            optWithOperation[0]->isChecked() ? txtOperation->toPlainText() : QString(),
            txtMedicalFees->toPlainText(), txtRemarks->toPlainText(), status, vb::Trim(headerPatient()),
            inPatient() ? QStringLiteral("I") : QStringLiteral("O"),
            Index == 1 ? QStringLiteral("RR") : QString() });
    transaction.commit();

    // A final save closes the form, while a preliminary save reloads it so the stored status and
    // buttons are shown.
    if (Index == 1) {
        Timer1->stop();
        Unload();
    } else {
        Form_Load();
    }
}

void frmHBPS::cmdRevoke_Click()
{
    if (ui::MsgBox(QStringLiteral("Are you sure you want to Revoke the Discharge Order?"),
            ui::vbYesNo | ui::vbQuestion, QStringLiteral("Confirmation"))
        != ui::vbYes)
        return;
    // The revoke call below then sends g().TransactionUserID and g().CancelReason.
    if (!services::ValidateCancellingUser(QStringLiteral("You have entered invalid user information! ")
            + QStringLiteral("\r\n") + QStringLiteral("Are you sure you want to revoke  Discharge Order?")))
        return;
    // Sent outside any transaction, with the trimmed patient ID.
    modGlobals::db().call(QStringLiteral("Billing..sp_Billing_RevokeHBPS"),
        { vb::Trim(headerId()), g().TransactionUserID, g().CancelReason });
    ui::MsgBox(QStringLiteral("Discharge Order Successfully Revoked!"), ui::vbExclamation,
        QApplication::applicationName());
    Timer1->stop();
    Unload();
}

void frmHBPS::Timer1_Timer()
{
    // Acts only on a status of exactly "Y". The timer does not reload the order, so this is the
    // status from the last load.
    if (m_status != QLatin1String("Y"))
        return;
    // Stopped before the message, so no further tick fires while it is open.
    Timer1->stop();
    ui::MsgBox(QStringLiteral("The Patient`s Processing Sheet Has Been Forwarded To Billing..."),
        ui::vbOKOnly, QApplication::applicationName());
    Unload();
}

namespace discharge {

void showDischargeOrder()
{
    ui::forms().showModal<frmHBPS>();
}

} // namespace discharge
