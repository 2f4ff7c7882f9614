-- The state of one request: its station, record status ("R" revoked, "X"
-- processed, else pending), the code of the user who revoked it and when, and
-- who processed it and when (the user's name when the user is a nurse user,
-- else the code as stored).
-- params: requestnum
SELECT c.StationID, c.RecordStatus,
       c.RevokeBy,
       c.RevokeDate,
       COALESCE(TRIM(pr.Lastname || ', ' || pr.FirstName), c.ProcessBy) AS ProcessBy,
       c.ProcessDate
FROM STATION..tbNurseCommunicationFile c
LEFT JOIN STATION..tbNurseUsers pr ON pr.EmployeeID = c.ProcessBy
WHERE c.RequestNum = :requestnum;
