-- A department's clearance of an admission or visit; no row when the
-- department has not cleared the patient.
-- params: idnum, departmentid
SELECT ClearDate
FROM STATION..tbNurseClearance
WHERE IDNum = :idnum AND DepartmentID = :departmentid;
