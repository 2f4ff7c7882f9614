-- Revokes a pending operating-room schedule request of an admission: status
-- "Revoked", the user and the time. A confirmed or revoked request is left as
-- it is.
-- params: idnum, requestnum, userid
UPDATE SCHEDULE..tbORScheduleRequest
SET Status = 'Revoked', RevokeBy = TRIM(:userid), RevokeDate = GETDATE()
WHERE IDNum = :idnum AND RequestID = CAST(TRIM(:requestnum) AS INTEGER) AND COALESCE(Status, '') = '';
