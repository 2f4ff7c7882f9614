-- The ultrasound examinations of a patient with their results, over every
-- admission and visit of the hospital number, newest first: request, exam,
-- dates, the radiologist's names and the interpretation (eighth column).
-- params: hospnum
SELECT r.Requestnum AS "TRANS. NO", r.ExamName AS "EXAM. NAME", r.TransDate AS "TRANS. DATE",
       r.ResultDate AS "RESULT DATE", d.Lastname AS "DR. LASTNAME", d.FirstName AS "DR. FIRSTNAME",
       d.MiddleName AS "Dr. MiddleName", r.Interpretation AS "Interpretation"
FROM RADIOLOGY..tbUlResult r
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RadCode
WHERE r.HospNum = TRIM(:hospnum)
ORDER BY r.ResultDate DESC, r.Requestnum DESC;
