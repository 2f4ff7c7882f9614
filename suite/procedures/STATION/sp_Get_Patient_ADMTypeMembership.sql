-- The PhilHealth membership type and the admission type of an admission; no
-- row for an unknown number or a visit.
-- params: idnum
SELECT Membership, ADMType
FROM PATIENT_DATA..tbPatient
WHERE IDNum = :idnum;
