// The cash assessment's line entry: what Enter does in the department, item,
// quantity and unit price cells of the entry grid, with the item look-up and
// pricing by department (stock items, doctors' fees, other revenue). The
// grid line editor runs these as its column rules and moves on after them
// (MoveOn) or leaves the editor where it is (Stay).
#include "assessments/frmCashAssessment.h"
#include "charges/ChargePricing.h"
#include "charges/LineEntrySteps.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmPSIReading.h"
#include "components/CodeSearch.h"
#include "components/Drug.h"
#include "components/ItemPickList.h"
#include "components/PatientSearch.h"
#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLineEdit>

using namespace charges;
using ui::CellEntry;
using ui::EnterResult;

namespace {

const QString kNotification = QStringLiteral("Notification");

} // namespace

// The line is dropped: columns 1 to 14 emptied, the editor back on its department.
void frmCashAssessment::restartLine(CellEntry& c)
{
    entry->clearRow(c.row, colDept);
    c.text.clear();
    entry->editCell(c.row, colDept);
}

bool frmCashAssessment::zeroPriceRefused(CellEntry& c)
{
    if (vb::Val(cell(c.row, colUnitPrice)) > 0 || g().IsShowAmount)
        return false;
    ui::MsgBox(QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\n"
                              "Please contact EDP for further assistance."),
        ui::vbCritical, QStringLiteral("Message"));
    restartLine(c);
    return true;
}

// ---------------------------------------------------------------------------
// Department
// ---------------------------------------------------------------------------

EnterResult frmCashAssessment::enterDepartment(CellEntry& c)
{
    return enterDepartmentCode(
        *entry, c, [this](const QString& code) { return DepartmentExists(code); },
        QStringLiteral("Department code does not exist. Please refer to the list of department codes."));
}

// ---------------------------------------------------------------------------
// Item look-up and pricing
// ---------------------------------------------------------------------------

EnterResult frmCashAssessment::enterItem(CellEntry& c)
{
    const QString dept = cell(c.row, colDept);
    if (!DepartmentExists(dept))
        return EnterResult::MoveOn;
    if (modGlobals::GetRevenueLocation(dept.trimmed()))
        return enterStockItem(c);
    if (dept == QLatin1String("MD"))
        return enterDoctor(c);
    return enterService(c);
}

EnterResult frmCashAssessment::enterStockItem(CellEntry& c)
{
    const int row = c.row;
    const QString location = g().RevenueLocation;
    const bool typed = vb::Val(c.text) > 0;
    if (!typed) {
        if (!g().SupplyList)
            throw data::Error(QStringLiteral("The supply list is not available."));
        c.text = g().SupplyList->ShowList(c.text, false, location);
    }
    if (c.text.isEmpty() || !searchStockItem(c.text, location, txtId->text())) {
        ui::MsgBox(QStringLiteral("Code does not exist."), ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    const components::DrugItem item = drugLookup().Item();
    if (item.Status) {
        if (typed)
            ui::MsgBox(QStringLiteral("Record is inactive. Please check build file of items."),
                ui::vbExclamation, QStringLiteral("Message"));
        else
            ui::MsgBox(QStringLiteral("Record is inactive. Please enter an active item."), ui::vbExclamation,
                kNotification);
        return EnterResult::Stay;
    }
    if (!hasStockLeft(item)) {
        mshflexEntry->viewport()->update();
        return EnterResult::Stay;
    }
    c.text = item.DrugCode;
    if (Check_Code(c.text)) {
        ui::MsgBox(
            QStringLiteral("Can't charge the same Medicine/Supply."), ui::vbInformation, kNotification);
        setCell(row, colDescription, QString());
        return EnterResult::Stay;
    }
    setCell(row, colItemCode, item.DrugCode);
    setCell(row, colDescription, item.DrugName);
    QString price;
    if (vb::Trim(item.DrugCode).endsWith(QLatin1Char('P')))
        price = modGlobals::GetPackageRate(cell(row, colItemCode), g().RoomClassID);
    else
        price = numberText(
            g().PatientType == QLatin1String("I") ? item.Invent.SellingPriceIn : item.Invent.SellingPriceOut);
    // Pharmacy lines of this client are priced at the out-patient price.
    if (cell(row, colDept) == QLatin1String("PH") && g().ClientCode == QLatin1String("VORLA"))
        price = numberText(item.Invent.SellingPriceOut);
    setCell(row, colUnitPrice, price);
    setCell(row, colQuantity, QStringLiteral("1"));
    setCell(row, colAmount, numberText(vb::Val(cell(row, colQuantity)) * vb::Val(price)));
    setCell(row, colInvLocation, location);
    setCell(row, colARCode,
        modGlobals::GetARCode(cell(row, colDept).trimmed(), QStringLiteral("ERM"), QStringLiteral("1")));
    if (zeroPriceRefused(c))
        return EnterResult::Stay;
    return EnterResult::MoveOn;
}

EnterResult frmCashAssessment::enterDoctor(CellEntry& c)
{
    const int row = c.row;
    components::ICodeSearch& search = codeSearch();
    if (!search.SearchListing(c.text, components::DoctorSearch))
        return EnterResult::Stay;
    const components::Doctor& doctor = search.DoctorRecord();
    c.text = doctor.ResultCode;
    setCell(row, colItemCode, doctor.ResultCode);
    setCell(
        row, colDescription, doctor.Lastname.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
    setCell(row, colQuantity, QStringLiteral("1"));
    if (!modGlobals::HasDoctorBill(cell(row, colItemCode).trimmed()) && g().IsShowAmount) {
        setCell(row, colUnitPrice, numberText(doctorTableRate(cell(row, colItemCode), patient())));
    } else if (frmDoctorsFee::SearchRecord(c.text)) {
        const std::optional<double> fee = frmDoctorsFee::AskFor(c.text, cell(row, colDescription));
        if (!fee) {
            // Closed without a pick: the doctor is not assessed.
            entry->clearRow(row, colItemCode);
            c.text.clear();
            return EnterResult::Stay;
        }
        setCell(row, colUnitPrice, numberText(*fee));
    } else {
        ui::MsgBox(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\n"
                                  "Please contact EDP for further assistance."),
            ui::vbCritical, QStringLiteral("Message"));
        restartLine(c);
        return EnterResult::Stay;
    }
    setCell(row, colAmount, cell(row, colUnitPrice));
    if (zeroPriceRefused(c))
        return EnterResult::Stay;
    return EnterResult::MoveOn;
}

EnterResult frmCashAssessment::enterService(CellEntry& c)
{
    const int row = c.row;
    const QString dept = cell(row, colDept).trimmed();
    components::ICodeSearch& search = codeSearch();
    search.setOtherSectionID(dept);
    if (!search.SearchListing(c.text.trimmed(), components::OtherRevenueSearch))
        return EnterResult::Stay;
    const components::OtherRevenueItem service = search.OtherRevenueRecord();
    c.text = service.ResultCode;
    if (Check_Code(c.text)) {
        ui::MsgBox(QStringLiteral("Can't charge the same service."), ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    setCell(row, colItemCode, service.ResultCode);
    setCell(row, colDescription, service.OtherRevenue);
    if (g().PatientSearch)
        g().PatientSearch->Admission().Refresh();
    const QString room = txtRoom->text();
    const QString letter
        = room == QLatin1String("ER/OPD") ? QStringLiteral("A") : modGlobals::GetRoomClassification(room);
    double rate = 0;
    if (service.Rate(letter, rate))
        setCell(row, colUnitPrice, numberText(rate));
    setCell(row, colARCode, modGlobals::GetARCode(dept, QStringLiteral("ERM"), QStringLiteral("1")));
    setCell(row, colQuantity, QStringLiteral("1"));
    setCell(row, colAmount, numberText(vb::Val(cell(row, colQuantity)) * vb::Val(cell(row, colUnitPrice))));
    if (zeroPriceRefused(c))
        return EnterResult::Stay;
    return EnterResult::MoveOn;
}

// ---------------------------------------------------------------------------
// Quantity
// ---------------------------------------------------------------------------

EnterResult frmCashAssessment::refuseQuantity(CellEntry& c, const QString& message)
{
    ui::MsgBox(message, ui::vbInformation, kNotification);
    c.text.clear();
    entry->editCell(c.row, colQuantity);
    return EnterResult::Stay;
}

// A line whose item has no rate for the patient cannot be priced: the
// quantity is refused until a unit price stands in the line.
bool frmCashAssessment::priceMissing(int row)
{
    if (vb::IsNumeric(vb::Trim(cell(row, colUnitPrice))))
        return false;
    ui::MsgBox(QStringLiteral("There is no unit price for ") + vb::Trim(cell(row, colDescription))
            + QStringLiteral(" at the patient's rate. Enter a unit price or choose another item."),
        ui::vbInformation, kNotification);
    return true;
}

EnterResult frmCashAssessment::enterQuantity(CellEntry& c)
{
    if (cell(c.row, colDept).trimmed() == QLatin1String("OX"))
        return enterOxygenQuantity(c);
    const int row = c.row;
    if (vb::Val(c.text) <= 0)
        return refuseQuantity(c, QStringLiteral("Quantity should be greater than Zero(0)."));
    if (!modGlobals::IsAllDigits(c.text)) {
        ui::MsgBox(QStringLiteral("You are only allowed to enter whole number for quantity."),
            ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    // The stock of the line's own item at the line's own location.
    if (g().AllowZeroOnHand && modGlobals::GetRevenueLocation(cell(row, colDept).trimmed())) {
        const QString location = cell(row, colInvLocation).trimmed();
        if (searchStockItem(
                cell(row, colItemCode), location.isEmpty() ? g().RevenueLocation : location, txtId->text())
            && !hasStockForQuantity(drugLookup().Item(), vb::Val(c.text))) {
            setCell(row, colQuantity, QString());
            c.text.clear();
            entry->editCell(row, colQuantity);
            return EnterResult::Stay;
        }
    }
    if (priceMissing(row))
        return EnterResult::Stay;
    setCell(row, colAmount, numberText(vb::Val(c.text) * vb::Val(cell(row, colUnitPrice))));
    setCell(row, colQuantity, c.text);
    askStatHoliday(row);
    return EnterResult::MoveOn;
}

EnterResult frmCashAssessment::enterOxygenQuantity(CellEntry& c)
{
    const int row = c.row;
    if (priceMissing(row))
        return EnterResult::Stay;
    const double unitPrice = vb::Val(cell(row, colUnitPrice));
    if (askYesNo(QStringLiteral("Is this a PSI Oxygen?"))) {
        setCell(row, colPSIFlag, QStringLiteral("1"));
        entry->clearRow(row, colInitialReading, colTankNum);
        const int consumed
            = frmPSIReading::AskFor(*mshflexEntry, row, cell(row, colItemCode), cell(row, colDescription));
        setCell(row, colQuantity, consumed > 0 ? vb::Str(consumed) : QStringLiteral("1"));
        const OxygenAmount amount = oxygenAmount(
            g().PSIOxygenComputationType, unitPrice, vb::Val(cell(row, colQuantity)), consumed);
        setCell(row, colAmount, numberText(amount.amount));
        if (!amount.pressureLine) {
            setCell(row, colPSIFlag, QStringLiteral("0"));
            entry->clearRow(row, colInitialReading, colTankNum);
        }
    } else {
        if (vb::Val(c.text) <= 0)
            return refuseQuantity(c, QStringLiteral("Quantity should be greater than Zero(0)."));
        setCell(row, colPSIFlag, QStringLiteral("0"));
        entry->clearRow(row, colInitialReading, colTankNum);
        setCell(row, colAmount, numberText(vb::Val(c.text) * unitPrice));
        setCell(row, colQuantity, c.text);
    }
    askStatHoliday(row);
    return EnterResult::MoveOn;
}

// With isstat on: Yes adds 30 % to the line's amount. A line read by pressure
// keeps its pressure-based amount (No), or that amount with the surcharge (Yes).
void frmCashAssessment::askStatHoliday(int row)
{
    if (!g().isstat)
        return;
    const bool stat = askYesNo(QStringLiteral("Is it Stat/Holiday?"));
    if (readLine(*mshflexEntry, row).isOxygenLine()) {
        if (stat)
            setCell(row, colAmount, numberText(vb::Val(cell(row, colAmount)) * 1.3));
        return;
    }
    setCell(row, colAmount,
        numberText(
            statHolidayAmount(vb::Val(cell(row, colQuantity)), vb::Val(cell(row, colUnitPrice)), stat)));
}

// ---------------------------------------------------------------------------
// Unit price
// ---------------------------------------------------------------------------

// Oxygen lines are priced by their readings: the typed price is not taken.
EnterResult frmCashAssessment::enterUnitPrice(CellEntry& c)
{
    const int row = c.row;
    if (cell(row, colDept).trimmed() == QLatin1String("OX"))
        return EnterResult::MoveOn;
    if (vb::Val(c.text) <= 0) {
        ui::MsgBox(
            QStringLiteral("Quantity should be greater than zero(0)."), ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    setCell(row, colAmount, numberText(vb::Val(c.text) * vb::Val(cell(row, colQuantity))));
    setCell(row, colUnitPrice, c.text);
    return EnterResult::MoveOn;
}
