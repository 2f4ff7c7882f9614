-- Revokes a pending hemodialysis notification by its request number: record
-- status "R" and the time. A notification the unit has taken, or one revoked
-- already, is left as it is.
-- params: requestid
UPDATE HEMODIALYSIS..tbHemo_Communication
SET recordstatus = 'R', RevokeDate = GETDATE()
WHERE RequestID = CAST(TRIM(:requestid) AS INTEGER) AND COALESCE(recordstatus, '') = '';
