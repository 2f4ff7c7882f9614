-- The laboratory requests of the send the user has just committed, one row
-- each in request-number order: the admission's laboratory requests of the
-- user that match an exam of the user's work list (tbNurse_StatRequest, which
-- every send empties first) by exam, request time and station. The reference
-- number is accepted and not needed, since the work list already names the
-- send.
-- params: idnum, userid, referencenum
SELECT c.Stat, c.SectionID, c.ItemID AS ExamID, c.SpecimenID, c.RequestNum AS REQUESTNUM
FROM STATION..tbNurseCommunicationFile c
WHERE c.IDNum = :idnum AND c.RevenueID = 'LB' AND c.RequestBy = :userid
  AND EXISTS (SELECT 1 FROM STATION..tbNurse_StatRequest s
              WHERE s.UserID = :userid AND s.ExamID = c.ItemID
                AND s.TransDate = c.RequestDate AND s.StationID = c.StationID)
ORDER BY CAST(c.RequestNum AS INTEGER);
