-- BUILD_FILE: the suite's master files. Exams of the laboratory, x-ray and ultrasound, the
-- "other revenue" items (exams of every other department, oxygen, Recovery Room services,
-- operations), revenue (department) codes and their AR codes, doctors and their fees, rooms,
-- stations and accommodations, companies, diets, dosages, packages, HMO rates, laboratory
-- sections, specimens and profiles, the national formulary list and the ICD-10 codes.
-- Exam and item codes are at most 4 characters and section codes at most 3, because the
-- workspace's fixed-width catalogue lines show no more. Prices: RateA..RateH, one per rate
-- letter (the room class, "H" is also the HMO rate letter).
-- Status "A" = active on every master that has a text status.

-- Laboratory exams. stat: "Y" always STAT, "N" always routine, other = the clock decides.
CREATE TABLE BUILD_FILE.tbCoLabExam (
    LabexamID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    LabExam TEXT COLLATE SUITE,
    LabSectionID TEXT COLLATE SUITE,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL,
    RateE REAL, RateF REAL, RateG REAL, RateH REAL,
    stat TEXT COLLATE SUITE DEFAULT '',
    Isprocedure INTEGER DEFAULT 0,
    Openquantity INTEGER DEFAULT 0,
    MaxQty REAL DEFAULT 1,
    Status TEXT COLLATE SUITE DEFAULT 'A',
    Common TEXT COLLATE SUITE DEFAULT 'Y'  -- "Y" = listed in the workspace's list
);

-- X-ray exams.
CREATE TABLE BUILD_FILE.tbCoXrayExam (
    XrayexamID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    XrayExam TEXT COLLATE SUITE,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL,
    RateE REAL, RateF REAL, RateG REAL, RateH REAL,
    Isprocedure INTEGER DEFAULT 0,
    Openquantity INTEGER DEFAULT 0,
    MaxQty REAL DEFAULT 1,
    Status TEXT COLLATE SUITE DEFAULT 'A',
    Common TEXT COLLATE SUITE DEFAULT 'Y'
);

-- Ultrasound exams.
CREATE TABLE BUILD_FILE.tbCoultraExam (
    UltraexamID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    UltraExam TEXT COLLATE SUITE,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL,
    RateE REAL, RateF REAL, RateG REAL, RateH REAL,
    Isprocedure INTEGER DEFAULT 0,
    Openquantity INTEGER DEFAULT 0,
    MaxQty REAL DEFAULT 1,
    Status TEXT COLLATE SUITE DEFAULT 'A',
    Common TEXT COLLATE SUITE DEFAULT 'Y'
);

-- "Other revenue": exams of every other department and all services. SectionID is the
-- department tag the item belongs to (CT, PT, PA, AU, HS, NU, NE, MI, MR, WC, OX, RR, OR...).
CREATE TABLE BUILD_FILE.TBCOOTHERREVENUE (
    OTHERREVENUEID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    OTHERREVENUE TEXT COLLATE SUITE,
    SectionID TEXT COLLATE SUITE,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL,
    RateE REAL, RateF REAL, RateG REAL, RateH REAL,
    Status TEXT COLLATE SUITE DEFAULT 'A',
    Common TEXT COLLATE SUITE DEFAULT 'Y'
);
CREATE INDEX BUILD_FILE.ix_TBCOOTHERREVENUE_SectionID ON TBCOOTHERREVENUE(SectionID);

-- Revenue (department) codes. LocationID: inventory location of a stock department ("20"
-- pharmacy, "21" central supply), empty for services. The three flags choose the lists the
-- department appears in (Recovery Room charging, clinical assessment, other exams).
CREATE TABLE BUILD_FILE.tbCoRevenueCode (
    RevenueID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Revenue TEXT COLLATE SUITE,
    LocationID TEXT COLLATE SUITE DEFAULT '',
    StockCardRevenueID TEXT COLLATE SUITE DEFAULT '',
    IsRRCharging INTEGER DEFAULT 0,
    IsClinicalDept INTEGER DEFAULT 0,
    IsOtherExamDept INTEGER DEFAULT 0,
    SortOrder INTEGER DEFAULT 0
);

-- Doctors' fee schedule. Status 1 = active.
CREATE TABLE BUILD_FILE.tbCoDoctorBill (
    DoctorID TEXT COLLATE SUITE NOT NULL,
    Description TEXT COLLATE SUITE NOT NULL,
    Amount REAL,
    Status INTEGER DEFAULT 1,
    PRIMARY KEY (DoctorID, Description)
);

-- Diets.
CREATE TABLE BUILD_FILE.tbCoDiet (
    DietID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Diet TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE
);

-- Admission packages.
CREATE TABLE BUILD_FILE.tbCoADmPackage (
    PackageID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Package TEXT COLLATE SUITE
);

-- Executive packages.
CREATE TABLE BUILD_FILE.tbExecPackageCode (
    PackageID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Description TEXT COLLATE SUITE
);

-- Companies (accounts). Class "P" = HMO whose patients get HMO rates.
CREATE TABLE BUILD_FILE.TBCOCOMPANY (
    ACCOUNTNUM TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    COMPANY TEXT COLLATE SUITE,
    Class TEXT COLLATE SUITE DEFAULT ''
);

-- ---------------------------------------------------------------------------------------------
-- Masters behind the emulated procedures and the code-search and patient-search stand-ins.
-- ---------------------------------------------------------------------------------------------

-- Doctors, with professional fees per rate letter.
CREATE TABLE BUILD_FILE.tbCoDoctor (
    DoctorID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Lastname TEXT COLLATE SUITE,
    FirstName TEXT COLLATE SUITE,
    MiddleName TEXT COLLATE SUITE,
    Specialty TEXT COLLATE SUITE,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL,
    RateE REAL, RateF REAL, RateG REAL, RateH REAL,
    Status TEXT COLLATE SUITE DEFAULT 'A'
);
CREATE INDEX BUILD_FILE.ix_tbCoDoctor_Lastname ON tbCoDoctor(Lastname);

-- Rooms. RoomClassID is the rate letter A..H, AccommodationID names its accommodation.
CREATE TABLE BUILD_FILE.tbCoRoom (
    RoomID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    StationID TEXT COLLATE SUITE,
    RoomClassID TEXT COLLATE SUITE,
    RoomRate REAL,
    AccommodationID TEXT COLLATE SUITE,
    Status TEXT COLLATE SUITE DEFAULT 'A'
);
CREATE INDEX BUILD_FILE.ix_tbCoRoom_StationID ON tbCoRoom(StationID);

-- Nursing stations.
CREATE TABLE BUILD_FILE.tbCoStation (
    StationID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Station TEXT COLLATE SUITE
);

-- Accommodations of the rooms (shown with the room).
CREATE TABLE BUILD_FILE.tbCoAccommodation (
    AccommodationID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Description TEXT COLLATE SUITE
);

-- AR codes per department, class (NIC, ICU, ERM) and type ("1", "2", "3").
CREATE TABLE BUILD_FILE.tbCoARCode (
    RevenueID TEXT COLLATE SUITE NOT NULL,
    ClassCode TEXT COLLATE SUITE NOT NULL,
    TypeCode TEXT COLLATE SUITE NOT NULL,
    ARCode TEXT COLLATE SUITE,
    PRIMARY KEY (RevenueID, ClassCode, TypeCode)
);

-- HMO rates per department, item and rate class.
CREATE TABLE BUILD_FILE.tbCoHMORate (
    RevenueID TEXT COLLATE SUITE NOT NULL,
    ItemID TEXT COLLATE SUITE NOT NULL,
    RateClass TEXT COLLATE SUITE NOT NULL,
    HMORate REAL,
    PRIMARY KEY (RevenueID, ItemID, RateClass)
);

-- Dosages. Frequency = doses per day (0 = as needed).
CREATE TABLE BUILD_FILE.tbCoDosage (
    DosageID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Dosage TEXT COLLATE SUITE,
    Frequency INTEGER DEFAULT 0
);

-- Laboratory specimens.
CREATE TABLE BUILD_FILE.tbCoSpecimen (
    SpecimenID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Specimen TEXT COLLATE SUITE
);

-- Specimens allowed for a laboratory exam (none = "0", no specimen).
CREATE TABLE BUILD_FILE.tbCoLabExamSpecimen (
    LabExamID TEXT COLLATE SUITE NOT NULL,
    SpecimenID TEXT COLLATE SUITE NOT NULL,
    PRIMARY KEY (LabExamID, SpecimenID)
);

-- Laboratory profiles: the member exams of a profile exam.
CREATE TABLE BUILD_FILE.tbCoLabProfile (
    ProfileID TEXT COLLATE SUITE NOT NULL,
    ExamID TEXT COLLATE SUITE NOT NULL,
    PRIMARY KEY (ProfileID, ExamID)
);

-- Laboratory sections (names as the laboratory results page colours them).
CREATE TABLE BUILD_FILE.tbCoLabSection (
    SectionID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Section TEXT COLLATE SUITE
);

-- Items on the national formulary list.
CREATE TABLE BUILD_FILE.tbCoPNF (
    ItemID TEXT COLLATE SUITE NOT NULL PRIMARY KEY
);

-- ICD-10 codes (browsed by the ICD-10 code search).
CREATE TABLE BUILD_FILE.tbCoICD10 (
    ICDCode TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Description TEXT COLLATE SUITE
);

-- Items of the admission packages (the charge entry's package picker). Kind 13
-- marks the items the Recovery Room charges.
CREATE TABLE BUILD_FILE.tbCoADmPackageItems (
    PackageID TEXT COLLATE SUITE NOT NULL,
    ItemID TEXT COLLATE SUITE NOT NULL,
    RevenueID TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    Quantity REAL,
    Amount REAL,                        -- amount of the item within the package
    LocationID TEXT COLLATE SUITE,      -- inventory location of a stock item; empty for a service
    DosageID TEXT COLLATE SUITE,
    Kind INTEGER DEFAULT 13,
    SortOrder INTEGER DEFAULT 0,
    PRIMARY KEY (PackageID, ItemID)
);
