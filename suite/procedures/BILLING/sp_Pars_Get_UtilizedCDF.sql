-- The dialysis fund a patient has used: one row, amount 0 when none.
-- params: hospnum
SELECT COALESCE(SUM(u.Amount), 0) AS amount
FROM BILLING..tbParsCDFUtilized u
WHERE u.HospNum = TRIM(:hospnum);
