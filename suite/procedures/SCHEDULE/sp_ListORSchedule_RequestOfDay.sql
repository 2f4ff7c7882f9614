-- A station's pending operating-room schedule requests for one day (scheduled
-- from its midnight up to the next), for the planner's "Requested" column:
-- the patient, the procedure and the requested start.
-- params: station, day
SELECT COALESCE(TRIM(m.Lastname || ', ' || m.FirstName || ' ' || COALESCE(m.MiddleName, '')), '') AS "Patient Name",
       r.OperationName AS "Procedure", r.ScheduleDate AS "Schedule"
FROM SCHEDULE..tbORScheduleRequest r
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
WHERE r.StationID = TRIM(:station)
  AND r.ScheduleDate >= date(todate(TRIM(:day))) AND r.ScheduleDate < date(todate(TRIM(:day)), '+1 day')
  AND COALESCE(r.Status, '') = ''
ORDER BY r.ScheduleDate, r.RequestID;
