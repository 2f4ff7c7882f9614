// The cash assessment window: layout, opening, loading, what it words and does
// its own way in the entry grid's rules, the list of assessments entered, the
// save and the buttons. The line entry is the engine's (LineEntryWindow) with
// the assessment's own steps in frmCashAssessmentEntry.cpp.
#include "assessments/frmCashAssessment.h"

#include "charges/ChargePosting.h"

#include "assessments/AssessmentList.h"
#include "assessments/AssessmentSave.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/ColumnRoom.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Vb.h"
#include "services/CdfSummary.h"
#include "services/PatientWindows.h"
#include "services/UserAccess.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace charges;

namespace {

const QString kEntryFormat
    = QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");
const QString kNotification = QStringLiteral("Notification");
constexpr int kListRestColumn = 5; // the description

} // namespace

frmCashAssessment::frmCashAssessment()
{
    setCaption(QStringLiteral("Cash Assessment Entry"));
    buildControls();
    newEditor();
}

frmCashAssessment::~frmCashAssessment() = default;

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

void frmCashAssessment::ShowPrepared(const services::PreparedWindow& prepared)
{
    if (!services::releaseForPatient(ui::forms().find<frmCashAssessment>(), prepared.header.txtId))
        return;
    ui::forms().get<frmCashAssessment>().applyPrepared(prepared);
}

void frmCashAssessment::applyPrepared(const services::PreparedWindow& prepared)
{
    lvwDepartments->clear();
    addDepartments(prepared.departments);
    lblDeptCode->setText(prepared.stationCode);
    if (!prepared.caption.isEmpty())
        setCaption(prepared.caption);
    copy(prepared.header);
    Show();
    Get_Charges();
    PutTextBox(colDept, mshflexEntry->Row() > 0 ? mshflexEntry->Row() : 1);
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void frmCashAssessment::buildControls()
{
    setMinimumSize(1000, 660);
    resize(1180, 700);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->addWidget(build(this));

    // Departments | entry grid over the message.
    auto* middle = new QHBoxLayout;
    auto* fraDepartments = new QGroupBox(QStringLiteral("Department Codes"), this);
    auto* departmentsBox = new QVBoxLayout(fraDepartments);
    newDepartmentList(fraDepartments, 50);
    departmentsBox->addWidget(lvwDepartments);
    newStationLabel(fraDepartments);
    departmentsBox->addWidget(lblDeptCode);
    fraDepartments->setFixedWidth(240);
    middle->addWidget(fraDepartments);

    auto* entryColumn = new QVBoxLayout;
    auto* fraEntry = new QGroupBox(this);
    auto* entryBox = new QVBoxLayout(fraEntry);
    newEntryGrid(fraEntry);
    entryBox->addWidget(mshflexEntry);
    entryColumn->addWidget(fraEntry, 1);
    auto* fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    auto* messageBox = new QVBoxLayout(fraMessage);
    newPromptLabel(fraMessage);
    messageBox->addWidget(lblMessage);
    entryColumn->addWidget(fraMessage);
    middle->addLayout(entryColumn, 1);
    page->addLayout(middle, 1);

    // The assessments entered | the buttons.
    auto* bottom = new QHBoxLayout;
    fraList = new QGroupBox(QStringLiteral("List of Cash Assessment Entered"), this);
    auto* listBox = new QVBoxLayout(fraList);
    listPages = new QStackedWidget(fraList);
    newList(listPages);
    listPages->addWidget(mshflexList);
    newListMessage(QStringLiteral("No Assessment Entered"), listPages);
    listPages->addWidget(txtMessage);
    listBox->addWidget(listPages, 1);
    lblNote = new QLabel(
        QStringLiteral("Note  :  To cancel assessment, click on the list of cash assessment entered.Use the "
                       "Arrow Keys to choose and then press the Enter Key or Double Click the Assessment.."),
        fraList);
    lblNote->setWordWrap(true);
    listBox->addWidget(lblNote);
    bottom->addWidget(fraList, 1);

    auto* buttons = new QVBoxLayout;
    const char* captions[] = { "&Save", "&Ignore", "E&xit", "&Refresh", "&Delete" };
    const int order[] = { 0, 4, 1, 3, 2 }; // top to bottom
    for (const int index : order) {
        Command1[index] = newCommandButton(index, captions[index]);
        Command1[index]->setMinimumWidth(150);
        buttons->addWidget(Command1[index]);
    }
    buttons->addStretch(1);
    auto* options = new QHBoxLayout;
    newOptionButtons(this);
    options->addWidget(cmdOption[0]);
    options->addWidget(cmdOption[1]);
    buttons->addLayout(options);
    buttons->addWidget(cmdCDF);
    bottom->addLayout(buttons);
    page->addLayout(bottom, 1);
}

// ---------------------------------------------------------------------------
// Loading, the grid reset and the list
// ---------------------------------------------------------------------------

void frmCashAssessment::Form_Load()
{
    txtEntry->clear();
    modGlobals::LoadStationSettings();
    ResetEntryGrid();
    cmdCDF->setEnabled(services::ComputeCDF(g().IDNum, g().HospNum));
}

void frmCashAssessment::Form_Activate()
{
    ui::guard([this] { Get_Charges(); });
}

QString frmCashAssessment::entryFormat() const
{
    return kEntryFormat;
}

int frmCashAssessment::lineEndColumn() const
{
    return g().IsShowAmount && g().isAllowEditAmount ? colAmount : colQuantity;
}

void frmCashAssessment::Get_Charges()
{
    ui::FlexGrid* list = mshflexList;
    list->setRedraw(false);
    list->Clear();
    list->setRows(2);
    const std::vector<int> widths = listWidths();
    list->setCols(int(widths.size()));
    const data::Recordset rs = listRows();
    const bool hasRows = !rs.EOF();
    if (hasRows)
        list->setFromRecordset(rs);
    for (int col = 0; col < int(widths.size()) && col < list->Cols(); ++col)
        list->setColWidth(col, widths[col]);
    list->setRedraw(true);
    if (!list->isColumnHidden(kListRestColumn))
        ui::giveRestOfWidth(*list, kListRestColumn, widths[kListRestColumn]);
    list->setEnabled(hasRows);
    listPages->setCurrentWidget(hasRows ? static_cast<QWidget*>(mshflexList) : txtMessage);
    if (hasRows) {
        cmdOption[1]->setVisible(true);
        list->setRow(1);
    }
}

data::Recordset frmCashAssessment::listRows() const
{
    return modGlobals::db().call(QStringLiteral("STATION..sp_RR_AssessmentStatus"), { txtId->text() });
}

// Line, patient, department, item, description, number, quantity, user,
// date, amount, status. The short columns are as wide as their headings and
// values; the description takes what they leave (kListRestColumn), so that
// the status shows.
std::vector<int> frmCashAssessment::listWidths() const
{
    constexpr int fit = 300; // widened to the heading and the values
    return { 1, fit, 2500, fit, fit, g().IsShowAmount ? 1500 : 0, fit, fit, fit, fit, fit, fit };
}

assessments::AssessmentListWindow frmCashAssessment::listWindow()
{
    assessments::AssessmentListWindow window;
    window.list = mshflexList;
    window.header = chargeHeader(lblDeptCode->text());
    window.revokeButton = cmdOption[1];
    window.reload = [this] { Get_Charges(); };
    return window;
}

LineEntryRules frmCashAssessment::rules() const
{
    const WindowTexts texts = windowTexts();
    LineEntryRules r;
    r.unknownDepartment
        = QStringLiteral("Department code does not exist. Please refer to the list of department codes.");
    r.zeroPrice = QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\n"
                                 "Please contact EDP for further assistance.");
    r.sameService = QStringLiteral("Can't charge the same service.");
    r.arStation = QStringLiteral("ERM");
    r.unsavedLine = QStringLiteral("assessment line");
    r.nothingToDelete = texts.nothingToDelete;
    r.deleteQuestion = texts.deleteQuestion;
    r.deleteTitle = texts.deleteTitle;
    return r;
}

frmCashAssessment::WindowTexts frmCashAssessment::windowTexts() const
{
    return { QStringLiteral("Are you sure to leave Cash Assessment?"),
        QStringLiteral("Row cannot be deleted because there are no entries yet."),
        QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE") };
}

// ---------------------------------------------------------------------------
// The entry grid's rules
// ---------------------------------------------------------------------------

// A grid holding AssessmentMaxItems rows (when set) gets no further row.
bool frmCashAssessment::rowMayComplete(int row) const
{
    const int limit = g().AssessmentMaxItems;
    return (limit == 0 || mshflexEntry->Rows() <= limit) && CompleteRow(row);
}

// F3: no question. The current line goes (the only line is emptied instead);
// the lines are numbered again and the editor goes to the last line.
void frmCashAssessment::DeleteRow(int row)
{
    if (row < 1 || row >= mshflexEntry->Rows())
        return;
    removeLine(row);
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        setCell(r, colLineNo, vb::Str(r));
    PutTextBox(colDept, mshflexEntry->Rows() - 1);
}

// ---------------------------------------------------------------------------
// Buttons and keys
// ---------------------------------------------------------------------------

void frmCashAssessment::Command1_Click(int Index)
{
    switch (Index) {
    case 0:
        saveAssessment();
        break;
    case 1:
        ignoreAll();
        break;
    case 2: {
        const QString question = windowTexts().exitQuestion;
        if (question.isEmpty()
            || ui::MsgBox(question, ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2,
                   QStringLiteral("Confirmation"))
                == ui::vbYes)
            Unload();
        break;
    }
    case 3:
        Get_Charges();
        break;
    case 4:
        deleteLine();
        break;
    default:
        break;
    }
}

void frmCashAssessment::cmdOption_Click(int Index)
{
    assessments::AssessmentListWindow window = listWindow();
    if (Index == 0)
        assessments::reprintAssessment(window);
    else
        assessments::revokeAssessment(window);
}

void frmCashAssessment::ignoreAll()
{
    ResetEntryGrid();
    if (txtEntry->isVisible())
        txtEntry->setFocus();
}

// The checks before anything is asked: a blank grid, a line without a
// quantity, no description, no complete line, no counter row. The refusal's
// message is shown; true (with the lines read) when the save may go on.
bool frmCashAssessment::passesGridChecks(
    std::vector<ChargeLine>& lines, const QString& blankGrid, const QString& blankData)
{
    ui::FlexGrid* grid = mshflexEntry;
    if (vb::Trim(cell(1, colDept)).isEmpty() && grid->Rows() == 2) {
        ui::MsgBox(blankGrid, ui::vbExclamation, kNotification);
        grid->setFocus();
        return false;
    }
    if (!linesForSave(lines))
        return false;
    if (!anyDescribed(lines)) {
        ui::MsgBox(blankData, ui::vbExclamation, kNotification);
        grid->setFocus();
        return false;
    }
    // Lines without a price or quantity are never saved: a grid of only such
    // lines would save nothing under a fresh number.
    if (std::none_of(
            lines.begin(), lines.end(), [this](const ChargeLine& l) { return CompleteRow(l.row); })) {
        ui::MsgBox(QStringLiteral("There is no complete line to save. Each line needs a department code, an "
                                  "item, a quantity and a unit price above zero."),
            ui::vbExclamation, kNotification);
        grid->setFocus();
        return false;
    }
    if (!assessments::hasAssessmentCounter(modGlobals::db())) {
        ui::MsgBox(QStringLiteral("The station's assessment counter is missing, so no assessment number can "
                                  "be taken. Nothing was saved. Please notify your IT department."),
            ui::vbCritical, kNotification);
        return false;
    }
    return true;
}

void frmCashAssessment::saveAssessment()
{
    std::vector<ChargeLine> lines;
    if (!passesGridChecks(lines, QStringLiteral("Can't save a blank charge! Please enter a charge first."),
            QStringLiteral("Can't save a blank data! Please enter assessment first.")))
        return;
    if (!charges::confirmChargesEntered())
        return;
    if (!userAccess::ValidateTransactionUserOrGiveUp(QStringLiteral("Selected charge(s) will not be saved! ")
                + QStringLiteral("\r\n") + QStringLiteral("Are you sure you want to save this Charge(s)?"),
            QStringLiteral("Message")))
        return;

    const charges::ChargeHeader header = chargeHeader(lblDeptCode->text());
    QString number;
    const modGlobals::SaveWatch save;
    try {
        modGlobals::LoadServerDate();
        number = assessments::saveAssessmentLines(modGlobals::db(), saveContext(header), lines);
    } catch (const std::exception& error) {
        // Nothing of the save stays written: the lines are still in the grid.
        save.reportError(error);
        return;
    }
    finishSave(header, number, QString());
}

// The save's context: the header, the validated user, the server date and
// the station; the print buffer filled when slips are printed.
assessments::AssessmentContext frmCashAssessment::saveContext(const charges::ChargeHeader& header) const
{
    assessments::AssessmentContext context;
    context.header = header;
    context.userId = g().TransactionUserID;
    context.serverDate = g().ServerDate;
    context.stationCode = g().StationCode;
    context.fillPrintBuffer = g().IsPrintChargeSlip;
    return context;
}

// After a save: a fresh grid, the slip (when slips are printed) with its
// last parameter `slipNote`, the list reloaded.
void frmCashAssessment::finishSave(
    const charges::ChargeHeader& header, const QString& number, const QString& slipNote)
{
    const QDateTime savedAt = g().ServerDate;
    Form_Load();
    if (txtEntry->isVisible())
        txtEntry->setFocus();
    try {
        if (g().IsPrintChargeSlip) {
            const charges::SlipSigner signer { g().TransactionUserID, g().TransactionUserName,
                QStringLiteral("ORIGINAL COPY") };
            QVariantList values = assessments::assessmentSlipParameters(header, number, savedAt, signer);
            values.last() = slipNote;
            assessments::showAssessmentSlip(QStringLiteral("\\Reports\\Assessment_Slip_BlankForm.rpt"),
                values, QStringLiteral("Print Assessment Slip"));
        }
        Get_Charges();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}
