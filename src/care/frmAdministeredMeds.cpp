/*
 * Records the medicines given to the workspace's current patient. Form_Load clears the entry, then
 * refreshes and reads the patient's medicine list through stored procedures. Clicking a medicine
 * copies its hidden code and request number into SelectedItemCode and SelectedRequestNum, and its
 * quantities into the labels. It then loads that item's transactions and its recorded
 * administrations. Save checks the typed quantity against what remains, asks for a validated user
 * and writes one administration. Update writes the quantity from the patient and the order date.
 * Both end with Form_Load, which clears the medicine labels, so the next entry starts with a new
 * medicine choice.
 */
#include "care/frmAdministeredMeds.h"

#include "care/CareCommon.h"
#include "platform/data/Connection.h"
#include "platform/data/DateText.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// VB-style pattern given to vb::Format for the administered and ordered date-times sent to the
// stored procedures.
const QString kDateTimeForm = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
const QString kMessage = QStringLiteral("Message");

// One shown grid column: its index, heading and width. resetGrid leaves every column not listed at
// width zero, so it stays hidden.
struct Column
{
    int col;
    const char* heading;
    int width; // twips
};

// A grid emptied to two rows with its headings and widths.
void resetGrid(ui::FlexGrid* grid, int cols, std::initializer_list<Column> columns)
{
    // Two rows are the heading row plus one empty data row; hasRows reads that empty row 1 as "no
    // data".
    grid->setRows(2);
    grid->setCols(cols);
    grid->Clear();
    // Every column is hidden first, so only the listed ones show. In the 9-column medicine list,
    // columns 0, 1, 6, 7 and 8 keep width 0 and stay hidden, though their cells still hold data.
    for (int c = 0; c < cols; ++c)
        grid->setColWidth(c, 0);
    for (const Column& column : columns) {
        grid->setTextMatrix(0, column.col, QString::fromLatin1(column.heading));
        grid->setColWidth(column.col, column.width);
    }
}

// Binds a grid to a query's rows (fields from column 1), keeping the
// headings and widths it was given.
void bind(ui::FlexGrid* grid, const data::Recordset& rs)
{
    // Headings and widths are saved before binding and written back afterwards, so the layout from
    // resetGrid survives whatever setFromRecordset puts in row 0.
    const int cols = grid->Cols();
    QStringList headings;
    QList<int> widths;
    for (int c = 0; c < cols; ++c) {
        headings << grid->TextMatrix(0, c);
        widths << grid->ColWidth(c);
    }
    grid->setFromRecordset(rs);
    // When the recordset brings fewer columns than the grid had, the grid is widened again so each
    // saved heading and width can be restored by index.
    if (grid->Cols() < cols)
        grid->setCols(cols);
    for (int c = 0; c < cols; ++c) {
        grid->setTextMatrix(0, c, headings.at(c));
        grid->setColWidth(c, widths.at(c));
    }
    // Columns beyond the original count, from extra fields, are hidden at width zero.
    for (int c = cols; c < grid->Cols(); ++c)
        grid->setColWidth(c, 0);
}

bool hasRows(const ui::FlexGrid* grid)
{
    // Row 1, column 1 is the first field (code or date). It is empty after resetGrid's placeholder
    // row, so an unbound grid reports no rows.
    return grid->Rows() > 1 && !grid->TextMatrix(1, 1).isEmpty();
}

void setCheckColour(QCheckBox* box)
{
    QPalette palette = box->palette();
    // Red while checked, blue while unchecked; called from each checkbox handler so the colour
    // follows the state.
    palette.setColor(QPalette::WindowText, box->isChecked() ? QColor(255, 0, 0) : QColor(0, 0, 255));
    box->setPalette(palette);
}

QDateTimeEdit* dateTimePicker(QWidget* parent, const QString& name)
{
    auto* picker = new QDateTimeEdit(parent);
    picker->setObjectName(name);
    // Date with 12-hour time and AM/PM, edited in place or through the calendar popup.
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

// Lays out the medicine list top left, the chosen-medicine and entry panels on its right, the
// administration details below, and the transaction tab at the bottom.
frmAdministeredMeds::frmAdministeredMeds()
{
    setCaption(QStringLiteral("Entry for Medicine(s) Administered"));

    // ---- the medicine list ----
    auto* listFrame = new QGroupBox(QStringLiteral("List Of Medicines"), this);
    mshflexList = new ui::FlexGrid(listFrame);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionMode(ui::flexSelectionByRow);
    (new QVBoxLayout(listFrame))->addWidget(mshflexList);
    ui::connectGuarded(mshflexList, &ui::FlexGrid::Click, this, &frmAdministeredMeds::mshflexList_Click);

    // ---- the chosen medicine ----
    auto* medFrame = new QGroupBox(this);
    auto* medGrid = new QGridLayout(medFrame);
    const QString captions[] = { QString(), QStringLiteral("Drug Name:"), QStringLiteral("Qty. Posted"),
        QStringLiteral("Qty. Administered:") };
    // Eight labels: 1 to 3 are captions and 0 is hidden. 4 is hidden but holds the request number
    // read by cmdUpdate_Click. 5 holds the drug name, 6 the posted quantity and 7 the quantity
    // administered.
    for (int i = 0; i < 8; ++i) {
        lblMed[i] = new QLabel(i < 4 ? captions[i] : QString(), medFrame);
        lblMed[i]->setObjectName(QStringLiteral("lblMed_%1").arg(i));
    }
    lblMed[0]->hide();
    lblMed[4]->hide();
    for (int i : { 5, 6, 7 }) {
        lblMed[i]->setFrameShape(QFrame::StyledPanel);
        lblMed[i]->setMinimumWidth(120);
    }
    lblMed[5]->setMinimumWidth(320);
    medGrid->addWidget(lblMed[1], 0, 0);
    medGrid->addWidget(lblMed[5], 0, 1, 1, 3);
    medGrid->addWidget(lblMed[2], 1, 0);
    medGrid->addWidget(lblMed[6], 1, 1);
    medGrid->addWidget(lblMed[3], 1, 2);
    medGrid->addWidget(lblMed[7], 1, 3);
    chkOrder = new QCheckBox(QStringLiteral("Ordered Date"), medFrame);
    chkOrder->setObjectName(QStringLiteral("chkOrder"));
    dtpOrder = dateTimePicker(medFrame, QStringLiteral("dtpOrder"));
    chkFromPx = new QCheckBox(QStringLiteral("Qty. From Patient"), medFrame);
    chkFromPx->setObjectName(QStringLiteral("chkFromPx"));
    txtRecievedFromPx = new QLineEdit(medFrame);
    txtRecievedFromPx->setObjectName(QStringLiteral("txtRecievedFromPx"));
    txtRecievedFromPx->setFixedWidth(80);
    cmdUpdate = new QPushButton(QStringLiteral("Update"), medFrame);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    cmdPrintMedsSheet = new QToolButton(medFrame);
    cmdPrintMedsSheet->setObjectName(QStringLiteral("cmdPrintMedsSheet"));
    cmdPrintMedsSheet->setIcon(QIcon::fromTheme(
        QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    cmdPrintMedsSheet->setToolTip(QStringLiteral("Print/View Medication Sheet"));
    medGrid->addWidget(chkOrder, 2, 0);
    medGrid->addWidget(dtpOrder, 2, 1);
    medGrid->addWidget(chkFromPx, 2, 2);
    medGrid->addWidget(txtRecievedFromPx, 2, 3);
    auto* medButtons = new QHBoxLayout;
    medButtons->addStretch();
    medButtons->addWidget(cmdUpdate);
    medButtons->addWidget(cmdPrintMedsSheet);
    medGrid->addLayout(medButtons, 3, 0, 1, 4);
    ui::connectGuarded(chkOrder, &QCheckBox::toggled, this, &frmAdministeredMeds::chkOrder_Click);
    ui::connectGuarded(chkFromPx, &QCheckBox::toggled, this, &frmAdministeredMeds::chkFromPx_Click);
    ui::connectGuarded(cmdUpdate, &QPushButton::clicked, this, &frmAdministeredMeds::cmdUpdate_Click);
    ui::connectGuarded(
        cmdPrintMedsSheet, &QToolButton::clicked, this, &frmAdministeredMeds::cmdPrintMedsSheet_Click);

    // ---- the administration entry ----
    auto* entryFrame = new QGroupBox(this);
    auto* entryGrid = new QGridLayout(entryFrame);
    dtpADM = dateTimePicker(entryFrame, QStringLiteral("dtpADM"));
    const QString infoCaptions[]
        = { QStringLiteral("Date/Time Administered:"), QStringLiteral("Administered By:"), QString() };
    for (int i = 0; i < 3; ++i) {
        lblInfo[i] = new QLabel(infoCaptions[i], entryFrame);
        lblInfo[i]->setObjectName(QStringLiteral("lblInfo_%1").arg(i));
    }
    lblInfo[2]->setFrameShape(QFrame::StyledPanel);
    lblInfo[2]->setMinimumWidth(200);
    cmdUserSearch = new QToolButton(entryFrame);
    cmdUserSearch->setObjectName(QStringLiteral("cmdUserSearch"));
    cmdUserSearch->setText(QStringLiteral("..."));
    cmdUserSearch->setEnabled(false);
    txtQuantity = new QLineEdit(entryFrame);
    txtQuantity->setObjectName(QStringLiteral("txtQuantity"));
    txtQuantity->setFixedWidth(80);
    care::keepMeasureKeys(txtQuantity);
    entryGrid->addWidget(lblInfo[0], 0, 0);
    entryGrid->addWidget(dtpADM, 0, 1, 1, 2);
    entryGrid->addWidget(lblInfo[1], 1, 0);
    entryGrid->addWidget(lblInfo[2], 1, 1);
    entryGrid->addWidget(cmdUserSearch, 1, 2);
    entryGrid->addWidget(new QLabel(QStringLiteral("Quantity:"), entryFrame), 2, 0);
    entryGrid->addWidget(txtQuantity, 2, 1);
    const QString optionCaptions[] = { QStringLiteral("Save"), QStringLiteral("Exit") };
    auto* entryButtons = new QHBoxLayout;
    entryButtons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(optionCaptions[i], entryFrame);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        // i is captured by value, so Save passes 0 and Exit passes 1 to cmdOption_Click.
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        entryButtons->addWidget(cmdOption[i]);
    }
    entryGrid->addLayout(entryButtons, 3, 0, 1, 3);

    // ---- recorded administrations ----
    auto* detailsFrame = new QGroupBox(QStringLiteral("Administered Medicine Details"), this);
    mshflexDetails = new ui::FlexGrid(detailsFrame);
    mshflexDetails->setObjectName(QStringLiteral("mshflexDetails"));
    (new QVBoxLayout(detailsFrame))->addWidget(mshflexDetails);

    // ---- transactions of the chosen medicine ----
    tabAdministered = new QTabWidget(this);
    tabAdministered->setObjectName(QStringLiteral("tabAdministered"));
    auto* page0 = new QWidget(tabAdministered);
    auto* page0Layout = new QHBoxLayout(page0);
    auto* medsFrame = new QGroupBox(QStringLiteral("List of Transactions"), page0);
    mshflexMeds = new ui::FlexGrid(medsFrame);
    mshflexMeds->setObjectName(QStringLiteral("mshflexMeds"));
    mshflexMeds->setSelectionMode(ui::flexSelectionByRow);
    (new QVBoxLayout(medsFrame))->addWidget(mshflexMeds);
    auto* transFrame = new QGroupBox(QStringLiteral("Details of Transaction"), page0);
    mshFlexTrans = new ui::FlexGrid(transFrame);
    mshFlexTrans->setObjectName(QStringLiteral("mshFlexTrans"));
    (new QVBoxLayout(transFrame))->addWidget(mshFlexTrans);
    page0Layout->addWidget(medsFrame, 1);
    page0Layout->addWidget(transFrame, 1);
    tabAdministered->addTab(page0, QString());
    tabAdministered->addTab(new QWidget(tabAdministered), QStringLiteral("Details"));
    ui::connectGuarded(mshflexMeds, &ui::FlexGrid::Click, this, &frmAdministeredMeds::mshflexMeds_Click);
    // Only a switch back to page 0 reloads the form; page 1 is kept disabled and hidden.
    ui::connectGuarded(tabAdministered, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0)
            tabAdministered_Click();
    });

    auto* right = new QVBoxLayout;
    right->addWidget(medFrame);
    right->addWidget(entryFrame);
    auto* top = new QHBoxLayout;
    top->addWidget(listFrame, 1);
    top->addLayout(right);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(detailsFrame, 1);
    auto* layout = new QVBoxLayout(this);
    // Stretch factors 3:2:3 share the height between the list row, the details row and the tab.
    layout->addLayout(top, 3);
    layout->addLayout(bottom, 2);
    layout->addWidget(tabAdministered, 3);
    resize(1250, 700);
    setCancelButton(cmdOption[1]);
}

QString frmAdministeredMeds::idNum() const
{
    // The trimmed patient number that every query on this form is keyed on.
    return care::workspace().patient().idNum.trimmed();
}

// Runs when the form opens, after each save or update, and on return to tab page 0. Unchecking
// both boxes and running their handlers disables the from-patient box and the Update button.
void frmAdministeredMeds::Form_Load()
{
    chkFromPx->setChecked(false);
    chkOrder->setChecked(false);
    chkFromPx_Click();
    ui::guard([this] { chkOrder_Click(); });
    txtRecievedFromPx->setText(QStringLiteral("0"));
    // Signals are blocked so selecting page 0 here does not fire currentChanged, which would call
    // tabAdministered_Click and so Form_Load again.
    tabAdministered->blockSignals(true);
    tabAdministered->setCurrentIndex(0);
    tabAdministered->blockSignals(false);
    for (int i = 4; i <= 7; ++i)
        lblMed[i]->clear();
    g().PickedEmployeeCode.clear();
    g().PickedEmployeeName.clear();
    txtQuantity->clear();
    lblInfo[2]->clear();
    cmdUpdate->setEnabled(false);
    ui::guard([this] {
        // The server date is loaded first because it becomes the picker's maximum, so an
        // administration time cannot lie after the server's clock.
        modGlobals::LoadServerDate();
        ResetTransactionGrids();
        resetDetailsGrid();
        LoadPatientMedicines();
        dtpADM->setMaximumDateTime(g().ServerDate);
        dtpADM->setDateTime(g().ServerDate);
    });
}

// Page 0's caption; the page strip shows no tab while it is empty, so no
// blank tab stands over the page before a medicine is chosen.
void frmAdministeredMeds::setPageCaption(const QString& caption)
{
    tabAdministered->setTabText(0, caption);
    tabAdministered->tabBar()->setVisible(!caption.isEmpty());
}

void frmAdministeredMeds::ResetTransactionGrids()
{
    // Page 1 ("Details") stays disabled and hidden whenever the transaction grids are reset.
    tabAdministered->setTabEnabled(1, false);
    tabAdministered->setTabVisible(1, false);
    setPageCaption(QString());
    resetGrid(mshflexMeds, 7,
        { { 1, "Trans. Date", 1000 }, { 2, "Drug Name", 4000 }, { 3, "Drug Code", 0 }, { 4, "Qty", 600 },
            { 5, "Administered", 0 }, { 6, "Requestnum", 0 } });
    // The reset view uses wider columns and the heading "Quantity"; mshflexMeds_Click redraws the
    // same grid narrower with "Qty".
    clearTransGrid({ 2100, 2500, 1200, 900 }, QStringLiteral("Quantity"));
}

void frmAdministeredMeds::clearTransGrid(const std::array<int, 4>& widths, const QString& quantityHeading)
{
    // Fourteen columns, all hidden except 1, 3, 6 and 7, which get the headings and widths passed
    // in, in that order.
    mshFlexTrans->setRows(2);
    mshFlexTrans->setCols(14);
    mshFlexTrans->Clear();
    for (int c = 0; c < 14; ++c)
        mshFlexTrans->setColWidth(c, 0);
    const int cols[] = { 1, 3, 6, 7 };
    const QString headings[] = { QStringLiteral("Trans. Date"), QStringLiteral("Issued By"),
        QStringLiteral("Transaction"), quantityHeading };
    for (int i = 0; i < 4; ++i) {
        mshFlexTrans->setTextMatrix(0, cols[i], headings[i]);
        mshFlexTrans->setColWidth(cols[i], widths[i]);
    }
}

void frmAdministeredMeds::LoadPatientMedicines()
{
    // Hidden columns still carry data read by mshflexList_Click: 1 is the item code, 6 the request
    // number, 7 the quantity from the patient and 8 the ordered date.
    resetGrid(mshflexList, 9,
        { { 1, "Code", 0 }, { 2, "Description", 4000 }, { 3, "Dosage", 800 }, { 4, "Qty", 600 },
            { 5, "Administered", 1100 }, { 6, "Requestnum", 0 }, { 7, "", 0 }, { 8, "", 0 } });
    data::Connection& db = modGlobals::db();
    const QString id = idNum();
    // The insert procedure runs before the read on every load, with the same patient number.
    db.call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), { id });
    const data::Recordset rs = db.call(QStringLiteral("Station..sp_Nurse_GetPatientMedicines"), { id });
    // With no records the grid keeps its empty placeholder row, so hasRows is false and
    // setListEnabled disables the controls.
    if (rs.RecordCount() > 0)
        bind(mshflexList, rs);
    setListEnabled(hasRows(mshflexList));
}

void frmAdministeredMeds::setListEnabled(bool on)
{
    // With no medicines, the list, Save, all four grids, both checkboxes and the print button are
    // disabled together.
    for (QWidget* control : std::initializer_list<QWidget*> { mshflexList, cmdOption[0], mshflexDetails,
             mshflexMeds, mshFlexTrans, chkFromPx, chkOrder, cmdPrintMedsSheet })
        control->setEnabled(on);
}

void frmAdministeredMeds::highlightRow(ui::FlexGrid* grid, int row, int col)
{
    // Only the chosen row is painted red; the rest go back to the application's text colour.
    // Column 0 is never painted.
    const QColor normal = QApplication::palette().color(QPalette::WindowText);
    for (int r = 1; r < grid->Rows(); ++r) {
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setCellForeColor(r, c, r == row ? QColor(255, 0, 0) : normal);
    }
    // Sets the grid's current cell and focus after painting.
    grid->setRow(row);
    grid->setCol(col);
    grid->setFocus();
}

void frmAdministeredMeds::mshflexList_Click()
{
    // Clicks on the heading row, or outside the rows, change nothing.
    const int row = mshflexList->Row();
    if (row < 1 || row >= mshflexList->Rows())
        return;
    // The previous medicine's selection and labels are cleared before the new row is read.
    ResetTransactionGrids();
    SelectedIDNum.clear();
    SelectedItemCode.clear();
    SelectedRequestNum.clear();
    for (int i = 4; i <= 7; ++i)
        lblMed[i]->clear();
    txtRecievedFromPx->setText(QStringLiteral("0"));
    // Redrawing is paused during the many cell and label updates and switched on again at the end.
    mshflexList->setRedraw(false);
    const auto cell = [this, row](int col) { return mshflexList->TextMatrix(row, col); };
    // These three values drive LoadItemTransactions, LoadAdministrationDetails, the save and the
    // update.
    SelectedRequestNum = cell(6).trimmed();
    SelectedItemCode = cell(1).trimmed();
    SelectedIDNum = idNum();
    lblMed[5]->setText(QStringLiteral(" ") + cell(2));
    // Qty less the quantity from the patient in column 7. For example, Qty 10 with 2 from the
    // patient shows " 8"; cmdOption_Click then subtracts lblMed[7] from this.
    lblMed[6]->setText(QStringLiteral(" ") + vb::CStr(vb::Val(cell(4)) - vb::Val(cell(7))));
    lblMed[7]->setText(QStringLiteral(" ") + cell(5));
    lblMed[4]->setText(QStringLiteral(" ") + cell(6));
    txtRecievedFromPx->setText(cell(7));
    setPageCaption(QStringLiteral("Detailed Transaction of ( ") + cell(2) + QStringLiteral(" )"));
    LoadItemTransactions();
    LoadAdministrationDetails();
    // A non-empty ordered date checks the box. chkOrder_Click sets the picker's minimum to the
    // admission date, so the minimum is then lowered to 1900 and an order date before admission is
    // not held back.
    const QString ordered = cell(8);
    if (!ordered.isEmpty()) {
        chkOrder->setChecked(true);
        chkOrder_Click();
        const QDateTime at = vb::CDate(ordered);
        dtpOrder->setMinimumDateTime(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        dtpOrder->setDateTime(at);
        dtpOrder->setEnabled(true);
    } else {
        // With no ordered date the picker is disabled and the box unchecked; its toggled handler
        // runs only if the state changes.
        dtpOrder->setEnabled(false);
        chkOrder->setChecked(false);
    }
    highlightRow(mshflexList, row, 1);
    mshflexList->setRedraw(true);
}

void frmAdministeredMeds::LoadItemTransactions()
{
    // Same column layout as in ResetTransactionGrids, so the list looks the same whether or not
    // the item has transactions.
    resetGrid(mshflexMeds, 7,
        { { 1, "Trans. Date", 1000 }, { 2, "Drug Name", 4000 }, { 3, "Drug Code", 0 }, { 4, "Qty", 600 },
            { 5, "Administered", 0 }, { 6, "Requestnum", 0 } });
    const data::Recordset rs = modGlobals::db().call(
        QStringLiteral("Station..sp_Nurse_Get_Patient_Administered_Medicines_PerItem"),
        { idNum(), SelectedItemCode });
    if (rs.RecordCount() > 0)
        bind(mshflexMeds, rs);
    // Save is enabled only when the chosen item has transactions.
    const bool any = hasRows(mshflexMeds);
    mshflexMeds->setEnabled(any);
    cmdOption[0]->setEnabled(any);
    if (any) {
        // The first transaction is chosen automatically, so its details show without a click.
        mshflexMeds->setRow(1);
        mshflexMeds_Click();
    }
}

void frmAdministeredMeds::mshflexMeds_Click()
{
    const int row = mshflexMeds->Row();
    if (row < 1 || row >= mshflexMeds->Rows())
        return;
    clearTransGrid({ 1800, 2300, 1000, 700 }, QStringLiteral("Qty"));
    // Sends the patient number, the literal "3", the drug code from column 3 and the request
    // number from column 6 of the clicked row.
    const data::Recordset rs = modGlobals::db().call(QStringLiteral("Inventory.dbo.Drug_ListPostedDrugs"),
        { idNum(), QStringLiteral("3"), mshflexMeds->TextMatrix(row, 3), mshflexMeds->TextMatrix(row, 6) });
    bind(mshFlexTrans, rs);
    // Highlighting starts the current cell at column 0.
    highlightRow(mshflexMeds, row, 0);
}

void frmAdministeredMeds::resetDetailsGrid()
{
    // Column 5 has an empty heading but is shown at width 2000.
    resetGrid(mshflexDetails, 6,
        { { 1, "Date/Time Entered", 2000 }, { 2, "Date/Time Administered", 2000 },
            { 3, "Administered By", 2000 }, { 4, "Qty", 800 }, { 5, "", 2000 } });
}

void frmAdministeredMeds::LoadAdministrationDetails()
{
    // The grid is emptied first, so the last medicine's rows disappear even when the query returns
    // none.
    resetDetailsGrid();
    const data::Recordset rs
        = modGlobals::db().call(QStringLiteral("Station..sp_Nurse_Get_AdministeredMeds_Details"),
            { SelectedIDNum, SelectedItemCode, SelectedRequestNum });
    if (rs.RecordCount() > 0)
        bind(mshflexDetails, rs);
}

void frmAdministeredMeds::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

// Loops until care::validateUser returns a user. After each refusal, Yes starts validation again,
// and any other answer returns an empty string, which both callers treat as cancel.
QString frmAdministeredMeds::askUser(const QString& refusal)
{
    for (;;) {
        const QString user = care::validateUser();
        if (!user.isEmpty())
            return user;
        if (ui::MsgBox(refusal + QLatin1Char('\n')
                    + QStringLiteral("Are you sure you want to save this transaction?"),
                ui::vbYesNo | ui::vbInformation, kMessage)
            != ui::vbYes)
            return QString();
    }
}

void frmAdministeredMeds::cmdOption_Click(int Index)
{
    if (Index == 1) {
        Unload();
        return;
    }
    // A medicine must be chosen: without one nothing remains to administer.
    // The quantity recorded is the number typed ("1/2" is half a dose); a
    // text that is no number is refused, never read as its leading digits.
    const std::optional<double> typed = care::quantityValue(txtQuantity->text());
    // Remaining is posted minus administered. For example, posted 8 and administered 3 leave 5: a
    // quantity of 5 is accepted, 5.5 is refused.
    const double quantity = typed.value_or(0);
    const double remaining = vb::Val(lblMed[6]->text()) - vb::Val(lblMed[7]->text());
    // A missing medicine gives the same "Invalid Quantity!" message as a bad number.
    if (SelectedItemCode.isEmpty() || !typed || quantity <= 0 || quantity > remaining) {
        ui::MsgBox(QStringLiteral("Invalid Quantity!"), ui::vbInformation, kMessage);
        txtQuantity->setFocus();
        txtQuantity->selectAll();
        return;
    }
    const QString user = askUser(QStringLiteral("Administer medicine Data will not be saved! "));
    if (user.isEmpty())
        return;
    // Form_Load, which follows the save, clears this label again.
    lblInfo[2]->setText(g().TransactionUserName);
    // The validated user is passed for both of the last two parameters.
    modGlobals::db().call(QStringLiteral("Station..sp_Nurse_Save_Patient_AdministeredMedicines"),
        { SelectedIDNum, SelectedItemCode, quantity, SelectedRequestNum,
            vb::Format(dtpADM->dateTime(), kDateTimeForm), user, user });
    ui::MsgBox(QStringLiteral("Data successfully saved!"), ui::vbInformation, QString());
    // Form_Load clears the medicine labels, so remaining becomes 0 and any further quantity is
    // refused until a medicine is clicked again.
    Form_Load();
}

void frmAdministeredMeds::followChecks()
{
    // Update is available while either box is checked.
    cmdUpdate->setEnabled(chkFromPx->isChecked() || chkOrder->isChecked());
}

void frmAdministeredMeds::chkFromPx_Click()
{
    // The from-patient quantity can be typed only while its box is checked.
    txtRecievedFromPx->setEnabled(chkFromPx->isChecked());
    setCheckColour(chkFromPx);
    followChecks();
}

void frmAdministeredMeds::chkOrder_Click()
{
    // Each run sets the picker's minimum and value to the admission date, so a toggle discards an
    // order date already chosen. If the admission date does not parse, the picker is left as it
    // was.
    const QDateTime admitted = vb::CDate(care::workspace().patient().dateAdmitted);
    if (admitted.isValid()) {
        dtpOrder->setMinimumDateTime(admitted);
        dtpOrder->setDateTime(admitted);
    }
    dtpOrder->setEnabled(chkOrder->isChecked());
    setCheckColour(chkOrder);
    followChecks();
}

void frmAdministeredMeds::cmdUpdate_Click()
{
    // The update works on a chosen medicine only.
    if (SelectedRequestNum.isEmpty()) {
        ui::MsgBox(QStringLiteral("Please choose a medicine from the list."), ui::vbInformation, kMessage);
        return;
    }
    // The doctor's order date is confirmed only when it will be sent.
    if (chkOrder->isChecked()
        && ui::MsgBox(QStringLiteral("Are you sure you entered the correct Order Date of the Doctor?"),
               ui::vbYesNo | ui::vbCritical, kMessage)
            != ui::vbYes) {
        dtpOrder->setFocus();
        return;
    }
    const QString user = askUser(QStringLiteral("Transaction Data will not be saved! "));
    if (user.isEmpty())
        return;
    // A quantity from the patient of zero or less, or text that is not a number, is sent as 0.
    const double fromPatient = vb::Val(txtRecievedFromPx->text());
    // An unchecked box sends a null order date instead of the picker's value.
    const QVariant ordered
        = chkOrder->isChecked() ? QVariant(vb::Format(dtpOrder->dateTime(), kDateTimeForm)) : QVariant();
    // The first parameter is the request number read from the hidden lblMed[4].
    modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Update_PatientMedicines"),
        { qint64(vb::Val(lblMed[4]->text())), fromPatient > 0 ? fromPatient : 0.0, ordered, user });
    ui::MsgBox(QStringLiteral("Medicine : ") + lblMed[5]->text().trimmed()
            + QStringLiteral(" Successfully Updated!"),
        ui::vbOKOnly, QString());
    Form_Load();
    cmdUpdate->setEnabled(false);
}

void frmAdministeredMeds::cmdPrintMedsSheet_Click()
{
    const GlobalState& v = g();
    // The report file is found under the application path; its parameters are the patient number,
    // hospital name and hospital address.
    reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\Medication_Sheet.rpt"),
        { idNum(), v.HospitalName, v.HospitalAddress });
    reports::ShowReport(false, QStringLiteral("Medication Sheet"), false, true);
}

void frmAdministeredMeds::tabAdministered_Click()
{
    // Returning to page 0 reloads the whole form, so the chosen medicine and its grids are
    // cleared.
    tabAdministered->setTabEnabled(1, false);
    Form_Load();
}
