-- The departments whose exams are ordered through a pick list or the exam
-- request dialog, in their sort order: the revenue code (the two-letter
-- department tag) and the department's name.
-- params:
SELECT RevenueID, Revenue AS ItemName
FROM BUILD_FILE..tbCoRevenueCode
WHERE IsOtherExamDept = 1
ORDER BY SortOrder, RevenueID;
