-- Brings the medicines dispensed to an admission into the station's list of
-- the patient's medicines: one row per processed pharmacy request and one
-- per medicine the station posted itself (keyed by its stock-card number).
-- The dispensed quantity is refreshed from the stock card, net of returns;
-- rows are never deleted and the patient's quantity and order date are kept.
-- params: idnum
INSERT OR IGNORE INTO STATION..tbNursePatientMedicines
    (IDNum, RequestNum, ItemID, Description, Dosage, Quantity, QtyFromPatient, TransDate)
SELECT L.IDNum, L.RequestNum, L.ItemID, L.Description, L.Dosage, 0, 0, COALESCE(L.ProcessDate, L.RequestDate)
FROM STATION..tbNurseLogBook L
WHERE L.IDNum = TRIM(:idnum) AND L.RevenueID = 'PH' AND L.RecordStatus = 'X';
UPDATE STATION..tbNursePatientMedicines
SET Quantity = (SELECT COALESCE(SUM(S.Quantity), 0)
                FROM STATION..tbNurseLogBook L
                JOIN INVENTORY..tbInvStockcard S
                  ON S.IDNum = L.IDNum AND S.ItemId = L.ItemID AND S.RefNum = L.ReferenceNum
                WHERE L.IDNum = tbNursePatientMedicines.IDNum AND L.RequestNum = tbNursePatientMedicines.RequestNum
                  AND L.ItemID = tbNursePatientMedicines.ItemID AND L.RevenueID = 'PH')
WHERE IDNum = TRIM(:idnum)
  AND EXISTS (SELECT 1 FROM STATION..tbNurseLogBook L
              WHERE L.IDNum = tbNursePatientMedicines.IDNum AND L.RequestNum = tbNursePatientMedicines.RequestNum
                AND L.ItemID = tbNursePatientMedicines.ItemID AND L.RevenueID = 'PH'
                AND COALESCE(L.ReferenceNum, '') <> '');
INSERT OR IGNORE INTO STATION..tbNursePatientMedicines
    (IDNum, RequestNum, ItemID, Description, Dosage, Quantity, QtyFromPatient, TransDate)
SELECT S.IDNum, CAST(S.SequenceNumber AS TEXT), S.ItemId,
       TRIM(COALESCE(M.DrugName, '') || ' ' || COALESCE(M.Description, '')), S.DosageID, 0, 0, S.TransDate
FROM INVENTORY..tbInvStockcard S
LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemId
WHERE S.IDNum = TRIM(:idnum) AND S.LocationID = '20' AND S.StationID = 'RR' AND S.Quantity > 0
  AND COALESCE(S.CreditMemoNum, '') = '';
UPDATE STATION..tbNursePatientMedicines
SET Quantity = (SELECT S.Quantity + COALESCE((SELECT SUM(R.Quantity) FROM INVENTORY..tbInvStockcard R
                                             WHERE R.IDNum = S.IDNum AND R.ItemId = S.ItemId AND R.RefNum = S.RefNum
                                               AND COALESCE(R.CreditMemoNum, '') <> ''), 0)
                FROM INVENTORY..tbInvStockcard S
                WHERE CAST(S.SequenceNumber AS TEXT) = tbNursePatientMedicines.RequestNum
                  AND S.IDNum = tbNursePatientMedicines.IDNum AND S.ItemId = tbNursePatientMedicines.ItemID)
WHERE IDNum = TRIM(:idnum)
  AND EXISTS (SELECT 1 FROM INVENTORY..tbInvStockcard S
              WHERE CAST(S.SequenceNumber AS TEXT) = tbNursePatientMedicines.RequestNum
                AND S.IDNum = tbNursePatientMedicines.IDNum AND S.ItemId = tbNursePatientMedicines.ItemID
                AND S.LocationID = '20' AND S.StationID = 'RR');
