/*
 * Specializes the charge-entry window frmCharge for late charges on a discharged patient's or
 * out-patient's account. Search Patient runs frmSearchRecievable, which fills the shared
 * receivable patient; takesPatient and LoadReceivablePatient then fill the header from the
 * admission or visit, and Get_Charges reloads the posted list. The rules overrides set the
 * late-charge station "NIC" and AR type "3" for entry and cancelling. Saving checks the patient
 * and lines, posts them under one charge slip number while clearing LateCharges, then prints the
 * slip with the receivable patient's membership, company and admission type put in the globals.
 */
#include "receivables/frmRecievable.h"

#include "charges/ChargePosting.h"
#include "charges/ChargePricing.h"
#include "charges/ChargeSlipNumber.h"
#include "charges/TwipsLayout.h"
#include "components/PatientSearchData.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "receivables/ReceivablePatient.h"
#include "receivables/frmSearchRecievable.h"
#include "services/PatientWindows.h"
#include "services/UserAccess.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

using namespace charges;
namespace ps = components::patientsearch;

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kMessageTitle = QStringLiteral("MESSAGE");
// Month/day/year with a 12-hour clock, e.g. 03/05/2024 02:30:00 PM, used for the admission and
// discharge boxes.
const QString kDateForm = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
// The station code of late charges on the charging rows.
const QString kLateChargeStation = QStringLiteral("NIC");
// The kind of AR code of a late charge.
const QString kLateChargeARType = QStringLiteral("3");

QString dateText(const QDateTime& when)
{
    // An invalid date time shows as an empty box instead of a formatted text.
    return when.isValid() ? vb::Format(when, kDateForm) : QString();
}

// Rounded to two decimals as the amount step compares them.
double twoDecimals(double value)
{
    // Formatting with "#####.##" rounds halves away from zero on the 15-digit decimal form, and
    // Val reads the text back: 2.675 becomes "2.68" and then 2.68; 0.5 becomes ".5", which Val
    // still reads as 0.5.
    return vb::Val(vb::Format(value, QStringLiteral("#####.##")));
}

QString birthText(const QDate& date)
{
    // The date is paired with a midnight time so only mm/dd/yyyy shows; an invalid date gives an
    // empty text.
    return date.isValid() ? vb::Format(QDateTime(date, QTime()), QStringLiteral("mm/dd/yyyy")) : QString();
}

// The checks before anything is written; true when the save may go on.
bool passesChecks(frmRecievable& window, const std::vector<ChargeLine>& lines)
{
    // Lines without a price are never posted: a grid of only such lines has
    // nothing to save.
    const bool anyComplete
        = std::any_of(lines.begin(), lines.end(), [](const ChargeLine& l) { return l.isComplete(); });
    // A described line and a complete line are both needed; on failure focus goes back to the
    // entry grid so a charge can be typed.
    if (!anyDescribed(lines) || !anyComplete) {
        ui::MsgBox(QStringLiteral("Can't save a blank data! Please enter charges first."), ui::vbExclamation,
            kNotification);
        window.mshflexEntry->setFocus();
        return false;
    }
    // Checked before anything is written, so a missing counter stops the save while nothing is
    // posted yet.
    if (!hasChargeSlipCounter()) {
        ui::MsgBox(QStringLiteral("The station's charge slip counter is missing, so no charge slip number "
                                  "can be taken. Please notify your IT department."),
            ui::vbCritical, kNotification);
        return false;
    }
    return true;
}

bool userValidated()
{
    // The text warns that the charges will not be saved and asks whether to go on; false stops the
    // save.
    return userAccess::ValidateTransactionUserOrGiveUp(
        QStringLiteral("Selected charge(s) will not be saved! ") + QStringLiteral("\r\n")
            + QStringLiteral("Are you sure you want to save this Charge(s)?"),
        QStringLiteral("Message"));
}

// Runs `print` with the slip's patient values (membership, company,
// admission type) taken from the receivable patient; the workspace's own
// values are put back afterwards, also when the print fails.
void withSlipValues(const receivables::ReceivablePatient& patient, const std::function<void()>& print)
{
    // The destructor puts the saved globals back during stack unwinding, so an exception thrown by
    // print still leaves the workspace values as they were.
    struct Restore
    {
        QString membership = g().PatientMembership, company = g().CompanyName, admType = g().PatientAdmType;
        ~Restore()
        {
            g().PatientMembership = membership;
            g().CompanyName = company;
            g().PatientAdmType = admType;
        }
    } restore;
    // Overwritten only after Restore has copied the old values.
    g().PatientMembership = patient.Membership;
    g().CompanyName = patient.CompanyName;
    g().PatientAdmType = patient.AdmType;
    print();
}

} // namespace

frmRecievable::frmRecievable()
{
    // Takes over the inherited buttons: each Command1 button gets a new caption, and its earlier
    // clicked connections are dropped so only the handlers below run.
    setCaption(QStringLiteral("Recievable Update"));
    // The department label holds "NIC" but stays hidden; the CDF button is hidden too.
    lblDeptCode->setText(kLateChargeStation);
    lblDeptCode->hide();
    cmdCDF->hide();
    const char* captions[] = { "&Save", "&View Packages", "E&xit", "Search Patient", "&Delete", "&Refresh" };
    for (int i = 0; i < 6; ++i) {
        QPushButton* button = Command1[i];
        button->setText(QLatin1String(captions[i]));
        QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    }
    // Save, Exit, Search Patient and Refresh get this window's own handlers, while View Packages
    // and Delete go to the inherited Command1_Click with their button index.
    ui::connectGuarded(Command1[0], &QPushButton::clicked, this, [this] { saveReceivables(); });
    ui::connectGuarded(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    // Exit unloads only when nothing is unsaved or the user answers Yes.
    ui::connectGuarded(Command1[2], &QPushButton::clicked, this, [this] {
        if (leaveConfirmed())
            Unload();
    });
    ui::connectGuarded(Command1[3], &QPushButton::clicked, this, [this] { searchPatient(); });
    ui::connectGuarded(Command1[4], &QPushButton::clicked, this, [this] { Command1_Click(4); });
    ui::connectGuarded(Command1[5], &QPushButton::clicked, this, [this] { Get_Charges(); });
    // Save stays disabled until LoadReceivablePatient finds an admission or visit.
    Command1[0]->setEnabled(false);
    // The prompts of late-charge entry; other columns keep the prompt shown.
    entry->setOnPlaced([this](int, int col) {
        // Looked up by the placed column; an unlisted column such as colDescription leaves
        // lblMessage showing the last prompt.
        const std::pair<int, const char*> prompts[]
            = { { colDept, "Type the Charging Code..(See Department Codes for the list)" },
                  { colItemCode,
                      "Type the Service Code or First letters of Service Name then Press the <Enter> Key" },
                  { colQuantity, "Type how many quantity to charge..." },
                  { colAmount, "Type the total amount to charge....." } };
        for (const auto& [column, text] : prompts) {
            if (column == col)
                lblMessage->setText(QLatin1String(text));
        }
    });
    // Enter in the description (open only before the first department is
    // taken) stores nothing: the editor moves on.
    entry->column(colDescription).validate = [](ui::CellEntry&) { return ui::EnterResult::MoveOn; };
    // The first option button's inherited handler is replaced so that cmdOption_Click(0) runs with
    // the receivable patient's membership, company and admission type in the globals, restored
    // afterwards.
    QObject::disconnect(cmdOption[0], &QPushButton::clicked, nullptr, nullptr);
    ui::connectGuarded(cmdOption[0], &QPushButton::clicked, this,
        [this] { withSlipValues(receivables::receivablePatient(), [this] { cmdOption_Click(0); }); });
}

LineEntryRules frmRecievable::rules() const
{
    // Starts from frmCharge's rules and changes only the late-charge items: the NIC station and AR
    // type 3, the messages and titles, keeping an unknown department, setting visitsPayOutPrice,
    // and turning off superviseTypedPrice, askStatHoliday and checkPostedToday.
    LineEntryRules r = frmCharge::rules();
    r.arStation = kLateChargeStation;
    r.arType = kLateChargeARType;
    r.unknownDepartment = QStringLiteral("Department code does not exist.");
    r.unknownDepartmentTitle = kNotification;
    r.keepUnknownDepartment = true;
    r.hideEditorOnKeptDepartment = true;
    r.zeroPrice = QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\n"
                                 "Please contact EDP for further assistance.");
    r.sameService = QStringLiteral("Can't charge the same service!");
    r.pickedItemMissing = QStringLiteral("Code does not exist.");
    r.inactiveTypedTitle = QStringLiteral("Message");
    r.samePickedItem = QStringLiteral("Can't charge the same Medicine/Supply.");
    r.visitsPayOutPrice = true;
    r.priceFloorButtons = ui::vbInformation;
    r.priceFloorTitle = kNotification;
    r.superviseTypedPrice = false;
    r.hideEditorOnRefusedQuantity = true;
    r.nothingToDeleteTitle = kMessageTitle;
    r.deleteTitle = kMessageTitle;
    r.askStatHoliday = false;
    r.checkPostedToday = false;
    r.oxygenTitle = QStringLiteral("Message");
    r.unsavedLine = QStringLiteral("late charge line");
    return r;
}

RevokeRules frmRecievable::revokeRules() const
{
    // Starts from a default RevokeRules, not the parent's. The validate and supervisor retries
    // share one question, and a cancellation uses the same NIC station and AR type 3 as the
    // posting.
    RevokeRules r;
    const QString cancelRetry = QStringLiteral("Selected charge(s) will not be cancelled! ")
        + QStringLiteral("\r\n") + QStringLiteral("Are you sure you want to Cancel this Charge(s)?");
    r.alreadyZero = QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero!");
    r.alreadyZeroTitle = QStringLiteral("Message");
    r.question = QStringLiteral("Are you sure you want to Cancel this Charge?");
    r.validateRetry = cancelRetry;
    r.supervisorRetry = cancelRetry;
    r.retryTitle = QStringLiteral("Message");
    r.noRight = QStringLiteral("Sorry you don't have access right to Cancel Charge(s)!");
    r.noRightTitle = QStringLiteral("Message");
    r.arStation = kLateChargeStation;
    r.arType = kLateChargeARType;
    r.chargeDate = true;
    return r;
}

QString frmRecievable::reprintCaption() const
{
    return QStringLiteral("RE-Print ChargeSlip");
}

bool frmRecievable::ExcemptCol(int /*row*/, int col) const
{
    // The row plays no part; only the first six entries of LockedCols decide.
    const auto compared = LockedCols.begin() + 6;
    return std::find(LockedCols.begin(), compared, col) != compared;
}

void frmRecievable::departmentTaken(int /*row*/, const QString& dept)
{
    // With amount editing allowed, the unit price is locked and the amount is open. For "MD" the
    // amount is locked and the unit price is open. Otherwise both are locked, and the line number
    // and description are locked in every case.
    if (g().isAllowEditAmount)
        LockedCols = { colLineNo, colDescription, colUnitPrice };
    else if (dept.trimmed() == QLatin1String("MD"))
        LockedCols = { colLineNo, colDescription, colAmount };
    else
        LockedCols = { colLineNo, colDescription, colUnitPrice, colAmount };
}

int frmRecievable::lineEndColumn() const
{
    // The editor's last column of a line: the amount only when amounts are both shown and
    // editable, else the quantity.
    return g().IsShowAmount && g().isAllowEditAmount ? colAmount : colQuantity;
}

ui::EnterResult frmRecievable::enterAmount(ui::CellEntry& c)
{
    const int row = c.row;
    // An "OX" row takes its amount as it stands, with no checks.
    if (cell(row, colDept).trimmed() == QLatin1String("OX"))
        return ui::EnterResult::MoveOn;
    // Text that is not numeric counts as 0 and is therefore refused as not greater than zero.
    const double typed = vb::IsNumeric(c.text) ? vb::CDbl(c.text) : 0.0;
    if (!(typed > 0)) {
        ui::MsgBox(
            QStringLiteral("Amount should be greater than zero(0)!"), ui::vbInformation, kNotification);
        return ui::EnterResult::Stay;
    }
    // The unit price and the quantity must be numbers (else the error box).
    const double unitPrice = vb::CDbl(cell(row, colUnitPrice));
    const double quantity = vb::CDbl(cell(row, colQuantity));
    const double typedAmount = twoDecimals(typed);
    // The least accepted amount is unit price × quantity rounded to two decimals, and any positive
    // amount passes when there is no unit price. E.g. price 12.50 and quantity 3 give a least
    // amount of 37.5, so 40 is stored and 30 is refused.
    const double least = unitPrice == 0 ? typedAmount : twoDecimals(unitPrice * quantity);
    if (typedAmount > 0 && typedAmount >= least) {
        // With no unit price, the price is derived as amount / quantity: amount 40 and quantity 4
        // give 10. A zero quantity in that case raises the division error instead.
        if (unitPrice == 0 && quantity == 0)
            throw data::Error(QStringLiteral("Division by zero"));
        setCell(row, colAmount, numberText(typed));
        if (unitPrice == 0)
            setCell(row, colUnitPrice, numberText(typed / quantity));
        return ui::EnterResult::MoveOn;
    }
    ui::MsgBox(QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price!"),
        ui::vbInformation, kNotification);
    // On refusal the cell is reset to quantity × unit price, unrounded, and the editor stays on
    // the cell.
    c.text = numberText(quantity * unitPrice);
    setCell(row, colAmount, c.text);
    return ui::EnterResult::Stay;
}

bool frmRecievable::leaveConfirmed()
{
    // With nothing unsaved the window closes without a question; otherwise No is the default
    // button, so Enter keeps the window open.
    if (unsavedWork().isEmpty())
        return true;
    return ui::MsgBox(QStringLiteral("The late charges entered are not saved yet. Are you sure to leave "
                                     "Recievable Update?"),
               ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, QStringLiteral("Confirmation"))
        == ui::vbYes;
}

void frmRecievable::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The close box asks as Exit does; the program's own ending has listed
    // the unsaved lines already.
    if (UnloadMode == ui::vbFormControlMenu && !leaveConfirmed())
        Cancel = 1;
}

void frmRecievable::ShowWindow()
{
    ui::forms().show<frmRecievable>();
}

void frmRecievable::Form_Load()
{
    // Cleared before the parent's load so that no earlier pick survives a reopened window; the
    // charging codes then fill the department list.
    receivables::receivablePatient().clear();
    frmCharge::Form_Load();
    LoadChargingCodes();
    // The posted list shows its headings before a patient is chosen.
    Get_Charges();
}

void frmRecievable::Form_Activate()
{
    // The posted list is the header patient's: it is reloaded with the header.
}

void frmRecievable::Form_Unload(int& /*Cancel*/)
{
    // The search window closes with this one, and the patient is cleared so the next opening
    // starts with none.
    ui::forms().unload<frmSearchRecievable>();
    receivables::receivablePatient().clear();
}

void frmRecievable::LoadChargingCodes()
{
    // Fills lvwDepartments with one row per charging code, RevenueID then ItemName; each item is
    // owned by the tree it is created in.
    lvwDepartments->clear();
    data::Recordset rs = modGlobals::db().call(QStringLiteral("STATION..sp_RR_ChargingCodes"), {});
    for (; !rs.EOF(); rs.MoveNext())
        new QTreeWidgetItem(
            lvwDepartments, { rs.text(QStringLiteral("RevenueID")), rs.text(QStringLiteral("ItemName")) });
}

void frmRecievable::searchPatient()
{
    receivables::ReceivablePatient& patient = receivables::receivablePatient();
    // Copied before the modal search because the search writes the shared receivable patient. If
    // this window refuses the new patient to keep typed lines, the copy is put back so the header
    // and the patient stay in step.
    const receivables::ReceivablePatient before = patient;
    frmSearchRecievable& search = ui::forms().get<frmSearchRecievable>();
    search.ShowModal();
    // The header and posted list reload only when both numbers are set after the search.
    if (patient.picked()) {
        if (takesPatient(patient.IDNum)) {
            LoadReceivablePatient();
            Get_Charges();
        } else {
            patient = before;
        }
    }
    if (txtEntry->isVisible())
        txtEntry->setFocus();
}

bool frmRecievable::takesPatient(const QString& idNum)
{
    // An empty header or the same patient takes the pick at once. Otherwise the user must agree to
    // lose the typed late charges, after which the entry box and grid are cleared.
    const QString holder = patientKey();
    if (holder.isEmpty() || services::samePatient(holder, idNum))
        return true;
    // The late charges typed are the header patient's: they never stay
    // under another patient's header.
    if (!services::confirmWindowWorkLost(*this,
            QStringLiteral("The late charges are of %1. Load patient %2 and lose them?")
                .arg(holder, idNum.trimmed())))
        return false;
    txtEntry->clear();
    ResetEntryGrid();
    return true;
}

void frmRecievable::LoadReceivablePatient()
{
    receivables::ReceivablePatient& patient = receivables::receivablePatient();
    data::Connection& db = modGlobals::db();
    // The boxes are cleared first, then filled from the admission for a non-visit number or from
    // the visit; loaded records whether either one was found.
    clearBoxes();
    const QString idNum = vb::Trim(patient.IDNum);
    bool loaded = false;
    auto fillPatient = [&](const ps::PatientRow& p) {
        txtPatient->setText(ps::completeName(p.lastname, p.firstName, p.middleName));
        txtSex->setText(p.sex);
        txtStatus->setText(p.civilStatus.Description);
        txtDob->setText(birthText(p.birthDate));
        txtAge->setText(ps::completedYears(p.birthDate, p.serverDate));
        txtPno->setText(p.hospNum);
    };
    if (!ps::isVisitNumber(idNum)) {
        if (const auto admission = ps::readAdmission(db, idNum)) {
            loaded = true;
            // A missing patient record leaves the name boxes empty, but the admission still counts
            // as loaded.
            const auto p = ps::readPatient(db, admission->hospNum);
            if (p) {
                fillPatient(*p);
                txtBloodType->setText(p->bloodType);
            }
            // Set from the admission even when the patient row already filled it.
            txtPno->setText(admission->hospNum);
            txtDiagnosis->setText(admission->history.AdmittingDiagnosis);
            txtId->setText(admission->idNum);
            txtRoom->setText(admission->room.RoomID);
            txtDateAdmitted->setText(dateText(admission->admissionDate));
            txtDateDischarged->setText(dateText(admission->dischargeDate));
            txtDoctor1->setText(admission->admittingDoctor.CompleteName);
            txtDoctor2->setText(admission->attendingDoctor1.CompleteName);
            txtDoctor3->setText(admission->attendingDoctor2.CompleteName);
            // The diet is read by the number just put in txtId, the admission's own number.
            const data::Recordset diet = db.open(
                QStringLiteral(
                    "SELECT tbCoDiet.Diet,tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
                    "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = "
                    "tbCoDiet.DietID where tbpatient2.Idnum = ?"),
                { txtId->text() });
            if (!diet.EOF())
                txtAdiet->setText(diet.text(QStringLiteral("Diet")));
        }
    } else if (const auto visit = ps::readVisit(db, idNum)) {
        loaded = true;
        if (const auto p = ps::readPatient(db, visit->hospNum))
            fillPatient(*p);
        txtPno->setText(visit->hospNum);
        txtId->setText(visit->idNum);
        // A visit has no room, so ER/OPD is shown instead.
        txtRoom->setText(QStringLiteral("ER/OPD"));
        txtDoctor1->setText(visit->doctor1.CompleteName);
        txtDoctor2->setText(visit->doctor1.CompleteName);
        txtDoctor3->setText(visit->doctor3.CompleteName);
        txtDateAdmitted->setText(dateText(visit->admissionDate));
        txtDateDischarged->setText(dateText(visit->dischargeDate));
    }
    for (QLineEdit* box : { txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtDiagnosis })
        box->setCursorPosition(0);
    if (loaded) {
        // Membership and admission type are refreshed only for a loaded header; a call with no row
        // keeps the earlier values.
        const data::Recordset rs = db.call(
            QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"), { vb::Trim(txtId->text()) });
        if (!rs.EOF()) {
            patient.Membership = rs.text(QStringLiteral("Membership"));
            patient.AdmType = rs.text(QStringLiteral("ADMType"));
        }
    }
    // Save works on a loaded header only.
    Command1[0]->setEnabled(loaded);
}

QString frmRecievable::saveReceivables()
{
    // Returns the posted charge slip number, or an empty text when a check, a question or the
    // posting stops the save.
    if (vb::Trim(txtId->text()).isEmpty() || vb::Trim(txtPno->text()).isEmpty()) {
        ui::MsgBox(QStringLiteral("No patient is selected. Please click Search Patient first."),
            ui::vbExclamation, kNotification);
        return {};
    }
    // Only the empty row waiting for the first line.
    if (mshflexEntry->Rows() == 2 && !CompleteRow(1)) {
        ui::MsgBox(QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first....."), ui::vbExclamation,
            QString());
        mshflexEntry->setFocus();
        return {};
    }
    std::vector<ChargeLine> lines;
    // linesForSave fills lines from the grid, and passesChecks needs a described line, a complete
    // line and the slip counter.
    if (!linesForSave(lines) || !passesChecks(*this, lines))
        return {};
    // Every row is checked before a number is taken.
    for (const ChargeLine& line : lines) {
        // Lines without a department are not checked, and a pharmacy-revenue line needs a dosage
        // ID.
        if (line.dosageId.isEmpty() && !vb::Trim(line.deptCode).isEmpty()
            && modGlobals::IsPharmacyRevenue(line.deptCode)) {
            ui::MsgBox(QStringLiteral("DOSAGE ID for ") + line.description
                    + QStringLiteral(" is empty. The system can't process the specified item."),
                ui::vbCritical, kNotification);
            return {};
        }
    }
    // The entered charges are confirmed before the user check; either refusal stops the save with
    // nothing written.
    if (!charges::confirmChargesEntered() || !userValidated())
        return {};

    // Header and patient are copied now so the slip printed later shows them as they stood at the
    // save.
    const ChargeHeader posted = header();
    const receivables::ReceivablePatient kept = receivables::receivablePatient();
    // Save stays off while posting and is turned back on both after a failure and after success.
    Command1[0]->setEnabled(false);
    QString slip;
    const modGlobals::SaveWatch save;
    try {
        // The server date is read first and is taken again as postedAt for the slip.
        modGlobals::LoadServerDate();
        // The charging rows go under "NIC" (the header's station); the
        // oxygen monitoring rows under the station's own code.
        PostingContext context = currentPostingContext(posted);
        const bool visit = ps::isVisitNumber(posted.idNum);
        // "O" is used for a visit number and "I" for an admission.
        context.patientType = visit ? QStringLiteral("O") : QStringLiteral("I");
        context.allowEditAmount = false;
        // Runs after each posted line and sets LateCharges to 0 on the patient's tbOutPatient or
        // tbPatient row.
        context.afterEachLine = [&] {
            modGlobals::db().execute(
                QStringLiteral(" Update Patient_Data..%1 Set LateCharges = 0 Where IDNum =?")
                    .arg(visit ? QStringLiteral("tbOutPatient") : QStringLiteral("tbPatient")),
                { vb::Trim(posted.idNum) });
        };
        // Unused package items are saved only when package rows exist and the first row has text
        // in column 1; they go under the slip number that postLines hands to the callback.
        const bool unusedItems
            = HasPackageRows() && !vb::Trim(mshflexPackageItems->TextMatrix(1, 1)).isEmpty();
        slip = postLines(modGlobals::db(), context, lines, [&](const QString& number) {
            if (unusedItems)
                SaveUnusedPackageItems(number);
        });
    } catch (const std::exception& error) {
        // Nothing of the save stays written: the lines are still in the grid.
        save.reportError(error);
        Command1[0]->setEnabled(true);
        return {};
    }

    // Read after the posting, so it is the date LoadServerDate just loaded.
    const QDateTime postedAt = g().ServerDate;
    // The grid is emptied and the sequence reloaded before printing, since the lines are already
    // posted.
    mshflexEntry->Clear();
    LoadSequence();
    Command1[0]->setEnabled(true);
    if (txtEntry->isVisible())
        txtEntry->setFocus();
    // A failure while printing or reloading is reported but leaves the posted lines in place, and
    // the slip number is still returned.
    try {
        // The slip carries the membership, company and admission type as
        // they stood at the save.
        // Always the pre-printed form: RRNoPreprinted governs the reprint only.
        withSlipValues(kept, [&] { printChargeSlip(posted, slip, postedAt, SlipForm::Preprinted); });
        Get_Charges();
        modGlobals::LoadNextChargeSlip();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
    return slip;
}
