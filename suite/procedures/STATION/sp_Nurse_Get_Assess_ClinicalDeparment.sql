-- The clinical departments offered in the clinical-department assessment of
-- an admission or visit. With `withoutvalidation` 1 every clinical department
-- is offered; with 0 only those whose charges are on cash basis for the
-- patient (the department's Okey flag 0 or NULL, or no flag row at all).
-- params: idnum, withoutvalidation
SELECT R.RevenueID AS RevenueID, R.Revenue AS ItemName
FROM BUILD_FILE..tbCoRevenueCode R
LEFT JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = :idnum
WHERE R.IsClinicalDept = 1
  AND (:withoutvalidation = 1
       OR COALESCE(CASE R.RevenueID
              WHEN 'LB' THEN P2.OkeyLab
              WHEN 'XR' THEN P2.OkeyXray
              WHEN 'US' THEN P2.OkeyUltra
              WHEN 'CT' THEN P2.OkeyCT
              WHEN 'PT' THEN P2.OkeyPT
              WHEN 'PA' THEN P2.OkeyRTS
              WHEN 'HS' THEN P2.OkeyHS
              WHEN 'NU' THEN P2.OkeyNU
              ELSE 1
          END, 0) = 0)
ORDER BY R.SortOrder, R.RevenueID;
