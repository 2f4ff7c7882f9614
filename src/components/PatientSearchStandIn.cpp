// Stand-in for Corvane.clsPatientSearch: the patient master, the current
// admission, the current visit and one room, over PATIENT_DATA and BUILD_FILE.
//
// Every load reads into local rows first and only then replaces what an
// object holds, so a False answer or a database error leaves the object as
// its last successful load left it.
#include "components/ComponentUi.h"
#include "components/PatientSearch.h"
#include "components/PatientSearchData.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"
#include "platform/data/Connection.h"
#include "platform/data/DateText.h"
#include "platform/vb/Format.h"

#include <functional>

namespace components {
namespace {

using namespace patientsearch;

// The handed-over connection, or null before the hand-over.
using DatabaseSource = std::function<std::shared_ptr<data::Connection>()>;

// The patient master row of `hospNum`; a patient that the master lacks is
// given by its number alone.
PatientRow patientOrBlank(data::Connection& db, const QString& hospNum)
{
    // readPatient answers nothing when the master has no row for this number, and the admission or
    // visit still loads with a patient that shows only its number.
    if (std::optional<PatientRow> row = readPatient(db, hospNum))
        return *row;
    // Every other field keeps its default, so the birth date is invalid and Age() gives "" for
    // this patient.
    PatientRow blank;
    blank.hospNum = hospNum;
    return blank;
}

// ---------------------------------------------------------------------------
// The patient object
// ---------------------------------------------------------------------------

class PatientObject final : public IPatient
{
public:
    // The source is asked for the connection on every call, so a connection handed over after
    // construction is used by the next load without rebuilding this object.
    explicit PatientObject(DatabaseSource source)
        : m_source(std::move(source))
    {
    }

    // Replaces what the object holds (the patient of a loaded admission or visit).
    void assign(const PatientRow& row) { m_row = row; }
    // The date the age is counted at; invalid: the server's date of the load.
    void setAgeDate(const QDate& date) { m_ageDate = date; }

    // Before the hand-over, or for an unknown number, this answers False and keeps the row from
    // the last successful load.
    bool LoadPatient(const QString& hospitalNumber) override
    {
        const std::shared_ptr<data::Connection> db = m_source();
        if (!db)
            return false;
        std::optional<PatientRow> row = readPatient(*db, hospitalNumber);
        if (!row)
            return false;
        m_row = std::move(*row);
        return true;
    }

    // An empty number means nothing was ever loaded or assigned. A failed reread keeps the old row
    // in place.
    void Refresh() override
    {
        const std::shared_ptr<data::Connection> db = m_source();
        if (!db || m_row.hospNum.isEmpty())
            return;
        if (std::optional<PatientRow> row = readPatient(*db, m_row.hospNum))
            m_row = std::move(*row);
    }

    QString HospitalNumber() const override { return m_row.hospNum; }
    QString Lastname() const override { return m_row.lastname; }
    QString FirstName() const override { return m_row.firstName; }
    QString MiddleName() const override { return m_row.middleName; }
    QString Sex() const override { return m_row.sex; }
    QDate BirthDate() const override { return m_row.birthDate; }
    // With an age date set, age is counted at that date; otherwise it is counted at the server
    // date read with the row. For example, a birth date eleven months before that date gives "0".
    QString Age() const override
    {
        return completedYears(m_row.birthDate, m_ageDate.isValid() ? m_ageDate : m_row.serverDate);
    }
    const Described& CivilStatus() const override { return m_row.civilStatus; }
    const AddressInfo& Address() const override { return m_row.address; }
    QString BloodType() const override { return m_row.bloodType; }
    const AccountInfo& Account() const override { return m_row.account; }
    QString BirthPlace() const override { return m_row.birthPlace; }
    const Described& Nationality() const override { return m_row.nationality; }
    const Described& Religion() const override { return m_row.religion; }
    const SpouseInfo& Spouse() const override { return m_row.spouse; }
    const FatherInfo& Father() const override { return m_row.father; }
    const MotherInfo& Mother() const override { return m_row.mother; }

private:
    DatabaseSource m_source;
    PatientRow m_row;
    QDate m_ageDate;
};

// ---------------------------------------------------------------------------
// The admission object
// ---------------------------------------------------------------------------

// What Admission shows while the current patient is a visit.
AdmissionRow viewOfVisit(const VisitRow& visit)
{
    // Only the fields an admission shares with a visit are copied. The third doctor and the other
    // history fields have no place here and are dropped.
    AdmissionRow view;
    view.idNum = visit.idNum;
    view.hospNum = visit.hospNum;
    view.admissionDate = visit.admissionDate;
    view.dischargeDate = visit.dischargeDate;
    view.billingDate = visit.billingDate;
    // A visit has no ward room, so the view always shows room "OPD" in class "A".
    view.room.RoomID = QStringLiteral("OPD");
    view.room.RoomClassID = QStringLiteral("A");
    view.account = visit.account;
    view.history.ChiefComplaint = visit.history.ChiefComplaint;
    view.history.AdmittingDiagnosis = visit.history.Diagnosis1.Description;
    view.howAdmitted = visit.history.HowAdmitted;
    view.admittingDoctor = visit.doctor1;
    view.attendingDoctor1 = visit.doctor1;
    view.attendingDoctor2 = visit.doctor2;
    // A personal ("A") visit is on cash basis in every department.
    const bool charged = visit.rateType.trimmed().compare(QLatin1String("A"), Qt::CaseInsensitive) != 0;
    // Every one of the eleven department flags gets the same value. A rate type of " a " trims and
    // compares equal to "A", so all flags are False (cash basis). A rate type of "H" sets all
    // flags True.
    view.okey.fill(charged);
    return view;
}

class AdmissionObject final : public IAdmission
{
public:
    // m_source is declared before m_patient, so it copies `source` before m_patient moves from it.
    // Reordering those members would leave m_source empty.
    explicit AdmissionObject(DatabaseSource source)
        : m_source(source)
        , m_patient(std::move(source))
    {
    }

    // ValidateAdmission.
    bool load(const QString& idNum)
    {
        const std::shared_ptr<data::Connection> db = m_source();
        // A number ending in "B" (for example "12345B") is a visit, so it is refused before any
        // query runs.
        if (!db || isVisitNumber(idNum))
            return false;
        std::optional<AdmissionRow> row = readAdmission(*db, idNum);
        if (!row)
            return false;
        // An admission whose patient is missing from the master still loads.
        const PatientRow patient = patientOrBlank(*db, row->hospNum);
        hold(std::move(*row), patient, false);
        return true;
    }

    // After a successful OpenOutPatient: a read-only view of the visit.
    void showVisit(const VisitRow& visit, const PatientRow& patient)
    {
        // Marking this as a visit view makes DischargePatient refuse it and makes Refresh reread
        // the visit rather than an admission.
        hold(viewOfVisit(visit), patient, true);
    }

    // Nothing happens until a load or a visit view has succeeded. If the row can no longer be
    // read, the held one stays.
    void Refresh() override
    {
        const std::shared_ptr<data::Connection> db = m_source();
        if (!db || !m_loaded)
            return;
        if (!m_visitView) {
            load(m_row.idNum);
            return;
        }
        if (std::optional<VisitRow> visit = readVisit(*db, m_row.idNum))
            showVisit(*visit, patientOrBlank(*db, visit->hospNum));
    }

    QString IDNumber() const override { return m_row.idNum; }
    QString HospitalNumber() const override { return m_row.hospNum; }
    QDateTime AdmissionDate() const override { return m_row.admissionDate; }
    QDateTime DischargeDate() const override { return m_row.dischargeDate; }
    QDateTime BillingDate() const override { return m_row.billingDate; }
    // The held patient counts age at the admission date set by hold(), not at the server date.
    QString Age() const override { return m_patient.Age(); }
    const RoomInfo& Room() const override { return m_row.room; }
    const AccountInfo& Account() const override { return m_row.account; }
    IPatient& Patient() override { return m_patient; }
    const AdmissionHistory& History() const override { return m_row.history; }
    const Described& HowAdmitted() const override { return m_row.howAdmitted; }
    const DoctorInfo& AttendingDoctor1() const override { return m_row.attendingDoctor1; }
    const DoctorInfo& AttendingDoctor2() const override { return m_row.attendingDoctor2; }
    const DoctorInfo& AdmittingDoctor() const override { return m_row.admittingDoctor; }

    // True means the department may charge the account; False means cash basis.
    bool OkeyLab() const override { return m_row.okey[Lab]; }
    bool OkeyXray() const override { return m_row.okey[Xray]; }
    bool OkeyUltra() const override { return m_row.okey[Ultra]; }
    bool OkeyPH() const override { return m_row.okey[Pharmacy]; }
    bool OkeyCS() const override { return m_row.okey[CentralSupply]; }
    bool OkeyCT() const override { return m_row.okey[CtScan]; }
    bool OkeyPT() const override { return m_row.okey[PhysicalTherapy]; }
    bool OkeyHS() const override { return m_row.okey[HeartStation]; }
    bool OkeyRTS() const override { return m_row.okey[PulmonaryTherapy]; }
    bool OkeyNU() const override { return m_row.okey[NuclearMedicine]; }
    bool OkeyAU() const override { return m_row.okey[Audiometry]; }

    // The room and attending-doctor arguments are accepted but take no part in the discharge.
    bool DischargePatient(const QString& idNumber, const QString& dischargeDateTime, const QString& result,
        const QString& disposition, const QString& userId, const QString& room,
        const QString& attendingDoctorCode) override
    {
        Q_UNUSED(room)
        Q_UNUSED(attendingDoctorCode)
        const std::shared_ptr<data::Connection> db = m_source();
        // A visit view, a visit number or a missing connection refuses the call before the date is
        // parsed.
        if (!db || m_visitView || isVisitNumber(idNumber))
            return false;
        const QDateTime at = data::parseDateText(dischargeDateTime);
        // An unreadable date answers False before anything is written.
        if (!at.isValid())
            return false;
        // False also when the admission does not exist or has already left the house; in that case
        // nothing is written.
        if (!dischargeAdmission(*db, idNumber, at, result, disposition, userId))
            return false;
        // The held admission shows its discharge at once.
        if (m_loaded && m_row.idNum.trimmed().compare(idNumber.trimmed(), Qt::CaseInsensitive) == 0)
            load(m_row.idNum);
        // True also when a different admission is held; the held one is then left as it was.
        return true;
    }

private:
    // Row, patient, age date and flags are replaced together, so the getters never mix two loads.
    void hold(AdmissionRow row, const PatientRow& patient, bool visitView)
    {
        m_row = std::move(row);
        m_patient.assign(patient);
        m_patient.setAgeDate(m_row.admissionDate.date());
        m_visitView = visitView;
        m_loaded = true;
    }

    DatabaseSource m_source;
    AdmissionRow m_row;
    PatientObject m_patient;
    // Set by the first successful load or visit view and never cleared afterwards.
    bool m_loaded = false;
    bool m_visitView = false;
};

// ---------------------------------------------------------------------------
// The visit object
// ---------------------------------------------------------------------------

class OutPatientObject final : public IOutPatient
{
public:
    // `opened` is told of every successful OpenOutPatient.
    OutPatientObject(DatabaseSource source, std::function<void(const VisitRow&, const PatientRow&)> opened)
        : m_source(source)
        , m_patient(std::move(source))
        , m_opened(std::move(opened))
    {
    }

    // The visit is read into a local row first, so any False answer leaves the held visit and the
    // admission view unchanged.
    bool OpenOutPatient(const QString& visitNumber, const QString& hospitalNumber) override
    {
        const std::shared_ptr<data::Connection> db = m_source();
        if (!db)
            return false;
        std::optional<VisitRow> visit = readVisit(*db, visitNumber);
        if (!visit)
            return false;
        const QString hospNum = hospitalNumber.trimmed();
        // An empty hospital number skips the check. Otherwise it must match the visit's patient,
        // ignoring case and surrounding blanks.
        if (!hospNum.isEmpty() && hospNum.compare(visit->hospNum.trimmed(), Qt::CaseInsensitive) != 0)
            return false;
        const PatientRow patient = patientOrBlank(*db, visit->hospNum);
        hold(std::move(*visit), patient);
        // This runs after hold(), so the admission view receives the same row that this object now
        // holds.
        m_opened(m_row, patient);
        return true;
    }

    // Unlike OpenOutPatient, a refresh does not notify m_opened, so the admission's view of the
    // visit keeps its earlier copy.
    void Refresh() override
    {
        const std::shared_ptr<data::Connection> db = m_source();
        if (!db || !m_loaded)
            return;
        if (std::optional<VisitRow> visit = readVisit(*db, m_row.idNum))
            hold(std::move(*visit), patientOrBlank(*db, visit->hospNum));
    }

    QString IDNumber() const override { return m_row.idNum; }
    QString HospitalNumber() const override { return m_row.hospNum; }
    QDateTime AdmissionDate() const override { return m_row.admissionDate; }
    QDateTime DischargeDate() const override { return m_row.dischargeDate; }
    QDateTime BillingDate() const override { return m_row.billingDate; }
    const AccountInfo& Account() const override { return m_row.account; }
    const DoctorInfo& Doctor1() const override { return m_row.doctor1; }
    const DoctorInfo& Doctor2() const override { return m_row.doctor2; }
    const DoctorInfo& Doctor3() const override { return m_row.doctor3; }
    const OutPatientHistory& OPDHistory() const override { return m_row.history; }
    IPatient& Patient() override { return m_patient; }

private:
    void hold(VisitRow row, const PatientRow& patient)
    {
        m_row = std::move(row);
        m_patient.assign(patient);
        m_patient.setAgeDate(m_row.admissionDate.date());
        m_loaded = true;
    }

    DatabaseSource m_source;
    VisitRow m_row;
    PatientObject m_patient;
    std::function<void(const VisitRow&, const PatientRow&)> m_opened;
    bool m_loaded = false;
};

// Every constructor argument is passed unchanged to the held visit object.
class PatientClassObject final : public IPatientClass
{
public:
    template <class... Args>
    explicit PatientClassObject(Args&&... args)
        : m_visit(std::forward<Args>(args)...)
    {
    }
    IOutPatient& clsOutPatient() override { return m_visit; }

private:
    OutPatientObject m_visit;
};

// ---------------------------------------------------------------------------
// The component
// ---------------------------------------------------------------------------

const QString RoomListCaption = QStringLiteral("Room List");

class PatientSearchStandIn final : public IPatientSearch, private StandIn
{
public:
    // StandIn is constructed first, so the db() called by the sources exists. The members are
    // built in declaration order, so m_admission exists before the callback that refers to it is
    // stored. Both the sources and the callback capture `this`, so they are valid only while this
    // component lives.
    explicit PatientSearchStandIn(const ContextPtr& context)
        : StandIn(context, progid::PatientSearch)
        , m_master(source())
        , m_admission(source())
        , m_patientClass(source(), [this](const VisitRow& visit, const PatientRow& patient) {
            m_admission.showVisit(visit, patient);
        })
    {
    }

    // The answer is whatever the hand-over reports.
    bool InitConnection(data::Connection& connection, const QString& serverName) override
    {
        Q_UNUSED(serverName) // the MTS server of the original: nothing to connect to here
        return takeHandOver(connection);
    }

    bool ValidatePatient(const QString& hospitalNumber) override
    {
        return m_master.LoadPatient(hospitalNumber);
    }
    IPatient& PatientMaster() override { return m_master; }

    bool ValidateAdmission(const QString& idNumber) override { return m_admission.load(idNumber); }
    IAdmission& Admission() override { return m_admission; }

    IPatientClass& PatientClass() override { return m_patientClass; }

    // A blank room code opens the pick list; any other code is looked up among active rooms. A
    // failure keeps the last room found.
    bool ValidateRoom(const QString& room) override
    {
        const std::shared_ptr<data::Connection> connection = db();
        if (!connection)
            return false;
        const QString code = room.trimmed();
        std::optional<RoomInfo> found
            = code.isEmpty() ? pickRoom(*connection) : readActiveRoom(*connection, code);
        if (!found)
            return false;
        m_room = std::move(*found);
        return true;
    }

    const RoomInfo& Room() const override { return m_room; }

private:
    // Each call of the returned function asks for the current connection, which is null until
    // InitConnection has succeeded.
    DatabaseSource source()
    {
        return [this] { return db(); };
    }

    // The room pick list: room, station, accommodation, rate.
    std::optional<RoomInfo> pickRoom(data::Connection& connection)
    {
        // The rows keep the order readActiveRooms returns, by room code, so a chosen row index
        // also indexes `rooms`.
        std::vector<RoomInfo> rooms = readActiveRooms(connection);
        PickRequest request;
        request.caption = RoomListCaption;
        request.columns = { QStringLiteral("Room"), QStringLiteral("Station"),
            QStringLiteral("Accommodation"), QStringLiteral("Rate") };
        for (const RoomInfo& room : rooms)
            request.rows.push_back({ room.RoomID, room.Station.Description, room.Accomodation.Description,
                vb::Format(room.RoomRate, QStringLiteral("#,##0.00")) });
        const std::optional<int> chosen = context().windows().pick(request);
        // A cancelled pick, or an index outside the list, is answered as no room.
        if (!chosen || *chosen < 0 || *chosen >= int(rooms.size()))
            return std::nullopt;
        return rooms[size_t(*chosen)];
    }

    PatientObject m_master;
    AdmissionObject m_admission;
    PatientClassObject m_patientClass;
    RoomInfo m_room;
};

} // namespace

// The caller owns the new component.
std::unique_ptr<IComponent> makePatientSearch(const ContextPtr& context)
{
    return std::make_unique<PatientSearchStandIn>(context);
}

} // namespace components
