-- Moves an admission into another room at the transfer time: the admission's
-- current room changes and the room log gets the new room with its station,
-- the rate charged (halved for an additional bed by the caller) and the flag.
-- A room of another station takes the patient off the station's lists.
-- params: idnum, roomid, transferdate, userid, rate, flag
UPDATE PATIENT_DATA..tbPatient
SET RoomID = TRIM(:roomid)
WHERE IDNum = TRIM(:idnum);
INSERT INTO PATIENT_DATA..tbPatientRoomLog (IDNum, RoomID, StationID, RoomRate, TransferDate, UserID, Flag)
SELECT TRIM(:idnum), r.RoomID, r.StationID, :rate, todate(:transferdate), :userid, :flag
FROM BUILD_FILE..tbCoRoom r
WHERE r.RoomID = TRIM(:roomid);
