-- The nuclear-medicine results of an admission, newest result first, with the
-- reading doctor's names and the interpretation.
-- params: idnum
SELECT e.RequestNum AS "TRANS. NO.", e.ExamName AS "EXAM. NAME", e.TransDate AS "TRANS. DATE",
       e.ResultDate AS "RESULT DATE", d.Lastname AS "DR. LASTNAME", d.FirstName AS "DR. FIRSTNAME",
       d.MiddleName AS "Dr. MiddleName", e.Interpretation AS "Interpretation"
FROM STATION..tbNurseExamResult e
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = e.DoctorID
WHERE e.IDNum = TRIM(:idnum) AND e.RevenueID = 'NU' AND e.ResultDate IS NOT NULL
ORDER BY e.ResultDate DESC, e.RequestNum DESC;
