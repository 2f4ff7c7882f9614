-- The nurses' notes of one admission or visit, oldest first: date and time,
-- shift, the author's name (the user ID when the nurse users do not know it),
-- the author's user ID and the note's number.
-- params: idnum
SELECT strftime('%m/%d/%Y ', n.Transdate)
       || printf('%02d', (CAST(strftime('%H', n.Transdate) AS INTEGER) + 11) % 12 + 1)
       || strftime(':%M ', n.Transdate)
       || CASE WHEN CAST(strftime('%H', n.Transdate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END AS "Date / Time",
       n.Dayshift AS "Day Shift",
       COALESCE(RTRIM(u.Lastname || ', ' || u.FirstName), n.UserID) AS "Entered By",
       n.UserID AS "User ID", n.TransNum
FROM STATION..tbNurseNotes n
LEFT JOIN STATION..tbNurseUsers u ON u.EmployeeID = n.UserID
WHERE n.IDNum = TRIM(:idnum)
ORDER BY n.Transdate, n.TransNum;
