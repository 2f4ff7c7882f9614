// The settings loader (hospital identity, nursing switches and limits) and
// the key and value settings object, on an in-memory suite.
#include "services/LoadStationSettings.h"
#include "services/clsSettings.h"

#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

namespace {

const QString kHospitalInfo = QStringLiteral("PATIENT_DATA..tbHospitalInfo");
const QString kNursingSettings = QStringLiteral("STATION..tbNursing_Settings");
const QString kNurseSetup = QStringLiteral("STATION..tbNurseSetup");

// Every switch column the loader reads, with the variable it fills and
// whether the load resets it before reading.
struct SwitchColumn
{
    // Refers to one of the table-name constants above, and insertSettingsRows tells the two tables
    // apart by this reference's address, not by its text. Each entry must therefore name
    // kHospitalInfo or kNursingSettings itself; a copy with equal text would be sorted into the
    // nursing row.
    const QString& table;
    const char* column;
    // Pointer to the bool member this column fills. It is read through vars.*variable, so
    // switchesOn and switchColumnFillsItsVariable work for every entry without naming the field.
    bool SettingsVariables::*variable;
    // When true, a Null column is expected to read as off. When false, the variable keeps whatever
    // the previous load left in it. switchColumnFillsItsVariable checks both cases.
    bool resetEachLoad;
};

// The entry order is the order of switchesOn's output. Each column name also names a data row of
// switchColumnFillsItsVariable. A switch column left out of this list is neither covered nor
// inserted as 0 by insertSettingsRows.
const SwitchColumn kSwitchColumns[] = {
    { kHospitalInfo, "Bygeneric", &SettingsVariables::Bygeneric, false },
    { kHospitalInfo, "IsNursePrint", &SettingsVariables::IsNursePrint, true },
    { kHospitalInfo, "IsLBDirectCharging", &SettingsVariables::IsLBDirectCharging, false },
    { kHospitalInfo, "IsXRDirectCharging", &SettingsVariables::IsXRDirectCharging, false },
    { kHospitalInfo, "IsUSDirectCharging", &SettingsVariables::IsUSDirectCharging, false },
    { kHospitalInfo, "IsCTDirectCharging", &SettingsVariables::IsCTDirectCharging, false },
    { kHospitalInfo, "IsHSDirectCharging", &SettingsVariables::IsHSDirectCharging, false },
    { kHospitalInfo, "IsShowAmount", &SettingsVariables::IsShowAmount, true },
    { kHospitalInfo, "IsPrintChargeSlip", &SettingsVariables::IsPrintChargeSlip, false },
    { kHospitalInfo, "ISAllowNursePostChargesIfCashBasis",
        &SettingsVariables::ISAllowNursePostChargesIfCashBasis, true },
    { kHospitalInfo, "IsAllowSupervisorCodeForCancellationOfCharges",
        &SettingsVariables::IsAllowSupervisorCodeForCancellationOfCharges, true },
    { kHospitalInfo, "IsAllowClinicalAssessmentWithoutValidation",
        &SettingsVariables::IsAllowClinicalAssessmentWithoutValidation, true },
    { kHospitalInfo, "IsAllowEntryOfReasonForCancellation",
        &SettingsVariables::IsAllowEntryOfReasonForCancellation, true },
    { kHospitalInfo, "IsAllowByPassClinicalDepartmentCashBasis",
        &SettingsVariables::IsAllowByPassClinicalDepartmentCashBasis, true },
    { kHospitalInfo, "isstat", &SettingsVariables::isstat, true },
    { kHospitalInfo, "isAllowEditAmount", &SettingsVariables::isAllowEditAmount, true },
    { kHospitalInfo, "blnRequireRadioReason", &SettingsVariables::blnRequireRadioReason, true },
    { kHospitalInfo, "AllowZeroOnHand", &SettingsVariables::AllowZeroOnHand, true },
    { kHospitalInfo, "isCompanyPrice", &SettingsVariables::isCompanyPrice, true },
    { kHospitalInfo, "HighAlert", &SettingsVariables::HighAlert, true },
    { kHospitalInfo, "IsAllowPostReturnMedicinesInRR", &SettingsVariables::IsAllowPostReturnMedicinesInRR,
        true },
    { kNursingSettings, "NoRequestingAfterFinalNotice", &SettingsVariables::NoRequestingAfterFinalNotice,
        true },
    { kNursingSettings, "ValidateUnusedMedClearance", &SettingsVariables::ValidateUnusedMedClearance, true },
    { kNursingSettings, "PrintPHCSRequest", &SettingsVariables::PrintPHCSRequest, true },
    { kNursingSettings, "PHQtyBaseFrequency", &SettingsVariables::PHQtyBaseFrequency, true },
    { kNursingSettings, "AppendDrugDescCharge", &SettingsVariables::AppendDrugDescCharge, true },
    { kNursingSettings, "RRNoPreprinted", &SettingsVariables::RRNoPreprinted, true },
};

// Every switch key of the settings object with its property.
struct SwitchKey
{
    // The text stored in the Field column of tbNurseSetup. It is matched with its case, so it can
    // differ from the property name: "RRShowCF4" fills ShowCF4.
    const char* key;
    // Pointer to a const bool getter, called as (settings.*property)().
    bool (clsSettings::*property)() const;
};

// propertiesOn lists these keys in this order. The comparisons use keys rather than property names
// because the two often differ.
const SwitchKey kSwitchKeys[] = {
    { "RRAllowInternationalRate", &clsSettings::AllowInternationalRate },
    { "RRShowUserLogs", &clsSettings::showUserLogs },
    { "FifteenCSlipFormat", &clsSettings::FifteenCSlipFormat },
    { "RRShowCF4", &clsSettings::ShowCF4 },
    { "NoPNFByPass", &clsSettings::NoPNFByPass },
    { "CheckPNF", &clsSettings::CheckPNF },
    { "RRChangeNamePACU", &clsSettings::ChangeNamePACU },
    { "RRHideORScheduleTab", &clsSettings::HideORScheduleTab },
    { "DisableLBCancellation", &clsSettings::DisableLBCancellation },
    { "RRHMORateByRoomClass", &clsSettings::RRHMORateByRoomClass },
    { "EnableRRHMORate", &clsSettings::EnableRRHMORate },
    { "RRDisableDcrOrder", &clsSettings::DisableDcrOrder },
    { "NurseHideCSPHRequestAmt", &clsSettings::HideCSPHRequestAmt },
    { "RRNoDefaultDosage", &clsSettings::NoDefaultDosage },
    { "ClinAssessRequireDx", &clsSettings::ClinAssessRequireDx },
    { "HidePackageItemPrice", &clsSettings::HidePackageItemPrice },
    { "OnlyShowPackageCSlip", &clsSettings::OnlyShowPackageCSlip },
    { "DontMixPackages", &clsSettings::DontMixPackages },
    { "NoDirectReturnSupplies", &clsSettings::NoDirectReturnSupplies },
    { "RRSupplyRateBasePType", &clsSettings::SupplyRateBasePType },
    { "NoPackageRevoke", &clsSettings::NoPackageRevoke },
    { "NoPackageItemExclude", &clsSettings::NoPackageItemExclude },
    { "RRAllowRequestPersonalPx", &clsSettings::RRAllowRequestPersonalPx },
    { "InventoryRoomClassRate", &clsSettings::InventoryRoomClassRate },
    { "DisablePackageIfNotTagged", &clsSettings::DisablePackageIfNotTagged },
    { "RRAllowPostChargeCashBasisPx", &clsSettings::AllowPostChargeCashBasisPx },
    { "EnablePulmoResultPrint", &clsSettings::EnablePulmoResultPrint },
    { "RRSupervisorEditAmountPostCharge", &clsSettings::SupervisorEditAmountPostCharge },
    { "RRShowDosagePostMedicines", &clsSettings::ShowDosagePostMedicines },
    { "NurseShowDosage", &clsSettings::NurseShowDosage },
    { "NurseShowRoute", &clsSettings::NurseShowRoute },
};

// The text-valued counterpart of SwitchKey. Its getter returns a const reference to the stored
// QString.
struct TextKey
{
    const char* key;
    const QString& (clsSettings::*property)() const;
};

// These are the text keys textKey walks. Each is expected to be an empty QString whenever the load
// finds no usable row for it.
const TextKey kTextKeys[] = {
    { "BirCSlipFormat", &clsSettings::BirCSlipFormat },
    { "CSlipFormat", &clsSettings::NewCSlipFormat },
    { "CF4RequireStart", &clsSettings::RequireCF4Start },
};

// The names of the switch variables that are on.
QStringList switchesOn(const SettingsVariables& vars)
{
    QStringList on;
    // The walk follows kSwitchColumns' order. When exactly one switch is set, the result is a
    // one-item list, which lets a test show that a column fills its own variable and no other.
    for (const SwitchColumn& c : kSwitchColumns) {
        if (vars.*c.variable)
            on << QLatin1String(c.column);
    }
    return on;
}

// The keys of the switch properties that are on.
QStringList propertiesOn(const clsSettings& settings)
{
    QStringList on;
    for (const SwitchKey& k : kSwitchKeys) {
        // The parentheses around settings.*k.property are required because the call binds tighter
        // than .*.
        if ((settings.*k.property)())
            on << QLatin1String(k.key);
    }
    return on;
}

bool isKeptOnceOn(const QString& key)
{
    // These two keys stay on once a load has turned them on. They stay on after their value
    // becomes "0", after their rows are deleted, and after a failed reload; keyTurnsOnItsSwitch
    // and failingReloadKeepsItsDefaults rely on this.
    return key == QLatin1String("NurseShowDosage") || key == QLatin1String("NurseShowRoute");
}

} // namespace

// Each test function gets a new in-memory suite and default vars and settings through init and
// cleanup. Tests pass these members to the loader, while settingsIsOneObjectCreatedOnFirstUse
// works on the shared Settings() object instead.
class SettingsTest : public QObject
{
    Q_OBJECT

private:
    // Owned by the test object: created in init and deleted in cleanup, so every test function
    // starts on empty tables.
    testing::SuiteFixture* fx = nullptr;
    SettingsVariables vars;
    clsSettings settings;

    // Runs the whole station load into this object's own vars and settings, not into Settings().
    void load() { loadStationSettings(fx->db(), vars, settings); }
    void addKey(const QString& key, const QVariant& value)
    {
        // Every call adds a new row, even for a key already present. switchValue and textKey rely
        // on this to store several rows of one key in order.
        fx->insert(kNurseSetup, { { QStringLiteral("Field"), key }, { QStringLiteral("value"), value } });
    }
    void setColumn(const QString& table, const QString& column, const QVariant& value)
    {
        // The statement has no WHERE clause, so it changes every row of the table. The column name
        // is pasted into the SQL text and the value is bound as a parameter.
        fx->exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table, column), { value });
    }
    // A hospital row and a nursing row with every switch off, then `overrides`.
    void insertSettingsRows(
        const testing::SuiteFixture::Row& hospital = {}, const testing::SuiteFixture::Row& nursing = {})
    {
        // Builds one hospital row and one nursing row with every listed switch set to 0. An
        // untouched column then reads as off; if it were Null, a switch that is not reset would
        // keep an earlier load's value.
        testing::SuiteFixture::Row h, n;
        for (const SwitchColumn& c : kSwitchColumns)
            (&c.table == &kHospitalInfo ? h : n).emplace_back(QLatin1String(c.column), 0);
        fx->insert(kHospitalInfo, h);
        fx->insert(kNursingSettings, n);
        // Overrides are applied as UPDATEs after the insert, so they may name columns outside
        // kSwitchColumns, such as Company or AssessmentMaxItems, as long as the suite's table has
        // them.
        for (const auto& [column, value] : hospital)
            setColumn(kHospitalInfo, column, value);
        for (const auto& [column, value] : nursing)
            setColumn(kNursingSettings, column, value);
    }

private Q_SLOTS:
    void init()
    {
        fx = new testing::SuiteFixture;
        // Fresh default values for each test function. This matters because the loader keeps some
        // values when a column is Null or a read fails.
        vars = SettingsVariables();
        settings = clsSettings();
    }
    void cleanup()
    {
        delete fx;
        fx = nullptr;
        // Drops the shared object, so keys loaded into Settings() by one test do not leak into the
        // next.
        discardSettings();
    }

    // ---- the loader ----

    void sendsItsThreeStatements()
    {
        load();
        // Even on empty tables the load sends all three statements, in this order. The texts are
        // compared exactly, including the lower-case "select" of the key table.
        QCOMPARE(fx->statements(),
            (QStringList { QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo"),
                QStringLiteral("Select * from STATION..tbNursing_Settings"),
                QStringLiteral("select * from STATION..tbNurseSetup") }));
        QVERIFY(fx->calls().isEmpty());
    }

    void switchColumnFillsItsVariable_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kSwitchColumns)); ++i)
            QTest::newRow(kSwitchColumns[i].column) << i;
    }
    void switchColumnFillsItsVariable()
    {
        QFETCH(int, index);
        const SwitchColumn& c = kSwitchColumns[index];
        const QString column = QLatin1String(c.column);
        // All switches are set off first, then only this column is set to 1, so switchesOn must
        // return exactly this column's name.
        insertSettingsRows();
        setColumn(c.table, column, 1);

        load();
        QCOMPARE(switchesOn(vars), QStringList { column });

        // Null: a switch reset at each load goes off, the others keep their value.
        setColumn(c.table, column, QVariant());
        load();
        // A reset switch such as IsNursePrint becomes false. A switch that is not reset, such as
        // Bygeneric, stays true from the load just before.
        QCOMPARE(vars.*c.variable, !c.resetEachLoad);

        // A stored 0 turns either kind off.
        setColumn(c.table, column, 0);
        load();
        QCOMPARE(vars.*c.variable, false);
    }

    void readsTextsAndLimits()
    {
        // The values have leading or trailing blanks to show that the texts are kept as stored,
        // not trimmed.
        insertSettingsRows({ { QStringLiteral("Company"), QStringLiteral("St. Anne's Hospital ") },
                               { QStringLiteral("Address1"), QStringLiteral(" 12 Pier Road") },
                               { QStringLiteral("MTSServerName"), QStringLiteral("MTS-01") },
                               { QStringLiteral("PhoneNum"), QStringLiteral("555-0199") },
                               { QStringLiteral("clientname"), QStringLiteral("CLX") },
                               { QStringLiteral("PSIOxygenComputationType"), 3 } },
            { { QStringLiteral("AssessmentMaxItems"), 25 } });
        load();
        QCOMPARE(vars.HospitalName, QStringLiteral("St. Anne's Hospital ")); // as stored, not trimmed
        QCOMPARE(vars.HospitalAddress, QStringLiteral(" 12 Pier Road"));
        QCOMPARE(vars.MTSServerName, QStringLiteral("MTS-01"));
        QCOMPARE(vars.HospitalPhone, QStringLiteral("555-0199"));
        QCOMPARE(vars.ClientCode, QStringLiteral("CLX"));
        QCOMPARE(vars.PSIOxygenComputationType, qint16(3));
        QCOMPARE(vars.AssessmentMaxItems, qint16(25));

        // Null texts keep the value read before; Null limits go back to 0.
        for (const char* column :
            { "Company", "Address1", "MTSServerName", "PhoneNum", "clientname", "PSIOxygenComputationType" })
            setColumn(kHospitalInfo, QLatin1String(column), QVariant());
        setColumn(kNursingSettings, QStringLiteral("AssessmentMaxItems"), QVariant());
        load();
        QCOMPARE(vars.HospitalName, QStringLiteral("St. Anne's Hospital "));
        QCOMPARE(vars.HospitalAddress, QStringLiteral(" 12 Pier Road"));
        QCOMPARE(vars.MTSServerName, QStringLiteral("MTS-01"));
        QCOMPARE(vars.HospitalPhone, QStringLiteral("555-0199"));
        QCOMPARE(vars.ClientCode, QStringLiteral("CLX"));
        // The limits are 16-bit and fall back to 0 on Null, while the texts keep their earlier
        // values.
        QCOMPARE(vars.PSIOxygenComputationType, qint16(0));
        QCOMPARE(vars.AssessmentMaxItems, qint16(0));
    }

    void limitConversion_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        // Halves round to even: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
        QTest::newRow("2.5 rounds to even") << QVariant(2.5) << 2;
        QTest::newRow("3.5 rounds to even") << QVariant(3.5) << 4;
        QTest::newRow("-2.5 rounds to even") << QVariant(-2.5) << -2;
        // These are the bounds of a signed 16-bit value. Out of range, 40000 gives 0, and so does
        // 32767.5, which rounds to 32768. No value is clipped to the bound.
        QTest::newRow("largest") << QVariant(32767) << 32767;
        QTest::newRow("smallest") << QVariant(-32768) << -32768;
        QTest::newRow("40000 overflows") << QVariant(40000) << 0;
        QTest::newRow("32767.5 rounds past the range") << QVariant(32767.5) << 0;
        // Numeric text with blanks converts (" 7 " gives 7). Other text and Null give 0.
        QTest::newRow("numeric text") << QVariant(QStringLiteral(" 7 ")) << 7;
        QTest::newRow("other text") << QVariant(QStringLiteral("two")) << 0;
        QTest::newRow("Null") << QVariant() << 0;
    }
    void limitConversion()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        // The same stored value goes into both limit columns, and both are checked against one
        // expected number.
        insertSettingsRows({ { QStringLiteral("PSIOxygenComputationType"), stored } },
            { { QStringLiteral("AssessmentMaxItems"), stored } });
        // Presetting 99 shows that a failed conversion writes 0 rather than keeping the earlier
        // value.
        vars.PSIOxygenComputationType = 99; // whatever was there before the load
        vars.AssessmentMaxItems = 99;
        load();
        QCOMPARE(int(vars.PSIOxygenComputationType), expected);
        QCOMPARE(int(vars.AssessmentMaxItems), expected);
    }

    // Values of a switch column the load does not reset, from off and from on.
    void switchConversion_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("fromOff");
        QTest::addColumn<bool>("fromOn");
        // fromOff and fromOn are the expected results when IsLBDirectCharging was false or true
        // before the load. Any nonzero number turns it on, including -1 and 0.5. "True" and
        // "false" convert whatever their case. "Y", empty text and Null do not convert, so they
        // leave the earlier value.
        QTest::newRow("1") << QVariant(1) << true << true;
        QTest::newRow("0") << QVariant(0) << false << false;
        QTest::newRow("-1") << QVariant(-1) << true << true;
        QTest::newRow("0.5") << QVariant(0.5) << true << true;
        QTest::newRow("text True") << QVariant(QStringLiteral("True")) << true << true;
        QTest::newRow("text false") << QVariant(QStringLiteral("false")) << false << false;
        QTest::newRow("text Y does not convert") << QVariant(QStringLiteral("Y")) << false << true;
        QTest::newRow("empty text does not convert") << QVariant(QString("")) << false << true;
        QTest::newRow("Null") << QVariant() << false << true;
    }
    void switchConversion()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, fromOff);
        QFETCH(bool, fromOn);
        insertSettingsRows(
            { { QStringLiteral("IsLBDirectCharging"), stored }, { QStringLiteral("IsShowAmount"), stored } });
        for (const bool before : { false, true }) {
            vars.IsLBDirectCharging = before;
            // IsShowAmount starts true on each pass. Because the load resets it first, it must end
            // at fromOff: for "Y" it ends false, not true.
            vars.IsShowAmount = true;
            load();
            QCOMPARE(vars.IsLBDirectCharging, before ? fromOn : fromOff);
            QCOMPARE(vars.IsShowAmount, fromOff); // reset first, then read
        }
    }

    void emptyTables()
    {
        // At start-up: everything stays empty and off.
        load();
        QVERIFY(vars.HospitalName.isEmpty() && vars.HospitalAddress.isEmpty() && vars.HospitalPhone.isEmpty()
            && vars.ClientCode.isEmpty() && vars.MTSServerName.isEmpty());
        QCOMPARE(switchesOn(vars), QStringList());

        // Later: the identity and the switches not reset keep the earlier load's values.
        insertSettingsRows(
            { { QStringLiteral("Company"), QStringLiteral("H1") },
                { QStringLiteral("IsLBDirectCharging"), 1 }, { QStringLiteral("IsShowAmount"), 1 },
                { QStringLiteral("PSIOxygenComputationType"), 2 } },
            { { QStringLiteral("AssessmentMaxItems"), 9 }, { QStringLiteral("RRNoPreprinted"), 1 } });
        load();
        fx->exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        fx->exec(QStringLiteral("DELETE FROM STATION..tbNursing_Settings"));
        load();
        QCOMPARE(vars.HospitalName, QStringLiteral("H1"));
        // IsLBDirectCharging is not reset and keeps 1. IsShowAmount and RRNoPreprinted are reset
        // and go off. The limits drop to 0, and the name keeps "H1".
        QCOMPARE(switchesOn(vars), QStringList { QStringLiteral("IsLBDirectCharging") });
        QCOMPARE(vars.PSIOxygenComputationType, qint16(0));
        QCOMPARE(vars.AssessmentMaxItems, qint16(0));
    }

    void onlyTheFirstRowCounts()
    {
        insertSettingsRows(
            { { QStringLiteral("Company"), QStringLiteral("First") }, { QStringLiteral("IsShowAmount"), 1 } },
            { { QStringLiteral("AssessmentMaxItems"), 5 } });
        // These second rows are inserted after insertSettingsRows has run its UPDATEs, so they
        // keep their own conflicting values. HighAlert is 1 only in this second row, and the
        // second nursing row holds 6.
        fx->insert(kHospitalInfo,
            { { QStringLiteral("Company"), QStringLiteral("Second") }, { QStringLiteral("IsShowAmount"), 0 },
                { QStringLiteral("HighAlert"), 1 } });
        fx->insert(kNursingSettings, { { QStringLiteral("AssessmentMaxItems"), 6 } });
        load();
        QCOMPARE(vars.HospitalName, QStringLiteral("First"));
        QCOMPARE(switchesOn(vars), QStringList { QStringLiteral("IsShowAmount") });
        QCOMPARE(vars.AssessmentMaxItems, qint16(5));
    }

    // A failing read is skipped: the rest of the load still runs, and the
    // variables of the failed read keep their reset or earlier values.
    void failingReadIsSkipped_data()
    {
        // The columns after breakIt are the values expected once the second, failing load has
        // finished.
        QTest::addColumn<QString>("breakIt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("showAmount");
        QTest::addColumn<bool>("labDirect");
        QTest::addColumn<int>("maxItems");
        QTest::addColumn<bool>("checkPNF");
        QTest::addColumn<QString>("label");

        // Without the hospital table, the name and address keep H1 and A1. IsShowAmount is reset
        // to off, and IsLBDirectCharging keeps its earlier on.
        QTest::newRow("no hospital table") << "DROP TABLE PATIENT_DATA..tbHospitalInfo"
                                           << "H1"
                                           << "A1" << false << true << 12 << true << "PACU";
        // A missing column skips only that value. The address and both switches are still read
        // from the changed row, while the name keeps H1.
        QTest::newRow("no Company column") << "ALTER TABLE PATIENT_DATA..tbHospitalInfo DROP COLUMN Company"
                                           << "H1"
                                           << "A2" << true << false << 12 << true << "PACU";
        // Without the nursing table, only AssessmentMaxItems is affected, and it falls back to 0.
        QTest::newRow("no nursing table") << "DROP TABLE STATION..tbNursing_Settings"
                                          << "H2"
                                          << "A2" << true << false << 0 << true << "PACU";
        // Without the key table, CheckPNF goes off and the label returns to "RR". NurseShowDosage
        // stays on, as the check below requires for every row.
        QTest::newRow("no key table") << "DROP TABLE STATION..tbNurseSetup"
                                      << "H2"
                                      << "A2" << true << false << 12 << false << "RR";
        // Unlike the hospital case, a missing value column fails the whole key read, with the same
        // result as a missing table.
        QTest::newRow("no value column") << "ALTER TABLE STATION..tbNurseSetup DROP COLUMN value"
                                         << "H2"
                                         << "A2" << true << false << 12 << false << "RR";
    }
    void failingReadIsSkipped()
    {
        QFETCH(QString, breakIt);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(bool, showAmount);
        QFETCH(bool, labDirect);
        QFETCH(int, maxItems);
        QFETCH(bool, checkPNF);
        QFETCH(QString, label);

        insertSettingsRows(
            { { QStringLiteral("Company"), QStringLiteral("H1") },
                { QStringLiteral("Address1"), QStringLiteral("A1") }, { QStringLiteral("IsShowAmount"), 1 },
                { QStringLiteral("IsLBDirectCharging"), 1 } },
            { { QStringLiteral("AssessmentMaxItems"), 9 } });
        addKey(QStringLiteral("RRChangeNamePACU"), QStringLiteral("1"));
        addKey(QStringLiteral("CheckPNF"), QStringLiteral("1"));
        addKey(QStringLiteral("NurseShowDosage"), QStringLiteral("1"));
        load();

        // The database changes, then one read fails at the next load.
        setColumn(kHospitalInfo, QStringLiteral("Company"), QStringLiteral("H2"));
        setColumn(kHospitalInfo, QStringLiteral("Address1"), QStringLiteral("A2"));
        setColumn(kHospitalInfo, QStringLiteral("IsLBDirectCharging"), 0);
        setColumn(kNursingSettings, QStringLiteral("AssessmentMaxItems"), 12);
        fx->exec(breakIt);
        load();

        QCOMPARE(vars.HospitalName, name);
        QCOMPARE(vars.HospitalAddress, address);
        QCOMPARE(vars.IsShowAmount, showAmount);
        QCOMPARE(vars.IsLBDirectCharging, labDirect);
        QCOMPARE(int(vars.AssessmentMaxItems), maxItems);
        QCOMPARE(settings.CheckPNF(), checkPNF);
        QVERIFY(settings.NurseShowDosage());
        // StationLabel is "PACU" while RRChangeNamePACU is on, and "RR" otherwise.
        QCOMPARE(vars.StationLabel, label);
    }

    // ---- the settings object ----

    void keyTurnsOnItsSwitch_data()
    {
        QTest::addColumn<QString>("key");
        for (const SwitchKey& k : kSwitchKeys)
            QTest::newRow(k.key) << QString::fromLatin1(k.key);
    }
    void keyTurnsOnItsSwitch()
    {
        QFETCH(QString, key);
        QString label;

        // Keys are matched with their case.
        addKey(key.toLower(), QStringLiteral("1"));
        addKey(key.toUpper(), QStringLiteral("1"));
        settings.LoadParameters(fx->db(), label);
        QCOMPARE(propertiesOn(settings), QStringList());
        QCOMPARE(label, QStringLiteral("RR"));

        addKey(key, QStringLiteral("1"));
        settings.LoadParameters(fx->db(), label);
        QCOMPARE(propertiesOn(settings), QStringList { key });
        // Only RRChangeNamePACU changes the label that LoadParameters writes.
        QCOMPARE(
            label, key == QLatin1String("RRChangeNamePACU") ? QStringLiteral("PACU") : QStringLiteral("RR"));

        // Turned off, then removed: only NurseShowDosage and NurseShowRoute stay on.
        const QStringList stillOn = isKeptOnceOn(key) ? QStringList { key } : QStringList();
        // This sets "0" on every row, including the two case variants.
        fx->exec(QStringLiteral("UPDATE STATION..tbNurseSetup SET value = '0'"));
        settings.LoadParameters(fx->db(), label);
        QCOMPARE(propertiesOn(settings), stillOn);
        QCOMPARE(label, QStringLiteral("RR"));

        fx->exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        settings.LoadParameters(fx->db(), label);
        QCOMPARE(propertiesOn(settings), stillOn);
    }

    // The values of the rows of one switch key, in row order.
    void switchValue_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<bool>("on");
        // Only the exact text "1" turns a switch on. Blanks, "01", "true", "Y", empty text and
        // Null all leave it off.
        QTest::newRow("1") << QVariantList { QStringLiteral("1") } << true;
        QTest::newRow("0") << QVariantList { QStringLiteral("0") } << false;
        QTest::newRow("blank before") << QVariantList { QStringLiteral(" 1") } << false;
        QTest::newRow("blank after") << QVariantList { QStringLiteral("1 ") } << false;
        QTest::newRow("01") << QVariantList { QStringLiteral("01") } << false;
        QTest::newRow("true") << QVariantList { QStringLiteral("true") } << false;
        QTest::newRow("Y") << QVariantList { QStringLiteral("Y") } << false;
        QTest::newRow("empty") << QVariantList { QString("") } << false;
        QTest::newRow("Null") << QVariantList { QVariant() } << false;
        // With two rows, either order ends on. A "1" row turns the switch on, and a later "0" row
        // does not turn it back off within the same load.
        QTest::newRow("0 then 1") << QVariantList { QStringLiteral("0"), QStringLiteral("1") } << true;
        QTest::newRow("1 then 0") << QVariantList { QStringLiteral("1"), QStringLiteral("0") } << true;
    }
    void switchValue()
    {
        QFETCH(QVariantList, values);
        QFETCH(bool, on);
        for (const QVariant& value : values) {
            // CheckPNF and RRChangeNamePACU get identical rows, so the label must follow the same
            // on state.
            addKey(QStringLiteral("CheckPNF"), value);
            addKey(QStringLiteral("RRChangeNamePACU"), value);
        }
        QString label;
        settings.LoadParameters(fx->db(), label);
        QCOMPARE(settings.CheckPNF(), on);
        QCOMPARE(settings.ChangeNamePACU(), on);
        QCOMPARE(label, on ? QStringLiteral("PACU") : QStringLiteral("RR"));
    }

    // The values of the rows of each text key, in row order.
    void textKey_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one row") << QVariantList { QStringLiteral("0000000") } << "0000000";
        // Texts are kept as stored, and Null reads as empty. An empty row after a value does not
        // replace it, but a later non-empty value does.
        QTest::newRow("taken as stored") << QVariantList { QStringLiteral(" 000 ") } << " 000 ";
        QTest::newRow("empty") << QVariantList { QString("") } << "";
        QTest::newRow("Null") << QVariantList { QVariant() } << "";
        QTest::newRow("empty after a value")
            << QVariantList { QStringLiteral("000000"), QString("") } << "000000";
        QTest::newRow("last value wins")
            << QVariantList { QStringLiteral("000"), QStringLiteral("00000") } << "00000";
    }
    void textKey()
    {
        QFETCH(QVariantList, values);
        QFETCH(QString, expected);
        for (const TextKey& k : kTextKeys) {
            // The table is cleared for each key, so only this key's rows exist during its load.
            fx->exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
            // A lower-case copy of the key with the value "lower" must be ignored.
            addKey(QString::fromLatin1(k.key).toLower(), QStringLiteral("lower"));
            for (const QVariant& value : values)
                addKey(QString::fromLatin1(k.key), value);
            QString label;
            settings.LoadParameters(fx->db(), label);
            QCOMPARE((settings.*k.property)(), expected);
            // Every other text key stays empty, showing that a key fills only its own property.
            for (const TextKey& other : kTextKeys) {
                if (&other != &k)
                    QCOMPARE((settings.*other.property)(), QString());
            }
        }
        // A reload without the rows empties them again.
        fx->exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        QString label;
        settings.LoadParameters(fx->db(), label);
        for (const TextKey& k : kTextKeys)
            QCOMPARE((settings.*k.property)(), QString());
    }

    void failingReloadKeepsItsDefaults()
    {
        addKey(QStringLiteral("CheckPNF"), QStringLiteral("1"));
        addKey(QStringLiteral("NurseShowRoute"), QStringLiteral("1"));
        addKey(QStringLiteral("CSlipFormat"), QStringLiteral("0000"));
        addKey(QStringLiteral("RRChangeNamePACU"), QStringLiteral("1"));
        QString label;
        settings.LoadParameters(fx->db(), label);
        QCOMPARE(label, QStringLiteral("PACU"));

        fx->exec(QStringLiteral("DROP TABLE STATION..tbNurseSetup"));
        // Called directly, LoadParameters throws data::Error when the key table is missing,
        // whereas loadStationSettings skips the failed read. The label, the switches other than
        // the kept ones, and the texts are still reset, so the reset comes before the failing
        // read.
        QVERIFY_THROWS_EXCEPTION(data::Error, settings.LoadParameters(fx->db(), label));
        QCOMPARE(label, QStringLiteral("RR"));
        QCOMPARE(propertiesOn(settings), QStringList { QStringLiteral("NurseShowRoute") });
        QCOMPARE(settings.NewCSlipFormat(), QString());
    }

    void settingsIsOneObjectCreatedOnFirstUse()
    {
        // Each call returns the same object.
        clsSettings& first = Settings();
        QCOMPARE(&Settings(), &first);

        addKey(QStringLiteral("NurseShowDosage"), QStringLiteral("1"));
        // When handed the shared object, the loader fills it like any other clsSettings.
        loadStationSettings(fx->db(), vars, Settings());
        QVERIFY(Settings().NurseShowDosage());

        discardSettings(); // a fresh program state
        // After discardSettings, the next call creates a new object with default values.
        QVERIFY(!Settings().NurseShowDosage());
    }
};
RR_REGISTER_TEST(SettingsTest);

#include "tst_settings.moc"
