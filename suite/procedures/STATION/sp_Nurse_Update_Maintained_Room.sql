-- Closes the admission's active maintained room with a status letter:
-- "R" moved back into it by a room transfer, "D" left on discharge,
-- "C" revoked by the station.
-- params: idnum, userid, status
UPDATE STATION..tbNurseMaintainedRoom
SET Status = :status, UpdatedBy = :userid, UpdatedDate = GETDATE()
WHERE IDNum = TRIM(:idnum) AND COALESCE(Status, '') = '';
