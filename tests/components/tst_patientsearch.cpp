// The patient-search component Corvane.clsPatientSearch over the demo
// hospital: admissions, visits, the patient master, rooms and the discharge.
#include "components/ComponentRegistry.h"
#include "components/PatientSearch.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "support/ComponentUiScript.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace components;

namespace {

// A default QDateTime is null. Comparing a getter with it checks that the date column is empty.
const QDateTime None;

// A registry whose patient search works on the fixture's suite, handed over
// as at start-up unless told otherwise.
struct SearchBench
{
    // By default the bench calls InitConnection the way start-up would. Passing false leaves the
    // component without a hand-over, which beforeTheHandOver relies on.
    explicit SearchBench(bool handOver = true, suite::Content content = suite::Content::WithDemo)
        : fx(content)
    {
        ComponentContext& context = registry->context();
        // Pick lists go to the bench's UI script, so tests queue answers and read what was shown
        // from ui.picks.
        context.ui = &ui;
        // The fixture owns its connection.
        context.connection = std::shared_ptr<data::Connection>(&fx.db(), [](data::Connection*) {});
        if (handOver)
            handedOver = search->InitConnection(fx.db(), QStringLiteral("LOCAL"));
        // The log is cleared after the hand-over, so fx.statements() sees only SQL issued during
        // the test itself. The tests that expect no SQL compare it with an empty list.
        fx.clearLog();
    }

    // Tests hold this reference across later ValidateAdmission and OpenOutPatient calls and see
    // each new load through it.
    IAdmission& admission() { return search->Admission(); }
    IOutPatient& visit() { return search->PatientClass().clsOutPatient(); }

    QVariant stored(const QString& column, const QString& idNum)
    {
        // The column name is spliced into the text while the admission number is bound. Only the
        // tests' own column names reach the %1.
        return fx.value(
            QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbPatient WHERE IDNum = ?").arg(column), { idNum });
    }

    testing::SuiteFixture fx;
    ComponentUiScript ui;
    std::unique_ptr<ComponentRegistry> registry = ComponentRegistry::withStandIns();
    std::unique_ptr<IPatientSearch> search = registry->createAs<IPatientSearch>(progid::PatientSearch);
    // Stays false when the bench is built without a hand-over.
    bool handedOver = false;
};

QString fullName(IPatient& patient)
{
    // Joins the trimmed parts as "LAST, FIRST MIDDLE". Without a middle name the result ends in a
    // blank.
    return patient.Lastname().trimmed() + QStringLiteral(", ") + patient.FirstName().trimmed()
        + QLatin1Char(' ') + patient.MiddleName().trimmed();
}

// The department flags in the order of their tbPatient2 columns.
struct Flag
{
    const char* column;
    // A pointer to the IAdmission getter that reads the column named beside it.
    bool (IAdmission::*read)() const;
};
// The eleven flags. Tests index this order directly, so entry 0 must stay OkeyLab and each
// expected[i] must match Flags[i].
const Flag Flags[] = { { "OkeyLab", &IAdmission::OkeyLab }, { "OkeyXray", &IAdmission::OkeyXray },
    { "OkeyUltra", &IAdmission::OkeyUltra }, { "OkeyPH", &IAdmission::OkeyPH },
    { "OkeyCS", &IAdmission::OkeyCS }, { "OkeyCT", &IAdmission::OkeyCT }, { "OkeyPT", &IAdmission::OkeyPT },
    { "OkeyHS", &IAdmission::OkeyHS }, { "OkeyRTS", &IAdmission::OkeyRTS }, { "OkeyNU", &IAdmission::OkeyNU },
    { "OkeyAU", &IAdmission::OkeyAU } };

// "LB=1 XR=0 ..." of every flag, for one readable comparison.
QStringList flagsOf(IAdmission& admission)
{
    QStringList flags;
    for (const Flag& flag : Flags)
        flags << QString::fromLatin1(flag.column) + QLatin1Char('=') + ((admission.*flag.read)() ? "1" : "0");
    return flags;
}

QStringList allFlags(bool on)
{
    QStringList flags;
    // Builds the same strings without reading anything, so one list comparison checks all eleven
    // flags at once.
    for (const Flag& flag : Flags)
        flags << QString::fromLatin1(flag.column) + QLatin1Char('=') + (on ? "1" : "0");
    return flags;
}

} // namespace

class PatientSearchTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // ---- admissions ----

    void admissionOfDemoPatient_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("civilStatus");
        QTest::addColumn<QStringList>("room"); // id, class, rate, station, station name, accommodation
        QTest::addColumn<QStringList>("account"); // number, company
        QTest::addColumn<QStringList>("doctors"); // attending 1 code and name, attending 2, admitting
        QTest::addColumn<QString>("howAdmitted");
        QTest::addColumn<QString>("admittingDiagnosis");

        // A self-paying row: the account number equals the hospital number and the company is
        // empty.
        QTest::newRow("self-paying in RR-01")
            << "24000101"
            << "100001"
            << "DELA CRUZ, JUAN PEDRO"
            << "M"
            << "MARRIED" << QStringList { "RR-01", "B", "1200", "RR", "RECOVERY ROOM", "RECOVERY BED" }
            << QStringList { "100001", "" }
            << QStringList { "D003", "VILLANUEVA, ERNESTO GO", "MENDOZA, CLARISSA DEL ROSARIO",
                   "ALVARO, BENEDICT CRUZ" }
            << "WALK-IN"
            << "ACUTE APPENDICITIS";
        QTest::newRow("HMO account in RR-02")
            << "24000102"
            << "100002"
            << "HARTMANN, ELISE MARIE"
            << "F"
            << "SINGLE" << QStringList { "RR-02", "C", "1500", "RR", "RECOVERY ROOM", "RECOVERY BED" }
            << QStringList { "H001", "DEMO HEALTH PLAN" }
            << QStringList { "D003", "VILLANUEVA, ERNESTO GO", "MENDOZA, CLARISSA DEL ROSARIO",
                   "ALVARO, BENEDICT CRUZ" }
            << "REFERRAL"
            << "CHOLEDOCHOLITHIASIS";
        // A discharged admission with no second attending doctor: that name is empty, and the
        // admitting doctor is the same as the first attending doctor.
        QTest::newRow("discharged, no second attending doctor")
            << "23009901"
            << "100007"
            << "CASTILLO, MARIBEL YAP"
            << "F"
            << "MARRIED" << QStringList { "W3-301", "B", "1000", "W3", "3RD FLOOR WARD", "WARD" }
            << QStringList { "100007", "" }
            << QStringList { "D003", "VILLANUEVA, ERNESTO GO", "", "VILLANUEVA, ERNESTO GO" } << "EMERGENCY"
            << "PNEUMONIA";
    }
    void admissionOfDemoPatient()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, hospNum);
        QFETCH(QString, patient);
        QFETCH(QString, sex);
        QFETCH(QString, civilStatus);
        QFETCH(QStringList, room);
        QFETCH(QStringList, account);
        QFETCH(QStringList, doctors);
        QFETCH(QString, howAdmitted);
        QFETCH(QString, admittingDiagnosis);
        SearchBench bench;
        // Without a hand-over no admission would load; beforeTheHandOver shows every call
        // refusing.
        QVERIFY(bench.handedOver);

        QVERIFY(bench.search->ValidateAdmission(idNum));
        IAdmission& admission = bench.admission();
        QCOMPARE(admission.IDNumber(), idNum);
        QCOMPARE(admission.HospitalNumber(), hospNum);
        QCOMPARE(fullName(admission.Patient()), patient);
        QCOMPARE(admission.Patient().HospitalNumber(), hospNum);
        QCOMPARE(admission.Patient().Sex(), sex);
        QCOMPARE(admission.Patient().CivilStatus().Description, civilStatus);

        const RoomInfo& held = admission.Room();
        // The rate arrives as the text "1200" and is converted to compare with RoomRate as a
        // double.
        QCOMPARE(held.text(), room[0]);
        QCOMPARE(held.RoomClassID, room[1]);
        QCOMPARE(held.RoomRate, room[2].toDouble());
        QCOMPARE(held.Station.text(), room[3]);
        QCOMPARE(held.Station.Description, room[4]);
        QCOMPARE(held.Accomodation.Description, room[5]);

        // Account is compared whole, as number and company together.
        QCOMPARE(admission.Account(), (AccountInfo { account[0], account[1] }));
        QCOMPARE(admission.AttendingDoctor1().Code, doctors[0]);
        QCOMPARE(admission.AttendingDoctor1().CompleteName, doctors[1]);
        QCOMPARE(admission.AttendingDoctor2().CompleteName, doctors[2]);
        QCOMPARE(admission.AdmittingDoctor().CompleteName, doctors[3]);
        QCOMPARE(admission.HowAdmitted().Description, howAdmitted);
        QCOMPARE(admission.History().AdmittingDiagnosis, admittingDiagnosis);

        // The dates are the demo rows' own (they are laid relative to the day the suite was built).
        QCOMPARE(admission.AdmissionDate(), bench.stored("AdmDate", idNum).toDateTime());
        // Empty date columns give a null QDateTime on both sides, so discharge and billing compare
        // equal even when unset.
        QCOMPARE(admission.DischargeDate(), bench.stored("DischargeDate", idNum).toDateTime());
        QCOMPARE(admission.BillingDate(), bench.stored("BillingDate", idNum).toDateTime());
        QVERIFY(admission.AdmissionDate().isValid());
    }

    void billingAndDischargeDates()
    {
        SearchBench bench;
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        // The first demo admission is neither billed nor discharged, so both getters give the null
        // date.
        QCOMPARE(bench.admission().BillingDate(), None);
        QCOMPARE(bench.admission().DischargeDate(), None);

        QVERIFY(bench.search->ValidateAdmission("24000104")); // billed
        QVERIFY(bench.admission().BillingDate().isValid());
        QCOMPARE(bench.admission().DischargeDate(), None);

        QVERIFY(bench.search->ValidateAdmission("23009902")); // discharged and billed
        QVERIFY(bench.admission().DischargeDate().isValid());
        // This admission was billed after it was discharged.
        QVERIFY(bench.admission().BillingDate() > bench.admission().DischargeDate());
    }

    void historyOfAnAdmission()
    {
        SearchBench bench;
        QVERIFY(bench.search->ValidateAdmission("24000103"));
        // The expected history is built in field order. One field is empty and must come back
        // empty, not null-padded.
        const AdmissionHistory expected { "CALCULOUS CHOLECYSTITIS", "EPIGASTRIC PAIN AND VOMITING",
            "ACUTE CALCULOUS CHOLECYSTITIS", "150", "55", "", "CHOLECYSTECTOMY" };
        QCOMPARE(bench.admission().History(), expected);
    }

    void cashBasisFlagsOfDemoPatients()
    {
        SearchBench bench;
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        // This admission charges every department, so all eleven flags are on.
        QCOMPARE(flagsOf(bench.admission()), allFlags(true));

        // 24000103: the laboratory is on cash basis, the other departments charge the account.
        QVERIFY(bench.search->ValidateAdmission("24000103"));
        QStringList expected = allFlags(true);
        // Flags starts with OkeyLab, so entry 0 is the laboratory.
        expected[0] = QStringLiteral("OkeyLab=0");
        QCOMPARE(flagsOf(bench.admission()), expected);
    }

    void eachFlagReadsItsOwnColumn_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QVariant>("value");
        // Two rows for each flag, 22 in all: one with 0 and one with NULL. Both must read as off.
        for (int i = 0; i < int(std::size(Flags)); ++i) {
            QTest::addRow("%s 0", Flags[i].column) << i << QVariant(0);
            QTest::addRow("%s Null", Flags[i].column) << i << QVariant();
        }
    }
    void eachFlagReadsItsOwnColumn()
    {
        QFETCH(int, flag);
        QFETCH(QVariant, value);
        SearchBench bench;
        // The flag's column is spliced into the statement while the value is bound, so QVariant()
        // writes NULL.
        bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IDNum = '24000101'")
                          .arg(Flags[flag].column),
            { value });

        QVERIFY(bench.search->ValidateAdmission("24000101"));
        QStringList expected = allFlags(true);
        // Only the changed flag turns off; the other ten stay on.
        expected[flag] = QString::fromLatin1(Flags[flag].column) + QStringLiteral("=0");
        QCOMPARE(flagsOf(bench.admission()), expected);
    }

    void noFlagRowMeansCashBasis()
    {
        SearchBench bench;
        // With this admission's flag row deleted, all eleven flags read as off.
        bench.fx.exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '24000102'"));
        QVERIFY(bench.search->ValidateAdmission("24000102"));
        QCOMPARE(flagsOf(bench.admission()), allFlags(false));
    }

    void doctorsAsTheMasterNamesThem()
    {
        SearchBench bench;
        // The master stores the last name with trailing blanks and an empty middle name; the
        // expected "SANTOS, ANA" shows both are trimmed away.
        bench.fx.insert(QStringLiteral("BUILD_FILE..tbCoDoctor"),
            { { "DoctorID", "D009" }, { "Lastname", "SANTOS  " }, { "FirstName", "ANA" },
                { "MiddleName", "" } });
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDoctor1 = 'd009', "
                           "AttendingDoctor2 = 'D777', AdmittingDoctor = NULL WHERE IDNum = '24000101'"));
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        // Code as the master stores it; no trailing blank without a middle name.
        QCOMPARE(bench.admission().AttendingDoctor1(), (DoctorInfo { "D009", "SANTOS, ANA" }));
        // A code the master does not know keeps its code and has no name.
        QCOMPARE(bench.admission().AttendingDoctor2(), (DoctorInfo { "D777", "" }));
        QCOMPARE(bench.admission().AdmittingDoctor(), DoctorInfo {});
    }

    void ageInCompletedYears_data()
    {
        QTest::addColumn<QVariant>("birth");
        QTest::addColumn<QString>("admitted");
        QTest::addColumn<QString>("age");
        QTest::newRow("birthday on the admission day")
            << QVariant("2000-05-14 00:00:00") << "2024-05-14 08:00:00"
            << "24";
        QTest::newRow("day before the birthday") << QVariant("2000-05-14 00:00:00") << "2024-05-13 23:59:00"
                                                 << "23";
        QTest::newRow("under one year") << QVariant("2024-01-01 00:00:00") << "2024-05-14 08:00:00"
                                        << "0";
        // Someone born on 29 February is still 22 on 28 February of a non-leap year and turns 23
        // on 1 March.
        QTest::newRow("born on 29 February, 28 February")
            << QVariant("2000-02-29 00:00:00") << "2023-02-28 08:00:00"
            << "22";
        QTest::newRow("born on 29 February, 1 March")
            << QVariant("2000-02-29 00:00:00") << "2023-03-01 08:00:00"
            << "23";
        // An unknown birth date gives an empty age, not 0.
        QTest::newRow("unknown birth date") << QVariant() << "2024-05-14 08:00:00"
                                            << "";
    }
    void ageInCompletedYears()
    {
        QFETCH(QVariant, birth);
        QFETCH(QString, admitted);
        QFETCH(QString, age);
        SearchBench bench;
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET BirthDate = ? WHERE HospNum = '100001'"),
            { birth });
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AdmDate = ? WHERE IDNum = '24000101'"),
            { admitted });
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        QCOMPARE(bench.admission().Age(), age);
        // The admission and its patient must answer the same age for the same admission.
        QCOMPARE(bench.admission().Patient().Age(), age);
    }

    // ---- the patient master ----

    void patientMaster()
    {
        SearchBench bench;
        QVERIFY(bench.search->ValidatePatient("100002"));
        // The master is its own object, separate from the admission's patient; the end of this
        // test checks both after loading each.
        IPatient& master = bench.search->PatientMaster();
        QCOMPARE(fullName(master), QStringLiteral("HARTMANN, ELISE MARIE"));
        QCOMPARE(master.HospitalNumber(), QStringLiteral("100002"));
        QCOMPARE(master.Address().CompleteAddress, QStringLiteral("45 Harbor View, Demo City"));
        QCOMPARE(master.BloodType(), QStringLiteral("A+"));
        QCOMPARE(master.Account(), (AccountInfo { "H001", "DEMO HEALTH PLAN" }));
        QCOMPARE(master.BirthDate(), QDate(1985, 7, 2));
        QCOMPARE(master.BirthPlace(), QStringLiteral("TORONTO"));
        QCOMPARE(master.Nationality().Description, QStringLiteral("CANADIAN"));
        QCOMPARE(master.Religion().Description, QStringLiteral("PROTESTANT"));
        // An empty spouse name compares equal to QString().
        QCOMPARE(master.Spouse().SpouseName, QString());
        QCOMPARE(master.Father().FatherName, QStringLiteral("HARTMANN, KLAUS"));
        QCOMPARE(master.Mother().MotherName, QStringLiteral("MARIE, ANNE"));
        // Counted at the server's date (Tuesday 2024-05-14).
        QCOMPARE(master.Age(), QStringLiteral("38"));

        // LoadPatient on the master replaces it; the admission's patient is another object.
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        // LoadPatient on the master replaces the master only. The admission's patient, loaded by
        // ValidateAdmission just before, keeps its person.
        QVERIFY(master.LoadPatient("100003"));
        QCOMPARE(fullName(master), QStringLiteral("SALAZAR, ROSARIO LUNA"));
        QCOMPARE(fullName(bench.admission().Patient()), QStringLiteral("DELA CRUZ, JUAN PEDRO"));
    }

    void sexIsMaleOrFemale()
    {
        SearchBench bench;
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET Sex = 'm ' WHERE HospNum = '100001'"));
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET Sex = NULL WHERE HospNum = '100002'"));
        QVERIFY(bench.search->ValidatePatient("100001"));
        QCOMPARE(bench.search->PatientMaster().Sex(), QStringLiteral("M"));
        QVERIFY(bench.search->ValidatePatient("100002"));
        QCOMPARE(bench.search->PatientMaster().Sex(), QStringLiteral("F"));
    }

    // ---- visits ----

    void visitOfDemoPatient_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QStringList>("account");
        QTest::addColumn<QStringList>("doctors"); // doctor 1 code and name, doctor 2, doctor 3
        QTest::addColumn<QStringList>("history"); // complaint, manner of admission, diagnosis
        QTest::addColumn<bool>("charged"); // the view's Okey flags

        // A personal visit bills the patient's own number and charges no department, so every flag
        // is expected off.
        QTest::newRow("personal visit")
            << "240501B"
            << "100009"
            << "LIMJOCO, ANGELA FE" << QStringList { "100009", "" }
            << QStringList { "D003", "VILLANUEVA, ERNESTO GO", "ALVARO, BENEDICT CRUZ", "" }
            << QStringList { "LACERATION, LEFT HAND", "WALK-IN",
                   "LACERATED WOUND, LEFT HAND, OBSERVATION AFTER REPAIR UNDER SEDATION" }
            << false;
        // An HMO visit charges the departments, so every flag is expected on.
        QTest::newRow("HMO visit") << "240502B"
                                   << "100010"
                                   << "PADILLA, MARCO TAN" << QStringList { "H001", "DEMO HEALTH PLAN" }
                                   << QStringList { "D003", "VILLANUEVA, ERNESTO GO",
                                          "MENDOZA, CLARISSA DEL ROSARIO", "" }
                                   << QStringList { "EPIGASTRIC PAIN", "WALK-IN",
                                          "GASTRITIS, OBSERVATION AFTER ENDOSCOPY" }
                                   << true;
    }
    void visitOfDemoPatient()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, hospNum);
        QFETCH(QString, patient);
        QFETCH(QStringList, account);
        QFETCH(QStringList, doctors);
        QFETCH(QStringList, history);
        QFETCH(bool, charged);
        SearchBench bench;
        // An admission is loaded first so the test can see the opened visit take over the
        // admission view.
        QVERIFY(bench.search->ValidateAdmission("24000101"));

        IOutPatient& visit = bench.visit();
        QVERIFY(visit.OpenOutPatient(idNum, hospNum));
        QCOMPARE(visit.IDNumber(), idNum);
        QCOMPARE(visit.HospitalNumber(), hospNum);
        QCOMPARE(visit.Account(), (AccountInfo { account[0], account[1] }));
        QCOMPARE(visit.Doctor1(), (DoctorInfo { doctors[0], doctors[1] }));
        QCOMPARE(visit.Doctor2().CompleteName, doctors[2]);
        QCOMPARE(visit.Doctor3().CompleteName, doctors[3]);
        QCOMPARE(visit.OPDHistory().ChiefComplaint, history[0]);
        QCOMPARE(visit.OPDHistory().HowAdmitted.Description, history[1]);
        QCOMPARE(visit.OPDHistory().Diagnosis1.Description, history[2]);
        // The visit's admission date is the one stored on its tbOutPatient row.
        QCOMPARE(visit.AdmissionDate(),
            bench.fx
                .value(QStringLiteral("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"),
                    { idNum })
                .toDateTime());
        QCOMPARE(visit.DischargeDate(), None);
        QCOMPARE(visit.BillingDate(), None);
        // The visit's patient is loaded here by the same hospital number before its name is
        // compared.
        QVERIFY(visit.Patient().LoadPatient(hospNum));
        QCOMPARE(fullName(visit.Patient()), patient);
        QCOMPARE(visit.Patient().HospitalNumber(), hospNum);

        // The admission now shows the visit, gated by the visit's own account.
        IAdmission& admission = bench.admission();
        QCOMPARE(admission.IDNumber(), idNum);
        QCOMPARE(admission.HospitalNumber(), hospNum);
        QCOMPARE(admission.AdmissionDate(), visit.AdmissionDate());
        QCOMPARE(admission.BillingDate(), None);
        QCOMPARE(admission.Account(), visit.Account());
        QCOMPARE(admission.AttendingDoctor1(), visit.Doctor1());
        QCOMPARE(fullName(admission.Patient()), patient);
        // While it shows a visit, the admission's room is "OPD", class "A", rate 0, with empty
        // station and accommodation.
        QCOMPARE(admission.Room(), (RoomInfo { "OPD", "A", 0, {}, {} }));
        QCOMPARE(flagsOf(admission), allFlags(charged));
        // Discharge is refused while the admission view shows a visit.
        QVERIFY(!admission.DischargePatient(
            idNum, "05/14/2024 10:00:00 AM", "1", "1", "HN01", "RR-01", admission.AttendingDoctor1().Code));

        // Validating an admission ends the view; the visit object keeps its visit.
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        // Validating an admission brings back its room, RR-01, while the visit object keeps its
        // own number.
        QCOMPARE(admission.Room().RoomID, QStringLiteral("RR-01"));
        QCOMPARE(visit.IDNumber(), idNum);
    }

    void openOutPatientChecksTheHospitalNumber_data()
    {
        QTest::addColumn<QString>("visitNumber");
        QTest::addColumn<QString>("hospitalNumber");
        QTest::addColumn<bool>("opened");
        QTest::newRow("its own patient") << "240501B"
                                         << "100009" << true;
        // A blank hospital number skips the check and opens the visit.
        QTest::newRow("blank hospital number") << "240501B"
                                               << "  " << true;
        QTest::newRow("untrimmed, lower case") << " 240501b "
                                               << " 100009 " << true;
        QTest::newRow("another patient's number") << "240501B"
                                                  << "100010" << false;
        QTest::newRow("unknown visit") << "249999B"
                                       << "100009" << false;
        // An admission number is not a visit and does not open.
        QTest::newRow("an admission number") << "24000101"
                                             << "100001" << false;
    }
    void openOutPatientChecksTheHospitalNumber()
    {
        QFETCH(QString, visitNumber);
        QFETCH(QString, hospitalNumber);
        QFETCH(bool, opened);
        SearchBench bench;
        // A visit is opened and an admission validated first. A refused open must then leave both
        // as they were: the visit on 240502B and the admission on 24000101.
        QVERIFY(bench.visit().OpenOutPatient("240502B", ""));
        QVERIFY(bench.search->ValidateAdmission("24000101"));

        QCOMPARE(bench.visit().OpenOutPatient(visitNumber, hospitalNumber), opened);
        QCOMPARE(bench.visit().IDNumber(), QString::fromLatin1(opened ? "240501B" : "240502B"));
        // An accepted open also moves the admission view onto the visit.
        QCOMPARE(bench.admission().IDNumber(), QString::fromLatin1(opened ? "240501B" : "24000101"));
    }

    // ---- keys ----

    void keysTrimmedAndWithoutCase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("loaded");
        // Each kind of key is trimmed and upper-cased before lookup; for example, " rr-03 " loads
        // RR-03.
        QTest::newRow("admission, leading blank") << "admission"
                                                  << " 24000101"
                                                  << "24000101";
        QTest::newRow("admission, trailing blanks") << "admission"
                                                    << "24000102   "
                                                    << "24000102";
        QTest::newRow("patient, both sides") << "patient"
                                             << " 100003 "
                                             << "100003";
        QTest::newRow("visit, lower case") << "visit"
                                           << " 240501b"
                                           << "240501B";
        QTest::newRow("room, lower case") << "room"
                                          << " rr-03 "
                                          << "RR-03";
    }
    void keysTrimmedAndWithoutCase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, loaded);
        SearchBench bench;
        if (kind == "admission") {
            QVERIFY(bench.search->ValidateAdmission(key));
            QCOMPARE(bench.admission().IDNumber(), loaded);
        } else if (kind == "patient") {
            QVERIFY(bench.search->ValidatePatient(key));
            QCOMPARE(bench.search->PatientMaster().HospitalNumber(), loaded);
        } else if (kind == "visit") {
            // A null hospital number skips the patient check, like the blank row above.
            QVERIFY(bench.visit().OpenOutPatient(key, QString()));
            QCOMPARE(bench.visit().IDNumber(), loaded);
        } else {
            QVERIFY(bench.search->ValidateRoom(key));
            QCOMPARE(bench.search->Room().RoomID, loaded);
        }
    }

    // ---- False keeps the last load ----

    void notFoundKeepsTheLastLoad()
    {
        SearchBench bench;
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        QVERIFY(bench.search->ValidatePatient("100002"));
        QVERIFY(bench.visit().OpenOutPatient("240501B", "100009"));
        // After this, the admission is 24000103: room RR-03, laboratory flag off, and a different
        // patient.
        QVERIFY(bench.search->ValidateAdmission("24000103"));
        QVERIFY(bench.search->ValidateRoom("RR-04"));

        // An empty key and a visit number are refused for an admission just like an unknown
        // number.
        QVERIFY(!bench.search->ValidateAdmission("99999999"));
        QVERIFY(!bench.search->ValidateAdmission(""));
        QVERIFY(!bench.search->ValidateAdmission("240502B")); // a visit number
        QVERIFY(!bench.search->ValidatePatient("999999"));
        QVERIFY(!bench.search->PatientMaster().LoadPatient(""));
        // The admission's patient refuses an unknown hospital number and keeps its person.
        QVERIFY(!bench.admission().Patient().LoadPatient("999999"));
        QVERIFY(!bench.visit().OpenOutPatient("249999B", ""));
        QVERIFY(!bench.search->ValidateRoom("XX-99"));

        // Every refusal above left the last successful load in place, in each of the five holders.
        QCOMPARE(bench.admission().IDNumber(), QStringLiteral("24000103"));
        QCOMPARE(bench.admission().Room().RoomID, QStringLiteral("RR-03"));
        QVERIFY(!bench.admission().OkeyLab());
        QCOMPARE(fullName(bench.admission().Patient()), QStringLiteral("SALAZAR, ROSARIO LUNA"));
        QCOMPARE(fullName(bench.search->PatientMaster()), QStringLiteral("HARTMANN, ELISE MARIE"));
        QCOMPARE(bench.visit().IDNumber(), QStringLiteral("240501B"));
        QCOMPARE(bench.search->Room().RoomID, QStringLiteral("RR-04"));
    }

    // ---- Refresh ----

    void refreshReadsTheRowsAgain()
    {
        SearchBench bench;
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        // Opening a visit then validating again leaves the admission on 24000101 and the visit on
        // 240502B.
        QVERIFY(bench.visit().OpenOutPatient("240502B", ""));
        QVERIFY(bench.search->ValidateAdmission("24000101"));

        const QDateTime billed(QDate(2024, 5, 14), QTime(9, 0));
        bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ?, RoomID = 'RR-05' "
                                     "WHERE IDNum = '24000101'"),
            { billed });
        bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET Height = '171' "
                                     "WHERE IDNum = '24000101'"));
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = ? WHERE IDNum = '240502B'"),
            { billed });
        // Getters answer what was loaded, so the database change does not show before Refresh.
        QCOMPARE(bench.admission().BillingDate(), None);

        // Refresh reads tbPatient and tbPatientHistory again: the billing date, the room and the
        // height all change.
        bench.admission().Refresh();
        QCOMPARE(bench.admission().BillingDate(), billed);
        QCOMPARE(bench.admission().Room().RoomID, QStringLiteral("RR-05"));
        QCOMPARE(bench.admission().History().Height, QStringLiteral("171"));

        QCOMPARE(bench.visit().BillingDate(), None);
        bench.visit().Refresh();
        // The visit's Refresh rereads its own tbOutPatient row.
        QCOMPARE(bench.visit().BillingDate(), billed);

        // The admission's view of a visit refreshes from the visit.
        QVERIFY(bench.visit().OpenOutPatient("240501B", ""));
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = ? WHERE IDNum = '240501B'"),
            { billed });
        // While the admission shows a visit, its Refresh reads the visit's row instead of an
        // admission's.
        bench.admission().Refresh();
        QCOMPARE(bench.admission().IDNumber(), QStringLiteral("240501B"));
        QCOMPARE(bench.admission().BillingDate(), billed);
    }

    void refreshWithNothingLoadedDoesNothing()
    {
        SearchBench bench;
        bench.admission().Refresh();
        bench.visit().Refresh();
        bench.search->PatientMaster().Refresh();
        bench.admission().Patient().Refresh();
        // With nothing loaded, no Refresh issues any statement.
        QCOMPARE(bench.fx.statements(), QStringList());
        QCOMPARE(bench.admission().IDNumber(), QString());
        QCOMPARE(bench.admission().BillingDate(), None);
    }

    // ---- before the hand-over ----

    void beforeTheHandOver_data()
    {
        QTest::addColumn<bool>("tried"); // InitConnection was called and refused
        QTest::newRow("not handed over") << false;
        QTest::newRow("hand-over refused") << true;
    }
    void beforeTheHandOver()
    {
        QFETCH(bool, tried);
        SearchBench bench(false);
        if (tried) {
            // failHandOver makes the next InitConnection answer false.
            bench.registry->failHandOver(progid::PatientSearch);
            QVERIFY(!bench.search->InitConnection(bench.fx.db(), QStringLiteral("LOCAL")));
        }

        QVERIFY(!bench.search->ValidateAdmission("24000101"));
        QVERIFY(!bench.search->ValidatePatient("100001"));
        QVERIFY(!bench.search->PatientMaster().LoadPatient("100001"));
        QVERIFY(!bench.visit().OpenOutPatient("240501B", "100009"));
        QVERIFY(!bench.visit().Patient().LoadPatient("100009"));
        QVERIFY(!bench.search->ValidateRoom("RR-01"));
        // A non-empty room key is refused, and so is an empty one, which shows no pick list here.
        QVERIFY(!bench.search->ValidateRoom("")); // no pick list either
        bench.admission().Refresh();
        bench.visit().Refresh();
        QVERIFY(!bench.admission().DischargePatient(
            "24000101", "05/14/2024 10:00:00 AM", "1", "1", "HN01", "RR-01", "D003"));

        // Without a hand-over no call reaches the database, none shows a pick list, and the
        // discharge writes nothing.
        QCOMPARE(bench.fx.statements(), QStringList());
        QVERIFY(bench.ui.picks.empty());
        QCOMPARE(bench.admission().IDNumber(), QString());
        QCOMPARE(bench.search->Room().RoomID, QString());
        QVERIFY(!bench.stored("DischargeDate", "24000101").isValid());
    }

    void anotherInstanceSharesTheHandOver()
    {
        SearchBench bench;
        auto second = bench.registry->createAs<IPatientSearch>(progid::PatientSearch);
        // The second instance needs no InitConnection of its own, since the hand-over is shared
        // through the registry.
        QVERIFY(second->ValidateAdmission("24000102"));
        // Instances hold their own patients.
        QCOMPARE(bench.admission().IDNumber(), QString());
    }

    // ---- rooms ----

    void validateRoom()
    {
        SearchBench bench;
        QVERIFY(bench.search->ValidateRoom("PVT-501"));
        // Fields in order: room id, class, rate 4000, station as code and name, and accommodation.
        const RoomInfo expected { "PVT-501", "F", 4000, { "W3", "3RD FLOOR WARD" }, { "PRIVATE" } };
        QCOMPARE(bench.search->Room(), expected);
        QCOMPARE(bench.search->Room().Station.text(), QStringLiteral("W3"));
        // The room of the admission is not touched, nor the other way round.
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        // ValidateAdmission changes the admission's room, not the searched room.
        QCOMPARE(bench.search->Room(), expected);

        // An inactive room is not offered.
        bench.fx.exec(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET Status = 'I' WHERE RoomID = 'ICU-01'"));
        QVERIFY(!bench.search->ValidateRoom("ICU-01"));
        QCOMPARE(bench.search->Room(), expected);
        QVERIFY(bench.ui.picks.empty());
    }

    void emptyRoomTextShowsThePickList()
    {
        SearchBench bench;
        bench.fx.exec(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET Status = 'I' WHERE RoomID = 'ICU-01'"));
        // Two answers are queued: the first pick chooses W3-302, and the second cancels.
        bench.ui.answerPick(QStringLiteral("W3-302")).answerPick(std::nullopt);

        // Blank room text shows the list of active rooms instead of looking up a key.
        QVERIFY(bench.search->ValidateRoom("  "));
        QCOMPARE(bench.search->Room().RoomID, QStringLiteral("W3-302"));
        QCOMPARE(bench.search->Room().RoomRate, 1300.0);

        QCOMPARE(int(bench.ui.picks.size()), 1);
        const PickRequest& shown = bench.ui.picks.front();
        QCOMPARE(shown.columns, (QStringList { "Room", "Station", "Accommodation", "Rate" }));
        // Eight active rooms remain once ICU-01 is made inactive.
        QCOMPARE(int(shown.rows.size()), 8); // the active rooms
        // Rates appear with a thousands separator and two decimals, so 4000 shows as "4,000.00".
        QCOMPARE(shown.rows.front(), (QStringList { "PVT-501", "3RD FLOOR WARD", "PRIVATE", "4,000.00" }));
        QCOMPARE(shown.rows.at(1), (QStringList { "RR-01", "RECOVERY ROOM", "RECOVERY BED", "1,200.00" }));

        // Cancel answers False and keeps the room.
        QVERIFY(!bench.search->ValidateRoom(QString()));
        QCOMPARE(bench.search->Room().RoomID, QStringLiteral("W3-302"));
        QCOMPARE(int(bench.ui.picks.size()), 2);
    }

    // ---- discharge ----

    void dischargePatient()
    {
        SearchBench bench;
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        // The admission has one kept ward row with an empty status before the discharge.
        QCOMPARE(bench.fx.count("STATION..tbNurseMaintainedRoom", "IDNum = '24000101' AND Status = ''"), 1);

        QVERIFY(bench.admission().DischargePatient(
            " 24000101 ", "05/14/2024 10:15:00 AM", "1", "2", " HN01", "RR-01", "D003"));

        // The text "05/14/2024 10:15:00 AM" is read as month, day, year and a 12-hour time, giving
        // 10:15.
        const QDateTime at(QDate(2024, 5, 14), QTime(10, 15));
        QCOMPARE(bench.stored("DischargeDate", "24000101").toDateTime(), at);
        QCOMPARE(bench.stored("DischargeResult", "24000101").toString(), QStringLiteral("1"));
        QCOMPARE(bench.stored("Disposition", "24000101").toString(), QStringLiteral("2"));
        QCOMPARE(bench.stored("DischargedBy", "24000101").toString(), QStringLiteral("HN01"));
        // The kept ward room ends with the discharge.
        QCOMPARE(bench.fx.value("SELECT Status FROM STATION..tbNurseMaintainedRoom WHERE IDNum = '24000101'")
                     .toString(),
            QStringLiteral("D"));
        // The held admission shows it at once; the room itself is left to the suite.
        QCOMPARE(bench.admission().DischargeDate(), at);
        QCOMPARE(bench.stored("RoomID", "24000101").toString(), QStringLiteral("RR-01"));
        // Only that admission.
        QCOMPARE(bench.fx.count("PATIENT_DATA..tbPatient", "DischargeDate IS NOT NULL"), 3);

        // A second discharge is refused and changes nothing.
        QVERIFY(!bench.admission().DischargePatient(
            "24000101", "05/14/2024 11:00:00 AM", "3", "3", "SN01", "RR-01", "D003"));
        QCOMPARE(bench.stored("DischargeDate", "24000101").toDateTime(), at);
        QCOMPARE(bench.stored("DischargedBy", "24000101").toString(), QStringLiteral("HN01"));
    }

    void dischargeRefused_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("dateTime");
        QTest::newRow("unknown admission") << "99999999"
                                           << "05/14/2024 10:15:00 AM";
        QTest::newRow("already discharged") << "23009901"
                                            << "05/14/2024 10:15:00 AM";
        QTest::newRow("not a date") << "24000102"
                                    << "05/14/2024 13:15:00 PM";
        QTest::newRow("empty date") << "24000102"
                                    << "";
    }
    void dischargeRefused()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, dateTime);
        SearchBench bench;
        // The count taken before must equal the count after, so no refusal writes a discharge.
        const int discharged = bench.fx.count("PATIENT_DATA..tbPatient", "DischargeDate IS NOT NULL");
        QVERIFY(!bench.admission().DischargePatient(idNum, dateTime, "1", "1", "HN01", "RR-02", "D003"));
        QCOMPARE(bench.fx.count("PATIENT_DATA..tbPatient", "DischargeDate IS NOT NULL"), discharged);
        // The already-discharged admission keeps its stored result of "1".
        QCOMPARE(bench.stored("DischargeResult", "23009901").toString(), QStringLiteral("1"));
    }

    // ---- database errors ----

    void databaseErrorsReachTheCaller()
    {
        SearchBench bench;
        QVERIFY(bench.search->ValidateAdmission("24000101"));
        bench.fx.exec(QStringLiteral("DROP TABLE PATIENT_DATA.tbPatientHistory"));

        // Database errors reach the caller as data::Error instead of being answered with false.
        QVERIFY_THROWS_EXCEPTION(data::Error, bench.search->ValidateAdmission("24000102"));
        QVERIFY_THROWS_EXCEPTION(data::Error, bench.admission().Refresh());
        // Nothing half-loaded: the admission is the one held before.
        QCOMPARE(bench.admission().IDNumber(), QStringLiteral("24000101"));
        QCOMPARE(fullName(bench.admission().Patient()), QStringLiteral("DELA CRUZ, JUAN PEDRO"));
    }

    void failedDischargeWritesNothing()
    {
        SearchBench bench;
        // With the kept-room table gone, the discharge throws. The tbPatient row keeps no
        // discharge date and no transaction is left open, so the discharge writes are undone
        // together.
        bench.fx.exec(QStringLiteral("DROP TABLE STATION.tbNurseMaintainedRoom"));
        QVERIFY_THROWS_EXCEPTION(data::Error,
            bench.admission().DischargePatient(
                "24000102", "05/14/2024 10:15:00 AM", "1", "1", "HN01", "RR-02", "D003"));
        QVERIFY(!bench.stored("DischargeDate", "24000102").isValid());
        QVERIFY(!bench.fx.db().inTransaction());
    }
};

RR_REGISTER_TEST(PatientSearchTest);
#include "tst_patientsearch.moc"
