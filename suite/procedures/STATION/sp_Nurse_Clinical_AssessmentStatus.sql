-- The clinical assessment lines of an admission or visit, newest first; with
-- a station, only the lines that station entered. Twelve columns, bound to
-- the lists as they come: the line's ID (what a revoke takes), patient,
-- department, item code and description, assessment number, quantity, the
-- user who assessed (by name when a nurse user, else the code), date, amount,
-- status ("" open, "Given" processed by the cashier, "REVOKED") and remarks.
-- params: idnum, station?
SELECT a.AssessLineID AS "ID", a.PatientName AS "Patient Name", a.RevenueID AS "Dept.",
       a.ItemID AS "Item Code", a.Description AS "Description", a.AssessNum AS "Assessment #",
       a.Quantity AS "Qty", COALESCE(TRIM(u.Lastname || ', ' || u.FirstName), a.UserID) AS "Assessed By",
       a.TransDate AS "Date", a.Amount AS "Amount", a.Status AS "Status", a.Remarks AS "Remarks"
FROM STATION..tbRRAssessment a
LEFT JOIN STATION..tbNurseUsers u ON u.EmployeeID = a.UserID
WHERE a.IDNum = TRIM(:idnum) AND a.AssessKind = 'C'
  AND (:station IS NULL OR a.StationID = TRIM(:station))
ORDER BY a.TransDate DESC, a.AssessLineID DESC;
