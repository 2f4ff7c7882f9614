/*
 * Builds and runs the SQL behind the patient-search component: reads of a patient master, an
 * admission, an out-patient visit and active rooms, plus the discharge write. The keyed reads bind
 * their trimmed key as a parameter and answer an empty optional when no row matches; the patient,
 * admission and visit reads also answer empty on a blank key without querying. Each single joined
 * row is mapped into the value types of PatientSearch.h. The doctor helpers give each doctor
 * column its own aliased copy of the doctor master, so doctorColumns, doctorJoin and doctorOf must
 * be called with the same alias.
 */
#include "components/PatientSearchData.h"

#include "platform/data/Connection.h"

#include <QStringList>

namespace components::patientsearch {
namespace {

// The flag columns of PATIENT_DATA..tbPatient2, in Department order.
const std::array<QString, DepartmentCount> OkeyColumns = { QStringLiteral("OkeyLab"),
    QStringLiteral("OkeyXray"), QStringLiteral("OkeyUltra"), QStringLiteral("OkeyPH"),
    QStringLiteral("OkeyCS"), QStringLiteral("OkeyCT"), QStringLiteral("OkeyPT"), QStringLiteral("OkeyHS"),
    QStringLiteral("OkeyRTS"), QStringLiteral("OkeyNU"), QStringLiteral("OkeyAU") };

// Removes trailing whitespace only and keeps leading blanks: "  ab  " becomes "  ab". Stored names
// may carry trailing blanks.
QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// ---- doctors: one joined copy of the doctor master per doctor column ----

// " LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D1 ON D1.DoctorID = V.Doctor1"
QString doctorJoin(const QString& alias, const QString& codeColumn)
{
    // Each call joins another copy of the doctor master under `alias`; being a LEFT OUTER JOIN, it
    // keeps the main row when the code matches no doctor.
    return QStringLiteral(" LEFT OUTER JOIN BUILD_FILE..tbCoDoctor %1 ON %1.DoctorID = %2")
        .arg(alias, codeColumn);
}

QString doctorColumns(const QString& alias)
{
    // Column names carry the alias as a prefix, so D1 gives D1Code, D1Last, D1First and D1Middle;
    // the leading comma lets the text be appended straight after a select list.
    return QStringLiteral(", %1.DoctorID AS %1Code, %1.Lastname AS %1Last, %1.FirstName AS %1First, "
                          "%1.MiddleName AS %1Middle")
        .arg(alias);
}

// The doctor of a joined copy; `storedCode` is the code the admission or
// visit names (kept when the doctor master has no such doctor).
DoctorInfo doctorOf(const data::Recordset& row, const QString& alias, const QString& storedCode)
{
    // A Null <alias>Code means the join found no doctor, so the code the admission or visit stores
    // is kept, trimmed, with an empty name; a blank stored code gives an empty DoctorInfo.
    if (row.isNull(alias + QStringLiteral("Code")))
        return { storedCode.trimmed(), QString() };
    // Otherwise the code comes from the doctor master and the name is built by completeName.
    return { row.text(alias + QStringLiteral("Code")),
        completeName(row.text(alias + QStringLiteral("Last")), row.text(alias + QStringLiteral("First")),
            row.text(alias + QStringLiteral("Middle"))) };
}

// ---- rooms ----

const QString RoomColumns = QStringLiteral("R.RoomID, R.RoomClassID, R.RoomRate, R.StationID, S.Station AS "
                                           "StationName, A.Description AS Accommodation");
// Expects the room table under alias R and must follow its join; S and A supply the station name
// and accommodation that roomOf reads.
const QString RoomJoins = QStringLiteral(
    " LEFT OUTER JOIN BUILD_FILE..tbCoStation S ON S.StationID = R.StationID"
    " LEFT OUTER JOIN BUILD_FILE..tbCoAccommodation A ON A.AccommodationID = R.AccommodationID");

// Reads by column name, so any query using it must select RoomID, RoomClassID, RoomRate,
// StationID, StationName and Accommodation. In readAdmission, RoomID is the admission's stored
// code, which is kept even when the room table has no such room.
RoomInfo roomOf(const data::Recordset& row)
{
    RoomInfo room;
    room.RoomID = row.text(QStringLiteral("RoomID"));
    room.RoomClassID = row.text(QStringLiteral("RoomClassID"));
    room.RoomRate = row.number(QStringLiteral("RoomRate"));
    room.Station = { row.text(QStringLiteral("StationID")), row.text(QStringLiteral("StationName")) };
    room.Accomodation = { row.text(QStringLiteral("Accommodation")) };
    return room;
}

} // namespace

QString completedYears(const QDate& birth, const QDate& at)
{
    if (!birth.isValid() || !at.isValid())
        return {};
    // Subtracts the years, then takes one off if the month and day of `at` come before the
    // birthday. For someone born 29 February and counted on 28 February of a non-leap year, the
    // day is smaller, so the year counts only from 1 March.
    int years = at.year() - birth.year();
    if (at.month() < birth.month() || (at.month() == birth.month() && at.day() < birth.day()))
        --years;
    // A birth date after `at` would give a negative count, which is clamped to "0".
    return QString::number(std::max(years, 0));
}

QString completeName(const QString& lastname, const QString& firstName, const QString& middleName)
{
    const QString last = trimmedRight(lastname);
    const QString first = trimmedRight(firstName);
    // When all three parts are blank the result is an empty name instead of a lone ", ".
    if (last.isEmpty() && first.isEmpty() && middleName.trimmed().isEmpty())
        return {};
    // The closing right-trim removes the separator blank when the middle name is empty: "ABC",
    // "DEF", "" gives "ABC, DEF".
    return trimmedRight(last + QStringLiteral(", ") + first + QLatin1Char(' ') + trimmedRight(middleName));
}

bool isVisitNumber(const QString& number)
{
    // Any key ending in B or b after trimming counts as a visit, so " 123b " is one.
    return number.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
}

std::optional<PatientRow> readPatient(data::Connection& db, const QString& hospNum)
{
    if (hospNum.trimmed().isEmpty())
        return std::nullopt;
    const data::Recordset row
        = db.open(QStringLiteral(
                      "SELECT M.HospNum, M.Lastname, M.FirstName, M.MiddleName, M.Sex, M.BirthDate, "
                      "M.BirthPlace, M.CivilStatus, M.Nationality, M.Religion, M.Spouse, M.Father, M.Mother, "
                      "M.Address, M.BloodType, M.AccountNum, C.COMPANY AS Company, GETDATE() AS ServerNow "
                      "FROM PATIENT_DATA..tbMaster M "
                      "LEFT OUTER JOIN BUILD_FILE..TBCOCOMPANY C ON C.ACCOUNTNUM = M.AccountNum "
                      "WHERE M.HospNum = ?"),
            { hospNum.trimmed() });
    if (row.EOF())
        return std::nullopt;
    PatientRow patient;
    patient.hospNum = row.text(QStringLiteral("HospNum"));
    patient.lastname = row.text(QStringLiteral("Lastname"));
    patient.firstName = row.text(QStringLiteral("FirstName"));
    patient.middleName = row.text(QStringLiteral("MiddleName"));
    // Anything but M in either case, empty text included, is stored as F.
    patient.sex
        = row.text(QStringLiteral("Sex")).trimmed().compare(QLatin1String("M"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("M")
        : QStringLiteral("F");
    patient.birthDate = row.date(QStringLiteral("BirthDate")).date();
    patient.birthPlace = row.text(QStringLiteral("BirthPlace"));
    patient.bloodType = row.text(QStringLiteral("BloodType"));
    patient.civilStatus = { row.text(QStringLiteral("CivilStatus")) };
    patient.nationality = { row.text(QStringLiteral("Nationality")) };
    patient.religion = { row.text(QStringLiteral("Religion")) };
    patient.address = { row.text(QStringLiteral("Address")) };
    patient.account = { row.text(QStringLiteral("AccountNum")), row.text(QStringLiteral("Company")) };
    patient.spouse = { row.text(QStringLiteral("Spouse")) };
    patient.father = { row.text(QStringLiteral("Father")) };
    patient.mother = { row.text(QStringLiteral("Mother")) };
    // The server's date comes with the row from GETDATE(), so the master's age can be counted at
    // the server's date rather than the workstation's.
    patient.serverDate = row.date(QStringLiteral("ServerNow")).date();
    return patient;
}

std::optional<AdmissionRow> readAdmission(data::Connection& db, const QString& idNum)
{
    if (idNum.trimmed().isEmpty())
        return std::nullopt;
    QString sql = QStringLiteral(
        "SELECT P.IDNum, P.HospNum, P.AccountNum, P.AdmDate, P.DischargeDate, P.BillingDate, P.RoomID, "
        "P.HowAdmitted, P.AdmittingDoctor, P.AttendingDoctor1, P.AttendingDoctor2, C.COMPANY AS Company, "
        "R.RoomClassID, R.RoomRate, R.StationID, S.Station AS StationName, A.Description AS Accommodation, "
        "H.ADMDiagnosis, H.ChiefComplaint, H.AdmittingImpression, H.Height, H.Weight, H.FinalDiagnosis, "
        "H.Procedures");
    // One flag column per department is appended, in OkeyColumns order.
    for (const QString& column : OkeyColumns)
        sql += QStringLiteral(", X.") + column;
    sql += doctorColumns(QStringLiteral("DA")) + doctorColumns(QStringLiteral("D1"))
        + doctorColumns(QStringLiteral("D2"));
    // RoomJoins refers to R, so it must come after the tbCoRoom join. Every join is LEFT OUTER, so
    // an admission without room, company, history, flag row or doctors still returns its row, with
    // Nulls in those columns.
    sql += QStringLiteral(" FROM PATIENT_DATA..tbPatient P"
                          " LEFT OUTER JOIN BUILD_FILE..TBCOCOMPANY C ON C.ACCOUNTNUM = P.AccountNum"
                          " LEFT OUTER JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID")
        + RoomJoins
        + QStringLiteral(" LEFT OUTER JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = P.IDNum"
                         " LEFT OUTER JOIN PATIENT_DATA..tbPatient2 X ON X.IDNum = P.IDNum")
        + doctorJoin(QStringLiteral("DA"), QStringLiteral("P.AdmittingDoctor"))
        + doctorJoin(QStringLiteral("D1"), QStringLiteral("P.AttendingDoctor1"))
        + doctorJoin(QStringLiteral("D2"), QStringLiteral("P.AttendingDoctor2"))
        + QStringLiteral(" WHERE P.IDNum = ?");

    const data::Recordset row = db.open(sql, { idNum.trimmed() });
    if (row.EOF())
        return std::nullopt;
    AdmissionRow admission;
    admission.idNum = row.text(QStringLiteral("IDNum"));
    admission.hospNum = row.text(QStringLiteral("HospNum"));
    admission.admissionDate = row.date(QStringLiteral("AdmDate"));
    admission.dischargeDate = row.date(QStringLiteral("DischargeDate"));
    admission.billingDate = row.date(QStringLiteral("BillingDate"));
    admission.room = roomOf(row);
    admission.account = { row.text(QStringLiteral("AccountNum")), row.text(QStringLiteral("Company")) };
    admission.history.AdmittingDiagnosis = row.text(QStringLiteral("ADMDiagnosis"));
    admission.history.ChiefComplaint = row.text(QStringLiteral("ChiefComplaint"));
    admission.history.AdmittingImpression = row.text(QStringLiteral("AdmittingImpression"));
    admission.history.Height = row.text(QStringLiteral("Height"));
    admission.history.Weight = row.text(QStringLiteral("Weight"));
    admission.history.FinalDiagnosis = row.text(QStringLiteral("FinalDiagnosis"));
    admission.history.Procedures = row.text(QStringLiteral("Procedures"));
    admission.howAdmitted = { row.text(QStringLiteral("HowAdmitted")) };
    admission.admittingDoctor
        = doctorOf(row, QStringLiteral("DA"), row.text(QStringLiteral("AdmittingDoctor")));
    admission.attendingDoctor1
        = doctorOf(row, QStringLiteral("D1"), row.text(QStringLiteral("AttendingDoctor1")));
    admission.attendingDoctor2
        = doctorOf(row, QStringLiteral("D2"), row.text(QStringLiteral("AttendingDoctor2")));
    // Flags are stored by department index; when tbPatient2 has no row for the admission, every
    // flag column is Null.
    for (int department = 0; department < DepartmentCount; ++department)
        admission.okey[department] = row.flag(OkeyColumns[department]);
    return admission;
}

std::optional<VisitRow> readVisit(data::Connection& db, const QString& idNum)
{
    if (idNum.trimmed().isEmpty())
        return std::nullopt;
    // Follows the same pattern as readAdmission, with three doctor copies and no room, history or
    // flag joins; RateType is kept for the personal-visit check of the admission view.
    const QString sql
        = QStringLiteral(
              "SELECT V.IDNum, V.HospNum, V.AccountNum, V.AdmDate, V.DischargeDate, V.BillingDate, "
              "V.RateType, V.Doctor1, V.Doctor2, V.Doctor3, V.ChiefComplaint, V.HowAdmitted, "
              "V.Diagnosis1, C.COMPANY AS Company")
        + doctorColumns(QStringLiteral("D1")) + doctorColumns(QStringLiteral("D2"))
        + doctorColumns(QStringLiteral("D3"))
        + QStringLiteral(" FROM PATIENT_DATA..tbOutPatient V"
                         " LEFT OUTER JOIN BUILD_FILE..TBCOCOMPANY C ON C.ACCOUNTNUM = V.AccountNum")
        + doctorJoin(QStringLiteral("D1"), QStringLiteral("V.Doctor1"))
        + doctorJoin(QStringLiteral("D2"), QStringLiteral("V.Doctor2"))
        + doctorJoin(QStringLiteral("D3"), QStringLiteral("V.Doctor3"))
        + QStringLiteral(" WHERE V.IDNum = ?");

    const data::Recordset row = db.open(sql, { idNum.trimmed() });
    if (row.EOF())
        return std::nullopt;
    VisitRow visit;
    visit.idNum = row.text(QStringLiteral("IDNum"));
    visit.hospNum = row.text(QStringLiteral("HospNum"));
    visit.admissionDate = row.date(QStringLiteral("AdmDate"));
    visit.dischargeDate = row.date(QStringLiteral("DischargeDate"));
    visit.billingDate = row.date(QStringLiteral("BillingDate"));
    visit.account = { row.text(QStringLiteral("AccountNum")), row.text(QStringLiteral("Company")) };
    visit.doctor1 = doctorOf(row, QStringLiteral("D1"), row.text(QStringLiteral("Doctor1")));
    visit.doctor2 = doctorOf(row, QStringLiteral("D2"), row.text(QStringLiteral("Doctor2")));
    visit.doctor3 = doctorOf(row, QStringLiteral("D3"), row.text(QStringLiteral("Doctor3")));
    // The braces follow OutPatientHistory's member order: complaint, manner of admission, first
    // diagnosis.
    visit.history = { row.text(QStringLiteral("ChiefComplaint")), { row.text(QStringLiteral("HowAdmitted")) },
        { row.text(QStringLiteral("Diagnosis1")) } };
    visit.rateType = row.text(QStringLiteral("RateType"));
    return visit;
}

std::optional<RoomInfo> readActiveRoom(data::Connection& db, const QString& roomId)
{
    // isnull makes a Null Status count as active, so only rooms whose stored status is other than
    // A are skipped; an unknown or inactive code answers empty.
    const data::Recordset row
        = db.open(QStringLiteral("SELECT ") + RoomColumns + QStringLiteral(" FROM BUILD_FILE..tbCoRoom R")
                + RoomJoins + QStringLiteral(" WHERE R.RoomID = ? AND isnull(R.Status, 'A') = 'A'"),
            { roomId.trimmed() });
    if (row.EOF())
        return std::nullopt;
    return roomOf(row);
}

std::vector<RoomInfo> readActiveRooms(data::Connection& db)
{
    // Sorted by room code for the pick list; no active rooms gives an empty vector.
    data::Recordset rows
        = db.open(QStringLiteral("SELECT ") + RoomColumns + QStringLiteral(" FROM BUILD_FILE..tbCoRoom R")
            + RoomJoins + QStringLiteral(" WHERE isnull(R.Status, 'A') = 'A' ORDER BY R.RoomID"));
    std::vector<RoomInfo> rooms;
    for (; !rows.EOF(); rows.MoveNext())
        rooms.push_back(roomOf(rows));
    return rooms;
}

bool dischargeAdmission(data::Connection& db, const QString& idNum, const QDateTime& at,
    const QString& result, const QString& disposition, const QString& userId)
{
    // Opens its own transaction only when the caller has none, so a discharge inside a caller's
    // transaction commits or rolls back with it.
    std::optional<data::Transaction> transaction;
    if (!db.inTransaction())
        transaction.emplace(db);
    // The DischargeDate IS NULL condition means a second discharge of the same admission updates
    // no row, just as an unknown number does.
    const int discharged = db.execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = ?, DischargeResult = ?, "
                       "Disposition = ?, DischargedBy = ? WHERE IDNum = ? AND DischargeDate IS NULL"),
        { at, result.trimmed(), disposition.trimmed(), userId.trimmed(), idNum.trimmed() });
    if (discharged == 0)
        return false; // the guard rolls back (nothing was written)
    // The admission's kept ward rooms that still have no status are closed with status D. The
    // affected count is not checked, so an admission with no such rooms still succeeds.
    db.execute(QStringLiteral("UPDATE STATION..tbNurseMaintainedRoom SET Status = 'D', UpdatedBy = ?, "
                              "UpdatedDate = GETDATE() WHERE IDNum = ? AND isnull(Status, '') = ''"),
        { userId.trimmed(), idNum.trimmed() });
    // Only a transaction opened here is committed; a caller's transaction stays open for the
    // caller to finish.
    if (transaction)
        transaction->commit();
    return true;
}

} // namespace components::patientsearch
