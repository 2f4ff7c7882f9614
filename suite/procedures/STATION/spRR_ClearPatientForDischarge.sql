-- The Recovery Room clears a patient for discharge: records (or renews) the
-- department's clearance of the admission or visit with the clearing user and
-- remarks. A number without a discharge notice clears nothing.
-- params: idnum, userid, remarks
INSERT INTO STATION..tbNurseClearance (IDNum, DepartmentID, ClearDate, UserID, Remarks)
SELECT n.IDNUM, 'RR', GETDATE(), :userid, :remarks
FROM STATION..TBNURSEDISCHARGENOTICE n
WHERE n.IDNUM = TRIM(:idnum) AND TRIM(:idnum) <> ''
ON CONFLICT (IDNum, DepartmentID) DO UPDATE
SET ClearDate = excluded.ClearDate, UserID = excluded.UserID, Remarks = excluded.Remarks;
