-- The operations booked on one day, with the room's name.
-- params: day
SELECT COALESCE(r.RoomName, s.RoomID) AS RoomName, s.StartTime, s.Length, s.Description, s.CategoryName
FROM SCHEDULE..tbORSchedule s
LEFT JOIN SCHEDULE..tbORRoom r ON r.RoomID = s.RoomID
WHERE date(s.StartTime) = date(todate(TRIM(:day)))
ORDER BY s.StartTime, r.SortOrder, s.ScheduleID;
