-- The operations booked on one day, with the room's name: those starting from
-- the day's midnight up to the next (a range on the start, so that its index
-- finds them).
-- params: day
SELECT COALESCE(r.RoomName, s.RoomID) AS RoomName, s.StartTime, s.Length, s.Description, s.CategoryName
FROM SCHEDULE..tbORSchedule s
LEFT JOIN SCHEDULE..tbORRoom r ON r.RoomID = s.RoomID
WHERE s.StartTime >= date(todate(TRIM(:day))) AND s.StartTime < date(todate(TRIM(:day)), '+1 day')
ORDER BY s.StartTime, r.SortOrder, s.ScheduleID;
