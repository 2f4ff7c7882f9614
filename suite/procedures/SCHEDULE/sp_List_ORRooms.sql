-- The active operating rooms in planner order.
-- params:
SELECT RoomName AS "Room Name" FROM SCHEDULE..tbORRoom WHERE COALESCE(Status, 'A') = 'A' ORDER BY SortOrder, RoomID;
