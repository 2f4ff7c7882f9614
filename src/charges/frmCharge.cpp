// The charge entry window: layout, opening, load sequence, what it words and
// does its own way in the entry grid's rules, the posted charges list and the
// buttons. The line entry is the engine's (LineEntryWindow) with the charge's
// own steps in frmChargeEntry.cpp; the packages are frmChargePackages.cpp.
#include "charges/frmCharge.h"

#include "charges/TwipsLayout.h"

#include "charges/ChargePosting.h"
#include "charges/ChargeRevoke.h"
#include "charges/ChargeSlipPrint.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/ColumnRoom.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/CdfSummary.h"
#include "services/PatientWindows.h"
#include "services/Workspace.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace charges;

namespace {

// Widths are in twips. kListWidth is the base that Get_Charges divides into column widths.
constexpr int kEntryGridWidth = 11000; // twips
constexpr int kListWidth = 11000;

// The entry grid's headings, handed to the engine through entryFormat(). The unnamed columns
// between Amount and Dosage ID carry no heading.
const QString kEntryFormat = QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity "
                                            "|<Unit Price|<Amount ||||||||||||<Dosage ID");
// The posted list's headings. Get_Charges applies them and then sets the widths of columns 0 to 7.
const QString kListFormat
    = QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #|");
const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");
} // namespace

frmCharge::frmCharge()
{
    setCaption(QStringLiteral("Post Charges"));
    // The controls, the entry grid among them, are created before newEditor() is called.
    buildControls();
    newEditor();
}

frmCharge::~frmCharge() = default;

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

void frmCharge::ShowPrepared(const services::PreparedWindow& prepared)
{
    // releaseForPatient receives any frmCharge already open and the admission number. When it
    // returns false, nothing else is done.
    if (!services::releaseForPatient(ui::forms().find<frmCharge>(), prepared.header.txtId))
        return;
    frmCharge& window = ui::forms().get<frmCharge>();
    window.addDepartments(prepared.departments);
    // header() reads this label, so every slip and save of this window uses the prepared station
    // code.
    window.lblDeptCode->setText(prepared.stationCode);
    if (!prepared.caption.isEmpty())
        window.setCaption(prepared.caption);
    // The header is copied before Get_Charges, because the posted list is queried with the
    // Hospital# and Admission# boxes.
    window.copy(prepared.header);
    window.Show();
    window.Get_Charges();
}

void frmCharge::ShowFromToolbar(const services::DepartmentList& departments)
{
    // The toolbar charges the workspace's patient: without one the header
    // stays empty and Save refuses.
    const services::Workspace* workspace = services::openWorkspace();
    // A blank or whitespace-only idNum counts as no patient, and patientKey is then empty.
    const bool hasPatient = workspace && !workspace->patient().idNum.trimmed().isEmpty();
    const QString patientKey = hasPatient ? workspace->patient().idNum : QString();
    if (!services::releaseForPatient(ui::forms().find<frmCharge>(), patientKey))
        return;
    frmCharge& window = ui::forms().get<frmCharge>();
    window.addDepartments(departments);
    if (hasPatient) {
        window.copy(services::HeaderCopy::of(workspace->patient()));
        // The global station code is shown only when there is a patient, and only then does
        // header() carry it.
        window.lblDeptCode->setText(g().StationCode);
    }
    // Places the window 20 twips from the left and 1140 twips down.
    window.move(ui::twipsToPixels(20, &window), ui::twipsToPixels(1140, &window));
    window.Get_Charges();
    window.ShowModal();
}

ChargeHeader frmCharge::header() const
{
    // Every ChargeHeader here takes its station code from lblDeptCode, not from the global
    // settings.
    return chargeHeader(lblDeptCode->text());
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void frmCharge::buildControls()
{
    // Low enough to open under the main window's toolbar at 1366x768.
    setFixedSize(ui::twipsToPixels(14500, this), ui::twipsToPixels(9270, this));

    auto* fraHeader = new QGroupBox(this);
    // The 1600-twip frame leaves room for placeIn's four rows, the last ending at 1490.
    place(fraHeader, 60, 0, 14380, 1600);
    placeIn(fraHeader);

    auto* fraDepartments = new QGroupBox(QStringLiteral("Department Codes"), this);
    place(fraDepartments, 60, 1660, 3180, 3660);
    newDepartmentList(fraDepartments, ui::twipsToPixels(700, this));
    place(lvwDepartments, 60, 240, 3060, 3360);

    auto* fraEntry = new QGroupBox(this);
    place(fraEntry, 3300, 1660, 11140, 3000);
    newEntryGrid(fraEntry);
    place(mshflexEntry, 60, 180, kEntryGridWidth, 2760);

    auto* fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    place(fraMessage, 3300, 4680, 11140, 640);
    newPromptLabel(fraMessage);
    place(lblMessage, 120, 240, 10900, 330);

    auto* fraList = new QGroupBox(QStringLiteral("List of Charges Entered"), this);
    place(fraList, 60, 5380, 11240, 3250);
    newList(fraList);
    place(mshflexList, 60, 240, kListWidth, 2490);
    // txtMessage sits over the middle of the list, and Get_Charges shows it only when no posted
    // rows come back.
    newListMessage(QStringLiteral("No Charges Entered"), fraList);
    place(txtMessage, 3500, 1200, 4000, 330);
    lblNote = new QLabel(
        QStringLiteral("Note  :  To cancel charges, click on the list of charges entered.Use the "
                       "Arrow Keys to choose and then press the Enter Key or Double Click the "
                       "Charges.."),
        fraList);
    lblNote->setWordWrap(true);
    place(lblNote, 60, 2750, 11120, 460);

    newStationLabel(this);
    place(lblDeptCode, 11400, 5400, 1000, 300);

    // This grid stays hidden. adjustEntryGrid empties it to two rows, and the save receives it as
    // packageGrid.
    mshflexPackageItems = new ui::FlexGrid(this);
    mshflexPackageItems->setObjectName(QStringLiteral("mshflexPackageItems"));
    mshflexPackageItems->hide();

    // Two columns of buttons right of the posted list.
    const char* captions[] = { "&Save", "&View RR Packages", "&Close", "&Refresh", "&Delete", "&Ignore All" };
    // captions is indexed by button Index, which Command1_Click switches on, while order gives the
    // stacking. Save is at 5760, then Delete, Ignore All, View RR Packages, Refresh, and Close
    // last at 5760 + 5 × 420 = 7860, ending at 8265 just above the option buttons.
    const int order[] = { 0, 4, 5, 1, 3, 2 }; // top to bottom
    for (int i = 0; i < 6; ++i) {
        const int index = order[i];
        Command1[index] = newCommandButton(index, captions[index]);
        place(Command1[index], 11400, 5760 + i * 420, 3040, 405);
    }
    newOptionButtons(this);
    // Reprint (0) and revoke (1) sit at 11400 and 12440, and cmdCDF follows at 13480.
    for (int i = 0; i < 2; ++i)
        place(cmdOption[i], 11400 + i * 1040, 8310, 1000, 405);
    place(cmdCDF, 13480, 8310, 960, 405);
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
    // Each activation reloads the posted list inside ui::guard.
    ui::guard([this] { Get_Charges(); });
}

void frmCharge::LoadSequence()
{
    // This runs at load and as the save's resetWindow. cmdCDF's state comes from ComputeCDF on the
    // global IDNum and HospNum, not from the header boxes.
    txtEntry->clear();
    modGlobals::LoadStationSettings();
    ResetEntryGrid();
    cmdCDF->setEnabled(services::ComputeCDF(g().IDNum, g().HospNum));
}

QString frmCharge::entryFormat() const
{
    return kEntryFormat;
}

void frmCharge::adjustEntryGrid()
{
    // With dosages shown, the Dosage ID column takes its 1000 twips from the description, so the
    // total width stays the same.
    if (Settings().ShowDosagePostMedicines()) {
        mshflexEntry->setColWidth(colDosageID, 1000);
        mshflexEntry->setColWidth(colDescription, mshflexEntry->ColWidth(colDescription) - 1000);
    }
    // The items left out of the packages of these lines go with them.
    mshflexPackageItems->Clear();
    mshflexPackageItems->setRows(2);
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
    // A pick counts only on a data row of a list that has a column 9. The bare eight-column reset
    // below has none, so a list never filled from the query keeps no pick.
    const bool hadPick = picked >= 1 && picked < list->Rows() && list->Cols() > 9;
    const QStringList pickedLine = hadPick ? lineKey(picked) : QStringList();
    // Drawing is off while the list is cleared, refilled and resized, and it is turned back on
    // before the description width is settled.
    list->setRedraw(false);
    list->Clear();
    list->setRows(2);
    list->setCols(8);
    // The posted charges are fetched by Hospital#, Admission# and the global station code.
    data::Recordset rs = modGlobals::db().call(
        QStringLiteral("STATION..List_All_RRCharges"), { txtPno->text(), txtId->text(), g().StationCode });
    const bool hasRows = !rs.EOF();
    if (hasRows)
        list->setFromRecordset(rs);
    list->setFormatString(kListFormat);
    const int w = kListWidth;
    list->setColWidth(0, 1);
    // From 11000 twips: Dept. 733, Item # 846, QTY 550. Description, Amount and ChargeSlip # copy
    // column 1's 733, and Amount is 0 when amounts are hidden.
    list->setColWidth(1, w / 15);
    list->setColWidth(2, w / 13);
    // The short columns as wide as their headings and values; the
    // description takes what they leave (below).
    list->setColWidth(3, list->ColWidth(1));
    list->setColWidth(4, w / 20);
    list->setColWidth(5, g().IsShowAmount ? list->ColWidth(1) : 0);
    list->setColWidth(6, list->ColWidth(1));
    list->setColWidth(7, 2000);
    // Any columns past 7 that the query returns are hidden at zero width, though column 9 still
    // feeds lineKey.
    for (int col = 8; col < list->Cols(); ++col)
        list->setColWidth(col, 0);
    int found = -1;
    // The search stops at the first matching row. It does not run without a previous pick or
    // without rows.
    for (int row = 1; hadPick && hasRows && found < 0 && row < list->Rows(); ++row) {
        if (lineKey(row) == pickedLine)
            found = row;
    }
    // When the picked line is gone, reprint and revoke are disabled, so they cannot act on
    // whichever row the reload left current.
    if (found > 0) {
        list->setRow(found);
    } else if (hadPick) {
        cmdOption[0]->setEnabled(false);
        cmdOption[1]->setEnabled(false);
    }
    list->setRedraw(true);
    // The description (column 3) takes the width the other columns leave.
    ui::giveRestOfWidth(*list, 3, list->ColWidth(1));
    // An empty list is disabled and "No Charges Entered" shows in its place.
    list->setEnabled(hasRows);
    txtMessage->setVisible(!hasRows);
}

// ---------------------------------------------------------------------------
// The entry grid's rules
// ---------------------------------------------------------------------------

LineEntryRules frmCharge::rules() const
{
    // Fields not set here keep LineEntryRules' defaults, among them checkPostedToday, which
    // postedToday reads.
    LineEntryRules r;
    r.unknownDepartment
        = QStringLiteral("Department code does not exist! Please refer to the list of department codes.");
    r.zeroPrice = QStringLiteral("Record(s) indicate that the amount of the item is zero. \r\n"
                                 "Please contact EDP for further assistance.");
    r.sameService = QStringLiteral("Can't charge the same Service!");
    r.arStation = QStringLiteral("NIC");
    r.hideEditorOnKeptDepartment = true;
    r.keepMasterPrice = true;
    r.restartLastColumn = colPackageID;
    r.nothingToDelete = QStringLiteral("Row cannot be deleted because there are no entries yet.");
    r.deleteQuestion = QStringLiteral("Are you sure to delete the request?");
    r.deleteTitle = kConfirmation;
    return r;
}

RevokeRules frmCharge::revokeRules() const
{
    // Default rules; a derived window can override this to word and send the revoke its own way.
    return {};
}

QString frmCharge::reprintCaption() const
{
    return QStringLiteral("Reprint ChargeSlip");
}

// Package lines are read-only with NoPackageItemExclude; no line can be
// edited beside a package in row 1 with DontMixPackages.
bool frmCharge::editorBlocked(int row) const
{
    // With NoPackageItemExclude a package line cannot be edited. With DontMixPackages, once row 1
    // is a package line no row can be edited.
    if (Settings().NoPackageItemExclude() && IsPackageRow(row))
        return true;
    return Settings().DontMixPackages() && IsPackageRow(1);
}

bool frmCharge::deleteRefused(int row) const
{
    // On refusal the message is shown here and true is returned; in every other case the engine
    // goes on with the delete.
    if (!Settings().NoPackageItemExclude() || !IsPackageRow(row))
        return false;
    ui::MsgBox(QStringLiteral("Sorry, you are not allowed to exclude package items.\r\n\r\n"
                              "If you want to clear the grid, please use Ignore All button."),
        ui::vbInformation, kNotification);
    return true;
}

int frmCharge::lineEndColumn() const
{
    // The editor's last column is Unit Price only when amounts are both shown and editable;
    // otherwise the line ends at Quantity.
    return g().IsShowAmount && g().isAllowEditAmount ? colUnitPrice : colQuantity;
}

void frmCharge::AddRow(int row)
{
    entry->addRow(row);
}

// F3: no question. Line 1 is emptied, any other removed (the numbers keep
// their gap); the editor goes to the department of the last line.
void frmCharge::DeleteRow(int row)
{
    // Rows outside 1 to Rows() - 1 are ignored, so row 0 is never touched.
    if (row < 1 || row >= mshflexEntry->Rows())
        return;
    // Row 1 is emptied from colDept onwards rather than removed. For example, with four grid rows,
    // F3 on row 2 removes it, and the editor goes to colDept of the new last row, 2.
    if (row == 1)
        entry->clearRow(1, colDept);
    else
        mshflexEntry->RemoveItem(row);
    PutTextBox(colDept, mshflexEntry->Rows() - 1);
}

// ---------------------------------------------------------------------------
// Buttons and keys
// ---------------------------------------------------------------------------

void frmCharge::Command1_Click(int Index)
{
    // Index is the Command1 slot and caption index set in buildControls, not the on-screen
    // position.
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
    // Index 0 reprints the slip of the list's current line; any other index revokes.
    if (Index == 0) {
        reprintChargeSlip(header(), *mshflexList, reprintCaption());
        return;
    }
    // The revoke gets the list, both option buttons, a pointer through which it may set
    // m_patientType, and a callback that reloads the list afterwards.
    RevokeWindow window;
    window.rules = revokeRules();
    window.postedList = mshflexList;
    window.header = header();
    window.reprintButton = cmdOption[0];
    window.revokeButton = cmdOption[1];
    window.patientType = &m_patientType;
    window.reloadPosted = [this] { Get_Charges(); };
    revokePostedCharge(window);
}

void frmCharge::closeWindow()
{
    // No is the default button, so pressing Enter alone does not close the window.
    if (ui::MsgBox(QStringLiteral("Are you sure to leave Post Charges?"),
            ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, kConfirmation)
        == ui::vbYes)
        Unload();
}

void frmCharge::ignoreAll()
{
    // Yes resets only the entry grid; the posted charges are untouched.
    if (ui::MsgBox(QStringLiteral("Entered data will be cleared. Do you want to continue?"),
            ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, kConfirmation)
        == ui::vbYes)
        ResetEntryGrid();
}

void frmCharge::saveCharges()
{
    // The save works through these callbacks: resetWindow reruns LoadSequence, reloadPosted
    // reloads the list, and saveUnusedPackageItems receives the new slip number.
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
    // A blank Admission# or Hospital# stops the save here, after the window is set up but before
    // postCharges.
    if (txtId->text().trimmed().isEmpty() || txtPno->text().trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("No patient is selected. Please open the patient's record first."),
            ui::vbExclamation, kNotification);
        return;
    }
    postCharges(window);
}
