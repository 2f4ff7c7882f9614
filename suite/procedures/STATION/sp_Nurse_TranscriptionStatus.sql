-- The transcription notes of an admission with their status, newest first:
-- transcription number, patient name, item code, description, assessment
-- number, amount and status ("PENDING" while the pharmacy has not taken it up).
-- params: idnum
SELECT t.TransNum, COALESCE(m.Lastname || ', ' || m.FirstName, '') AS PatientName, t.ItemID, t.Description,
       t.AssessNum, t.Amount, COALESCE(NULLIF(t.Status, ''), 'PENDING') AS Status
FROM STATION..tbNurseTranscription t
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = t.HospNum
WHERE t.IDNum = TRIM(:idnum)
ORDER BY t.TransNum DESC;
