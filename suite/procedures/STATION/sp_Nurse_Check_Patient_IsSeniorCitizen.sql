-- A row when the patient of an admission or visit is a senior citizen: 60 or
-- older on the admission (visit) date, or an admission with the pharmacy's
-- senior-citizen discount.
-- params: idnum
SELECT 1 AS SeniorCitizen
FROM PATIENT_DATA..tbPatient p
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
WHERE p.IDNum = :idnum
  AND (COALESCE(p.PharmaSeniorDiscounted, 0) = 1
       OR (CAST(strftime('%Y', p.AdmDate) AS INTEGER) - CAST(strftime('%Y', m.BirthDate) AS INTEGER)
           - (strftime('%m-%d', p.AdmDate) < strftime('%m-%d', m.BirthDate))) >= 60)
UNION ALL
SELECT 1
FROM PATIENT_DATA..tbOutPatient o
JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
WHERE o.IDNum = :idnum
  AND (CAST(strftime('%Y', o.AdmDate) AS INTEGER) - CAST(strftime('%Y', m.BirthDate) AS INTEGER)
       - (strftime('%m-%d', o.AdmDate) < strftime('%m-%d', m.BirthDate))) >= 60;
