-- Tells whether a user may act for a department. Answers the user's names when
-- the user is active (Status "A"), the scrambled access code matches exactly
-- (binary comparison: the scrambled text is case-sensitive and its blanks
-- count) and the user has the department; no row means refused.
-- params: userid, accesscode, deptcode
SELECT u.Lastname, u.FirstName, u.MiddleName
FROM STATION..tbNurseUsers u
WHERE u.EmployeeID = TRIM(:userid)
  AND u.Status = 'A'
  AND CAST(u.AccessCode AS BLOB) = CAST(:accesscode AS BLOB)
  AND EXISTS (SELECT 1
              FROM STATION..tbNurseUserDepartment d
              WHERE d.EmployeeID = u.EmployeeID
                AND d.DepartmentCode = TRIM(:deptcode));
