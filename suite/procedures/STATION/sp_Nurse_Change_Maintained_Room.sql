-- Points the admission's active maintained room at another room (its station
-- and rate); keeps one when the admission had none active.
-- params: idnum, room, station, rate, userid, previousroom
UPDATE STATION..tbNurseMaintainedRoom
SET OldRoomID = TRIM(:room), Station = TRIM(:station), RoomRate = :rate, UpdatedBy = :userid,
    UpdatedDate = GETDATE()
WHERE IDNum = TRIM(:idnum) AND COALESCE(Status, '') = '';
INSERT INTO STATION..tbNurseMaintainedRoom (IDNum, OldRoomID, Station, RoomRate, Status, UserID, TransDate)
SELECT TRIM(:idnum), TRIM(:room), TRIM(:station), :rate, '', :userid, GETDATE()
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseMaintainedRoom
                  WHERE IDNum = TRIM(:idnum) AND COALESCE(Status, '') = '');
