/*
 * Runs the discharge panel. reset reads the station's discharge list into the grid on tab 0. A
 * double-click validates the row's admission through the patient search and fills tab 1. Save
 * checks the date, the final diagnosis and the outcome choices, then asks for confirmation, asks
 * about typed work and checks the transaction user. The pick lives in m_idNum, m_key, m_room and
 * m_doctor, which forgetPick clears; while m_idNum is empty, Save does nothing. After the patient
 * search records the discharge, the diagnosis is written to the history table in a separate
 * statement, and a failure there is reported without undoing the discharge.
 */
#include "discharge/frmDischargeComm.h"

#include "discharge/DischargeHooks.h"
#include "discharge/DischargeRules.h"
#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Vb.h"
#include "services/UserAccess.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Column widths of the list in twips; 0 hides the column.
constexpr std::array<int, 9> kListWidths { 0, 0, 0, 2800, 2000, 2000, 0, 0, 0 };

} // namespace

// The destructor is defaulted here, where DischargeInformation is a complete type, because the
// unique_ptr member needs the full type to delete it.
frmDischargeComm::~frmDischargeComm() = default;

frmDischargeComm::frmDischargeComm()
{
    setCaption(QString());
    buildControls();
}

void frmDischargeComm::buildControls()
{
    auto* root = new QVBoxLayout(this);

    auto* title = new QHBoxLayout;
    lblInfo = new QLabel(QStringLiteral("Discharge Menu"), this);
    QFont big = lblInfo->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblInfo->setFont(big);
    title->addWidget(lblInfo);
    title->addStretch();
    root->addLayout(title);

    tabDcr = new QTabWidget(this);
    tabDcr->setObjectName(QStringLiteral("tabDcr"));
    auto* listPage = new QWidget(tabDcr);
    mshFlexDcrList = new ui::FlexGrid(listPage);
    mshFlexDcrList->setObjectName(QStringLiteral("mshFlexDcrList"));
    mshFlexDcrList->setSelectionMode(ui::flexSelectionByRow);
    (new QVBoxLayout(listPage))->addWidget(mshFlexDcrList);
    tabDcr->addTab(listPage, QStringLiteral("List of Patient for Discharge"));

    auto* dischargePage = new QWidget(tabDcr);
    auto* page = new QVBoxLayout(dischargePage);
    auto* patient = new QHBoxLayout;
    imgPatient = new QLabel(dischargePage);
    imgPatient->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(24, 24));
    lblPatient = new QLabel(dischargePage);
    lblPatient->setObjectName(QStringLiteral("lblPatient"));
    QFont bold = lblPatient->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    lblPatient->setFont(bold);
    patient->addWidget(imgPatient);
    patient->addWidget(lblPatient, 1);
    page->addLayout(patient);

    auto* upper = new QHBoxLayout;
    information = std::make_unique<discharge::DischargeInformation>(dischargePage);
    // These are aliases of the information panel's controls, so the rest of the form reaches them
    // directly.
    txtADMDate = information->txtADMDate;
    txtADMTime = information->txtADMTime;
    dtpDCR = information->dtpDCR;
    upper->addWidget(information->fraInformation, 1);

    auto* diagnosis = new QGroupBox(QStringLiteral("Final Diagnosis"), dischargePage);
    txtFinalDiagnosis = new QPlainTextEdit(diagnosis);
    txtFinalDiagnosis->setObjectName(QStringLiteral("txtFinalDiagnosis"));
    txtFinalDiagnosis->setTabChangesFocus(true);
    txtFinalDiagnosis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(diagnosis))->addWidget(txtFinalDiagnosis);
    upper->addWidget(diagnosis, 2);
    page->addLayout(upper, 1);

    auto* lower = new QHBoxLayout;
    outcome = new discharge::DischargeOutcome(dischargePage);
    lower->addWidget(outcome->fraResult, 1);
    lower->addWidget(outcome->fraDisposition, 1);
    page->addLayout(lower, 1);
    tabDcr->addTab(dischargePage, QStringLiteral("Discharge Patient"));
    root->addWidget(tabDcr, 1);

    auto* buttons = new QHBoxLayout;
    lblExit[1] = new QPushButton(QStringLiteral("Save Discharge"), this);
    lblExit[0] = new QPushButton(QStringLiteral("Exit"), this);
    lblExit[1]->setObjectName(QStringLiteral("lblExit1"));
    lblExit[0]->setObjectName(QStringLiteral("lblExit0"));
    // Neither button is an auto-default, so Enter in a box does not trigger Save Discharge.
    lblExit[1]->setAutoDefault(false);
    lblExit[0]->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(lblExit[1]);
    buttons->addWidget(lblExit[0]);
    root->addLayout(buttons);

    for (int i = 0; i < 2; ++i)
        ui::connectGuarded(lblExit[i], &QPushButton::clicked, this, [this, i] { lblExit_Click(i); });
    ui::connectGuarded(
        mshFlexDcrList, &ui::FlexGrid::DblClick, this, &frmDischargeComm::mshFlexDcrList_DblClick);
    // Only a change to tab 0 reports previous tab 1. That holds because tab 1 is the only other
    // tab, so any move to tab 0 comes from it.
    connect(tabDcr, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0)
            ui::guard([this] { tabDcr_Click(1); });
    });
    setCancelButton(lblExit[0]);
    resize(900, 600);
}

void frmDischargeComm::Form_Load()
{
    reset();
}

void frmDischargeComm::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

void frmDischargeComm::forgetPick()
{
    m_idNum.clear();
    m_key.clear();
    m_room.clear();
    m_doctor.clear();
    m_finalDiagnosis.clear();
    txtADMDate->clear();
    txtADMTime->clear();
    lblPatient->clear();
    lblPatient->setVisible(false);
    imgPatient->setVisible(false);
}

// Load and reset: the pick is forgotten and the list read again. The final
// diagnosis box and the choices stay until the next pick.
void frmDischargeComm::reset()
{
    // reset can be reached again while it runs: setCurrentIndex(0) fires currentChanged, which
    // calls tabDcr_Click and then reset. The flag makes that inner call return at once.
    if (m_resetting)
        return;
    m_resetting = true;
    // The guard clears the flag on every exit, including when reading the list throws.
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done { m_resetting };
    forgetPick();
    tabDcr->setCurrentIndex(0);
    // Tab 1 stays disabled until a double-click picks a patient, so the entries can't be reached
    // without a pick.
    tabDcr->setTabEnabled(1, false);
    LoadPatientsForDischarge();
}

void frmDischargeComm::LoadPatientsForDischarge()
{
    ui::FlexGrid& list = *mshFlexDcrList;
    list.Clear();
    // Widths are set before and after the fill because filling from the recordset may change the
    // column count. The second pass stops at the grid's actual Cols().
    list.setRows(2);
    list.setCols(9);
    list.setRedraw(false);
    for (int col = 0; col < int(kListWidths.size()); ++col)
        list.setColWidth(col, kListWidths[col]);

    const data::Recordset rs = modGlobals::db().call(
        QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge"), { vb::Trim(g().StationCode) });
    const bool empty = rs.EOF();
    list.setFromRecordset(rs);
    for (int col = 0; col < int(kListWidths.size()) && col < list.Cols(); ++col)
        list.setColWidth(col, kListWidths[col]);
    // An empty result still leaves two rows, and the grid is disabled so nothing in it can be
    // double-clicked.
    if (empty) {
        list.setRows(2);
        list.setEnabled(false);
    } else {
        for (int row = 1; row < list.Rows(); ++row) {
            for (int col : { ColNoticeDate, ColGoodUpTo, ColAdmitted }) {
                const QString text = list.TextMatrix(row, col);
                // Only cells that parse as dates are reformatted with kDateTimeText; all other
                // cells are left as the procedure sent them.
                if (vb::IsDate(text))
                    list.setTextMatrix(row, col, vb::Format(vb::CDate(text), discharge::kDateTimeText));
            }
        }
        list.setEnabled(true);
    }
    list.setRedraw(true);
}

void frmDischargeComm::mshFlexDcrList_DblClick()
{
    ui::FlexGrid& list = *mshFlexDcrList;
    const int row = list.Row();
    // A blank grid or a click on a fixed row picks nothing and keeps the current pick.
    if (list.IsBlank() || row < list.FixedRows())
        return;
    // The server date is reloaded before the pick, so the information panel compares the admission
    // against current server time.
    modGlobals::LoadServerDate();
    forgetPick();
    txtFinalDiagnosis->clear();
    // A choice made for an earlier patient is never sent for this one.
    outcome->Clear();

    const QString idNum = vb::Trim(list.TextMatrix(row, ColAdmission));
    // A missing patient search, or an admission it can't validate, resets the panel so that no
    // stale pick survives.
    if (!g().PatientSearch || !g().PatientSearch->ValidateAdmission(idNum)) {
        ui::MsgBox(QStringLiteral("The admission of this patient cannot be loaded. The patient cannot be "
                                  "discharged until it is found again."),
            ui::vbExclamation, QStringLiteral("Message"));
        reset();
        return;
    }
    g().PatientSearch->Admission().Refresh();

    // The admitted column is converted back with CDate; at load it was reformatted only if it
    // parsed as a date.
    const QDateTime admitted = vb::CDate(list.TextMatrix(row, ColAdmitted));
    information->Show(admitted, g().ServerDate);

    m_idNum = idNum;
    m_key = vb::Trim(list.TextMatrix(row, ColKey));
    m_room = vb::Trim(list.TextMatrix(row, ColRoom));
    m_doctor = vb::Trim(list.TextMatrix(row, ColDoctor));
    lblPatient->setText(vb::Trim(list.TextMatrix(row, ColPatient)));
    lblPatient->setVisible(true);
    imgPatient->setVisible(true);

    // The history's diagnosis is kept in m_finalDiagnosis so the box can be refilled when Save
    // finds it empty.
    m_finalDiagnosis = g().PatientSearch->Admission().History().FinalDiagnosis;
    txtFinalDiagnosis->setPlainText(m_finalDiagnosis);

    tabDcr->setTabEnabled(1, true);
    tabDcr->setCurrentIndex(1);
}

void frmDischargeComm::tabDcr_Click(int PreviousTab)
{
    if (PreviousTab == 1 && tabDcr->currentIndex() == 0)
        reset();
}

void frmDischargeComm::lblExit_Click(int Index)
{
    if (Index == 0) {
        Unload();
        return;
    }
    // Save with no pick does nothing, not even show a message.
    if (!m_idNum.isEmpty())
        saveDischarge();
}

void frmDischargeComm::saveDischarge()
{
    if (!discharge::Check_Dcr(dtpDCR->dateTime())) {
        ui::MsgBox(
            QStringLiteral("Invalid Discharged Date....."), ui::vbExclamation, QStringLiteral("Message"));
        return;
    }
    QString diagnosis = txtFinalDiagnosis->toPlainText();
    // Line breaks are stripped before trimming, so a box holding only blank lines counts as empty.
    // The stripping works on a copy, which leaves diagnosis untouched for saving.
    if (vb::Trim(QString(diagnosis).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'))).isEmpty()) {
        ui::MsgBox(
            QStringLiteral("Please Enter Final Diagnosis!"), ui::vbCritical, QStringLiteral("Message"));
        txtFinalDiagnosis->setFocus();
        // The box is refilled from the loaded diagnosis only when one was loaded; otherwise it
        // stays empty for typing.
        if (!vb::Trim(m_finalDiagnosis).isEmpty())
            txtFinalDiagnosis->setPlainText(m_finalDiagnosis);
        return;
    }
    // An incomplete outcome stops the save here, and this method shows no message of its own.
    if (!outcome->Chosen())
        return;
    const QString result = outcome->ResultCode();
    const QString disposition = outcome->DispositionCode();
    const QString at = vb::Format(dtpDCR->dateTime(), discharge::kDateTimeText);

    if (ui::MsgBox(QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"),
            ui::vbCritical | ui::vbYesNo, QStringLiteral("WARNING"))
        != ui::vbYes) {
        // A No here resets the panel and loses the pick, unlike the typed-work question below,
        // which keeps it.
        reset();
        return;
    }
    // The patient's typed work goes with the discharge: a No writes nothing
    // and leaves the panel as it is.
    if (!discharge::confirmDischargeDropsWork(m_idNum))
        return;
    if (!userAccess::ValidateTransactionUserOrGiveUp(
            QStringLiteral("Selected patient will not be discharged! ") + QStringLiteral("\r\n")
                + QStringLiteral("Are you sure you want to discharge this patient?"),
            QStringLiteral("Message")))
        return;

    // From here on the discharge and the hooks use this local copy, which forgetPick does not
    // clear.
    const QString idNum = m_idNum;
    bool discharged = false;
    try {
        discharged = g().PatientSearch->Admission().DischargePatient(
            idNum, at, result, disposition, vb::Trim(g().TransactionUserID), m_room, m_doctor);
    } catch (...) {
        // A throw resets the panel before passing the error on, so the form never keeps a pick
        // whose discharge state is unknown.
        reset();
        throw;
    }
    if (discharged) {
        ui::MsgBox(QStringLiteral("Patient Successfully Discharged !"), ui::vbOKOnly, QString());
        // The diagnosis is saved, trimmed, only after a successful discharge, while m_idNum still
        // holds the pick.
        saveFinalDiagnosis(diagnosis.trimmed());
        // The patient's workspace and windows close, and the patient list
        // behind the panel is read again without the patient.
        discharge::closeDischargedPatient(idNum);
    } else {
        ui::MsgBox(QStringLiteral("The patient was not discharged: the admission is already discharged or "
                                  "cannot be found."),
            ui::vbExclamation, QStringLiteral("Message"));
        // One discharged elsewhere leaves the list too.
        shell::hooks().ShowDischargedPatient(vb::Trim(idNum));
    }
    // Every outcome of the discharge call ends with a reset.
    reset();
}

// The final diagnosis goes into the admission history after the discharge;
// its failure is told apart from the discharge, which stands.
void frmDischargeComm::saveFinalDiagnosis(const QString& diagnosis)
{
    QString failure;
    try {
        const int rows = modGlobals::db().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = ? WHERE IDNum = ?"),
            { diagnosis, vb::Trim(m_idNum) });
        // Zero rows updated means the number has no history row; this is reported the same way as
        // an exception.
        if (rows == 0)
            failure = QStringLiteral("the admission has no history record.");
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (failure.isEmpty())
        return;
    // Only a failure shows a message; a successful save adds nothing after the discharge message.
    ui::MsgBox(QStringLiteral("The patient is discharged, but the final diagnosis was not saved: ") + failure,
        ui::vbExclamation, QStringLiteral("Message"));
}

namespace discharge {

void showDischargeComm()
{
    ui::forms().showModal<frmDischargeComm>();
}

} // namespace discharge
