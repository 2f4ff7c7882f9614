-- One row when the Recovery Room charges the account on cash basis: an
-- admission (patient type "I") whose OkeyRR flag is 0 or missing, a visit
-- (patient type "O") classified personal (RateType "A"); no row otherwise.
-- params: idnum, patienttype
SELECT P.IDNum
FROM PATIENT_DATA..tbPatient P
     LEFT OUTER JOIN PATIENT_DATA..tbPatient2 X ON X.IDNum = P.IDNum
WHERE :patienttype = 'I' AND P.IDNum = :idnum AND COALESCE(X.OkeyRR, 0) = 0
UNION ALL
SELECT V.IDNum
FROM PATIENT_DATA..tbOutPatient V
WHERE :patienttype = 'O' AND V.IDNum = :idnum AND V.RateType = 'A';
