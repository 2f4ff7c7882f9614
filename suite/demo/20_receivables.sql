-- Late charges: a discharged emergency visit whose account Accounts
-- Receivable has not invoiced yet (the discharged admissions are in
-- 06_patients.sql: 23009901 open for late charges, 23009902 invoiced).
INSERT INTO PATIENT_DATA.tbOutPatient
    (IDNum, HospNum, AccountNum, AdmDate, PackageID, LateCharges, DischargeDate, BillingDate, RateType,
     StationID, Doctor1, Doctor2, Doctor3, ChiefComplaint, HowAdmitted, Diagnosis1, ARInvoiced)
VALUES
    ('231120B', '100010', 'H001', datetime(date(GETDATE()), '-6 days', '+9 hours'), '', 1,
     datetime(date(GETDATE()), '-6 days', '+15 hours'), NULL, 'H', 'RR', 'D003', 'D002', '',
     'ABDOMINAL PAIN', 'WALK-IN', 'ACUTE GASTRITIS, OBSERVED AFTER SEDATION', 0);

-- A late charge already posted to discharged admission 23009901 through the
-- receivable update (bill rows of late charges carry the station code NIC).
INSERT INTO BILLING.tbBillDailyBill
    (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID,
     StationID, RoomID, ARCode, PackageID, LocationID, LGRP, hemorequest, SourceDate, SupervisorID, Remarks)
VALUES
    ('C0990R', '23009901', '100007', 'RR', 'R001', 'Recovery room fee', 1, 1200, 'D',
     datetime(date(GETDATE()), '-6 days', '+11 hours'), 'SN01', 'NIC', 'W3-301', 'RR-NIC3', '', '', 'RR', '', NULL, NULL,
     NULL);
