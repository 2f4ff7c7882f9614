-- Revokes the pending transcription notes of an admission for an item under
-- one assessment number; notes the pharmacy took up ("OR...") stay.
-- params: idnum, itemid, assessnum
UPDATE STATION..tbNurseTranscription
SET Status = 'REVOKED', RevokeDate = GETDATE()
WHERE IDNum = TRIM(:idnum) AND ItemID = TRIM(:itemid) AND AssessNum = TRIM(:assessnum)
  AND COALESCE(Status, '') NOT LIKE 'OR%' AND COALESCE(Status, '') <> 'REVOKED';
