-- Where an admitted patient is now, when it is no longer the room the
-- workspace shows: one row with the admission's current room and that room's
-- station. No row while the patient is still in that room, for out-patient
-- visits (they have no room) and for unknown numbers. The hospital number is
-- accepted and not needed: the admission number names the patient.
-- params: idnum, hospnum, roomid
SELECT p.RoomID, r.StationID
FROM PATIENT_DATA..tbPatient p
LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
WHERE p.IDNum = :idnum
  AND COALESCE(p.RoomID, '') COLLATE SUITE <> COALESCE(:roomid, '');
