-- Writes one station log row (what changed, by whom, from which workstation).
-- params: idnum, remarks, userid, stationid
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID)
VALUES (TRIM(:idnum), GETDATE(), :remarks, :userid, HOST_NAME(), :stationid);
