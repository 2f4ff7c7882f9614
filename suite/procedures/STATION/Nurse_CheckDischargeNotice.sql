-- The record status of an admission's discharge notice; no row when the
-- admission has none.
-- params: idnum
SELECT RECORDSTATUS AS RecordStatus
FROM STATION..TBNURSEDISCHARGENOTICE
WHERE IDNUM = TRIM(:idnum);
