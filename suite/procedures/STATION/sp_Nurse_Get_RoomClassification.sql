-- The rate letter (A to H) of a room; no row for an unknown room.
-- params: roomid
SELECT RoomClassID
FROM BUILD_FILE..tbCoRoom
WHERE RoomID = :roomid;
