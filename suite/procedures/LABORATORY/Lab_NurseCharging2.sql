-- Direct laboratory charging: every pending laboratory request of the
-- admission or visit that is not charged yet is charged under one new
-- laboratory reference ("LR" and eight digits, counter "LABREF"): one bill
-- charge per request with its amount and quantity (the daily bill of an
-- admission, the out-patient bill of a visit; station "LB"), and the
-- reference written into the requests as their reference and charge slip.
-- Nothing is taken or written when no request waits.
-- params: idnum
INSERT INTO STATION..tbNurseCounter (CounterID, NextValue)
SELECT 'LABREF', 1
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseCounter WHERE CounterID = 'LABREF');

UPDATE STATION..tbNurseCounter SET NextValue = NextValue + 1
WHERE CounterID = 'LABREF'
  AND EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile c
              WHERE c.IDNum = :idnum AND c.RevenueID = 'LB'
                AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = '');

INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID, StationID, RoomID)
SELECT 'LR' || printf('%08d', k.NextValue - 1), c.IDNum, c.HospNum, 'LB', c.ItemID, c.Description, c.Quantity, c.Amount,
       'D', GETDATE(), c.RequestBy, 'LB', p.RoomID
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'LABREF'
LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = c.IDNum
WHERE substr(TRIM(:idnum), -1) <> 'B'
  AND c.IDNum = :idnum AND c.RevenueID = 'LB'
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

INSERT INTO BILLING..tbBillOPDailyOut (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID, StationID, RoomID)
SELECT 'LR' || printf('%08d', k.NextValue - 1), c.IDNum, c.HospNum, 'LB', c.ItemID, c.Description, c.Quantity, c.Amount,
       'D', GETDATE(), c.RequestBy, 'LB', 'OPD'
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'LABREF'
WHERE substr(TRIM(:idnum), -1) = 'B'
  AND c.IDNum = :idnum AND c.RevenueID = 'LB'
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

UPDATE STATION..tbNurseCommunicationFile
SET ReferenceNum = (SELECT 'LR' || printf('%08d', NextValue - 1) FROM STATION..tbNurseCounter WHERE CounterID = 'LABREF'),
    ChargeSlip = (SELECT 'LR' || printf('%08d', NextValue - 1) FROM STATION..tbNurseCounter WHERE CounterID = 'LABREF')
WHERE IDNum = :idnum AND RevenueID = 'LB'
  AND COALESCE(RecordStatus, '') = '' AND COALESCE(ReferenceNum, '') = '';
