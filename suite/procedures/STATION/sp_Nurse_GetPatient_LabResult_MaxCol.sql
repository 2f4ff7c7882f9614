-- The span of result days of an admission's laboratory results: the number
-- of days from the first to the last result, both included, and the first
-- day. No row when the admission has no result.
-- params: idnum
SELECT CAST(julianday(date(max(ResultDate))) - julianday(date(min(ResultDate))) + 1 AS INTEGER) AS maxcol,
       date(min(ResultDate)) AS StartDate
FROM LABORATORY..tbLabResult
WHERE IDNum = TRIM(:idnum) AND ResultDate IS NOT NULL
HAVING count(*) > 0;
