// Corvane.clsPatientSearch (the program's `PatientSearch`): patients,
// admissions, out-patient visits and rooms, and the discharge of admissions.
//
// The component is stateful: it holds one patient master (PatientMaster), one
// current admission (Admission), one current visit (PatientClass().
// clsOutPatient()) and one room (Room) at a time. Several windows load another
// patient into it and then load the workspace's patient back.
//
// Rules every member keeps:
// - A look-up (ValidatePatient, ValidateAdmission, OpenOutPatient,
//   LoadPatient, ValidateRoom) answers True only when the item was found and
//   loaded. After False the object keeps what its last successful load gave,
//   never a mix.
// - Keys are trimmed and compared without regard to case; codes come back as
//   stored.
// - Before the hand-over (InitConnection) every look-up answers False and
//   Refresh does nothing, without an error.
// - A database error is raised to the caller as data::Error; the objects then
//   keep what they held.
// - Dates: an invalid QDateTime / QDate means "none" (0 or Null in the suite).
#pragma once

#include "components/Component.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace components {

// ---------------------------------------------------------------------------
// Small value objects
// ---------------------------------------------------------------------------

// A coded item the program reads only by its description (civil status,
// nationality, religion, manner of admission, accommodation, diagnosis).
struct Described
{
    QString Description;
    bool operator==(const Described&) const = default;
};

// A doctor of an admission or visit. Code is the doctor code of the doctor
// master; CompleteName "LASTNAME, FIRSTNAME MIDDLENAME" without trailing
// blanks. Both empty when the admission names no doctor.
struct DoctorInfo
{
    QString Code;
    QString CompleteName;
    bool operator==(const DoctorInfo&) const = default;
};

// The account charged: AccountNumber empty or equal to the hospital number
// means self-pay; Company is the company of the account ("" when none).
struct AccountInfo
{
    QString AccountNumber;
    QString Company;
    bool operator==(const AccountInfo&) const = default;
};

// A nursing station; its default text is the station code.
struct StationInfo
{
    QString Code;
    QString Description; // the station's name
    QString text() const { return Code; }
    bool operator==(const StationInfo&) const = default;
};

// A room; its default text is the room code. RoomClassID is the rate letter
// (A to H). `Accomodation` is spelled as the program spells it.
struct RoomInfo
{
    QString RoomID;
    QString RoomClassID;
    double RoomRate = 0;
    StationInfo Station;
    Described Accomodation;
    QString text() const { return RoomID; }
    bool operator==(const RoomInfo&) const = default;
};

// The history of an admission.
struct AdmissionHistory
{
    QString AdmittingDiagnosis;
    QString ChiefComplaint;
    QString AdmittingImpression;
    QString Height;
    QString Weight;
    QString FinalDiagnosis;
    QString Procedures;
    bool operator==(const AdmissionHistory&) const = default;
};

// The history of an out-patient or emergency visit.
struct OutPatientHistory
{
    QString ChiefComplaint;
    Described HowAdmitted;
    Described Diagnosis1;
    bool operator==(const OutPatientHistory&) const = default;
};

struct AddressInfo
{
    QString CompleteAddress;
};
struct SpouseInfo
{
    QString SpouseName;
};
struct FatherInfo
{
    QString FatherName;
};
struct MotherInfo
{
    QString MotherName;
};

// ---------------------------------------------------------------------------
// The patient object: PatientMaster, Admission().Patient(),
// clsOutPatient().Patient()
// ---------------------------------------------------------------------------

class IPatient
{
public:
    virtual ~IPatient() = default;

    // Loads the patient master of `hospitalNumber` into this object.
    virtual bool LoadPatient(const QString& hospitalNumber) = 0;
    // Reads the loaded patient again; no effect when none is loaded.
    virtual void Refresh() = 0;

    virtual QString HospitalNumber() const = 0;
    // As stored (may carry trailing blanks; callers trim).
    virtual QString Lastname() const = 0;
    virtual QString FirstName() const = 0;
    virtual QString MiddleName() const = 0;
    // Exactly "M" for a male patient, "F" otherwise.
    virtual QString Sex() const = 0;
    // Invalid when unknown.
    virtual QDate BirthDate() const = 0;
    // Completed years as digits ("45", "0" under one year); "" when the birth
    // date is unknown. Counted at the admission or visit date for the patient
    // of an admission or visit, at the server's date for PatientMaster.
    virtual QString Age() const = 0;
    virtual const Described& CivilStatus() const = 0;
    virtual const AddressInfo& Address() const = 0;
    virtual QString BloodType() const = 0;
    virtual const AccountInfo& Account() const = 0;
    virtual QString BirthPlace() const = 0;
    virtual const Described& Nationality() const = 0;
    virtual const Described& Religion() const = 0;
    virtual const SpouseInfo& Spouse() const = 0;
    virtual const FatherInfo& Father() const = 0;
    virtual const MotherInfo& Mother() const = 0;
};

// ---------------------------------------------------------------------------
// The admission object (PatientSearch.Admission)
// ---------------------------------------------------------------------------

// Department cash-basis flags: False = the department's charges are on cash
// basis for this admission (no flag row, or a Null flag, counts as False).
class IAdmission
{
public:
    virtual ~IAdmission() = default;

    // Reads the held admission (or visit, see below) again from the database:
    // billing may have closed it meanwhile. No effect when nothing is held.
    virtual void Refresh() = 0;

    virtual QString IDNumber() const = 0;
    virtual QString HospitalNumber() const = 0;
    virtual QDateTime AdmissionDate() const = 0;
    virtual QDateTime DischargeDate() const = 0; // invalid while in the house
    virtual QDateTime BillingDate() const = 0; // invalid = account open
    // Completed years at the admission date ("45", "0" under one year).
    virtual QString Age() const = 0;
    virtual const RoomInfo& Room() const = 0;
    virtual const AccountInfo& Account() const = 0;
    // The admission's patient, loaded with the admission.
    virtual IPatient& Patient() = 0;
    virtual const AdmissionHistory& History() const = 0;
    virtual const Described& HowAdmitted() const = 0;
    virtual const DoctorInfo& AttendingDoctor1() const = 0;
    virtual const DoctorInfo& AttendingDoctor2() const = 0;
    virtual const DoctorInfo& AdmittingDoctor() const = 0;

    // Department tags: LB, XR, US, PH, CS, CT, PT, HS, PA, NU, AU.
    virtual bool OkeyLab() const = 0;
    virtual bool OkeyXray() const = 0;
    virtual bool OkeyUltra() const = 0;
    virtual bool OkeyPH() const = 0;
    virtual bool OkeyCS() const = 0;
    virtual bool OkeyCT() const = 0;
    virtual bool OkeyPT() const = 0;
    virtual bool OkeyHS() const = 0;
    virtual bool OkeyRTS() const = 0;
    virtual bool OkeyNU() const = 0;
    virtual bool OkeyAU() const = 0;

    // Discharges admission `idNumber` at `dischargeDateTime` ("mm/dd/yyyy
    // hh:mm:ss AM/PM"), with the result code ("1"-"5"), the disposition code
    // ("1"-"6") and the discharging user; the admission's kept ward rooms end
    // with it. False, writing nothing, when the admission is unknown or already
    // discharged, the date text is not a date, or this object holds a visit.
    // `room` and `attendingDoctorCode` are accepted and not used: room release
    // and billing belong to the suite's procedures.
    virtual bool DischargePatient(const QString& idNumber, const QString& dischargeDateTime,
        const QString& result, const QString& disposition, const QString& userId, const QString& room,
        const QString& attendingDoctorCode)
        = 0;
};

// While the component's current patient is a visit (after a successful
// OpenOutPatient and until the next ValidateAdmission), Admission() is a
// read-only view of that visit: the visit's numbers, dates, billing date,
// account and patient; History().ChiefComplaint and AdmittingDiagnosis =
// the visit's complaint and Diagnosis1, HowAdmitted the visit's;
// AttendingDoctor1 and AdmittingDoctor = Doctor1, AttendingDoctor2 = Doctor2;
// Room "OPD" with class "A" and rate 0; and every Okey flag True unless the
// visit is classified personal (RateType "A"). A visit is thus gated by its
// own account, never by the last admission's. DischargePatient answers False
// on the view; Refresh reads the visit again.

// ---------------------------------------------------------------------------
// The visit object (PatientSearch.PatientClass.clsOutPatient)
// ---------------------------------------------------------------------------

class IOutPatient
{
public:
    virtual ~IOutPatient() = default;

    // Loads visit `visitNumber`; False when it does not exist or when
    // `hospitalNumber` is not blank and is not the visit's.
    virtual bool OpenOutPatient(const QString& visitNumber, const QString& hospitalNumber) = 0;
    // Reads the held visit again; no effect when none is held.
    virtual void Refresh() = 0;

    virtual QString IDNumber() const = 0;
    virtual QString HospitalNumber() const = 0;
    virtual QDateTime AdmissionDate() const = 0;
    virtual QDateTime DischargeDate() const = 0;
    virtual QDateTime BillingDate() const = 0;
    virtual const AccountInfo& Account() const = 0;
    virtual const DoctorInfo& Doctor1() const = 0;
    virtual const DoctorInfo& Doctor2() const = 0;
    virtual const DoctorInfo& Doctor3() const = 0;
    virtual const OutPatientHistory& OPDHistory() const = 0;
    // The visit's patient, loaded with the visit.
    virtual IPatient& Patient() = 0;
};

// PatientSearch.PatientClass: only its visit object is used.
class IPatientClass
{
public:
    virtual ~IPatientClass() = default;
    virtual IOutPatient& clsOutPatient() = 0;
};

// ---------------------------------------------------------------------------
// The component
// ---------------------------------------------------------------------------

class IPatientSearch : public IComponent
{
public:
    // Start-up hand-over: True when `connection` is the program's open handle.
    virtual bool InitConnection(data::Connection& connection, const QString& serverName) = 0;

    // Loads the patient master of `hospitalNumber` into PatientMaster().
    virtual bool ValidatePatient(const QString& hospitalNumber) = 0;
    // The last patient master loaded by ValidatePatient or
    // PatientMaster().LoadPatient.
    virtual IPatient& PatientMaster() = 0;

    // Loads admission `idNumber` (with its room, account, patient, history and
    // doctors) into Admission(). A visit number (ending in "B") answers False
    // and changes nothing.
    virtual bool ValidateAdmission(const QString& idNumber) = 0;
    virtual IAdmission& Admission() = 0;

    virtual IPatientClass& PatientClass() = 0;

    // Loads an active room into Room(): a room code is looked up directly; an
    // empty text shows the room pick list (OK loads the chosen room, Cancel
    // answers False).
    virtual bool ValidateRoom(const QString& room) = 0;
    virtual const RoomInfo& Room() const = 0;
};

} // namespace components
