-- Revokes one open assessment line of an admission or visit: status
-- "REVOKED" with the user, the server's time and the reason. A line the
-- cashier has processed ("Given") or already revoked is left as it is.
-- params: idnum, lineid, userid, reason
UPDATE STATION..tbRRAssessment
SET Status = 'REVOKED', RevokeBy = :userid, RevokeDate = GETDATE(), RevokeReason = TRIM(COALESCE(:reason, ''))
WHERE IDNum = TRIM(:idnum) AND AssessLineID = CAST(TRIM(:lineid) AS INTEGER)
  AND COALESCE(Status, '') NOT IN ('Given', 'REVOKED');
