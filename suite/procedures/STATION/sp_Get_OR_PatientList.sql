-- The Recovery Room's patient list, one row per patient, ordered by name.
-- Kind "A": admissions not yet discharged whose current room belongs to the
-- station RR. Kind "O": out-patient and emergency visits of the station RR
-- not yet discharged. The last name, hospital number and admission (visit)
-- number narrow the list by prefix; an empty text narrows nothing.
-- CashBasis is 1 when the Recovery Room charges the account on cash basis:
-- an admission whose OkeyRR flag is 0 or NULL (no tbPatient2 row counts as
-- 0), a visit classified personal (RateType "A"). CashBasisNote names the
-- departments on cash basis, each followed by ",".
-- params: kind, lastname, hospnum, idnum
SELECT P.HospNum AS "Hospital #",
       P.IDNum AS "ADM. Num.",
       rtrim(rtrim(COALESCE(M.Lastname, '')) || ', ' || rtrim(COALESCE(M.FirstName, '')) || ' '
             || rtrim(COALESCE(M.MiddleName, ''))) AS "Patient Name",
       P.AdmDate AS "Admission Date",
       P.DischargeDate AS "Discharged Date",
       P.BillingDate AS "Billing Date",
       CASE WHEN COALESCE(X.OkeyRR, 0) = 0 THEN 1 ELSE 0 END AS "CashBasis",
       CASE WHEN COALESCE(X.OkeyRR, 0) = 0 THEN 'RECOVERY ROOM,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyLab, 0) = 0 THEN 'LABORATORY,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyXray, 0) = 0 THEN 'X-RAY,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyUltra, 0) = 0 THEN 'ULTRASOUND,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyPH, 0) = 0 THEN 'PHARMACY,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyCS, 0) = 0 THEN 'CENTRAL SUPPLY,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyCT, 0) = 0 THEN 'CT SCAN,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyPT, 0) = 0 THEN 'PHYSICAL THERAPY,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyHS, 0) = 0 THEN 'HEART STATION,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyRTS, 0) = 0 THEN 'PULMONARY,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyNU, 0) = 0 THEN 'NUCLEAR MEDICINE,' ELSE '' END
       || CASE WHEN COALESCE(X.OkeyAU, 0) = 0 THEN 'AUDIOMETRY,' ELSE '' END AS "CashBasisNote"
FROM PATIENT_DATA..tbPatient P
     INNER JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID
     LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
     LEFT OUTER JOIN PATIENT_DATA..tbPatient2 X ON X.IDNum = P.IDNum
WHERE :kind = 'A'
  AND R.StationID = 'RR'
  AND P.DischargeDate IS NULL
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
       V.BillingDate,
       CASE WHEN V.RateType = 'A' THEN 1 ELSE 0 END,
       CASE WHEN V.RateType = 'A' THEN 'ALL DEPARTMENTS,' ELSE '' END
FROM PATIENT_DATA..tbOutPatient V
     LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = V.HospNum
WHERE :kind = 'O'
  AND V.StationID = 'RR'
  AND V.DischargeDate IS NULL
  AND (COALESCE(:lastname, '') = '' OR M.Lastname LIKE :lastname || '%')
  AND (COALESCE(:hospnum, '') = '' OR V.HospNum LIKE :hospnum || '%')
  AND (COALESCE(:idnum, '') = '' OR V.IDNum LIKE :idnum || '%')
ORDER BY 3, 2;
