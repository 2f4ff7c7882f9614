-- The two look-ups of direct laboratory charging, told apart by the mode:
--   mode "" (request number ""): REQUESTNUM, the smallest request number of
--        the admission's laboratory requests of this user that are pending
--        and not charged yet (the laboratory request number of the send);
--   mode "X": ReferenceNum, the laboratory reference under which request
--        `requestnum` was charged.
-- Both columns come back in both modes; no row when nothing fits.
-- params: idnum, userid, requestnum, mode
SELECT REQUESTNUM, ReferenceNum
FROM (
    SELECT RequestNum AS REQUESTNUM, ReferenceNum
    FROM STATION..tbNurseCommunicationFile
    WHERE COALESCE(:mode, '') <> 'X'
      AND IDNum = :idnum AND RevenueID = 'LB' AND RequestBy = :userid
      AND COALESCE(RecordStatus, '') = '' AND COALESCE(ReferenceNum, '') = ''
    UNION ALL
    SELECT RequestNum, ReferenceNum
    FROM STATION..tbNurseCommunicationFile
    WHERE COALESCE(:mode, '') = 'X' AND RequestNum = :requestnum
) AS Found
ORDER BY CAST(REQUESTNUM AS INTEGER)
LIMIT 1;
