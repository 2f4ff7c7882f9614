-- The pulmonary results of an admission, newest result first, with the
-- reading doctor's names and the interpretation and the report form of the result.
-- params: idnum
SELECT e.RequestNum AS "TRANS. NO.", e.ExamName AS "EXAM. NAME", e.TransDate AS "TRANS. DATE",
       e.ResultDate AS "RESULT DATE", d.Lastname AS "DR. LASTNAME", d.FirstName AS "DR. FIRSTNAME",
       d.MiddleName AS "Dr. MiddleName", e.Interpretation AS "Interpretation", e.FormType AS "FormType"
FROM STATION..tbNurseExamResult e
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = e.DoctorID
WHERE e.IDNum = TRIM(:idnum) AND e.RevenueID = 'PA' AND e.ResultDate IS NOT NULL
ORDER BY e.ResultDate DESC, e.RequestNum DESC;
