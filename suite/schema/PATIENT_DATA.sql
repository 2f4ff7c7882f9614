-- PATIENT_DATA: the hospital's identity and switches, the patient master and its extensions
-- (insurance membership, allergies), admissions, out-patient and emergency visits (numbers
-- ending in "B"), the admission and visit extension (flags, diet, package), admission history,
-- the room log of admissions and the census buffer of the census report.
-- Text columns use the SUITE collation, datetimes are ISO text, bits are 0/1 integers.

-- Hospital identity and switches (one row, never written by the program).
CREATE TABLE PATIENT_DATA.tbHospitalInfo (
    Company TEXT COLLATE SUITE,
    Address1 TEXT COLLATE SUITE,
    Bygeneric INTEGER DEFAULT 0,
    MTSServerName TEXT COLLATE SUITE,
    IsNursePrint INTEGER DEFAULT 0,
    PhoneNum TEXT COLLATE SUITE,
    clientname TEXT COLLATE SUITE,
    IsLBDirectCharging INTEGER DEFAULT 0,
    IsXRDirectCharging INTEGER DEFAULT 0,
    IsUSDirectCharging INTEGER DEFAULT 0,
    IsCTDirectCharging INTEGER DEFAULT 0,
    IsHSDirectCharging INTEGER DEFAULT 0,
    IsShowAmount INTEGER DEFAULT 0,
    IsPrintChargeSlip INTEGER DEFAULT 0,
    ISAllowNursePostChargesIfCashBasis INTEGER DEFAULT 0,
    IsAllowSupervisorCodeForCancellationOfCharges INTEGER DEFAULT 0,
    IsAllowClinicalAssessmentWithoutValidation INTEGER DEFAULT 0,
    IsAllowEntryOfReasonForCancellation INTEGER DEFAULT 0,
    IsAllowByPassClinicalDepartmentCashBasis INTEGER DEFAULT 0,
    PSIOxygenComputationType INTEGER DEFAULT 1,
    isstat INTEGER DEFAULT 0,
    isAllowEditAmount INTEGER DEFAULT 0,
    blnRequireRadioReason INTEGER DEFAULT 0,
    AllowZeroOnHand INTEGER DEFAULT 0,
    isCompanyPrice INTEGER DEFAULT 0,
    HighAlert INTEGER DEFAULT 0,
    IsAllowPostReturnMedicinesInRR INTEGER DEFAULT 0,
    OPDPAssword TEXT COLLATE SUITE
);

-- Admissions (numbers never end in "B"). BillingDate not NULL = account closed by billing.
CREATE TABLE PATIENT_DATA.tbPatient (
    IDNum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    HospNum TEXT COLLATE SUITE,
    AccountNum TEXT COLLATE SUITE,    -- = HospNum for a self-paying patient, else a company
    AccountNumII TEXT COLLATE SUITE DEFAULT '',
    AdmDate DATETIME,
    LateCharges INTEGER DEFAULT 0,
    PharmaSeniorDiscounted INTEGER DEFAULT 0,
    DischargeDate DATETIME,
    BillingDate DATETIME,
    RoomID TEXT COLLATE SUITE,        -- current room (BUILD_FILE..tbCoRoom)
    AdmittingDoctor TEXT COLLATE SUITE,
    AttendingDoctor1 TEXT COLLATE SUITE,
    AttendingDoctor2 TEXT COLLATE SUITE,
    HowAdmitted TEXT COLLATE SUITE,   -- manner of admission, as shown
    Membership TEXT COLLATE SUITE DEFAULT '',  -- insurance membership type, '' = none
    ADMType TEXT COLLATE SUITE,
    ARInvoiced INTEGER DEFAULT 0,     -- receivables invoiced the account
    DischargeResult TEXT COLLATE SUITE,
    Disposition TEXT COLLATE SUITE,
    DischargedBy TEXT COLLATE SUITE
);
CREATE INDEX PATIENT_DATA.ix_tbPatient_HospNum ON tbPatient(HospNum);
CREATE INDEX PATIENT_DATA.ix_tbPatient_RoomID ON tbPatient(RoomID);
CREATE INDEX PATIENT_DATA.ix_tbPatient_DischargeDate ON tbPatient(DischargeDate);

-- Out-patient and emergency visits (numbers end in "B").
-- RateType: "A" personal/cash, "H" HMO, other letters.
CREATE TABLE PATIENT_DATA.tbOutPatient (
    IDNum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    HospNum TEXT COLLATE SUITE,
    AccountNum TEXT COLLATE SUITE,
    AdmDate DATETIME,
    PackageID TEXT COLLATE SUITE DEFAULT '',
    LateCharges INTEGER DEFAULT 0,
    DischargeDate DATETIME,
    BillingDate DATETIME,
    RateType TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    Doctor1 TEXT COLLATE SUITE,
    Doctor2 TEXT COLLATE SUITE,
    Doctor3 TEXT COLLATE SUITE,
    ChiefComplaint TEXT COLLATE SUITE,
    HowAdmitted TEXT COLLATE SUITE,
    Diagnosis1 TEXT COLLATE SUITE,
    ARInvoiced INTEGER DEFAULT 0
);
CREATE INDEX PATIENT_DATA.ix_tbOutPatient_HospNum ON tbOutPatient(HospNum);
CREATE INDEX PATIENT_DATA.ix_tbOutPatient_StationID ON tbOutPatient(StationID, DischargeDate);
CREATE INDEX PATIENT_DATA.ix_tbOutPatient_DischargeDate ON tbOutPatient(DischargeDate);

-- Admission and visit extension, one row per admission or visit. The Okey flags say whether the
-- department may charge the account: 0 or NULL (or no row) = cash basis.
CREATE TABLE PATIENT_DATA.tbPatient2 (
    IDNum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    transplantID TEXT COLLATE SUITE DEFAULT '0',
    dialysisID TEXT COLLATE SUITE DEFAULT '0',
    PackageId TEXT COLLATE SUITE DEFAULT '',
    VIP INTEGER DEFAULT 0,
    OkeyRR INTEGER,
    PatientsMed INTEGER DEFAULT 0,
    DietID TEXT COLLATE SUITE,
    DietRemarks TEXT COLLATE SUITE,
    patientclass TEXT COLLATE SUITE,  -- "P" pay, "S" service
    OkeyLab INTEGER,
    OkeyXray INTEGER,
    OkeyUltra INTEGER,
    OkeyPH INTEGER,
    OkeyCS INTEGER,
    OkeyCT INTEGER,
    OkeyPT INTEGER,
    OkeyHS INTEGER,
    OkeyRTS INTEGER,
    OkeyNU INTEGER,
    OkeyAU INTEGER,
    ExtraMeal TEXT COLLATE SUITE DEFAULT '',
    Height TEXT COLLATE SUITE,
    Weight TEXT COLLATE SUITE
);

-- Admission history, one row per admission.
CREATE TABLE PATIENT_DATA.tbPatientHistory (
    IDNum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    ADMDiagnosis TEXT COLLATE SUITE,
    ChiefComplaint TEXT COLLATE SUITE,
    BriefHistory TEXT COLLATE SUITE,
    PhysicalExamination TEXT COLLATE SUITE,
    FinalDiagnosis TEXT COLLATE SUITE,
    AdmittingImpression TEXT COLLATE SUITE,
    Procedures TEXT COLLATE SUITE,
    Height TEXT COLLATE SUITE,
    Weight TEXT COLLATE SUITE
);

-- Allergies of a patient: "F1".."F7" foods, "M1".."M3" medicines, "O1", "O2" others.
CREATE TABLE PATIENT_DATA.tbMasterAllergies (
    Hospnum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    AllergyID1 TEXT COLLATE SUITE DEFAULT '',
    AllergyID2 TEXT COLLATE SUITE DEFAULT '',
    AllergyID3 TEXT COLLATE SUITE DEFAULT '',
    AllergyID4 TEXT COLLATE SUITE DEFAULT '',
    AllergyID5 TEXT COLLATE SUITE DEFAULT '',
    Others TEXT COLLATE SUITE DEFAULT ''
);

-- Patient master extension: national health-insurance membership ("0" = none).
CREATE TABLE PATIENT_DATA.tbMaster2 (
    HospNum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Philhealth TEXT COLLATE SUITE DEFAULT '0'
);

-- ---------------------------------------------------------------------------------------------
-- Tables behind the emulated procedures and the patient-search stand-ins.
-- ---------------------------------------------------------------------------------------------

-- Patient master. Civil status, nationality, religion and address are kept as the texts shown.
CREATE TABLE PATIENT_DATA.tbMaster (
    HospNum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Lastname TEXT COLLATE SUITE,
    FirstName TEXT COLLATE SUITE,
    MiddleName TEXT COLLATE SUITE,
    Sex TEXT COLLATE SUITE,            -- "M" or "F"
    BirthDate DATETIME,
    BirthPlace TEXT COLLATE SUITE,
    CivilStatus TEXT COLLATE SUITE,
    Nationality TEXT COLLATE SUITE,
    Religion TEXT COLLATE SUITE,
    Spouse TEXT COLLATE SUITE,
    Father TEXT COLLATE SUITE,
    Mother TEXT COLLATE SUITE,
    Address TEXT COLLATE SUITE,
    BloodType TEXT COLLATE SUITE,
    AccountNum TEXT COLLATE SUITE,
    IsInternational TEXT COLLATE SUITE DEFAULT 'N'  -- "Y" = international patient
);
CREATE INDEX PATIENT_DATA.ix_tbMaster_Lastname ON tbMaster(Lastname, FirstName);

-- Rooms of an admission, one row per room taken (admission and every transfer).
CREATE TABLE PATIENT_DATA.tbPatientRoomLog (
    LogID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SUITE,
    RoomID TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    RoomRate REAL,
    TransferDate DATETIME,
    UserID TEXT COLLATE SUITE,
    Flag TEXT COLLATE SUITE
);
CREATE INDEX PATIENT_DATA.ix_tbPatientRoomLog_IDNum ON tbPatientRoomLog(IDNum, TransferDate);
CREATE INDEX PATIENT_DATA.ix_tbPatientRoomLog_StationID ON tbPatientRoomLog(StationID);

-- Census of one station and day, filled for the census report.
CREATE TABLE PATIENT_DATA.tbAdmCensus (
    ReportDate DATETIME,
    StationID TEXT COLLATE SUITE,
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    PatientName TEXT COLLATE SUITE,
    RoomID TEXT COLLATE SUITE,
    AdmDate DATETIME,
    Doctor TEXT COLLATE SUITE,
    Diagnosis TEXT COLLATE SUITE
);
CREATE INDEX PATIENT_DATA.ix_tbAdmCensus_ReportDate ON tbAdmCensus(ReportDate, StationID);
