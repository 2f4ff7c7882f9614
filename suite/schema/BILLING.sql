-- BILLING: the patients' bills. In-patient and out-patient bill transactions (charges and
-- credits of services and departments, medicines and supplies are billed from the stock card),
-- bill adjustments, the counter of the transcription ("AS") numbers, and the dialysis fund (CDF)
-- grants, their use, and the charges awaiting payment that block a discharge order.
-- Text columns use the SUITE collation, datetimes are ISO text, bits are 0/1 integers.

-- In-patient bill transactions. DrCr "D" charge, "C" credit (stored with positive amounts).
CREATE TABLE BILLING.tbBillDailyBill (
    BillID INTEGER PRIMARY KEY AUTOINCREMENT,
    Refnum TEXT COLLATE SUITE,          -- charge slip or reference number
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    RevenueID TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    Quantity REAL,
    Amount REAL,
    DrCr TEXT COLLATE SUITE,
    TransDate DATETIME,
    UserID TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,       -- station or department that charged it
    RoomID TEXT COLLATE SUITE,
    ARCode TEXT COLLATE SUITE,
    PackageID TEXT COLLATE SUITE DEFAULT '',
    LocationID TEXT COLLATE SUITE DEFAULT '',
    LGRP TEXT COLLATE SUITE,            -- billing group
    hemorequest TEXT COLLATE SUITE,     -- hemodialysis request tag
    SourceDate DATETIME,                -- original charge date passed on a cancel
    SupervisorID TEXT COLLATE SUITE,    -- approving supervisor of a cancel
    Remarks TEXT COLLATE SUITE          -- reason of a cancel
);
CREATE INDEX BILLING.ix_tbBillDailyBill_Refnum ON tbBillDailyBill(Refnum);
CREATE INDEX BILLING.ix_tbBillDailyBill_IDNum ON tbBillDailyBill(IDNum, ItemID);
CREATE INDEX BILLING.ix_tbBillDailyBill_TransDate ON tbBillDailyBill(TransDate);

-- Out-patient bill transactions (same shape).
CREATE TABLE BILLING.tbBillOPDailyOut (
    BillID INTEGER PRIMARY KEY AUTOINCREMENT,
    Refnum TEXT COLLATE SUITE,
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    RevenueID TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Description TEXT COLLATE SUITE,
    Quantity REAL,
    Amount REAL,
    DrCr TEXT COLLATE SUITE,
    TransDate DATETIME,
    UserID TEXT COLLATE SUITE,
    StationID TEXT COLLATE SUITE,
    RoomID TEXT COLLATE SUITE,
    ARCode TEXT COLLATE SUITE,
    PackageID TEXT COLLATE SUITE DEFAULT '',
    LocationID TEXT COLLATE SUITE DEFAULT '',
    LGRP TEXT COLLATE SUITE,
    hemorequest TEXT COLLATE SUITE,
    SourceDate DATETIME,
    SupervisorID TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE
);
CREATE INDEX BILLING.ix_tbBillOPDailyOut_Refnum ON tbBillOPDailyOut(Refnum);
CREATE INDEX BILLING.ix_tbBillOPDailyOut_IDNum ON tbBillOPDailyOut(IDNum, ItemID);
CREATE INDEX BILLING.ix_tbBillOPDailyOut_TransDate ON tbBillOPDailyOut(TransDate);

-- Bill adjustments. Signs as sent, AdjustType "B" STAT cash-basis bypass, "V" void of a posted
-- stock line, "R" return under a credit memo.
CREATE TABLE BILLING.tbBillAdjustInfo (
    AdjustID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT COLLATE SUITE,
    RevenueID TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    Amount REAL,
    UserID TEXT COLLATE SUITE,
    Quantity REAL,
    Refnum TEXT COLLATE SUITE,          -- request number, charge slip or credit memo number
    Remarks TEXT COLLATE SUITE,
    AdjustType TEXT COLLATE SUITE,
    TransDate DATETIME
);
CREATE INDEX BILLING.ix_tbBillAdjustInfo_Refnum ON tbBillAdjustInfo(Refnum);
CREATE INDEX BILLING.ix_tbBillAdjustInfo_IDNum ON tbBillAdjustInfo(IDNum);

-- Counter of the transcription numbers ("AS" + value). One row.
CREATE TABLE BILLING.tbAssessmentNum (
    CounterID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    AssessmentNum INTEGER NOT NULL DEFAULT 1
);

-- CDF (dialysis fund) grants of a patient.
CREATE TABLE BILLING.tbParsCDFTransaction (
    hospnum TEXT COLLATE SUITE,
    amount REAL,
    TransDate DATETIME,
    Remarks TEXT COLLATE SUITE
);
CREATE INDEX BILLING.ix_tbParsCDFTransaction_hospnum ON tbParsCDFTransaction(hospnum);

-- ---------------------------------------------------------------------------------------------
-- Tables behind the emulated procedures.
-- ---------------------------------------------------------------------------------------------

-- CDF already used.
CREATE TABLE BILLING.tbParsCDFUtilized (
    HospNum TEXT COLLATE SUITE,
    IDNum TEXT COLLATE SUITE,
    Amount REAL,
    TransDate DATETIME
);
CREATE INDEX BILLING.ix_tbParsCDFUtilized_HospNum ON tbParsCDFUtilized(HospNum);

-- Charges awaiting payment (block the discharge order until paid).
CREATE TABLE BILLING.tbBillRemoteControl (
    IDNum TEXT COLLATE SUITE,
    Amount REAL,
    Paid INTEGER DEFAULT 0
);
CREATE INDEX BILLING.ix_tbBillRemoteControl_IDNum ON tbBillRemoteControl(IDNum);
