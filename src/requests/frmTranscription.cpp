/*
 * Takes pharmacy transcription orders for the open workspace's patient and saves them under one
 * new assessment number. Form_Load copies the patient header, resets the nine-column order grid to
 * one numbered line and puts the GridLineEditor on its Code cell. The editor works over Code to
 * Remarks, calling enterCode, enterDosage and enterQuantity; these fill the line's description,
 * dosage, quantity, unit price, amount and colGeneric cells. Save writes every complete line
 * through STATION..sp_Nurse_SaveTranscriptionNote in one transaction and closes the window. F3 and
 * Delete take lines out.
 */
#include "requests/frmTranscription.h"

#include "components/CodeSearch.h"
#include "components/CurrentUser.h"
#include "components/Drug.h"
#include "components/ItemPickList.h"
#include "components/PatientSearch.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"
#include "requests/frmRequestEntry.h"
#include "requests/frmTranscriptionStatus.h"
#include "services/PatientWindows.h"
#include "services/Workspace.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ui::CellEntry;
using ui::EnterResult;

namespace {

const QString kNotification = QStringLiteral("Notification");

// The label sits 30 twips below the box's top so its text lines up with the box's. The box is
// read-only and filled only by copyHeader.
QLineEdit* headerBox(QWidget* parent, const QString& caption, int left, int top, int labelWidth, int boxWidth)
{
    auto* label = new QLabel(caption, parent);
    ui::placeTwips(label, left, top + 30, labelWidth, 255);
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    ui::placeTwips(box, left + labelWidth, top, boxWidth, 300);
    return box;
}

} // namespace

frmTranscription::frmTranscription()
{
    setObjectName(QStringLiteral("frmTranscription"));
    setCaption(QStringLiteral("PHARMACY TRANSCRIPTION NOTES"));
    buildControls();
    configureEditor();
}

void frmTranscription::buildControls()
{
    setFixedSize(ui::twipsToPixels(12000, this), ui::twipsToPixels(6900, this));
    auto* header = new QGroupBox(this);
    ui::placeTwips(header, 120, 0, 11760, 1260);
    // Three rows of label and box.
    txtPatient = headerBox(header, QStringLiteral("Patient Name"), 60, 180, 1300, 2500);
    txtId = headerBox(header, QStringLiteral("Admission #"), 3960, 180, 1100, 1100);
    txtAccount = headerBox(header, QStringLiteral("Account #"), 6260, 180, 900, 1100);
    txtRoom = headerBox(header, QStringLiteral("Room #"), 8360, 180, 700, 900);
    txtSex = headerBox(header, QStringLiteral("Sex"), 10060, 180, 400, 400);
    txtAge = headerBox(header, QStringLiteral("Age"), 10960, 180, 400, 360);
    txtDoctor1 = headerBox(header, QStringLiteral("Admitting Dr."), 60, 540, 1300, 2500);
    txtPno = headerBox(header, QStringLiteral("Hospital #"), 3960, 540, 1100, 1100);
    txtAssessment = headerBox(header, QStringLiteral("Assessment #"), 6260, 540, 1300, 950);
    txtStatus = headerBox(header, QStringLiteral("Status"), 8560, 540, 650, 2500);
    txtDoctor2 = headerBox(header, QStringLiteral("Attending Dr."), 60, 900, 1300, 2500);
    txtDateAdmitted = headerBox(header, QStringLiteral("ADM Date"), 3960, 900, 1100, 2400);
    txtDiagnosis = headerBox(header, QStringLiteral("Diagnosis"), 7560, 900, 900, 3150);
    txtAssessment->setObjectName(QStringLiteral("txtAssessment"));

    auto* fraOrders = new QGroupBox(QStringLiteral("Orders"), this);
    ui::placeTwips(fraOrders, 120, 1320, 11760, 4000);
    mshflexEntry = new ui::FlexGrid(fraOrders);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    ui::placeTwips(mshflexEntry, 120, 260, 11520, 3620);
    txtEntry = new QLineEdit(fraOrders);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);

    auto* fraMessage = new QGroupBox(QStringLiteral("Instructions"), this);
    ui::placeTwips(fraMessage, 120, 5380, 11760, 620);
    lblMessage = new QLabel(fraMessage);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    ui::placeTwips(lblMessage, 120, 260, 11500, 300);

    cmdListTranscription = new QPushButton(QStringLiteral("List of Pending Transcription Notes"), this);
    cmdListTranscription->setObjectName(QStringLiteral("cmdListTranscription"));
    cmdListTranscription->setAutoDefault(false);
    ui::placeTwips(cmdListTranscription, 120, 6200, 3600, 480);
    ui::connectGuarded(cmdListTranscription, &QPushButton::clicked, this,
        [] { ui::forms().showModal<frmTranscriptionStatus>(); });
    // The index matches cmdMedOption_Click (0 Save, 1 Close, 2 Delete); on screen Delete sits
    // between Save and Close.
    const char* captions[] = { "&Save", "&Close", "&Delete" };
    const int lefts[] = { 7960, 10620, 9290 };
    for (int i = 0; i < 3; ++i) {
        cmdMedOption[i] = new QPushButton(QLatin1String(captions[i]), this);
        cmdMedOption[i]->setObjectName(QStringLiteral("cmdMedOption_%1").arg(i));
        cmdMedOption[i]->setAutoDefault(false);
        ui::placeTwips(cmdMedOption[i], lefts[i], 6200, 1260, 480);
        ui::connectGuarded(
            cmdMedOption[i], &QPushButton::clicked, this, [this, i] { cmdMedOption_Click(i); });
    }
    // The editor is made after the grid and its text box, which it takes over; configureEditor
    // then gives it its rules.
    entry = new ui::GridLineEditor(mshflexEntry, txtEntry, this);
}

void frmTranscription::configureEditor()
{
    // Editing covers columns Code to Remarks, the line ends at Remarks, and column 0 carries the
    // line numbers.
    entry->setColumnRange(colCode, colRemarks);
    entry->setLineEndColumn(colRemarks);
    entry->setRowNumberColumn(colLineNo);
    entry->setAppendOnLeaveBelow(colGeneric);
    // A line counts as complete by the same test save uses.
    entry->setRowComplete([this](int row) { return CompleteRow(row); });
    // The description is taken from the look-up once a code is on the line.
    entry->setLockedCheck([this](int row, int col) {
        // Once Code holds text the Description cell is locked; a line without a code lets its
        // description be typed.
        return col == colDescription && !cell(row, colCode).trimmed().isEmpty();
    });
    // Typing in a cell puts its column's prompt; placing the editor keeps the
    // prompt shown, so the opening prompt stays until the nurse types.
    connect(txtEntry, &QLineEdit::textEdited, this, [this] {
        const int col = entry->currentCol();
        static const std::map<int, QString> prompts {
            { colCode, QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>.") },
            { colDosage,
                QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>.") },
            { colQuantity, QStringLiteral("Type Quantity to request then Press <Enter>.") },
            { colRemarks, QStringLiteral("Type Addition Remarks and then Press <Enter>.") }
        };
        // Only Code, Dosage, Quantity and Remarks have prompts; typing in another column leaves
        // the last prompt shown.
        if (const auto it = prompts.find(col); it != prompts.end())
            lblMessage->setText(it->second);
    });
    // The array is indexed by column: Code 5, Description 35, Dosage 8, Quantity 3, Amount 3 and
    // Remarks 30 characters. Index 0 is not used.
    const int maxLengths[] = { 0, 5, 35, 8, 3, 3, 30 };
    for (int col = colCode; col <= colRemarks; ++col) {
        ui::ColumnRule& rule = entry->column(col);
        rule.maxLength = maxLengths[col];
        // Quantity and Amount take numbers only; every other edited column is upper-cased.
        rule.numeric = col == colQuantity || col == colAmount;
        rule.upperCase = !rule.numeric;
    }
    // Amount is never typed: the look-ups and enterQuantity work it out.
    entry->column(colAmount).locked = true;
    // Wraps a handler so that a thrown error goes through ui::guard, which answers Stay and keeps
    // the editor on the cell. This happens, for example, when the medicine list or the code search
    // is not available.
    auto step = [this](EnterResult (frmTranscription::*handler)(CellEntry&)) {
        return [this, handler](CellEntry& c) {
            return ui::guard([&] { return (this->*handler)(c); }, EnterResult::Stay);
        };
    };
    // Only Code, Dosage and Quantity get a step here; Description and Remarks are kept as typed.
    entry->column(colCode).validate = step(&frmTranscription::enterCode);
    entry->column(colDosage).validate = step(&frmTranscription::enterDosage);
    entry->column(colQuantity).validate = step(&frmTranscription::enterQuantity);
}

void frmTranscription::copyHeader()
{
    // Without an open workspace the header boxes are left as they are.
    const services::Workspace* workspace = services::openWorkspace();
    if (workspace == nullptr)
        return;
    const services::WorkspacePatient p = workspace->patient();
    txtPatient->setText(p.name);
    txtDoctor1->setText(p.doctor1);
    txtDoctor2->setText(p.doctor2);
    txtPno->setText(p.hospNum);
    txtId->setText(p.idNum);
    txtDateAdmitted->setText(p.dateAdmitted);
    txtDiagnosis->setText(p.admDiagnosis);
    txtRoom->setText(p.room);
    txtStatus->setText(p.status);
    txtSex->setText(p.sex);
    txtAge->setText(p.age);
    // The account number is taken only when a patient search is loaded.
    if (g().PatientSearch)
        txtAccount->setText(g().PatientSearch->PatientMaster().Account().AccountNumber);
}

void frmTranscription::Form_Load()
{
    copyHeader();
    ui::FlexGrid* grid = mshflexEntry;
    // The grid gets a heading row plus one line numbered "1". Widths of 1 twip all but hide Amount
    // and the last two columns.
    grid->Clear();
    grid->setCols(9);
    grid->setRows(2);
    grid->setFormatString(
        QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |"));
    grid->setTextMatrix(1, colLineNo, QStringLiteral("1"));
    const int widths[] = { 0, 900, 4900, 900, 1000, 1, 2500, 1, 1 };
    for (int col = 0; col < 9; ++col)
        grid->setColWidth(col, widths[col]);
    lblMessage->setText(
        QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."));
    PutTextBox(colCode, 1);
}

void frmTranscription::PutTextBox(int col, int row)
{
    entry->editCell(row, col);
}

QString frmTranscription::cell(int row, int col) const
{
    return mshflexEntry->TextMatrix(row, col);
}

void frmTranscription::setCell(int row, int col, const QString& text)
{
    mshflexEntry->setTextMatrix(row, col, text);
}

bool frmTranscription::CompleteRow(int row) const
{
    // Code, Dosage, Quantity and Amount must hold text, untrimmed, so a lone space counts;
    // Description and Remarks may be empty. A generic line passes with its Amount of "0".
    return !cell(row, colAmount).isEmpty() && !cell(row, colQuantity).isEmpty()
        && !cell(row, colDosage).isEmpty() && !cell(row, colCode).isEmpty();
}

QString frmTranscription::unsavedWork() const
{
    int lines = 0;
    // Row 0 is the heading; every line holding any text counts, complete or not.
    for (int row = 1; row < mshflexEntry->Rows(); ++row)
        lines += QualifiedRow(row) ? 1 : 0;
    return services::unsavedLinesPhrase(lines, QStringLiteral("transcription line"));
}

QString frmTranscription::patientKey() const
{
    // This is the admission number copied at load; it stays empty when copyHeader found no
    // workspace.
    return txtId->text().trimmed();
}

bool frmTranscription::QualifiedRow(int row) const
{
    // Every column from Code to the grid's last is checked, the hidden ones included.
    for (int col = colCode; col < mshflexEntry->Cols(); ++col)
        if (!cell(row, col).trimmed().isEmpty())
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// Line entry
// ---------------------------------------------------------------------------

EnterResult frmTranscription::enterCode(CellEntry& c)
{
    // "00" empties the cell and keeps the editor there.
    if (c.text.trimmed() == QLatin1String("00")) {
        c.text.clear();
        return EnterResult::Stay;
    }
    // Text whose value is 0 or less, such as "AMOX" (Val 0), goes to the pick list by name;
    // "12345" is searched as a code.
    const bool byName = vb::Val(c.text) <= 0;
    if (byName) {
        if (!g().DrugList)
            throw data::Error(QStringLiteral("The medicine list is not available."));
        // The pick list's choice replaces the typed text, and an empty choice keeps the editor on
        // the cell.
        c.text = g().DrugList->ShowList(c.text, false);
        if (c.text.isEmpty())
            return EnterResult::Stay;
    }
    const int row = c.row;
    // With Bygeneric on, a code found among the generics makes a generic line, and no brand
    // look-up is done.
    if (g().Bygeneric && requests::drugLookup().GenericSearch(c.text)) {
        fillGeneric(c);
        return EnterResult::MoveOn;
    }
    // A refused brand leaves the editor on the cell; fillBrand has already said why.
    if (!fillBrand(c, byName))
        return EnterResult::Stay;
    // Under Bygeneric a brand line gets dosage "PRN" (unless the settings turn default dosages
    // off) and quantity 1, so its one-unit Amount stands. Without Bygeneric the line is marked "0"
    // in colGeneric.
    if (g().Bygeneric) {
        if (!Settings().NoDefaultDosage())
            setCell(row, colDosage, QStringLiteral("PRN"));
        setCell(row, colQuantity, QStringLiteral("1"));
    } else {
        setCell(row, colGeneric, QStringLiteral("0"));
    }
    return EnterResult::MoveOn;
}

bool frmTranscription::fillBrand(CellEntry& c, bool byName)
{
    components::IDrug& drug = requests::drugLookup();
    // The search uses the typed or picked text, and the found item is then read from drug.Item().
    if (!drug.SearchDrug(c.text)) {
        ui::MsgBox(QStringLiteral("Code does not exist!"), ui::vbInformation, kNotification);
        return false;
    }
    const components::DrugItem& item = drug.Item();
    // A set Status refuses the item as inactive; the message wording differs only for a by-name
    // search under Bygeneric.
    if (item.Status) {
        ui::MsgBox(byName && g().Bygeneric
                ? QStringLiteral("Record is inactive. Please check build file of items.")
                : QStringLiteral("Record is inactive. Please check build of items."),
            ui::vbExclamation, kNotification);
        return false;
    }
    // The item's own code replaces the text, so a picked name ends as a code before the duplicate
    // test.
    c.text = item.DrugCode;
    // Codes are compared, trimmed, with every other line; a duplicate empties the text and refuses
    // the line.
    for (int r = 1; r < mshflexEntry->Rows(); ++r) {
        if (r != c.row && cell(r, colCode).trimmed() == c.text.trimmed()) {
            ui::MsgBox(QStringLiteral("Can't request the same medicine!"), ui::vbInformation, kNotification);
            c.text.clear();
            return false;
        }
    }
    // The in-patient selling price goes to both Amount and the unit price, so Amount is one unit's
    // price until a dosage or quantity changes it.
    const QString price = vb::CStr(item.Invent.SellingPriceIn);
    setCell(c.row, colCode, c.text);
    setCell(c.row, colDescription, item.DrugName);
    setCell(c.row, colAmount, price);
    setCell(c.row, colUnitPrice, price);
    return true;
}

void frmTranscription::fillGeneric(CellEntry& c)
{
    const components::GenericInfo& info = requests::drugLookup().Generic();
    // A generic keeps the code as entered, and its description is the name with the classification
    // in brackets, e.g. "Paracetamol(Analgesic)". Its price of 0 keeps every amount at 0, and it
    // is flagged "1".
    setCell(c.row, colCode, c.text);
    setCell(c.row, colDescription,
        info.GenericName + QStringLiteral("(") + info.ClassificationName + QStringLiteral(")"));
    setCell(c.row, colAmount, QStringLiteral("0"));
    setCell(c.row, colUnitPrice, QStringLiteral("0"));
    setCell(c.row, colGeneric, QStringLiteral("1"));
}

EnterResult frmTranscription::enterDosage(CellEntry& c)
{
    if (!g().CodeSearch)
        throw data::Error(QStringLiteral("The code search is not available."));
    // The dosage code is checked in the code search's dosage listing; when it is not found the
    // editor stays on the cell.
    if (!g().CodeSearch->SearchListing(c.text, components::DosageSearch)) {
        ui::MsgBox(QStringLiteral("Dosage code does not exist!"), ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    const components::Dosage dosage = g().CodeSearch->DosageRecord();
    // The record's code replaces the typed text.
    c.text = dosage.ResultCode;
    setCell(c.row, colDosage, dosage.ResultCode);
    // The quantity comes from the dosage's frequency. For example, frequency "3" at unit price
    // 12.5 gives Amount "37.5", while a frequency that is not a number gives Amount 0.
    setCell(c.row, colQuantity, dosage.Frequency);
    // The amount follows the quantity the frequency set.
    setCell(c.row, colAmount, vb::CStr(vb::Val(dosage.Frequency) * vb::Val(cell(c.row, colUnitPrice))));
    return EnterResult::MoveOn;
}

EnterResult frmTranscription::enterQuantity(CellEntry& c)
{
    // Zero, a negative number or non-numeric text (Val 0) is refused, and the editor stays on the
    // cell.
    if (vb::Val(c.text) <= 0) {
        ui::MsgBox(
            QStringLiteral("Quantity should be greater than zero(0)!"), ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    setCell(c.row, colQuantity, c.text);
    // For example, quantity "2" at unit price 12.5 gives Amount "25"; a generic line stays at 0.
    setCell(c.row, colAmount, vb::CStr(vb::Val(cell(c.row, colUnitPrice)) * vb::Val(c.text)));
    return EnterResult::MoveOn;
}

// ---------------------------------------------------------------------------
// Buttons and keys
// ---------------------------------------------------------------------------

void frmTranscription::Form_KeyDown(int& KeyCode, int)
{
    // Only F3 is handled, and KeyCode is set to 0 so the key goes no further.
    if (KeyCode != ui::vbKeyF3)
        return;
    KeyCode = 0;
    const int row = mshflexEntry->Row();
    // The grid's current row is taken before the deletion, and an error is caught by ui::guard.
    ui::guard([this, row] { DeleteRow(row); });
}

void frmTranscription::DeleteRow(int row)
{
    if (row <= 1 || mshflexEntry->Rows() <= 2)
        entry->clearRow(1, colCode);
    else
        entry->removeRow(row);
    // Either way, the editor then goes to the Code cell of the last line.
    entry->editCell(entry->lastRow(), colCode);
}

void frmTranscription::cmdMedOption_Click(int Index)
{
    // An error from any button is reported through ReportError and the window stays open; a save
    // that throws stops before commit().
    try {
        if (Index == 0)
            save();
        else if (Index == 1)
            Unload();
        else if (Index == 2)
            deleteLine();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmTranscription::deleteLine()
{
    const int row = mshflexEntry->Row();
    // The heading row, or a line with nothing from Code on, cannot be deleted.
    if (row < 1 || !QualifiedRow(row)) {
        ui::MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
            ui::vbInformation, kNotification);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure to delete the request?"), ui::vbQuestion | ui::vbYesNo,
            QStringLiteral("Confirmation"))
        != ui::vbYes)
        return;
    // With more than one line the line is removed; the only line is emptied from Code.
    if (mshflexEntry->Rows() > 2)
        entry->removeRow(row);
    else
        entry->clearRow(row, colCode);
    txtEntry->clear();
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        setCell(r, colLineNo, QString::number(r));
}

void frmTranscription::save()
{
    std::vector<int> rows;
    // Only complete lines are written; incomplete ones are skipped without a message as long as
    // one line is complete.
    for (int row = 1; row < mshflexEntry->Rows(); ++row)
        if (CompleteRow(row))
            rows.push_back(row);
    // Nothing complete: nothing is numbered or written, and the user is told so.
    if (rows.empty()) {
        ui::MsgBox(QStringLiteral("There is no complete order to save. Nothing was saved."),
            ui::vbInformation, kNotification);
        return;
    }
    // The server date is read first because every line's time is taken from it.
    modGlobals::LoadServerDate();
    data::Connection& db = modGlobals::db();
    // The counter and each line's write run inside this one transaction, which is committed only
    // after the last line.
    data::Transaction transaction(db);
    // The assessment number is "AS" followed by the next counter value, e.g. "AS1024", and every
    // line of this save shares it.
    const QString assessment = QStringLiteral("AS")
        + QString::number(data::takeCounter(
            db, QStringLiteral("BILLING..tbAssessmentNum"), QStringLiteral("AssessmentNum")));
    const GlobalState& v = g();
    // Without a patient search the doctor code goes as ""; without a current user the user goes as
    // "".
    const QString doctor = v.PatientSearch ? v.PatientSearch->Admission().AttendingDoctor1().Code : QString();
    const QString user = v.CurrentUser ? v.CurrentUser->EmployeeCode() : QString();
    const QString when = vb::dbDateTime(v.ServerDate);
    // Each complete line is one call, with the same time, station, assessment and room; the
    // remaining values come from the line's cells, with the generic flag trimmed.
    for (int row : rows) {
        db.call(QStringLiteral("STATION..sp_Nurse_SaveTranscriptionNote"),
            { txtPno->text(), txtId->text(), QStringLiteral("I"), cell(row, colCode), cell(row, colAmount),
                cell(row, colQuantity), cell(row, colDosage), QStringLiteral(" "), when, QStringLiteral("PH"),
                doctor, QStringLiteral(" "), user, cell(row, colRemarks), cell(row, colDescription),
                v.StationCode, QStringLiteral("Y"), cell(row, colGeneric).trimmed(), assessment,
                txtRoom->text() });
    }
    transaction.commit();
    // The new assessment number is shown, then the message, and then the window closes.
    txtAssessment->setText(assessment);
    ui::MsgBox(QStringLiteral("Transcription successfully saved!"), ui::vbInformation, kNotification);
    Unload();
}
