-- Brings the admission's list of medicines to administer up to date: every
-- processed pharmacy request not listed yet is added with the quantity it
-- was issued (its requested quantity when the issue is not recorded).
-- params: idnum
INSERT INTO STATION..tbNursePatientMedicines
    (IDNum, RequestNum, ItemID, Description, Dosage, Quantity, QtyFromPatient, OrderedDate, TransDate)
SELECT c.IDNum, c.RequestNum, c.ItemID, c.Description, c.Dosage,
       COALESCE(c.QtyIssued, c.Quantity, 0) - COALESCE(c.QtyReturned, 0), 0, c.RequestDate,
       COALESCE(c.ProcessDate, c.RequestDate)
FROM STATION..tbNurseCommunicationFile c
WHERE c.IDNum = TRIM(:idnum) AND c.RevenueID = 'PH' AND c.RecordStatus = 'X'
  AND NOT EXISTS (SELECT 1 FROM STATION..tbNursePatientMedicines m
                  WHERE m.IDNum = c.IDNum AND m.RequestNum = c.RequestNum AND m.ItemID = c.ItemID);
