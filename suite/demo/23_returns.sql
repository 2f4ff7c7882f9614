-- Returns of 24000104 beside its credit memo CM000001 (08_charges.sql): one
-- syringe of C0999R taken off by the adjustment slip AJ000001, so the posted
-- supplies list shows an issue, a return and an adjustment.
INSERT INTO INVENTORY.tbInvStockcard
    (IDNum, HospNum, ItemId, RefNum, PackageID, CreditMemoNum, Remarks, TransDate, Quantity, QtyIssued,
     Amount, UserID, DosageID, DoctorID, LocationID, RoomID, RevenueID, PatientType, TransType, StationID)
VALUES
    ('24000104', '100004', '20002', 'C0999R', NULL, 'AJ000001', 'CHARGED TWICE', datetime(date(GETDATE()), '-1 day', '+16 hours'),
     -1, 5, -8, 'SN01', '', 'D003', '21', 'RR-04', 'CC', NULL, 'ADJUSTED', 'RR');

UPDATE INVENTORY.tbInvCounter SET NextValue = 2 WHERE CounterID = 'ADJ';

-- Gauze pads issued to 24000102 under an earlier slip C0997R, so its nurse has
-- supplies as well as medicines to take back.
INSERT INTO INVENTORY.tbInvStockcard
    (IDNum, HospNum, ItemId, RefNum, PackageID, CreditMemoNum, Remarks, TransDate, Quantity, QtyIssued,
     Amount, UserID, DosageID, DoctorID, LocationID, RoomID, RevenueID, PatientType, TransType, StationID)
VALUES
    ('24000102', '100002', '20003', 'C0997R', NULL, NULL, NULL, datetime(GETDATE(), '-60 minutes'),
     4, 0, 12, 'SN01', '', '', '21', 'RR-02', 'CS', 'I', 'ISSUED', 'RR');
