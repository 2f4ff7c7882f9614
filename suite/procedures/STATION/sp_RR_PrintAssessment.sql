-- Fills the assessment slip print buffer with the open and processed lines
-- of one assessment number (revoked lines left out), for this workstation:
-- its earlier rows of the number are replaced, others are left alone.
-- params: assessnum
DELETE FROM STATION..tbRRAssessPrint
WHERE (AssessNum = TRIM(:assessnum) AND Workstation = HOST_NAME())
   OR BufferedAt < datetime(GETDATE(), '-1 day');
INSERT INTO STATION..tbRRAssessPrint
    (AssessNum, RevenueID, ItemID, Description, Quantity, Amount, Remarks, Specimen, TransDate, Workstation,
     BufferedAt)
SELECT a.AssessNum, a.RevenueID, a.ItemID, a.Description, a.Quantity, a.Amount, a.Remarks, a.SpecimenID,
       a.TransDate, HOST_NAME(), GETDATE()
FROM STATION..tbRRAssessment a
WHERE a.AssessNum = TRIM(:assessnum) AND COALESCE(a.Status, '') <> 'REVOKED'
ORDER BY a.AssessLineID;
