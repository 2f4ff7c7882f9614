// Checks of the current patient and his account, and the patient banner of
// the workspace's caption.
#include "components/ComponentRegistry.h"
#include "components/PatientSearch.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/ui/Form.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "support/ProgramSuite.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QTest>
#include <memory>

using testing::args;
using testing::ProgramSuite;

namespace {

// Patient tables and settings used across these tests, in the two-dot name form the suite accepts.
const QString kPatient = QStringLiteral("PATIENT_DATA..tbPatient");
const QString kOutPatient = QStringLiteral("PATIENT_DATA..tbOutPatient");
const QString kPatient2 = QStringLiteral("PATIENT_DATA..tbPatient2");
const QString kMaster = QStringLiteral("PATIENT_DATA..tbMaster");
const QString kCompany = QStringLiteral("BUILD_FILE..TBCOCOMPANY");
// Advice appended to the server's error text in the error boxes that errorBoxAndFalse expects.
const QString kAdvice = QStringLiteral("\r\n\r\nPlease notify your IT department.");

// Banner tags; the senior tag starts with its own space, so VIP and senior join without extra
// padding.
const QString kVip = QStringLiteral("( Patient is Tag As VIP PATIENT )");
const QString kSenior = QStringLiteral(" ( Patient is Senior Citizen )");
const QString kClosed = QStringLiteral("The patient's account has already been closed. \r\n\r\n"
                                       "If you have transactions to make, please notify the Billing staff"
                                       " immediately for further instructions.");

} // namespace

// Holds the suite and, only for tests that call patientSearch, a component registry bound to the
// suite's database.
class LookupsPatientTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramSuite> fx;
    // Reset in cleanup before the suite, because its connection points into the suite's database
    // without owning it.
    std::unique_ptr<components::ComponentRegistry> registry;

    // An admission of a patient born on `birth`, admitted on 2024-05-10.
    void admission(const QString& idNum, const QDate& birth = QDate(1980, 1, 1))
    {
        // The hospital number is "H" plus the ID, so A1001 becomes HA1001, which
        // internationalPatient relies on; the account number equals the hospital number.
        const QString hospNum = QStringLiteral("H") + idNum;
        fx->insert(kMaster,
            { { "HospNum", hospNum }, { "Lastname", "CRUZ" }, { "BirthDate", QDateTime(birth, {}) } });
        fx->insert(kPatient,
            { { "IDNum", idNum }, { "HospNum", hospNum }, { "AccountNum", hospNum },
                { "AdmDate", QDateTime(QDate(2024, 5, 10), QTime(8, 0)) } });
    }

    // A procedure of this test that fails whenever it is called.
    void failing(const QString& procedure)
    {
        // Registers the named procedure with three optional parameters whose body always throws,
        // so every caller meets the failure path.
        fx->addProcedure(procedure, QStringLiteral("a?, b?, c?"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The server went away."));
            });
    }

private Q_SLOTS:
    void init()
    {
        fx = std::make_unique<ProgramSuite>();
        // Station RR is the current station; revokeBlocked compares request stations against it.
        g().StationCode = QStringLiteral("RR");
    }
    void cleanup()
    {
        // The global patient search is released first because it was created by the registry and
        // uses the suite's connection.
        modGlobals::resetState(); // releases the patient search
        registry.reset();
        fx.reset();
    }

    // The patient search of the program, on this test's suite.
    components::IPatientSearch& patientSearch()
    {
        // A fresh registry on each call; its connection wraps the suite's connection with a
        // deleter that does nothing, so the suite keeps ownership.
        registry = components::ComponentRegistry::withStandIns();
        registry->context().connection
            = std::shared_ptr<data::Connection>(&fx->db(), [](data::Connection*) {});
        // Stored in the global, since IsAccountClosed reads the current patient from
        // g().PatientSearch rather than taking it as an argument.
        g().PatientSearch = registry->createAs<components::IPatientSearch>(components::progid::PatientSearch);
        g().PatientSearch->InitConnection(fx->db(), QStringLiteral("LOCAL"));
        return *g().PatientSearch;
    }

    // ---- the banner ----

    void bannerTagsAppearOnceHoweverOftenItRuns()
    {
        // Born 1950-03-01 and admitted 2024-05-10, making the patient 74 and so a senior citizen.
        admission(QStringLiteral("A1001"), QDate(1950, 3, 1)); // 74: senior citizen
        // VIP 1 adds the VIP tag; transplant "1" and dialysis "2" set the flag globals checked
        // below.
        fx->insert(kPatient2,
            { { "IDNum", "A1001" }, { "VIP", 1 }, { "transplantID", "1" }, { "dialysisID", "2" } });
        ui::Form workspace;
        // Trailing spaces in the title are dropped; the banner is the trimmed title, ten spaces,
        // then the tags.
        workspace.setCaption(QStringLiteral("Patient Workspace  "));

        const QString banner = QStringLiteral("Patient Workspace") + QString(10, u' ') + kVip + kSenior;
        modGlobals::ShowPatientBanner(workspace, QStringLiteral("A1001"));
        QCOMPARE(workspace.Caption(), banner);
        // The remarks dialog shows the banner again after each exam.
        modGlobals::ShowPatientBanner(workspace, QStringLiteral("A1001"));
        modGlobals::ShowPatientBanner(workspace, QStringLiteral("A1001"));
        QCOMPARE(workspace.Caption(), banner);

        // Transplant ID "1" maps to "Transplant" and dialysis ID "2" to "Post-Dialysis".
        QCOMPARE(g().TransplantID, QStringLiteral("1"));
        QCOMPARE(g().DialysisID, QStringLiteral("2"));
        QCOMPARE(g().TransplantType, QStringLiteral("Transplant"));
        QCOMPARE(g().DialysisType, QStringLiteral("Post-Dialysis"));

        // A title the workspace sets anew is the base of the next banner.
        workspace.setCaption(QStringLiteral("Another Patient"));
        modGlobals::ShowPatientBanner(workspace, QStringLiteral("A1001"));
        QCOMPARE(workspace.Caption(), QStringLiteral("Another Patient") + QString(10, u' ') + kVip + kSenior);
    }

    void bannerPackages_data()
    {
        // Each case gives the patient, the executive and admission package descriptions to set up,
        // and the whole expected caption.
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("executive");
        QTest::addColumn<QString>("admissionPackage");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no tags") << "A1001"
                                 << ""
                                 << "" << QStringLiteral("Workspace");
        // An executive package replaces the title with "Executive Package Type : " and the
        // description, whose trailing spaces "GOLD  " are trimmed.
        QTest::newRow("executive package replaces the title")
            << "A1001"
            << "GOLD"
            << "" << QStringLiteral("Executive Package Type : GOLD");
        // An admission package is appended directly to the trimmed title under the same prefix
        // wording.
        QTest::newRow("admission package is appended")
            << "A1001"
            << ""
            << "MATERNITY" << QStringLiteral("WorkspaceExecutive Package Type : MATERNITY");
        // An ID ending in B is a visit here, and its admission package comes from the out-patient
        // row.
        QTest::newRow("visit package")
            << "V2001B"
            << ""
            << "MATERNITY" << QStringLiteral("WorkspaceExecutive Package Type : MATERNITY");
    }
    void bannerPackages()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, executive);
        QFETCH(QString, admissionPackage);
        QFETCH(QString, caption);
        fx->insert(QStringLiteral("BUILD_FILE..tbExecPackageCode"),
            { { "PackageID", "EX1" }, { "Description", "GOLD  " } });
        fx->insert(QStringLiteral("BUILD_FILE..tbCoADmPackage"),
            { { "PackageID", "AP1" }, { "Package", "MATERNITY" } });
        // An empty package description in the data means no package ID is stored.
        const QString executiveId = executive.isEmpty() ? QString() : QStringLiteral("EX1");
        const QString admissionId = admissionPackage.isEmpty() ? QString() : QStringLiteral("AP1");
        if (idNum.endsWith(u'B')) {
            // For a visit the out-patient row carries the admission package and the extension row
            // the executive one.
            fx->insert(kOutPatient, { { "IDNum", idNum }, { "PackageID", admissionId } });
            fx->insert(kPatient2, { { "IDNum", idNum }, { "PackageId", executiveId } });
        } else {
            admission(idNum);
            // The admission package is read through the same package code.
            fx->insert(kPatient2, { { "IDNum", idNum }, { "PackageId", executiveId + admissionId } });
        }

        ui::Form workspace;
        workspace.setCaption(QStringLiteral("Workspace "));
        modGlobals::ShowPatientBanner(workspace, idNum);
        QCOMPARE(workspace.Caption(), caption);
    }

    // Without an extension row the caption keeps its trailing space, the flag globals keep their
    // earlier values, and no procedure is called.
    void bannerWithoutAnExtensionRowChangesNothing()
    {
        admission(QStringLiteral("A1001"));
        g().TransplantID = QStringLiteral("1");
        g().TransplantType = QStringLiteral("Transplant");
        ui::Form workspace;
        workspace.setCaption(QStringLiteral("Workspace "));
        modGlobals::ShowPatientBanner(workspace, QStringLiteral("A1001"));
        QCOMPARE(workspace.Caption(), QStringLiteral("Workspace "));
        QCOMPARE(g().TransplantID, QStringLiteral("1"));
        QCOMPARE(fx->calls(), QStringList()); // stops before the other checks
    }

    void unknownFlagsLeaveTheWording()
    {
        admission(QStringLiteral("A1001"));
        // Transplant ID "3" has no wording, so the earlier type stays; a Null dialysis ID becomes
        // "0", whose type reads "None".
        fx->insert(
            kPatient2, { { "IDNum", "A1001" }, { "transplantID", "3" }, { "dialysisID", QVariant() } });
        g().TransplantType = QStringLiteral("Transplant");
        ui::Form workspace;
        modGlobals::ShowPatientBanner(workspace, QStringLiteral("A1001"));
        QCOMPARE(g().TransplantID, QStringLiteral("3"));
        QCOMPARE(g().TransplantType, QStringLiteral("Transplant"));
        QCOMPARE(g().DialysisID, QStringLiteral("0")); // Null reads as "0"
        QCOMPARE(g().DialysisType, QStringLiteral("None"));
    }

    void otherInfoStoresTheFlagsAsTyped()
    {
        admission(QStringLiteral("A1001"));
        g().TransplantID = QStringLiteral("1");
        g().DialysisID = QStringLiteral("2");
        // The ID is passed with its trailing space; the flags come from the globals rather than
        // from arguments.
        modGlobals::UpdateOtherInfo(QStringLiteral("A1001 "));

        const auto calls = fx->callsTo(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"));
        QCOMPARE(calls.size(), size_t(1));
        // The fourth argument is "I"; the flags go as the strings "1" and "2".
        QCOMPARE(calls[0].values,
            args(
                { QStringLiteral("A1001 "), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("I") }));
        // SQLite's || joins both stored flags, so "12" shows each was written unchanged.
        QCOMPARE(fx->value(QStringLiteral("SELECT transplantID || dialysisID FROM PATIENT_DATA.tbPatient2 "
                                          "WHERE IDNum = 'A1001'")),
            QVariant(QStringLiteral("12")));
    }

    // ---- the account gate ----

    void closedAdmissionAccount()
    {
        admission(QStringLiteral("A1001"));
        components::IPatientSearch& search = patientSearch();
        // Loads the admission into the component; the account check reads this loaded patient.
        QVERIFY(search.ValidateAdmission(QStringLiteral("A1001")));
        g().PatientType = QStringLiteral("I");
        {
            testing::UiResponder ui; // open: no box
            // An open account returns false and shows no box.
            QVERIFY(!modGlobals::IsAccountClosed());
        }
        // Billing closes the account while the workspace is open.
        fx->exec(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET BillingDate = '2024-05-14 09:00:00'"));
        // The closing update is made after loading, so the box and true result show the check
        // rereads the billing date.
        testing::UiResponder ui;
        ui.expect(kClosed).title(QStringLiteral("Notification")).buttons(ui::vbExclamation | ui::vbOKOnly);
        QVERIFY(modGlobals::IsAccountClosed());
    }

    // Patient type "O" must make the check judge the visit's own billing date, not the closed
    // admission still loaded in the component.
    void visitIsJudgedByItsOwnAccount()
    {
        // The component still holds a closed admission of an earlier patient.
        admission(QStringLiteral("A1001"));
        fx->exec(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET BillingDate = '2024-05-13 17:00:00'"));
        fx->insert(kMaster, { { "HospNum", "H2" }, { "Lastname", "REYES" } });
        fx->insert(kOutPatient, { { "IDNum", "V2001B" }, { "HospNum", "H2" }, { "AccountNum", "H2" } });
        components::IPatientSearch& search = patientSearch();
        QVERIFY(search.PatientClass().clsOutPatient().OpenOutPatient(QStringLiteral("V2001B"), QString()));
        QVERIFY(search.ValidateAdmission(QStringLiteral("A1001")));
        // Confirms the loaded admission really is closed, so a false result below can only come
        // from the visit.
        QVERIFY(search.Admission().BillingDate().isValid());
        g().PatientType = QStringLiteral("O");
        {
            testing::UiResponder ui; // the visit is open: no box
            QVERIFY(!modGlobals::IsAccountClosed());
        }
        fx->exec(QStringLiteral("UPDATE PATIENT_DATA.tbOutPatient SET BillingDate = '2024-05-14 09:00:00'"));
        testing::UiResponder ui;
        ui.expect(kClosed);
        QVERIFY(modGlobals::IsAccountClosed());
    }

    void departmentClearance_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QVariant>("clearDate");
        QTest::addColumn<bool>("cleared");
        // Only a row of the asked department with a clear date counts; a row with Null date or
        // another department does not.
        QTest::newRow("cleared") << "LB" << QVariant(QDateTime(QDate(2024, 5, 13), QTime(10, 0))) << true;
        QTest::newRow("row without a date") << "LB" << QVariant() << false;
        QTest::newRow("another department")
            << "XR" << QVariant(QDateTime(QDate(2024, 5, 13), QTime(10, 0))) << false;
    }
    void departmentClearance()
    {
        QFETCH(QString, department);
        QFETCH(QVariant, clearDate);
        QFETCH(bool, cleared);
        fx->insert(QStringLiteral("STATION..tbNurseClearance"),
            { { "IDNum", "A1001" }, { "DepartmentID", department }, { "ClearDate", clearDate } });
        // Both padded arguments reach the procedure trimmed.
        QCOMPARE(modGlobals::IsDepartmentCleared(QStringLiteral(" A1001 "), QStringLiteral(" LB ")), cleared);
        QCOMPARE(fx->callsTo(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"))[0].values,
            args({ QStringLiteral("A1001"), QStringLiteral("LB") }));
    }

    void dischargeNotice_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("sent");
        // Statuses F and P count as a sent notice; S, Y and R do not.
        QTest::newRow("final") << "F" << true;
        QTest::newRow("processing sheet printed") << "P" << true;
        QTest::newRow("preliminary, only saved") << "S" << false;
        QTest::newRow("forwarded") << "Y" << false;
        QTest::newRow("revoked") << "R" << false;
    }
    void dischargeNotice()
    {
        QFETCH(QString, status);
        QFETCH(bool, sent);
        fx->insert(QStringLiteral("STATION..TBNURSEDISCHARGENOTICE"),
            { { "IDNUM", "A1001" }, { "RECORDSTATUS", status } });
        QCOMPARE(modGlobals::HasDischargeNotice(QStringLiteral(" A1001 ")), sent);
        // An ID with no notice row gives false.
        QVERIFY(!modGlobals::HasDischargeNotice(QStringLiteral("A1002")));
        // The first logged call carries the trimmed ID.
        QCOMPARE(fx->log().front().values, args({ QStringLiteral("A1001") }));
    }

    void recoveryRoomCashBasis_data()
    {
        QTest::addColumn<bool>("hasRow");
        QTest::addColumn<QVariant>("okeyRR");
        QTest::addColumn<bool>("cashBasis");
        // No extension row gives false; a row whose flag is Null or 0 gives true, and flag 1 gives
        // false.
        QTest::newRow("no extension row") << false << QVariant() << false;
        QTest::newRow("flag Null") << true << QVariant() << true;
        QTest::newRow("flag 0") << true << QVariant(0) << true;
        QTest::newRow("flag 1") << true << QVariant(1) << false;
    }
    void recoveryRoomCashBasis()
    {
        QFETCH(bool, hasRow);
        QFETCH(QVariant, okeyRR);
        QFETCH(bool, cashBasis);
        if (hasRow)
            fx->insert(kPatient2, { { "IDNum", "A1001" }, { "OkeyRR", okeyRR } });
        QCOMPARE(modGlobals::IsOkeyRR(QStringLiteral("A1001 ")), cashBasis);
    }

    void revokeBlocked_data()
    {
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message"); // empty: not blocked
        // A request from station OR is blocked because it is not the current station RR, whatever
        // its status.
        QTest::newRow("another station, even revoked")
            << "OR"
            << "R" << QStringLiteral("You can't revoked item(s)/exam(s) requested from station: OR");
        // The revoking user by code, though the nurse user of that code has a name.
        QTest::newRow("revoked") << "RR"
                                 << "R"
                                 << QStringLiteral("Item(s)/exam(s) requested has been revoked By: HN01 "
                                                   "at 05/13/2024 03:05:09 PM");
        // Station "RR " with a trailing space still matches the current station, so only the
        // processed status blocks it.
        QTest::newRow("processed") << "RR "
                                   << "X"
                                   << QStringLiteral(
                                          "Item(s)/exam(s) requested has been processed By: LABTECH1 "
                                          "at 05/14/2024 08:00:00 AM");
        // An empty status means pending, which shows no box and is not blocked.
        QTest::newRow("pending") << "RR"
                                 << "" << QString();
    }
    void revokeBlocked()
    {
        QFETCH(QString, station);
        QFETCH(QString, status);
        QFETCH(QString, message);
        fx->insert(QStringLiteral("STATION..tbNurseUsers"),
            { { "EmployeeID", "HN01" }, { "Lastname", "DELA CRUZ" }, { "FirstName", "JUAN" } });
        fx->insert(QStringLiteral("STATION..tbNurseCommunicationFile"),
            { { "RequestNum", "5001" }, { "IDNum", "A1001" }, { "StationID", station },
                { "RecordStatus", status }, { "RevokeBy", "HN01" },
                { "RevokeDate", QDateTime(QDate(2024, 5, 13), QTime(15, 5, 9)) }, { "ProcessBy", "LABTECH1" },
                { "ProcessDate", QDateTime(QDate(2024, 5, 14), QTime(8, 0)) } });

        testing::UiResponder ui;
        // A box is expected only for blocked cases, so the pending case fails if any box appears.
        if (!message.isEmpty())
            ui.expect(message).title(QStringLiteral("Message")).buttons(ui::vbInformation | ui::vbOKOnly);
        // The padded request number is trimmed; an unknown number is never blocked.
        QCOMPARE(modGlobals::IsRevokeBlocked(QStringLiteral(" 5001 ")), !message.isEmpty());
        QVERIFY(!modGlobals::IsRevokeBlocked(QStringLiteral("9999")));
        QCOMPARE(fx->callsTo(QStringLiteral("STATION..sp_Nurse_Check_Request"))[0].values,
            args({ QStringLiteral("5001") }));
    }

    void companyAccount_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("expected");
        // An account equal to the hospital number H1 reads PERSONAL; company accounts read their
        // company names.
        QTest::newRow("self-pay") << "H1"
                                  << "" << QStringLiteral("PERSONAL");
        QTest::newRow("company") << "C100"
                                 << "" << QStringLiteral("ACME HEALTH");
        // A second account is joined to the first with "/"; a second account of only spaces is
        // ignored.
        QTest::newRow("self-pay and a company") << "H1"
                                                << "C200" << QStringLiteral("PERSONAL/BETA CARE");
        QTest::newRow("self-pay twice") << "H1"
                                        << "H1" << QStringLiteral("PERSONAL/PERSONAL");
        QTest::newRow("two companies") << "C100"
                                       << "C200" << QStringLiteral("ACME HEALTH/BETA CARE");
        QTest::newRow("blank second account") << "C100"
                                              << "  " << QStringLiteral("ACME HEALTH");
    }
    void companyAccount()
    {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QString, expected);
        fx->insert(kCompany, { { "ACCOUNTNUM", "C100" }, { "COMPANY", "ACME HEALTH" } });
        fx->insert(kCompany, { { "ACCOUNTNUM", "C200" }, { "COMPANY", "BETA CARE" } });
        fx->insert(kPatient,
            { { "IDNum", "A1001" }, { "HospNum", "H1" }, { "AccountNum", primary },
                { "AccountNumII", secondary } });
        QCOMPARE(modGlobals::GetCompanyAccount(QStringLiteral("A1001")), expected);
        // An unknown patient gives an empty string.
        QCOMPARE(modGlobals::GetCompanyAccount(QStringLiteral("A9999")), QString());
    }

    void companyAccountSkipsFailingSteps()
    {
        fx->insert(kPatient, { { "IDNum", "A1001" }, { "HospNum", "H1" }, { "AccountNum", "H1" } });
        // Without the second-account column the second step fails, yet the first step's PERSONAL
        // is still returned and no box is shown.
        fx->exec(QStringLiteral("ALTER TABLE PATIENT_DATA.tbPatient DROP COLUMN AccountNumII"));
        testing::UiResponder ui; // no box
        QCOMPARE(modGlobals::GetCompanyAccount(QStringLiteral("A1001")), QStringLiteral("PERSONAL"));
    }

    // ---- CF4, PhilHealth and international patients ----

    void cf4WithoutAStartDateAsksOnlyThePhilHealthCheck()
    {
        admission(QStringLiteral("A1001"));
        // NHIP membership with no start-date setting loaded: the PHIC check alone decides, and no
        // plain statement runs.
        fx->exec(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET Membership = 'NHIP'"));
        QVERIFY(modGlobals::IsCF4Required(QStringLiteral("A1001")));
        QCOMPARE(fx->calls(), QStringList { QStringLiteral("STATION..CheckIfValidPHICPatient") });
        QCOMPARE(fx->statements(), QStringList());
    }

    void cf4FromTheStartDate_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("phicAsked");
        QTest::newRow("admitted before") << "A1001" << QDate(2023, 12, 31) << false << false;
        QTest::newRow("admitted on the day") << "A1001" << QDate(2024, 1, 1) << true << true;
        QTest::newRow("visit after") << "V2001B" << QDate(2024, 2, 1) << true << true;
        QTest::newRow("visit before") << "V2001B" << QDate(2023, 2, 1) << false << false;
    }
    void cf4FromTheStartDate()
    {
        QFETCH(QString, idNum);
        QFETCH(QDate, admitted);
        QFETCH(bool, required);
        QFETCH(bool, phicAsked);
        // The start date takes effect only after LoadParameters reads it from the setup table.
        fx->insert(QStringLiteral("STATION..tbNurseSetup"),
            { { "Field", "CF4RequireStart" }, { "value", "2024-01-01" } });
        QString label;
        Settings().LoadParameters(fx->db(), label);
        fx->insert(kMaster, { { "HospNum", "H1" }, { "Lastname", "CRUZ" } });
        fx->insert(
            QStringLiteral("PATIENT_DATA..tbMaster2"), { { "HospNum", "H1" }, { "Philhealth", "12-345" } });
        ProgramSuite::Row row { { "IDNum", idNum }, { "HospNum", "H1" },
            { "AdmDate", QDateTime(admitted, QTime(23, 0)) } };
        if (idNum.endsWith(u'B')) {
            fx->insert(kOutPatient, row);
        } else {
            // Only the admission row gets NHIP membership; the visit row has none, yet visits
            // after the start date still ask the PHIC check.
            row.emplace_back(QStringLiteral("Membership"), QStringLiteral("NHIP"));
            fx->insert(kPatient, row);
        }
        // Clears the setup inserts and settings load from the log, so calls() shows only what
        // IsCF4Required runs.
        fx->clearLog();

        QCOMPARE(modGlobals::IsCF4Required(idNum), required);
        QCOMPARE(fx->calls().contains(QStringLiteral("STATION..CheckIfValidPHICPatient")), phicAsked);
    }

    void errorBoxAndFalse_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::newRow("IsInternational") << "STATION..CheckIfInternational";
        QTest::newRow("IsValidPHICPatient") << "STATION..CheckIfValidPHICPatient";
        QTest::newRow("HasUnadministeredMeds") << "STATION..Check_NotAdministeredMeds";
    }
    void errorBoxAndFalse()
    {
        QFETCH(QString, procedure);
        failing(procedure);
        testing::UiResponder ui;
        // The box text is the thrown message followed by the IT advice, under the title
        // "Notification".
        ui.expect(QStringLiteral("The server went away.") + kAdvice).title(QStringLiteral("Notification"));
        // Starts as true so that the final check can only pass if the failing call returned false.
        bool answer = true;
        if (procedure.endsWith(QLatin1String("International")))
            answer = modGlobals::IsInternational(QStringLiteral("A1001"));
        else if (procedure.endsWith(QLatin1String("PHICPatient")))
            answer = modGlobals::IsValidPHICPatient(QStringLiteral("A1001"));
        else
            answer = modGlobals::HasUnadministeredMeds(QStringLiteral("A1001"), QStringLiteral("M10"), 2);
        QVERIFY(!answer);
    }

    void internationalPatient()
    {
        admission(QStringLiteral("A1001"));
        admission(QStringLiteral("A1002"));
        // HA1001 is A1001's hospital number, so only A1001 is international; an unknown ID gives
        // false.
        fx->exec(QStringLiteral(
            "UPDATE PATIENT_DATA.tbMaster SET IsInternational = 'Y' WHERE HospNum = 'HA1001'"));
        QVERIFY(modGlobals::IsInternational(QStringLiteral("A1001")));
        QVERIFY(!modGlobals::IsInternational(QStringLiteral("A1002")));
        QVERIFY(!modGlobals::IsInternational(QStringLiteral("A9999")));
    }

    void unadministeredMedicines()
    {
        // Three requested and two administered leaves one unadministered, so the check with
        // quantity 2 is true.
        fx->insert(QStringLiteral("STATION..tbNursePatientMedicines"),
            { { "IDNum", "A1001" }, { "RequestNum", "7001" }, { "ItemID", "M10" }, { "Quantity", 3 } });
        fx->insert(QStringLiteral("STATION..tbNurseAdministeredMeds"),
            { { "IDNum", "A1001" }, { "ItemID", "M10" }, { "Quantity", 2 } });
        QVERIFY(modGlobals::HasUnadministeredMeds(QStringLiteral("A1001"), QStringLiteral("M10"), 2));
        // The quantity reaches the procedure as the string "2".
        QCOMPARE(fx->callsTo(QStringLiteral("STATION..Check_NotAdministeredMeds"))[0].values,
            args({ QStringLiteral("A1001"), QStringLiteral("M10"), QStringLiteral("2") }));

        fx->insert(QStringLiteral("STATION..tbNurseAdministeredMeds"),
            { { "IDNum", "A1001" }, { "ItemID", "M10" }, { "Quantity", 1 } });
        // A third administered unit matches the three requested, so the check becomes false.
        QVERIFY(!modGlobals::HasUnadministeredMeds(QStringLiteral("A1001"), QStringLiteral("M10"), 2));
    }

    void packageCheckIsSilentOnErrors()
    {
        fx->insert(kPatient2, { { "IDNum", "A1001" }, { "PackageId", "AP1" } });
        fx->insert(kPatient2, { { "IDNum", "A1002" }, { "PackageId", "" } });
        // A package ID gives true and an empty one false; the leading space is trimmed.
        QVERIFY(modGlobals::HasPackage(QStringLiteral(" A1001")));
        QVERIFY(!modGlobals::HasPackage(QStringLiteral("A1002")));

        // With the table dropped the check fails quietly: false and no box.
        fx->exec(QStringLiteral("DROP TABLE PATIENT_DATA.tbPatient2"));
        testing::UiResponder ui; // no box
        QVERIFY(!modGlobals::HasPackage(QStringLiteral("A1001")));
    }

    void rowChecksOfTheAdmission()
    {
        // Born 1964-05-10, the patient is exactly 60 on the admission day and counts as senior;
        // born a day later, 59, does not.
        admission(QStringLiteral("A1001"), QDate(1964, 5, 10)); // 60 on the admission day
        admission(QStringLiteral("A1002"), QDate(1964, 5, 11)); // 59
        QVERIFY(modGlobals::IsSeniorCitizen(QStringLiteral("A1001 ")));
        QVERIFY(!modGlobals::IsSeniorCitizen(QStringLiteral("A1002")));

        // A maintained room with an empty status counts; status R does not.
        fx->insert(QStringLiteral("STATION..tbNurseMaintainedRoom"),
            { { "IDNum", "A1001" }, { "OldRoomID", "R201" }, { "Status", "" } });
        fx->insert(QStringLiteral("STATION..tbNurseMaintainedRoom"),
            { { "IDNum", "A1002" }, { "OldRoomID", "R202" }, { "Status", "R" } });
        QVERIFY(modGlobals::HasMaintainedRoom(QStringLiteral(" A1001")));
        QVERIFY(!modGlobals::HasMaintainedRoom(QStringLiteral("A1002")));

        // PatientsMed 1 gives true; a patient with no extension row gives false.
        fx->insert(kPatient2, { { "IDNum", "A1001" }, { "PatientsMed", 1 } });
        QVERIFY(modGlobals::HasPatientsMed(QStringLiteral("A1001")));
        QVERIFY(!modGlobals::HasPatientsMed(QStringLiteral("A1002")));

        // Marking A1002 as invoiced makes its receivable check false, while A1001 stays true and
        // an unknown ID is false.
        fx->exec(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET ARInvoiced = 1 WHERE IDNum = 'A1002'"));
        QVERIFY(modGlobals::IsReceivableUpdate(QStringLiteral("A1001")));
        QVERIFY(!modGlobals::IsReceivableUpdate(QStringLiteral("A1002")));
        QVERIFY(!modGlobals::IsReceivableUpdate(QStringLiteral("A9999")));
    }

    void admissionPackageByPatientType()
    {
        fx->insert(QStringLiteral("BUILD_FILE..tbCoADmPackage"),
            { { "PackageID", "AP1" }, { "Package", "MATERNITY" } });
        fx->insert(kPatient2, { { "IDNum", "A1001" }, { "PackageId", "AP1" } });
        fx->insert(kOutPatient, { { "IDNum", "V2001B" }, { "PackageID", "AP1" } });
        // Type " I " is trimmed and reads the admission package through the extension row; type
        // "O" reads the out-patient row.
        QCOMPARE(modGlobals::GetAdmissionPackage(QStringLiteral("A1001"), QStringLiteral(" I ")),
            QStringLiteral("MATERNITY"));
        QCOMPARE(modGlobals::GetAdmissionPackage(QStringLiteral("V2001B"), QStringLiteral("O")),
            QStringLiteral("MATERNITY"));
        // Any type but "I" reads the visits.
        QCOMPARE(modGlobals::GetAdmissionPackage(QStringLiteral("A1001"), QStringLiteral("i")), QString());
    }
};
// Registers the class with the suite's test runner so its slots run as test functions.
RR_REGISTER_TEST(LookupsPatientTest);

#include "tst_lookups_patient.moc"
