-- The examinations of a heart-station package of an admission, in request
-- number order: each member's form letter and request number.
-- params: idnum, requestnum
SELECT e.FormType AS "FormType", e.RequestNum AS "REQUESTNUM"
FROM STATION..tbNurseExamResult e
WHERE e.IDNum = TRIM(:idnum) AND e.PackageRequestNum = TRIM(:requestnum)
ORDER BY e.RequestNum;
