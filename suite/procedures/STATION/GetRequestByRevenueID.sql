-- The request transactions of an admission to one department, or the items
-- of one of them. A transaction is one save: the requests of the same request
-- time and requesting user; its key is the request time and the user joined
-- by "|". Revoked requests are left out.
-- Mode 1: one row per transaction, newest first: the request time, the
-- requesting nurse's name, the number of items and the key.
-- Mode 0: the items of the transaction `key`: code, description, frequency
-- (the dosage when no frequency was written), quantity and remarks.
-- Both modes answer five columns (the fifth is empty in mode 1).
-- params: revenueid, idnum, mode, key?
SELECT Col1, Col2, Col3, Col4, Col5 FROM (
    SELECT c.RequestDate AS Col1,
           COALESCE(TRIM(u.Lastname || ', ' || u.FirstName), c.RequestBy) AS Col2,
           COUNT(*) AS Col3,
           CAST(c.RequestDate AS TEXT) || '|' || COALESCE(c.RequestBy, '') AS Col4,
           '' AS Col5, c.RequestDate AS SortKey
    FROM STATION..tbNurseCommunicationFile c
    LEFT JOIN STATION..tbNurseUsers u ON u.EmployeeID = c.RequestBy
    WHERE CAST(:mode AS INTEGER) = 1 AND c.RevenueID = :revenueid AND c.IDNum = TRIM(:idnum)
      AND COALESCE(c.RecordStatus, '') <> 'R'
    GROUP BY c.RequestDate, c.RequestBy
    UNION ALL
    SELECT c.ItemID, c.Description, COALESCE(NULLIF(c.Frequency, ''), c.Dosage), c.Quantity, c.Remarks,
           CAST(c.RequestNum AS INTEGER)
    FROM STATION..tbNurseCommunicationFile c
    WHERE CAST(:mode AS INTEGER) = 0 AND c.RevenueID = :revenueid AND c.IDNum = TRIM(:idnum)
      AND COALESCE(c.RecordStatus, '') <> 'R'
      AND CAST(c.RequestDate AS TEXT) || '|' || COALESCE(c.RequestBy, '') = :key
)
ORDER BY CASE WHEN CAST(:mode AS INTEGER) = 1 THEN SortKey END DESC,
         CASE WHEN CAST(:mode AS INTEGER) = 0 THEN SortKey END;
