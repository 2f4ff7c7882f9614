-- Writes one bill-adjustment row with the server's time. Amount and quantity
-- are stored with the sign they are sent with; the kind of adjustment is
-- told by AdjustType: "B" a request sent under the STAT cash-basis bypass
-- (its remarks carry "By pass Cash Basis"), "R" a return under a credit memo
-- (revenue "PC" or "CC"), "V" a void of a posted or late stock line.
-- params: idnum, revenueid, itemid, amount, userid, quantity, refnum, remarks
INSERT INTO BILLING..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, UserID, Quantity, Refnum, Remarks, AdjustType, TransDate)
VALUES (TRIM(:idnum), :revenueid, :itemid, :amount, :userid, :quantity, :refnum, :remarks,
        CASE WHEN COALESCE(:remarks, '') LIKE '%By pass Cash Basis%' THEN 'B'
             WHEN UPPER(TRIM(COALESCE(:revenueid, ''))) IN ('PC', 'CC') THEN 'R'
             ELSE 'V' END,
        GETDATE());
