-- The patients whose accounts may take late charges, newest discharge first:
-- kind "A" discharged admissions, kind "O" discharged out-patient and
-- emergency visits. Invoiced accounts are listed too (the pick refuses them).
-- The last name, hospital number and admission (visit) number narrow the list
-- by prefix; an empty text narrows nothing. CashBasis is 1 when the Recovery
-- Room charges the account on cash basis, by the rule of
-- sp_Nurse_Check_Patient_If_CashBasis, so that the list colours its rows
-- without a call per row.
--
-- Each kind has one branch per first box that narrows (last name, else
-- hospital number, else number, else none), and each branch reaches its rows
-- through the index of that box: a range from the text before the first
-- wildcard (like_prefix) serves the index under the case-insensitive
-- collation, and the LIKE stays the exact test. A branch whose box does not
-- lead is skipped before it reads a row.
-- params: kind, lastname, hospnum, idnum
SELECT P.HospNum AS "Hospital #",
       P.IDNum AS "Admission #",
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))) AS "Patient Name",
       P.AdmDate AS "Admission Date",
       P.DischargeDate AS "Discharged Date",
       P.BillingDate AS "Billing Date",
       (SELECT COALESCE(MAX(X.OkeyRR), 0) = 0 FROM PATIENT_DATA..tbPatient2 X WHERE X.IDNum = P.IDNum) AS CashBasis
FROM PATIENT_DATA..tbMaster M
     CROSS JOIN PATIENT_DATA..tbPatient P ON P.HospNum = M.HospNum
WHERE :kind = 'A' AND COALESCE(:lastname, '') <> ''
  AND M.Lastname >= like_prefix(:lastname) AND M.Lastname < like_prefix(:lastname) || char(1114111)
  AND M.Lastname LIKE :lastname || '%'
  AND P.DischargeDate IS NOT NULL
  AND (COALESCE(:hospnum, '') = '' OR P.HospNum LIKE :hospnum || '%')
  AND (COALESCE(:idnum, '') = '' OR P.IDNum LIKE :idnum || '%')
UNION ALL
SELECT P.HospNum, P.IDNum,
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))),
       P.AdmDate, P.DischargeDate, P.BillingDate,
       (SELECT COALESCE(MAX(X.OkeyRR), 0) = 0 FROM PATIENT_DATA..tbPatient2 X WHERE X.IDNum = P.IDNum)
FROM PATIENT_DATA..tbPatient P
     LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE :kind = 'A' AND COALESCE(:lastname, '') = '' AND COALESCE(:hospnum, '') <> ''
  AND P.HospNum >= like_prefix(:hospnum) AND P.HospNum < like_prefix(:hospnum) || char(1114111)
  AND P.HospNum LIKE :hospnum || '%'
  AND P.DischargeDate IS NOT NULL
  AND (COALESCE(:idnum, '') = '' OR P.IDNum LIKE :idnum || '%')
UNION ALL
SELECT P.HospNum, P.IDNum,
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))),
       P.AdmDate, P.DischargeDate, P.BillingDate,
       (SELECT COALESCE(MAX(X.OkeyRR), 0) = 0 FROM PATIENT_DATA..tbPatient2 X WHERE X.IDNum = P.IDNum)
FROM PATIENT_DATA..tbPatient P
     LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE :kind = 'A' AND COALESCE(:lastname, '') = '' AND COALESCE(:hospnum, '') = '' AND COALESCE(:idnum, '') <> ''
  AND P.IDNum >= like_prefix(:idnum) AND P.IDNum < like_prefix(:idnum) || char(1114111)
  AND P.IDNum LIKE :idnum || '%'
  AND P.DischargeDate IS NOT NULL
UNION ALL
SELECT P.HospNum, P.IDNum,
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))),
       P.AdmDate, P.DischargeDate, P.BillingDate,
       (SELECT COALESCE(MAX(X.OkeyRR), 0) = 0 FROM PATIENT_DATA..tbPatient2 X WHERE X.IDNum = P.IDNum)
FROM PATIENT_DATA..tbPatient P
     LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE :kind = 'A' AND COALESCE(:lastname, '') = '' AND COALESCE(:hospnum, '') = ''
  AND COALESCE(:idnum, '') = ''
  AND P.DischargeDate IS NOT NULL
UNION ALL
SELECT P.HospNum, P.IDNum,
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))),
       P.AdmDate, P.DischargeDate, P.BillingDate,
       COALESCE(P.RateType = 'A', 0)
FROM PATIENT_DATA..tbMaster M
     CROSS JOIN PATIENT_DATA..tbOutPatient P ON P.HospNum = M.HospNum
WHERE :kind = 'O' AND COALESCE(:lastname, '') <> ''
  AND M.Lastname >= like_prefix(:lastname) AND M.Lastname < like_prefix(:lastname) || char(1114111)
  AND M.Lastname LIKE :lastname || '%'
  AND P.DischargeDate IS NOT NULL
  AND (COALESCE(:hospnum, '') = '' OR P.HospNum LIKE :hospnum || '%')
  AND (COALESCE(:idnum, '') = '' OR P.IDNum LIKE :idnum || '%')
UNION ALL
SELECT P.HospNum, P.IDNum,
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))),
       P.AdmDate, P.DischargeDate, P.BillingDate,
       COALESCE(P.RateType = 'A', 0)
FROM PATIENT_DATA..tbOutPatient P
     LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE :kind = 'O' AND COALESCE(:lastname, '') = '' AND COALESCE(:hospnum, '') <> ''
  AND P.HospNum >= like_prefix(:hospnum) AND P.HospNum < like_prefix(:hospnum) || char(1114111)
  AND P.HospNum LIKE :hospnum || '%'
  AND P.DischargeDate IS NOT NULL
  AND (COALESCE(:idnum, '') = '' OR P.IDNum LIKE :idnum || '%')
UNION ALL
SELECT P.HospNum, P.IDNum,
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))),
       P.AdmDate, P.DischargeDate, P.BillingDate,
       COALESCE(P.RateType = 'A', 0)
FROM PATIENT_DATA..tbOutPatient P
     LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE :kind = 'O' AND COALESCE(:lastname, '') = '' AND COALESCE(:hospnum, '') = '' AND COALESCE(:idnum, '') <> ''
  AND P.IDNum >= like_prefix(:idnum) AND P.IDNum < like_prefix(:idnum) || char(1114111)
  AND P.IDNum LIKE :idnum || '%'
  AND P.DischargeDate IS NOT NULL
UNION ALL
SELECT P.HospNum, P.IDNum,
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))),
       P.AdmDate, P.DischargeDate, P.BillingDate,
       COALESCE(P.RateType = 'A', 0)
FROM PATIENT_DATA..tbOutPatient P
     LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE :kind = 'O' AND COALESCE(:lastname, '') = '' AND COALESCE(:hospnum, '') = ''
  AND COALESCE(:idnum, '') = ''
  AND P.DischargeDate IS NOT NULL
ORDER BY 5 DESC, 2 DESC;
