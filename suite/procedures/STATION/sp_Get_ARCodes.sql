-- The AR code of a revenue department's charge line for a class code ("NIC",
-- "ICU", "ERM") and a type digit ("1", "2", "3"). When the class has no row of
-- its own, the department's row of the same type under another class answers
-- (the first class in alphabetical order); otherwise no row comes back.
-- params: DeptCode, ClassCode, TypeCode
SELECT ARCode
FROM (
    SELECT ARCode, 0 AS Fallback, ClassCode
    FROM BUILD_FILE..tbCoARCode
    WHERE RevenueID = :DeptCode AND ClassCode = :ClassCode AND TypeCode = :TypeCode
    UNION ALL
    SELECT ARCode, 1 AS Fallback, ClassCode
    FROM BUILD_FILE..tbCoARCode
    WHERE RevenueID = :DeptCode AND TypeCode = :TypeCode
) AS Candidates
ORDER BY Fallback, ClassCode
LIMIT 1;
