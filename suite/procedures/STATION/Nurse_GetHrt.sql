-- The heart-station results of an admission, newest result first: one row per
-- examination with a result; the members of a package are left out (the
-- package shows as one row with an empty form letter). Doctors by name.
-- params: idnum
SELECT e.RequestNum AS "Request No.", e.ExamName AS "EXAMINATION NAME", e.TransDate AS "TRANS. DATE",
       e.ResultDate AS "RESULT DATE", e.FormType AS "Form",
       TRIM(a.Lastname || ', ' || a.FirstName || ' ' || COALESCE(a.MiddleName, '')) AS "ATTN. DOCTOR",
       TRIM(c.Lastname || ', ' || c.FirstName || ' ' || COALESCE(c.MiddleName, '')) AS "CARDIOLOGIST"
FROM STATION..tbNurseExamResult e
LEFT JOIN BUILD_FILE..tbCoDoctor a ON a.DoctorID = e.AttendingDoctor
LEFT JOIN BUILD_FILE..tbCoDoctor c ON c.DoctorID = e.DoctorID
WHERE e.IDNum = TRIM(:idnum) AND e.RevenueID = 'HS' AND e.ResultDate IS NOT NULL
  AND COALESCE(e.PackageRequestNum, '') = ''
ORDER BY e.ResultDate DESC, e.RequestNum DESC;
