-- STATION: the nursing stations' own database.
-- Holds the Recovery Room's charge slip counters and print buffers, the nursing switches and
-- key/value settings, user rights and the nurses' employee master, requests to the departments
-- (communication file and log book), the orders cart work lists, nurses' notes, nursing profile,
-- vital signs, medicines dispensed and administered, cash and clinical assessments, medicine
-- transcriptions, discharge notices and department clearances, kept (maintained) rooms, results
-- of the non-imaging departments and the Recovery Room stays.
-- Text columns use the SUITE collation (case and trailing blanks ignored), datetimes are stored
-- as ISO text 'YYYY-MM-DD HH:MM:SS', bits are 0/1 integers.

-- Station counters. Exactly one row (station "RR"): every reader takes the first row.
CREATE TABLE STATION.tbRRChargeSlip (
    Station TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Chargeslip INTEGER NOT NULL DEFAULT 1,   -- next number of the "C...R" slips
    IChargeSlip INTEGER NOT NULL DEFAULT 1,  -- next number of the "RR2..." slips (admissions)
    OChargeSlip INTEGER NOT NULL DEFAULT 1,  -- next number of the "RR1..." slips (visits)
    AssessNum INTEGER NOT NULL DEFAULT 1     -- next assessment number ("RR...")
);

-- Charge slip print buffer, shared by every workstation: a slip prints the
-- rows of its own number buffered at its own workstation. Rows buffered more
-- than a day ago are cleared by the next fill.
CREATE TABLE STATION.tbRRChargePrint (
    ItemID TEXT COLLATE SUITE,
    Amount REAL,
    Quantity REAL,
    RevenueID TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    ChargeSlip TEXT COLLATE SUITE DEFAULT '',  -- the slip the line prints on
    PackageID TEXT COLLATE SUITE DEFAULT '',   -- package of a collapsed package line
    Workstation TEXT COLLATE SUITE DEFAULT '', -- HOST_NAME() of the workstation that buffered it
    BufferedAt DATETIME
);
-- A slip's rows, and the clean-up of old rows that every fill runs.
CREATE INDEX STATION.ix_tbRRChargePrint_ChargeSlip ON tbRRChargePrint(ChargeSlip, Workstation);
CREATE INDEX STATION.ix_tbRRChargePrint_BufferedAt ON tbRRChargePrint(BufferedAt);

-- Assessment slip print buffer, shared the same way (keyed by AssessNum and
-- workstation).
CREATE TABLE STATION.tbRRAssessPrint (
    AssessNum TEXT COLLATE SUITE,
    RevenueID TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    Quantity REAL,
    Amount REAL,
    Remarks TEXT COLLATE SUITE,
    Specimen TEXT COLLATE SUITE,
    TransDate DATETIME,
    Workstation TEXT COLLATE SUITE DEFAULT '',
    BufferedAt DATETIME
);

-- Nursing switches and limits (one row, never written by the program).
CREATE TABLE STATION.tbNursing_Settings (
    AssessmentMaxItems INTEGER,
    NoRequestingAfterFinalNotice INTEGER,
    ValidateUnusedMedClearance INTEGER,
    PrintPHCSRequest INTEGER,
    PHQtyBaseFrequency INTEGER,
    AppendDrugDescCharge INTEGER,
    RRNoPreprinted INTEGER
);

-- Key and value settings, several rows with one key are allowed.
CREATE TABLE STATION.tbNurseSetup (
    Field TEXT COLLATE SUITE,
    value TEXT COLLATE SUITE
);
CREATE INDEX STATION.ix_tbNurseSetup_Field ON tbNurseSetup(Field);

-- User rights: right codes each preceded by "|".
CREATE TABLE STATION.tbNurseUserRights (
    EmployeeID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    EmployeeRights TEXT COLLATE SUITE DEFAULT '',
    UpdatedBy TEXT COLLATE SUITE,
    UpdatedDate DATETIME
);

-- Catalogue of right codes offered by the rights editor.
CREATE TABLE STATION.tbNurseUserSettings (
    ItemID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Description TEXT COLLATE SUITE,
    Status TEXT COLLATE SUITE DEFAULT 'A'  -- "A" = offered
);

-- Station reports list of the workspace.
CREATE TABLE STATION.tbNurse_ReportList (
    ReportType TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    ReportName TEXT COLLATE SUITE,
    RecordStatus INTEGER DEFAULT 1  -- 1 = listed
);

-- Station log (deleted notes, diet changes).
CREATE TABLE STATION.tbStationLogs (
    LogID INTEGER PRIMARY KEY AUTOINCREMENT,
    Idnum TEXT COLLATE SUITE,
    Transdate DATETIME,
    Remarks TEXT COLLATE SUITE,
    UserID TEXT COLLATE SUITE,
    Hostname TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE
);
CREATE INDEX STATION.ix_tbStationLogs_Idnum ON tbStationLogs(Idnum);
CREATE INDEX STATION.ix_tbStationLogs_Transdate ON tbStationLogs(Transdate);

-- Discharge order / notice, one row per admission or visit.
-- RECORDSTATUS: "S" preliminary, "F" final (sent to billing), "P" processing sheet printed,
-- "Y" forwarded, "R" revoked.
CREATE TABLE STATION.TBNURSEDISCHARGENOTICE (
    IDNUM TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    RECORDSTATUS TEXT COLLATE SUITE,
    OrderedDate DATETIME,
    BillUpTo DATETIME,
    OperationDate DATETIME,  -- NULL = no operation
    Procedures TEXT COLLATE SUITE,
    FinalDiagnosis TEXT COLLATE SUITE,
    MedicalFees TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    Noticedate DATETIME,
    PatientName TEXT COLLATE SUITE,
    PatientType TEXT COLLATE SUITE,
    DischargeNurse TEXT COLLATE SUITE,  -- name of the user who sent the order
    SendUserID TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    GoodUpTo DATETIME,                  -- set by billing when the patient may leave
    RevokeBy TEXT COLLATE SUITE,
    RevokeDate DATETIME,
    RevokeReason TEXT COLLATE SUITE
);
CREATE INDEX STATION.ix_TBNURSEDISCHARGENOTICE_RECORDSTATUS ON TBNURSEDISCHARGENOTICE(RECORDSTATUS);
CREATE INDEX STATION.ix_TBNURSEDISCHARGENOTICE_RevokeDate ON TBNURSEDISCHARGENOTICE(RevokeDate);

-- Requests to departments: one row per requested item (exams, medicines, supplies) and the
-- return notices of the returns window (RevenueID "PC"/"CC").
-- RecordStatus: '' or NULL pending, "R" revoked, "X" processed.
CREATE TABLE STATION.tbNurseCommunicationFile (
    RequestNum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,  -- digits only
    HospNum TEXT COLLATE SUITE,
    IDNum TEXT COLLATE SUITE,
    PatientType TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Amount REAL,
    Quantity REAL,
    Dosage TEXT COLLATE SUITE,
    SectionID TEXT COLLATE SUITE,
    RequestDate DATETIME,
    RevenueID TEXT COLLATE SUITE,
    DoctorCode TEXT COLLATE SUITE,
    DoctorName TEXT COLLATE SUITE,
    RequestBy TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    Stat TEXT COLLATE SUITE,
    IsGeneric TEXT COLLATE SUITE,
    SpecimenID TEXT COLLATE SUITE,
    TransplantID TEXT COLLATE SUITE,
    DialysisID TEXT COLLATE SUITE,
    AMPickUp INTEGER DEFAULT 0,
    Portable INTEGER DEFAULT 0,
    Reason TEXT COLLATE SUITE,
    Frequency TEXT COLLATE SUITE,
    RecordStatus TEXT COLLATE SUITE DEFAULT '',
    RevokeBy TEXT COLLATE SUITE,
    RevokeDate DATETIME,
    RevokeReason TEXT COLLATE SUITE,
    ProcessBy TEXT COLLATE SUITE,
    ProcessDate DATETIME,
    ResultBy TEXT COLLATE SUITE,
    ResultDate DATETIME,
    ReferenceNum TEXT COLLATE SUITE DEFAULT '',  -- reference under which the department charged it
    ChargeSlip TEXT COLLATE SUITE DEFAULT '',
    CreditMemoNum TEXT COLLATE SUITE,            -- return notices
    QtyIssued REAL,
    QtyReturned REAL
);
CREATE INDEX STATION.ix_tbNurseCommunicationFile_IDNum ON tbNurseCommunicationFile(IDNum, RevenueID, ItemID);
CREATE INDEX STATION.ix_tbNurseCommunicationFile_HospNum ON tbNurseCommunicationFile(HospNum);
CREATE INDEX STATION.ix_tbNurseCommunicationFile_ReferenceNum ON tbNurseCommunicationFile(ReferenceNum);
CREATE INDEX STATION.ix_tbNurseCommunicationFile_RequestDate ON tbNurseCommunicationFile(RequestDate);
CREATE INDEX STATION.ix_tbNurseCommunicationFile_RevokeDate ON tbNurseCommunicationFile(RevokeDate);

-- Request log book: one row per request, written together with the communication-file row
-- (same request number). Same columns as the communication file. No unique key: issuing
-- departments may log their own rows (returns "PC"/"CC") here as well.
CREATE TABLE STATION.tbNurseLogBook (
    RequestNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    IDNum TEXT COLLATE SUITE,
    PatientType TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Amount REAL,
    Quantity REAL,
    Dosage TEXT COLLATE SUITE,
    SectionID TEXT COLLATE SUITE,
    RequestDate DATETIME,
    RevenueID TEXT COLLATE SUITE,
    DoctorCode TEXT COLLATE SUITE,
    DoctorName TEXT COLLATE SUITE,
    RequestBy TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    Stat TEXT COLLATE SUITE,
    IsGeneric TEXT COLLATE SUITE,
    SpecimenID TEXT COLLATE SUITE,
    TransplantID TEXT COLLATE SUITE,
    DialysisID TEXT COLLATE SUITE,
    AMPickUp INTEGER DEFAULT 0,
    Portable INTEGER DEFAULT 0,
    Reason TEXT COLLATE SUITE,
    Frequency TEXT COLLATE SUITE,
    RecordStatus TEXT COLLATE SUITE DEFAULT '',
    RevokeBy TEXT COLLATE SUITE,
    RevokeDate DATETIME,
    RevokeReason TEXT COLLATE SUITE,
    ProcessBy TEXT COLLATE SUITE,
    ProcessDate DATETIME,
    ResultBy TEXT COLLATE SUITE,
    ResultDate DATETIME,
    ReferenceNum TEXT COLLATE SUITE DEFAULT '',
    ChargeSlip TEXT COLLATE SUITE DEFAULT '',
    CreditMemoNum TEXT COLLATE SUITE,
    QtyIssued REAL,
    QtyReturned REAL
);
CREATE INDEX STATION.ix_tbNurseLogBook_RequestNum ON tbNurseLogBook(RequestNum);
CREATE INDEX STATION.ix_tbNurseLogBook_IDNum ON tbNurseLogBook(IDNum, RevenueID, ItemID);
CREATE INDEX STATION.ix_tbNurseLogBook_RequestDate ON tbNurseLogBook(RequestDate);

-- Laboratory work list of the user sending the orders cart (emptied at the start of each send).
CREATE TABLE STATION.tbNurse_StatRequest (
    UserID TEXT COLLATE SUITE,
    ExamID TEXT COLLATE SUITE,
    SpecimenID TEXT COLLATE SUITE,
    SectionID TEXT COLLATE SUITE,
    Stat TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    TransDate DATETIME
);
CREATE INDEX STATION.ix_tbNurse_StatRequest_UserID ON tbNurse_StatRequest(UserID);

-- Direct-charging work list of the user sending the orders cart.
CREATE TABLE STATION.tbNurse_DepartmentCharging (
    UserID TEXT COLLATE SUITE,
    IDNum TEXT COLLATE SUITE,
    RevenueID TEXT COLLATE SUITE,
    RequestNum TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Amount REAL,
    ChargeSlip TEXT COLLATE SUITE,
    TransDate DATETIME
);
CREATE INDEX STATION.ix_tbNurse_DepartmentCharging_UserID ON tbNurse_DepartmentCharging(UserID);

-- Nurses' notes.
CREATE TABLE STATION.tbNurseNotes (
    TransNum INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SUITE,
    Transdate DATETIME,
    Dayshift TEXT COLLATE SUITE,  -- "6AM-2PM", "2PM-10PM", "10PM-6AM"
    Notes TEXT COLLATE SUITE,
    UserID TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    EntryDate DATETIME,
    UpdatedBy TEXT COLLATE SUITE,
    UpdatedDate DATETIME
);
CREATE INDEX STATION.ix_tbNurseNotes_IDNum ON tbNurseNotes(IDNum, Transdate);

-- Nursing profile, one row per patient and admission or visit.
CREATE TABLE STATION.tbNurseProfile (
    Hospnum TEXT COLLATE SUITE NOT NULL,
    IDNum TEXT COLLATE SUITE NOT NULL,
    PH1 TEXT COLLATE SUITE DEFAULT '',
    PH2 TEXT COLLATE SUITE DEFAULT '',
    PH3 TEXT COLLATE SUITE DEFAULT '',
    PH4 TEXT COLLATE SUITE DEFAULT '',
    PSH1 TEXT COLLATE SUITE DEFAULT '',
    PSH2 TEXT COLLATE SUITE DEFAULT '',
    PSH3 TEXT COLLATE SUITE DEFAULT '',
    FH1 TEXT COLLATE SUITE DEFAULT '',
    FH2 TEXT COLLATE SUITE DEFAULT '',
    FH3 TEXT COLLATE SUITE DEFAULT '',
    FH4 TEXT COLLATE SUITE DEFAULT '',
    BriefHistory TEXT COLLATE SUITE,
    PEskin TEXT COLLATE SUITE,
    PEheadneck TEXT COLLATE SUITE,
    PEthorax TEXT COLLATE SUITE,
    PEabdomen TEXT COLLATE SUITE,
    PEextremeties TEXT COLLATE SUITE,
    PElympnodes TEXT COLLATE SUITE,
    PEgenitalia TEXT COLLATE SUITE,
    PErectal TEXT COLLATE SUITE,
    PEneurological TEXT COLLATE SUITE,
    PEOthers TEXT COLLATE SUITE,
    Others TEXT COLLATE SUITE,
    UserID TEXT COLLATE SUITE,
    Transdate DATETIME,
    PRIMARY KEY (Hospnum, IDNum)
);
CREATE INDEX STATION.ix_tbNurseProfile_IDNum ON tbNurseProfile(IDNum);
CREATE INDEX STATION.ix_tbNurseProfile_Transdate ON tbNurseProfile(Transdate);

-- Medicines dispensed to an admission, for administration. RequestNum is the pharmacy request
-- number, or the stock card SequenceNumber of a medicine posted by the station.
CREATE TABLE STATION.tbNursePatientMedicines (
    IDNum TEXT COLLATE SUITE NOT NULL,
    RequestNum TEXT COLLATE SUITE NOT NULL,
    ItemID TEXT COLLATE SUITE NOT NULL,
    Description TEXT COLLATE SUITE,
    Dosage TEXT COLLATE SUITE,
    Quantity REAL DEFAULT 0,        -- dispensed, net of returns
    QtyFromPatient REAL DEFAULT 0,  -- received from the patient
    OrderedDate DATETIME,
    TransDate DATETIME,             -- request or issue date of the row
    UpdatedBy TEXT COLLATE SUITE,
    UpdatedDate DATETIME,
    PRIMARY KEY (IDNum, RequestNum, ItemID)
);
CREATE INDEX STATION.ix_tbNursePatientMedicines_RequestNum ON tbNursePatientMedicines(RequestNum);

-- Recovery Room stay times. Previous: 0 current row, 1 replaced.
CREATE TABLE STATION.TBRRSTAY (
    StayID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDnum TEXT COLLATE SUITE,
    EntryDateTime DATETIME,
    ExitDateTime DATETIME,
    EntryUser TEXT COLLATE SUITE,
    ExitUser TEXT COLLATE SUITE,
    Hostname TEXT COLLATE SUITE,
    Previous INTEGER DEFAULT 0,
    Transdate DATETIME,
    CancelDateTime DATETIME,
    CancelUser TEXT COLLATE SUITE
);
CREATE INDEX STATION.ix_TBRRSTAY_IDnum ON TBRRSTAY(IDnum);
CREATE INDEX STATION.ix_TBRRSTAY_EntryDateTime ON TBRRSTAY(EntryDateTime);

-- ---------------------------------------------------------------------------------------------
-- Tables behind the emulated procedures and the login stand-in.
-- ---------------------------------------------------------------------------------------------

-- Employee master of the nursing programs. StationID "ALL" = every station. AccessCode holds the
-- scrambled access code exactly as the validation dialogs send it. Status "A" = active.
CREATE TABLE STATION.tbNurseUsers (
    EmployeeID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Lastname TEXT COLLATE SUITE,
    FirstName TEXT COLLATE SUITE,
    MiddleName TEXT COLLATE SUITE,
    Initial TEXT COLLATE SUITE,
    Position TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    AccessCode TEXT COLLATE SUITE,
    Status TEXT COLLATE SUITE DEFAULT 'A'
);
CREATE INDEX STATION.ix_tbNurseUsers_Lastname ON tbNurseUsers(Lastname);
CREATE INDEX STATION.ix_tbNurseUsers_StationID ON tbNurseUsers(StationID);

-- Departments a user may act for ("PACU" for the Recovery Room).
CREATE TABLE STATION.tbNurseUserDepartment (
    EmployeeID TEXT COLLATE SUITE NOT NULL,
    DepartmentCode TEXT COLLATE SUITE NOT NULL,
    PRIMARY KEY (EmployeeID, DepartmentCode)
);

-- Counters of the procedures: "REQUEST" (request numbers), "LABREF" (laboratory references),
-- "XRREF", "USREF", "CTREF", "HSREF" (direct-charging references). NextValue is the number the
-- next taker uses.
CREATE TABLE STATION.tbNurseCounter (
    CounterID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    NextValue INTEGER NOT NULL DEFAULT 1
);

-- Cash ("R") and clinical ("C") assessment lines.
-- Status: '' open, "Given" processed by the cashier, "REVOKED".
CREATE TABLE STATION.tbRRAssessment (
    AssessLineID INTEGER PRIMARY KEY AUTOINCREMENT,
    AssessKind TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    IDNum TEXT COLLATE SUITE,
    PatientName TEXT COLLATE SUITE,
    TransDate DATETIME,
    RevenueID TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    Quantity REAL,
    Amount REAL,
    AssessNum TEXT COLLATE SUITE,
    UserID TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    DoctorCode TEXT COLLATE SUITE,
    DoctorName TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    SpecimenID TEXT COLLATE SUITE,
    Status TEXT COLLATE SUITE DEFAULT '',
    RevokeBy TEXT COLLATE SUITE,
    RevokeDate DATETIME,
    RevokeReason TEXT COLLATE SUITE
);
CREATE INDEX STATION.ix_tbRRAssessment_IDNum ON tbRRAssessment(IDNum, AssessKind);
CREATE INDEX STATION.ix_tbRRAssessment_AssessNum ON tbRRAssessment(AssessNum);
CREATE INDEX STATION.ix_tbRRAssessment_TransDate ON tbRRAssessment(TransDate);

-- Medicine transcriptions. Status: '' pending, "REVOKED", "OR..." taken up by the pharmacy.
CREATE TABLE STATION.tbNurseTranscription (
    TransNum INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum TEXT COLLATE SUITE,
    IDNum TEXT COLLATE SUITE,
    PatientType TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Amount REAL,
    Quantity REAL,
    Dosage TEXT COLLATE SUITE,
    TransDate DATETIME,
    RevenueID TEXT COLLATE SUITE,
    DoctorCode TEXT COLLATE SUITE,
    UserID TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    Stat TEXT COLLATE SUITE,
    IsGeneric TEXT COLLATE SUITE,
    AssessNum TEXT COLLATE SUITE,
    RoomID TEXT COLLATE SUITE,
    Status TEXT COLLATE SUITE DEFAULT '',
    RevokeBy TEXT COLLATE SUITE,
    RevokeDate DATETIME
);
CREATE INDEX STATION.ix_tbNurseTranscription_IDNum ON tbNurseTranscription(IDNum, ItemID, AssessNum);

-- Vital signs. Texts as typed, Protocol = observation profile text, Status "DONE".
CREATE TABLE STATION.tbNurseVitalSigns (
    VitalID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SUITE,
    TransDate DATETIME,
    BloodPressure TEXT COLLATE SUITE,
    Temperature TEXT COLLATE SUITE,
    PulseRate TEXT COLLATE SUITE,
    RespiratoryRate TEXT COLLATE SUITE,
    UserID TEXT COLLATE SUITE,
    O2Sat TEXT COLLATE SUITE,
    Protocol TEXT COLLATE SUITE,
    ProfileCode TEXT COLLATE SUITE,
    Status TEXT COLLATE SUITE,
    Remarks2 TEXT COLLATE SUITE,
    ScheduleTime DATETIME
);
CREATE INDEX STATION.ix_tbNurseVitalSigns_IDNum ON tbNurseVitalSigns(IDNum, TransDate);

-- Doses administered.
CREATE TABLE STATION.tbNurseAdministeredMeds (
    AdminID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    RequestNum TEXT COLLATE SUITE,
    Quantity REAL,
    AdministeredDate DATETIME,
    EnteredDate DATETIME,
    AdministeredBy TEXT COLLATE SUITE,
    EnteredBy TEXT COLLATE SUITE
);
CREATE INDEX STATION.ix_tbNurseAdministeredMeds_IDNum ON tbNurseAdministeredMeds(IDNum, ItemID, RequestNum);

-- Diet changes.
CREATE TABLE STATION.tbNurseDietLog (
    DietLogID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    DietID TEXT COLLATE SUITE,
    TransDate DATETIME,
    Remarks TEXT COLLATE SUITE,
    UserName TEXT COLLATE SUITE,
    ExtraMeal TEXT COLLATE SUITE
);
CREATE INDEX STATION.ix_tbNurseDietLog_IDNum ON tbNurseDietLog(IDNum);
CREATE INDEX STATION.ix_tbNurseDietLog_TransDate ON tbNurseDietLog(TransDate);

-- Unit prices changed under a supervisor's approval (audit).
CREATE TABLE STATION.tbNurseSupervisorTrans (
    IDNum TEXT COLLATE SUITE,
    RevenueID TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    SupervisorID TEXT COLLATE SUITE,
    ChargeSlip TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    MasterPrice REAL,
    PriceCharged REAL,
    UserID TEXT COLLATE SUITE,
    TransDate DATETIME
);
CREATE INDEX STATION.ix_tbNurseSupervisorTrans_IDNum ON tbNurseSupervisorTrans(IDNum);

-- Package items left unused at posting (audit).
CREATE TABLE STATION.tbNursePackageUnused (
    IDNum TEXT COLLATE SUITE,
    LocationID TEXT COLLATE SUITE,
    RevenueID TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    Quantity REAL,
    Amount REAL,
    UserID TEXT COLLATE SUITE,
    ChargeSlip TEXT COLLATE SUITE,
    TransDate DATETIME
);
CREATE INDEX STATION.ix_tbNursePackageUnused_IDNum ON tbNursePackageUnused(IDNum);

-- Department clearances of a discharge notice (department tag: LB, XR, US, PH, CS, DT, RR, OR...).
CREATE TABLE STATION.tbNurseClearance (
    IDNum TEXT COLLATE SUITE NOT NULL,
    DepartmentID TEXT COLLATE SUITE NOT NULL,
    ClearDate DATETIME,
    UserID TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    PRIMARY KEY (IDNum, DepartmentID)
);

-- Rooms an admission keeps while in another room.
-- Status: '' active, "R" returned by transfer, "D" discharged, "C" cancelled.
CREATE TABLE STATION.tbNurseMaintainedRoom (
    MaintainID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SUITE,
    OldRoomID TEXT COLLATE SUITE,
    Station TEXT COLLATE SUITE,
    RoomRate REAL,
    Status TEXT COLLATE SUITE DEFAULT '',
    UserID TEXT COLLATE SUITE,
    TransDate DATETIME,
    UpdatedBy TEXT COLLATE SUITE,
    UpdatedDate DATETIME
);
CREATE INDEX STATION.ix_tbNurseMaintainedRoom_IDNum ON tbNurseMaintainedRoom(IDNum, Status);

-- Standard remarks of cancellations (category 10). Status "A" = active.
CREATE TABLE STATION.tbNurseCMRemarks (
    RemarksID INTEGER PRIMARY KEY,
    Remarks TEXT COLLATE SUITE,
    Category INTEGER,
    Status TEXT COLLATE SUITE DEFAULT 'A'
);

-- Results of the heart station, rehabilitation, nuclear medicine, pulmonary and neurology
-- departments (RevenueID HS, PT, NU, PA, NE), one row per request.
CREATE TABLE STATION.tbNurseExamResult (
    RequestNum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    RevenueID TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    ExamName TEXT COLLATE SUITE,
    TransDate DATETIME,
    ResultDate DATETIME,
    DoctorID TEXT COLLATE SUITE,         -- reader
    AttendingDoctor TEXT COLLATE SUITE,
    Interpretation TEXT COLLATE SUITE,
    FormType TEXT COLLATE SUITE,         -- heart-station form "A".."M", empty for a package
    PackageRequestNum TEXT COLLATE SUITE,
    Result TEXT COLLATE SUITE,
    InitialEvaluation TEXT COLLATE SUITE,
    Endorsement TEXT COLLATE SUITE,
    FileNumber TEXT COLLATE SUITE,
    ChargeSlip TEXT COLLATE SUITE,
    SectionID TEXT COLLATE SUITE
);
CREATE INDEX STATION.ix_tbNurseExamResult_IDNum ON tbNurseExamResult(IDNum, RevenueID);
CREATE INDEX STATION.ix_tbNurseExamResult_PackageRequestNum ON tbNurseExamResult(PackageRequestNum);
CREATE INDEX STATION.ix_tbNurseExamResult_FileNumber ON tbNurseExamResult(FileNumber);

-- Discharged patients of one station and day, filled for the discharge report.
CREATE TABLE STATION.tbNurseDischargeList (
    StationID TEXT COLLATE SUITE,
    ReportDate DATETIME,
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    PatientName TEXT COLLATE SUITE,
    RoomID TEXT COLLATE SUITE,
    AdmDate DATETIME,
    DischargeDate DATETIME,
    Doctor TEXT COLLATE SUITE
);
CREATE INDEX STATION.ix_tbNurseDischargeList_StationID ON tbNurseDischargeList(StationID, ReportDate);

-- Package items left out of a charge slip.
CREATE TABLE STATION.tbRRPackageItemsUnused (
    UnusedID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SUITE,
    LocationID TEXT COLLATE SUITE,
    PackageID TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    Quantity REAL,
    Amount REAL,
    UserID TEXT COLLATE SUITE,
    ChargeSlip TEXT COLLATE SUITE,
    TransDate DATETIME
);
CREATE INDEX STATION.ix_tbRRPackageItemsUnused_IDNum ON tbRRPackageItemsUnused(IDNum, ChargeSlip);
