#include "returns/frmListPosted.h"

#include "components/CurrentUser.h"
#include "components/Drug.h"
#include "components/PatientRecord.h"
#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"
#include "returns/ReturnPosting.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// (title, label index) of the header, three to a row.
struct HeaderCell
{
    const char* title;
    int label;
};
constexpr HeaderCell kHeader[] = { { "&Admission No.", 7 }, { "Name", 1 }, { "Age", 5 },
    { "Hospital No.", 0 }, { "Doctor", 2 }, { "Sex", 6 }, { "Room No.", 4 }, { "Station", 3 } };

QLabel* valueLabel(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral(" "), parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

} // namespace

frmListPosted::frmListPosted()
    : ui::Dialog()
{
    auto* layout = new QVBoxLayout(this);
    fraPatInfo = new QGroupBox(QStringLiteral("Patient Information"), this);
    auto* header = new QGridLayout(fraPatInfo);
    int i = 0;
    for (const HeaderCell& h : kHeader) {
        const int r = i / 3;
        const int c = i % 3;
        header->addWidget(new QLabel(QString::fromLatin1(h.title), fraPatInfo), r, c * 2);
        lblPatInfo[h.label] = valueLabel(fraPatInfo);
        lblPatInfo[h.label]->setMinimumWidth(c == 1 ? 260 : 110);
        header->addWidget(lblPatInfo[h.label], r, c * 2 + 1);
        ++i;
    }
    header->setColumnStretch(3, 1);
    layout->addWidget(fraPatInfo);

    fraList = new QGroupBox(this);
    auto* listLayout = new QVBoxLayout(fraList);
    flexMSHList = new ui::FlexGrid(fraList);
    for (QLabel* title : fraPatInfo->findChildren<QLabel*>())
        if (title->text().startsWith(QLatin1Char('&')))
            title->setBuddy(flexMSHList);
    listLayout->addWidget(flexMSHList);
    layout->addWidget(fraList, 1);

    auto* totals = new QHBoxLayout;
    auto total = [&](const QString& title) {
        totals->addWidget(new QLabel(title, this));
        auto* label = valueLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(ui::twipsToPixels(1500, this));
        totals->addWidget(label);
        return label;
    };
    lblTotalPosted = total(QStringLiteral("Total Posted:"));
    lblTotalReturn = total(QStringLiteral("Total Returned:"));
    lblAdjusted = total(QStringLiteral("Total Adjusted:"));
    lblTotal = total(QStringLiteral("Total:"));
    totals->addStretch(1);
    cmdPrint = new QPushButton(QStringLiteral("&Reprint CM"), this);
    cmdPrint->setToolTip(QStringLiteral("Print Charge Slip/Credit Memo"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setToolTip(QStringLiteral("Close this Window"));
    for (QPushButton* b : { cmdPrint, cmdClose }) {
        b->setAutoDefault(false);
        totals->addWidget(b);
    }
    layout->addLayout(totals);

    ui::connectGuarded(cmdPrint, &QPushButton::clicked, this, &frmListPosted::cmdPrint_Click);
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmListPosted::cmdClose_Click);
    ui::connectGuarded(flexMSHList, &ui::FlexGrid::Click, this, &frmListPosted::flexMSHList_Click);
    ui::connectGuarded(flexMSHList, &ui::FlexGrid::EnterCell, this, &frmListPosted::flexMSHList_Click);
    setMinimumSize(ui::twipsToPixels(15000, this), ui::twipsToPixels(7600, this));
}

frmListPosted::~frmListPosted() = default;

void frmListPosted::ShowFor(bool supplies, const QString& idNum)
{
    ui::forms().unload<frmListPosted>();
    s_pending = Pending { supplies, idNum };
    ui::forms().get<frmListPosted>().ShowModal();
}

void frmListPosted::Form_Load()
{
    if (s_pending) {
        m_isCSRMode = s_pending->supplies;
        m_idNum = vb::Trim(s_pending->idNum);
        s_pending.reset();
    }
    cmdPrint->setEnabled(false);
    ResetPostedList();
    if (!m_idNum.isEmpty())
        cmdFind_Click();
}

void frmListPosted::ResetPostedList()
{
    flexMSHList->Clear();
    const QString caption = m_isCSRMode ? QStringLiteral("List of Posted Supplies")
                                        : QStringLiteral("List of Posted Medicines");
    setCaption(caption);
    fraList->setTitle(caption);
    flexMSHList->setFormatString(m_isCSRMode
            ? QStringLiteral(
                "<Trans. Date |<Ref. # |<Issued by |<Supply Name |<Item Code |<Transaction |<Quantity "
                "|<Encoder")
            : QStringLiteral(
                "<Trans. Date |<Ref. # |<Issued by |<Drug Name |<Drug Code |<Transaction |<Quantity "
                "|<Encoder"));
    flexMSHList->setCols(14);
    flexMSHList->setRows(2);
    flexMSHList->setFixedRows(1);
    flexMSHList->setFixedCols(0);
    const int widths[] = { 2000, 1100, 1900, 3400, 900, 1100, 900, 1100, 1000, 1100, 900, 800, 0, 0 };
    for (int c = 0; c < 14; ++c)
        flexMSHList->setColWidth(c, widths[c]);
}

void frmListPosted::cmdFind_Click()
{
    components::IPatientRecord* record = g().PatientRecord.get();
    if (record == nullptr || !record->LoadInfo(m_idNum)) {
        ui::MsgBox(
            QStringLiteral("Patient number not found."), ui::vbInformation, QStringLiteral("Notification"));
        return;
    }
    const components::PatientHeader& h = record->Info();
    auto show
        = [this](int index, const QString& value) { lblPatInfo[index]->setText(QLatin1Char(' ') + value); };
    show(7, h.AdmissionNumber);
    show(0, h.HospitalNumber);
    show(4, h.RoomNumber);
    show(1, h.PatientName);
    show(2, h.Doctor);
    show(3, h.StationID + QStringLiteral(" - ") + h.Station);
    show(5, h.Age);
    show(6, vb::Left(h.Sex, 1));
    components::IDrug* drug = g().DrugLookup.get();
    if (drug == nullptr)
        return;
    const data::Recordset rs
        = m_isCSRMode ? drug->ListPostedCSR(m_idNum, 2) : drug->ListPostedDrugs(m_idNum, 2);
    if (rs.RecordCount() < 1) {
        ResetPostedList();
        return;
    }
    flexMSHList->setFromRecordset(rs);
    const int widths[] = { 2000, 1100, 1900, 3400, 900, 1100, 900, 1100, 1000, 1100, 900, 800, 0, 0 };
    for (int c = 0; c < 14 && c < flexMSHList->Cols(); ++c)
        flexMSHList->setColWidth(c, widths[c]);
    ComputePostedTotals();
    flexMSHList->setRow(1);
    flexMSHList->setCol(0);
}

void frmListPosted::ComputePostedTotals()
{
    double posted = 0;
    double returned = 0;
    double adjusted = 0;
    for (int r = 1; r < flexMSHList->Rows(); ++r) {
        const QString kind = vb::Trim(flexMSHList->TextMatrix(r, 5)).toUpper();
        const double amount
            = vb::Val(vb::Replace(flexMSHList->TextMatrix(r, 7), QStringLiteral(","), QString()));
        if (kind == QLatin1String("ISSUED"))
            posted += amount;
        else if (kind == QLatin1String("ADJUSTED"))
            adjusted += amount;
        else
            returned += amount;
    }
    const QString mask = QStringLiteral("###,###,##0.00");
    lblTotalPosted->setText(vb::Format(posted, mask));
    lblTotalReturn->setText(vb::Format(returned, mask));
    lblAdjusted->setText(vb::Format(adjusted, mask));
    lblTotal->setText(vb::Format(posted - adjusted - returned, mask));
}

void frmListPosted::flexMSHList_Click()
{
    const int row = flexMSHList->Row();
    cmdPrint->setEnabled(row >= 1 && vb::Trim(flexMSHList->TextMatrix(row, 5)) == QLatin1String("Returned"));
}

void frmListPosted::cmdPrint_Click()
{
    cmdPrint->setEnabled(false);
    const int row = flexMSHList->Row();
    if (row >= 1 && vb::Trim(flexMSHList->TextMatrix(row, 5)) == QLatin1String("Returned"))
        ui::guard([&] { ReprintCreditMemo(m_idNum, vb::Trim(flexMSHList->TextMatrix(row, 1))); });
    cmdPrint->setEnabled(true);
}

void frmListPosted::ReprintCreditMemo(const QString& patient, const QString& creditMemo)
{
    data::Connection& db = modGlobals::db();
    QString remarks;
    {
        const data::Recordset rs = db.open(
            QStringLiteral(
                "Select Isnull(Remarks,'') As Remarks From BILLING..tbBillAdjustInfo Where Refnum = ?"),
            { creditMemo });
        if (!rs.EOF())
            remarks = rs.text(QStringLiteral("Remarks"));
    }
    const data::Recordset rows = db.open(
        QStringLiteral("SELECT UserID, ItemId, Quantity, Amount, RefNum FROM INVENTORY..tbInvStockcard "
                       "WHERE IDNum = ? AND CreditMemoNum = ? ORDER BY SequenceNumber"),
        { patient, creditMemo });
    if (rows.EOF())
        return;
    const QString encoder = rows.text(QStringLiteral("UserID"));
    const QString user = g().CurrentUser ? g().CurrentUser->EmployeeCode() : QString();
    modGlobals::EraseCreditMemo(user, patient, creditMemo);
    components::IDrug* drug = g().DrugLookup.get();
    const QString location = m_isCSRMode ? QStringLiteral("21") : QStringLiteral("20");
    data::Recordset walk = rows;
    for (; drug != nullptr && !walk.EOF(); walk.MoveNext()) {
        if (!drug->SearchDrug(walk.text(QStringLiteral("ItemId")), location))
            continue;
        const components::DrugItem& item = drug->Item();
        QString description = vb::Trim(item.GenericName).isEmpty()
            ? vb::Trim(item.DrugName) + QLatin1Char(' ') + vb::Trim(item.Description)
            : vb::Trim(item.GenericName) + QLatin1Char(' ') + vb::Trim(item.Description)
                + QStringLiteral(" (") + vb::Trim(item.DrugName) + QLatin1Char(')');
        if (item.Classification.ClassificationCode == QLatin1String("I"))
            description += QStringLiteral(" (") + item.Classification.Classification + QLatin1Char(')');
        modGlobals::AppendCreditMemo(user, creditMemo, description,
            std::abs(walk.number(QStringLiteral("Quantity"))), walk.number(QStringLiteral("Amount")),
            walk.text(QStringLiteral("RefNum")), 0, patient);
    }
    components::IPatientRecord* record = g().PatientRecord.get();
    if (record == nullptr || !record->LoadInfo(patient))
        return;
    const components::PatientHeader& h = record->Info();
    returns::showCreditMemoSlip({ vb::Trim(h.PatientName), vb::Trim(h.AdmissionNumber),
        vb::Trim(h.RoomNumber), vb::Trim(h.HospitalNumber), encoder, encoder, user, creditMemo,
        g().HospitalName, g().HospitalAddress, remarks });
}

void frmListPosted::Form_KeyDown(int& KeyCode, int)
{
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        cmdClose_Click();
    }
}

void frmListPosted::cmdClose_Click()
{
    Unload();
}
