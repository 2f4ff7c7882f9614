/*
 * Finds a patient for late charges and writes the pick into the shared receivablePatient() record.
 * Enter or Search in one of three boxes (last name, hospital number, admission number) runs
 * LoadReceivablePatients, which fills the list from a stored procedure and then colours its rows
 * through MarkReceivableRows. Enter or a double-click on a row runs mshflexList_DblClick, which
 * checks the pick, fills the record and hides the dialog. Each load sets m_patientType and
 * m_cashBasis, and isCashBasis reads them afterwards. Choosing the other patient type empties the
 * list, so rows of one type are never picked under the other.
 */
#include "receivables/frmSearchRecievable.h"

#include "charges/TwipsLayout.h"
#include "components/PatientSearchData.h"
#include "platform/data/Connection.h"
#include "platform/data/DateText.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "receivables/ReceivablePatient.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

using charges::place;

namespace {

// The list's width, also used by layoutList to share its columns out.
constexpr int kListWidth = 15400; // twips

// Column 0 has an empty heading, and the "<" marks left-align the six data columns.
const QString kListFormat = QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    "
                                           "|<Admission Date     |<Discharged Date    |<Billing Date       ");

// The result's field names, in list column order 1 to 6; LoadReceivablePatients looks each one up
// by name.
const char* const kFields[]
    = { "Hospital #", "Admission #", "Patient Name", "Admission Date", "Discharged Date", "Billing Date" };

} // namespace

frmSearchRecievable::frmSearchRecievable()
{
    setCaption(QStringLiteral("Search Patient"));
    buildControls();
}

void frmSearchRecievable::buildControls()
{
    setFixedSize(ui::twipsToPixels(15640, this), ui::twipsToPixels(7000, this));

    auto* fraSearch = new QGroupBox(QStringLiteral("Patient Searching"), this);
    place(fraSearch, 120, 60, 9200, 1700);
    auto* lblCategory = new QLabel(QStringLiteral("Search Category"), fraSearch);
    place(lblCategory, 120, 300, 3000, 255);
    const char* labels[] = { "Enter Lastname :", "Enter Hospital Number :", "Enter Admission Number :" };
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QLatin1String(labels[i]), fraSearch);
        place(label, 120, 620 + i * 340, 2500, 300);
        txtSearch[i] = new QLineEdit(fraSearch);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch_%1").arg(i));
        place(txtSearch[i], 2700, 590 + i * 340, 4300, 315);
        // The filter sees focus and Enter on each box; see eventFilter.
        txtSearch[i]->installEventFilter(this);
        // Each box sets the button from its own text only, so the box changed last decides whether
        // Search is enabled.
        ui::connectGuarded(txtSearch[i], &QLineEdit::textChanged, this,
            [this, i](const QString& text) { Command1->setEnabled(!text.isEmpty()); });
    }
    // Last names have no digits and are typed in capitals.
    ui::applyKeyRules(txtSearch[0], ui::UpperCase | ui::NoApostrophe);
    ui::applyKeyRules(txtSearch[1], ui::NoApostrophe);
    ui::applyKeyRules(txtSearch[2], ui::NoApostrophe);
    // Digits typed or pasted into the last-name box are removed after the edit.
    QObject::connect(txtSearch[0], &QLineEdit::textEdited, this, [this](const QString& text) {
        QString kept = text;
        kept.remove(QRegularExpression(QStringLiteral("[0-9]")));
        if (kept != text)
            txtSearch[0]->setText(kept);
    });

    Command1 = new QPushButton(QStringLiteral("&Search"), fraSearch);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setEnabled(false);
    Command1->setAutoDefault(false);
    place(Command1, 7300, 590, 1700, 405);
    Command2 = new QPushButton(QStringLiteral("&Close"), fraSearch);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    place(Command2, 7300, 1080, 1700, 405);
    ui::connectGuarded(Command1, &QPushButton::clicked, this, [this] { LoadReceivablePatients(); });
    ui::connectGuarded(Command2, &QPushButton::clicked, this, [this] { Hide(); });

    auto* fraType = new QGroupBox(QStringLiteral("Patient Type"), this);
    place(fraType, 9440, 60, 2900, 1700);
    optPatientType[0] = new QRadioButton(QStringLiteral("In Patient"), fraType);
    optPatientType[1] = new QRadioButton(QStringLiteral("Out Patient"), fraType);
    for (int i = 0; i < 2; ++i) {
        optPatientType[i]->setObjectName(QStringLiteral("optPatientType_%1").arg(i));
        place(optPatientType[i], 200, 500 + i * 450, 1900, 330);
        // A change of patient type drops the shown rows, because their admission numbers and
        // cash-basis flags belong to the other type.
        ui::connectGuarded(
            optPatientType[i], &QRadioButton::clicked, this, [this] { ResetReceivableList(); });
    }
    optPatientType[0]->setChecked(true);

    auto* fraLegend = new QGroupBox(this);
    place(fraLegend, 12460, 60, 3060, 1700);
    const std::pair<const char*, const char*> legend[]
        = { { "Billed Patient", "#0000ff" }, { "Cash Basis Patient", "#ff0000" } };
    for (int i = 0; i < 2; ++i) {
        auto* swatch = new QLabel(fraLegend);
        swatch->setStyleSheet(QStringLiteral("background:%1").arg(QLatin1String(legend[i].second)));
        place(swatch, 150, 500 + i * 450, 300, 255);
        auto* text = new QLabel(QLatin1String(legend[i].first), fraLegend);
        place(text, 550, 480 + i * 450, 1850, 300);
    }

    mshflexList = new ui::FlexGrid(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionMode(ui::flexSelectionByRow);
    place(mshflexList, 120, 1860, kListWidth, 4560);
    mshflexList->installEventFilter(this);
    ui::connectGuarded(mshflexList, &ui::FlexGrid::DblClick, this, [this] { mshflexList_DblClick(); });

    ProgressBar1 = new QProgressBar(this);
    place(ProgressBar1, 2400, 6540, 10020, 300);
    ProgressBar1->hide();
    lblMessage = new QLabel(QStringLiteral("Loading..."), this);
    place(lblMessage, 120, 6560, 2200, 300);
    lblMessage->hide();

    // The dialog opens with an empty, disabled list.
    ResetReceivableList();
}

bool frmSearchRecievable::inPatient() const
{
    return optPatientType[0]->isChecked();
}

bool frmSearchRecievable::eventFilter(QObject* watched, QEvent* event)
{
    // Entering one box clears the other two, so a search goes by the box last entered.
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i) {
            if (watched != txtSearch[i])
                continue;
            for (int other = 0; other < 3; ++other) {
                if (other != i)
                    txtSearch[other]->clear();
            }
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed here (true), so it never reaches the dialog's default handling.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == mshflexList) {
                ui::guard([this] { mshflexList_DblClick(); });
                return true;
            }
            for (QLineEdit* box : txtSearch) {
                if (watched == box) {
                    ui::guard([this] { LoadReceivablePatients(); });
                    return true;
                }
            }
        }
    }
    return ui::Dialog::eventFilter(watched, event);
}

// Apostrophes are dropped from keys typed anywhere on the form.
void frmSearchRecievable::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

// Rebuilds an empty list: one header row, one blank row and seven columns.
void frmSearchRecievable::layoutList()
{
    ui::FlexGrid* list = mshflexList;
    list->Clear();
    list->setRows(2);
    list->setFormatString(kListFormat);
    list->setCols(7);
    const int w = kListWidth;
    list->setColWidth(0, 300);
    list->setColWidth(1, w / 13 + 350);
    list->setColWidth(2, w / 13 + 350);
    // The dates share what the numbers leave with the name, so that the
    // list needs no sideways scrolling.
    for (int col = 4; col <= 6; ++col)
        list->setColWidth(col, 2300);
    // The name takes what is left. With w = 15400, columns 1 and 2 are 15400/13 + 350 = 1534 each,
    // so column 3 is 15400 − 300 − 3068 − 6900 − 300 = 4832. That leaves 300 twips of the list
    // unassigned.
    list->setColWidth(3, w - 300 - 2 * list->ColWidth(1) - 3 * 2300 - 300);
}

// Also drops the cached cash-basis flags, so isCashBasis never reads flags from an earlier list.
void frmSearchRecievable::ResetReceivableList()
{
    layoutList();
    m_cashBasis.reset();
    mshflexList->setEnabled(false);
}

namespace {

// A date cell as the list shows it; any other value as its text.
QString listCell(const QVariant& value, bool isDate)
{
    if (isDate) {
        const QDateTime when = value.typeId() == QMetaType::QDateTime ? value.toDateTime()
                                                                      : data::parseDateText(value.toString());
        if (when.isValid())
            return vb::Format(when, QStringLiteral("mm/dd/yyyy hh:mm AM/PM"));
    }
    return value.toString();
}

} // namespace

void frmSearchRecievable::LoadReceivablePatients()
{
    ui::FlexGrid* list = mshflexList;
    list->setEnabled(true);
    list->setRedraw(false);
    layoutList();
    // Kept for isCashBasis, which asks "I" or "O" per row. The procedure itself takes "A" for
    // in-patients.
    m_patientType = inPatient() ? QStringLiteral("I") : QStringLiteral("O");
    const data::Recordset rs = modGlobals::db().call(QStringLiteral("STATION..sp_Get_Recievable_NUPatient"),
        { inPatient() ? QStringLiteral("A") : QStringLiteral("O"), txtSearch[0]->text(), txtSearch[1]->text(),
            txtSearch[2]->text() });
    // The suite's own procedure tells the cash-basis accounts with the rows; a
    // result without that column leaves the colours to one check per row.
    m_cashBasis.reset();
    if (const int flag = rs.fieldIndex(QStringLiteral("CashBasis")); flag >= 0) {
        m_cashBasis.emplace();
        m_cashBasis->reserve(size_t(rs.RecordCount()));
        for (int row = 0; row < rs.RecordCount(); ++row)
            m_cashBasis->push_back(rs.value(row, flag).toLongLong() != 0);
    }
    // An empty result leaves the list disabled, with only its blank row.
    if (rs.EOF()) {
        list->setEnabled(false);
    } else {
        // The bar runs from 1 to the row count, one step per filled row. The max keeps its range
        // valid.
        ProgressBar1->setRange(1, std::max(1, rs.RecordCount()));
        ProgressBar1->show();
        lblMessage->show();
        list->setRows(rs.RecordCount() + 1);
        int fields[6];
        for (int col = 1; col <= 6; ++col)
            fields[col - 1] = rs.fieldIndex(QLatin1String(kFields[col - 1]));
        for (int row = 1; row <= rs.RecordCount(); ++row) {
            for (int col = 1; col <= 6; ++col) {
                const int index = fields[col - 1];
                // A field missing from the result leaves its column blank. Columns 4 to 6 are
                // dates and go through listCell.
                list->setTextMatrix(
                    row, col, listCell(index < 0 ? QVariant() : rs.value(row - 1, index), col >= 4));
            }
            ProgressBar1->setValue(row);
        }
        // The first result is selected, so an immediate Enter picks it.
        list->setRow(1);
        list->setFocus();
    }
    // Colours are set after all text is in, because the billing-date check reads column 6.
    MarkReceivableRows();
    list->setRedraw(true);
    ProgressBar1->hide();
    lblMessage->hide();
}

bool frmSearchRecievable::isCashBasis(int row) const
{
    // Grid row r maps to cached entry r − 1. A row beyond the cache is not cash basis.
    if (m_cashBasis)
        return size_t(row - 1) < m_cashBasis->size() && (*m_cashBasis)[size_t(row - 1)];
    // Without a cache the procedure is called once per row, with that row's admission number and
    // the type of the last search. Any row it returns means cash basis.
    const data::Recordset rs
        = modGlobals::db().call(QStringLiteral("Station..sp_Nurse_Check_Patient_If_CashBasis"),
            { vb::Trim(mshflexList->TextMatrix(row, 2)), vb::Trim(m_patientType) });
    return !rs.EOF();
}

void frmSearchRecievable::MarkReceivableRows()
{
    ui::FlexGrid* list = mshflexList;
    for (int row = 1; row < list->Rows(); ++row) {
        QColor color;
        // A billing date marks the row blue (billed) whatever its cash-basis flag. Otherwise a
        // cash-basis row is red. Any other row gets a default QColor.
        if (!vb::Trim(list->TextMatrix(row, 6)).isEmpty())
            color = QColor(0, 0, 255);
        else if (isCashBasis(row))
            color = QColor(255, 0, 0);
        for (int col = 1; col <= 6; ++col)
            list->setCellForeColor(row, col, color);
    }
}

// A patient that cannot be loaded is not picked: the receivable update keeps
// the patient it shows.
namespace {
// Tells the nurse and clears the record, so nothing half-filled is left.
bool notFound(receivables::ReceivablePatient& patient)
{
    ui::MsgBox(QStringLiteral("No Records Found!"));
    patient.clear();
    return false;
}
} // namespace

// Returns true only when the record holds a picked patient and the dialog is hidden.
bool frmSearchRecievable::mshflexList_DblClick()
{
    receivables::ReceivablePatient& patient = receivables::receivablePatient();
    // Cleared first, so every failed pick leaves the record empty.
    patient.clear();
    const int row = mshflexList->Row();
    // The header row, a row out of range or a row without an admission number (such as the blank
    // row of an empty list) picks nothing.
    if (row < 1 || row >= mshflexList->Rows() || vb::Trim(mshflexList->TextMatrix(row, 2)).isEmpty())
        return false;
    patient.HospNum = mshflexList->TextMatrix(row, 1);
    patient.IDNum = mshflexList->TextMatrix(row, 2);
    // The receivable must not have been invoiced yet; otherwise the nurse is sent to Accounts
    // Receivable and the numbers are cleared.
    if (!modGlobals::IsReceivableUpdate(patient.IDNum)) {
        ui::MsgBox(QStringLiteral("Record indicates that the Patient's Account was already been invoiced ! ")
                + QStringLiteral("\r\n") + QStringLiteral(" Please contact Accounts Receivable Section."),
            ui::vbInformation, QStringLiteral("Notification"));
        patient.HospNum.clear();
        patient.IDNum.clear();
        return false;
    }
    namespace ps = components::patientsearch;
    data::Connection& db = modGlobals::db();
    components::AccountInfo account;
    // The account comes from the admission for in-patients and from the visit for out-patients,
    // following the type still checked.
    if (inPatient()) {
        const auto admission = ps::readAdmission(db, patient.IDNum);
        if (!admission) {
            return notFound(patient);
        }
        account = admission->account;
    } else {
        const auto visit = ps::readVisit(db, patient.IDNum);
        if (!visit) {
            return notFound(patient);
        }
        account = visit->account;
    }
    // A blank account number counts as the hospital number, that is, the patient's own account.
    QString accountNumber = vb::Trim(account.AccountNumber);
    if (accountNumber.isEmpty())
        accountNumber = vb::Trim(patient.HospNum);
    // For example, account "12345" with hospital number "12345" gives "PERSONAL", while a
    // different account number gives that account's company.
    patient.CompanyName
        = accountNumber != vb::Trim(patient.HospNum) ? account.Company : QStringLiteral("PERSONAL");
    Hide();
    return true;
}
