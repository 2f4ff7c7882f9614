-- The stock-card movements of one medicine request of an admission: those
-- under the request's reference number, or the station posting whose
-- stock-card number is the request number, with its returns. The second
-- argument is accepted and not used.
-- params: idnum, kind, itemid, requestnum
SELECT S.TransDate AS "Trans. Date", S.RefNum AS "Ref. #", S.UserID AS "Issued By",
       TRIM(COALESCE(M.DrugName, '') || ' ' || COALESCE(M.Description, '')) AS "Drug Name", S.ItemId AS "Drug Code",
       COALESCE(S.TransType, CASE WHEN S.Quantity < 0 THEN 'Returned' ELSE 'ISSUED' END) AS "Transaction",
       S.Quantity AS Qty, S.Amount, S.LocationID AS Location, S.UserID AS Encoder, TRIM(:requestnum) AS Requestnum,
       S.IDNum, COALESCE(S.Remarks, '') AS Remarks
FROM INVENTORY..tbInvStockcard S
LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemId
WHERE S.IDNum = TRIM(:idnum) AND S.ItemId = TRIM(:itemid)
  AND (S.RefNum IN (SELECT L.ReferenceNum FROM STATION..tbNurseLogBook L
                    WHERE L.IDNum = S.IDNum AND L.RequestNum = TRIM(:requestnum) AND COALESCE(L.ReferenceNum, '') <> '')
       OR S.RefNum IN (SELECT P.RefNum FROM INVENTORY..tbInvStockcard P
                       WHERE CAST(P.SequenceNumber AS TEXT) = TRIM(:requestnum) AND P.IDNum = S.IDNum))
ORDER BY S.TransDate, S.SequenceNumber;
