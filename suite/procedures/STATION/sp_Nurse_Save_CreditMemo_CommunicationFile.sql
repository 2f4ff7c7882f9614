-- Writes the communication-file notice of one returned line under a credit
-- memo: the next request number (counter "REQUEST" of tbNurseCounter, started
-- above the highest number on file when the counter row is missing), the
-- return's revenue ("PC" or "CC"), the item, the quantities issued and
-- returned, the amount, the charge slip and the credit memo number.
-- params: hospnum, idnum, revenueid, itemid, qtyissued, qtyreturned, amount, chargeslip, creditmemo, remarks, userid, stationid
INSERT INTO STATION..tbNurseCounter (CounterID, NextValue)
SELECT 'REQUEST', COALESCE((SELECT MAX(CAST(RequestNum AS INTEGER)) FROM STATION..tbNurseCommunicationFile), 0) + 1
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseCounter WHERE CounterID = 'REQUEST');

UPDATE STATION..tbNurseCounter SET NextValue = NextValue + 1 WHERE CounterID = 'REQUEST';

INSERT INTO STATION..tbNurseCommunicationFile (
    RequestNum, HospNum, IDNum, PatientType, ItemID, Amount, Quantity, RequestDate, RevenueID, RequestBy,
    Remarks, StationID, RecordStatus, ReferenceNum, ChargeSlip, CreditMemoNum, QtyIssued, QtyReturned)
SELECT CAST(NextValue - 1 AS TEXT), TRIM(:hospnum), TRIM(:idnum),
       CASE WHEN substr(TRIM(:idnum), -1) = 'B' THEN 'O' ELSE 'I' END,
       TRIM(:itemid), COALESCE(CAST(:amount AS REAL), 0), COALESCE(CAST(:qtyreturned AS REAL), 0), GETDATE(),
       :revenueid, :userid, COALESCE(:remarks, ''), :stationid, '', TRIM(:creditmemo), TRIM(:chargeslip),
       TRIM(:creditmemo), COALESCE(CAST(:qtyissued AS REAL), 0), COALESCE(CAST(:qtyreturned AS REAL), 0)
FROM STATION..tbNurseCounter WHERE CounterID = 'REQUEST';
