/*
 * Lists the medicines or supplies posted to one patient, and reprints the credit memo of a
 * returned row. ShowFor stores the mode and admission in s_pending, unloads any earlier window and
 * shows it modal. Form_Load takes over the pending values, resets the list and, when an admission
 * was given, searches for it at once. cmdFind_Click loads the patient header, the posted list from
 * the drug component and the senior flag, and ComputePostedTotals sums the amount column by
 * transaction kind. Clicking a "Returned" row enables Reprint CM, which rebuilds the credit memo
 * print rows and shows the slip.
 */
#include "returns/frmListPosted.h"

#include "components/CurrentUser.h"
#include "components/Drug.h"
#include "components/PatientRecord.h"
#include "platform/data/Connection.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"
#include "returns/ReturnPosting.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// (title, label index) of the header, three to a row.
struct HeaderCell
{
    const char* title;
    int label;
};
// The label index is the lblPatInfo slot cmdFind_Click fills: 0 hospital number, 1 name, 2 doctor,
// 3 station, 4 room, 5 age, 6 sex, 7 admission. Eight cells three to a row take three rows, and
// the last row has two cells.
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
    // Cell i goes to row i / 3, with its title in grid column 2c and its value in 2c + 1, where c
    // is i % 3. "Hospital No." (i = 3), for example, lands in row 1, columns 0 and 1. The middle
    // values (c = 1) get 260 pixels for the name and doctor.
    for (const HeaderCell& h : kHeader) {
        const int r = i / 3;
        const int c = i % 3;
        header->addWidget(new QLabel(QString::fromLatin1(h.title), fraPatInfo), r, c * 2);
        lblPatInfo[h.label] = valueLabel(fraPatInfo);
        lblPatInfo[h.label]->setMinimumWidth(c == 1 ? 260 : 110);
        header->addWidget(lblPatInfo[h.label], r, c * 2 + 1);
        ++i;
    }
    // Grid column 3 holds the middle values, and they take any spare width.
    header->setColumnStretch(3, 1);
    // The search box and its button are built but kept hidden; Form_Load fills the box with the
    // admission given to ShowFor.
    txtFind = new QLineEdit(fraPatInfo);
    txtFind->setEnabled(false);
    txtFind->hide();
    cmdFind = new QPushButton(fraPatInfo);
    cmdFind->setEnabled(false);
    cmdFind->hide();
    chkSenior = new QCheckBox(QStringLiteral("&Senior Citizen"), fraPatInfo);
    chkSenior->hide();
    layout->addWidget(fraPatInfo);

    fraList = new QGroupBox(this);
    auto* listLayout = new QVBoxLayout(fraList);
    flexMSHList = new ui::FlexGrid(fraList);
    // Only "&Admission No." starts with an ampersand, so its mnemonic moves focus to the list.
    for (QLabel* title : fraPatInfo->findChildren<QLabel*>())
        if (title->text().startsWith(QLatin1Char('&')))
            title->setBuddy(flexMSHList);
    listLayout->addWidget(flexMSHList);
    layout->addWidget(fraList, 1);

    auto* totals = new QHBoxLayout;
    auto total = [&](const QString& title) {
        auto* caption = new QLabel(title, this);
        totals->addWidget(caption);
        auto* label = valueLabel(this);
        label->setText(QString());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The minimum width is 1500 twips, converted to pixels for this widget.
        label->setMinimumWidth(ui::twipsToPixels(1500, this));
        totals->addWidget(label);
        return std::pair { caption, label };
    };
    lblTotalPosted = total(QStringLiteral("Total Posted:")).second;
    lblTotalReturn = total(QStringLiteral("Total Returned:")).second;
    lblAdjusted = total(QStringLiteral("Total Adjusted:")).second;
    lblTotal = total(QStringLiteral("Total:")).second;
    // The discount caption and label are built but hidden; Print List still reads the label's
    // value.
    const auto discount = total(QStringLiteral("Total Discount:"));
    discount.first->hide();
    lblDiscount = discount.second;
    lblDiscount->hide();
    totals->addStretch(1);
    cmdDrugProfile = new QPushButton(QStringLiteral("Print &Drug Profile"), this);
    cmdDrugProfile->setToolTip(QStringLiteral("Print Posted Drugs"));
    cdmPrintPosted = new QPushButton(QStringLiteral("&Print List"), this);
    cdmPrintPosted->setToolTip(QStringLiteral("Print Posted Drugs"));
    cmdPrint = new QPushButton(QStringLiteral("&Reprint CM"), this);
    cmdPrint->setToolTip(QStringLiteral("Print Charge Slip/Credit Memo"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setToolTip(QStringLiteral("Close this Window"));
    for (QPushButton* b : { cmdDrugProfile, cdmPrintPosted, cmdPrint, cmdClose }) {
        b->setAutoDefault(false);
        totals->addWidget(b);
    }
    // Both buttons start hidden and disabled, and nothing in this window shows them.
    for (QPushButton* b : { cmdDrugProfile, cdmPrintPosted }) {
        b->setEnabled(false);
        b->hide();
    }
    layout->addLayout(totals);

    ui::connectGuarded(cmdFind, &QPushButton::clicked, this, &frmListPosted::cmdFind_Click);
    ui::connectGuarded(txtFind, &QLineEdit::textChanged, this, &frmListPosted::txtFind_Change);
    // Each key press goes through txtFind_KeyPress, which can change or swallow the key by
    // reference.
    ui::onKeyPress(txtFind, [this](int& KeyAscii) { ui::guard([&] { txtFind_KeyPress(KeyAscii); }); });
    ui::connectGuarded(cmdPrint, &QPushButton::clicked, this, &frmListPosted::cmdPrint_Click);
    ui::connectGuarded(cdmPrintPosted, &QPushButton::clicked, this, &frmListPosted::cdmPrintPosted_Click);
    ui::connectGuarded(cmdDrugProfile, &QPushButton::clicked, this, &frmListPosted::cmdDrugProfile_Click);
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmListPosted::cmdClose_Click);
    ui::connectGuarded(flexMSHList, &ui::FlexGrid::Click, this, &frmListPosted::flexMSHList_Click);
    // Entering and leaving a cell repaint the current cell as focused or unfocused.
    ui::connectGuarded(
        flexMSHList, &ui::FlexGrid::EnterCell, this, [this] { MarkCurrentCell(flexMSHList, true); });
    ui::connectGuarded(
        flexMSHList, &ui::FlexGrid::LeaveCell, this, [this] { MarkCurrentCell(flexMSHList, false); });
    ui::connectGuarded(flexMSHList, &ui::FlexGrid::MouseMove, this, &frmListPosted::flexMSHList_MouseMove);
    // Through the event filter the current cell is repainted as focused whenever the list gains
    // focus.
    flexMSHList->installEventFilter(this);
    // The current cell shows in the colour MarkCurrentCell gives it.
    flexMSHList->setBackColorSel(palette().color(QPalette::ToolTipBase));
    flexMSHList->setForeColorSel(palette().color(QPalette::Text));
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
    // s_pending is taken over and cleared. Without it, the window keeps the mode and admission it
    // already had.
    if (s_pending) {
        m_isCSRMode = s_pending->supplies;
        m_idNum = vb::Trim(s_pending->idNum);
        s_pending.reset();
    }
    // Reprint stays disabled until a returned row is clicked.
    cmdPrint->setEnabled(false);
    ResetPostedList();
    // With an admission given, the search runs at once, and the box stays disabled so the
    // admission cannot be changed.
    if (!m_idNum.isEmpty()) {
        txtFind->setText(vb::Trim(m_idNum));
        txtFind->setEnabled(false);
        cmdFind_Click();
    }
    chkSenior->setEnabled(false);
}

bool frmListPosted::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == flexMSHList && event->type() == QEvent::FocusIn)
        ui::guard([this] { MarkCurrentCell(flexMSHList, true); });
    return ui::Dialog::eventFilter(watched, event);
}

void frmListPosted::ResetPostedList()
{
    flexMSHList->Clear();
    const QString caption = m_isCSRMode ? QStringLiteral("List of Posted Supplies")
                                        : QStringLiteral("List of Posted Medicines");
    setCaption(caption);
    fraList->setTitle(caption);
    // Eight headings are set, and setCols(14) then adds columns 8 to 13 without titles; 12 and 13
    // are hidden by applyListWidths.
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
    applyListWidths();
}

// Each shown column is as wide as its heading and its widest value (the grid
// widens a column to fit them); the item name keeps three elevenths of the
// grid's width, so that quantity and amount show without scrolling. Columns
// 12 and 13 (the sequence and the row's note, shown as the tooltip) stay
// hidden.
void frmListPosted::applyListWidths()
{
    // Before the window is laid out the grid can still be narrow, so its minimum width less 400
    // twips serves as a floor.
    const int gridTwips = std::max(
        ui::pixelsToTwips(flexMSHList->width(), this), ui::pixelsToTwips(minimumWidth(), this) - 400);
    const int least = 300;
    for (int c = 0; c < 12 && c < flexMSHList->Cols(); ++c)
        flexMSHList->setColWidth(c, least);
    if (flexMSHList->Cols() > 3)
        flexMSHList->setColWidth(3, int(std::nearbyint(gridTwips / 11.0)) * 3 - 100);
    for (int c = 12; c < 14 && c < flexMSHList->Cols(); ++c)
        flexMSHList->setColWidth(c, 0);
}

void frmListPosted::ClearPatientHeader()
{
    txtFind->clear();
    for (QLabel* label : lblPatInfo)
        label->clear();
    ResetPostedList();
}

void frmListPosted::cmdFind_Click()
{
    // An empty search box does nothing.
    if (txtFind->text().isEmpty())
        return;
    components::IPatientRecord* record = g().PatientRecord.get();
    // A missing patient record component is treated the same as a patient not found.
    if (record == nullptr || !record->LoadInfo(vb::Trim(txtFind->text()))) {
        ui::MsgBox(
            QStringLiteral("Patient number not found."), ui::vbInformation, QStringLiteral("Notification"));
        if (txtFind->isVisible() && txtFind->isEnabled())
            txtFind->setFocus();
        return;
    }
    ClearPatientHeader();
    flexMSHList->setRedraw(false);
    const components::PatientHeader& h = record->Info();
    // The box keeps the admission number with a leading space, like each value label; every reader
    // trims it off.
    txtFind->setText(QLatin1Char(' ') + h.AdmissionNumber);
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
    cmdFind->setEnabled(false);
    const QString patient = vb::Trim(txtFind->text());
    const QString admission = vb::Trim(h.AdmissionNumber);
    components::IDrug* drug = g().DrugLookup.get();
    data::Recordset rs;
    // The mode picks ListPostedCSR or ListPostedDrugs for the trimmed admission from the box.
    if (drug != nullptr)
        rs = m_isCSRMode ? drug->ListPostedCSR(patient, 2) : drug->ListPostedDrugs(patient, 2);
    if (rs.RecordCount() < 1) {
        ResetPostedList();
        chkSenior->setEnabled(false);
    } else {
        flexMSHList->setFromRecordset(rs);
        // Widths are applied again after binding, since the recordset sets the list's columns.
        applyListWidths();
        chkSenior->setEnabled(true);
        ComputePostedTotals();
    }
    const data::Recordset senior = modGlobals::db().open(
        QStringLiteral("Select PharmaSeniorDiscounted from Patient_Data..tbPatient Where IdNum = ?"),
        { admission });
    // No row, or no flag kept, reads as not a senior citizen.
    chkSenior->setChecked(!senior.EOF() && !senior.isNull(QStringLiteral("PharmaSeniorDiscounted"))
        && senior.number(QStringLiteral("PharmaSeniorDiscounted")) != 0);
    flexMSHList->setRedraw(true);
    // Row 1, column 0 becomes current and is marked as focused even when focus stays elsewhere.
    flexMSHList->setRow(1);
    flexMSHList->setCol(0);
    // Focus moves to the list only when the window was opened without an admission.
    if (m_idNum.isEmpty() && flexMSHList->isEnabled())
        flexMSHList->setFocus();
    MarkCurrentCell(flexMSHList, true);
}

void frmListPosted::txtFind_Change()
{
    if (!cmdFind->isEnabled())
        cmdFind->setEnabled(true);
}

void frmListPosted::txtFind_KeyPress(int& KeyAscii)
{
    // Enter runs the search and is swallowed. Any other key is upper-cased, so the box holds
    // capitals only.
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        cmdFind_Click();
        return;
    }
    if (KeyAscii > 0)
        KeyAscii = QChar(KeyAscii).toUpper().unicode();
}

void frmListPosted::ComputePostedTotals()
{
    double posted = 0;
    double returned = 0;
    double adjusted = 0;
    for (int r = 1; r < flexMSHList->Rows(); ++r) {
        // Column 5 is the transaction kind and column 7 the amount, with its thousands separators
        // removed. Any kind other than ISSUED or ADJUSTED counts as returned: an ISSUED 1,200.00
        // and a Returned 200 give posted 1200, returned 200 and a total of 1000.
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
    // The total is posted less adjusted and less returned.
    lblTotal->setText(vb::Format(posted - adjusted - returned, mask));
}

void frmListPosted::MarkCurrentCell(ui::FlexGrid* grid, bool focused)
{
    // A grid with no rows has no cell to colour.
    if (grid->Rows() < 1)
        return;
    grid->setCellBackColor(palette().color(focused ? QPalette::ToolTipBase : QPalette::Base));
    grid->setCellForeColor(palette().color(QPalette::Text));
}

void frmListPosted::flexMSHList_Click()
{
    const int row = flexMSHList->Row();
    // Only a trimmed "Returned" in column 5 enables reprint. This check is case-sensitive, while
    // the totals compare kinds upper-cased.
    cmdPrint->setEnabled(row >= 1 && vb::Trim(flexMSHList->TextMatrix(row, 5)) == QLatin1String("Returned"));
}

void frmListPosted::flexMSHList_MouseMove()
{
    const int row = flexMSHList->MouseRow();
    // Column 13 holds the row's note. The row under the mouse shows it as the tooltip, the title
    // row included.
    if (row >= 0 && row < flexMSHList->Rows() && flexMSHList->Cols() > 13)
        flexMSHList->setToolTip(flexMSHList->TextMatrix(row, 13));
}

void frmListPosted::cmdPrint_Click()
{
    // The button is disabled during the reprint so a second click cannot start another one. It is
    // enabled again afterwards, even when the guarded reprint failed.
    cmdPrint->setEnabled(false);
    const int row = flexMSHList->Row();
    if (row >= 1 && vb::Trim(flexMSHList->TextMatrix(row, 5)) == QLatin1String("Returned"))
        ui::guard([&] {
            // Column 1, the reference number, serves as the credit memo number.
            ReprintCreditMemo(
                vb::Trim(txtFind->text()), vb::Trim(flexMSHList->TextMatrix(row, 1)), CreditMemoSlip);
        });
    cmdPrint->setEnabled(true);
}

// A total label's number, thousands separators left out.
double frmListPosted::totalOf(const QLabel* label) const
{
    return vb::Val(vb::Replace(label->text(), QStringLiteral(","), QString()));
}

void frmListPosted::cdmPrintPosted_Click()
{
    try {
        // The values go in the order the report takes them: patient, posted, returned, discount,
        // adjusted, hospital name and address.
        reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\PostedByIndividual.rpt"),
            { vb::Trim(txtFind->text()), totalOf(lblTotalPosted), totalOf(lblTotalReturn),
                totalOf(lblDiscount), totalOf(lblAdjusted), g().HospitalName, g().HospitalAddress });
        reports::ShowReport(false, QStringLiteral("List of Posted Medicines"), false, true);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmListPosted::cmdDrugProfile_Click()
{
    try {
        const QString patient = vb::Trim(txtFind->text());
        // The patient is passed twice. The label values follow, in report order: name, doctor,
        // room, hospital number and station.
        reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\DrugProfile.rpt"),
            { patient, vb::Trim(lblPatInfo[1]->text()), vb::Trim(lblPatInfo[2]->text()), patient,
                vb::Trim(lblPatInfo[4]->text()), vb::Trim(lblPatInfo[0]->text()),
                vb::Trim(lblPatInfo[3]->text()) });
        reports::ShowReport(false, QStringLiteral("Drug Profile"), false, true);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmListPosted::ReprintCreditMemo(const QString& patient, const QString& creditMemo, qint16 slipKind)
{
    QString remarks;
    {
        // The bill adjustment's remarks under this credit memo, or empty when none is kept.
        const data::Recordset rs = modGlobals::db().open(
            QStringLiteral(
                "Select Isnull(Remarks,'') As Remarks From BILLING..tbBillAdjustInfo Where Refnum = ?"),
            { vb::Trim(creditMemo) });
        if (!rs.EOF())
            remarks = rs.text(QStringLiteral("Remarks"));
    }
    const QString user = g().CurrentUser ? g().CurrentUser->EmployeeCode() : QString();
    // The print rows are rebuilt first. If nothing was returned under the number, nothing is
    // shown.
    const std::optional<returns::CreditMemoPeople> people
        = returns::rebuildCreditMemoPrint(user, vb::Trim(txtFind->text()), creditMemo, m_isCSRMode);
    if (!people)
        return;
    components::IPatientRecord* record = g().PatientRecord.get();
    // The header values come from the patient passed in, reloaded through the patient record
    // component.
    if (record == nullptr || !record->LoadInfo(patient))
        return;
    const components::PatientHeader& h = record->Info();
    // Ten values. The credit memo slip appends the remarks as the eleventh, while the adjustment
    // slip takes the ten as they are.
    QVariantList values { vb::Trim(h.PatientName), vb::Trim(h.AdmissionNumber), vb::Trim(h.RoomNumber),
        vb::Trim(h.HospitalNumber), vb::Trim(people->dispenser), vb::Trim(people->encoder), user, creditMemo,
        g().HospitalName, g().HospitalAddress };
    if (slipKind == CreditMemoSlip) {
        values.append(remarks);
        returns::showCreditMemoSlip(values);
        return;
    }
    reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\AdjustSlip_2.rpt"), values);
    reports::ShowReport(false, QStringLiteral("Reprint Adjustment Slip"), false, true);
}

void frmListPosted::Form_KeyDown(int& KeyCode, int)
{
    // Escape closes the window as Close does, and the key is swallowed.
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        cmdClose_Click();
    }
}

void frmListPosted::cmdClose_Click()
{
    Unload();
}
