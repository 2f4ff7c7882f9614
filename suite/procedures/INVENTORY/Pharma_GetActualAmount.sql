-- The unit amount actually charged for an item on a charge slip: the issued
-- amount over the issued quantity of the slip's issue rows; no row when the
-- item was not issued on that slip.
-- params: chargeslip, itemid
SELECT SUM(Amount) / SUM(Quantity) AS Amount
FROM INVENTORY..tbInvStockcard
WHERE RefNum = TRIM(:chargeslip) AND ItemId = TRIM(:itemid) AND Quantity > 0
  AND COALESCE(TransType, 'ISSUED') = 'ISSUED'
HAVING SUM(Quantity) > 0;
