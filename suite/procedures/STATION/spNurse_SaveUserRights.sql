-- Stores the rights text of an employee ("" or "|c|c..."), with who saved it
-- and when: the employee's row is updated, or made when there is none.
-- params: employee, rights, user
UPDATE STATION..tbNurseUserRights
SET EmployeeRights = :rights, UpdatedBy = :user, UpdatedDate = GETDATE()
WHERE EmployeeID = TRIM(:employee);
INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate)
SELECT TRIM(:employee), :rights, :user, GETDATE()
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseUserRights WHERE EmployeeID = TRIM(:employee));
