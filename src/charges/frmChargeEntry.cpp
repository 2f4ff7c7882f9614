// The charge line entry: what Enter does in the department, item, quantity
// and unit price cells of the charge entry grid. The grid line editor runs
// these as its column rules and moves on after them (MoveOn) or leaves the
// editor where it is (Stay).
#include "charges/ChargePricing.h"
#include "charges/LineEntrySteps.h"
#include "charges/frmCharge.h"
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
#include "platform/vb/Conversion.h"
#include "services/clsSettings.h"
#include "services/frmSupervisorAccessCode.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QLineEdit>

using namespace charges;
using ui::CellEntry;
using ui::EnterResult;

namespace {

const QString kNotification = QStringLiteral("Notification");

} // namespace

void frmCharge::clearLine(int row, int firstCol, int lastCol)
{
    entry->clearRow(row, firstCol, lastCol);
}

// The line is dropped: columns 1 to 15 emptied, the editor back on its department.
void frmCharge::restartLine(CellEntry& c)
{
    clearLine(c.row, colDept, colPackageID);
    c.text.clear();
    entry->editCell(c.row, colDept);
}

bool frmCharge::postedToday(const QString& itemCode, int row) const
{
    return modGlobals::IsItemPostedToday(txtId->text(), itemCode, cell(row, colDept).trimmed());
}

bool frmCharge::zeroPriceRefused(CellEntry& c)
{
    if (vb::Val(cell(c.row, colUnitPrice)) > 0 || g().IsShowAmount)
        return false;
    ui::MsgBox(QStringLiteral("Record(s) indicate that the amount of the item is zero. \r\n"
                              "Please contact EDP for further assistance."),
        ui::vbCritical, QStringLiteral("Message"));
    restartLine(c);
    return true;
}

// ---------------------------------------------------------------------------
// Department
// ---------------------------------------------------------------------------

EnterResult frmCharge::enterDepartment(CellEntry& c)
{
    return enterDepartmentCode(
        *entry, c, [this](const QString& code) { return DepartmentExists(code); },
        QStringLiteral("Department code does not exist! Please refer to the list of department codes."));
}

// ---------------------------------------------------------------------------
// Item
// ---------------------------------------------------------------------------

EnterResult frmCharge::enterItem(CellEntry& c)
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

EnterResult frmCharge::enterStockItem(CellEntry& c)
{
    const int row = c.row;
    const QString location = g().RevenueLocation;
    const bool typed = vb::Val(c.text) > 0;
    if (!typed) {
        if (!g().SupplyList)
            throw data::Error(QStringLiteral("The supply list is not available."));
        c.text = g().SupplyList->ShowList(c.text, false, location);
        if (c.text.isEmpty())
            return EnterResult::Stay;
    }
    if (!searchStockItem(c.text, location, txtId->text())) {
        ui::MsgBox(
            typed ? QStringLiteral("Code does not exist!") : QStringLiteral("Item code does not exist!"),
            ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    const components::DrugItem item = drugLookup().Item();
    if (item.Status) {
        ui::MsgBox(QStringLiteral("Record is inactive. Please check build file of items."), ui::vbExclamation,
            typed ? kNotification : QStringLiteral("Message"));
        return EnterResult::Stay;
    }
    if (!hasStockLeft(item)) {
        mshflexEntry->viewport()->update();
        return EnterResult::Stay;
    }
    c.text = item.DrugCode;
    if (!passesFormulary(c.text, location, patient()))
        return EnterResult::Stay;
    if (postedToday(c.text, row))
        return EnterResult::Stay;
    if (Check_Code(c.text)) {
        ui::MsgBox(
            QStringLiteral("Can't charge the same Medicine/Supply!"), ui::vbInformation, kNotification);
        setCell(row, colDescription, QString());
        return EnterResult::Stay;
    }
    setCell(row, colItemCode, item.DrugCode);
    setCell(row, colDescription, item.DrugName);
    setCell(row, colQuantity, QStringLiteral("1"));
    const QString price = numberText(itemSellingPrice(item, patient()));
    setCell(row, colUnitPrice, price);
    setCell(row, colAmount, numberText(vb::Val(cell(row, colQuantity)) * vb::Val(price)));
    setCell(row, colInvLocation, location);
    setCell(row, colARCode,
        modGlobals::GetARCode(cell(row, colDept).trimmed(), QStringLiteral("NIC"), QStringLiteral("1")));
    setCell(row, colMasterPrice, price);

    if (Settings().ShowDosagePostMedicines() && modGlobals::IsPharmacyRevenue(cell(row, colDept))) {
        components::ICodeSearch& search = codeSearch();
        if (search.SearchListing(QString(), components::DosageSearch)) {
            setCell(row, colDosageID, search.DosageRecord().ResultCode);
            setCell(row, colQuantity, search.DosageRecord().Frequency);
            if (!hasStockForDosage(item, vb::Val(cell(row, colQuantity)))) {
                clearLine(row, colItemCode, mshflexEntry->Cols() - 1);
                c.text.clear();
                entry->editCell(row, colItemCode);
                return EnterResult::Stay;
            }
        } else if (cell(row, colDosageID).isEmpty()) {
            ui::MsgBox(QStringLiteral("DOSAGE ID for ") + item.DrugName
                    + QStringLiteral(" is empty. The system can't process the specified item."),
                ui::vbCritical, kNotification);
            return EnterResult::Stay;
        }
    }
    if (zeroPriceRefused(c))
        return EnterResult::Stay;
    return EnterResult::MoveOn;
}

EnterResult frmCharge::enterDoctor(CellEntry& c)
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
            // Closed without a pick: the doctor is not charged.
            clearLine(row, colItemCode, mshflexEntry->Cols() - 1);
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
    setCell(row, colMasterPrice, cell(row, colUnitPrice));
    if (zeroPriceRefused(c))
        return EnterResult::Stay;
    return EnterResult::MoveOn;
}

EnterResult frmCharge::enterService(CellEntry& c)
{
    const int row = c.row;
    const QString dept = cell(row, colDept).trimmed();
    components::ICodeSearch& search = codeSearch();
    search.setOtherSectionID(dept);
    if (!search.SearchListing(c.text.trimmed(), components::OtherRevenueSearch))
        return EnterResult::Stay;
    const components::OtherRevenueItem service = search.OtherRevenueRecord();
    c.text = service.ResultCode;
    if (postedToday(c.text, row))
        return EnterResult::Stay;
    if (Check_Code(c.text)) {
        ui::MsgBox(QStringLiteral("Can't charge the same Service!"), ui::vbInformation, kNotification);
        return EnterResult::Stay;
    }
    setCell(row, colItemCode, service.ResultCode);
    setCell(row, colDescription, service.OtherRevenue);
    if (g().PatientSearch)
        g().PatientSearch->Admission().Refresh();
    const ChargePatient who = patient();
    const QString letter = serviceRateLetter(who);
    if (const std::optional<double> price = serviceUnitPrice(letter, service, who, dept, service.ResultCode))
        setCell(row, colUnitPrice, numberText(withInternationalRate(*price, who)));
    else
        ui::MsgBox(noRateMessage(letter), ui::vbInformation, kNotification);
    setCell(row, colARCode, modGlobals::GetARCode(dept, QStringLiteral("NIC"), QStringLiteral("1")));
    setCell(row, colQuantity, QStringLiteral("1"));
    setCell(row, colMasterPrice, cell(row, colUnitPrice));
    setCell(row, colAmount, numberText(vb::Val(cell(row, colQuantity)) * vb::Val(cell(row, colUnitPrice))));
    if (zeroPriceRefused(c))
        return EnterResult::Stay;
    return EnterResult::MoveOn;
}

// ---------------------------------------------------------------------------
// Quantity
// ---------------------------------------------------------------------------

EnterResult frmCharge::enterQuantityOf(CellEntry& c)
{
    if (cell(c.row, colDept).trimmed() == QLatin1String("OX"))
        return enterOxygenQuantity(c);
    return enterQuantity(c);
}

EnterResult frmCharge::enterQuantity(CellEntry& c)
{
    const int row = c.row;
    auto refuse = [&](const QString& message, bool emptyCell) {
        if (!message.isEmpty())
            ui::MsgBox(message, ui::vbInformation, kNotification);
        if (emptyCell)
            setCell(row, colQuantity, QString());
        c.text.clear();
        entry->editCell(row, colQuantity);
        return EnterResult::Stay;
    };
    if (vb::Val(c.text) <= 0)
        return refuse(QStringLiteral("Quantity should be greater than zero(0)!"), false);
    if (!modGlobals::IsAllDigits(c.text))
        return refuse(QStringLiteral("You are only allowed to enter whole number for quantity."), false);
    // The stock of the line's own item at the line's own location.
    const QString location = cell(row, colInvLocation).trimmed();
    if (g().AllowZeroOnHand && !location.isEmpty()) {
        if (searchStockItem(cell(row, colItemCode), location, txtId->text())
            && !hasStockForQuantity(drugLookup().Item(), vb::Val(c.text)))
            return refuse(QString(), true);
    }
    setCell(row, colAmount, numberText(vb::Val(c.text) * vb::Val(cell(row, colUnitPrice))));
    setCell(row, colQuantity, c.text);
    askStatHoliday(row);
    return EnterResult::MoveOn;
}

EnterResult frmCharge::enterOxygenQuantity(CellEntry& c)
{
    const int row = c.row;
    const double unitPrice = vb::Val(cell(row, colUnitPrice));
    if (askYesNo(QStringLiteral("Is this a PSI Oxygen?"))) {
        setCell(row, colPSIFlag, QStringLiteral("1"));
        clearLine(row, colInitialReading, colTankNum);
        const int consumed
            = frmPSIReading::AskFor(*mshflexEntry, row, cell(row, colItemCode), cell(row, colDescription));
        setCell(row, colQuantity, consumed > 0 ? vb::Str(consumed) : QStringLiteral("1"));
        const OxygenAmount amount = oxygenAmount(
            g().PSIOxygenComputationType, unitPrice, vb::Val(cell(row, colQuantity)), consumed);
        setCell(row, colAmount, numberText(amount.amount));
        if (!amount.pressureLine) {
            setCell(row, colPSIFlag, QStringLiteral("0"));
            clearLine(row, colInitialReading, colTankNum);
        }
    } else {
        setCell(row, colPSIFlag, QStringLiteral("0"));
        clearLine(row, colInitialReading, colTankNum);
        setCell(row, colAmount, numberText(vb::Val(c.text) * unitPrice));
        setCell(row, colQuantity, c.text);
    }
    askStatHoliday(row);
    return EnterResult::MoveOn;
}

void frmCharge::askStatHoliday(int row)
{
    if (!g().isstat)
        return;
    const bool stat = askYesNo(QStringLiteral("Is it Stat/Holiday?"));
    setCell(row, colAmount,
        numberText(
            statHolidayAmount(vb::Val(cell(row, colQuantity)), vb::Val(cell(row, colUnitPrice)), stat)));
}

// ---------------------------------------------------------------------------
// Unit price
// ---------------------------------------------------------------------------

EnterResult frmCharge::enterUnitPrice(CellEntry& c)
{
    const int row = c.row;
    const QString dept = cell(row, colDept).trimmed();
    const double typed = vb::Val(QString(c.text).remove(QLatin1Char(',')));
    const QString master = cell(row, colMasterPrice);
    const double quantity = vb::Val(cell(row, colQuantity));
    const bool oxygen = dept == QLatin1String("OX");
    if (!oxygen) {
        if (vb::Val(master) > typed) {
            ui::MsgBox(QStringLiteral("Unit Price should be greater >= ") + master, ui::vbOKOnly, QString());
            setCell(row, colUnitPrice, master);
            c.text = master;
            return EnterResult::Stay;
        }
        setCell(row, colUnitPrice, numberText(typed));
        setCell(row, colAmount, numberText(quantity * typed));
    }
    if (Settings().SupervisorEditAmountPostCharge() && g().isAllowEditAmount && dept != QLatin1String("MD")
        && cell(row, colPSIFlag).trimmed().isEmpty() && vb::Val(master) != typed) {
        ui::forms().showModal<frmSupervisorAccessCode>();
        if (g().SupervisorID.isEmpty()) {
            setCell(row, colUnitPrice, master);
            setCell(row, colAmount, numberText(vb::Val(master) * quantity));
            c.text = master;
            return EnterResult::Stay;
        }
        setCell(row, colPSIFlag, g().SupervisorID);
        setCell(row, colUnitPrice, numberText(typed));
        setCell(row, colAmount, numberText(typed * quantity));
    }
    return EnterResult::MoveOn;
}
