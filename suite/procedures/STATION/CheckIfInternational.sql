-- Whether the patient of an admission or visit is an international patient
-- ("Y"), from the patient master; no row for an unknown number.
-- params: idnum
SELECT m.IsInternational AS isInternational
FROM PATIENT_DATA..tbPatient p
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
WHERE p.IDNum = :idnum
UNION ALL
SELECT m.IsInternational
FROM PATIENT_DATA..tbOutPatient o
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
WHERE o.IDNum = :idnum;
