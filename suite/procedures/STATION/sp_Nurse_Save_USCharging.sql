-- Direct charging of the ultrasound requests of one send: every pending US
-- request of the admission or visit that the user sent and that is not
-- charged yet is charged under one new department reference ("US" and
-- eight digits, counter "USREF"): a bill charge with the request's amount
-- and quantity (the daily bill of an admission, the out-patient bill of a
-- visit; station "US", so it stays out of the Recovery Room's own charges),
-- a row of the user's direct-charging work list, and the reference written
-- into the request. Nothing is taken or written when no request waits.
-- params: idnum, userid
INSERT INTO STATION..tbNurseCounter (CounterID, NextValue)
SELECT 'USREF', 1
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseCounter WHERE CounterID = 'USREF');

UPDATE STATION..tbNurseCounter SET NextValue = NextValue + 1
WHERE CounterID = 'USREF'
  AND EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile c
              WHERE c.IDNum = :idnum AND c.RevenueID = 'US' AND c.RequestBy = :userid
                AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = '');

INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID, StationID, RoomID)
SELECT 'US' || printf('%08d', k.NextValue - 1), c.IDNum, c.HospNum, 'US', c.ItemID, c.Description, c.Quantity, c.Amount,
       'D', GETDATE(), c.RequestBy, 'US', p.RoomID
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'USREF'
LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = c.IDNum
WHERE substr(TRIM(:idnum), -1) <> 'B'
  AND c.IDNum = :idnum AND c.RevenueID = 'US' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

INSERT INTO BILLING..tbBillOPDailyOut (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID, StationID, RoomID)
SELECT 'US' || printf('%08d', k.NextValue - 1), c.IDNum, c.HospNum, 'US', c.ItemID, c.Description, c.Quantity, c.Amount,
       'D', GETDATE(), c.RequestBy, 'US', 'OPD'
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'USREF'
WHERE substr(TRIM(:idnum), -1) = 'B'
  AND c.IDNum = :idnum AND c.RevenueID = 'US' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

INSERT INTO STATION..tbNurse_DepartmentCharging (UserID, IDNum, RevenueID, RequestNum, ItemID, Amount, ChargeSlip, TransDate)
SELECT :userid, c.IDNum, 'US', c.RequestNum, c.ItemID, c.Amount, 'US' || printf('%08d', k.NextValue - 1), GETDATE()
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'USREF'
WHERE c.IDNum = :idnum AND c.RevenueID = 'US' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

UPDATE STATION..tbNurseCommunicationFile
SET ReferenceNum = (SELECT 'US' || printf('%08d', NextValue - 1) FROM STATION..tbNurseCounter WHERE CounterID = 'USREF'),
    ChargeSlip = (SELECT 'US' || printf('%08d', NextValue - 1) FROM STATION..tbNurseCounter WHERE CounterID = 'USREF')
WHERE IDNum = :idnum AND RevenueID = 'US' AND RequestBy = :userid
  AND COALESCE(RecordStatus, '') = '' AND COALESCE(ReferenceNum, '') = '';
