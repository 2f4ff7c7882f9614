-- INVENTORY: medicines and supplies. The stock card (every issue, reversal and return charged to
-- a patient), inventory locations ("20" pharmacy, "21" central supply), the item master with its
-- generic names, stock and prices per location, packages and their items, oxygen tank readings,
-- the credit memo print rows and the counters of credit memo and adjustment slip numbers.
-- Text columns use the SUITE collation, datetimes are ISO text, bits are 0/1 integers.

-- Stock card. Quantity and Amount are stored as issued to the patient: an issue positive, a
-- reversal negative, a return negative, so that sums over a patient's rows give the net issued.
-- RevenueID "PH"/"CS" (issues and reversals), "PC"/"CC" (returns),
-- TransType "ISSUED", "ADJUSTED" (reversal), "Returned" (return under a credit memo).
CREATE TABLE INVENTORY.tbInvStockcard (
    SequenceNumber INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    ItemId TEXT COLLATE SUITE,
    RefNum TEXT COLLATE SUITE,          -- charge slip of the issue (and of its reversal or return)
    PackageID TEXT COLLATE SUITE,       -- package of a package line, NULL otherwise
    CreditMemoNum TEXT COLLATE SUITE,   -- credit memo of a return
    Remarks TEXT COLLATE SUITE,         -- reason of a return
    TransDate DATETIME,
    Quantity REAL,
    QtyIssued REAL,                     -- quantity issued, on a return
    Amount REAL,
    UserID TEXT COLLATE SUITE,
    DosageID TEXT COLLATE SUITE,
    DoctorID TEXT COLLATE SUITE,
    LocationID TEXT COLLATE SUITE,
    RoomID TEXT COLLATE SUITE,
    RevenueID TEXT COLLATE SUITE,
    PatientType TEXT COLLATE SUITE,
    TransType TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE        -- station that posted the movement
);
CREATE INDEX INVENTORY.ix_tbInvStockcard_IDNum ON tbInvStockcard(IDNum, ItemId, RefNum);
CREATE INDEX INVENTORY.ix_tbInvStockcard_RefNum ON tbInvStockcard(RefNum);
CREATE INDEX INVENTORY.ix_tbInvStockcard_CreditMemoNum ON tbInvStockcard(CreditMemoNum);
CREATE INDEX INVENTORY.ix_tbInvStockcard_HospNum ON tbInvStockcard(HospNum);

-- Inventory locations. InventoryType "C" central supply, "P" pharmacy.
CREATE TABLE INVENTORY.tbInvLocation (
    LocationID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    InventoryType TEXT COLLATE SUITE,
    Location TEXT COLLATE SUITE
);

-- Packages. Category 13 = Recovery Room packages.
CREATE TABLE INVENTORY.tbInvPackage (
    packageid TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Description TEXT COLLATE SUITE,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL,
    GrossAmount REAL,
    Category INTEGER,
    Status TEXT COLLATE SUITE DEFAULT 'A'
);

-- Oxygen tank pressure readings (refills and the consumption recorded with charges).
CREATE TABLE INVENTORY.tbCSROxygen (
    OxygenID INTEGER PRIMARY KEY AUTOINCREMENT,
    ItemID TEXT COLLATE SUITE,
    TankNum TEXT COLLATE SUITE,
    TransDate DATETIME,
    InitialR REAL,
    LastR REAL,
    IDNum TEXT COLLATE SUITE,
    RefNum TEXT COLLATE SUITE,
    Quantity REAL,
    Amount REAL,
    UserID TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE
);
CREATE INDEX INVENTORY.ix_tbCSROxygen_TankNum ON tbCSROxygen(TankNum, TransDate);
CREATE INDEX INVENTORY.ix_tbCSROxygen_ItemID ON tbCSROxygen(ItemID, TankNum, TransDate);

-- ---------------------------------------------------------------------------------------------
-- Tables behind the emulated procedures and the drug-component stand-ins.
-- ---------------------------------------------------------------------------------------------

-- Item master of medicines and supplies. Status 1 = inactive.
CREATE TABLE INVENTORY.tbInvMaster (
    ItemID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    DrugName TEXT COLLATE SUITE,          -- item (brand) name
    Description TEXT COLLATE SUITE,       -- strength and form
    GenericID TEXT COLLATE SUITE DEFAULT '',
    ClassificationCode TEXT COLLATE SUITE,
    Classification TEXT COLLATE SUITE,
    Status INTEGER DEFAULT 0,
    HighAlert INTEGER DEFAULT 0,
    Refrigerated INTEGER DEFAULT 0,
    DefaultDosageID TEXT COLLATE SUITE DEFAULT ''
);
CREATE INDEX INVENTORY.ix_tbInvMaster_DrugName ON tbInvMaster(DrugName);
CREATE INDEX INVENTORY.ix_tbInvMaster_GenericID ON tbInvMaster(GenericID);

-- Generic names.
CREATE TABLE INVENTORY.tbInvGeneric (
    GenericID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    GenericName TEXT COLLATE SUITE,
    ClassificationName TEXT COLLATE SUITE
);

-- Stock and prices per location. SellingPriceIn / SellingPriceOut: in-patient and out-patient
-- unit prices, CompanyPrice NULL = none, RateA..RateH: room-class prices, NULL = none.
CREATE TABLE INVENTORY.tbInvStock (
    LocationID TEXT COLLATE SUITE NOT NULL,
    ItemID TEXT COLLATE SUITE NOT NULL,
    OnHand REAL DEFAULT 0,
    SellingPriceIn REAL,
    SellingPriceOut REAL,
    CompanyPrice REAL,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL,
    RateE REAL, RateF REAL, RateG REAL, RateH REAL,
    PRIMARY KEY (LocationID, ItemID)
);
CREATE INDEX INVENTORY.ix_tbInvStock_ItemID ON tbInvStock(ItemID);

-- Items of a package (medicines, supplies and services).
CREATE TABLE INVENTORY.tbInvPackageItems (
    PackageID TEXT COLLATE SUITE NOT NULL,
    ItemID TEXT COLLATE SUITE NOT NULL,
    RevenueID TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    Quantity REAL,
    Amount REAL,
    LocationID TEXT COLLATE SUITE DEFAULT '',
    DosageID TEXT COLLATE SUITE DEFAULT '',
    PRIMARY KEY (PackageID, ItemID)
);

-- Credit memo print rows (the credit memo and adjustment slips and their
-- reprints). Each workstation keeps and prints its own rows: one user may
-- print the same number at two workstations at once.
CREATE TABLE INVENTORY.tbInvCMPrint (
    UserID TEXT COLLATE SUITE,
    RefNum TEXT COLLATE SUITE,           -- credit memo number
    IDNum TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    Quantity REAL,
    Amount REAL,
    ChargeSlip TEXT COLLATE SUITE,
    QtyIssued REAL,
    Workstation TEXT COLLATE SUITE DEFAULT (HOST_NAME()) -- the workstation that wrote it
);
CREATE INDEX INVENTORY.ix_tbInvCMPrint_UserID ON tbInvCMPrint(UserID, IDNum, RefNum, Workstation);

-- Counters of the drug component: "CM" credit memo ("CM" + 6 digits), "ADJ" adjustment slip
-- ("AJ" + 6 digits). NextValue is the number shown and taken next.
CREATE TABLE INVENTORY.tbInvCounter (
    CounterID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    NextValue INTEGER NOT NULL DEFAULT 1,
    Prefix TEXT COLLATE SUITE DEFAULT ''
);
