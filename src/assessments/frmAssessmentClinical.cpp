/*
 * Implements the clinical-department assessment window on top of frmCashAssessment, replacing its
 * captions, list, line entry and save. A line is entered from left to right: the department, then
 * the item code through enterItem, which branches by department to a stock item, a doctor, a
 * service or an exam; then the quantity through enterQuantity and, for a doctor, a typed unit
 * price through enterUnitPrice. Most item branches end in completeLine, where a unit price that is
 * not positive drops the line through refuse. m_statYes carries the last Stat/Holiday answer from
 * enterQuantity to every later applyStat. saveAssessment validates the grid and the user, then
 * saves with its own completeness test, four extra arguments per line and the joined exam remarks
 * passed on to finishSave.
 */
#include "assessments/frmAssessmentClinical.h"

#include "assessments/AssessmentSave.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "charges/ChargePricing.h"
#include "charges/LineEntrySteps.h"
#include "charges/frmPSIReading.h"
#include "components/CodeSearch.h"
#include "components/Drug.h"
#include "components/ItemPickList.h"
#include "components/PatientSearch.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/PatientWindows.h"
#include "services/UserAccess.h"
#include "services/clsSettings.h"
#include "services/frmRequestingDoctor.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace charges;
using ui::CellEntry;
using ui::EnterResult;

namespace {

const QString kNotification = QStringLiteral("Notification");
// Entry grid columns filled by completeLine from the remarks dialog and sent by the save as the
// last two extra arguments.
constexpr int colSpecimenID = 15;
constexpr int colExamRemarks = 16;

void info(const QString& text)
{
    ui::MsgBox(text, ui::vbInformation, kNotification);
}

// "FOR " + department + ": " + remarks per line, joined by ", ".
QString remarksText(const QList<QPair<QString, QString>>& lines)
{
    QString text;
    // "FOR " starts only the first part, tested on the trimmed text: lines ("LB", "fasting") and
    // ("XR", "") give "FOR LB: fasting, FOR XR: ".
    for (const auto& [dept, remarks] : lines)
        text += (text.trimmed().isEmpty() ? QStringLiteral("FOR ") : QStringLiteral(", FOR ")) + dept
            + QStringLiteral(": ") + remarks;
    return text;
}

} // namespace

frmAssessmentClinical::frmAssessmentClinical()
{
    setCaption(QStringLiteral("Assessment Entry For Clinical Department"));
    fraList->setTitle(QStringLiteral("List of Charges Entered"));
}

void frmAssessmentClinical::ShowPrepared(const services::PreparedWindow& prepared)
{
    // The caption is cleared on a copy, leaving the caller's prepared window untouched.
    services::PreparedWindow own = prepared;
    own.caption.clear();
    // A false result from releaseForPatient, given any open window of this kind and the new
    // patient's ID, ends here and opens nothing.
    if (!services::releaseForPatient(ui::forms().find<frmAssessmentClinical>(), own.header.txtId))
        return;
    ui::forms().get<frmAssessmentClinical>().applyPrepared(own);
}

void frmAssessmentClinical::Form_Load()
{
    txtEntry->clear();
    // The requesting doctor is cleared on load because saveAssessment reads these globals into
    // every line it writes.
    g().RequestingDoctorCode.clear();
    g().RequestingDoctorName.clear();
    modGlobals::LoadStationSettings();
    ResetEntryGrid();
    cmdCDF->setEnabled(false);
}

// Department, item, quantity, unit price and amount present; a doctor's line
// also needs its fee typed (a price above 0).
bool frmAssessmentClinical::CompleteRow(int row) const
{
    // Any of the five cells empty makes the row incomplete.
    for (const int col : { colAmount, colUnitPrice, colQuantity, colItemCode, colDept }) {
        if (cell(row, col).isEmpty())
            return false;
    }
    // A doctor's line with unit price 0 is incomplete; any other department's line passes with a
    // price of "0" as long as the five cells are filled.
    return vb::Trim(cell(row, colDept)) != QLatin1String("MD") || vb::Val(cell(row, colUnitPrice)) > 0;
}

frmCashAssessment::WindowTexts frmAssessmentClinical::windowTexts() const
{
    // The first text is left empty; the others are the delete messages and the confirmation
    // caption.
    return { QString(), QStringLiteral("Row can not be deleted because there are no entries yet."),
        QStringLiteral("Are you sure to delete this item?"), QStringLiteral("Confirmation") };
}

data::Recordset frmAssessmentClinical::listRows() const
{
    // The list rows for the window's ID number, with "RR" as the procedure's second argument.
    return modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"),
        { txtId->text(), QStringLiteral("RR") });
}

std::vector<int> frmAssessmentClinical::listWidths() const
{
    // Thirteen widths, one per list column; the sixth, index 5, is 3000 only with IsShowAmount and
    // 0 otherwise.
    return { 1, 1000, 2500, 1000, 1000, g().IsShowAmount ? 3000 : 0, 1000, 1000, 2200, 1900, 1000, 1000,
        4000 };
}

assessments::AssessmentListWindow frmAssessmentClinical::listWindow()
{
    // Starts from the cash window's list settings and overrides only the texts, the icon,
    // No-reload and the slip remarks.
    assessments::AssessmentListWindow window = frmCashAssessment::listWindow();
    window.texts.reprintRevoked
        = QStringLiteral("Can't reprint this asssessment. It is already been REVOKED.");
    window.texts.revokeRevoked = QStringLiteral("Can't revoke this asssessment. It is already been REVOKED.");
    window.texts.revokeProcessed
        = QStringLiteral("Can't revoke this Assessment. It is already been PROCESSED BY the CASHIER.");
    window.texts.revokeRetry = QStringLiteral("Selected Assessment(s) were not revoked! \r\n"
                                              "Are you sure you want to revoke this Assessment(s)?");
    window.texts.noRight = QStringLiteral("Sorry, you don't have access right to revoke Assessment(s)!");
    window.texts.revokeIcon = ui::vbInformation;
    // Answering No to the revoke question reloads the list in this window.
    window.texts.reloadOnNo = true;
    // Every line of the same number, in list order, revoked ones included.
    window.slipRemarks = [list = mshflexList](int current) {
        QList<QPair<QString, QString>> lines;
        const QString number = vb::Trim(list->TextMatrix(current, 6));
        // Rows from 1 on, so row 0 is taken as the heading; each row with the same trimmed number
        // in column 6 adds its department from column 3 and its remarks from column 12.
        for (int row = 1; row < list->Rows(); ++row) {
            if (vb::Trim(list->TextMatrix(row, 6)) == number)
                lines.append({ list->TextMatrix(row, 3), list->TextMatrix(row, 12) });
        }
        return remarksText(lines);
    };
    return window;
}

QString frmAssessmentClinical::prompt(int col) const
{
    // Prompts for the department, item code and quantity columns; any other column gets none.
    switch (col) {
    case colDept:
        return QStringLiteral("Type the Department Code.(See Department Codes for the list)");
    case colItemCode:
        return QStringLiteral(
            "Type the Service Code or First letters of Service Name then Press the <Enter> Key.");
    case colQuantity:
        return QStringLiteral("Type quantity to charge.");
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// Item look-up
// ---------------------------------------------------------------------------

// A visit number ends with "B".
bool frmAssessmentClinical::outPatient() const
{
    // Trimmed first, so trailing spaces after the "B" still count as a visit.
    return vb::Trim(txtId->text()).endsWith(QLatin1Char('B'));
}

QString frmAssessmentClinical::rateLetter() const
{
    // A visit always uses rate letter "A"; an admission uses its room's classification.
    if (outPatient())
        return QStringLiteral("A");
    return modGlobals::GetRoomClassification(txtRoom->text());
}

EnterResult frmAssessmentClinical::enterItem(CellEntry& c)
{
    // The department cell decides the lookup: an unknown department skips it, a department with a
    // revenue location takes a stock item, "MD" a doctor and any other a service or exam.
    const QString dept = cell(c.row, colDept);
    if (!DepartmentExists(dept))
        return EnterResult::MoveOn;
    if (modGlobals::GetRevenueLocation(dept.trimmed()))
        return enterClinicalStockItem(c);
    if (dept == QLatin1String("MD")) {
        // A doctor's line is priced by hand: the editor goes on to its unit price.
        components::ICodeSearch& search = codeSearch();
        // A failed search keeps the editor on the item cell.
        if (!search.SearchListing(c.text, components::DoctorSearch))
            return EnterResult::Stay;
        const components::Doctor& doctor = search.DoctorRecord();
        c.text = doctor.ResultCode;
        setCell(c.row, colItemCode, doctor.ResultCode);
        setCell(c.row, colDescription,
            doctor.Lastname.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
        // The doctor's fee starts at 0: CompleteRow keeps the line incomplete until enterUnitPrice
        // takes a positive fee.
        setCell(c.row, colUnitPrice, QStringLiteral("0"));
        return EnterResult::MoveOn;
    }
    return enterServiceOrExam(c);
}

EnterResult frmAssessmentClinical::enterClinicalStockItem(CellEntry& c)
{
    const int row = c.row;
    // The line is searched and stocked at the global revenue location.
    const QString location = g().RevenueLocation;
    // A failed pick and a failed search give the same message.
    if (!pickStockCode(c, location) || !searchStockItem(c.text, location, txtId->text())) {
        info(QStringLiteral("Code does not exist."));
        return EnterResult::Stay;
    }
    const components::DrugItem item = drugLookup().Item();
    c.text = item.DrugCode;
    // c.text now holds the found code, so the duplicate test uses the looked-up code rather than
    // what was typed.
    if (sameItemRefused(row, c.text, QStringLiteral("Can't charge the same medicine/supply.")))
        return EnterResult::Stay;
    if (!stockLeft(item))
        return EnterResult::Stay;
    setCell(row, colItemCode, item.DrugCode);
    setCell(row, colDescription, item.DrugName);
    // The outpatient price applies only with SupplyRateBasePType set and a visit number.
    const QString price = stockItemPrice(item, row, Settings().SupplyRateBasePType() && outPatient());
    setCell(row, colUnitPrice, price);
    setCell(row, colQuantity, QStringLiteral("1"));
    // Quantity starts at 1, so the amount equals the unit price.
    setCell(row, colAmount, numberText(vb::Val(price)));
    setCell(row, colInvLocation, location);
    setCell(row, colARCode, QString());
    // A price that is not positive drops the line through refuse.
    if (vb::Val(cell(row, colUnitPrice)) > 0)
        return EnterResult::MoveOn;
    return refuse(c, QString());
}

namespace {

// The departments whose exams are looked up in their own catalogue.
struct SectionExamKind
{
    const char* dept;
    qint32 kind;
    // The ICodeSearch getter that returns the exam found by this kind's search.
    const components::SectionExamItem& (components::ICodeSearch::*record)() const;
};

const SectionExamKind* sectionExamKindOf(const QString& dept)
{
    using components::ICodeSearch;
    // Departments are matched exactly against the caller's trimmed code.
    static const SectionExamKind kinds[] = {
        { "CT", components::CTExamSearch, &ICodeSearch::CTExamRecord },
        { "HS", components::HSExamSearch, &ICodeSearch::HSExamRecord },
        { "NU", components::NuclearExamSearch, &ICodeSearch::NuclearExamRecord },
        { "PT", components::PTExamSearch, &ICodeSearch::PTExamRecord },
        { "PA", components::RTSExamSearch, &ICodeSearch::RTSExamRecord },
    };
    for (const SectionExamKind& kind : kinds) {
        if (dept == QLatin1String(kind.dept))
            return &kind;
    }
    return nullptr;
}

} // namespace

EnterResult frmAssessmentClinical::enterServiceOrExam(CellEntry& c)
{
    const int row = c.row;
    const QString dept = cell(row, colDept).trimmed();
    const QString letter = rateLetter();
    components::ICodeSearch& search = codeSearch();
    // The section is set before any search below runs.
    search.setOtherSectionID(dept);
    const QString typed = c.text.trimmed();
    // The unit price is written only when the rates hold a rate for the line's letter; otherwise
    // the cell keeps its value.
    auto price = [&](const components::ExamRates& rates) {
        double rate = 0;
        if (rates.Rate(letter, rate))
            setCell(row, colUnitPrice, numberText(rate));
    };
    // The found code goes into c.text before Check_Code; a duplicate shows the given message and
    // leaves the cells unchanged.
    auto take = [&](const QString& code, const QString& name, const QString& duplicate) {
        c.text = code;
        if (Check_Code(c.text)) {
            info(duplicate);
            return false;
        }
        setCell(row, colItemCode, code);
        setCell(row, colDescription, name);
        return true;
    };
    // Every department is first searched as an other-revenue service, pharmacy and central supply
    // included; the department branches below run only when that search fails.
    if (search.SearchListing(typed, components::OtherRevenueSearch)) {
        const components::OtherRevenueItem service = search.OtherRevenueRecord();
        if (!take(service.ResultCode, service.OtherRevenue, QStringLiteral("Can't charge the same service.")))
            return EnterResult::Stay;
        if (g().PatientSearch)
            g().PatientSearch->Admission().Refresh();
        price(service);
        return completeLine(c);
    }
    // Pharmacy and central supply not found as a service are looked up as stock without a
    // location.
    if (dept == QLatin1String("PH") || dept == QLatin1String("CS"))
        return enterUnlocatedStockItem(c);
    const QString sameExam = QStringLiteral("Can't charge the same exam.");
    if (dept == QLatin1String("LB")) {
        if (!search.SearchListing(typed, components::LabExamSearch))
            return EnterResult::Stay;
        const components::LabExamItem exam = search.LabExamRecord();
        if (!take(exam.ResultCode, exam.LabExam, sameExam))
            return EnterResult::Stay;
        price(exam);
    } else if (dept == QLatin1String("XR")) {
        if (!search.SearchListing(typed, components::XrayExamSearch))
            return EnterResult::Stay;
        const components::XrayExamItem exam = search.XrayExamRecord();
        if (!take(exam.ResultCode, exam.XrayExam, sameExam))
            return EnterResult::Stay;
        price(exam);
        // Yes adds 100 to the unit price, so a rate of 450 becomes 550; completeLine then derives
        // the amount from it.
        if (ui::MsgBox(QStringLiteral("Use Portable Machine?"), ui::vbInformation | ui::vbYesNo,
                QStringLiteral("Message"))
            == ui::vbYes)
            setCell(row, colUnitPrice, numberText(vb::Val(cell(row, colUnitPrice)) + 100));
    } else if (dept == QLatin1String("US")) {
        if (!search.SearchListing(typed, components::UltrasoundSearch))
            return EnterResult::Stay;
        const components::UltrasoundItem exam = search.UltrasoundRecord();
        if (!take(exam.ResultCode, exam.UltraExam, sameExam))
            return EnterResult::Stay;
        price(exam);
    } else if (const SectionExamKind* kind = sectionExamKindOf(dept)) {
        if (!search.SearchListing(typed, kind->kind))
            return EnterResult::Stay;
        const components::SectionExamItem exam = (search.*kind->record)();
        if (!take(exam.ResultCode, exam.Exam, sameExam))
            return EnterResult::Stay;
        price(exam);
    }
    // A department matching no branch reaches completeLine with nothing looked up, so unless its
    // unit price cell already holds a positive value the zero-price rule drops the line.
    return completeLine(c);
}

// The pharmacy or central supply listed as a clinical department without an
// inventory location: a medicine by its code alone, a supply chosen from
// central supply's list. Priced at its selling price (no package rate, no
// stock test, no location on the line), then completed as a service line.
EnterResult frmAssessmentClinical::enterUnlocatedStockItem(CellEntry& c)
{
    const int row = c.row;
    const bool pharmacy = cell(row, colDept).trimmed() == QLatin1String("PH");
    // The same code is passed to the supply list and to the drug search.
    const QString centralSupply = QStringLiteral("21");
    components::IDrug& drug = drugLookup();
    bool found = false;
    if (pharmacy) {
        found = drug.SearchDrug(c.text);
    } else {
        // Thrown when the list component is absent, as codeSearch and drugLookup do for theirs.
        if (!g().SupplyList)
            throw data::Error(QStringLiteral("The supply list is not available."));
        // The code chosen in the list replaces the typed text before the search.
        c.text = g().SupplyList->ShowList(c.text, false, centralSupply);
        found = drug.SearchDrug(c.text, centralSupply);
    }
    if (!found) {
        info(QStringLiteral("Code does not exist."));
        return EnterResult::Stay;
    }
    const components::DrugItem item = drug.Item();
    // An item whose Status is set is refused as inactive.
    if (item.Status) {
        ui::MsgBox(QStringLiteral("Record is inactive. Please check build file of items."), ui::vbExclamation,
            QStringLiteral("Message"));
        return EnterResult::Stay;
    }
    c.text = item.DrugCode;
    // The duplicate test uses the found code; only the message's last character differs between
    // pharmacy and supply.
    if (Check_Code(c.text)) {
        info(pharmacy ? QStringLiteral("Can't charge the same item!")
                      : QStringLiteral("Can't charge the same item."));
        return EnterResult::Stay;
    }
    setCell(row, colDescription, item.DrugName);
    setCell(row, colItemCode, item.DrugCode);
    // The same outpatient rule as for located stock picks the out or in selling price.
    const bool outPrice = Settings().SupplyRateBasePType() && outPatient();
    setCell(
        row, colUnitPrice, numberText(outPrice ? item.Invent.SellingPriceOut : item.Invent.SellingPriceIn));
    return completeLine(c);
}

// Quantity 1, the amount, the remarks (and a laboratory exam's specimen),
// then the zero-price rule.
EnterResult frmAssessmentClinical::completeLine(CellEntry& c)
{
    const int row = c.row;
    setCell(row, colARCode, QString());
    // The quantity is forced to 1 here, so the amount equals the unit price; enterQuantity
    // recomputes it later.
    setCell(row, colQuantity, QStringLiteral("1"));
    setCell(row, colAmount, numberText(vb::Val(cell(row, colQuantity)) * vb::Val(cell(row, colUnitPrice))));
    // The remarks dialog is asked for each completed line, after the amount is set.
    const frmClinicalAssessmentRemarks::Answer answer = frmClinicalAssessmentRemarks::AskFor(
        vb::Trim(cell(row, colItemCode)), vb::Trim(cell(row, colDept)));
    setCell(row, colSpecimenID, answer.specimenId);
    setCell(row, colExamRemarks, answer.remarks);
    if (vb::Val(cell(row, colUnitPrice)) > 0)
        return EnterResult::MoveOn;
    return refuse(c, QString());
}

// The zero-price rule: the line is dropped and the editor goes back to its department.
EnterResult frmAssessmentClinical::refuse(CellEntry& c, const QString&)
{
    ui::MsgBox(QStringLiteral("Record(s) indicate that the amount of the item is zero. \r\n"
                              "Please contact EDP for further assistance."),
        ui::vbCritical, QStringLiteral("Message"));
    // restartLine sends the editor back to the line's department.
    restartLine(c);
    return EnterResult::Stay;
}

// ---------------------------------------------------------------------------
// Quantity and unit price
// ---------------------------------------------------------------------------

void frmAssessmentClinical::applyStat(int row)
{
    const double q = vb::Val(cell(row, colQuantity));
    const double p = vb::Val(cell(row, colUnitPrice));
    // Uses the last Stat/Holiday answer in m_statYes, whichever line it was given for.
    setCell(row, colAmount, numberText(statHolidayAmount(q, p, m_statYes)));
}

EnterResult frmAssessmentClinical::enterQuantity(CellEntry& c)
{
    const int row = c.row;
    const QString dept = cell(row, colDept).trimmed();
    const double typed = vb::Val(c.text);
    bool pressureLine = false;
    // A refused quantity hides the entry box; a click on a cell brings it back.
    auto stay = [&](const QString& message) {
        if (!message.isEmpty())
            info(message);
        c.text.clear();
        entry->hideEditor();
        txtEntry->clear();
        return EnterResult::Stay;
    };
    const QString notPositive = QStringLiteral("Quantity should be greater than zero(0)!");
    if (dept == QLatin1String("OX")) {
        const double unitPrice = vb::Val(cell(row, colUnitPrice));
        // The default button is No, so a plain Enter treats the line as non-PSI oxygen.
        if (ui::MsgBox(QStringLiteral("Is this a PSI Oxygen?"),
                ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Confirmation"))
            == ui::vbYes) {
            setCell(row, colPSIFlag, QStringLiteral("1"));
            // Both answers clear the reading columns before new readings are taken.
            entry->clearRow(row, colInitialReading, colTankNum);
            const int consumed = frmPSIReading::AskFor(
                *mshflexEntry, row, cell(row, colItemCode), cell(row, colDescription));
            // A picker closed without readings charges one unit price for one unit.
            setCell(row, colQuantity, consumed > 0 ? vb::Str(consumed) : QStringLiteral("1"));
            setCell(row, colAmount, numberText(consumed < 100 ? unitPrice : unitPrice * consumed / 100.0));
            // Only a line with readings keeps its amount when Stat/Holiday is applied below.
            pressureLine = consumed > 0;
        } else {
            if (const QString refusal = quantityRefusal(c.text, notPositive); !refusal.isEmpty())
                return stay(refusal);
            setCell(row, colPSIFlag, QStringLiteral("0"));
            entry->clearRow(row, colInitialReading, colTankNum);
            // The amount uses the numeric value of the typed text, while the quantity cell keeps
            // the text as typed.
            setCell(row, colAmount, numberText(typed * unitPrice));
            setCell(row, colQuantity, c.text);
        }
    } else {
        if (dept == QLatin1String("LB")) {
            const double most = modGlobals::GetLabMaxQty(cell(row, colItemCode));
            // For example, with a maximum of 3, quantities 0 and 4 are refused and 3 passes.
            if (typed <= 0 || typed > most)
                return stay(
                    QStringLiteral("Quantity should be > 0 and <= ") + vb::Str(most) + QStringLiteral("!"));
        }
        if (const QString refusal = quantityRefusal(c.text, notPositive); !refusal.isEmpty())
            return stay(refusal);
        // The stock of the line's own item.
        if (g().AllowZeroOnHand && modGlobals::GetRevenueLocation(dept)) {
            const QString location = cell(row, colInvLocation).trimmed();
            if (drugLookup().SearchDrug(
                    cell(row, colItemCode), location.isEmpty() ? g().RevenueLocation : location)
                && !hasStockForQuantity(drugLookup().Item(), typed)) {
                setCell(row, colQuantity, QString());
                return stay(QString()); // the stock message was shown
            }
        }
        setCell(row, colAmount, numberText(typed * vb::Val(cell(row, colUnitPrice))));
        setCell(row, colQuantity, c.text);
    }
    // The question is asked only with the global isstat set, and its answer is kept for later
    // applyStat calls.
    if (g().isstat) {
        m_statYes = askYesNo(QStringLiteral("Is it Stat/Holiday?"));
        // A line read by pressure keeps its amount; Yes adds 30 % to it.
        if (pressureLine) {
            if (m_statYes)
                setCell(row, colAmount, numberText(vb::Val(cell(row, colAmount)) * 1.3));
        } else {
            // Recomputes the amount from quantity and unit price, so a non-PSI line's amount is
            // set again with the stat answer applied.
            applyStat(row);
        }
    }
    // A doctor's line goes on to its fee.
    if (dept == QLatin1String("MD"))
        entry->editCell(row, colUnitPrice);
    return dept == QLatin1String("MD") ? EnterResult::Stay : EnterResult::MoveOn;
}

// Oxygen lines are priced by their readings: the typed price is not taken.
EnterResult frmAssessmentClinical::enterUnitPrice(CellEntry& c)
{
    const int row = c.row;
    if (cell(row, colDept).trimmed() == QLatin1String("OX"))
        return EnterResult::MoveOn;
    // A typed fee that is not positive is refused and the editor stays.
    if (vb::Val(c.text) <= 0) {
        info(QStringLiteral("Quantity should be greater than zero(0)."));
        return EnterResult::Stay;
    }
    setCell(row, colUnitPrice, c.text);
    // The amount is recomputed with the new price and the last Stat/Holiday answer.
    applyStat(row);
    // A complete line adds a new row to the grid.
    if (CompleteRow(row))
        entry->addRow(row);
    // The editor moves to the next row's department, or back to this row's on the last row.
    if (row < mshflexEntry->Rows() - 1)
        entry->editCell(row + 1, colDept);
    else
        entry->editCell(row, colDept);
    return EnterResult::Stay;
}

// ---------------------------------------------------------------------------
// Save
// ---------------------------------------------------------------------------

void frmAssessmentClinical::saveAssessment()
{
    // passesGridChecks fills the lines to save, or shows one of the two messages and stops the
    // save.
    std::vector<ChargeLine> lines;
    if (!passesGridChecks(lines, QStringLiteral("Can't save a blank charge! Please enter charges."),
            QStringLiteral("Can't save a blank data! Please enter charges first.")))
        return;
    // The requesting doctor window opens before validation, because the doctor it leaves in the
    // globals is copied below.
    if (Settings().ClinAssessRequireDx())
        ui::forms().showModal<frmRequestingDoctor>();
    if (!userAccess::ValidateTransactionUserOrGiveUp(
            QStringLiteral("You have entered invalid user information. Entered charges were not saved! ")
                + QStringLiteral("\r\n") + QStringLiteral("Are you sure you want to save these charges?"),
            QStringLiteral("Confirmation")))
        return;
    const charges::ChargeHeader header = chargeHeader(lblDeptCode->text());
    QList<QPair<QString, QString>> remarks;
    QString number;
    const modGlobals::SaveWatch save;
    try {
        modGlobals::LoadServerDate();
        assessments::AssessmentContext context = saveContext(header);
        // This window always numbers from AssessNum with the "RR" format, whatever
        // FifteenCSlipFormat says.
        context.chargeSlipNumbers = false;
        // CompleteRow replaces ChargeLine::isComplete, so a doctor's line without a positive fee
        // is neither counted nor written.
        context.complete = [this](const ChargeLine& l) { return CompleteRow(l.row); };
        // Copied now, so every line of this save gets the same doctor.
        const QString doctorCode = g().RequestingDoctorCode;
        const QString doctorName = g().RequestingDoctorName;
        // Besides its four extra arguments, each written line adds its department and remarks to
        // remarks, which is captured by reference; the list therefore holds exactly the saved
        // lines, in save order.
        context.moreArguments = [this, doctorCode, doctorName, &remarks](const ChargeLine& l) {
            remarks.append({ l.deptCode, cell(l.row, colExamRemarks) });
            return QVariantList { doctorCode, doctorName, cell(l.row, colExamRemarks),
                cell(l.row, colSpecimenID) };
        };
        // The number is "" when no line was complete and nothing was written.
        number = assessments::saveAssessmentLines(modGlobals::db(), context, lines);
    } catch (const std::exception& error) {
        // After an error the save ends here, and finishSave is not reached.
        save.reportError(error);
        return;
    }
    // The joined remarks come from the written lines only, in the order they were saved.
    finishSave(header, number, remarksText(remarks));
}
