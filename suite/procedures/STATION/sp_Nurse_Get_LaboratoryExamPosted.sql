-- The laboratory exams of an admission or visit requested from a station and
-- charged under one laboratory reference (when the reference is empty: under
-- the admission's latest laboratory reference), in request-number order:
-- section, exam code, specimen, the requesting user (NURSE), the request
-- number and the time of the charge (the bill charge of that reference, or
-- the processing or request time when the bill has none), with the request's
-- priority flag (Type) and transplant and dialysis flags. The mode is
-- accepted and not needed.
-- params: idnum, stationid, referencenum, mode
SELECT c.SectionID AS Section, c.ItemID AS Code, c.SpecimenID AS Specimen, c.RequestBy AS NURSE,
       c.RequestNum AS REQUESTNUM,
       COALESCE((SELECT MIN(b.TransDate) FROM BILLING..tbBillDailyBill b
                 WHERE b.Refnum = c.ReferenceNum AND b.IDNum = c.IDNum AND b.ItemID = c.ItemID),
                (SELECT MIN(o.TransDate) FROM BILLING..tbBillOPDailyOut o
                 WHERE o.Refnum = c.ReferenceNum AND o.IDNum = c.IDNum AND o.ItemID = c.ItemID),
                c.ProcessDate, c.RequestDate) AS "CHARGE DATE",
       c.Stat AS Type, c.TransplantID AS TRANSPLANT, c.DialysisID AS DIALYSIS
FROM STATION..tbNurseCommunicationFile c
WHERE c.IDNum = :idnum AND c.StationID = :stationid AND c.RevenueID = 'LB'
  AND COALESCE(c.RecordStatus, '') <> 'R'
  AND COALESCE(c.ReferenceNum, '') <> ''
  AND c.ReferenceNum = COALESCE(NULLIF(TRIM(COALESCE(:referencenum, '')), ''),
        (SELECT l.ReferenceNum FROM STATION..tbNurseCommunicationFile l
         WHERE l.IDNum = :idnum AND l.RevenueID = 'LB' AND COALESCE(l.ReferenceNum, '') <> ''
         ORDER BY l.RequestDate DESC, CAST(l.RequestNum AS INTEGER) DESC
         LIMIT 1))
ORDER BY CAST(c.RequestNum AS INTEGER);
