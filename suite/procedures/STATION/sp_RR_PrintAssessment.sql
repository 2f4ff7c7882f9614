-- Fills the assessment slip print buffer with the open and processed lines
-- of one assessment number (revoked lines left out).
-- params: assessnum
DELETE FROM STATION..tbRRAssessPrint;
INSERT INTO STATION..tbRRAssessPrint
    (AssessNum, RevenueID, ItemID, Description, Quantity, Amount, Remarks, Specimen, TransDate)
SELECT a.AssessNum, a.RevenueID, a.ItemID, a.Description, a.Quantity, a.Amount, a.Remarks, a.SpecimenID,
       a.TransDate
FROM STATION..tbRRAssessment a
WHERE a.AssessNum = TRIM(:assessnum) AND COALESCE(a.Status, '') <> 'REVOKED'
ORDER BY a.AssessLineID;
