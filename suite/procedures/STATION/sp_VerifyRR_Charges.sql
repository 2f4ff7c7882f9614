-- The amount of a posted line still charged: the sum of its stock-card rows
-- (issue and reversals) when it is a stock line, else its bill charges less
-- its credits. No row when the line is unknown.
-- params: idnum, itemid, chargeslip, revenueid
SELECT Amount FROM (
    SELECT SUM(s.Amount) AS Amount, COUNT(*) AS Found
    FROM INVENTORY..tbInvStockcard s
    WHERE s.IDNum = TRIM(:idnum) AND s.ItemId = TRIM(:itemid) AND s.RefNum = TRIM(:chargeslip)
      AND COALESCE(s.TransType, '') <> 'Returned'
) WHERE Found > 0
UNION ALL
SELECT Amount FROM (
    SELECT SUM(CASE WHEN b.DrCr = 'C' THEN -b.Amount ELSE b.Amount END) AS Amount, COUNT(*) AS Found
    FROM (SELECT Amount, DrCr, IDNum, ItemID, Refnum, RevenueID FROM BILLING..tbBillDailyBill
          UNION ALL
          SELECT Amount, DrCr, IDNum, ItemID, Refnum, RevenueID FROM BILLING..tbBillOPDailyOut) b
    WHERE b.IDNum = TRIM(:idnum) AND b.ItemID = TRIM(:itemid) AND b.Refnum = TRIM(:chargeslip)
      AND b.RevenueID = TRIM(:revenueid)
) WHERE Found > 0
  AND NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvStockcard s WHERE s.IDNum = TRIM(:idnum)
                  AND s.ItemId = TRIM(:itemid) AND s.RefNum = TRIM(:chargeslip));
