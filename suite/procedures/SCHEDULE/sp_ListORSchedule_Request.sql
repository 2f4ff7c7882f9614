-- The operating-room schedule requests a station has to follow, newest first:
-- every pending one, however old, and every one entered in the last 24 hours
-- (confirmed and revoked ones too). Requests answered before that are the
-- station's history and stay out. Each part is read through an index of its
-- own (station and status, station and entry time).
-- Nine columns bound to the list as they come; the sixth and seventh (the
-- admission and the request number) identify a request to the revoke, the
-- eighth is its status: "Confirmed", "Revoked" or "Pending".
-- params: station
SELECT COALESCE(TRIM(m.Lastname || ', ' || m.FirstName || ' ' || COALESCE(m.MiddleName, '')), '') AS "Patient Name",
       r.OperationName AS "Procedure",
       COALESCE(TRIM(s.Lastname || ', ' || s.FirstName), r.SurgeonID) AS "Surgeon",
       COALESCE(TRIM(a.Lastname || ', ' || a.FirstName), r.AnesthesiologistID) AS "Anesthesiologist",
       r.ScheduleDate AS "Schedule", r.IDNum AS "Adm. #", r.RequestID AS "Request #",
       CASE WHEN COALESCE(r.Status, '') = '' THEN 'Pending' ELSE r.Status END AS "Status",
       r.Remarks AS "Remarks"
FROM SCHEDULE..tbORScheduleRequest r
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
LEFT JOIN BUILD_FILE..tbCoDoctor s ON s.DoctorID = r.SurgeonID
LEFT JOIN BUILD_FILE..tbCoDoctor a ON a.DoctorID = r.AnesthesiologistID
WHERE r.RequestID IN (
    SELECT RequestID FROM SCHEDULE..tbORScheduleRequest WHERE StationID = TRIM(:station) AND Status = ''
    UNION ALL
    SELECT RequestID FROM SCHEDULE..tbORScheduleRequest WHERE StationID = TRIM(:station) AND Status IS NULL
    UNION ALL
    SELECT RequestID FROM SCHEDULE..tbORScheduleRequest
    WHERE StationID = TRIM(:station) AND TransDate >= datetime(GETDATE(), '-1 day'))
ORDER BY r.TransDate DESC, r.RequestID DESC;
