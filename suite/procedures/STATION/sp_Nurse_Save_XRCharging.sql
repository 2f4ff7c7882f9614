-- Direct charging of the x-ray requests of one send: every pending XR
-- request of the admission or visit that the user sent and that is not
-- charged yet is charged under one new department reference ("XR" and
-- eight digits, counter "XRREF"): a bill charge with the request's amount
-- and quantity (the daily bill of an admission, the out-patient bill of a
-- visit; station "XR", so it stays out of the Recovery Room's own charges),
-- a row of the user's direct-charging work list, and the reference written
-- into the request. Nothing is taken or written when no request waits.
-- params: idnum, userid
INSERT INTO STATION..tbNurseCounter (CounterID, NextValue)
SELECT 'XRREF', 1
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseCounter WHERE CounterID = 'XRREF');

UPDATE STATION..tbNurseCounter SET NextValue = NextValue + 1
WHERE CounterID = 'XRREF'
  AND EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile c
              WHERE c.IDNum = :idnum AND c.RevenueID = 'XR' AND c.RequestBy = :userid
                AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = '');

INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID, StationID, RoomID)
SELECT 'XR' || printf('%08d', k.NextValue - 1), c.IDNum, c.HospNum, 'XR', c.ItemID, c.Description, c.Quantity, c.Amount,
       'D', GETDATE(), c.RequestBy, 'XR', p.RoomID
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'XRREF'
LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = c.IDNum
WHERE substr(TRIM(:idnum), -1) <> 'B'
  AND c.IDNum = :idnum AND c.RevenueID = 'XR' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

INSERT INTO BILLING..tbBillOPDailyOut (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID, StationID, RoomID)
SELECT 'XR' || printf('%08d', k.NextValue - 1), c.IDNum, c.HospNum, 'XR', c.ItemID, c.Description, c.Quantity, c.Amount,
       'D', GETDATE(), c.RequestBy, 'XR', 'OPD'
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'XRREF'
WHERE substr(TRIM(:idnum), -1) = 'B'
  AND c.IDNum = :idnum AND c.RevenueID = 'XR' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

INSERT INTO STATION..tbNurse_DepartmentCharging (UserID, IDNum, RevenueID, RequestNum, ItemID, Amount, ChargeSlip, TransDate)
SELECT :userid, c.IDNum, 'XR', c.RequestNum, c.ItemID, c.Amount, 'XR' || printf('%08d', k.NextValue - 1), GETDATE()
FROM STATION..tbNurseCommunicationFile c
JOIN STATION..tbNurseCounter k ON k.CounterID = 'XRREF'
WHERE c.IDNum = :idnum AND c.RevenueID = 'XR' AND c.RequestBy = :userid
  AND COALESCE(c.RecordStatus, '') = '' AND COALESCE(c.ReferenceNum, '') = ''
ORDER BY CAST(c.RequestNum AS INTEGER);

UPDATE STATION..tbNurseCommunicationFile
SET ReferenceNum = (SELECT 'XR' || printf('%08d', NextValue - 1) FROM STATION..tbNurseCounter WHERE CounterID = 'XRREF'),
    ChargeSlip = (SELECT 'XR' || printf('%08d', NextValue - 1) FROM STATION..tbNurseCounter WHERE CounterID = 'XRREF')
WHERE IDNum = :idnum AND RevenueID = 'XR' AND RequestBy = :userid
  AND COALESCE(RecordStatus, '') = '' AND COALESCE(ReferenceNum, '') = '';
