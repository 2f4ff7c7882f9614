/*
 * Loads the station settings. LoadParameters resets the label and properties, opens the setup
 * table and hands each row's Field and value to takeRow. takeRow looks the key up in two static
 * tables and sets a switch or a text. Settings() creates the single instance lazily in a
 * function-local unique_ptr. discardSettings drops it, so the next call builds a fresh default
 * object.
 */
#include "services/clsSettings.h"

#include "platform/data/Connection.h"

#include <QHash>
#include <memory>

namespace {

const QString kNurseSetupSql = QStringLiteral("select * from STATION..tbNurseSetup");
const QString kChangeNamePACUKey = QStringLiteral("RRChangeNamePACU");

// Null reads as an empty text.
QString textOf(const data::Recordset& rs, const QString& column)
{
    // A null cell reads as an empty text, so it never equals "1" and never overwrites a text.
    const QVariant value = rs.field(column);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

void clsSettings::resetForLoad()
{
    // Every switch except NurseShowDosage and NurseShowRoute is cleared. Those two keep their
    // earlier value, so they can only go from off to on. Suppose one load sees NurseShowDosage as
    // "1" and a later load has no such row: the switch stays on.
    for (int i = 0; i < static_cast<int>(Switch::Count); ++i) {
        const auto which = static_cast<Switch>(i);
        if (which != Switch::NurseShowDosage && which != Switch::NurseShowRoute)
            m_switches[i] = false;
    }
    // Texts are emptied, so a key absent from this load reads as empty.
    m_texts.fill(QString());
}

void clsSettings::takeRow(const QString& key, const QString& value, QString& stationLabel)
{
    // QHash compares keys exactly: "checkpnf" is not "CheckPNF".
    static const QHash<QString, Switch> switchKeys {
        { QStringLiteral("RRAllowInternationalRate"), Switch::AllowInternationalRate },
        { QStringLiteral("RRShowUserLogs"), Switch::showUserLogs },
        { QStringLiteral("FifteenCSlipFormat"), Switch::FifteenCSlipFormat },
        { QStringLiteral("RRShowCF4"), Switch::ShowCF4 },
        { QStringLiteral("NoPNFByPass"), Switch::NoPNFByPass },
        { QStringLiteral("CheckPNF"), Switch::CheckPNF },
        { kChangeNamePACUKey, Switch::ChangeNamePACU },
        { QStringLiteral("RRHideORScheduleTab"), Switch::HideORScheduleTab },
        { QStringLiteral("DisableLBCancellation"), Switch::DisableLBCancellation },
        { QStringLiteral("RRHMORateByRoomClass"), Switch::RRHMORateByRoomClass },
        { QStringLiteral("EnableRRHMORate"), Switch::EnableRRHMORate },
        { QStringLiteral("RRDisableDcrOrder"), Switch::DisableDcrOrder },
        { QStringLiteral("NurseHideCSPHRequestAmt"), Switch::HideCSPHRequestAmt },
        { QStringLiteral("RRNoDefaultDosage"), Switch::NoDefaultDosage },
        { QStringLiteral("ClinAssessRequireDx"), Switch::ClinAssessRequireDx },
        { QStringLiteral("HidePackageItemPrice"), Switch::HidePackageItemPrice },
        { QStringLiteral("OnlyShowPackageCSlip"), Switch::OnlyShowPackageCSlip },
        { QStringLiteral("DontMixPackages"), Switch::DontMixPackages },
        { QStringLiteral("NoDirectReturnSupplies"), Switch::NoDirectReturnSupplies },
        { QStringLiteral("RRSupplyRateBasePType"), Switch::SupplyRateBasePType },
        { QStringLiteral("NoPackageRevoke"), Switch::NoPackageRevoke },
        { QStringLiteral("NoPackageItemExclude"), Switch::NoPackageItemExclude },
        { QStringLiteral("RRAllowRequestPersonalPx"), Switch::RRAllowRequestPersonalPx },
        { QStringLiteral("InventoryRoomClassRate"), Switch::InventoryRoomClassRate },
        { QStringLiteral("DisablePackageIfNotTagged"), Switch::DisablePackageIfNotTagged },
        { QStringLiteral("RRAllowPostChargeCashBasisPx"), Switch::AllowPostChargeCashBasisPx },
        { QStringLiteral("EnablePulmoResultPrint"), Switch::EnablePulmoResultPrint },
        { QStringLiteral("RRSupervisorEditAmountPostCharge"), Switch::SupervisorEditAmountPostCharge },
        { QStringLiteral("RRShowDosagePostMedicines"), Switch::ShowDosagePostMedicines },
        { QStringLiteral("NurseShowDosage"), Switch::NurseShowDosage },
        { QStringLiteral("NurseShowRoute"), Switch::NurseShowRoute },
    };
    static const QHash<QString, Text> textKeys {
        { QStringLiteral("BirCSlipFormat"), Text::BirCSlipFormat },
        { QStringLiteral("CSlipFormat"), Text::NewCSlipFormat },
        { QStringLiteral("CF4RequireStart"), Text::RequireCF4Start },
    };

    // A key found in neither table is ignored. The switch table is searched first; no key appears
    // in both.
    if (const auto s = switchKeys.constFind(key); s != switchKeys.cend()) {
        // Only an exact "1" turns a switch on; anything else leaves it as it is.
        if (value == QLatin1String("1")) {
            m_switches[static_cast<int>(*s)] = true;
            // Only a "1" row sets "PACU". A later "0" row for the same key does not restore "RR",
            // because values other than "1" are skipped.
            if (*s == Switch::ChangeNamePACU)
                stationLabel = QStringLiteral("PACU");
        }
    } else if (const auto t = textKeys.constFind(key); t != textKeys.cend()) {
        // An empty value never overwrites. For rows "A" then "", the text stays "A"; for "A" then
        // "B", it ends as "B".
        if (!value.isEmpty())
            m_texts[static_cast<int>(*t)] = value;
    }
}

void clsSettings::LoadParameters(data::Connection& db, QString& stationLabel)
{
    // The label and reset come before the query. If open or the row walk throws, the label is
    // "RR", or "PACU" if that row was already taken.
    stationLabel = QStringLiteral("RR");
    resetForLoad();

    data::Recordset rs = db.open(kNurseSetupSql);
    // Rows are taken in the order the recordset returns them. The query has no ORDER BY, so which
    // non-empty text wins for a repeated key depends on the database.
    for (; !rs.EOF(); rs.MoveNext())
        takeRow(textOf(rs, QStringLiteral("Field")), textOf(rs, QStringLiteral("value")), stationLabel);
}

namespace {
std::unique_ptr<clsSettings>& settingsInstance()
{
    static std::unique_ptr<clsSettings> instance;
    return instance;
}
} // namespace

clsSettings& Settings()
{
    auto& instance = settingsInstance();
    // The first call creates a default object: every switch off and every text empty,
    // NurseShowDosage and NurseShowRoute included.
    if (!instance)
        instance = std::make_unique<clsSettings>();
    return *instance;
}

void discardSettings()
{
    // Destroys the object. References taken earlier from Settings() then refer to a destroyed
    // object and must not be kept across this call.
    settingsInstance().reset();
}
