-- Direct charging of the CT scan requests of one send: every pending CT
-- request of the admission or visit that the user sent and that is not
-- charged yet is charged under one new department reference ("CT" and
-- eight digits, counter "CTREF"): a bill charge with the request's amount
-- and quantity (the daily bill of an admission, the out-patient bill of a
-- visit; station "CT", so it stays out of the Recovery Room's own charges),
-- a row of the user's direct-charging work list, and the reference written
-- into the request. Nothing is taken or written when no request waits.
-- params: idnum, userid
INSERT INTO STATION..tbNurseCounter (CounterID, NextValue)
SELECT 'CTREF', 1
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseCounter WHERE CounterID = 'CTREF');

UPDATE STATION..tbNurseCounter SET NextValue = NextValue + 1
WHERE CounterID = 'CTREF'
  AND EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile c
              WHERE c.IDNum = :idnum AND c.RevenueID = 'CT' AND c.RequestBy = :userid
                AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = '');

INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID, StationID, RoomID)
SELECT 'CT' || printf('%08d', k.NextValue - 1), c.IDNum, c.HospNum, 'CT', c.ItemID, c.Description, c.Quantity, c.Amount,
       'D', GETDATE(), c.RequestBy, 'CT', p.RoomID
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'CTREF'
LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = c.IDNum
WHERE substr(TRIM(:idnum), -1) <> 'B'
  AND c.IDNum = :idnum AND c.RevenueID = 'CT' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

INSERT INTO BILLING..tbBillOPDailyOut (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID, StationID, RoomID)
SELECT 'CT' || printf('%08d', k.NextValue - 1), c.IDNum, c.HospNum, 'CT', c.ItemID, c.Description, c.Quantity, c.Amount,
       'D', GETDATE(), c.RequestBy, 'CT', 'OPD'
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'CTREF'
WHERE substr(TRIM(:idnum), -1) = 'B'
  AND c.IDNum = :idnum AND c.RevenueID = 'CT' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

INSERT INTO STATION..tbNurse_DepartmentCharging (UserID, IDNum, RevenueID, RequestNum, ItemID, Amount, ChargeSlip, TransDate)
SELECT :userid, c.IDNum, 'CT', c.RequestNum, c.ItemID, c.Amount, 'CT' || printf('%08d', k.NextValue - 1), GETDATE()
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'CTREF'
WHERE c.IDNum = :idnum AND c.RevenueID = 'CT' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

UPDATE STATION..tbNurseCommunicationFile
SET ReferenceNum = (SELECT 'CT' || printf('%08d', NextValue - 1) FROM STATION..tbNurseCounter WHERE CounterID = 'CTREF'),
    ChargeSlip = (SELECT 'CT' || printf('%08d', NextValue - 1) FROM STATION..tbNurseCounter WHERE CounterID = 'CTREF')
WHERE IDNum = :idnum AND RevenueID = 'CT' AND RequestBy = :userid
  AND COALESCE(RecordStatus, '') = '' AND COALESCE(ReferenceNum, '') = '';
