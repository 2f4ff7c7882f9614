-- The cash assessment lines of an admission or visit, newest first. Eleven
-- columns, bound to the list as they come: the line's ID (what a revoke
-- takes), patient, department, item code, description, assessment number,
-- quantity, the user who assessed (by name when a nurse user, else the code),
-- date, amount and status ("" open, "Given" processed by the cashier,
-- "REVOKED").
-- params: idnum
SELECT a.AssessLineID AS "ID", a.PatientName AS "Patient Name", a.RevenueID AS "Dept.",
       a.ItemID AS "Item Code", a.Description AS "Description", a.AssessNum AS "Assessment #",
       a.Quantity AS "Qty", COALESCE(TRIM(u.Lastname || ', ' || u.FirstName), a.UserID) AS "Assessed By",
       a.TransDate AS "Date", a.Amount AS "Amount", a.Status AS "Status"
FROM STATION..tbRRAssessment a
LEFT JOIN STATION..tbNurseUsers u ON u.EmployeeID = a.UserID
WHERE a.IDNum = TRIM(:idnum) AND a.AssessKind = 'R'
ORDER BY a.TransDate DESC, a.AssessLineID DESC;
