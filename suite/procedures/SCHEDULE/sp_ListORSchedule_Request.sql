-- The operating-room schedule requests a station has entered, newest first.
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
WHERE r.StationID = TRIM(:station)
ORDER BY r.TransDate DESC, r.RequestID DESC;
