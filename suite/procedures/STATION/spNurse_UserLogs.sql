-- The nurse activity log of the user activity report (NurseLogs.RPT): the
-- activities of one kind between two dates (both days included), or, for the
-- kind "V", every activity of one employee. Kinds: "A" cancelled requests,
-- "B" diet changes, "D" patient profile updates, "E" revoked discharge
-- orders, "F" sent requests; "C" (height and weight) and "P" (precautions)
-- leave no log rows. The search by user also lists the station log (deleted
-- notes, diet remarks). A user is matched by employee code, or by name where
-- the activity keeps the name.
-- params: code, datefrom, dateto, employee?
SELECT l.TransDate, l.Activity, l.UserID, COALESCE(u.UserName, '') AS UserName, l.IDNum, l.Details
FROM (
    SELECT 'A' AS Code, 'Cancel Request' AS Activity, c.RevokeDate AS TransDate, c.RevokeBy AS UserID,
           c.IDNum AS IDNum,
           COALESCE(c.Description, '') || ' (' || c.RequestNum || ') ' || COALESCE(c.RevokeReason, '') AS Details
    FROM STATION..tbNurseCommunicationFile c
    WHERE c.RecordStatus = 'R' AND c.RevokeDate IS NOT NULL AND c.StationID = 'RR'
    UNION ALL
    SELECT 'B', 'Change Diet', d.TransDate, d.UserName, d.IDNum,
           COALESCE(d.DietID, '') || ' ' || COALESCE(d.Remarks, '')
    FROM STATION..tbNurseDietLog d
    UNION ALL
    SELECT 'D', 'Edit Patient Profile', p.Transdate, p.UserID, p.IDNum, 'Nursing profile updated'
    FROM STATION..tbNurseProfile p
    UNION ALL
    SELECT 'E', 'Revoke Discharge Order', n.RevokeDate, n.RevokeBy, n.IDNUM, COALESCE(n.RevokeReason, '')
    FROM STATION..TBNURSEDISCHARGENOTICE n
    WHERE n.RevokeDate IS NOT NULL
    UNION ALL
    SELECT 'F', 'Send Request', b.RequestDate, b.RequestBy, b.IDNum,
           COALESCE(b.RevenueID, '') || ' ' || COALESCE(b.Description, '') || ' (' || b.RequestNum || ')'
    FROM STATION..tbNurseLogBook b
    WHERE b.StationID = 'RR' AND b.RequestBy IS NOT NULL
    UNION ALL
    SELECT 'L', 'Station Log', s.Transdate, s.UserID, s.Idnum, COALESCE(s.Remarks, '')
    FROM STATION..tbStationLogs s
) l
LEFT JOIN (
    SELECT EmployeeID,
           RTRIM(COALESCE(Lastname, '') || ', ' || COALESCE(FirstName, '') || ' ' || COALESCE(MiddleName, ''))
               AS UserName
    FROM STATION..tbNurseUsers
) u ON u.EmployeeID = l.UserID OR u.UserName = l.UserID
WHERE l.TransDate >= todate(:datefrom)
  AND l.TransDate < datetime(todate(:dateto), '+1 day')
  AND ((TRIM(:code) <> 'V' AND l.Code = TRIM(:code))
       OR (TRIM(:code) = 'V' AND u.EmployeeID = TRIM(COALESCE(:employee, ''))))
ORDER BY l.Activity, l.TransDate;
