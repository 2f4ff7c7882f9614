-- The room an admission keeps (an active maintained room) while the patient
-- is in the Recovery Room; no row when it keeps none.
-- params: idnum
SELECT OldRoomID, Station, RoomRate
FROM STATION..tbNurseMaintainedRoom
WHERE IDNum = :idnum AND COALESCE(Status, '') = ''
ORDER BY MaintainID DESC;
