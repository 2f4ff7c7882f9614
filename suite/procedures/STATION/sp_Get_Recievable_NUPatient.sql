-- The patients whose accounts may take late charges, ordered by name: kind
-- "A" discharged admissions, kind "O" discharged out-patient and emergency
-- visits. Invoiced accounts are listed too (the pick refuses them). The last
-- name, hospital number and admission (visit) number narrow the list by
-- prefix; an empty text narrows nothing.
-- params: kind, lastname, hospnum, idnum
SELECT P.HospNum AS "Hospital #",
       P.IDNum AS "Admission #",
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))) AS "Patient Name",
       P.AdmDate AS "Admission Date",
       P.DischargeDate AS "Discharged Date",
       P.BillingDate AS "Billing Date"
FROM PATIENT_DATA..tbPatient P
     LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE :kind = 'A'
  AND P.DischargeDate IS NOT NULL
  AND (COALESCE(:lastname, '') = '' OR M.Lastname LIKE :lastname || '%')
  AND (COALESCE(:hospnum, '') = '' OR P.HospNum LIKE :hospnum || '%')
  AND (COALESCE(:idnum, '') = '' OR P.IDNum LIKE :idnum || '%')
UNION ALL
SELECT V.HospNum,
       V.IDNum,
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))),
       V.AdmDate,
       V.DischargeDate,
       V.BillingDate
FROM PATIENT_DATA..tbOutPatient V
     LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum
WHERE :kind = 'O'
  AND V.DischargeDate IS NOT NULL
  AND (COALESCE(:lastname, '') = '' OR M.Lastname LIKE :lastname || '%')
  AND (COALESCE(:hospnum, '') = '' OR V.HospNum LIKE :hospnum || '%')
  AND (COALESCE(:idnum, '') = '' OR V.IDNum LIKE :idnum || '%')
ORDER BY 3;
