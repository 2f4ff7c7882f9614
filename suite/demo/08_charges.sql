-- Demo hospital: stock-card movements, bill transactions and adjustments, the dialysis fund,
-- charges awaiting payment, assessments, a transcription, and the medicines dispensed to and
-- administered to 24000101.
-- Charge slips: department charges use the department tag and six digits (XR000201...),
-- Recovery Room slips the "C...R" scheme: C0998R, C0999R and C1000R were taken before the
-- counter's 1001, C1002R is taken ahead of it (the demo's second save skips it).

-- Stock card. 24000101: ketorolac issued by the pharmacy on its request 100003.
-- 24000102: ondansetron posted by the Recovery Room today under C1000R.
-- 24000104: paracetamol and syringes posted under C0999R, partly returned under CM000001
-- (returns are stored negated, so the patient's sums give the net issued).
INSERT INTO INVENTORY.tbInvStockcard
    (IDNum, HospNum, ItemId, RefNum, PackageID, CreditMemoNum, Remarks, TransDate, Quantity, QtyIssued,
     Amount, UserID, DosageID, DoctorID, LocationID, RoomID, RevenueID, PatientType, TransType, StationID)
VALUES
    ('24000101', '100001', '10002', 'PH000301', NULL, NULL, NULL, datetime(date(GETDATE()), '-1 day', '+11 hours'),
     2, 0, 170, 'PH01', 'PRN', '', '20', 'W3-301', 'PH', 'I', 'ISSUED', 'PH'),
    ('24000102', '100002', '10004', 'C1000R', NULL, NULL, NULL, datetime(GETDATE(), '-60 minutes'),
     1, 0, 120, 'SN01', 'PRN', '', '20', 'RR-02', 'PH', 'I', 'ISSUED', 'RR'),
    ('24000104', '100004', '10001', 'C0999R', NULL, NULL, NULL, datetime(date(GETDATE()), '-2 days', '+10 hours'),
     10, 0, 50, 'SN01', 'TID', '', '20', 'RR-04', 'PH', 'I', 'ISSUED', 'RR'),
    ('24000104', '100004', '20002', 'C0999R', NULL, NULL, NULL, datetime(date(GETDATE()), '-2 days', '+10 hours'),
     5, 0, 40, 'SN01', '', '', '21', 'RR-04', 'CS', 'I', 'ISSUED', 'RR'),
    ('24000104', '100004', '10001', 'C0999R', NULL, 'CM000001', 'ITEM NOT USED', datetime(date(GETDATE()), '-1 day', '+15 hours'),
     -4, 10, -20, 'SN01', '', 'D003', '20', 'RR-04', 'PC', NULL, 'Returned', 'RR'),
    ('24000104', '100004', '20002', 'C0999R', NULL, 'CM000001', 'ITEM NOT USED', datetime(date(GETDATE()), '-1 day', '+15 hours'),
     -2, 5, -16, 'SN01', '', 'D003', '21', 'RR-04', 'CC', NULL, 'Returned', 'RR');

-- In-patient bills: the departments' charges of the processed requests, and the Recovery Room's
-- service charges (station "RR", no location).
INSERT INTO BILLING.tbBillDailyBill
    (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID,
     StationID, RoomID, ARCode, PackageID, LocationID, LGRP, hemorequest, SourceDate, SupervisorID, Remarks)
VALUES
    ('XR000201', '24000101', '100001', 'XR', '2001', 'Chest PA', 1, 440, 'D',
     datetime(date(GETDATE()), '-1 day', '+10 hours'), 'XR01', 'XR', 'W3-301', '', '', '', 'XR', '', NULL, NULL, NULL),
    ('HS000401', '24000101', '100001', 'HS', '5301', 'ECG', 1, 325, 'D',
     datetime(date(GETDATE()), '-1 day', '+13 hours'), 'HS01', 'HS', 'W3-301', '', '', '', 'HS', '', NULL, NULL, NULL),
    ('PA000501', '24000101', '100001', 'PA', '5101', 'Arterial blood gas', 1, 1250, 'D',
     datetime(GETDATE(), '-90 minutes'), 'PA01', 'PA', 'RR-01', '', '', '', 'PA', '', NULL, NULL, NULL),
    ('LB000101', '24000102', '100002', 'LB', '1001', 'CBC', 1, 330, 'D',
     datetime(date(GETDATE()), '-2 days', '+8 hours', '+30 minutes'), 'LB01', 'LB', 'RR-02', '', '', '', 'LB', '', NULL, NULL, NULL),
    ('LB000101', '24000102', '100002', 'LB', '1003', 'FBS', 1, 198, 'D',
     datetime(date(GETDATE()), '-2 days', '+8 hours', '+30 minutes'), 'LB01', 'LB', 'RR-02', '', '', '', 'LB', '', NULL, NULL, NULL),
    ('LB000102', '24000102', '100002', 'LB', '1001', 'CBC', 1, 330, 'D',
     datetime(date(GETDATE()), '-1 day', '+8 hours', '+30 minutes'), 'LB01', 'LB', 'RR-02', '', '', '', 'LB', '', NULL, NULL, NULL),
    ('LB000102', '24000102', '100002', 'LB', '1003', 'FBS', 1, 198, 'D',
     datetime(date(GETDATE()), '-1 day', '+8 hours', '+30 minutes'), 'LB01', 'LB', 'RR-02', '', '', '', 'LB', '', NULL, NULL, NULL),
    ('LB000103', '24000102', '100002', 'LB', '1001', 'CBC', 1, 330, 'D',
     datetime(GETDATE(), '-210 minutes'), 'LB01', 'LB', 'RR-02', '', '', '', 'LB', '', NULL, NULL, NULL),
    ('LB000103', '24000102', '100002', 'LB', '1003', 'FBS', 1, 198, 'D',
     datetime(GETDATE(), '-210 minutes'), 'LB01', 'LB', 'RR-02', '', '', '', 'LB', '', NULL, NULL, NULL),
    ('CT000601', '24000102', '100002', 'CT', '4001', 'CT brain plain', 1, 5390, 'D',
     datetime(date(GETDATE()), '-2 days', '+11 hours'), 'CT01', 'CT', 'RR-02', '', '', '', 'CT', '', NULL, NULL, NULL),
    ('PT000701', '24000102', '100002', 'PT', '5001', 'Chest physiotherapy', 1, 440, 'D',
     datetime(date(GETDATE()), '-1 day', '+9 hours'), 'PT01', 'PT', 'RR-02', '', '', '', 'PT', '', NULL, NULL, NULL),
    ('NU000801', '24000102', '100002', 'NU', '5401', 'Thyroid scan', 1, 3630, 'D',
     datetime(date(GETDATE()), '-2 days', '+14 hours'), 'NU01', 'NU', 'RR-02', '', '', '', 'NU', '', NULL, NULL, NULL),
    ('NE000901', '24000102', '100002', 'NE', '5501', 'EEG', 1, 2420, 'D',
     datetime(date(GETDATE()), '-1 day', '+14 hours'), 'NE01', 'NE', 'RR-02', '', '', '', 'NE', '', NULL, NULL, NULL),
    ('C1000R', '24000102', '100002', 'RR', 'R001', 'Recovery room fee', 1, 1540, 'D',
     datetime(GETDATE(), '-60 minutes'), 'SN01', 'RR', 'RR-02', 'RR-NIC1', '', '', 'RR', '', NULL, NULL, NULL),
    ('C0998R', '24000105', '100005', 'RR', 'R001', 'Recovery room fee', 1, 1500, 'D',
     datetime(date(GETDATE()), '-1 day', '+9 hours'), 'SN01', 'RR', 'RR-05', 'RR-NIC1', '', '', 'RR', '', NULL, NULL, NULL),
    ('C1002R', '24000090', '100006', 'RR', 'R002', 'Cardiac monitoring', 1, 550, 'D',
     datetime(date(GETDATE()), '-1 day', '+12 hours'), 'HN01', 'RR', 'RR-01', 'RR-NIC1', '', '', 'RR', '', NULL, NULL, NULL);

-- Adjustments of the returns under CM000001 (remarks read back by the credit memo reprint).
INSERT INTO BILLING.tbBillAdjustInfo
    (IDNum, RevenueID, ItemID, Amount, UserID, Quantity, Refnum, Remarks, AdjustType, TransDate)
VALUES
    ('24000104', 'PC', '10001', 20, 'SV01', 4, 'CM000001', 'ITEM NOT USED', 'R', datetime(date(GETDATE()), '-1 day', '+15 hours')),
    ('24000104', 'CC', '20002', 16, 'SV01', 2, 'CM000001', 'ITEM NOT USED', 'R', datetime(date(GETDATE()), '-1 day', '+15 hours'));

-- Dialysis fund of 100005: 50000 + 20000 granted, 15000 used.
INSERT INTO BILLING.tbParsCDFTransaction (hospnum, amount, TransDate, Remarks) VALUES
    ('100005', 50000, datetime(date(GETDATE()), '-30 days', '+10 hours'), 'CDF GRANT'),
    ('100005', 20000, datetime(date(GETDATE()), '-10 days', '+10 hours'), 'ADDITIONAL CDF GRANT');

INSERT INTO BILLING.tbParsCDFUtilized (HospNum, IDNum, Amount, TransDate) VALUES
    ('100005', '24000105', 15000, datetime(date(GETDATE()), '-3 days', '+14 hours'));

-- 150 awaiting payment: blocks the discharge order of 24000101 until paid.
INSERT INTO BILLING.tbBillRemoteControl (IDNum, Amount, Paid) VALUES ('24000101', 150, 0);

-- Assessments of 24000103 (cash basis): a cash line given by the cashier, an open cash line and
-- an open clinical (laboratory) line.
INSERT INTO STATION.tbRRAssessment
    (AssessKind, HospNum, IDNum, PatientName, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
     AssessNum, UserID, StationID, DoctorCode, DoctorName, Remarks, SpecimenID, Status,
     RevokeBy, RevokeDate, RevokeReason)
VALUES
    ('R', '100003', '24000103', 'SALAZAR, ROSARIO LUNA', datetime(date(GETDATE()), '-1 day', '+17 hours'),
     'RR', 'R002', 'Cardiac monitoring', 1, 650, 'RR4998', 'SN01', 'RR', '', '', '', '', 'Given', NULL, NULL, NULL),
    ('R', '100003', '24000103', 'SALAZAR, ROSARIO LUNA', datetime(GETDATE(), '-45 minutes'),
     'RR', 'R001', 'Recovery room fee', 1, 1800, 'RR4999', 'SN01', 'RR', '', '', '', '', '', NULL, NULL, NULL),
    ('C', '100003', '24000103', 'SALAZAR, ROSARIO LUNA', datetime(GETDATE(), '-40 minutes'),
     'LB', '1001', 'CBC', 1, 325, 'RR5000', 'SN01', 'RR', 'D003', 'VILLANUEVA, ERNESTO GO', 'PRE-OPERATIVE',
     '01', '', NULL, NULL, NULL);

-- A pending medicine transcription of 24000103.
INSERT INTO STATION.tbNurseTranscription
    (HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, TransDate, RevenueID, DoctorCode, UserID,
     Remarks, Description, StationID, Stat, IsGeneric, AssessNum, RoomID, Status, RevokeBy, RevokeDate)
VALUES
    ('100003', '24000103', 'I', '10001', 15, 3, 'TID', datetime(GETDATE(), '-35 minutes'), 'PH', 'D003', 'HN01',
     'FOR FEVER', 'PARACETAMOL 500 MG TABLET', 'RR', 'Y', '0', 'AS7000', 'RR-03', '', NULL, NULL);

-- Ketorolac dispensed to 24000101 on request 100003, one dose administered.
INSERT INTO STATION.tbNursePatientMedicines
    (IDNum, RequestNum, ItemID, Description, Dosage, Quantity, QtyFromPatient, OrderedDate, TransDate,
     UpdatedBy, UpdatedDate)
VALUES
    ('24000101', '100003', '10002', 'KETOROLAC 30 MG AMPOULE', 'PRN', 2, 0, NULL,
     datetime(date(GETDATE()), '-1 day', '+11 hours'), NULL, NULL);

INSERT INTO STATION.tbNurseAdministeredMeds
    (IDNum, ItemID, RequestNum, Quantity, AdministeredDate, EnteredDate, AdministeredBy, EnteredBy)
VALUES
    ('24000101', '10002', '100003', 1, datetime(GETDATE(), '-100 minutes'), datetime(GETDATE(), '-95 minutes'),
     'SN01', 'SN01');
