-- A row when the patient is a valid member of the national health insurance:
-- an admission with an insurance membership, or a visit whose patient has a
-- PhilHealth number (neither empty nor "0").
-- params: idnum
SELECT 1 AS ValidPHIC
FROM PATIENT_DATA..tbPatient
WHERE IDNum = :idnum AND TRIM(COALESCE(Membership, '')) <> ''
UNION ALL
SELECT 1
FROM PATIENT_DATA..tbOutPatient o
JOIN PATIENT_DATA..tbMaster2 m2 ON m2.HospNum = o.HospNum
WHERE o.IDNum = :idnum AND TRIM(COALESCE(m2.Philhealth, '')) NOT IN ('', '0');
