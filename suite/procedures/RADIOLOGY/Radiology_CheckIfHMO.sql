-- The HMO class of the company that pays for an admission or visit ("P" =
-- charged HMO rates); no row for a self-paying patient or an unknown number.
-- params: idnum
SELECT c.Class AS Class
FROM PATIENT_DATA..tbPatient p
JOIN BUILD_FILE..TBCOCOMPANY c ON c.ACCOUNTNUM = p.AccountNum
WHERE p.IDNum = :idnum
UNION ALL
SELECT c.Class
FROM PATIENT_DATA..tbOutPatient o
JOIN BUILD_FILE..TBCOCOMPANY c ON c.ACCOUNTNUM = o.AccountNum
WHERE o.IDNum = :idnum;
