-- The hemodialysis notifications a station has to follow, newest first: every
-- pending one, however old, and every one sent in the last 24 hours (revoked
-- and received ones too); those answered before that stay out. Ten
-- columns bound to the station list as they come; the second, the request
-- number, is what a revoke takes. Doctors and the patient by name; the access
-- type by its name; the status "Pending", "Revoked" or "Received".
-- params: station
SELECT h.idnum AS "Adm. #", h.RequestID AS "Request #",
       COALESCE(TRIM(m.Lastname || ', ' || m.FirstName || ' ' || COALESCE(m.MiddleName, '')), '') AS "Patient Name",
       h.Transdate AS "Date Sent", h.ScheduleDate AS "Schedule", h.RoomID AS "Room",
       CASE h.AccessType WHEN '0' THEN 'AVF' WHEN '1' THEN 'AVS' WHEN '2' THEN 'FC' WHEN '3' THEN 'GRAFT'
                         WHEN '4' THEN 'JC' WHEN '5' THEN 'SC' ELSE h.AccessType END AS "Access",
       COALESCE(TRIM(c.Lastname || ', ' || c.FirstName), h.ConsultantID) AS "Consultant",
       COALESCE(TRIM(r.Lastname || ', ' || r.FirstName), h.ResidentID) AS "Resident",
       CASE WHEN COALESCE(h.recordstatus, '') = '' THEN 'Pending'
            WHEN h.recordstatus = 'R' THEN 'Revoked'
            WHEN h.recordstatus = 'X' THEN 'Received'
            ELSE h.recordstatus END AS "Status"
FROM HEMODIALYSIS..tbHemo_Communication h
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = h.HospNum
LEFT JOIN BUILD_FILE..tbCoDoctor c ON c.DoctorID = h.ConsultantID
LEFT JOIN BUILD_FILE..tbCoDoctor r ON r.DoctorID = h.ResidentID
WHERE h.RequestID IN (
    SELECT RequestID FROM HEMODIALYSIS..tbHemo_Communication WHERE StationID = TRIM(:station) AND recordstatus = ''
    UNION ALL
    SELECT RequestID FROM HEMODIALYSIS..tbHemo_Communication WHERE StationID = TRIM(:station) AND recordstatus IS NULL
    UNION ALL
    SELECT RequestID FROM HEMODIALYSIS..tbHemo_Communication
    WHERE StationID = TRIM(:station) AND Transdate >= datetime(GETDATE(), '-1 day'))
ORDER BY h.Transdate DESC, h.RequestID DESC;
