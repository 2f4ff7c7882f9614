// The rows behind the patient-search stand-in: how patients, admissions,
// visits and rooms are read from PATIENT_DATA and BUILD_FILE, and how an
// admission is discharged. Keys are trimmed here; the suite's collation
// compares them without regard to case or trailing blanks.
#pragma once

#include "components/PatientSearch.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace data {
class Connection;
}

namespace components::patientsearch {

// The departments with a cash-basis flag, in the order of the flag columns.
enum Department
{
    Lab,
    Xray,
    Ultra,
    Pharmacy,
    CentralSupply,
    CtScan,
    PhysicalTherapy,
    HeartStation,
    PulmonaryTherapy,
    NuclearMedicine,
    Audiometry,
    DepartmentCount
};
// True = the department may charge the account; False = cash basis.
using CashFlags = std::array<bool, DepartmentCount>;

struct PatientRow
{
    QString hospNum;
    QString lastname;
    QString firstName;
    QString middleName;
    QString sex; // "M" or "F"
    QDate birthDate;
    QString birthPlace;
    QString bloodType;
    Described civilStatus;
    Described nationality;
    Described religion;
    AddressInfo address;
    AccountInfo account;
    SpouseInfo spouse;
    FatherInfo father;
    MotherInfo mother;
    QDate serverDate; // the server's date when the row was read
};

struct AdmissionRow
{
    QString idNum;
    QString hospNum;
    QDateTime admissionDate;
    QDateTime dischargeDate;
    QDateTime billingDate;
    RoomInfo room;
    AccountInfo account;
    AdmissionHistory history;
    Described howAdmitted;
    DoctorInfo admittingDoctor;
    DoctorInfo attendingDoctor1;
    DoctorInfo attendingDoctor2;
    CashFlags okey {};
};

struct VisitRow
{
    QString idNum;
    QString hospNum;
    QDateTime admissionDate;
    QDateTime dischargeDate;
    QDateTime billingDate;
    AccountInfo account;
    DoctorInfo doctor1;
    DoctorInfo doctor2;
    DoctorInfo doctor3;
    OutPatientHistory history;
    QString rateType; // OPD classification: "A" personal (cash), "H" HMO, ...
};

std::optional<PatientRow> readPatient(data::Connection& db, const QString& hospNum);
std::optional<AdmissionRow> readAdmission(data::Connection& db, const QString& idNum);
std::optional<VisitRow> readVisit(data::Connection& db, const QString& idNum);

// Active rooms: one by code, or all of them ordered by code.
std::optional<RoomInfo> readActiveRoom(data::Connection& db, const QString& roomId);
std::vector<RoomInfo> readActiveRooms(data::Connection& db);

// Writes the discharge of an admission still in the house and ends its kept
// (maintained) ward rooms, in one transaction unless the caller holds one
// open. False, writing nothing, when there is no such admission.
bool dischargeAdmission(data::Connection& db, const QString& idNum, const QDateTime& at,
    const QString& result, const QString& disposition, const QString& userId);

// Completed years from `birth` to `at` as digits ("0" under one year); ""
// when either date is unknown.
QString completedYears(const QDate& birth, const QDate& at);

// "LASTNAME, FIRSTNAME MIDDLENAME" without trailing blanks.
QString completeName(const QString& lastname, const QString& firstName, const QString& middleName);

// True for a visit number (its last character, after trimming, is "B").
bool isVisitNumber(const QString& number);

} // namespace components::patientsearch
