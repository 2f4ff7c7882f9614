-- Revokes the discharge order of an admission or visit: the notice gets
-- status "R" with who revoked it, when and why.
-- params: idnum, userid, reason
UPDATE STATION..TBNURSEDISCHARGENOTICE
SET RECORDSTATUS = 'R', RevokeBy = :userid, RevokeDate = GETDATE(), RevokeReason = :reason
WHERE IDNUM = TRIM(:idnum);
