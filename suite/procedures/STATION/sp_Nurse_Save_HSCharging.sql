-- Direct charging of the heart-station requests of one send: every pending HS
-- request of the admission or visit that the user sent and that is not
-- charged yet is charged under one new department reference ("HS" and
-- eight digits, counter "HSREF"): a bill charge with the request's amount
-- and quantity (the daily bill of an admission, the out-patient bill of a
-- visit; station "HS", so it stays out of the Recovery Room's own charges),
-- a row of the user's direct-charging work list, and the reference written
-- into the request. Nothing is taken or written when no request waits.
-- params: idnum, userid
INSERT INTO STATION..tbNurseCounter (CounterID, NextValue)
SELECT 'HSREF', 1
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseCounter WHERE CounterID = 'HSREF');

UPDATE STATION..tbNurseCounter SET NextValue = NextValue + 1
WHERE CounterID = 'HSREF'
  AND EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile c
              WHERE c.IDNum = :idnum AND c.RevenueID = 'HS' AND c.RequestBy = :userid
                AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = '');

INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID, StationID, RoomID)
SELECT 'HS' || printf('%08d', k.NextValue - 1), c.IDNum, c.HospNum, 'HS', c.ItemID, c.Description, c.Quantity, c.Amount,
       'D', GETDATE(), c.RequestBy, 'HS', p.RoomID
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'HSREF'
LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = c.IDNum
WHERE substr(TRIM(:idnum), -1) <> 'B'
  AND c.IDNum = :idnum AND c.RevenueID = 'HS' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

INSERT INTO BILLING..tbBillOPDailyOut (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID, StationID, RoomID)
SELECT 'HS' || printf('%08d', k.NextValue - 1), c.IDNum, c.HospNum, 'HS', c.ItemID, c.Description, c.Quantity, c.Amount,
       'D', GETDATE(), c.RequestBy, 'HS', 'OPD'
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'HSREF'
WHERE substr(TRIM(:idnum), -1) = 'B'
  AND c.IDNum = :idnum AND c.RevenueID = 'HS' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

INSERT INTO STATION..tbNurse_DepartmentCharging (UserID, IDNum, RevenueID, RequestNum, ItemID, Amount, ChargeSlip, TransDate)
SELECT :userid, c.IDNum, 'HS', c.RequestNum, c.ItemID, c.Amount, 'HS' || printf('%08d', k.NextValue - 1), GETDATE()
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'HSREF'
WHERE c.IDNum = :idnum AND c.RevenueID = 'HS' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

UPDATE STATION..tbNurseCommunicationFile
SET ReferenceNum = (SELECT 'HS' || printf('%08d', NextValue - 1) FROM STATION..tbNurseCounter WHERE CounterID = 'HSREF'),
    ChargeSlip = (SELECT 'HS' || printf('%08d', NextValue - 1) FROM STATION..tbNurseCounter WHERE CounterID = 'HSREF')
WHERE IDNum = :idnum AND RevenueID = 'HS' AND RequestBy = :userid
  AND COALESCE(RecordStatus, '') = '' AND COALESCE(ReferenceNum, '') = '';
