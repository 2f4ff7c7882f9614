-- The nurse users of a station that match a search text: active users of the
-- station (or of every station, "ALL") whose code or last name starts with the
-- text; all of them for an empty text. The text is compared without regard to
-- case; its trailing blanks do not count. Columns by position: employee code, name
-- ("Last, First Middle"), position.
-- params: station, search
SELECT u.EmployeeID AS "Employee Code",
       RTRIM(COALESCE(u.Lastname, '') || ', ' || COALESCE(u.FirstName, '') || ' '
             || COALESCE(u.MiddleName, '')) AS "Employee Name",
       COALESCE(u.Position, '') AS "Position"
FROM STATION..tbNurseUsers u
WHERE u.Status = 'A'
  AND (u.StationID = TRIM(:station) OR u.StationID = 'ALL')
  AND (substr(u.EmployeeID, 1, length(RTRIM(COALESCE(:search, '')))) = RTRIM(COALESCE(:search, '')) COLLATE SUITE
       OR substr(COALESCE(u.Lastname, ''), 1, length(RTRIM(COALESCE(:search, ''))))
          = RTRIM(COALESCE(:search, '')) COLLATE SUITE)
ORDER BY u.Lastname, u.FirstName, u.EmployeeID;
