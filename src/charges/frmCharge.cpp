// The charge entry window: layout, opening, load sequence, the entry grid's
// reset and row rules, the posted charges list and the buttons. The line
// entry is frmChargeEntry.cpp, the packages frmChargePackages.cpp.
#include "charges/frmCharge.h"

#include "charges/TwipsLayout.h"

#include "charges/ChargePosting.h"
#include "charges/ChargeRevoke.h"
#include "charges/ChargeSlipPrint.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/CdfSummary.h"
#include "services/clsSettings.h"
#include "services/frmCdfViewing.h"
#include "services/modGlobals.h"
#include "workspace/frmFinal.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>

using namespace charges;

namespace {

constexpr int kEntryGridWidth = 11000; // twips
constexpr int kListWidth = 11000;

const QString kEntryFormat = QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity "
                                            "|<Unit Price|<Amount ||||||||||||<Dosage ID");
const QString kListFormat
    = QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #|");
const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");

QLineEdit* headerBox(QWidget* frame, const QString& label, int left, int top, int labelWidth, int boxWidth)
{
    auto* caption = new QLabel(label, frame);
    place(caption, left, top + 30, labelWidth, 255);
    auto* box = new QLineEdit(frame);
    box->setReadOnly(true);
    place(box, left + labelWidth, top, boxWidth, 300);
    return box;
}

} // namespace

frmCharge::frmCharge()
{
    setCaption(QStringLiteral("Post Charges"));
    buildControls();
    configureEditor();
}

frmCharge::~frmCharge() = default;

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

void frmCharge::ShowPrepared(const workspace::PreparedWindow& prepared)
{
    frmCharge& window = ui::forms().get<frmCharge>();
    window.addDepartments(prepared.departments);
    window.lblDeptCode->setText(prepared.stationCode);
    if (!prepared.caption.isEmpty())
        window.setCaption(prepared.caption);
    window.copyHeader(prepared.header);
    window.Show();
    window.Get_Charges();
}

void frmCharge::ShowFromToolbar(const workspace::DepartmentList& departments)
{
    frmCharge& window = ui::forms().get<frmCharge>();
    window.addDepartments(departments);
    // The toolbar charges the workspace's patient: without one the header
    // stays empty and Save refuses.
    if (frmFinal* workspace = ui::forms().find<frmFinal>();
        workspace && !workspace->txtId->text().trimmed().isEmpty()) {
        window.copyHeader(workspace->HeaderTexts());
        window.lblDeptCode->setText(g().StationCode);
    }
    window.move(ui::twipsToPixels(20, &window), ui::twipsToPixels(1140, &window));
    window.Get_Charges();
    window.ShowModal();
}

void frmCharge::addDepartments(const workspace::DepartmentList& departments)
{
    for (const auto& [code, name] : departments)
        new QTreeWidgetItem(lvwDepartments, { code, name });
}

void frmCharge::copyHeader(const workspace::HeaderCopy& h)
{
    const std::pair<QLineEdit*, QString> boxes[] = { { txtPatient, h.txtPatient },
        { txtDoctor1, h.txtDoctor1 }, { txtDoctor2, h.txtDoctor2 }, { txtDoctor3, h.txtDoctor3 },
        { txtId, h.txtId }, { txtPno, h.txtPno }, { txtDateAdmitted, h.txtDateAdmitted },
        { txtDateDischarged, h.txtDateDischarged }, { txtDob, h.txtDob }, { txtRoom, h.txtRoom },
        { txtAge, h.txtAge }, { txtSex, h.txtSex }, { txtBloodType, h.txtBloodType },
        { txtStatus, h.txtStatus }, { txtAdiet, h.txtAdiet }, { txtDiagnosis, h.txtDiagnosis } };
    for (const auto& [box, text] : boxes) {
        box->setText(text);
        box->setCursorPosition(0); // a long name shows its beginning
    }
}

ChargeHeader frmCharge::header() const
{
    return { txtPno->text(), txtId->text(), txtPatient->text(), txtRoom->text(), txtAge->text(),
        txtSex->text(), txtDoctor2->text(), lblDeptCode->text() };
}

ChargePatient frmCharge::patient() const
{
    return { txtId->text(), txtRoom->text() };
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void frmCharge::buildHeader(QWidget* frame)
{
    // Four rows of four boxes; each caption fits beside its box and no box
    // reaches the next caption.
    const int lefts[] = { 60, 3820, 7980, 11640 };
    const int labels[] = { 1300, 1400, 1000, 700 };
    const int boxes[] = { 2400, 2700, 2600, 1900 };
    QLineEdit** grid[4][4] = { { &txtPatient, &txtDoctor1, &txtDateAdmitted, &txtAge },
        { &txtId, &txtDoctor2, &txtDateDischarged, &txtSex },
        { &txtPno, &txtDoctor3, &txtDob, &txtBloodType },
        { &txtRoom, &txtDiagnosis, &txtAdiet, &txtStatus } };
    const char* captions[4][4] = { { "Patient Name", "Admitting Dr.:", "ADM. Date", "Age" },
        { "Admission#", "Attending Dr.:", "DCR. Date", "Sex" },
        { "Hospital#", "Attending Dr.:", "Birthdate", "B.T." }, { "Room #", "Diag.", "Diet", "Status" } };
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            *grid[r][c] = headerBox(
                frame, QLatin1String(captions[r][c]), lefts[c], 200 + r * 330, labels[c], boxes[c]);
    }
    const std::pair<QLineEdit*, const char*> names[] = { { txtPatient, "txtPatient" },
        { txtDoctor1, "txtDoctor1" }, { txtDoctor2, "txtDoctor2" }, { txtDoctor3, "txtDoctor3" },
        { txtId, "txtId" }, { txtPno, "txtPno" }, { txtDateAdmitted, "txtDateAdmitted" },
        { txtDateDischarged, "txtDateDischarged" }, { txtDob, "txtDob" }, { txtRoom, "txtRoom" },
        { txtAge, "txtAge" }, { txtSex, "txtSex" }, { txtBloodType, "txtBloodType" },
        { txtStatus, "txtStatus" }, { txtAdiet, "txtAdiet" }, { txtDiagnosis, "txtDiagnosis" } };
    for (const auto& [box, name] : names)
        box->setObjectName(QLatin1String(name));
}

void frmCharge::buildControls()
{
    setFixedSize(ui::twipsToPixels(14500, this), ui::twipsToPixels(9780, this));

    auto* fraHeader = new QGroupBox(this);
    place(fraHeader, 60, 0, 14380, 1600);
    buildHeader(fraHeader);

    auto* fraDepartments = new QGroupBox(QStringLiteral("Department Codes"), this);
    place(fraDepartments, 60, 1660, 3180, 3960);
    lvwDepartments = new QTreeWidget(fraDepartments);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setHeaderLabels({ QStringLiteral("Code"), QStringLiteral("Department") });
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setColumnWidth(0, ui::twipsToPixels(700, this));
    place(lvwDepartments, 60, 240, 3060, 3660);

    auto* fraEntry = new QGroupBox(this);
    place(fraEntry, 3300, 1660, 11140, 3300);
    mshflexEntry = new ui::FlexGrid(fraEntry);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    place(mshflexEntry, 60, 180, kEntryGridWidth, 3060);
    txtEntry = new QLineEdit(fraEntry);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    QFont bold = txtEntry->font();
    bold.setBold(true);
    txtEntry->setFont(bold);

    auto* fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    place(fraMessage, 3300, 4980, 11140, 640);
    lblMessage = new QLabel(fraMessage);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    place(lblMessage, 120, 240, 10900, 330);

    auto* fraList = new QGroupBox(QStringLiteral("List of Charges Entered"), this);
    place(fraList, 60, 5680, 11240, 3460);
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionMode(ui::flexSelectionByRow);
    place(mshflexList, 60, 240, kListWidth, 2700);
    txtMessage = new QLineEdit(QStringLiteral("No Charges Entered"), fraList);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setAlignment(Qt::AlignCenter);
    place(txtMessage, 3500, 1300, 4000, 330);
    lblNote = new QLabel(
        QStringLiteral("Note  :  To cancel charges, click on the list of charges entered.Use the "
                       "Arrow Keys to choose and then press the Enter Key or Double Click the "
                       "Charges.."),
        fraList);
    lblNote->setWordWrap(true);
    place(lblNote, 60, 2960, 11120, 460);

    lblDeptCode = new QLabel(this);
    lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
    place(lblDeptCode, 11400, 5700, 1000, 300);

    mshflexPackageItems = new ui::FlexGrid(this);
    mshflexPackageItems->setObjectName(QStringLiteral("mshflexPackageItems"));
    mshflexPackageItems->hide();

    // Two columns of buttons right of the posted list.
    const char* captions[] = { "&Save", "&View RR Packages", "&Close", "&Refresh", "&Delete", "&Ignore All" };
    const int order[] = { 0, 4, 5, 1, 3, 2 }; // top to bottom
    for (int i = 0; i < 6; ++i) {
        const int index = order[i];
        Command1[index] = new QPushButton(QLatin1String(captions[index]), this);
        Command1[index]->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1[index]->setAutoDefault(false);
        place(Command1[index], 11400, 6060 + i * 450, 3040, 405);
        ui::connectGuarded(
            Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    const char* options[] = { "Reprint", "Revoke" };
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QLatin1String(options[i]), this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        cmdOption[i]->setAutoDefault(false);
        cmdOption[i]->setEnabled(false);
        place(cmdOption[i], 11400 + i * 1040, 8820, 1000, 405);
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    cmdCDF = new QPushButton(QStringLiteral("CDF"), this);
    cmdCDF->setObjectName(QStringLiteral("cmdCDF"));
    cmdCDF->setEnabled(false);
    place(cmdCDF, 13480, 8820, 960, 405);
    ui::connectGuarded(cmdCDF, &QPushButton::clicked, this, [] { ui::forms().showModal<frmCdfViewing>(); });

    ui::connectGuarded(mshflexList, &ui::FlexGrid::Click, this, [this] { mshflexList_Click(); });
    ui::connectGuarded(mshflexList, &ui::FlexGrid::DblClick, this, [this] { cmdOption_Click(1); });

    entry = new ui::GridLineEditor(mshflexEntry, txtEntry, this);
}

// ---------------------------------------------------------------------------
// Load sequence, grid reset and the posted list
// ---------------------------------------------------------------------------

void frmCharge::Form_Load()
{
    LoadSequence();
}

void frmCharge::Form_Activate()
{
    ui::guard([this] { Get_Charges(); });
}

void frmCharge::LoadSequence()
{
    txtEntry->clear();
    modGlobals::LoadStationSettings();
    ResetEntryGrid();
    cmdCDF->setEnabled(services::ComputeCDF(g().IDNum, g().HospNum));
}

void frmCharge::ResetEntryGrid()
{
    ui::FlexGrid* grid = mshflexEntry;
    entry->hideEditor();
    grid->setRedraw(false);
    grid->Clear();
    grid->setRows(2);
    grid->setCols(ChargeColumnCount);
    grid->setFormatString(kEntryFormat);
    grid->setTextMatrix(1, colLineNo, QStringLiteral(" 1"));
    const bool showAmount = g().IsShowAmount;
    grid->setColWidth(colQuantity, 1000);
    grid->setColWidth(colLineNo, grid->ColWidth(colDescription) / 3 + 50);
    grid->setColWidth(colDept, grid->ColWidth(colLineNo) * 2 - 300);
    grid->setColWidth(colItemCode, grid->ColWidth(colLineNo) * 2 - 300);
    grid->setColWidth(colDescription, grid->ColWidth(colQuantity) * 4);
    grid->setColWidth(colUnitPrice, showAmount ? 1000 : 0);
    grid->setColWidth(colAmount, showAmount ? 1000 : 0);
    for (int col = colInvLocation; col <= colPackageUnitPrice; ++col)
        grid->setColWidth(col, 1);
    for (int col = colPSIFlag; col <= colDosageID; ++col)
        grid->setColWidth(col, 0);
    if (Settings().ShowDosagePostMedicines()) {
        grid->setColWidth(colDosageID, 1000);
        grid->setColWidth(colDescription, grid->ColWidth(colDescription) - 1000);
    }
    grid->setRedraw(true);
    // The items left out of the packages of these lines go with them.
    mshflexPackageItems->Clear();
    mshflexPackageItems->setRows(2);
    entry->setLineEndColumn(lineEndColumn());
    mshflexList->setEnabled(false);
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(false);
    PutTextBox(colDept, 1);
}

void frmCharge::Get_Charges()
{
    ui::FlexGrid* list = mshflexList;
    // The line the user picked (Reprint and Revoke act on it) stays picked
    // across the reload; when it is gone, neither button acts on another line.
    auto lineKey = [list](int row) {
        return QStringList { list->TextMatrix(row, 1), list->TextMatrix(row, 2), list->TextMatrix(row, 6),
            list->TextMatrix(row, 9) };
    };
    const int picked = list->Row();
    const bool hadPick = picked >= 1 && picked < list->Rows() && list->Cols() > 9;
    const QStringList pickedLine = hadPick ? lineKey(picked) : QStringList();
    list->setRedraw(false);
    list->Clear();
    list->setRows(2);
    list->setCols(8);
    data::Recordset rs = modGlobals::db().call(
        QStringLiteral("STATION..List_All_RRCharges"), { txtPno->text(), txtId->text(), g().StationCode });
    const bool hasRows = !rs.EOF();
    if (hasRows)
        list->setFromRecordset(rs);
    list->setFormatString(kListFormat);
    const int w = kListWidth;
    list->setColWidth(0, 1);
    list->setColWidth(1, w / 15);
    list->setColWidth(2, w / 13);
    list->setColWidth(3, int(std::lround(list->ColWidth(1) * 7.5)));
    list->setColWidth(4, w / 20);
    list->setColWidth(5, g().IsShowAmount ? list->ColWidth(1) * 2 + 60 : 0);
    list->setColWidth(6, list->ColWidth(1) * 2 + 160);
    list->setColWidth(7, 2000);
    for (int col = 8; col < list->Cols(); ++col)
        list->setColWidth(col, 0);
    int found = -1;
    for (int row = 1; hadPick && hasRows && found < 0 && row < list->Rows(); ++row) {
        if (lineKey(row) == pickedLine)
            found = row;
    }
    if (found > 0) {
        list->setRow(found);
    } else if (hadPick) {
        cmdOption[0]->setEnabled(false);
        cmdOption[1]->setEnabled(false);
    }
    list->setRedraw(true);
    list->setEnabled(hasRows);
    txtMessage->setVisible(!hasRows);
}

// ---------------------------------------------------------------------------
// The grid line editor
// ---------------------------------------------------------------------------

void frmCharge::configureEditor()
{
    // The editor works on the visible columns: the working columns right of
    // the amount are never typed into.
    entry->setColumnRange(colDept, colAmount);
    entry->setAppendOnLeaveBelow(colInvLocation + 1);
    entry->setRowNumberColumn(colLineNo);
    entry->setRowNumberText([](int row) { return vb::Str(row); });
    entry->setRowComplete([this](int row) { return CompleteRow(row); });
    entry->setLockedCheck([this](int row, int col) {
        refreshLockedColumns(row);
        return ExcemptCol(col);
    });
    entry->setCanEdit([this](int row, int col) {
        if (editorBlocked(row))
            return false;
        if (col > colDept && cell(row, colDept).isEmpty())
            return false;
        return !(col > colDescription && cell(row, colDescription).isEmpty());
    });
    entry->setOnPlaced([this](int, int col) { showPrompt(col); });

    const int maxLengths[] = { 0, 3, 8, 35, 0, 0, 0 };
    for (int col = colDept; col <= colAmount; ++col) {
        ui::ColumnRule& rule = entry->column(col);
        rule.maxLength = maxLengths[col];
        rule.numeric = col == colQuantity;
        rule.upperCase = col != colQuantity;
    }
    // A failing step shows the error box; what it wrote stays, the editor stays.
    auto step = [this](ui::EnterResult (frmCharge::*handler)(ui::CellEntry&)) {
        return [this, handler](ui::CellEntry& c) {
            return ui::guard([&] { return (this->*handler)(c); }, ui::EnterResult::Stay);
        };
    };
    entry->column(colDept).validate = step(&frmCharge::enterDepartment);
    entry->column(colItemCode).validate = step(&frmCharge::enterItem);
    entry->column(colQuantity).validate = step(&frmCharge::enterQuantityOf);
    entry->column(colUnitPrice).validate = step(&frmCharge::enterUnitPrice);
}

// Column 3 and 6 always; the unit price unless the line is a doctor's or the
// hospital allows editing amounts.
void frmCharge::refreshLockedColumns(int row)
{
    LockedColumns[1] = colDescription;
    LockedColumns[2] = colAmount;
    const bool priceOpen = cell(row, colDept) == QLatin1String("MD") || g().isAllowEditAmount;
    LockedColumns[3] = priceOpen ? 0 : colUnitPrice;
}

bool frmCharge::ExcemptCol(int col) const
{
    for (int i = 0; i <= 5; ++i) {
        if (LockedColumns[i] == col)
            return true;
    }
    return false;
}

// Package lines are read-only with NoPackageItemExclude; no line can be
// edited beside a package in row 1 with DontMixPackages.
bool frmCharge::editorBlocked(int row) const
{
    if (Settings().NoPackageItemExclude() && IsPackageRow(row))
        return true;
    return Settings().DontMixPackages() && IsPackageRow(1);
}

void frmCharge::showPrompt(int col)
{
    switch (col) {
    case colDept:
        lblMessage->setText(QStringLiteral("Enter Department Code."));
        break;
    case colItemCode:
        lblMessage->setText(QStringLiteral(
            "Enter the Service Code or First letters of Service Name then Press the <Enter> Key"));
        break;
    case colQuantity:
        lblMessage->setText(QStringLiteral("Enter quantity to charge."));
        break;
    case colUnitPrice:
        lblMessage->setText(QStringLiteral("Enter unit price."));
        break;
    default:
        break;
    }
}

int frmCharge::lineEndColumn() const
{
    return g().IsShowAmount && g().isAllowEditAmount ? colUnitPrice : colQuantity;
}

void frmCharge::PutTextBox(int col, int row)
{
    entry->editCell(row, col);
}

bool frmCharge::CompleteRow(int row) const
{
    return readLine(*mshflexEntry, row).isComplete();
}

bool frmCharge::QualifiedRow(int row) const
{
    return lineHasEntries(*mshflexEntry, row);
}

bool frmCharge::Check_Code(const QString& code) const
{
    return itemOnOtherLine(*mshflexEntry, mshflexEntry->Row(), code);
}

bool frmCharge::DepartmentExists(const QString& code) const
{
    if (code.trimmed().isEmpty())
        return false;
    for (int i = 0; i < lvwDepartments->topLevelItemCount(); ++i) {
        if (lvwDepartments->topLevelItem(i)->text(0).trimmed() == code)
            return true;
    }
    return false;
}

void frmCharge::AddRow(int row)
{
    entry->addRow(row);
}

// F3: no question. Line 1 is emptied, any other removed (the numbers keep
// their gap); the editor goes to the department of the last line.
void frmCharge::DeleteRow(int row)
{
    if (row < 1 || row >= mshflexEntry->Rows())
        return;
    if (row == 1)
        entry->clearRow(1, colDept);
    else
        mshflexEntry->RemoveItem(row);
    PutTextBox(colDept, mshflexEntry->Rows() - 1);
}

QString frmCharge::cell(int row, int col) const
{
    return mshflexEntry->TextMatrix(row, col);
}

void frmCharge::setCell(int row, int col, const QString& text)
{
    mshflexEntry->setTextMatrix(row, col, text);
}

// ---------------------------------------------------------------------------
// Buttons and keys
// ---------------------------------------------------------------------------

void frmCharge::Command1_Click(int Index)
{
    switch (Index) {
    case 0:
        saveCharges();
        break;
    case 1:
        viewPackages();
        break;
    case 2:
        closeWindow();
        break;
    case 3:
        Get_Charges();
        break;
    case 4:
        deleteLine();
        break;
    case 5:
        ignoreAll();
        break;
    default:
        break;
    }
}

void frmCharge::cmdOption_Click(int Index)
{
    if (Index == 0) {
        reprintChargeSlip(header(), *mshflexList);
        return;
    }
    RevokeWindow window;
    window.postedList = mshflexList;
    window.header = header();
    window.reprintButton = cmdOption[0];
    window.revokeButton = cmdOption[1];
    window.patientType = &m_patientType;
    window.reloadPosted = [this] { Get_Charges(); };
    revokePostedCharge(window);
}

void frmCharge::mshflexList_Click()
{
    cmdOption[0]->setEnabled(g().IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
}

void frmCharge::closeWindow()
{
    if (ui::MsgBox(QStringLiteral("Are you sure to leave Post Charges?"), ui::vbQuestion | ui::vbYesNo,
            kConfirmation)
        == ui::vbYes)
        Unload();
}

void frmCharge::ignoreAll()
{
    if (ui::MsgBox(QStringLiteral("Entered data will be cleared. Do you want to continue?"),
            ui::vbQuestion | ui::vbYesNo, kConfirmation)
        == ui::vbYes)
        ResetEntryGrid();
}

void frmCharge::deleteLine()
{
    const int row = mshflexEntry->Row();
    if (Settings().NoPackageItemExclude() && IsPackageRow(row)) {
        ui::MsgBox(QStringLiteral("Sorry, you are not allowed to exclude package items.\r\n\r\n"
                                  "If you want to clear the grid, please use Ignore All button."),
            ui::vbInformation, kNotification);
        return;
    }
    if (!QualifiedRow(row)) {
        ui::MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
            ui::vbInformation, kNotification);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure to delete the request?"), ui::vbQuestion | ui::vbYesNo,
            kConfirmation)
        != ui::vbYes)
        return;
    if (mshflexEntry->Rows() > 2)
        mshflexEntry->RemoveItem(row);
    else
        entry->clearRow(row, colDept);
    entry->hideEditor();
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        setCell(r, colLineNo, QString::number(r));
}

void frmCharge::saveCharges()
{
    ChargeSaveWindow window;
    window.grid = mshflexEntry;
    window.header = header();
    window.saveButton = Command1[0];
    window.packageGrid = mshflexPackageItems;
    window.focusGrid = [this] { mshflexEntry->setFocus(); };
    window.hideEditor = [this] {
        entry->hideEditor();
        txtEntry->clear();
    };
    window.resetWindow = [this] { LoadSequence(); };
    window.focusEditor = [this] {
        if (txtEntry->isVisible())
            txtEntry->setFocus();
    };
    window.reloadPosted = [this] { Get_Charges(); };
    window.saveUnusedPackageItems = [this](const QString& slip) { SaveUnusedPackageItems(slip); };
    if (txtId->text().trimmed().isEmpty() || txtPno->text().trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("No patient is selected. Please open the patient's record first."),
            ui::vbExclamation, kNotification);
        return;
    }
    postCharges(window);
}

void frmCharge::Form_KeyDown(int& KeyCode, int /*Shift*/)
{
    if (KeyCode == ui::vbKeyF3) {
        KeyCode = 0;
        ui::guard([this] { DeleteRow(mshflexEntry->Row()); });
    }
}

void frmCharge::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}
