// Stand-in for Hubrel.Patient.
#include "components/PatientRecord.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"

#include <QDate>

namespace components {
namespace {

class PatientRecordStandIn final : public IPatientRecord, private StandIn
{
public:
    explicit PatientRecordStandIn(const ContextPtr& context)
        : StandIn(context, progid::Patient)
    {
    }

    // The answer is whatever takeHandOver gives for the string.
    bool InitConnect(const QString& connectionString) override { return takeHandOver(connectionString); }

    bool LoadInfo(const QString& idNum) override
    {
        const auto conn = db();
        const QString id = idNum.trimmed();
        // Without a connection or with a blank number, the call answers False before any query,
        // and the header loaded before stays.
        if (!conn || id.isEmpty())
            return false;
        // The admission and the out-patient visit are searched in one UNION ALL, with the number
        // bound once per branch. An admission takes its station through its room and its doctor
        // from AttendingDoctor1, or from AdmittingDoctor when that is Null or empty. A visit takes
        // its station and Doctor1 directly and has an empty room.
        data::Recordset rs = conn->open(
            QStringLiteral(
                "SELECT a.IDNum, a.HospNum, a.RoomID, COALESCE(r.StationID, '') AS StationID, "
                " COALESCE(st.Station, '') AS Station, m.Lastname, m.FirstName, m.MiddleName, m.Sex, "
                " m.BirthDate, COALESCE(d.Lastname || ', ' || d.FirstName, '') AS Doctor "
                "FROM PATIENT_DATA..tbPatient a "
                "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = a.HospNum "
                "LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = a.RoomID "
                "LEFT JOIN BUILD_FILE..tbCoStation st ON st.StationID = r.StationID "
                "LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = "
                "  COALESCE(NULLIF(a.AttendingDoctor1, ''), a.AdmittingDoctor) "
                "WHERE a.IDNum = ? "
                "UNION ALL "
                "SELECT o.IDNum, o.HospNum, '' AS RoomID, COALESCE(o.StationID, ''), "
                " COALESCE(st.Station, ''), m.Lastname, m.FirstName, m.MiddleName, m.Sex, m.BirthDate, "
                " COALESCE(d.Lastname || ', ' || d.FirstName, '') "
                "FROM PATIENT_DATA..tbOutPatient o "
                "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum "
                "LEFT JOIN BUILD_FILE..tbCoStation st ON st.StationID = o.StationID "
                "LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.Doctor1 "
                "WHERE o.IDNum = ?"),
            { id, id });
        // Only the first row is read; no row means neither table knows the number.
        if (rs.EOF())
            return false;
        // The header is filled in a fresh object, so fields of the previous patient cannot carry
        // over; Age stays empty when the birth date does not parse.
        PatientHeader h;
        h.AdmissionNumber = rs.text(QStringLiteral("IDNum"));
        h.HospitalNumber = rs.text(QStringLiteral("HospNum"));
        h.StationID = rs.text(QStringLiteral("StationID"));
        h.Station = rs.text(QStringLiteral("Station"));
        // Trimming drops the trailing blank when the middle name is empty, giving "Lastname,
        // FirstName".
        h.PatientName = (rs.text(QStringLiteral("Lastname")) + QStringLiteral(", ")
            + rs.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + rs.text(QStringLiteral("MiddleName")))
                            .trimmed();
        h.Doctor = rs.text(QStringLiteral("Doctor"));
        h.RoomNumber = rs.text(QStringLiteral("RoomID"));
        h.Sex = rs.text(QStringLiteral("Sex"));
        // Only the first ten characters are parsed as an ISO date, which drops anything after
        // them, such as a time part.
        const QDate born = QDate::fromString(rs.text(QStringLiteral("BirthDate")).left(10), Qt::ISODate);
        if (born.isValid()) {
            const QDate today = QDate::currentDate();
            int years = today.year() - born.year();
            // One year is taken off when this year's birthday is still ahead. For someone born 15
            // June and checked on 1 March 24 calendar years later, years starts at 24 and falls to
            // 23.
            if (today < born.addYears(years))
                --years;
            h.Age = QString::number(years);
        }
        // The stored header changes only here, after a row was found.
        m_info = h;
        return true;
    }

    const PatientHeader& Info() const override { return m_info; }

private:
    PatientHeader m_info;
};

} // namespace

std::unique_ptr<IComponent> makePatientRecord(const ContextPtr& context)
{
    return std::make_unique<PatientRecordStandIn>(context);
}

} // namespace components
