-- The stock on hand of an item at an inventory location; no row when the
-- location does not stock it.
-- params: locationid, itemid
SELECT OnHand
FROM INVENTORY..tbInvStock
WHERE LocationID = :locationid AND ItemID = :itemid;
