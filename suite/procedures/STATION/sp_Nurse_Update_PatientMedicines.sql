-- Records the quantity of a medicine request that the patient brought and
-- the doctor's order date (NULL when none).
-- params: requestnum, qtyfrompatient, ordereddate, userid
UPDATE STATION..tbNursePatientMedicines
SET QtyFromPatient = CAST(:qtyfrompatient AS REAL), OrderedDate = todate(:ordereddate), UpdatedBy = :userid,
    UpdatedDate = GETDATE()
WHERE RequestNum = TRIM(CAST(:requestnum AS TEXT));
