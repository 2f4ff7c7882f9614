-- The laboratory results of an admission with their section, exam name and
-- normal values, ordered by section, exam and result date (the results table
-- groups on that order).
-- params: idnum
SELECT COALESCE(s.Section, r.SectionID) AS "Section", COALESCE(x.LabExam, r.LabExamID) AS "Exam",
       r.NormalValue AS "NormalValue", r.ResultDate AS "Resultdate", r.Result AS "result",
       r.LabExamID AS "LabExamID"
FROM LABORATORY..tbLabResult r
LEFT JOIN BUILD_FILE..tbCoLabSection s ON s.SectionID = r.SectionID
LEFT JOIN BUILD_FILE..tbCoLabExam x ON x.LabexamID = r.LabExamID
WHERE r.IDNum = TRIM(:idnum)
ORDER BY 1, 2, r.ResultDate, r.RequestNum;
