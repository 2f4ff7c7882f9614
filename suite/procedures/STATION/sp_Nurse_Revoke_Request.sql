-- Revokes a pending request: its communication-file row and its log-book row
-- get record status "R", the user who revoked it, the time (the suite's
-- clock) and the reason. A request that is no longer pending (a department
-- processed it, or it was revoked meanwhile) is left as it is.
-- params: requestnum, userid, reason
UPDATE STATION..tbNurseLogBook
SET RecordStatus = 'R', RevokeBy = :userid, RevokeDate = GETDATE(), RevokeReason = :reason
WHERE RequestNum = TRIM(:requestnum) AND COALESCE(RecordStatus, '') = ''
  AND EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile c
              WHERE c.RequestNum = TRIM(:requestnum) AND COALESCE(c.RecordStatus, '') = '');
UPDATE STATION..tbNurseCommunicationFile
SET RecordStatus = 'R', RevokeBy = :userid, RevokeDate = GETDATE(), RevokeReason = :reason
WHERE RequestNum = TRIM(:requestnum) AND COALESCE(RecordStatus, '') = '';
