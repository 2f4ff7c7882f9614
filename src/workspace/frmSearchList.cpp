// The patient search's list, its colours and counter, the pick of a patient
// (the current-patient variables) and the opening of the workspace.
#include "workspace/frmSearch.h"

#include "components/PatientSearch.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "services/PatientWindows.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "shell/mdiOrMenu.h"
#include "workspace/frmFinal.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString kListFormat = QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    "
                                           "|<Admission Date     |<Discharged Date    |<Billing Date       ");
constexpr int kListWidths[frmSearch::ListColumns] = { 1, 960, 960, 3840, 2160, 2160, 2160, 1, 1 };

// How many times the progress bar is painted while the rows are coloured.
constexpr int kProgressSteps = 20;

mdiOrMenu* mainWindow()
{
    return ui::forms().find<mdiOrMenu>();
}

// The main window's progress bar: shown while the list fills, hidden when
// the fill ends, however it ends.
class ListProgress
{
public:
    ListProgress()
    {
        if (mdiOrMenu* main = mainWindow())
            m_bar = main->ProgressBar1;
    }
    ~ListProgress()
    {
        if (m_bar)
            m_bar->setVisible(false);
    }
    ListProgress(const ListProgress&) = delete;
    ListProgress& operator=(const ListProgress&) = delete;

    void start(int rows)
    {
        m_rows = rows;
        if (!m_bar)
            return;
        m_bar->setRange(0, std::max(rows, 1));
        m_bar->setValue(0);
        m_bar->setVisible(true);
    }
    void advance(int row)
    {
        if (!m_bar || m_rows <= 0)
            return;
        const int step = std::max(m_rows / kProgressSteps, 1);
        if (row % step != 0 && row != m_rows)
            return;
        m_bar->setValue(row);
        m_bar->repaint();
    }

private:
    QProgressBar* m_bar = nullptr;
    int m_rows = 0;
};

components::IPatientSearch& patientSearch()
{
    if (!g().PatientSearch)
        throw data::Error(QStringLiteral("The patient search component is not available."));
    return *g().PatientSearch;
}

// A date of the component as the current-patient variables keep it: the
// general date form, empty for none.
QString dateText(const QDateTime& when)
{
    return when.isValid() ? vb::CStr(when) : QString();
}

// AccountNumber and CompanyName from the account of an admission or visit:
// an empty account is the patient's own (self-pay, "PERSONAL").
void setAccount(const components::AccountInfo& account)
{
    GlobalState& s = g();
    s.AccountNumber = vb::Trim(account.AccountNumber);
    if (s.AccountNumber.isEmpty())
        s.AccountNumber = vb::Trim(s.HospNum);
    s.CompanyName
        = vb::Trim(s.AccountNumber) == vb::Trim(s.HospNum) ? QStringLiteral("PERSONAL") : account.Company;
}

// A pick that cannot be validated leaves no current patient: nothing of the
// previous patient (name, room, account) stays behind to be read as the
// patient of the row just picked.
void clearCurrentPatient()
{
    GlobalState& s = g();
    for (QString* value : { &s.HospNum, &s.IDNum, &s.PatientName, &s.PatientAddress, &s.AccountNumber,
             &s.CompanyName, &s.AdmissionDate, &s.DischargeDate, &s.RoomID, &s.RoomRate, &s.RoomClassID })
        value->clear();
}

} // namespace

bool frmSearch::HasPatients() const
{
    // A lone row without a hospital number is the list's blank row, even where
    // the procedure filled its flag columns.
    const int rows = mshflexList->Rows();
    return rows > 2 || (rows == 2 && !mshflexList->TextMatrix(1, ColHospNum).isEmpty());
}

int frmSearch::RowOf(const QString& idNum) const
{
    const QString wanted = vb::Trim(idNum);
    if (wanted.isEmpty())
        return 0;
    for (int row = 1; row < mshflexList->Rows(); ++row)
        if (vb::Trim(mshflexList->TextMatrix(row, ColIDNum)).compare(wanted, Qt::CaseInsensitive) == 0)
            return row;
    return 0;
}

// ---------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------

void frmSearch::layOutList()
{
    mshflexList->Clear();
    mshflexList->setRows(2);
    mshflexList->setFormatString(kListFormat);
    mshflexList->setCols(ListColumns);
    for (int col = 0; col < ListColumns; ++col)
        mshflexList->setColWidth(col, kListWidths[col]);
}

void frmSearch::widenNameColumn()
{
    int others = 0;
    for (int col = 0; col < mshflexList->Cols(); ++col)
        if (col != ColPatientName && !mshflexList->isColumnHidden(col))
            others += mshflexList->columnWidth(col);
    const int room = ui::pixelsToTwips(mshflexList->viewport()->width() - others, mshflexList);
    mshflexList->setColWidth(ColPatientName, std::max(kListWidths[ColPatientName], room));
}

void frmSearch::search()
{
    g().HospNum.clear();
    g().IDNum.clear();
    LoadPatientList();
    widenNameColumn();
    g().SearchRow = 1;
    setPatientMenus(MenuInquiry | MenuRS, false);
}

void frmSearch::ShowMovedPatient(const QString& idNum)
{
    search();
    const int row = RowOf(idNum);
    if (row == 0) {
        m_picked = false;
        clearCurrentPatient();
        setLinksEnabled(false);
        setPatientMenus(AllPatientMenus, false);
        return;
    }
    mshflexList->setRow(row);
    mshflexList_EnterCell();
    mshflexList_Click();
}

void frmSearch::ShowDischargedPatient(const QString& idNum)
{
    // A workspace already unloaded (and only waiting to be deleted) works with
    // nothing any more.
    services::Workspace* workspace = services::workspaceOf(idNum);
    if (workspace == nullptr) {
        ShowMovedPatient(vb::Trim(g().IDNum));
        return;
    }
    // The workspace window is deleted after it was unloaded; the list is read
    // once that is done, so the current-patient values are cleared only when
    // no window works with them any more.
    disconnect(m_rereadWhenWorkspaceCloses);
    m_rereadWhenWorkspaceCloses = connect(workspace->window(), &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (isLoaded())
                ui::guard([this] { ShowMovedPatient(vb::Trim(g().IDNum)); });
        });
    });
}

void frmSearch::LoadPatientList()
{
    g().HospNum.clear();
    g().IDNum.clear();
    lblRecNum->clear();
    mshflexList->setEnabled(true);

    ListProgress progress;
    mshflexList->setRedraw(false);
    struct RedrawOn
    {
        ui::FlexGrid* grid;
        ~RedrawOn() { grid->setRedraw(true); }
    } redrawOn { mshflexList };
    layOutList();

    data::Connection& db = modGlobals::db();
    db.cursorLocation = data::CursorLocation::Client;
    const bool inPatients = optPatientType[0]->isChecked();
    g().PatientType = inPatients ? QStringLiteral("I") : QStringLiteral("O");
    // The texts go as typed; the procedure does the filtering.
    const data::Recordset rs = db.call(QStringLiteral("STATION..sp_Get_OR_PatientList"),
        { inPatients ? QStringLiteral("A") : QStringLiteral("O"), txtSearch[0]->text(), txtSearch[1]->text(),
            txtSearch[2]->text() });
    if (rs.EOF())
        return; // one blank row, the grid enabled

    progress.start(rs.RecordCount());
    mshflexList->setFromRecordset(rs);
    if (mshflexList->Rows() < 2)
        mshflexList->setRows(2);
    if (!HasPatients()) {
        mshflexList->setRows(2);
        mshflexList->setEnabled(false);
        return;
    }
    mshflexList->setEnabled(true);
    ColourPatientRows([&progress](int row) { progress.advance(row); });
    mshflexList->setRow(1);
    if (!mshflexList->isHidden()) {
        // A list read again behind another window (a patient discharged from
        // the discharge panel while a workspace is open) keeps that window in
        // front: the focus would bring the list forward when the panel closes.
        if (isCurrentMdiChild())
            mshflexList->setFocus();
        mshflexList_EnterCell();
    }
}

void frmSearch::ColourPatientRows(const std::function<void(int row)>& advance)
{
    const QColor oddBack = ui::oleColor(OddRowBack);
    const QColor evenBack = ui::oleColor(EvenRowBack);
    const QColor text = ui::oleColor(RowText);
    const QColor billed = ui::oleColor(BilledText);
    const QColor cashBasis = ui::oleColor(CashBasisText);

    const bool redraw = mshflexList->Redraw();
    mshflexList->setRedraw(false);
    const int rows = mshflexList->Rows();
    const int cols = mshflexList->Cols();
    for (int row = 1; row < rows; ++row) {
        // A billed account is no longer charged on cash basis.
        const bool isBilled = !vb::Trim(mshflexList->TextMatrix(row, ColBillingDate)).isEmpty();
        if (isBilled)
            mshflexList->setTextMatrix(row, ColCashBasis, QStringLiteral("0"));
        const bool isCashBasis
            = !isBilled && vb::Val(vb::Trim(mshflexList->TextMatrix(row, ColCashBasis))) == 1;
        const QColor& back = row % 2 == 1 ? oddBack : evenBack;
        const QColor& fore = isBilled ? billed : isCashBasis ? cashBasis : text;
        for (int col = 1; col < cols; ++col) {
            mshflexList->setCellBackColor(row, col, back);
            mshflexList->setCellForeColor(row, col, fore);
        }
        if (advance)
            advance(row);
    }
    mshflexList->setRedraw(redraw);
}

// ---------------------------------------------------------------------------
// Entering a row and picking a patient
// ---------------------------------------------------------------------------

void frmSearch::mshflexList_EnterCell()
{
    const int row = mshflexList->Row();
    g().HospNum = mshflexList->TextMatrix(row, ColHospNum);
    g().IDNum = mshflexList->TextMatrix(row, ColIDNum);
    g().SelectedRow = row;
    g().SearchRow = row;

    // The highlighted row keeps its colour: blue for billed, red for cash basis.
    mshflexList->setCol(ColHospNum);
    const QColor fore = mshflexList->cellForeColor(row, ColHospNum);
    for (quint32 colour : { BilledText, CashBasisText, RowText }) {
        if (fore == ui::oleColor(colour)) {
            mshflexList->setForeColorSel(fore);
            break;
        }
    }

    if (vb::Val(vb::Trim(mshflexList->TextMatrix(row, ColCashBasis))) != 1) {
        lblLegend[1]->setVisible(false);
        lblLegend[1]->clear();
    } else {
        // The note ends in one separator character, which is not shown.
        QString note = vb::Trim(mshflexList->TextMatrix(row, ColCashBasisNote));
        note.chop(1);
        lblLegend[1]->setText(note);
        lblLegend[1]->setVisible(true);
    }

    lblRecNum->setText(
        QString::number(row) + QStringLiteral("  out of  ") + QString::number(mshflexList->Rows() - 1));
}

void frmSearch::mshflexList_Click()
{
    m_picked = false;
    setLinksEnabled(true);
    const int row = mshflexList->Row();
    g().HospNum.clear();
    g().IDNum.clear();
    g().HospNum = mshflexList->TextMatrix(row, ColHospNum);
    g().IDNum = mshflexList->TextMatrix(row, ColIDNum);
    g().SelectedRow = row;
    g().SearchRow = row;

    if (!selectPatient()) {
        clearCurrentPatient();
        setPatientMenus(AllPatientMenus, false);
        ui::MsgBox(QStringLiteral("No records found."), ui::vbInformation, QStringLiteral("Notification"));
        return;
    }
    m_picked = true;
    setPatientMenus(MenuInquiry | MenuRS | MenuInfo | MenuLedger, true);
    setPatientMenus(MenuMaintained, modGlobals::HasMaintainedRoom(g().IDNum));
}

bool frmSearch::selectPatient()
{
    components::IPatientSearch& component = patientSearch();
    GlobalState& s = g();

    if (component.ValidatePatient(vb::Trim(s.HospNum))) {
        components::IPatient& master = component.PatientMaster();
        s.PatientName = vb::Trim(master.Lastname()) + QStringLiteral(", ") + vb::Trim(master.FirstName())
            + QLatin1Char(' ') + vb::Trim(master.MiddleName());
        s.PatientAddress = master.Address().CompleteAddress;
    }

    if (optPatientType[0]->isChecked()) {
        if (!component.ValidateAdmission(s.IDNum))
            return false;
        components::IAdmission& admission = component.Admission();
        s.PatientType = QStringLiteral("I");
        s.RoomClassID = admission.Room().RoomClassID;
        s.RoomID = admission.Room().RoomID;
        s.RoomRate = vb::CStr(admission.Room().RoomRate);
        s.AdmissionDate = dateText(admission.AdmissionDate());
        s.DischargeDate = dateText(admission.DischargeDate());
        setAccount(admission.Account());
        return true;
    }

    components::IOutPatient& visit = component.PatientClass().clsOutPatient();
    if (!visit.OpenOutPatient(s.IDNum, s.HospNum))
        return false;
    s.PatientType = QStringLiteral("O");
    s.RoomClassID = QStringLiteral("A");
    s.AdmissionDate = dateText(visit.AdmissionDate());
    s.DischargeDate = dateText(visit.DischargeDate());
    s.RoomID = QStringLiteral("OPD");
    s.RoomRate.clear();
    setAccount(visit.Account());
    return true;
}

// ---------------------------------------------------------------------------
// Opening the workspace
// ---------------------------------------------------------------------------

// The click (or Enter) before it picked the row: a pick that failed, the
// blank row of an empty list included, opens nothing, so an open workspace
// is not left (nor asked about its unsent orders) for no patient.
void frmSearch::mshflexList_DblClick()
{
    if (!m_picked)
        return;
    openWorkspace(g().SelectedRow, frmFinal::TabSendRequests);
}

void frmSearch::lblProcedures_Click(int index)
{
    static constexpr int tabs[]
        = { frmFinal::TabSendRequests, frmFinal::TabViewResults, frmFinal::TabClinicalSummary };
    openWorkspace(mshflexList->Row(), tabs[index]);
}

// The workspace validates the numbers again in its own patient load. A blank
// row (an empty result) opens nothing.
void frmSearch::openWorkspace(int row, int tab)
{
    if (mshflexList->TextMatrix(row, ColIDNum).trimmed().isEmpty())
        return;
    frmFinal::OpenPatient(
        mshflexList->TextMatrix(row, ColHospNum), mshflexList->TextMatrix(row, ColIDNum), tab);
}
