/*
 * Loads the hospital identity and the station's nursing switches and limits into
 * SettingsVariables, then reloads the key and value settings. loadStationSettings first clears a
 * fixed set of per-load switches and limits. It then reads one row from each of two tables through
 * readFirstRow, which hands the recordset to a per-table reader. Each reader calls readColumn once
 * per variable, and readColumn pairs a column name with a converter that turns Null into "no
 * change". Errors are caught at the column, table and parameter-reload levels, so one failure
 * never stops the later steps.
 */
#include "services/LoadStationSettings.h"

#include "platform/data/Connection.h"
#include "platform/vb/Conversion.h"
#include "services/clsSettings.h"

#include <exception>
#include <optional>

namespace {

const QString kHospitalInfoSql = QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo");
const QString kNursingSettingsSql = QStringLiteral("Select * from STATION..tbNursing_Settings");

// An invalid QVariant (no value at all) counts as Null just like a typed Null, so both leave the
// target variable untouched.
bool isNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// A Null column leaves its variable as it is; otherwise the value converts as
// an assignment to a text, switch or 16-bit variable does (vb::CStr, vb::CBool,
// vb::CInt), a value that does not convert throwing vb::Error.
std::optional<QString> toText(const QVariant& value)
{
    return isNull(value) ? std::nullopt : std::optional<QString>(vb::CStr(value));
}

std::optional<bool> toSwitch(const QVariant& value)
{
    return isNull(value) ? std::nullopt : std::optional<bool>(vb::CBool(value));
}

std::optional<qint16> toInteger16(const QVariant& value)
{
    // vb::CInt's result is narrowed to qint16 with a plain cast because the target fields are
    // 16-bit.
    return isNull(value) ? std::nullopt : std::optional<qint16>(static_cast<qint16>(vb::CInt(value)));
}

// Reads one column of the current row into `target`; a missing column or a
// value that does not convert leaves `target` as it is.
template <typename T, typename Convert>
void readColumn(const data::Recordset& rs, const char* column, T& target, Convert convert)
{
    // The catch covers both the field lookup and the conversion, so whichever throws, only this
    // one variable is skipped and the next readColumn call still runs.
    try {
        // An empty optional (Null column) skips the assignment, which is how a Null keeps the
        // previous or reset value.
        if (const std::optional<T> value = convert(rs.field(QLatin1String(column))))
            target = *value;
    } catch (const std::exception&) {
        // Ignored: the variable keeps its value.
    }
}

void readText(const data::Recordset& rs, const char* column, QString& target)
{
    readColumn(rs, column, target, toText);
}

void readSwitch(const data::Recordset& rs, const char* column, bool& target)
{
    readColumn(rs, column, target, toSwitch);
}

void readInteger16(const data::Recordset& rs, const char* column, qint16& target)
{
    readColumn(rs, column, target, toInteger16);
}

// Only these fields are reset. HospitalName, HospitalAddress, Bygeneric, MTSServerName,
// HospitalPhone, ClientCode, the five direct-charging switches and IsPrintChargeSlip are not reset
// here. When their table or column cannot be read, they keep whatever an earlier load set.
void resetPerLoad(SettingsVariables& v)
{
    v.IsShowAmount = false;
    v.IsNursePrint = false;
    v.ISAllowNursePostChargesIfCashBasis = false;
    v.IsAllowSupervisorCodeForCancellationOfCharges = false;
    v.IsAllowClinicalAssessmentWithoutValidation = false;
    v.IsAllowEntryOfReasonForCancellation = false;
    v.IsAllowByPassClinicalDepartmentCashBasis = false;
    v.PSIOxygenComputationType = 0;
    v.isstat = false;
    v.isAllowEditAmount = false;
    v.blnRequireRadioReason = false;
    v.AssessmentMaxItems = 0;
    v.AllowZeroOnHand = false;
    v.NoRequestingAfterFinalNotice = false;
    v.ValidateUnusedMedClearance = false;
    v.PrintPHCSRequest = false;
    v.PHQtyBaseFrequency = false;
    v.AppendDrugDescCharge = false;
    v.isCompanyPrice = false;
    v.HighAlert = false;
    v.IsAllowPostReturnMedicinesInRR = false;
    v.RRNoPreprinted = false;
}

// Several columns go into fields with different names: Company becomes HospitalName, Address1
// becomes HospitalAddress, PhoneNum becomes HospitalPhone and clientname becomes ClientCode. When
// a column is renamed, change the string here and leave the field as it is.
void readHospitalInfo(const data::Recordset& rs, SettingsVariables& v)
{
    readText(rs, "Company", v.HospitalName);
    readText(rs, "Address1", v.HospitalAddress);
    readSwitch(rs, "Bygeneric", v.Bygeneric);
    readText(rs, "MTSServerName", v.MTSServerName);
    readSwitch(rs, "IsNursePrint", v.IsNursePrint);
    readText(rs, "PhoneNum", v.HospitalPhone);
    readText(rs, "clientname", v.ClientCode);
    readSwitch(rs, "IsLBDirectCharging", v.IsLBDirectCharging);
    readSwitch(rs, "IsXRDirectCharging", v.IsXRDirectCharging);
    readSwitch(rs, "IsUSDirectCharging", v.IsUSDirectCharging);
    readSwitch(rs, "IsCTDirectCharging", v.IsCTDirectCharging);
    readSwitch(rs, "IsHSDirectCharging", v.IsHSDirectCharging);
    readSwitch(rs, "IsShowAmount", v.IsShowAmount);
    readSwitch(rs, "IsPrintChargeSlip", v.IsPrintChargeSlip);
    readSwitch(rs, "ISAllowNursePostChargesIfCashBasis", v.ISAllowNursePostChargesIfCashBasis);
    readSwitch(
        rs, "IsAllowSupervisorCodeForCancellationOfCharges", v.IsAllowSupervisorCodeForCancellationOfCharges);
    readSwitch(
        rs, "IsAllowClinicalAssessmentWithoutValidation", v.IsAllowClinicalAssessmentWithoutValidation);
    readSwitch(rs, "IsAllowEntryOfReasonForCancellation", v.IsAllowEntryOfReasonForCancellation);
    readSwitch(rs, "IsAllowByPassClinicalDepartmentCashBasis", v.IsAllowByPassClinicalDepartmentCashBasis);
    readInteger16(rs, "PSIOxygenComputationType", v.PSIOxygenComputationType);
    readSwitch(rs, "isstat", v.isstat);
    readSwitch(rs, "isAllowEditAmount", v.isAllowEditAmount);
    readSwitch(rs, "blnRequireRadioReason", v.blnRequireRadioReason);
    readSwitch(rs, "AllowZeroOnHand", v.AllowZeroOnHand);
    readSwitch(rs, "isCompanyPrice", v.isCompanyPrice);
    readSwitch(rs, "HighAlert", v.HighAlert);
    readSwitch(rs, "IsAllowPostReturnMedicinesInRR", v.IsAllowPostReturnMedicinesInRR);
}

void readNursingSettings(const data::Recordset& rs, SettingsVariables& v)
{
    readInteger16(rs, "AssessmentMaxItems", v.AssessmentMaxItems);
    readSwitch(rs, "NoRequestingAfterFinalNotice", v.NoRequestingAfterFinalNotice);
    readSwitch(rs, "ValidateUnusedMedClearance", v.ValidateUnusedMedClearance);
    readSwitch(rs, "PrintPHCSRequest", v.PrintPHCSRequest);
    readSwitch(rs, "PHQtyBaseFrequency", v.PHQtyBaseFrequency);
    readSwitch(rs, "AppendDrugDescCharge", v.AppendDrugDescCharge);
    readSwitch(rs, "RRNoPreprinted", v.RRNoPreprinted);
}

// Reads the first row of `sql`, when there is one, with `read`; a statement
// that fails leaves every variable as it is.
template <typename Read>
void readFirstRow(data::Connection& db, const QString& sql, SettingsVariables& vars, Read read)
{
    try {
        // Only the first row is used, even if the statement returns more.
        const data::Recordset rs = db.open(sql);
        // An empty result skips the reader entirely, so every variable of that table keeps its
        // reset or previous value.
        if (!rs.isEmpty())
            read(rs, vars);
    } catch (const std::exception&) {
        // Ignored: the load goes on with the next table.
    }
}

} // namespace

void loadStationSettings(data::Connection& db, SettingsVariables& vars, clsSettings& settings)
{
    // The reset runs before any read, so a table that fails to load leaves these switches off
    // rather than stale.
    resetPerLoad(vars);
    readFirstRow(db, kHospitalInfoSql, vars, readHospitalInfo);
    readFirstRow(db, kNursingSettingsSql, vars, readNursingSettings);
    try {
        // This runs after both tables, so LoadParameters sees them already filled. StationLabel is
        // passed in its current state, which is empty on the first load.
        settings.LoadParameters(db, vars.StationLabel);
    } catch (const std::exception&) {
        // Ignored: the settings keep what the reload had set up to the error.
    }
}
