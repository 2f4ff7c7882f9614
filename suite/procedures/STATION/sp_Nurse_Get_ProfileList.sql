-- The member exams of a laboratory profile with their names and the
-- profile's name; no row when the exam is no profile.
-- params: examid
SELECT p.ExamID AS ExamID, m.LabExam AS ExamName, p.ProfileID AS ProfileID, f.LabExam AS ProfileName
FROM BUILD_FILE..tbCoLabProfile p
LEFT JOIN BUILD_FILE..tbCoLabExam m ON m.LabexamID = p.ExamID
LEFT JOIN BUILD_FILE..tbCoLabExam f ON f.LabexamID = p.ProfileID
WHERE p.ProfileID = :examid
ORDER BY p.ExamID;
