-- The nurse activity log of the user activity report (NurseLogs.RPT): the
-- activities of one kind between two dates (both days included), or, for the
-- kind "V", every activity of one employee. Kinds: "A" cancelled requests,
-- "B" diet changes, "D" patient profile updates, "E" revoked discharge
-- orders, "F" sent requests; "C" (height and weight) and "P" (precautions)
-- leave no log rows. The search by user also lists the station log (deleted
-- notes, diet remarks). A user is matched by employee code, or by name where
-- the activity keeps the name. Each kind reads only its own rows of the
-- period, through the index on its date, so a day's report costs what the
-- day holds however many years of logs lie behind it.
-- params: code, datefrom, dateto, employee?
SELECT l.TransDate, l.Activity, l.UserID, COALESCE(u.UserName, '') AS UserName, l.IDNum, l.Details
FROM (
    SELECT 'A' AS Code, 'Cancel Request' AS Activity, c.RevokeDate AS TransDate, c.RevokeBy AS UserID,
           c.IDNum AS IDNum,
           COALESCE(c.Description, '') || ' (' || c.RequestNum || ') ' || COALESCE(c.RevokeReason, '') AS Details
    FROM STATION..tbNurseCommunicationFile c
    WHERE TRIM(:code) IN ('A', 'V')
      AND c.RevokeDate >= todate(:datefrom) AND c.RevokeDate < datetime(todate(:dateto), '+1 day')
      AND c.RecordStatus = 'R' AND c.StationID = 'RR'
    UNION ALL
    SELECT 'B', 'Change Diet', d.TransDate, d.UserName, d.IDNum,
           COALESCE(d.DietID, '') || ' ' || COALESCE(d.Remarks, '')
    FROM STATION..tbNurseDietLog d
    WHERE TRIM(:code) IN ('B', 'V')
      AND d.TransDate >= todate(:datefrom) AND d.TransDate < datetime(todate(:dateto), '+1 day')
    UNION ALL
    SELECT 'D', 'Edit Patient Profile', p.Transdate, p.UserID, p.IDNum, 'Nursing profile updated'
    FROM STATION..tbNurseProfile p
    WHERE TRIM(:code) IN ('D', 'V')
      AND p.Transdate >= todate(:datefrom) AND p.Transdate < datetime(todate(:dateto), '+1 day')
    UNION ALL
    SELECT 'E', 'Revoke Discharge Order', n.RevokeDate, n.RevokeBy, n.IDNUM, COALESCE(n.RevokeReason, '')
    FROM STATION..TBNURSEDISCHARGENOTICE n
    WHERE TRIM(:code) IN ('E', 'V')
      AND n.RevokeDate >= todate(:datefrom) AND n.RevokeDate < datetime(todate(:dateto), '+1 day')
    UNION ALL
    SELECT 'F', 'Send Request', b.RequestDate, b.RequestBy, b.IDNum,
           COALESCE(b.RevenueID, '') || ' ' || COALESCE(b.Description, '') || ' (' || b.RequestNum || ')'
    FROM STATION..tbNurseLogBook b
    WHERE TRIM(:code) IN ('F', 'V')
      AND b.RequestDate >= todate(:datefrom) AND b.RequestDate < datetime(todate(:dateto), '+1 day')
      AND b.StationID = 'RR' AND b.RequestBy IS NOT NULL
    UNION ALL
    SELECT 'L', 'Station Log', s.Transdate, s.UserID, s.Idnum, COALESCE(s.Remarks, '')
    FROM STATION..tbStationLogs s
    WHERE TRIM(:code) IN ('L', 'V')
      AND s.Transdate >= todate(:datefrom) AND s.Transdate < datetime(todate(:dateto), '+1 day')
) l
LEFT JOIN (
    SELECT EmployeeID,
           RTRIM(COALESCE(Lastname, '') || ', ' || COALESCE(FirstName, '') || ' ' || COALESCE(MiddleName, ''))
               AS UserName
    FROM STATION..tbNurseUsers
) u ON u.EmployeeID = l.UserID OR u.UserName = l.UserID
WHERE TRIM(:code) <> 'V' OR u.EmployeeID = TRIM(COALESCE(:employee, ''))
ORDER BY l.Activity, l.TransDate;
