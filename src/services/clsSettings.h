// The station's key and value settings: the rows of STATION..tbNurseSetup
// read into read-only switches and texts.
//
// A row's `Field` is its key, matched exactly (upper and lower case count,
// no trimming); a switch is on only when its row's `value` is exactly "1",
// a text takes its row's value when that value is not empty. Several rows
// with one key may exist: any "1" turns the switch on, the last non-empty
// text wins.
//
// The program holds one instance, reached through Settings(); only the
// settings loader reloads it (LoadParameters).
#pragma once

#include <QString>
#include <array>

namespace data {
class Connection;
}

class clsSettings
{
public:
    clsSettings() = default;

    // ---- switches ----
    bool AllowInternationalRate() const { return on(Switch::AllowInternationalRate); }
    bool showUserLogs() const { return on(Switch::showUserLogs); }
    bool FifteenCSlipFormat() const { return on(Switch::FifteenCSlipFormat); }
    bool ShowCF4() const { return on(Switch::ShowCF4); }
    bool NoPNFByPass() const { return on(Switch::NoPNFByPass); }
    bool CheckPNF() const { return on(Switch::CheckPNF); }
    bool ChangeNamePACU() const { return on(Switch::ChangeNamePACU); }
    bool HideORScheduleTab() const { return on(Switch::HideORScheduleTab); }
    bool DisableLBCancellation() const { return on(Switch::DisableLBCancellation); }
    bool RRHMORateByRoomClass() const { return on(Switch::RRHMORateByRoomClass); }
    bool EnableRRHMORate() const { return on(Switch::EnableRRHMORate); }
    bool DisableDcrOrder() const { return on(Switch::DisableDcrOrder); }
    bool HideCSPHRequestAmt() const { return on(Switch::HideCSPHRequestAmt); }
    bool NoDefaultDosage() const { return on(Switch::NoDefaultDosage); }
    bool ClinAssessRequireDx() const { return on(Switch::ClinAssessRequireDx); }
    bool HidePackageItemPrice() const { return on(Switch::HidePackageItemPrice); }
    bool OnlyShowPackageCSlip() const { return on(Switch::OnlyShowPackageCSlip); }
    bool DontMixPackages() const { return on(Switch::DontMixPackages); }
    bool NoDirectReturnSupplies() const { return on(Switch::NoDirectReturnSupplies); }
    bool SupplyRateBasePType() const { return on(Switch::SupplyRateBasePType); }
    bool NoPackageRevoke() const { return on(Switch::NoPackageRevoke); }
    bool NoPackageItemExclude() const { return on(Switch::NoPackageItemExclude); }
    bool RRAllowRequestPersonalPx() const { return on(Switch::RRAllowRequestPersonalPx); }
    bool InventoryRoomClassRate() const { return on(Switch::InventoryRoomClassRate); }
    bool DisablePackageIfNotTagged() const { return on(Switch::DisablePackageIfNotTagged); }
    bool AllowPostChargeCashBasisPx() const { return on(Switch::AllowPostChargeCashBasisPx); }
    bool EnablePulmoResultPrint() const { return on(Switch::EnablePulmoResultPrint); }
    bool SupervisorEditAmountPostCharge() const { return on(Switch::SupervisorEditAmountPostCharge); }
    bool ShowDosagePostMedicines() const { return on(Switch::ShowDosagePostMedicines); }
    // These two are never switched off again while the program runs: once a
    // load has seen them on, they stay on until the program ends.
    bool NurseShowDosage() const { return on(Switch::NurseShowDosage); }
    bool NurseShowRoute() const { return on(Switch::NurseShowRoute); }

    // ---- texts (empty when no row gives a value) ----
    // Number mask of the separate counter of "RR1"/"RR2" slip numbers.
    const QString& BirCSlipFormat() const { return text(Text::BirCSlipFormat); }
    // Number mask of the charge slip counter (key "CSlipFormat").
    const QString& NewCSlipFormat() const { return text(Text::NewCSlipFormat); }
    // First admission date ("yyyy-mm-dd") the CF4 requirement applies to (key "CF4RequireStart").
    const QString& RequireCF4Start() const { return text(Text::RequireCF4Start); }

    // Reloads every property from "select * from STATION..tbNurseSetup".
    // Sets `stationLabel` to "RR" first, and to "PACU" when the
    // "RRChangeNamePACU" row is "1"; resets every property but
    // NurseShowDosage and NurseShowRoute before walking the rows.
    // A database error (no table, no `Field` or `value` column) ends the
    // reload where it happened and is thrown as data::Error: the properties
    // then hold their reset values plus the rows taken before it.
    void LoadParameters(data::Connection& db, QString& stationLabel);

private:
    enum class Switch
    {
        AllowInternationalRate,
        showUserLogs,
        FifteenCSlipFormat,
        ShowCF4,
        NoPNFByPass,
        CheckPNF,
        ChangeNamePACU,
        HideORScheduleTab,
        DisableLBCancellation,
        RRHMORateByRoomClass,
        EnableRRHMORate,
        DisableDcrOrder,
        HideCSPHRequestAmt,
        NoDefaultDosage,
        ClinAssessRequireDx,
        HidePackageItemPrice,
        OnlyShowPackageCSlip,
        DontMixPackages,
        NoDirectReturnSupplies,
        SupplyRateBasePType,
        NoPackageRevoke,
        NoPackageItemExclude,
        RRAllowRequestPersonalPx,
        InventoryRoomClassRate,
        DisablePackageIfNotTagged,
        AllowPostChargeCashBasisPx,
        EnablePulmoResultPrint,
        SupervisorEditAmountPostCharge,
        ShowDosagePostMedicines,
        NurseShowDosage,
        NurseShowRoute,
        Count
    };
    enum class Text
    {
        BirCSlipFormat,
        NewCSlipFormat,
        RequireCF4Start,
        Count
    };

    bool on(Switch which) const { return m_switches[static_cast<int>(which)]; }
    const QString& text(Text which) const { return m_texts[static_cast<int>(which)]; }
    void resetForLoad();
    void takeRow(const QString& key, const QString& value, QString& stationLabel);

    std::array<bool, static_cast<int>(Switch::Count)> m_switches {};
    std::array<QString, static_cast<int>(Text::Count)> m_texts;
};

// The program's one settings object, created on first use and kept until the
// program ends: Settings().CheckPNF().
clsSettings& Settings();

// Drops the settings object so that the next Settings() creates a fresh one.
// For tests, which start every case from a fresh program state.
void discardSettings();
