-- Whether late charges may still be posted to an admission or visit: true
-- until accounts receivable has invoiced the account; no row for an unknown number.
-- params: idnum
SELECT CASE WHEN COALESCE(ARInvoiced, 0) = 0 THEN 1 ELSE 0 END AS IsReceivableUpdate
FROM PATIENT_DATA..tbPatient
WHERE IDNum = :idnum
UNION ALL
SELECT CASE WHEN COALESCE(ARInvoiced, 0) = 0 THEN 1 ELSE 0 END
FROM PATIENT_DATA..tbOutPatient
WHERE IDNum = :idnum;
